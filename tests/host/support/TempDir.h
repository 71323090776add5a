/*
 * Creates a uniquely named directory under TMPDIR, or under /tmp when that is unset or empty, and
 * owns it until destruction.
 */
#pragma once
// A fresh directory for one test, removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace hosttest {

class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/merivand-host-XXXXXX";
        // mkdtemp fills in the XXXXXX in place; on failure _path stays empty and the destructor
        // removes nothing.
        if (::mkdtemp(&pattern[0])) _path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

} // namespace hosttest
