// What an adapter's shows and clicks report to the SDK's event log: the ad type's name from the
// log's table, the key's eCPM and show page, and a Facebook bidder's encrypted CPM text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/stats/support/EventLogTest.h"
#include "sdk/worth/AdWorthUtils.h"

namespace {

class AdAdapterReportsTest : public eventlogtest::EventLogTest {
protected:
    void SetUp() override {
        // The base fixture comes first, then the analytics singleton is touched so that its
        // opening records are out before sent() drains them; otherwise they could be counted among
        // a test's own.
        EventLogTest::SetUp();
        qorAnalytics::QorGoogleAnalytics::getInstance();
        sent(); // the log's own first records
    }
    static ad::AdAdapter* adapter(int type, const std::string& key) {
        // The key serves as the third argument too, and the platform stays "facebook" whatever the
        // type, so the type number alone picks the name that a report carries.
        return ad::AdAdapterFactory::getInstance()->getOrCreateAdapter(static_cast<ad::AdType>(type), key,
                                                                       key, "facebook");
    }
    // The one record of that name sent since the last look.
    static json11::Json only(const char* name) {
        // Taking the records empties the list, so those of other names are lost to a later call.
        // EXPECT does not stop the test; when nothing was found, a null Json is returned and its
        // fields read as "" and 0 instead of indexing an empty vector.
        const auto records = sent();
        std::vector<json11::Json> named;
        for (const auto& r : records)
            if (r.name == name) named.push_back(r.record);
        EXPECT_EQ(named.size(), 1u) << name;
        return named.empty() ? json11::Json() : named[0];
    }
};

TEST_F(AdAdapterReportsTest, AShowIsBookedWithTheTypesNameTheKeysEcpmAndNoPage) {
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("fb_video", 0.0123f);
    adapter(301, "fb_video")->sdkCallbackOnAdShow();
    const json11::Json show = only("ANA_kAdShow");
    EXPECT_EQ(show["ad_id"].string_value(), "fb_video");
    // The record holds the eCPM times 1000: 0.0123 becomes 12.3 and reads as 12.
    EXPECT_EQ(show["ecpm"].int_value(), 12);
    EXPECT_EQ(show["ad_type"].int_value(), 301);
    EXPECT_EQ(show["ad_platform"].string_value(), "AdType_Video_Facebook");
    EXPECT_EQ(show["less_adkey"].string_value(), "fb_video");
    EXPECT_EQ(show["timing"].string_value(), "Unknown");
    EXPECT_EQ(show["fb_encrypted_cpm"].string_value(), "");
}

TEST_F(AdAdapterReportsTest, AFacebookBiddersShowCarriesItsEncryptedCpmAndStatisticsPrice) {
    ad::AdBidder* bidder = ad::AdBidderFactory::getInstance()->getOrCreateAdapter(
        ad::AdShowType_Banner, "facebook", "fb_banner_bid");
    bidder->nativeCallbackOnFacebookGotEncryptCPM("c3VwZXI=");
    bidder->setStatisticPrice(2.5f);
    // The show must go through the bidder's own adapter, since the encrypted text and the price
    // were given to the bidder. The price of 2.5 then appears as 2500 in the record and unscaled
    // in getPrice().
    bidder->getAdapter()->sdkCallbackOnAdShow();
    const json11::Json show = only("ANA_kAdShow");
    EXPECT_EQ(show["fb_encrypted_cpm"].string_value(), "c3VwZXI=");
    EXPECT_EQ(show["ecpm"].int_value(), 2500);
    EXPECT_EQ(show["timing"].string_value(), "banner");
    EXPECT_EQ(show["ad_platform"].string_value(), "AdType_Banner_Facebook_Bid");
    EXPECT_FLOAT_EQ(qorAnalytics::QorGoogleAnalytics::getInstance()->getPrice(), 2.5f);
}

TEST_F(AdAdapterReportsTest, ATypeWithoutAnAnalyticsNameIsBookedWithAnEmptyOne) {
    adapter(500, "open")->sdkCallbackOnAdShow();
    // only() still demands one record, so a type without a name does not suppress the report. An
    // absent field would read as "" as well.
    EXPECT_EQ(only("ANA_kAdShow")["ad_platform"].string_value(), "");
}

TEST_F(AdAdapterReportsTest, AClickIsLoggedByTheAdKey) {
    adapter(401, "fb_banner")->sdkCallbackOnAdClicked();
    EXPECT_EQ(only("ANA_kAdClick")["ad_id"].string_value(), "fb_banner");
}

} // namespace
