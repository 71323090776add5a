// The first-time path under a comma-decimal locale, which the Java VM applies to a German
// user's process: the run logs and draws exactly what it does under C.UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/CommaLocale.h"
#include "support/HostProcess.h"
#include "support/TempDir.h"

namespace {

using hosttest::HostOutput;

// Read as bytes, so the comparison is exact. A file that can't be opened gives an empty text, and
// two missing files would compare equal.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A directory is iterated in no fixed order, so the names are sorted to make two lists comparable.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(LocaleRun, TheFirstTimePathUnderACommaDecimalLocaleLogsAndDrawsAsUnderC) {
    {
        // Checked in its own block before any run; the host processes get their locale from the
        // environment, not from this object.
        localetest::CommaLocale comma; // the build made it (tests/CMakeLists.txt)
        ASSERT_TRUE(comma.ok()) << localetest::kCommaLocale << " is not in " << MERIVAND_LOCALES;
    }
    hosttest::TempDir dir;
    // Starts the host through env, so the locale applies to that process alone. Seed, clock and
    // shot interval are the same for both runs; only the environment and the output names differ.
    auto play = [&dir](const std::string& name, const std::vector<std::string>& environment) {
        std::vector<std::string> prefix = {"env"};
        prefix.insert(prefix.end(), environment.begin(), environment.end());
        return hosttest::runHostUnder(prefix,
                                      {"--writable", dir.file(name + "-writable"), "--fresh", "--seed", "7",
                                       "--clock", "1700000000", "--events", dir.file(name + ".jsonl"),
                                       "--shots", dir.file(name + "-shots"), "--shot-every", "600"});
    };
    const HostOutput c = play("c", {"LC_ALL=C.UTF-8"});
    // LOCPATH tells the C library where to find the locale made by the build.
    const HostOutput comma = play(
        "comma", {"LC_ALL=" + std::string(localetest::kCommaLocale), "LOCPATH=" + localetest::localePath()});
    ASSERT_EQ(c.exitCode, 0) << c.output;
    ASSERT_EQ(comma.exitCode, 0) << comma.output;
    EXPECT_TRUE(comma.has("host: the run got to the level map")) << comma.lastLine();
    // Nothing was misread on the way: no sheet's frame, no missing frame, no fraction with a comma.
    for (const char* fault : {"is unreadable", "200,000000"})
        EXPECT_FALSE(comma.has(fault)) << fault;

    const std::string log = readAll(dir.file("c.jsonl"));
    // Proves that the log was written and has content; without it two empty texts would pass as
    // equal.
    ASSERT_NE(log.find("\"kind\": \"save\""), std::string::npos);
    EXPECT_TRUE(log == readAll(dir.file("comma.jsonl"))) << "the event logs differ";

    const std::vector<std::string> shots = filesIn(dir.file("c-shots"));
    ASSERT_GE(shots.size(), 3u);
    // The names are compared first, so a shot that only one run made is noticed too.
    EXPECT_EQ(filesIn(dir.file("comma-shots")), shots);
    for (const std::string& shot : shots)
        EXPECT_TRUE(readAll(dir.file("c-shots/" + shot)) == readAll(dir.file("comma-shots/" + shot))) << shot;
}
