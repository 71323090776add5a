// The worth and show totals since install: one total and one entry per ad key of each, stored
// as they change and read back by the next process.
#include <gtest/gtest.h>

#include <string>

#include <json11.hpp>

#include "engine/UserDefault.h"
#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/support/WorthTest.h"

namespace {

using ad::AdWorthDataUtils;

class AdWorthDataUtilsTest : public worthtest::WorthTest {
protected:
    static AdWorthDataUtils* data() { return AdWorthDataUtils::getInstance(); }
    // What a load of the store's file holds under the key: what a killed process would leave.
    static std::string onDisk(const char* key) {
        engine::UserDefault::Entries entries;
        engine::UserDefault::loadFromFile(store()->getFilePath(), entries);
        const auto found = entries.find(key);
        return found == entries.end() ? std::string() : found->second.text;
    }
    static json11::Json parsed(const std::string& text) {
        std::string error;
        return json11::Json::parse(text, error);
    }
};

TEST_F(AdWorthDataUtilsTest, TheFirstShowStoresBothMapsAndBothTotals) {
    EXPECT_EQ(data()->getUserTotalAdShow(), 0);
    EXPECT_FLOAT_EQ(data()->getUserTotalAdWorth(), 0.0f);
    data()->addUserTotalAdWorthForAdType("k", 2.5f);
    EXPECT_EQ(parsed(onDisk(AdWorthDataUtils::kWorthMapKey)), parsed(R"({"k": 2.5})"));
    EXPECT_EQ(parsed(onDisk(AdWorthDataUtils::kShowMapKey)), parsed(R"({"k": 1})"));
    EXPECT_FLOAT_EQ(store()->getFloatForKey(AdWorthDataUtils::kWorthTotalKey, 0), 2.5f);
    EXPECT_EQ(store()->getIntegerForKey(AdWorthDataUtils::kShowTotalKey, 0), 1);
}

TEST_F(AdWorthDataUtilsTest, ShowsOfOneKeyAddUpAndAWorthOfZeroStillCounts) {
    data()->addUserTotalAdWorthForAdType("k", 1.25f);
    data()->addUserTotalAdWorthForAdType("k", 0.75f);
    data()->addUserTotalAdWorthForAdType("free", 0.0f);
    EXPECT_FLOAT_EQ(data()->getUserTotalAdWorthForAdKey("k"), 2.0f);
    EXPECT_EQ(data()->getUserTotalAdShowForKey("k"), 2);
    EXPECT_EQ(data()->getUserTotalAdShowForKey("free"), 1);
    EXPECT_EQ(data()->getUserTotalAdShow(), 3);
    EXPECT_FLOAT_EQ(data()->getUserTotalAdWorth(), 2.0f);
}

TEST_F(AdWorthDataUtilsTest, AskingAnUnknownKeyAddsItWithZeroAtTheNextSave) {
    EXPECT_FLOAT_EQ(data()->getUserTotalAdWorthForAdKey("asked"), 0.0f);
    EXPECT_EQ(data()->getUserTotalAdShowForKey("asked"), 0);
    data()->addUserTotalAdWorthForAdType("k", 1.0f);
    EXPECT_EQ(parsed(onDisk(AdWorthDataUtils::kWorthMapKey)), parsed(R"({"asked": 0, "k": 1})"));
    EXPECT_EQ(parsed(onDisk(AdWorthDataUtils::kShowMapKey)), parsed(R"({"asked": 0, "k": 1})"));
}

TEST_F(AdWorthDataUtilsTest, ACorruptMapStartsAgainWhileTheTotalsKeepTheirValues) {
    store()->setStringForKey(AdWorthDataUtils::kWorthMapKey, "{broken");
    store()->setStringForKey(AdWorthDataUtils::kShowMapKey, "null");
    store()->setFloatForKey(AdWorthDataUtils::kWorthTotalKey, 10.0f);
    store()->setIntegerForKey(AdWorthDataUtils::kShowTotalKey, 7);
    data()->addUserTotalAdWorthForAdType("k", 0.5f);
    EXPECT_EQ(parsed(onDisk(AdWorthDataUtils::kWorthMapKey)), parsed(R"({"k": 0.5})"));
    EXPECT_EQ(parsed(onDisk(AdWorthDataUtils::kShowMapKey)), parsed(R"({"k": 1})"));
    EXPECT_FLOAT_EQ(data()->getUserTotalAdWorth(), 10.5f);
    EXPECT_EQ(data()->getUserTotalAdShow(), 8);
}

TEST_F(AdWorthDataUtilsTest, TheTotalsReadBackAfterARestart) {
    store()->setStringForKey(AdWorthDataUtils::kShowMapKey, R"({"cut": 2.9})");
    data()->addUserTotalAdWorthForAdType("a", 1.5f);
    data()->addUserTotalAdWorthForAdType("b", 0.25f);
    restart();
    EXPECT_FLOAT_EQ(data()->getUserTotalAdWorth(), 1.75f);
    EXPECT_EQ(data()->getUserTotalAdShow(), 2);
    EXPECT_FLOAT_EQ(data()->getUserTotalAdWorthForAdKey("a"), 1.5f);
    EXPECT_EQ(data()->getUserTotalAdShowForKey("b"), 1);
    EXPECT_EQ(data()->getUserTotalAdShowForKey("cut"), 2) << "a fraction is cut toward zero";
}

TEST_F(AdWorthDataUtilsTest, AShowReportedToTheAnalyticsLogIsAlreadyOnTheDisk) {
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey("shown", 3.0f);
    ad::AdWorthUtils::getInstance()->hasDisplayPlacement("shown", 101, "fb");
    EXPECT_EQ(onDisk(AdWorthDataUtils::kShowTotalKey), "1");
    EXPECT_EQ(parsed(onDisk(AdWorthDataUtils::kWorthMapKey)), parsed(R"({"shown": 3})"));
}

} // namespace
