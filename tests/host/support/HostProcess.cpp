/*
 * Runs the host launcher through the shell and gathers its merged output and exit code. The public
 * run functions differ only in the command text they put before the launcher; runCommand does the
 * rest.
 */
#include "support/HostProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "host_support/JavaSide.h"

namespace hosttest {

namespace {

// Wraps the argument in single quotes so the shell takes it literally. A quote inside closes,
// escapes and reopens: it's becomes 'it'\''s'.
std::string quoted(const std::string& arg) {
    std::string out = "'";
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A non-empty command must already be shell-ready and end in a space, since the launcher's path is
// appended directly.
HostOutput runCommand(std::string command, const std::vector<std::string>& args) {
    command += quoted(hostsupport::JavaSide::launcherPath());
    for (const auto& a : args)
        command += " " + quoted(a);
    command += " 2>&1";
    HostOutput result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace

std::string HostOutput::lastLine() const {
    std::string text = output;
    // Trailing newlines go first, otherwise "a\nb\n" would give an empty last line instead of "b".
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    const size_t newline = text.rfind('\n');
    return newline == std::string::npos ? text : text.substr(newline + 1);
}

HostOutput runHost(const std::vector<std::string>& args) {
    return runCommand("", args);
}

HostOutput runHostUnder(const std::vector<std::string>& prefix, const std::vector<std::string>& args) {
    std::string command;
    for (const auto& p : prefix)
        command += quoted(p) + " ";
    return runCommand(command, args);
}

HostOutput runHostWithoutOverride(const std::vector<std::string>& args) {
    // Root keeps its user id but loses the capabilities that pass over file permissions.
    return runCommand(
        ::geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search,-fowner -- " : "", args);
}

} // namespace hosttest
