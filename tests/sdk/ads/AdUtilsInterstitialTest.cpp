// The interstitial controller over the stand-in networks: a show on a page runs its conditions,
// starts the best ready ad and ends in the caller's callback once; clicks, closes and the
// counters they feed; pages disabled, unknown or with nothing ready.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/AdGlobalData.h"
#include "sdk/ads/AdPoolItem.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/AdUtilsInterstitial.h"
#include "sdk/core/KorvathFile.h"
#include "support/FacadeTest.h"

namespace {

using Strings = std::vector<std::string>;

// Three pages over an AdMob pool, a Facebook pool and an app-open pool; "gap" wants 60 s since
// the last interstitial closed, the others the global 5 s.
const char* kAd = R"({
  "platform_ids": [],
  "global": {"showGap": 5},
  "banners": {"pools": {}, "pools_load_strategy": {}, "pages": {}},
  "interstitials": {
    "pools": {"admob": {"ia": 5}, "facebook": {"ifb": 3}, "admob_open": {"iopen": 1}},
    "pools_load_strategy": {
      "admob": {"root": "ia", "strategy": {"ia": {"platform": "admob"}}},
      "facebook": {"root": "ifb", "strategy": {"ifb": {"platform": "facebook"}}},
      "admob_open": {"root": "iopen", "strategy": {"iopen": {"platform": "admob_open"}}}},
    "pages": {
      "inter_win": {"ctrl": {}, "pools": ["admob"]},
      "inter_fb": {"ctrl": {}, "pools": ["facebook"]},
      "inter_open": {"ctrl": {}, "pools": ["admob_open"]},
      "gap": {"ctrl": {"msg": 60}, "pools": ["admob"]}}},
  "videos": {"pools": {}, "pools_load_strategy": {}, "pages": {}}
})";

// Every test starts with all three pools loaded and an empty call journal, so what it reads from
// the journal comes from its own steps. The counters are read through KorvathFile and compared as
// differences, not as totals.
class AdUtilsInterstitialTest : public adtest::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        start(kAd);
        ecpm("ia", 2.0f);
        ecpm("ifb", 1.0f);
        ecpm("iopen", 1.0f);
        // The first preload comes 5 s after the start, and the extra 1.5 s leaves room for loads
        // that take about a second. The eCPMs are set before this, so they are known when the
        // loads finish.
        advance(5.0 + 1.5); // the first preload and its loads
        calls();
    }
    static ad::AdUtilsInterstitial* inter() { return ad::AdUtils::shared()->interstitial; }
    // A show whose callback counts into the slot.
    void show(const std::string& page, int* ran) {
        // The callback keeps only the pointer, so the caller's int must outlive every advance() in
        // which the ad can still close.
        inter()->show(page, [ran] { ++*ran; });
    }
    static KorvathFile* file() { return KorvathFile::getInstance(); }
};

TEST_F(AdUtilsInterstitialTest, AShownAdEndsInItsCallbackAtTheCloseWithTheDelegateToldAroundIt) {
    const int shows = file()->getTotalAdShowNum();
    int ran = 0;
    show("inter_win", &ran);
    EXPECT_EQ(callsOf("show"), Strings{"AdUtils.show(\"ia\")"});
    EXPECT_TRUE(inter()->isShowing());
    EXPECT_TRUE(ad::AdUtils::shared()->getAdShowing());
    EXPECT_EQ(inter()->getCurrentShowingPageName(), "inter_win");
    advance(1.0);
    EXPECT_EQ(delegate.heard, Strings{"open"});
    EXPECT_EQ(file()->getTotalAdShowNum(), shows + 1);
    EXPECT_EQ(ran, 0) << "the callback waits for the close";
    // Together with the 1 s above this makes 5.5 s, just past the close at 5 s.
    advance(4.5); // the network closes it 5 s after the show
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(delegate.heard, (Strings{"open", "close"}));
    EXPECT_FALSE(inter()->isShowing());
    EXPECT_FALSE(ad::AdUtils::shared()->getAdShowing());
    EXPECT_TRUE(log.contains("AdUtils[interstitial]::Pool[admob][ia]被展示，开始重新全部加载"));
    EXPECT_FALSE(callsOf("preload").empty()) << "the pools load again";
    EXPECT_GT(ad::AdGlobalData::getInstance()->getLastInterstitialTime(), 0);
    // Ten more seconds, with the reload under way, show that the callback does not run a second
    // time.
    advance(10.0);
    EXPECT_EQ(ran, 1);
}

