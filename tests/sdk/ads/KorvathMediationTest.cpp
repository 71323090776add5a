// The in-house interstitial as one network of the mediation: chosen on a page, shown in its
// layer, clicked and closed by the player's taps, each step reaching the interstitial controller
// through the adapter's events, the banner hidden meanwhile and the placement's index moved on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleInput.h"
#include "engine/ControlButton.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/AdUtilsInterstitial.h"
#include "sdk/ads/KorvathAdController.h"
#include "sdk/ads/KorvathInterstitialAd.h"
#include "sdk/ads/layer/QorInterstitialAdLayer.h"
#include "sdk/core/KorvathFile.h"
#include "support/CreativeTest.h"
#include "support/FacadeTest.h"

namespace {

using Strings = std::vector<std::string>;

// One interstitial pool with a single key, k1, serves the page inter_win; the banner and video
// sections are empty, so no other network can be chosen.
const char* kAd = R"({
  "platform_ids": [],
  "global": {"showGap": 5},
  "banners": {"pools": {}, "pools_load_strategy": {}, "pages": {}},
  "interstitials": {
    "pools": {"korvath": {"k1": 1}},
    "pools_load_strategy": {"korvath": {"root": "k1", "strategy": {"k1": {"platform": "korvath"}}}},
    "pages": {"inter_win": {"ctrl": {}, "pools": ["korvath"]}}},
  "videos": {"pools": {}, "pools_load_strategy": {}, "pages": {}}
})";

// Puts a ready creative and a one-network configuration in place and runs the app until the first
// preload is done, so that a test starts with an ad to show.
class KorvathMediationTest : public adtest::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        // The folder and the saved list must be there before start, so that k1 has an ad that
        // needs no download.
        creativetest::writeUnpacked(writable, "promo");
        creativetest::CreativeTest::saveList(
            "k1", {{"com.example.promo", "21", "promo"}, {"com.example.promo", "21", "promo"}});
        start(kAd);
        creativetest::runWindow();
        advance(5.0 + 1.5); // the first preload
        calls();
    }
    void TearDown() override {
        battleharness::BattleInput::reset();
        FacadeTest::TearDown();
    }
    static void tap(engine::Node* node) { creativetest::tapNode(node); }
    static ad::AdUtilsInterstitial* inter() { return ad::AdUtils::shared()->interstitial; }
};

TEST_F(KorvathMediationTest, TheInHouseAdIsChosenShownClickedAndClosedThroughTheAdaptersEvents) {
    KorvathInterstitialAd* placement = KorvathAdController::getInstance()->getKorvathInterstitialAd("k1");
    ASSERT_NE(placement, nullptr);
    EXPECT_TRUE(inter()->isReady("inter_win"));
    int closed = 0;
    inter()->show("inter_win", [&closed] { ++closed; });
    // The layer comes up a moment after show, so frames have to run before it is looked up.
    advance(0.2);
    QorInterstitialAdLayer* layer = QorInterstitialAdLayer::getInstance();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(inter()->isShowing());
    EXPECT_TRUE(ad::AdConditionGameResume::shared()->isNativeAdShowing);
    EXPECT_FALSE(ad::AdUtilsBanner::getInstance()->isInnerVisible());
    EXPECT_TRUE(log.contains("广告展示: k1"));

    // The click goes through the layer's own button; the log line shows it came back as an adapter
    // event, and the store call names the promo app's package.
    tap(layer->getBtnDownload());
    EXPECT_TRUE(log.contains("广告点击: sdkCallbackOnAdClicked"));
    const Strings java = javaCalls();
    EXPECT_NE(std::find(java.begin(), java.end(), "platform.showMarketForKorvath(\"com.example.promo\")"),
              java.end());

    tap(layer->getBtnClose());
    // The tap merely starts the closing. Checking for 0 first shows that the callback waits for
    // the layer to go; afterwards it has run once.
    EXPECT_EQ(closed, 0);
    advance(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(QorInterstitialAdLayer::getInstance(), nullptr);
    EXPECT_TRUE(log.contains("广告关闭: k1"));
    EXPECT_FALSE(inter()->isShowing());
    EXPECT_FALSE(ad::AdUtils::shared()->getAdShowing());
    EXPECT_TRUE(ad::AdUtilsBanner::getInstance()->isInnerVisible());
    // Both saved entries name the same creative, and the index now stands on the second of them.
    EXPECT_EQ(placement->getCurShowAdIndex(), 1);
}

} // namespace
