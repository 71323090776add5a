// A page's pick of the ad to show: a ready bidder before the pools, level-only bidders only
// outside shows, the pools' loaded adapters by eCPM, and the page's conditions first.
#include <gtest/gtest.h>

#include <json11.hpp>

#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdCheckChain.h"
#include "sdk/ads/AdLevelChecker.h"
#include "sdk/ads/AdPage.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/worth/AdWorthUtils.h"
#include "support/MediationTest.h"

namespace {

using ad::AdPage;

// Pools and bidders come from the base fixture. Each test fills them first and then asks a page
// built over them for its best ad.
class AdPageTest : public adtest::MediationTest {
protected:
    // A page over the test's pools and bidders, with an empty (passing) chain.
    AdPage* page(ad::AdCheckChain* chain = nullptr) {
        // A null chain is replaced by an empty one, so this helper cannot build a page without a
        // chain. The test that needs one calls AdPage::create itself.
        if (!chain) chain = ad::AdCheckChain::create();
        AdPage* made = AdPage::create("inter_win", chain, pools, bidders);
        held.pushBack(made);
        return made;
    }
    // Holds the pages so that they stay alive until the test ends, whatever else refers to them.
    engine::Vector<AdPage*> held;
};

TEST_F(AdPageTest, AReadyBidderWinsOverAPoolAdOfHigherECpm) {
    pool("admob", {"a_top"});
    loaded("a_top", 9.0f);
    // The bidder's 1.0 is far below the pool's 9.0, so only the rule that a ready bidder goes
    // first can make it win.
    bidders.pushBack(adReady("fb_bid", 1.0f));
    const ad::AdBiddable best = page()->getMaxPriceBiddable(true);
    EXPECT_TRUE(best.isBidder);
    EXPECT_EQ(best.adapter->getAdKey(), "fb_bid");
    EXPECT_TRUE(page()->isReady());
}

TEST_F(AdPageTest, PoolAdsRankByECpmAndOnlyLoadedOnesCount) {
    pool("admob", {"a_low", "a_high", "a_cold"});
    // The second pool makes the ranking run across pools: the loaded ads stand at 1, 2 and 4, so
    // a_high wins, while the 50 of a_cold and the 90 of fb_priced must not count.
    pool("unity", {"u_mid"});
    loaded("a_low", 1.0f);
    loaded("a_high", 4.0f, "admob");
    loaded("u_mid", 2.0f, "unity");
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("a_cold", 50.0f); // never loaded
    bidders.pushBack(priced("fb_priced", 90.0f));                      // a price alone is no ad
    const ad::AdBiddable best = page()->getMaxPriceBiddable(true);
    // A hard stop, because the next line dereferences the adapter.
    ASSERT_NE(best.adapter, nullptr);
    EXPECT_EQ(best.adapter->getAdKey(), "a_high");
    EXPECT_FALSE(best.isBidder);
    EXPECT_FLOAT_EQ(best.price, 4.0f);
}

TEST_F(AdPageTest, ALevelOnlyBidderServesOnlyTheLevelTestAndShowsFallBackToThePools) {
    pool("admob", {"a_top"});
    loaded("a_top", 3.0f);
    ad::AdBidder* levelOnly = adReady("fb_level", 5.0f);
    levelOnly->setLevelOnly(true);
    bidders.pushBack(levelOnly);
    AdPage* p = page();
    // True asks for an ad to show, which passes over the level-only bidder and leaves a_top. False
    // asks for the level test, where the same bidder counts.
    EXPECT_EQ(p->getMaxPriceBiddable(true).adapter->getAdKey(), "a_top");
    const ad::AdBiddable levelTest = p->getMaxPriceBiddable(false);
    EXPECT_TRUE(levelTest.isBidder);
    EXPECT_EQ(levelTest.bidder, levelOnly);
    EXPECT_TRUE(p->isReadyToShowOnlyPlayWithinLevelAd());
    // The bidder stays ready, yet with the flag gone the page no longer rests on a level-only ad,
    // so the query turns false.
    levelOnly->setLevelOnly(false);
    EXPECT_FALSE(p->isReadyToShowOnlyPlayWithinLevelAd());
}

TEST_F(AdPageTest, WithoutAnythingReadyThePageOffersNoAdapter) {
    pool("admob", {"a_cold"});
    const ad::AdBiddable best = page()->getMaxPriceBiddable(true);
    // An empty answer is a biddable with a null adapter and price 0, so callers have to check the
    // adapter before they use it.
    EXPECT_EQ(best.adapter, nullptr);
    EXPECT_FALSE(best.isBidder);
    EXPECT_FLOAT_EQ(best.price, 0.0f);
    EXPECT_FALSE(page()->isReady());
    EXPECT_FALSE(page()->isReadyToShowOnlyPlayWithinLevelAd());
}

TEST_F(AdPageTest, AFailingChainKeepsTheAdBackAndAPageWithoutAChainIsNeverReady) {
    pool("admob", {"a_top"});
    loaded("a_top", 3.0f);
    ad::AdCheckChain* chain = ad::AdCheckChain::create();
    chain->initForVideoPage(json11::Json::object{{"level", 4}});
    AdPage* p = page(chain);
    EXPECT_FALSE(p->isCheckChainOK());
    EXPECT_FALSE(p->isReady());
    // The chain asks for level 4, which a new player has not reached. Setting the highest level to
    // exactly 4 passes it, so the bound is inclusive, and the same page turns ready without being
    // rebuilt.
    KorvathFile::getInstance()->setMaxLevel(4);
    EXPECT_TRUE(p->isReady());
    // This page sees the same loaded a_top, so only the absent chain can keep it from being ready.
    // No chain counts as a failure, while an empty chain passes.
    AdPage* chainless = AdPage::create("none", nullptr, pools, bidders);
    EXPECT_FALSE(chainless->isCheckChainOK());
    EXPECT_FALSE(chainless->isReady());
}

} // namespace