TEST_F(AdUtilsInterstitialTest, APageWhoseGapHasNotPassedRunsTheCallbackAtOnceAndShowsNothing) {
    int ran = 0;
    show("inter_win", &ran);
    // The ad closes at 5 s, so the "gap" page is asked about 1 s after the close, far short of its
    // 60 s.
    advance(6.0);
    ASSERT_EQ(ran, 1);
    calls();
    show("gap", &ran);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(callsOf("show").empty());
    EXPECT_TRUE(log.contains("AdUtils[interstitial]::AdPage:gap条件不满足"));
    EXPECT_TRUE(log.contains("AdUtils[interstitial]::load error: 不满足展示条件"));
    EXPECT_FALSE(inter()->isShowing());
}

// The second request starts no ad, yet its callback replaces the first one. A caller whose show is
// overtaken this way never hears back, so nothing essential may hang on the first callback alone.
TEST_F(AdUtilsInterstitialTest, AShowWhileOneIsShowingHandsTheCloseToTheNewestCallbackOnly) {
    int first = 0;
    int second = 0;
    show("inter_win", &first);
    calls();
    show("inter_fb", &second);
    EXPECT_TRUE(callsOf("show").empty());
    EXPECT_TRUE(log.contains("AdUtils[interstitial]::目前游戏已经有插屏广告在展示"));
    advance(6.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdUtilsInterstitialTest, AClickMoreThanFourSecondsBeforeTheCloseIsAValidClickOfItsNetwork) {
    struct Row {
        const char* name;
        const char* page;
        const char* key;
        const char* steps;
        // The increases expected from this row, not totals. A click counts in "clicks" even when
        // the close follows too soon for it to be valid, as in the second row: click at 1, close
        // at 4, only 3 s between them.
        int valid, admob, facebook, clicks;
    } rows[] = {
        {"AdMob, close 6 s after the click", "inter_win", "ia", "show,click@1,close@7", 1, 1, 0, 1},
        {"AdMob, close 3 s after the click", "inter_win", "ia", "show,click@1,close@4", 0, 0, 0, 1},
        {"Facebook, close 5 s after the click", "inter_fb", "ifb", "show,click@1,close@6", 1, 0, 1, 1},
        {"a close without a click", "inter_win", "ia", "show,close@6", 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        adnet(std::string("show ") + r.key + " " + r.steps);
        // The counters keep growing from row to row, so each row takes its own starting values.
        // After the first row the AdMob count is already up by one, while the Facebook row expects
        // no AdMob growth.
        const int valid = file()->getTotalInterstitialAdValidClickNum();
        const int admob = file()->getTotalInterstitialAdValidClickNum_admob();
        const int facebook = file()->getTotalInterstitialAdValidClickNum_facebook();
        const int clicks = file()->getTotalInterstitialAdClickNum();
        // The first row closes at 7 s and ends at 10 s, only 3 s later. Under the global gap of 5
        // s the next show would be refused and its callback run at once, so ran would be 1 without
        // any ad.
        ad::AdGlobalData::getInstance()->setLastInterstitialTime(0); // no gap between the rows
        int ran = 0;
        show(r.page, &ran);
        // Longer than the latest close in the table, at 7 s.
        advance(8.0);
        ASSERT_EQ(ran, 1) << r.name;
        EXPECT_EQ(file()->getTotalInterstitialAdValidClickNum() - valid, r.valid) << r.name;
        EXPECT_EQ(file()->getTotalInterstitialAdValidClickNum_admob() - admob, r.admob) << r.name;
        EXPECT_EQ(file()->getTotalInterstitialAdValidClickNum_facebook() - facebook, r.facebook) << r.name;
        EXPECT_EQ(file()->getTotalInterstitialAdClickNum() - clicks, r.clicks) << r.name;
        advance(2.0); // the reload after the close
    }
}

TEST_F(AdUtilsInterstitialTest, ADisabledPageShowsNothingRunsNoCallbackAndIsNeverReady) {
    // Readiness is proved first, so the false below can only come from disabling the page and not
    // from an ad that failed to load.
    ASSERT_TRUE(inter()->isReady("inter_win"));
    inter()->disableAdPage("inter_win");
    EXPECT_TRUE(inter()->_isAdPageDisabled("inter_win"));
    EXPECT_FALSE(inter()->isReady("inter_win"));
    int ran = 0;
    show("inter_win", &ran);
    advance(6.0);
    // Unlike a refused condition or an empty pool, a disabled page drops the callback altogether.
    // Game code that continues in the callback would wait forever.
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(callsOf("show").empty());
    EXPECT_TRUE(log.contains("AdUtils[interstitial]::AdPage inter_win is disabled"));
}

TEST_F(AdUtilsInterstitialTest, NothingReadyOrAnUnknownPageRunsTheCallbackAtOnce) {
    struct Row {
        const char* name;
        const char* page;
        const char* reason;
        // Whether the refusal starts a new load: a page with no ready ad asks for one, an unknown
        // page does not.
        bool reloads;
    } rows[] = {
        {"nothing ready", "inter_win", "no ready adapter", true},
        {"a page the configuration lacks", "inter_nowhere", "不满足展示条件", false},
    };
    adnet("failed ia");
    advance(0.1);
    for (const Row& r : rows) {
        // The first row's reload and log lines must not be taken for the second row's, so both
        // records are emptied.
        calls();
        log.clear();
        EXPECT_FALSE(inter()->isReady(r.page)) << r.name;
        int ran = 0;
        show(r.page, &ran);
        EXPECT_EQ(ran, 1) << r.name;
        EXPECT_FALSE(inter()->isShowing()) << r.name;
        EXPECT_TRUE(log.contains(std::string("AdUtils[interstitial]::load error: ") + r.reason)) << r.name;
        EXPECT_EQ(!callsOf("preload").empty(), r.reloads) << r.name;
        EXPECT_TRUE(callsOf("show").empty()) << r.name;
    }
}

TEST_F(AdUtilsInterstitialTest, AnAppOpenCandidateHidesTheBannerBeforeItStarts) {
    ad::AdUtilsBanner* banner = ad::AdUtils::shared()->getBanner();
    // Switched on first, so the false after the show is the show's doing. The configuration has no
    // banner page, so only the switch is checked, not a banner on screen.
    banner->_setShow();
    int ran = 0;
    show("inter_open", &ran);
    EXPECT_EQ(callsOf("show"), Strings{"AdUtils.show(\"iopen\")"});
    EXPECT_FALSE(banner->isInnerVisible());
    advance(6.0);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(banner->isInnerVisible()) << "back when the full-screen ad closed";
}

TEST_F(AdUtilsInterstitialTest, ThePoolItemsComeHighestValueFirst) {
    Strings keys;
    // The configured values 5, 3 and 1 set this order. The eCPMs from SetUp would not settle it,
    // as "ifb" and "iopen" both have 1.0.
    for (ad::AdPoolItem* item : inter()->getAllPoolMap())
        keys.push_back(item->adKey);
    EXPECT_EQ(keys, (Strings{"ia", "ifb", "iopen"}));
}

// The ads are already loaded here, so loading alone does not set the page name.
TEST_F(AdUtilsInterstitialTest, BeforeTheFirstShowThePageIsUnknown) {
    EXPECT_EQ(inter()->getCurrentShowingPageName(), "Unknown");
}

} // namespace
