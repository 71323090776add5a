/*
 * Puts the SDK in the state where a rewarded video is loaded, then lets a test script the ad
 * networks and run time. The configuration is stored in one simulated process and read in the
 * next, and the networks are switched on before the ad facade starts. Time moves in whole frames,
 * each one stepping the director between the start and end of the networks' frame.
 */
#include "support/VideoNetwork.h"

#include <cmath>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "host_support/JavaSide.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/startup/KorvathRelaunch.h"

namespace apptest {

namespace {

// Banners and interstitials have empty pools and pages, so videos are all there is to load.
const char* kConfig = R"({"ad": {
  "platform_ids": [],
  "global": {"showGap": 5},
  "banners": {"pools": {}, "pools_load_strategy": {}, "pages": {}},
  "interstitials": {"pools": {}, "pools_load_strategy": {}, "pages": {}},
  "videos": {
    "pools": {"admob": {"video_admob": 1}},
    "pools_load_strategy": {"admob": {"root": "video_admob", "strategy": {"video_admob": {"platform": "admob"}}}},
    "pages": {
      "Game_revive_reward": {"ctrl": {}, "pools": ["admob"]},
      "buyEnergy": {"ctrl": {}, "pools": ["admob"]},
      "video_freeGem": {"ctrl": {}, "pools": ["admob"]},
      "video_blueLoot": {"ctrl": {}, "pools": ["admob"]},
      "video_purpleLoot": {"ctrl": {}, "pools": ["admob"]}}}}})";

constexpr double kFrameSeconds = 1.0 / 60.0;

} // namespace

void VideoNetwork::start() {
    hostsupport::JavaSide::get().reset();
    KorvathRelaunch::simulateNewProcess();
    KorvathFile::getInstance()->setServerConfig(kConfig);
    // The next process reads the stored configuration.
    KorvathRelaunch::simulateNewProcess();
    EXPECT_EQ(command("network on"), "");
    ad::AdUtils::shared()->init();
    // 390 frames, about half a second past the expected load.
    advance(6.5); // the first preload 5 s after the start, its load 1 s later
}

void VideoNetwork::stop() {
    KorvathRelaunch::simulateNewProcess();
    hostsupport::JavaSide::get().reset();
}

std::string VideoNetwork::command(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    // Splits on whitespace, so "ad next defer" arrives as three words.
    for (std::string word; in >> word;)
        words.push_back(word);
    return hostsupport::JavaSide::get().adNetworkCommand(words);
}

void VideoNetwork::advance(double seconds) {
    hostsupport::JavaSide& java = hostsupport::JavaSide::get();
    engine::Director* director = engine::Director::getInstance();
    // Rounds up to whole frames: 0.02 s is 1.2 frames and runs 2. The small subtraction keeps
    // rounding noise from adding a frame to an exact count.
    const long frames = static_cast<long>(std::ceil(seconds / kFrameSeconds - 1e-9));
    for (long i = 0; i < frames; ++i) {
        java.beginAdNetworkFrame(kFrameSeconds);
        director->step(static_cast<float>(kFrameSeconds));
        java.endAdNetworkFrame();
    }
}

} // namespace apptest
