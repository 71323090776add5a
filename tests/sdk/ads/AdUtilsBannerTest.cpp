// The banner controller over the stand-in networks, built from a "banners" section: the first
// banner at the auction's end, the refresh timer's interval by network, both visibility
// switches, and level mode with its level-only bidder, its 30 in-game seconds and the paused
// banner coming back or the pools loading again.
#include <gtest/gtest.h>

#include <json11.hpp>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdPage.h"
#include "sdk/ads/AdTimeCountUtils.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/core/KorvathDelegate.h"
#include "sdk/core/KorvathSdkHooks.h"
#include "sdk/worth/AdWorthUtils.h"
#include "support/MediationTest.h"

namespace {

using ad::AdUtilsBanner;
using Strings = std::vector<std::string>;

class CountingDelegate : public KorvathDelegate {
public:
    void bannerFirstShowCallback() override { ++firstShows; }
    int firstShows = 0;
};

// A Facebook and an AdMob pool of one banner each, both on the page.
const char* kTwoNetworks = R"({
  "pools": {"facebook": {"fb_banner": 2}, "admob": {"admob_banner": 1}},
  "pools_load_strategy": {
    "facebook": {"root": "fb_banner", "strategy": {"fb_banner": {"platform": "facebook"}}},
    "admob": {"root": "admob_banner", "strategy": {"admob_banner": {"platform": "admob"}}}},
  "pages": {"banner": {"ctrl": {}, "pools": ["facebook", "admob"]}}
})";

// An AdMob pool and a Facebook banner bidder (level-only while the 120-second refresh is off).
const char* kWithBidder = R"({
  "pools": {"admob": {"admob_banner": 1}},
  "pools_load_strategy": {
    "admob": {"root": "admob_banner", "strategy": {"admob_banner": {"platform": "admob"}}}},
  "bidders": {"facebook": {"fb_bid": 0}},
  "pages": {"banner": {"ctrl": {}, "pools": ["facebook", "admob"]}}
})";

class AdUtilsBannerTest : public adtest::MediationTest {
protected:
    void SetUp() override {
        MediationTest::SetUp();
        KorvathTool::SetLogMode(true);
        KorvathSdkHooks::setDelegateQuery([this] { return &delegate; });
        adnet("network on");
    }

    static AdUtilsBanner* banner() { return AdUtilsBanner::getInstance(); }

    void start(const char* section) {
        std::string error;
        const json11::Json parsed = json11::Json::parse(section, error);
        ASSERT_TRUE(error.empty()) << error;
        banner()->init(parsed.object_items());
    }
    // What the banners did on the networks since the last look, each after its time.
    static Strings bannerCalls() {
        Strings out;
        for (const std::string& line : journal())
            if (line.find("AdUtils.show(") != std::string::npos ||
                line.find("AdUtils.showBanner(") != std::string::npos ||
                line.find("AdUtils.hideBanner(") != std::string::npos)
                out.push_back(line);
        return out;
    }
    // The same without the times.
    static Strings untimed(const Strings& lines) {
        Strings out;
        for (const std::string& line : lines)
            out.push_back(line.substr(line.find("] ") + 2));
        return out;
    }
    size_t resets() const { return log.count("AdUtils[banner]::计时器重置"); }
    static void levelStart() { banner()->onLevelStartCheckIsShowOnlyInLevelReady(); }

    CountingDelegate delegate;
    engine::LogCapture log;
};

