#include "support/SdkTest.h"

#include <cmath>
#include <filesystem>

#include "host_support/JavaSide.h"
#include "engine/Director.h"
#include "sdk/startup/KorvathRelaunch.h"
#include "sdk/core/KorvathSystem.h"
#include "support/AppTest.h"
#include "support/LocalPeer.h"

namespace sdktest {

using hostsupport::JavaSide;

void SdkTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("sdk-") + info->test_suite_name() + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    directory = apptest::freshDirectory(name);
    KorvathSystem::setWallClock([this] { return _now; });
    KorvathSystem::setProcessorClock([this] { return _ticks; });
    KorvathSystem::setLocalTimeOffset(0);
    KorvathSystem::setLrand48Seed(20231114);
    KorvathSystem::setMinStdSeed(48271);
    JavaSide::get().reset();
    JavaSide::get().openPlatformStore(directory);
    KorvathRelaunch::simulateNewProcess();
}

void SdkTest::TearDown() {
    // A request still on its way (a country lookup the test never waited for) would outlive
    // the test and its reply would reach the next one; bounded, so a peer that never answers
    // costs at most that long.
    peertest::settle(5);
    KorvathRelaunch::simulateNewProcess();
    KorvathSystem::reset();
    JavaSide::get().reset();
    std::error_code ec;
    std::filesystem::remove_all(directory, ec);
}

void SdkTest::setNow(double seconds) {
    _now = seconds;
}

void SdkTest::advance(double seconds) {
    if (!(seconds > 0)) return;
    long frames = static_cast<long>(std::ceil(seconds / kFrameSeconds - 1e-9));
    if (frames > kMaxFrames) frames = kMaxFrames;
    const double start = _now;
    JavaSide& java = JavaSide::get();
    engine::Director* director = engine::Director::getInstance();
    for (long i = 1; i <= frames; ++i) {
        // Each frame's end from the start, so the frames add up to the time asked for exactly.
        const double end = start + seconds * static_cast<double>(i) / static_cast<double>(frames);
        const double dt = end - _now;
        setNow(end);
        java.beginAdNetworkFrame(dt);
        director->step(static_cast<float>(dt));
        java.endAdNetworkFrame();
    }
}

void SdkTest::relaunch() {
    KorvathRelaunch::simulateNewProcess();
    JavaSide::get().reset();
    JavaSide::get().openPlatformStore(directory);
}

std::vector<std::string> SdkTest::javaCalls() {
    return JavaSide::get().takeJavaCalls();
}

} // namespace sdktest
