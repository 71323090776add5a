// One displayed ad's accounting: the Facebook bidder's encrypted CPM uploaded to the log
// collector, and the show page of a banner key.
#include <gtest/gtest.h>

#include <string>

#include <json11.hpp>

#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/support/WorthTest.h"

namespace {

class AdWorthDisplayTest : public worthtest::WorthTest {};

TEST_F(AdWorthDisplayTest, AFacebookBiddersEncryptedCpmReachesTheCollector) {
    ad::AdBidder* bidder = ad::AdBidderFactory::getInstance()->getOrCreateAdapter(ad::AdShowType_Interstitial,
                                                                                  "facebook", "fb_bid");
    ASSERT_NE(bidder, nullptr);
    worth()->hasDisplayPlacement("fb_bid", 109, "fb");
    ASSERT_TRUE(peertest::settle());
    EXPECT_TRUE(requestsTo(ad::AdWorthUtils::kLogCollectorPath).empty()) << "no encrypted CPM, no upload";
    bidder->nativeCallbackOnFacebookGotEncryptCPM("secret");
    bidder->setStatisticPrice(2.0f);
    worth()->hasDisplayPlacement("fb_bid", 109, "fb");
    ASSERT_TRUE(peertest::settle());
    const auto uploads = requestsTo(ad::AdWorthUtils::kLogCollectorPath);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].method, "POST");
    EXPECT_EQ(uploads[0].header("Content-Type"), "application/json");
    std::string error;
    const json11::Json record = json11::Json::parse(uploads[0].body, error);
    EXPECT_EQ(record.object_items().size(), 4u);
    EXPECT_EQ(record["cpm"].string_value(), "secret");
    EXPECT_EQ(record["pkg"].string_value(), "org.merivand.game");
    EXPECT_DOUBLE_EQ(record["local_time"].number_value(), sdktest::kStartSecond);
    EXPECT_TRUE(record["uuid"].is_string());
    EXPECT_FLOAT_EQ(ad::AdWorthDataUtils::getInstance()->getUserTotalAdWorthForAdKey("fb_bid"), 2.0f)
        << "the statistics price is the worth";
}

} // namespace
