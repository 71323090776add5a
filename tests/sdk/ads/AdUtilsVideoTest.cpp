// Rewarded videos through the ad facade over the stand-in networks: a page has a video when its
// best ad is loaded; a show ends in its reward and close callbacks, each at most once, or in the
// close alone at once when the page's conditions fail or nothing is ready; the host's ad commands
// script how the next show reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/AdPoolItem.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/core/KorvathFile.h"
#include "host_support/JavaSide.h"
#include "support/FacadeTest.h"

namespace {

using Strings = std::vector<std::string>;

// Two pages over one AdMob pool; "locked" wants a level no player of the test has reached.
const char* kAd = R"({
  "platform_ids": [],
  "global": {"showGap": 5},
  "banners": {"pools": {}, "pools_load_strategy": {}, "pages": {}},
  "interstitials": {"pools": {}, "pools_load_strategy": {}, "pages": {}},
  "videos": {
    "pools": {"admob": {"va": 5, "vb": 2}},
    "pools_load_strategy": {"admob": {"root": "va", "strategy": {
      "va": {"platform": "admob", "fail": 1, "fail_next": "vb"}, "vb": {"platform": "admob"}}}},
    "pages": {
      "buyEnergy": {"ctrl": {}, "pools": ["admob"]},
      "video_freeGem": {"ctrl": {}, "pools": ["admob"]},
      "locked": {"ctrl": {"level": 99}, "pools": ["admob"]}}}
})";

class AdUtilsVideoTest : public adtest::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        start(kAd);
        ecpm("va", 2.0f);
        ecpm("vb", 1.0f);
    }
    // The first preload and its load.
    void loaded() {
        advance(5.0 + 1.5);
        calls();
    }
    static ad::AdUtilsVideo* video() { return ad::AdUtils::shared()->video; }
    void show(const std::string& page = "buyEnergy") {
        video()->showVideo(
            page, [this] { heard.push_back("reward"); }, [this] { heard.push_back("close"); });
    }
    // An ad command of the host's scripts through the Java side.
    void command(const std::string& line) { adnet(line); }
    static KorvathFile* file() { return KorvathFile::getInstance(); }

    Strings heard;
};

TEST_F(AdUtilsVideoTest, APageHasAVideoOnlyOnceItsAdHasLoadedAndAskingWithoutOneLoadsAgain) {
    EXPECT_FALSE(video()->hasVideo("buyEnergy")) << "before the first preload";
    loaded();
    EXPECT_TRUE(video()->hasVideo("buyEnergy"));
    EXPECT_TRUE(video()->hasVideo("video_freeGem"));
    EXPECT_FALSE(video()->hasVideo("locked")) << "its conditions fail";
    EXPECT_FALSE(video()->hasVideo("nowhere")) << "not in the configuration";
    advance(0.5); // the reloads those answers started find the ad loaded and end
    calls();
    command("ad buyEnergy none");
    EXPECT_FALSE(video()->hasVideo("buyEnergy"));
    EXPECT_EQ(callsOf("preload"), Strings{"AdUtils.preload(\"va\")"}) << "one reload, from the pool's root";
    command("ad buyEnergy ready");
    advance(1.0 + 1.1); // the root fails (scripted before), the next one loads
    video()->hasVideo("buyEnergy");
    advance(1.5);
    EXPECT_TRUE(video()->hasVideo("buyEnergy"));
}

TEST_F(AdUtilsVideoTest, EachCallbackRunsAtMostOnceWithTheDelegateToldAroundTheShow) {
    struct Row {
        const char* name;
        const char* steps; // what the network reports after the show
        Strings heard;
        Strings delegate; // told of every close report
    } rows[] = {
        {"reward then close", "show,reward@1,close@2", {"reward", "close"}, {"open", "close"}},
        {"close without a reward", "show,close@2", {"close"}, {"open", "close"}},
        {"reports repeated late",
         "show,reward@1,close@2,reward@3,close@4",
         {"reward", "close"},
         {"open", "close", "close"}},
    };
    loaded();
    for (const Row& r : rows) {
        adnet(std::string("show va ") + r.steps);
        heard.clear();
        delegate.heard.clear();
        const int shows = file()->getTotalAdShowNum();
        show();
        EXPECT_TRUE(heard.empty()) << r.name << ": not inside the call";
        EXPECT_TRUE(video()->isShowing()) << r.name;
        EXPECT_TRUE(ad::AdUtils::shared()->getAdShowingVideo()) << r.name;
        advance(5.0);
        EXPECT_EQ(heard, r.heard) << r.name;
        EXPECT_EQ(delegate.heard, r.delegate) << r.name;
        EXPECT_EQ(file()->getTotalAdShowNum(), shows + 1) << r.name;
        EXPECT_FALSE(video()->isShowing()) << r.name;
        EXPECT_FALSE(ad::AdUtils::shared()->getAdShowingVideo()) << r.name;
        EXPECT_EQ(video()->getCurrentShowingPageName(), "buyEnergy") << r.name;
        advance(1.5); // loaded again after the close
    }
}

