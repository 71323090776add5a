// Adapters over the stand-in networks: their states as the Java side reports, their timers on
// the frames, expiry and cool-down on the wall clock, and who hears what.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterBanner.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdAdapterKorvath.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/KorvathAdController.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/worth/AdWorthUtils.h"
#include "support/AdTest.h"

namespace {

using ad::AdAdapter;
using Strings = std::vector<std::string>;

class AdAdapterTest : public adtest::AdTest {
protected:
    static AdAdapter* adapter(int type, const std::string& key, const std::string& platform = "facebook") {
        return ad::AdAdapterFactory::getInstance()->getOrCreateAdapter(static_cast<ad::AdType>(type), key,
                                                                       key, platform);
    }
    // The adapter, loaded by its network one second after the preload.
    AdAdapter* loaded(int type, const std::string& key) {
        AdAdapter* a = adapter(type, key);
        a->preload(&listener);
        advance(1.0);
        EXPECT_EQ(a->getState(), AdAdapter::State_LoadSuccessed);
        // Drops the onLoadSuccess so that a test sees only what follows. The journal of native
        // calls is not emptied here, so a test that compares it calls calls() first.
        listener.take();
        return a;
    }
    // Adapters keep this raw pointer after preload() returns, so the listener has to outlive every
    // advance() that may report to it; as a fixture member it does.
    adtest::RecordingListener listener;
};

TEST_F(AdAdapterTest, AnnouncesItselfThenStartsLoadingAndLoadsThroughTheNatives) {
    AdAdapter* a = adapter(101, "fb_inter");
    EXPECT_EQ(a->getState(), AdAdapter::State_Inited);
    EXPECT_EQ(calls(), Strings{"AdUtils.init(\"fb_inter\", \"fb_inter\", 101)"});
    a->preload(&listener);
    // Each calls() also empties the journal, which is why the earlier init call is not listed
    // again.
    EXPECT_EQ(calls(), Strings{"AdUtils.preload(\"fb_inter\")"});
    EXPECT_EQ(a->getState(), AdAdapter::State_Inited) << "a preload alone changes nothing";
    // The network's start report arrives with a frame, and only that report moves the state from
    // Inited to Loading.
    advance(kFrameSeconds);
    EXPECT_EQ(a->getState(), AdAdapter::State_Loading);
    EXPECT_EQ(a->getStateString(), "Loading");
    advance(1.0);
    EXPECT_EQ(a->getState(), AdAdapter::State_LoadSuccessed);
    EXPECT_TRUE(a->isReady());
    EXPECT_FALSE(a->isRequestTimeoutCheckerArmed());
    EXPECT_EQ(listener.take(), Strings{"onLoadSuccess fb_inter"});
}

TEST_F(AdAdapterTest, ALoadWithoutAnswerTimesOutAt45SecondsAndALateLoadStillCounts) {
    adnet("load quiet silent");
    adnet("load late ok after 50");
    AdAdapter* quiet = adapter(100, "quiet", "admob");
    AdAdapter* late = adapter(100, "late", "admob");
    quiet->preload(&listener);
    late->preload(&listener);
    // The steps straddle both moments: 44.9 s is just short of the 45 s limit, 45.1 s is just past
    // it, and 50.1 s is just past the late answer at 50 s.
    advance(44.9);
    EXPECT_EQ(quiet->getState(), AdAdapter::State_Loading);
    EXPECT_TRUE(listener.take().empty());
    advance(0.2);
    EXPECT_EQ(quiet->getState(), AdAdapter::State_LoadFailed);
    EXPECT_EQ(late->getState(), AdAdapter::State_LoadFailed);
    EXPECT_EQ(quiet->getLastFailTime(), sdktest::kStartSecond + 45);
    EXPECT_EQ(listener.take(), (Strings{"onLoadTimeout quiet", "onLoadTimeout late"}));
    advance(5.0);
    // The time-out does not cut the adapter off from its network. A later success replaces
    // LoadFailed and is reported too, so a listener must cope with onLoadSuccess after
    // onLoadTimeout for the same key.
    EXPECT_EQ(late->getState(), AdAdapter::State_LoadSuccessed);
    EXPECT_EQ(listener.take(), Strings{"onLoadSuccess late"});
    EXPECT_EQ(quiet->getState(), AdAdapter::State_LoadFailed);
}

TEST_F(AdAdapterTest, ALoadErrorTellsTheListenerAndRecordsTheFailure) {
    adnet("load bad error false no fill today");
    AdAdapter* a = adapter(101, "bad");
    a->preload(&listener);
    advance(1.0);
    EXPECT_EQ(a->getState(), AdAdapter::State_LoadFailed);
    EXPECT_EQ(a->getLastFailTime(), sdktest::kStartSecond + 1);
    // The error has to disarm the time-out; left running, it would report the same load as failed
    // a second time at 45 s.
    EXPECT_FALSE(a->isRequestTimeoutCheckerArmed());
    EXPECT_EQ(listener.take(), Strings{"onLoadFail bad"});
}

TEST_F(AdAdapterTest, AContinueReportCancelsTheTimeOutAndTellsNoOne) {
    adnet("load onward continue after 2");
    AdAdapter* a = adapter(100, "onward", "admob");
    a->preload(&listener);
    advance(2.0);
    EXPECT_FALSE(a->isRequestTimeoutCheckerArmed());
    // Sixty seconds more is well past the 45 s limit. With the timer cancelled, the adapter stays
    // Loading until the network reports again.
    advance(60.0);
    EXPECT_EQ(a->getState(), AdAdapter::State_Loading);
    EXPECT_TRUE(listener.take().empty());
}

TEST_F(AdAdapterTest, APreloadWithoutAListenerKeepsTheEarlierOne) {
    AdAdapter* a = adapter(100, "k", "admob");
    a->preload(&listener);
    a->preload();
    advance(1.0);
    EXPECT_EQ(a->getPreloadListener(), &listener);
    // Both preloads reach the network and each answer is reported, so the one listener hears two
    // successes; a repeated preload is not merged with the one under way.
    EXPECT_EQ(listener.take(), (Strings{"onLoadSuccess k", "onLoadSuccess k"}));
}

TEST_F(AdAdapterTest, ALoadedAdExpiresOnlyPast19WholeMinutes) {
    AdAdapter* a = loaded(101, "fb_inter");
    const int minute = a->getLoadedMinute();
    EXPECT_EQ(minute, (sdktest::kStartSecond + 1) / 60);
    // Age is the difference of whole clock minutes and must exceed 19. The real lifetime therefore
    // depends on the second of the load: an ad loaded at second 0 of a minute lasts 20 minutes,
    // one loaded at second 59 only 19 minutes and 1 second.
    setNow((minute + 19) * 60.0 + 59);
    EXPECT_FALSE(a->isExpired());
    EXPECT_TRUE(a->isReady());
    setNow((minute + 20) * 60.0);
    EXPECT_TRUE(a->isExpired());
    EXPECT_EQ(a->getState(), AdAdapter::State_Expired);
    EXPECT_FALSE(a->isReady());
}

TEST_F(AdAdapterTest, AnAdThatNeverLoadedNeverExpires) {
    AdAdapter* a = adapter(100, "k", "admob");
    // A year is far past the 19 minutes, so this fails if age is measured before there has been a
    // load to measure from.
    setNow(now() + 365 * 86400.0);
    EXPECT_FALSE(a->isExpired());
    EXPECT_EQ(a->getState(), AdAdapter::State_Inited);
}

TEST_F(AdAdapterTest, AFacebookAdCoolsDownForSixtySecondsAfterAFailure) {
    adnet("load fb error");
    adnet("load am error");
    AdAdapter* facebook = adapter(101, "fb");
    AdAdapter* admob = adapter(100, "am", "admob");
    EXPECT_TRUE(facebook->isCanLoad()) << "no failure yet";
    facebook->preload();
    admob->preload();
    advance(1.0);
    // The cool-down is counted on the wall clock from this recorded failure, so moving the clock
    // with setNow() is enough and no frame has to pass.
    const double failed = facebook->getLastFailTime();
    EXPECT_FALSE(facebook->isCanLoad());
    EXPECT_TRUE(admob->isCanLoad()) << "only Facebook ads cool down";
    setNow(failed + 60);
    EXPECT_FALSE(facebook->isCanLoad()) << "exactly 60 s is still cooling";
    setNow(failed + 61);
    EXPECT_TRUE(facebook->isCanLoad());
}

// One row of the gate test. The gated types need both a non-empty country and an eCPM above 0;
// loadable is the answer expected from isCanLoad().
struct EcpmCase {
    int type;
    const char* country;
    float ecpm;
    bool loadable;
};

// Lets a failing row print as type, country and eCPM instead of raw bytes. It has to stay in the
// namespace of EcpmCase, where googletest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const EcpmCase& c) {
    return out << c.type << " country '" << c.country << "' eCPM " << c.ecpm;
}

