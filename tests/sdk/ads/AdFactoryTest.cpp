// The adapter and bidder factories: the ad type of each platform and show type, one adapter per
// key whichever show type asks again, and bidders over their adapters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/PreloadStrategy.h"
#include "support/AdTest.h"

namespace {

using ad::AdAdapterFactory;
using ad::AdBidderFactory;

struct PlatformRow {
    const char* platform;
    int banner, interstitial, video;
};

TEST(AdAdapterFactoryTypes, EachPlatformAndShowTypeHasItsAdType) {
    const PlatformRow rows[] = {
        {"korvath", 206, 206, 206},    {"facebook", 401, 101, 301}, {"admob", 400, 100, 300},
        {"admob_open", 999, 500, 999}, {"unity", 999, 105, 305},    {"ironsource", 999, 107, 307},
        {"vungle", 999, 104, 999},     {"smaato", 405, 999, 999},   {"applovin", 406, 999, 999},
        {"pangle", 407, 111, 310},     {"Facebook", 999, 999, 999}, {"criteo", 999, 999, 999},
    };
    for (const PlatformRow& r : rows) {
        SCOPED_TRACE(r.platform);
        EXPECT_EQ(AdAdapterFactory::adTypeForPlatform(ad::AdShowType_Banner, r.platform), r.banner);
        EXPECT_EQ(AdAdapterFactory::adTypeForPlatform(ad::AdShowType_Interstitial, r.platform),
                  r.interstitial);
        EXPECT_EQ(AdAdapterFactory::adTypeForPlatform(ad::AdShowType_Video, r.platform), r.video);
        EXPECT_EQ(AdAdapterFactory::adTypeForPlatform(ad::AdShowType_Unknown, r.platform), 999);
    }
}

TEST(AdBidderFactoryTypes, EachBiddingPlatformAndShowTypeHasItsAdType) {
    const PlatformRow rows[] = {{"criteo", 402, 110, 999},
                                {"facebook", 403, 109, 309},
                                {"pangle", 408, 112, 311},
                                {"admob", 999, 999, 999}};
    for (const PlatformRow& r : rows) {
        SCOPED_TRACE(r.platform);
        EXPECT_EQ(AdBidderFactory::adTypeForPlatform(ad::AdShowType_Banner, r.platform), r.banner);
        EXPECT_EQ(AdBidderFactory::adTypeForPlatform(ad::AdShowType_Interstitial, r.platform),
                  r.interstitial);
        EXPECT_EQ(AdBidderFactory::adTypeForPlatform(ad::AdShowType_Video, r.platform), r.video);
    }
}

class AdFactoryTest : public adtest::AdTest {};

TEST_F(AdFactoryTest, AStrategyGetsOneAdapterPerEntryAndAnExistingOneStaysAsItIs) {
    engine::Ref* keep = nullptr;
    ad::PreloadStrategy* strategy = ad::PreloadStrategy::create();
    engine::assignRetained(keep, strategy);
    for (const char* platform : {"vungle", "admob"}) {
        ad::Preload_Strategy_Item item;
        item.adapterKey = item.entryKey = std::string(platform) + "_video";
        item.platform = platform;
        strategy->entries[item.entryKey] = item;
    }
    AdAdapterFactory* factory = AdAdapterFactory::getInstance();
    factory->createAllAdaptersFromStrategy(strategy, ad::AdShowType_Video);
    ASSERT_NE(factory->getAdapter("vungle_video"), nullptr) << "an unknown pair still has an adapter";
    EXPECT_EQ(factory->getAdapter("vungle_video")->getAdType(), 999);
    ASSERT_NE(factory->getAdapter("admob_video"), nullptr);
    EXPECT_EQ(factory->getAdapter("admob_video")->getAdType(), 300);
    EXPECT_EQ(calls(), (std::vector<std::string>{"AdUtils.init(\"admob_video\", \"admob_video\", 300)",
                                                 "AdUtils.init(\"vungle_video\", \"vungle_video\", 999)"}))
        << "in entry order";
    factory->createAllAdaptersFromStrategy(strategy, ad::AdShowType_Interstitial);
    EXPECT_EQ(factory->getAdapter("admob_video")->getAdType(), 300);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(factory->getAdapter("nobody"), nullptr);
    engine::safeRelease(keep);
}

TEST_F(AdFactoryTest, ABidderStandsOnTheAdapterOfItsAdKey) {
    AdBidderFactory* bidders = AdBidderFactory::getInstance();
    EXPECT_EQ(bidders->getBidder("fb_video_bid"), nullptr);
    ad::AdBidder* bidder = bidders->getOrCreateAdapter(ad::AdShowType_Video, "facebook", "fb_video_bid");
    ASSERT_NE(bidder, nullptr);
    EXPECT_EQ(bidders->getBidder("fb_video_bid"), bidder);
    EXPECT_EQ(bidders->getOrCreateAdapter(ad::AdShowType_Banner, "facebook", "fb_video_bid"), bidder);
    ASSERT_EQ(bidder->getAdapter(), AdAdapterFactory::getInstance()->getAdapter("fb_video_bid"));
    EXPECT_EQ(bidder->getAdapter()->getAdType(), 309);
    EXPECT_EQ(bidder->getAdapter()->getAdKey(), "fb_video_bid");
    EXPECT_EQ(bidder->getAdapter()->getPlatform(), "facebook");
}

} // namespace