TEST_F(AdUtilsVideoTest, FailedConditionsOrNothingReadyCloseAtOnceAndNeverReward) {
    struct Row {
        const char* name;
        const char* page;
        const char* line;
        bool reloads;
    } rows[] = {
        {"conditions fail", "locked", "AdUtils[video]::AdPage:locked条件不满足", false},
        {"a page the configuration lacks", "nowhere", "AdUtils[video]::AdPage:nowhere条件不满足", false},
        {"nothing ready", "buyEnergy", "AdUtils[video]:buyEnergy:展示视频：无广告可展示, 重新开始加载", true},
    };
    adnet("load va error");
    adnet("load vb error");
    for (const Row& r : rows) {
        heard.clear();
        log.clear();
        show(r.page);
        EXPECT_EQ(heard, Strings{"close"}) << r.name;
        EXPECT_TRUE(log.contains(r.line)) << r.name;
        EXPECT_FALSE(video()->isShowing()) << r.name;
        EXPECT_EQ(log.contains("::全部广告开始请求"), r.reloads) << r.name;
        advance(3.0);
        EXPECT_EQ(heard, Strings{"close"}) << r.name;
    }
}

TEST_F(AdUtilsVideoTest, AShowWhileOneIsShowingStoresAndRunsNeitherOfItsCallbacks) {
    loaded();
    command("ad next defer");
    show();
    Strings second;
    video()->showVideo(
        "video_freeGem", [&second] { second.push_back("reward"); }, [&second] { second.push_back("close"); });
    EXPECT_TRUE(log.contains("AdUtils[video]::目前游戏已经有插屏广告在展示"));
    advance(1.0);
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(heard.empty());
    // The waiting show still belongs to the first caller.
    command("ad deliver reward");
    command("ad deliver close");
    EXPECT_EQ(heard, (Strings{"reward", "close"}));
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(hostsupport::JavaSide::get().adNetworkCommand({"ad", "deliver", "close"}),
              "no video waits for its close");
}

TEST_F(AdUtilsVideoTest, TheHostsNextOutcomeHoldsForTheNextShowOnly) {
    loaded();
    command("ad next close");
    show();
    advance(2.0);
    advance(1.5); // loaded again
    show();
    advance(17.0); // the network's own video: the reward at 15 s, the close at 16 s
    EXPECT_EQ(heard, (Strings{"close", "reward", "close"}));
}

TEST_F(AdUtilsVideoTest, AClickFiveSecondsBeforeTheCloseIsOneValidClick) {
    struct Row {
        const char* steps;
        int valid;
    } rows[] = {
        {"show,click@1,close@6", 1},
        {"show,close@6", 0},
    };
    loaded();
    for (const Row& r : rows) {
        adnet(std::string("show va ") + r.steps);
        const int valid = file()->getTotalInterstitialAdValidClickNum();
        show();
        advance(7.0);
        EXPECT_EQ(file()->getTotalInterstitialAdValidClickNum() - valid, r.valid) << r.steps;
        advance(1.5);
    }
}

TEST_F(AdUtilsVideoTest, BeforeTheFirstShowThePageIsUnknownAndThePoolItemsComeHighestFirst) {
    EXPECT_EQ(video()->getCurrentShowingPageName(), "Unknown");
    Strings keys;
    for (ad::AdPoolItem* item : video()->getAllPoolMap())
        keys.push_back(item->adKey);
    EXPECT_EQ(keys, (Strings{"va", "vb"}));
}

} // namespace
