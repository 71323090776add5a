#pragma once
// The comma-decimal locale that the build makes for the tests (tests/CMakeLists.txt), for tests
// that run the system as the Java VM leaves a German user's process: setlocale(LC_ALL, "") with
// LC_ALL=de_DE.UTF-8.

#include <clocale>
#include <cstdlib>
#include <string>

namespace localetest {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

// A LOCPATH that finds the build's locale, then the machine's own.
inline std::string localePath() {
    return std::string(MERIVAND_LOCALES) + ":/usr/lib/locale";
}

// The process runs under the comma-decimal locale while this lives, then under the locale it
// had before. ok() is false when that locale cannot be had.
class CommaLocale {
public:
    CommaLocale() {
        const char* before = std::setlocale(LC_ALL, nullptr);
        _before = before ? before : "C";
        setenv("LOCPATH", localePath().c_str(), 1);
        _ok = std::setlocale(LC_ALL, kCommaLocale) != nullptr;
    }
    ~CommaLocale() { std::setlocale(LC_ALL, _before.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool ok() const { return _ok; }

private:
    std::string _before;
    bool _ok = false;
};

} // namespace localetest
