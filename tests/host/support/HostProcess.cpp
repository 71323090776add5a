#include "support/HostProcess.h"

#include <sys/wait.h>

#include <cstdio>

#include "host_support/JavaSide.h"

namespace hosttest {

namespace {

std::string quoted(const std::string& arg) {
    std::string out = "'";
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

HostOutput runHost(const std::vector<std::string>& args) {
    return runHostUnder({}, args);
}

HostOutput runHostUnder(const std::vector<std::string>& prefix, const std::vector<std::string>& args) {
    std::string command;
    for (const auto& p : prefix)
        command += quoted(p) + " ";
    command += quoted(hostsupport::JavaSide::launcherPath());
    for (const auto& a : args)
        command += " " + quoted(a);
    command += " 2>&1";
    HostOutput run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, n);
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace hosttest
