// The eCPM of an ad key (a bidder's price first, then the stored table, then the key's part after
// its first "_"), the saved table, the bidders' default prices and the page of a shown ad.
#include <gtest/gtest.h>

#include <string>

#include <json11.hpp>

#include "engine/UserDefault.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/worth/AdWorthUtils.h"
#include "sdk/stats/support/EventLogTest.h"

namespace {

using ad::AdWorthUtils;

// Works on the price table behind the AdWorthUtils singleton and on the bidders registered with
// AdBidderFactory, since a price lookup consults both.
class AdWorthUtilsTest : public eventlogtest::EventLogTest {
protected:
    AdWorthUtils* worth() { return AdWorthUtils::getInstance(); }
    // Asking the factory for an adapter also registers it under the key. Some tests call this for
    // that effect alone and drop the returned pointer.
    static ad::AdBidder* bidder(ad::AdShowType show, const char* platform, const char* key) {
        return ad::AdBidderFactory::getInstance()->getOrCreateAdapter(show, platform, key);
    }
};

TEST_F(AdWorthUtilsTest, AStoredValueThenTheValueAfterTheFirstUnderscoreThenZero) {
    worth()->setEcpmForAdKey("admob_inter", 1.5f);
    worth()->setEcpmForAdKey("inter_2", 0.75f);
    worth()->setEcpmForAdKey("lost", -999.0f);
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("admob_inter"), 1.5f);
    // The full key has no entry, so "inter_2" is looked up and gives 0.75. For "x_y_inter_2" the
    // remainder is "y_inter_2", which is not stored either, and no second cut is made.
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("pangle_inter_2"), 0.75f) << "the text after the first \"_\"";
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("x_y_inter_2"), 0.0f) << "only the first \"_\" counts";
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("lost"), -999.0f);
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("nothing"), 0.0f);
}

TEST_F(AdWorthUtilsTest, ABidderOfTheKeyAnswersWithItsStatisticsPrice) {
    worth()->setEcpmForAdKey("fb_bid", 9.0f);
    ad::AdBidder* facebook = bidder(ad::AdShowType_Interstitial, "facebook", "fb_bid");
    // A bidder without a price answers 0 and the lookup stops there; the 9.0 stored for the same
    // key is not used as a fallback.
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("fb_bid"), 0.0f) << "a bidder stands before the table";
    facebook->setStatisticPrice(2.25f);
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("fb_bid"), 2.25f);
}

TEST_F(AdWorthUtilsTest, TheWholeTableIsSavedOnEverySet) {
    worth()->setEcpmForAdKey("a", 1.0f);
    worth()->setEcpmForAdKey("b", -2.5f);
    worth()->setEcpmForAdKey("a", 3.0f);
    std::string error;
    // The saved text is one JSON object for the whole table, so the second value for "a" replaces
    // the first and two entries remain. 3.0 and -2.5 have exact float forms, so comparing them as
    // doubles is sound.
    const json11::Json saved = json11::Json::parse(
        engine::UserDefault::getInstance()->getStringForKey(AdWorthUtils::kEcpmTableKey), error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_DOUBLE_EQ(saved["a"].number_value(), 3.0);
    EXPECT_DOUBLE_EQ(saved["b"].number_value(), -2.5);
    EXPECT_EQ(saved.object_items().size(), 2u);
}

TEST_F(AdWorthUtilsTest, ADefaultPriceCountsOnlyForARegisteredBidder) {
    // The default is kept although no bidder has the key yet: it reads as 0 now and as 1.25 once
    // the bidder exists, without being set again. A registered bidder with no default, pg_bid,
    // reads as 0 too.
    worth()->setBidderDefaultEcpm("fb_bid", 1.25f);
    EXPECT_FLOAT_EQ(worth()->getBidderDefaultEcpm("fb_bid"), 0.0f);
    bidder(ad::AdShowType_Video, "facebook", "fb_bid");
    EXPECT_FLOAT_EQ(worth()->getBidderDefaultEcpm("fb_bid"), 1.25f);
    bidder(ad::AdShowType_Video, "pangle", "pg_bid");
    EXPECT_FLOAT_EQ(worth()->getBidderDefaultEcpm("pg_bid"), 0.0f);
}

TEST_F(AdWorthUtilsTest, TheShowPageFollowsTheBiddersShowType) {
    bidder(ad::AdShowType_Banner, "facebook", "fb_banner");
    bidder(ad::AdShowType_Video, "facebook", "fb_video");
    // A banner gives a fixed text, while a video gives the page its own ad object reports at that
    // moment. A key without a bidder gives "Unknown".
    EXPECT_EQ(worth()->getAdShowTimingString("fb_banner"), "banner");
    EXPECT_EQ(worth()->getAdShowTimingString("fb_video"),
              ad::AdUtils::shared()->video->getCurrentShowingPageName());
    EXPECT_EQ(worth()->getAdShowTimingString("nobody"), "Unknown");
}

} // namespace
