#pragma once
// Each SDK test starts on a fresh install with the Java side in this program's JVM: the
// stand-ins at their defaults, the platform store kept in a fresh directory, the SDK core's
// singletons as a new process finds them, and every clock, the local zone (UTC) and both
// generators' seeds fixed. relaunch() is the next process of the same install.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace sdktest {

// 2023-11-14 22:13:20 UTC.
constexpr int kStartSecond = 1700000000;

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The wall clock, in seconds since 1970 (a fraction allowed).
    void setNow(double seconds);
    // Runs that much time as frames of the director and the stand-in ad networks, the wall clock
    // moving with them: each frame moves the clock, steps the director (its timers fire) and then
    // delivers the ad networks' reports that are due. Frames are kFrameSeconds long, or longer
    // for a long stretch (at most kMaxFrames frames an advance), as a sleeping phone wakes.
    void advance(double seconds);
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr long kMaxFrames = 36000;
    double now() const { return _now; }
    // The processor clock, in clock() ticks.
    void setProcessorTicks(std::clock_t ticks) { _ticks = ticks; }

    // The next process of the install: the SDK's caches are gone and the Java side reads its
    // store back from the file (the device facts back at their defaults).
    void relaunch();

    // What the Java stand-ins were called with since the last look.
    static std::vector<std::string> javaCalls();

    std::string directory;

private:
    double _now = kStartSecond;
    std::clock_t _ticks = 0;
};

} // namespace sdktest
