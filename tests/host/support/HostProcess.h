#pragma once
// The built host run as a program, the way the player starts it: its exit code and everything
// it printed.

#include <string>
#include <vector>

namespace hosttest {

struct HostOutput {
    int exitCode = -1;
    std::string output; // standard output and error
    bool has(const std::string& fragment) const { return output.find(fragment) != std::string::npos; }
    // Where the fragment first stands in the output (npos when it does not).
    size_t at(const std::string& fragment) const { return output.find(fragment); }
    // The last line printed, without its newline.
    std::string lastLine() const;
};

HostOutput runHost(const std::vector<std::string>& args);
// The same, with a command in front of the launcher (an environment change, a display server).
HostOutput runHostUnder(const std::vector<std::string>& prefix, const std::vector<std::string>& args);

// The same without the power to write where permissions forbid it: a test that runs as root
// still sees a read-only folder as read-only.
HostOutput runHostWithoutOverride(const std::vector<std::string>& args);

} // namespace hosttest
