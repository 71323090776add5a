// Rewarded videos through the ad facade, with the scripted network behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "sdk/ads/AdUtils.h"

namespace {

class AdUtilsVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        video = ad::AdUtils::shared()->video;
        ASSERT_NE(video, nullptr);
        // Whatever an earlier test left waiting ends first.
        video->deliverClose();
        frame();
    }
    static void frame() { engine::Director::getInstance()->step(1.0f / 60.0f); }
    void show(const std::string& page = "buyEnergy") {
        video->showVideo(
            page, [this] { calls.push_back("reward"); }, [this] { calls.push_back("close"); });
    }

    ad::AdUtilsVideo* video = nullptr;
    std::vector<std::string> calls;
};

TEST_F(AdUtilsVideoTest, APageHasAVideoOnlyWhenTheSourceSaysSo) {
    EXPECT_FALSE(video->hasVideo("video_freeGem"));
    video->setPageReady("video_freeGem", true);
    EXPECT_TRUE(video->hasVideo("video_freeGem"));
    EXPECT_FALSE(video->hasVideo("buyEnergy"));
    video->setPageReady("video_freeGem", false);
    EXPECT_FALSE(video->hasVideo("video_freeGem"));
}

TEST_F(AdUtilsVideoTest, EachOutcomeRunsItsCallbacksOnceOnTheNextFrame) {
    struct Row {
        const char* word;
        std::vector<std::string> calls;
    } rows[] = {
        {"reward", {"reward"}},
        {"close", {"close"}},
        {"reward-close", {"reward", "close"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        calls.clear();
        ad::AdUtilsVideo::Outcome outcome;
        ASSERT_TRUE(ad::AdUtilsVideo::outcomeFromText(r.word, &outcome));
        video->setNextOutcome(outcome);
        show();
        EXPECT_TRUE(calls.empty()) << "not inside the call";
        EXPECT_TRUE(video->isShowing());
        frame();
        frame();
        EXPECT_EQ(calls, r.calls);
        EXPECT_FALSE(video->isShowing());
        video->onRewarded(); // a late report of the same showing
        video->onClosed();
        EXPECT_EQ(calls, r.calls);
    }
    EXPECT_FALSE(ad::AdUtilsVideo::outcomeFromText("later", nullptr));
}

TEST_F(AdUtilsVideoTest, WithoutAnOutcomeAShowingGivesTheRewardThenTheClose) {
    show();
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"reward", "close"}));
}

TEST_F(AdUtilsVideoTest, RefusedConditionsCloseAtOnceWithTheirLogLine) {
    engine::LogCapture log;
    video->setNextOutcome(ad::AdUtilsVideo::Outcome::Refuse);
    show("video_blueLoot");
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
    EXPECT_TRUE(log.contains("AdUtils[video]::AdPage:video_blueLoot条件不满足"));
    EXPECT_FALSE(video->isShowing());
    frame();
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
}

TEST_F(AdUtilsVideoTest, ASecondShowingDuringOneIsRefusedWithoutCallbacks) {
    video->setNextOutcome(ad::AdUtilsVideo::Outcome::Defer);
    show();
    engine::LogCapture log;
    std::vector<std::string> second;
    video->showVideo(
        "video_freeGem", [&second] { second.push_back("reward"); }, [&second] { second.push_back("close"); });
    EXPECT_TRUE(log.contains("AdUtils[video]::目前游戏已经有插屏广告在展示"));
    frame();
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(calls.empty());
    // The waiting showing still belongs to the first caller.
    EXPECT_TRUE(video->deliverReward());
    EXPECT_TRUE(video->deliverReward()) << "delivered, but the reward already ran";
    EXPECT_TRUE(video->deliverClose());
    EXPECT_FALSE(video->deliverClose()) << "nothing waits any more";
    EXPECT_EQ(calls, (std::vector<std::string>{"reward", "close"}));
    EXPECT_TRUE(second.empty());
}

TEST_F(AdUtilsVideoTest, TheOutcomeHoldsForTheNextShowingOnly) {
    video->setNextOutcome(ad::AdUtilsVideo::Outcome::Close);
    show();
    frame();
    show();
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "reward", "close"}));
}

} // namespace