// Only the parameter interface is added, because AdAdapterTest already descends from testing::Test
// and TestWithParam would bring in a second copy of that base.
class AdAdapterEcpmTest : public AdAdapterTest, public ::testing::WithParamInterface<EcpmCase> {};

TEST_P(AdAdapterEcpmTest, CountryAndEcpmGateTheSmaatoBannerAndThePanglePlacements) {
    const EcpmCase& c = GetParam();
    ad::AdWorthUtils::getInstance()->setCountry(c.country);
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("gated", c.ecpm);
    // The platform is "pangle" in every row, even for types 405 and 400, so the expected answers
    // differ by type, country and eCPM alone.
    EXPECT_EQ(adapter(c.type, "gated", "pangle")->isCanLoad(), c.loadable);
}

// Type 405 is tried on each side of both conditions: "" with 2.0 fails on the country, "US" with
// 0.0 or -1.0 fails on the eCPM, and "US" with 0.5 passes. The other gated types get one row each.
INSTANTIATE_TEST_SUITE_P(Types, AdAdapterEcpmTest,
                         ::testing::Values(EcpmCase{405, "", 2.0f, false}, EcpmCase{405, "US", 0.0f, false},
                                           EcpmCase{405, "US", -1.0f, false}, EcpmCase{405, "US", 0.5f, true},
                                           EcpmCase{111, "", 2.0f, false}, EcpmCase{310, "DE", 0.0f, false},
                                           EcpmCase{407, "DE", 1.0f, true},
                                           // The Pangle bidder and the other networks pass untested.
                                           EcpmCase{112, "", 0.0f, true}, EcpmCase{400, "", 0.0f, true}));

