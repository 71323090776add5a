// The ad facade: its start from the configuration (the networks' app ids in order, the sections,
// nothing with the ad SDK off) and the on-resume interstitial after a return from the background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/ads/AdGlobalData.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsInterstitial.h"
#include "sdk/core/KorvathPlatform.h"
#include "support/FacadeTest.h"

namespace {

using Strings = std::vector<std::string>;

// The networks are listed as 3 and then 1, so a start that sorted them by number would fail the
// order test. The interstitial and video sections each have one pool with a single ad, "ra" and
// "va", so a journal line tells by its key which section made it.
const char* kAd = R"({
  "platform_ids": [{"p": 3, "aid": "unity-app", "extra": "rewarded"}, {"p": 1, "aid": "admob-app"}],
  "global": {"showGap": 30},
  "banners": {"pools": {}, "pools_load_strategy": {}, "pages": {}},
  "interstitials": {
    "pools": {"admob": {"ra": 5}},
    "pools_load_strategy": {"admob": {"root": "ra", "strategy": {"ra": {"platform": "admob"}}}},
    "pages": {"Resume": {"ctrl": {}, "pools": ["admob"]}}},
  "videos": {
    "pools": {"admob": {"va": 5}},
    "pools_load_strategy": {"admob": {"root": "va", "strategy": {"va": {"platform": "admob"}}}},
    "pages": {"buyEnergy": {"ctrl": {}, "pools": ["admob"]}}}
})";

class AdUtilsTest : public adtest::FacadeTest {
protected:
    static ad::AdUtils* ads() { return ad::AdUtils::shared(); }
    // Started, the Resume page's ad loaded, the journal read.
    void startLoaded() {
        start(kAd);
        ads()->setOnResumePage("Resume");
        // Preloading begins 5 s after the start; the other 1.5 s let the load finish, so the page
        // has an ad before the first pause.
        advance(5.0 + 1.5);
        calls();
    }
    // How many interstitials the Resume page started within a second of the return.
    int resumeShows() {
        // One second is well past the 0.3 s delay of the offer, and the count is taken before the
        // clock moves on to the close and the reload.
        advance(1.0);
        const int shows = static_cast<int>(callsOf("show").size());
        advance(5.0); // the shown one closes
        // A round lasts only 1 + 5 + 1.5 = 7.5 s, less than the configured showGap of 30, so the
        // time of the last interstitial is reset to keep one show from holding back the next.
        ad::AdGlobalData::getInstance()->setLastInterstitialTime(0);
        advance(1.5); // and loads again
        calls();
        return shows;
    }
};

TEST_F(AdUtilsTest, InitGivesTheNetworksTheirAppIdsInOrderBeforeAnyPreload) {
    start(kAd);
    advance(6.5);
    const Strings all = calls();
    const Strings expected{"AdUtils.initPlatformAdpters(3, \"unity-app\", \"rewarded\")",
                           "AdUtils.initPlatformAdpters(1, \"admob-app\")"};
    Strings platforms;
    // The list's size stands for "no preload seen yet". With five calls it starts at 5; a preload
    // at index 2 lowers it to 2, and an init found later at index 3 then fails 3 < 2. The final
    // check against the size proves that a preload was really found.
    size_t firstPreload = all.size();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].find("AdUtils.initPlatformAdpters(") == 0) {
            EXPECT_LT(i, firstPreload);
            platforms.push_back(all[i]);
        }
        if (all[i].find("AdUtils.preload(") == 0 && firstPreload == all.size()) firstPreload = i;
    }
    EXPECT_EQ(platforms, expected);
    EXPECT_LT(firstPreload, all.size()) << "both sections preload 5 s after the start";
    EXPECT_EQ(ads()->showGap, 30);
}

TEST_F(AdUtilsTest, WithTheAdSdkOffNoNetworkStartsAndNothingLoads) {
    start(kAd, "[ad]\nisUseAdSdk = false\n");
    // Longer than the 6.5 s in which a normal start has preloaded, so an empty journal isn't just
    // a matter of asking too early.
    advance(10.0);
    EXPECT_TRUE(callsOf("initPlatformAdpters").empty());
    EXPECT_TRUE(callsOf("preload").empty());
    int ran = 0;
    ads()->interstitial->show("Resume", [&ran] { ++ran; });
    EXPECT_EQ(ran, 1) << "no page: the callback runs as for failed conditions";
}

