// Header bidders over the stand-in networks: the transition table, the default-price filter,
// the 4, 6 and 120 second timers on the frames, the notices and the converted price.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/worth/AdWorthUtils.h"
#include "support/AdTest.h"

namespace {

using ad::AdBidder;
using Strings = std::vector<std::string>;

class AdBidderTest : public adtest::AdTest {
protected:
    AdBidder* bidder(const std::string& key = "fb_bid", int showType = 1,
                     const std::string& platform = "facebook") {
        AdBidder* b = ad::AdBidderFactory::getInstance()->getOrCreateAdapter(
            static_cast<ad::AdShowType>(showType), platform, key);
        EXPECT_NE(b, nullptr);
        calls(); // the adapter's announcement
        return b;
    }
    void request(AdBidder* b) {
        b->requestPrice([this] { ++priceCallbacks; });
    }
    // The bidder with a price of 1.0 from its network.
    AdBidder* priced(const std::string& key = "fb_bid") {
        AdBidder* b = bidder(key);
        request(b);
        advance(0.5);
        EXPECT_EQ(b->getState(), ad::AdBidderState_PRICE_READY);
        priceCallbacks = 0;
        calls();
        return b;
    }
    int priceCallbacks = 0;
    adtest::RecordingListener listener;
};

TEST_F(AdBidderTest, APriceQueryWaitsForItsAnswerAndCallsBackOnce) {
    AdBidder* b = bidder();
    EXPECT_EQ(b->getState(), ad::AdBidderState_INIT);
    EXPECT_EQ(b->getStateString(), "INIT");
    calls();
    request(b);
    EXPECT_EQ(b->getState(), ad::AdBidderState_REQUETING_PRICE);
    EXPECT_TRUE(b->isTimerArmed(AdBidder::kPriceTimer));
    EXPECT_EQ(calls(), Strings{"AdUtils.bidQueryPrice(\"fb_bid\")"});
    advance(0.5);
    EXPECT_EQ(b->getState(), ad::AdBidderState_PRICE_READY);
    EXPECT_FLOAT_EQ(b->getPrice(), 1.0f);
    EXPECT_FALSE(b->isTimerArmed(AdBidder::kPriceTimer));
    EXPECT_EQ(priceCallbacks, 1);
}

TEST_F(AdBidderTest, AQueryHoldingAPriceNeitherAsksNorCallsBackAndOneAfterAnErrorAsksAgain) {
    AdBidder* b = priced();
    request(b);
    EXPECT_EQ(b->getState(), ad::AdBidderState_PRICE_READY);
    EXPECT_TRUE(calls().empty());
    advance(1.0);
    EXPECT_EQ(priceCallbacks, 0);

    adnet("price err error");
    AdBidder* failing = bidder("err");
    request(failing);
    advance(0.5);
    EXPECT_EQ(failing->getState(), ad::AdBidderState_REQUEST_PRICE_ERROR);
    EXPECT_EQ(priceCallbacks, 1);
    calls();
    request(failing);
    EXPECT_EQ(failing->getState(), ad::AdBidderState_REQUETING_PRICE);
    EXPECT_EQ(calls(), Strings{"AdUtils.bidQueryPrice(\"err\")"});
}

TEST_F(AdBidderTest, ASecondQueryWhileOneIsOutReArmsTheFourSeconds) {
    adnet("price fb_bid silent");
    AdBidder* b = bidder();
    request(b);
    advance(3.0);
    request(b);
    advance(3.0);
    EXPECT_EQ(b->getState(), ad::AdBidderState_REQUETING_PRICE) << "4 s from the second query";
    advance(1.0);
    EXPECT_EQ(b->getState(), ad::AdBidderState_HANG_UP);
    EXPECT_EQ(calls(), (Strings{"AdUtils.bidQueryPrice(\"fb_bid\")", "AdUtils.bidQueryPrice(\"fb_bid\")"}));
}

struct PriceCase {
    const char* name;
    float price;
    float defaultPrice;
    int state;
    float kept;
};

std::ostream& operator<<(std::ostream& out, const PriceCase& c) {
    return out << c.name;
}

class AdBidderPriceTest : public AdBidderTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(AdBidderPriceTest, ThePriceIsKeptOnlyAtOrAboveAPositiveDefault) {
    const PriceCase& c = GetParam();
    char command[64];
    std::snprintf(command, sizeof command, "price fb_bid %.9g", static_cast<double>(c.price));
    adnet(command);
    AdBidder* b = bidder();
    ad::AdWorthUtils::getInstance()->setBidderDefaultEcpm("fb_bid", c.defaultPrice);
    request(b);
    advance(0.5);
    EXPECT_EQ(b->getState(), c.state);
    EXPECT_FLOAT_EQ(b->getPrice(), c.kept);
    EXPECT_EQ(priceCallbacks, 1);
    EXPECT_EQ(calls(), Strings{"AdUtils.bidQueryPrice(\"fb_bid\")"}) << "no loss notice either way";
}

INSTANTIATE_TEST_SUITE_P(Prices, AdBidderPriceTest,
                         ::testing::Values(PriceCase{"EqualToTheDefault", 2.5f, 2.5f, 3, 2.5f},
                                           PriceCase{"AHundredthBelowTheDefault", 2.49f, 2.5f, 1, 0.0f},
                                           PriceCase{"AnyPositiveWithoutDefault", 0.001f, 0.0f, 3, 0.001f},
                                           PriceCase{"ZeroIsAnError", 0.0f, 0.0f, 9, 0.0f},
                                           PriceCase{"NegativeIsAnError", -3.0f, 1.0f, 9, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdBidderTest, TheNetworksPriceFloatArrivesUnchanged) {
    adnet("price fb_bid 1.2345678");
    AdBidder* b = bidder();
    request(b);
    advance(0.5);
    EXPECT_EQ(b->getPrice(), 1.2345678f);
}

TEST_F(AdBidderTest, AQueryWithoutAnswerHangsUpAfterFourSecondsAndIsReleasedAfter120) {
    adnet("price fb_bid silent");
    AdBidder* b = bidder();
    request(b);
    calls();
    advance(4.0);
    EXPECT_EQ(b->getState(), ad::AdBidderState_HANG_UP);
    EXPECT_EQ(priceCallbacks, 1) << "the caller waits no longer than 4 s";
    EXPECT_TRUE(b->isPreloadingOrReady());
    request(b);
    EXPECT_TRUE(calls().empty()) << "a hung-up bidder is not asked again";
    advance(119.9);
    EXPECT_EQ(b->getState(), ad::AdBidderState_HANG_UP);
    advance(0.2);
    EXPECT_EQ(b->getState(), ad::AdBidderState_INIT);
    EXPECT_EQ(calls(), Strings{"AdUtils.destructCallback(\"fb_bid\")"});
    EXPECT_EQ(priceCallbacks, 1);
}

TEST_F(AdBidderTest, APriceTenSecondsLateSetsTheStateWithoutASecondCallbackOrARelease) {
    adnet("price fb_bid 2.0 after 10");
    AdBidder* b = bidder();
    request(b);
    advance(10.0);
    EXPECT_EQ(b->getState(), ad::AdBidderState_PRICE_READY);
    EXPECT_FLOAT_EQ(b->getPrice(), 2.0f);
    EXPECT_EQ(priceCallbacks, 1);
    calls();
    advance(130.0);
    EXPECT_EQ(b->getState(), ad::AdBidderState_PRICE_READY);
    EXPECT_TRUE(calls().empty());
}

TEST_F(AdBidderTest, ALateErrorEndsTheHangUpAsAnError) {
    adnet("price fb_bid error after 6");
    AdBidder* b = bidder();
    request(b);
    advance(6.0);
    EXPECT_EQ(b->getState(), ad::AdBidderState_REQUEST_PRICE_ERROR);
    EXPECT_FALSE(b->isTimerArmed(AdBidder::kHangUpTimer));
    EXPECT_EQ(priceCallbacks, 1);
}

TEST_F(AdBidderTest, TheNoticesGoOutOnlyFromPriceReady) {
    AdBidder* winner = priced("win");
    winner->notifyWin(0.8f);
    EXPECT_EQ(winner->getState(), ad::AdBidderState_AUCTION_WIN);
    winner->notifyWin(0.8f);
    winner->notifyLoss(0.8f);
    EXPECT_EQ(winner->getState(), ad::AdBidderState_AUCTION_WIN);
    EXPECT_EQ(calls(), Strings{"AdUtils.bidNotifyWin(\"win\", 0.8)"});

    AdBidder* loser = priced("lose");
    loser->notifyLoss(0.0f);
    EXPECT_EQ(loser->getState(), ad::AdBidderState_PRICE_READY) << "a loss at 0 changes nothing";
    EXPECT_TRUE(calls().empty());
    loser->notifyLoss(1.5f);
    EXPECT_EQ(loser->getState(), ad::AdBidderState_AUCTION_LOSS);
    EXPECT_EQ(calls(), Strings{"AdUtils.bidNotifyLoss(\"lose\", 1.5)"});

    AdBidder* fresh = bidder("fresh");
    calls();
    fresh->notifyWin(1.0f);
    fresh->notifyLoss(1.0f);
    EXPECT_EQ(fresh->getState(), ad::AdBidderState_INIT);
    EXPECT_TRUE(calls().empty());
}

TEST_F(AdBidderTest, AWonAdLoadsAndTellsItsListenerOnce) {
    AdBidder* b = priced();
    b->notifyWin(1.0f);
    b->preloadAd(&listener);
    EXPECT_EQ(b->getState(), ad::AdBidderState_PRELOADING_AD);
    EXPECT_EQ(calls(), (Strings{"AdUtils.bidNotifyWin(\"fb_bid\", 1.0)", "AdUtils.preload(\"fb_bid\")"}));
    advance(1.0);
    EXPECT_EQ(b->getState(), ad::AdBidderState_AD_READY);
    EXPECT_FALSE(b->isTimerArmed(AdBidder::kPreloadTimer));
    EXPECT_EQ(listener.take(), Strings{"onAdBidderPreloadFinish"});

    adnet("load fb_bid error");
    b->preloadAd(&listener);
    advance(1.0);
    EXPECT_EQ(b->getState(), ad::AdBidderState_PRELOAD_ERROR);
    EXPECT_EQ(listener.take(), Strings{"onAdBidderPreloadFinish"});
}

TEST_F(AdBidderTest, AWonAdThatLoadsTooLateEndsTheWaitAtSixSecondsAndIsRecordedWithoutASecondNotice) {
    adnet("load fb_bid ok after 8");
    AdBidder* b = priced();
    b->preloadAd(&listener);
    advance(6.0);
    EXPECT_EQ(b->getState(), ad::AdBidderState_HANG_UP);
    EXPECT_EQ(listener.take(), Strings{"onAdBidderPreloadFinish"});
    advance(2.0);
    EXPECT_EQ(b->getState(), ad::AdBidderState_AD_READY);
    EXPECT_TRUE(listener.take().empty());
    calls();
    advance(120.0);
    EXPECT_TRUE(calls().empty()) << "no release after the late load";
}

TEST_F(AdBidderTest, EveryShowReportReturnsTheBidderToInitAndReachesItsListener) {
    AdBidder* b = priced();
    b->preloadAd(nullptr);
    advance(1.0);
    b->showAd(&listener);
    advance(kFrameSeconds);
    EXPECT_EQ(b->getState(), ad::AdBidderState_INIT);
    advance(5.0);
    EXPECT_EQ(listener.take(), (Strings{"onIntersitialAdShown fb_bid", "onIntersitialAdClosed fb_bid"}));
}

TEST_F(AdBidderTest, ABannerShowOnAnAdapterThatIsNoBannerKeepsTheListenerAndShowsNothing) {
    AdBidder* b = bidder("fb_bid", 1);
    calls();
    b->showBanner(&listener);
    EXPECT_TRUE(calls().empty());
    AdBidder* banner = bidder("fb_banner_bid", 0);
    calls();
    banner->showBanner(&listener);
    EXPECT_EQ(calls(), Strings{"AdUtils.show(\"fb_banner_bid\")"});
    advance(kFrameSeconds);
    EXPECT_EQ(listener.take(), Strings{"onBannerAdShown fb_banner_bid"});
}

TEST_F(AdBidderTest, TheStatisticPriceStandsForAFacebookBidderOnly) {
    AdBidder* facebook = priced("fb_bid");
    facebook->setStatisticPrice(0.25f);
    EXPECT_FLOAT_EQ(facebook->getStatisticPrice(), 0.25f);
    EXPECT_FLOAT_EQ(ad::AdWorthUtils::getInstance()->getEcpmForAdKey("fb_bid"), 0.25f);
    AdBidder* pangle = bidder("pg_bid", 1, "pangle");
    request(pangle);
    advance(0.5);
    pangle->setStatisticPrice(0.25f);
    EXPECT_FLOAT_EQ(pangle->getStatisticPrice(), 1.0f);
}

struct ConvertCase {
    const char* name;
    int type;
    bool levelOnly;
    float price, average, converted;
};

std::ostream& operator<<(std::ostream& out, const ConvertCase& c) {
    return out << c.name;
}

class AdBidderConvertTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(AdBidderConvertTest, BannersArePricedPerFiftySecondsOfDisplay) {
    const ConvertCase& c = GetParam();
    EXPECT_FLOAT_EQ(
        AdBidder::convertedPrice(c.price, static_cast<ad::AdType>(c.type), c.levelOnly, c.average),
        c.converted);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, AdBidderConvertTest,
    ::testing::Values(ConvertCase{"FacebookBannerRefreshingEvery120Seconds", 403, false, 12.0f, 0, 5.0f},
                      ConvertCase{"LevelOnlyBannerOverTheLevelTime", 403, true, 6.0f, 48.0f, 6.25f},
                      ConvertCase{"TheLevelTimeCutToWholeSeconds", 408, true, 6.0f, 48.9f, 6.25f},
                      ConvertCase{"LevelTimeUnderASecondLeavesThePrice", 403, true, 6.0f, 0.5f, 6.0f},
                      ConvertCase{"PangleBannerWithoutTheFlag", 408, false, 6.0f, 48.0f, 6.0f},
                      ConvertCase{"CriteoBannerBidderIsNoBannerKind", 402, true, 6.0f, 48.0f, 6.0f},
                      ConvertCase{"FacebookInterstitial", 109, true, 6.0f, 48.0f, 6.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdBidderTest, ALevelOnlyBannerReadsTheLevelStatistics) {
    AdBidder* banner = bidder("fb_banner_bid", 0);
    adnet("price fb_banner_bid 6");
    request(banner);
    advance(0.5);
    banner->setLevelOnly(true);
    EXPECT_FLOAT_EQ(banner->getConvertedPrice(), 6.0f) << "every level counts 50 s until levels are recorded";
    banner->setLevelOnly(false);
    EXPECT_FLOAT_EQ(banner->getConvertedPrice(), 2.5f);
}

TEST(AdBidderStates, EachStateHasItsName) {
    const char* names[] = {
        "INIT",          "REQUETING_PRICE", "PRICE_READY",   "AUCTION_WIN",         "AUCTION_LOSS",
        "PRELOADING_AD", "AD_READY",        "PRELOAD_ERROR", "REQUEST_PRICE_ERROR", "HANG_UP"};
    for (int s = 1; s <= 10; ++s)
        EXPECT_EQ(AdBidder::stateString(s), names[s - 1]);
    EXPECT_EQ(AdBidder::stateString(0), "");
    EXPECT_EQ(AdBidder::stateString(11), "");
}

} // namespace