TEST_F(AdAdapterTest, ASmaatoBannerIsNotReadyWithoutACountry) {
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("smaato_banner", 3.0f);
    AdAdapter* banner = adapter(405, "smaato_banner", "smaato");
    banner->preload();
    advance(1.0);
    // The load itself went through without a country. The gate is tested again at every isReady(),
    // so setting the country frees the same loaded banner without a second preload.
    EXPECT_FALSE(banner->isReady());
    ad::AdWorthUtils::getInstance()->setCountry("US");
    EXPECT_TRUE(banner->isReady());
}

TEST_F(AdAdapterTest, AnInterstitialIsNotReadyWhileShowingAndTellsItsListenerOfShowAndClose) {
    AdAdapter* a = loaded(101, "fb_inter");
    a->show(&listener);
    // The show report needs a frame, like the start of a load. From then on isReady() is false,
    // which keeps a second show from starting on the same ad.
    advance(kFrameSeconds);
    EXPECT_EQ(a->getState(), AdAdapter::State_Showing);
    EXPECT_FALSE(a->isReady());
    advance(5.0);
    EXPECT_EQ(a->getState(), AdAdapter::State_Closed);
    EXPECT_EQ(listener.take(), (Strings{"onIntersitialAdShown fb_inter", "onIntersitialAdClosed fb_inter"}));
}

TEST_F(AdAdapterTest, AVideoRewardThenACloseAreBothClosedAndTheCloseIsReported) {
    AdAdapter* a = loaded(301, "fb_video");
    a->showVideo(&listener);
    advance(15.0);
    // The reward alone already sets Closed, a second before the network reports the close. The
    // state therefore does not tell whether the listener has had its onVideoAdClosed.
    EXPECT_EQ(a->getState(), AdAdapter::State_Closed);
    EXPECT_EQ(listener.take(), (Strings{"onVideoAdShown fb_video", "onVideoAdRewardGot fb_video"}));
    advance(1.0);
    EXPECT_EQ(a->getState(), AdAdapter::State_Closed);
    EXPECT_EQ(listener.take(), Strings{"onVideoAdClosed fb_video"});
}

TEST_F(AdAdapterTest, AVideoShownWithTwoFunctionsCallsThemWithTheRegisteredClose) {
    adnet("show admob_video show,reward@2,close@3");
    AdAdapter* a = loaded(300, "admob_video");
    Strings functions;
    a->registOnAdClosed([&] { functions.push_back("registered close"); });
    a->showVideo([&] { functions.push_back("reward"); }, [&] { functions.push_back("closed"); });
    advance(3.0);
    // The registered function runs at the reward as well as at the close, both times ahead of the
    // function passed to showVideo(), so it must tolerate two runs for one video.
    EXPECT_EQ(functions, (Strings{"registered close", "reward", "registered close", "closed"}));
}