TEST_F(AdUtilsBannerTest, TheRefreshFollowsTheNetworkOfTheBannerShownAndTheGameHearsTheFirstOnce) {
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("fb_banner", 2.0f);
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("admob_banner", 1.0f);
    start(kTwoNetworks);
    advance(6.2); // first preload at 5 s, loads 1 s later, the pools' walk ends 0.1 s after
    EXPECT_EQ(bannerCalls(), Strings{"[6.100] AdUtils.show(\"fb_banner\")"});
    EXPECT_EQ(banner()->getLastRefreshInterval(), 120);
    EXPECT_EQ(delegate.firstShows, 1);
    EXPECT_TRUE(log.contains("AdUtils[banner]::计时器重置，刷新时间==: 120.00"));

    // The AdMob banner is worth more now: the next tick shows it and from then on the timer
    // runs every 50 s; the AdMob banner again changes nothing.
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("admob_banner", 3.0f);
    log.clear();
    advance(120.0 + 50.0 + 50.0);
    EXPECT_EQ(
        bannerCalls(),
        (Strings{"[126.100] AdUtils.hideBanner(\"fb_banner\")", "[126.100] AdUtils.show(\"admob_banner\")",
                 "[176.100] AdUtils.show(\"admob_banner\")", "[226.100] AdUtils.show(\"admob_banner\")"}));
    EXPECT_EQ(resets(), 1u) << "only the change from 120 s to 50 s reschedules";
    EXPECT_TRUE(log.contains("AdUtils[banner]::计时器重置，刷新时间==: 50.00"));
    EXPECT_EQ(banner()->getLastRefreshInterval(), 50);
    EXPECT_EQ(delegate.firstShows, 1);

    // A second start is refused: the running section goes on, the game hears nothing more.
    ad::AdPage* page = banner()->getPage();
    start(kTwoNetworks);
    EXPECT_TRUE(log.contains("AdUtils[banner]::init: already started, a second start is refused"));
    EXPECT_EQ(banner()->getPage(), page);
    advance(60.0);
    EXPECT_EQ(delegate.firstShows, 1);
    EXPECT_EQ(untimed(bannerCalls()), Strings{"AdUtils.show(\"admob_banner\")"});
}

TEST_F(AdUtilsBannerTest, ABannerIsVisibleOnlyWhileBothSwitchesAreOnAndHiddenTicksChangeNothing) {
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("admob_banner", 1.0f);
    start(kTwoNetworks);
    adnet("load fb_banner error");
    advance(6.2);
    ASSERT_EQ(untimed(bannerCalls()), Strings{"AdUtils.show(\"admob_banner\")"});

    banner()->visibleHide();
    EXPECT_EQ(untimed(bannerCalls()), Strings{"AdUtils.hideBanner(\"admob_banner\")"});
    advance(110.0); // two ticks
    EXPECT_TRUE(log.contains("AdUtils[banner]::定时器被触发: 50.00"));
    EXPECT_TRUE(bannerCalls().empty()) << "a hidden banner is not refreshed";

    // The SDK's own switch off as a full-screen ad takes the screen; the game's switch on
    // again shows nothing until the SDK's is on too.
    banner()->_setHide();
    EXPECT_EQ(untimed(bannerCalls()), Strings{"AdUtils.hideBanner(\"admob_banner\")"});
    banner()->visibleShow();
    EXPECT_TRUE(bannerCalls().empty());
    banner()->_setShow();
    EXPECT_EQ(untimed(bannerCalls()), Strings{"AdUtils.showBanner(\"admob_banner\")"})
        << "the same banner comes back";
}

TEST_F(AdUtilsBannerTest, AFullScreenAdThatClosesBringsTheHiddenBannerBack) {
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("admob_banner", 1.0f);
    start(kTwoNetworks);
    adnet("load fb_banner error");
    advance(6.2);
    ASSERT_EQ(untimed(bannerCalls()), Strings{"AdUtils.show(\"admob_banner\")"});
    banner()->_setHide();
    ad::AdAdapter* inter = loaded("inter_full", 1.0f);
    bannerCalls();
    inter->show();
    advance(5.0); // the stand-in closes a show after 5 s
    EXPECT_EQ(untimed(bannerCalls()),
              (Strings{"AdUtils.show(\"inter_full\")", "AdUtils.showBanner(\"admob_banner\")"}));
    EXPECT_TRUE(banner()->isInnerVisible());
}

TEST_F(AdUtilsBannerTest, WithoutABannerPageNothingIsShownOrTimed) {
    start(R"({"pools": {}, "pools_load_strategy": {}, "pages": {"other": {"ctrl": {}, "pools": []}}})");
    advance(10.0);
    banner()->onBannerAdReadyToShow();
    banner()->visibleHide();
    banner()->visibleShow();
    levelStart();
    EXPECT_TRUE(bannerCalls().empty());
    EXPECT_EQ(resets(), 0u);
    EXPECT_EQ(delegate.firstShows, 0);
}

