// One show type's price auction over hand-built pools and bidders on the stand-in networks: the
// ranking, the win and loss notices, a winning bidder's load, the end notice and the statistics
// price of a Facebook winner.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAuction.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/worth/AdWorthUtils.h"
#include "support/MediationTest.h"

namespace {

using ad::AdAuction;
using Strings = std::vector<std::string>;

class AdAuctionTest : public adtest::MediationTest {
protected:
    void SetUp() override {
        MediationTest::SetUp();
        // The tests tell an auction's start, end and refusal by its log lines, so logging has to
        // be on before an auction runs.
        KorvathTool::SetLogMode(true);
    }
    AdAuction* auction(ad::AdShowType type = ad::AdShowType_Interstitial) {
        AdAuction* made = AdAuction::create();
        // init() is handed the pools and bidders, which the tests fill beforehand. The auction
        // stays in held because one won by a bidder goes on over later frames, after doAuction()
        // has returned.
        made->init(type, pools, bidders);
        held.pushBack(made);
        calls();
        return made;
    }
    // Only the bidding calls of the journal.
    static Strings bidCalls() {
        // Reading takes the whole journal, so calls of other kinds are dropped for good and a
        // second reading shows only what came since. A preload counts as bidding because a winning
        // bidder loads its ad that way.
        Strings out;
        for (const std::string& call : calls())
            if (call.find("bidNotify") != std::string::npos || call.find("preload(") != std::string::npos)
                out.push_back(call);
        return out;
    }
    engine::Vector<AdAuction*> held;
    engine::LogCapture log;
};

TEST_F(AdAuctionTest, WithNothingToRankTheBannerAuctionEndsAtOnceAndLetsTheBannerShow) {
    AdAuction* a = auction(ad::AdShowType_Banner);
    EXPECT_TRUE(a->getBiddables().empty());
    a->doAuction();
    EXPECT_FALSE(a->isInAuction());
    const Strings lines = log.lines();
    EXPECT_TRUE(log.contains("AdAuction[banner]::开始比价"));
    EXPECT_TRUE(log.contains("AdAuction[banner]::比价结束"));
    EXPECT_TRUE(log.contains("ad::AdUtilsBanner::onBannerAdReadyToShow"));
    // The banner auction's lines must go first, or its ready notice would still be found after the
    // video auction.
    log.clear();
    auction(ad::AdShowType_Video)->doAuction();
    EXPECT_TRUE(log.contains("比价结束"));
    EXPECT_FALSE(log.contains("onBannerAdReadyToShow")) << "only the banner auction tells the banner";
}

TEST_F(AdAuctionTest, OnATieThePoolAdapterListedFirstWinsAndTheBidderLosesToItsPrice) {
    pool("admob", {"a_two"});
    loaded("a_two", 2.0f);
    ad::AdBidder* bidder = priced("fb_two", 2.0f);
    bidders.pushBack(bidder);
    AdAuction* a = auction();
    ASSERT_EQ(a->getBiddables().size(), 2u);
    EXPECT_FALSE(a->getBiddables()[0].isBidder) << "pools come before bidders";
    a->doAuction();
    // Both stand at 2.0, and pools are listed before bidders, so the stable ranking leaves a_two
    // on top. The loser is told the winner's price, here equal to its own. The winning ad is
    // already loaded, so the auction ends within the call.
    EXPECT_EQ(bidCalls(), Strings{"AdUtils.bidNotifyLoss(\"fb_two\", 2.0)"});
    EXPECT_EQ(bidder->getState(), ad::AdBidderState_INIT);
    EXPECT_FALSE(a->isInAuction());
}

TEST_F(AdAuctionTest, AWinningBidderHearsTheNextPriceLoadsItsAdAndEndsTheAuctionWhenLoaded) {
    pool("admob", {"a_low"});
    loaded("a_low", 1.5f);
    ad::AdBidder* bidder = priced("fb_top", 3.0f);
    bidders.pushBack(bidder);
    AdAuction* a = auction();
    a->doAuction();
    // The win notice carries the runner-up's 1.5, not the bidder's own 3.0. Only then is the ad
    // loaded, so the auction stays open until that load is answered.
    EXPECT_EQ(bidCalls(), (Strings{"AdUtils.bidNotifyWin(\"fb_top\", 1.5)", "AdUtils.preload(\"fb_top\")"}));
    EXPECT_TRUE(a->isInAuction());
    EXPECT_EQ(bidder->getState(), ad::AdBidderState_PRELOADING_AD);

    log.clear();
    // A second call during the load is refused, not queued: it neither ranks again nor sends
    // further notices.
    a->doAuction();
    EXPECT_TRUE(log.contains("AdAuction[interstitial]::正在比价中，不可重复执行"));
    EXPECT_FALSE(log.contains("开始比价"));
    EXPECT_TRUE(bidCalls().empty());

    advance(1.0);
    EXPECT_EQ(bidder->getState(), ad::AdBidderState_AD_READY);
    EXPECT_FALSE(a->isInAuction());
    EXPECT_TRUE(log.contains("AdAuction[interstitial]::比价结束"));
}

TEST_F(AdAuctionTest, ALoneWinningBidderHearsAWinAtZero) {
    bidders.pushBack(priced("fb_alone", 3.0f));
    auction()->doAuction();
    // With no runner-up the price in the notice falls back to 0.0, and the load follows as usual.
    EXPECT_EQ(bidCalls(),
              (Strings{"AdUtils.bidNotifyWin(\"fb_alone\", 0.0)", "AdUtils.preload(\"fb_alone\")"}));
}

TEST_F(AdAuctionTest, AtATopPriceOfZeroLosersHearNothingButStillGoBackToInit) {
    pool("admob", {"a_free"});
    loaded("a_free", 0.0f);
    // A network never prices at 0; the bidder is put in the state by hand.
    ad::AdBidder* bidder = ad::AdBidderFactory::getInstance()->getOrCreateAdapter(ad::AdShowType_Interstitial,
                                                                                  "facebook", "fb_zero");
    // Both candidates stand at 0, so the pool ad, listed first, wins the tie and this bidder is a
    // loser.
    bidder->setState(ad::AdBidderState_PRICE_READY);
    bidders.pushBack(bidder);
    auction()->doAuction();
    // The loss notice depends on a top price above 0, but the return to INIT does not; otherwise
    // the bidder would keep PRICE_READY from an auction that is over.
    EXPECT_TRUE(bidCalls().empty());
    EXPECT_EQ(bidder->getState(), ad::AdBidderState_INIT);
}

TEST_F(AdAuctionTest, BiddersWithoutAPriceAndPoolAdsNotLoadedAreNoCandidates) {
    pool("admob", {"a_cold"});
    adnet("price fb_asking silent");
    ad::AdBidder* asking = ad::AdBidderFactory::getInstance()->getOrCreateAdapter(ad::AdShowType_Interstitial,
                                                                                  "facebook", "fb_asking");
    asking->requestPrice([] {});
    advance(0.5);
    ASSERT_EQ(asking->getState(), ad::AdBidderState_REQUETING_PRICE);
    bidders.pushBack(asking);
    AdAuction* a = auction();
    EXPECT_TRUE(a->getAllBiddableVector().empty());
    a->doAuction();
    EXPECT_FALSE(a->isInAuction());
    EXPECT_TRUE(bidCalls().empty());
    // The auction leaves a bidder that is still asking untouched; resetting it would disturb a
    // price request that is under way.
    EXPECT_EQ(asking->getState(), ad::AdBidderState_REQUETING_PRICE);
}

TEST_F(AdAuctionTest, AFacebookWinnerTakesTheECpmOfTheNearestPricedCandidateOfAnotherType) {
    const ad::AdShowType banner = ad::AdShowType_Banner;
    pool("admob", {"a_banner"}, banner);
    pool("korvath", {"k_house"}, banner);
    pool("pangle", {"p_banner"}, banner);
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("a_banner", 1.5f); // not loaded: still counted
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("k_house", 1.0f);  // in-house: skipped
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("p_banner", 0.5f);
    // The nearest price is sought around the converted 1.0, not the raw 2.4. a_banner at 1.5 and
    // p_banner at 0.5 are both 0.5 away, and the earlier pool wins. k_house at 1.0 would be an
    // exact match, so the result also proves that it is skipped.
    ad::AdBidder* winner = priced("fb_banner_win", 2.4f, "facebook", banner); // converted: 1.0
    ASSERT_FLOAT_EQ(winner->getConvertedPrice(), 1.0f);
    bidders.pushBack(winner);
    bidders.pushBack(
        ad::AdBidderFactory::getInstance()->getOrCreateAdapter(banner, "facebook", "fb_banner_same"));
    auction(banner)->doAuction();
    EXPECT_EQ(winner->getState(), ad::AdBidderState_PRELOADING_AD);
    EXPECT_FLOAT_EQ(winner->getStatisticPrice(), 1.5f) << "the earlier of two equally near";
}

TEST_F(AdAuctionTest, AFacebookWinnerWithNoOtherTypeToCompareTakesTheLargestFloat) {
    ad::AdBidder* winner = priced("fb_only", 2.0f);
    bidders.pushBack(winner);
    auction()->doAuction();
    EXPECT_FLOAT_EQ(winner->getStatisticPrice(), std::numeric_limits<float>::max());
}

TEST_F(AdAuctionTest, RankingIsStableOnTheRankPriceWhichIsABiddersConvertedPrice) {
    std::vector<ad::AdBiddable> list(4);
    const float prices[] = {1.0f, 3.0f, 1.0f, 2.0f};
    for (size_t i = 0; i < list.size(); ++i)
        list[i].price = prices[i];
    // The adapter serves only as a mark to tell the two equal prices apart. After sorting, the
    // order is 3.0, 2.0, the unmarked 1.0, then the marked one, which shows that equals keep their
    // order.
    list[2].adapter = adapter("a_tag"); // tags the second 1.0
    AdAuction::sortPrice(list);
    EXPECT_FLOAT_EQ(list[0].price, 3.0f);
    EXPECT_FLOAT_EQ(list[1].price, 2.0f);
    EXPECT_EQ(list[2].adapter, nullptr);
    EXPECT_NE(list[3].adapter, nullptr);

    ad::AdBidder* facebookBanner = priced("fb_rank", 2.4f, "facebook", ad::AdShowType_Banner);
    const ad::AdBiddable candidate = AdAuction::bidderToBiddable(facebookBanner);
    EXPECT_FLOAT_EQ(candidate.price, 2.4f);
    // The candidate keeps the raw 2.4 but is ranked at 1.0, so a pool ad at 1.5 would beat it.
    EXPECT_FLOAT_EQ(candidate.rankPrice(), 1.0f);
}

} // namespace