TEST_F(AdUtilsTest, AMissingPartIsLoggedAndTheOthersStillStart) {
    // Only the global and interstitial parts are given. The interstitial must still become ready
    // although platform_ids, videos and banners are each logged as absent.
    start(R"({"global": {"showGap": 7},
              "interstitials": {"pools": {"admob": {"ra": 5}},
                "pools_load_strategy": {"admob": {"root": "ra", "strategy": {"ra": {"platform": "admob"}}}},
                "pages": {"Resume": {"ctrl": {}, "pools": ["admob"]}}}})");
    EXPECT_TRUE(log.contains("广告配置缺少platform_ids"));
    EXPECT_TRUE(log.contains("广告配置缺少videos"));
    EXPECT_TRUE(log.contains("广告配置缺少banners"));
    EXPECT_EQ(ads()->showGap, 7);
    advance(6.5);
    EXPECT_TRUE(ads()->interstitial->isReady("Resume"));
}

TEST_F(AdUtilsTest, AUserPauseAndReturnOfferTheResumePageOnce0Point3SecondsLater) {
    startLoaded();
    ads()->onPause();
    ads()->onResume();
    advance(0.25);
    EXPECT_TRUE(callsOf("show").empty()) << "not before 0.3 s";
    // Brings the total to 0.35 s, just past the delay.
    advance(0.1);
    EXPECT_EQ(callsOf("show"), Strings{"AdUtils.show(\"ra\")"});
    EXPECT_EQ(ads()->interstitial->getCurrentShowingPageName(), "Resume");
    EXPECT_TRUE(log.contains("AdUtils_onResume_show"));
}

TEST_F(AdUtilsTest, OnlyAReturnFromTheUsersOwnTripWithNoInHouseAdOpenOffersTheResumePage) {
    struct Row {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so each step reaches the
        // shared singletons instead of the fixture.
        void (*between)(); // after the pause, before the return
        int shows;
    } rows[] = {
        {"the user's own trip", [] {}, 1},
        {"a store page opened", [] { KorvathPlatform::showMarket("com.example.other"); }, 0},
        {"an ad network paused the game", [] { ad::AdConditionGameResume::shared()->resumeBySdk(); }, 0},
        {"an in-house interstitial open",
         [] { ad::AdConditionGameResume::shared()->isNativeAdShowing = true; }, 0},
        {"the next user trip after those", [] {}, 1},
    };
    startLoaded();
    for (const Row& r : rows) {
        ads()->onPause();
        r.between();
        ads()->onResume();
        EXPECT_EQ(resumeShows(), r.shows) << r.name;
        // The mark must be back to "user" after every return, including rows whose step changed
        // it; otherwise the last row would get no offer.
        EXPECT_TRUE(ad::AdConditionGameResume::shared()->isUserPause()) << r.name;
        // No in-house ad really closes here, so the flag set by the fourth row is cleared by hand
        // before the next trip.
        ad::AdConditionGameResume::shared()->isNativeAdShowing = false;
    }
}

TEST_F(AdUtilsTest, AVideoWhoseNetworkPausedTheGameKeepsTheNextReturnFromOfferingTheResumePage) {
    startLoaded();
    adnet("show va pause,show,reward@1,close@2");
    ads()->video->showVideo(
        "buyEnergy", [] {}, [] {});
    ads()->onPause(); // the network's own screen takes the app away
    advance(0.1);     // its pause notice
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->isUserPause());
    // Passes the scripted reward at 1 s and close at 2 s, so the video is over before the return.
    // It's the remembered network pause that holds the offer back, not an open ad.
    advance(3.0);
    calls();
    ads()->onResume();
    EXPECT_EQ(resumeShows(), 0);
    ads()->onPause();
    ads()->onResume();
    EXPECT_EQ(resumeShows(), 1) << "the user's own trip after it";
}

TEST_F(AdUtilsTest, TwoReturnsAfterOnePauseOfferTheResumePageOnce) {
    startLoaded();
    ads()->onPause();
    ads()->onResume();
    // The first return uses up the pause, so this one is only logged as having no onPause before
    // it.
    ads()->onResume();
    EXPECT_TRUE(log.contains("后台返回不生效，没有onPause"));
    EXPECT_EQ(resumeShows(), 1);
}

TEST_F(AdUtilsTest, AReturnClearsTheShowingFlagsOfAnAdThatWasOpen) {
    startLoaded();
    ads()->setAdShowing(true);
    ads()->setAdShowingVideo(true);
    // This test calls no onPause first: the flags are cleared even on a return that offers
    // nothing.
    ads()->onResume();
    EXPECT_FALSE(ads()->getAdShowing());
    EXPECT_FALSE(ads()->getAdShowingVideo());
}

} // namespace