TEST_F(AdAdapterTest, AFullScreenCloseTurnsTheBannerBackOnAndAnAppOpenAdOff) {
    ad::AdUtilsBanner* banner = ad::AdUtils::shared()->getBanner();
    // Both settings are put by hand into the state that the close has to undo; without them the
    // checks at the end could pass even if the close did nothing.
    banner->_setHide();
    ad::AdUtils::shared()->setAppOpenAdsShowing(true);
    AdAdapter* open = loaded(500, "open");
    open->show();
    advance(5.0);
    EXPECT_TRUE(banner->isInnerVisible());
    EXPECT_FALSE(ad::AdUtils::shared()->isAppOpenAdsShowing());
}

TEST_F(AdAdapterTest, AClickOnABannerCountsTheBannerClick) {
    adnet("show admob_banner show,click@1");
    AdAdapter* banner = loaded(400, "admob_banner");
    AdAdapter* inter = loaded(100, "admob_inter");
    // The script for a show is read when the ad is shown, so it may be set after the load but has
    // to precede show().
    adnet("show admob_inter show,click@1");
    const int before = KorvathFile::getInstance()->getTotalBannerAdClickNum();
    banner->showBanner(&listener);
    inter->show(&listener);
    advance(1.0);
    // Two ads were clicked and the total rises by one. It is compared with the value read before
    // the shows, so the test does not depend on where the count began.
    EXPECT_EQ(KorvathFile::getInstance()->getTotalBannerAdClickNum(), before + 1);
    EXPECT_EQ(banner->getState(), AdAdapter::State_Showing) << "a click leaves the state";
    // The banner's click is counted but not passed to the listener, whereas the interstitial's is
    // passed on and not counted.
    EXPECT_EQ(listener.take(), (Strings{"onBannerAdShown admob_banner", "onIntersitialAdShown admob_inter",
                                        "onIntersitialAdClicked admob_inter"}));
}

TEST_F(AdAdapterTest, ABannerIsReadyLoadedOrPausedButNotWhileShown) {
    // The cast is unchecked and relies on the factory building an AdAdapterBanner for type 400.
    auto* banner = static_cast<ad::AdAdapterBanner*>(loaded(400, "admob_banner"));
    EXPECT_EQ(banner->getStateString(), "Loaded");
    EXPECT_TRUE(banner->isReady());
    calls();
    banner->showBanner(&listener);
    // The banner's own state changes within the call; unlike the Showing state of an interstitial,
    // it needs no frame.
    EXPECT_EQ(banner->getStateString(), "Show");
    EXPECT_FALSE(banner->isReady());
    banner->pauseBanner();
    EXPECT_EQ(banner->getStateString(), "ShowPause");
    EXPECT_TRUE(banner->isReady());
    banner->resumeBanner();
    EXPECT_EQ(banner->getStateString(), "Show");
    // This sends the same native hideBanner as pauseBanner() but keeps "Show", so isReady() stays
    // false for a banner that is merely invisible.
    banner->visibleHide();
    EXPECT_EQ(banner->getStateString(), "Show") << "visibility alone leaves the banner state";
    const Strings expected = {"AdUtils.show(\"admob_banner\")", "AdUtils.hideBanner(\"admob_banner\")",
                              "AdUtils.showBanner(\"admob_banner\")", "AdUtils.hideBanner(\"admob_banner\")"};
    EXPECT_EQ(calls(), expected);
}

TEST_F(AdAdapterTest, ABannerPreloadOfItsOwnArmsNoTimeOut) {
    adnet("load b silent");
    auto* banner = static_cast<ad::AdAdapterBanner*>(adapter(401, "b"));
    banner->preload();
    // Loading is set by the call itself, before any frame. With no time-out armed, a silent
    // network is not turned into a failure after 45 s.
    EXPECT_EQ(banner->getStateString(), "Loading");
    EXPECT_FALSE(banner->isRequestTimeoutCheckerArmed());
    adnet("load e error");
    auto* failing = static_cast<ad::AdAdapterBanner*>(adapter(401, "e"));
    failing->preload(&listener);
    advance(1.0);
    // A banner keeps two states, its own and that of the base class, and a load error has to reach
    // both.
    EXPECT_EQ(failing->getStateString(), "Error");
    EXPECT_EQ(failing->getState(), AdAdapter::State_LoadFailed);
}