class AdUtilsBannerLevelTest : public AdUtilsBannerTest {
protected:
    // The AdMob banner on screen and the level-only bidder's ad loaded behind it.
    void startWithReadyBidder() {
        ad::AdWorthUtils::getInstance()->setEcpmForAdKey("admob_banner", 0.01f);
        adnet("price fb_bid 50");
        start(kWithBidder);
        advance(8.0);
        ASSERT_EQ(untimed(bannerCalls()), Strings{"AdUtils.show(\"admob_banner\")"});
        ASSERT_TRUE(banner()->getPage()->isReadyToShowOnlyPlayWithinLevelAd());
    }
    // The bidder's ad loaded again after its show (the reload runs at once).
    void reloadBidder() {
        advance(3.0);
        ASSERT_TRUE(banner()->getPage()->isReadyToShowOnlyPlayWithinLevelAd());
        bannerCalls();
    }
};

TEST_F(AdUtilsBannerLevelTest, ALevelOnlyBannerTakesOverAndIsReplacedOnlyAfterThirtyInGameSeconds) {
    startWithReadyBidder();
    levelStart();
    EXPECT_EQ(untimed(bannerCalls()),
              (Strings{"AdUtils.hideBanner(\"admob_banner\")", "AdUtils.show(\"fb_bid\")"}));
    EXPECT_TRUE(banner()->isInLevelMode());
    ASSERT_NE(banner()->getPausedBanner(), nullptr);
    EXPECT_EQ(banner()->getPausedBanner()->getKey(), "admob_banner");
    reloadBidder();

    // Time in the background does not count towards the 30 s.
    ad::AdTimeCountUtils::getInstance()->onAppPause();
    advance(120.0);
    ad::AdTimeCountUtils::getInstance()->onAppResume();
    advance(25.0);
    bannerCalls();
    levelStart();
    EXPECT_TRUE(bannerCalls().empty()) << "under 30 in-game seconds nothing changes";
    EXPECT_FALSE(log.contains("AdUtils[banner]::定时器被触发")) << "the refresh timer is paused";

    advance(2.0); // 30 in-game seconds since the level-only banner came
    levelStart();
    EXPECT_EQ(untimed(bannerCalls()), Strings{"AdUtils.show(\"fb_bid\")"});
    EXPECT_TRUE(banner()->isInLevelMode());
    reloadBidder();
    levelStart();
    EXPECT_TRUE(bannerCalls().empty()) << "the 30 s count again from the refresh";
}

TEST_F(AdUtilsBannerLevelTest, TheFacebookRefreshSwitchDecidesWhetherItsBiddersAreLevelOnly) {
    startWithReadyBidder();
    banner()->setFacebookRefreshWith120Second(true);
    EXPECT_FALSE(banner()->getPage()->isReadyToShowOnlyPlayWithinLevelAd());
    levelStart();
    EXPECT_TRUE(bannerCalls().empty());
    EXPECT_FALSE(banner()->isInLevelMode());
    banner()->setFacebookRefreshWith120Second(false);
    EXPECT_TRUE(banner()->getPage()->isReadyToShowOnlyPlayWithinLevelAd());
}

TEST_F(AdUtilsBannerLevelTest, LeavingLevelModeBringsThePausedBannerBackOrShowsTheBestWhenItExpired) {
    struct Row {
        const char* name;
        double away; // seconds in level mode
        Strings calls;
    };
    const Row rows[] = {
        {"fresh", 60.0, {"AdUtils.hideBanner(\"fb_bid\")", "AdUtils.showBanner(\"admob_banner\")"}},
        // Nothing is ready the moment it expires; the reload loads it, and the timer's next
        // tick shows it.
        {"expired", 25 * 60.0, {"AdUtils.show(\"admob_banner\")"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startWithReadyBidder();
        levelStart();
        adnet("price fb_bid error");
        advance(row.away);
        ASSERT_FALSE(banner()->getPage()->isReadyToShowOnlyPlayWithinLevelAd());
        bannerCalls();
        log.clear();
        levelStart();
        const std::string expiredLine = "AdUtils[banner]::admob_banner已超时，展示失败";
        EXPECT_EQ(log.contains(expiredLine), row.away > 60.0);
        EXPECT_FALSE(banner()->isInLevelMode());
        EXPECT_EQ(banner()->getPausedBanner(), nullptr);
        advance(52.0); // the refresh timer runs again
        EXPECT_TRUE(log.contains("AdUtils[banner]::定时器被触发"));
        EXPECT_EQ(untimed(bannerCalls()), row.calls);
        relaunch();
        KorvathTool::SetLogMode(true);
        KorvathSdkHooks::setDelegateQuery([this] { return &delegate; });
        ad::AdWorthUtils::getInstance()->country = "US";
        adnet("network on");
        bannerCalls();
    }
}

} // namespace
