#pragma once
// Each test of the application foundation starts on a fresh install: an empty writable
// directory of its own, an empty settings store, no analytics events, no custom listeners and
// a clock fixed at kStartTime.

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace apptest {

constexpr time_t kStartTime = 1700000000;

// A new empty directory under the build tree, unique to this process and name.
std::string freshDirectory(const std::string& name);

// Points the engine at a fresh writable directory and forgets the loaded settings store.
void freshInstall(const std::string& name);

// Copies the built sample game database to path and opens the copy as the game connection.
::testing::AssertionResult openSampleDatabase(const std::string& path);

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the fixed clock.
    void setNow(time_t now);
    void advance(time_t seconds) { setNow(_now + seconds); }
    // A restart: the store forgets what it holds and reads its file again.
    static void restart();

    std::string directory;

private:
    time_t _now = kStartTime;
};

// What the first DataManager::getInstance of the process found and left (a fresh install).
struct FirstLaunch {
    bool ran = false;
    int coins = 0, energy = 0, levelPass = 0;
    bool oldPhone = true;
    bool planesUnlocked[5] = {};
    int planeLevels[5] = {};
    int designs[5] = {};
    std::string datText;         // what the JSON store left under "dat"
    size_t coinReports = 0;      // "TA_RES_GET_COIN" events after the first call
    size_t coinReportsLater = 0; // after a second getInstance
    std::string reportSource;
    int reportNum = 0;
    size_t eventFileLines = 0;
};
const FirstLaunch& firstLaunch();

} // namespace apptest