TEST_F(AdAdapterTest, TheNetworkMayTurnALoadedAdFailed) {
    AdAdapter* a = loaded(301, "v");
    // The network reports this failure unasked, after a successful load. Readiness can thus be
    // lost without a show or an expiry, so isReady() has to be asked right before showing.
    adnet("failed v");
    advance(kFrameSeconds);
    EXPECT_EQ(a->getState(), AdAdapter::State_LoadFailed);
    EXPECT_FALSE(a->isReady());
}

TEST_F(AdAdapterTest, TheClassFollowsTheAdTypeAndTheInHouseTypeIsNotAnnouncedToJava) {
    EXPECT_NE(dynamic_cast<ad::AdAdapterBanner*>(adapter(408, "pangle_bid", "pangle")), nullptr);
    // A type number in the 400s does not settle the class: 408 gives a banner adapter and 402 does
    // not, so a cast has to follow what the factory builds.
    EXPECT_EQ(dynamic_cast<ad::AdAdapterBanner*>(adapter(402, "criteo_bid", "criteo")), nullptr);
    // Clears the init calls of the two adapters above, so that the empty journal below speaks for
    // the in-house adapter alone.
    calls();
    AdAdapter* korvath = adapter(206, "3", "korvath");
    ASSERT_NE(dynamic_cast<ad::AdAdapterKorvath*>(korvath), nullptr);
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(KorvathAdController::getInstance()->isHasAd("3"));
    korvath->preload(&listener);
    EXPECT_FALSE(korvath->isReady());
    // With no ad stored under "3" the failure comes inside preload() itself, without a frame, so a
    // listener can be called back before preload() returns.
    EXPECT_EQ(listener.take(), Strings{"onLoadFail 3"});
}

TEST_F(AdAdapterTest, TheDelayCheckMarksTheLoadDelayedAfterTenSeconds) {
    adnet("load slow silent");
    AdAdapter* a = adapter(100, "slow", "admob");
    a->preload(&listener);
    // preload() does not arm this check; it has to be scheduled separately. At 10 s it only marks
    // the load as delayed, well before the 45 s limit.
    a->scheduleRequestDelayChecker();
    advance(10.0);
    EXPECT_EQ(a->getState(), AdAdapter::State_LoadingDelayed);
    EXPECT_EQ(listener.take(), Strings{"onLoadDelay slow"});
}

TEST_F(AdAdapterTest, RegisteredFunctionsRunInNameOrderAndAFirstNameKeepsItsFunction) {
    AdAdapter* a = adapter(100, "k", "admob");
    Strings ran;
    a->registOnAdLoaded("b", [&] { ran.push_back("b"); });
    a->registOnAdLoaded("a", [&] { ran.push_back("a"); });
    // A name that is already taken keeps its first function and this one is dropped, so
    // registering again does not replace anything.
    a->registOnAdLoaded("a", [&] { ran.push_back("a again"); });
    a->registOnAdLoaded("c", [&] { ran.push_back("c"); });
    a->unregistOnAdLoaded("c");
    a->registOnAdStartLoad("s", [&] { ran.push_back("start"); });
    a->preload();
    advance(1.0);
    // "a" runs before "b" although it was registered later, since names set the order. The start
    // function comes first because it belongs to an earlier event.
    EXPECT_EQ(ran, (Strings{"start", "a", "b"}));
}

TEST(AdAdapterStates, EachStateHasItsText) {
    // The texts stand in the order of the state numbers, so a state added in the middle shifts
    // those after it and needs the table and the loop's bound changed together.
    const char* texts[] = {"Initing",    "Inited",  "Loading", "LoadingDelayed", "LoadSuccessed",
                           "LoadFailed", "Showing", "Expired", "Closed"};
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(AdAdapter::stateString(s), texts[s]);
    // Numbers on either side of the range give an empty text instead of reading outside the table.
    EXPECT_EQ(AdAdapter::stateString(9), "");
    EXPECT_EQ(AdAdapter::stateString(-1), "");
    // Banner states are numbered separately: 1 is "Loading" here but "Inited" above, so a number
    // from one set must not go to the other's text function.
    const char* banner[] = {"Inited", "Loading", "Loaded", "Error", "Show", "ShowPause", "Hide"};
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(ad::AdAdapterBanner::bannerStateString(s), banner[s]);
    EXPECT_EQ(ad::AdAdapterBanner::bannerStateString(7), "");
}

} // namespace
