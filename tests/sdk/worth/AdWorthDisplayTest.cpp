// One displayed ad's accounting: the Facebook bidder's encrypted CPM uploaded to the log
// collector, the pool key priced closest below a bidder's price, the show page, and the Firebase
// test event behind its switch.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <json11.hpp>

#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsInterstitial.h"
#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/AdWorthStatistic.h"
#include "sdk/worth/support/WorthTest.h"

namespace {

class AdWorthDisplayTest : public worthtest::WorthTest {
protected:
    static json11::Json parse(const std::string& text) {
        std::string error;
        const json11::Json json = json11::Json::parse(text, error);
        EXPECT_TRUE(error.empty()) << text << ": " << error;
        return json;
    }
    // The interstitial section's pools: one pool of the keys, in the order given (their pool
    // values falling, so the facade gives them in that order).
    static void interstitialPool(const std::vector<std::string>& keys) {
        json11::Json::object pool;
        int value = static_cast<int>(keys.size());
        for (const std::string& key : keys)
            pool[key] = value--;
        const json11::Json section = json11::Json::object{{"pools", json11::Json::object{{"admob", pool}}},
                                                          {"pools_load_strategy", json11::Json::object{}},
                                                          {"pages", json11::Json::object{}}};
        ad::AdUtils::shared()->interstitial->init(section.object_items());
    }
    static ad::AdBidder* facebookBidder(const std::string& key, float price) {
        ad::AdBidder* bidder = ad::AdBidderFactory::getInstance()->getOrCreateAdapter(
            ad::AdShowType_Interstitial, "facebook", key);
        if (bidder) bidder->nativeCallbackOnPriceReady(price);
        return bidder;
    }
    static std::vector<std::string> firebaseEvents() {
        std::vector<std::string> found;
        for (const std::string& call : javaCalls())
            if (call.rfind("QorFirebaseAnalytics.sendOnAdShowEvent(", 0) == 0) found.push_back(call);
        return found;
    }
};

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

TEST_F(AdWorthDisplayTest, TheCheaperKeyIsThePoolKeyPricedClosestBelowTheBiddersPrice) {
    const struct {
        const char* name;
        std::vector<std::string> pool;
        std::vector<float> values;
        const char* cheaper;
    } rows[] = {
        {"4.0, 4.5 and 6.0", {"p40", "p45", "p60"}, {4.0f, 4.5f, 6.0f}, "p45"},
        {"all at 5.0 or above", {"p50", "p60", "p70"}, {5.0f, 6.0f, 7.0f}, "fb_bid"},
        {"exactly 5.0 never", {"p50", "p40"}, {5.0f, 4.0f}, "p40"},
        {"a tie: the first in the facade's order", {"tb", "ta"}, {4.5f, 4.5f}, "tb"},
        {"valued through the part after its first \"_\"", {"admob_p48", "p30"}, {4.8f, 3.0f}, "admob_p48"},
        {"no value: left out", {"nothing", "p10"}, {-1.0f, 1.0f}, "p10"},
    };
    for (const auto& row : rows) {
        relaunch();
        for (size_t i = 0; i < row.pool.size(); ++i) {
            if (row.values[i] < 0) continue;
            const std::string& key = row.pool[i];
            const size_t underscore = key.find('_');
            worth()->setEcpmForAdKey(underscore == std::string::npos ? key : key.substr(underscore + 1),
                                     row.values[i]);
        }
        interstitialPool(row.pool);
        ad::AdBidder* bidder = facebookBidder("fb_bid", 5.0f);
        ASSERT_NE(bidder, nullptr) << row.name;
        bidder->setStatisticPrice(5.0f);
        EXPECT_EQ(worth()->getAdKeyPriceLessThanBidder("fb_bid"), row.cheaper) << row.name;
        EXPECT_EQ(worth()->getAdKeyPriceLessThanBidder("p10"), "p10") << "no bidder: the key itself";
    }
    worth()->hasDisplayPlacement("fb_bid", 109, "fb");
    EXPECT_FLOAT_EQ(ad::AdWorthDataUtils::getInstance()->getUserTotalAdWorthForAdKey("fb_bid"), 5.0f)
        << "the worth is the bidder's statistics price";
}

TEST_F(AdWorthDisplayTest, TheShowPageFollowsTheKeysShowType) {
    ad::AdWorthStatistic::getInstance()->initWithAdJson(parse(R"({
        "interstitials": {"pools": {"admob": {"ik": 1}}},
        "banners": {"pools": {"admob": {"bk": 1}}},
        "videos": {"pools": {"admob": {"vk": 1}}}})")
                                                            .object_items());
    facebookBidder("fb_bid", 1.0f);
    // Nothing is showing yet.
    const struct {
        const char* key;
        const char* page;
    } rows[] = {{"bk", "banner"},
                {"ik", "Unknown"},
                {"vk", "Unknown"},
                {"fb_bid", "Unknown"},
                {"stranger", "Unknown"}};
    for (const auto& row : rows)
        EXPECT_EQ(worth()->getAdShowTimingString(row.key), row.page) << row.key;
}

TEST_F(AdWorthDisplayTest, TheFirebaseTestEventWaitsForItsSwitch) {
    worth()->setEcpmForAdKey("k", 2.0f);
    javaCalls();
    worth()->hasDisplayPlacement("k", 400, "admob");
    EXPECT_TRUE(firebaseEvents().empty()) << "switched off";
    std::ofstream(resources + "/app.txt") << "[is_test_open]\nisSendGoogleAROTestFirebaseEvent = true\n";
    restart();
    worth()->setEcpmForAdKey("k", 2.0f);
    javaCalls();
    worth()->hasDisplayPlacement("k", 400, "admob");
    EXPECT_EQ(firebaseEvents(),
              (std::vector<std::string>{
                  "QorFirebaseAnalytics.sendOnAdShowEvent(\"\", \"banner\", \"Unknown\", 2.0)"}))
        << "no adapter under the key: no network";
}

} // namespace
