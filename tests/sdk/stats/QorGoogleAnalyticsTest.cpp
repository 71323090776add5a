#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "engine/UserDefault.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "support/EventLogTest.h"

using qorAnalytics::QorGoogleAnalytics;

namespace {

class QorGoogleAnalyticsTest : public eventlogtest::EventLogTest {
protected:
    void SetUp() override {
        EventLogTest::SetUp();
        QorGoogleAnalytics::setUsrGroupSource([] { return 2; });
    }
    void TearDown() override {
        QorGoogleAnalytics::setUsrGroupSource(nullptr);
        EventLogTest::TearDown();
    }
    static QorGoogleAnalytics* log() { return QorGoogleAnalytics::getInstance(); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    // The log created; what it sent meanwhile (the register record, if any).
    static std::vector<eventlogtest::SentRecord> create() {
        log();
        return sent();
    }
    static void created() { create(); }
};

TEST_F(QorGoogleAnalyticsTest, TheFirstLaunchRegistersWithIndexOneAndTheIndexGoesOnAcrossLaunches) {
    const auto first = create();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].name, "ANA_kRegistUser");
    const json11::Json& record = first[0].record;
    EXPECT_EQ(record["id"].int_value(), 1);
    EXPECT_EQ(record["idx"].int_value(), 1);
    EXPECT_EQ(record["first_ver"].int_value(), 1);
    EXPECT_EQ(record["user_id"].string_value(), KorvathFile::getInstance()->getRandomUUID());
    EXPECT_EQ(record["time"].int_value(), sdktest::kStartSecond);
    EXPECT_EQ(record["local_time"].string_value(), "2023-11-14 22:13:20");
    EXPECT_EQ(record["ver"].int_value(), 1);
    EXPECT_EQ(record["group"].int_value(), 2);
    log()->onLevelStart(3);
    EXPECT_EQ(sent()[0].record["idx"].int_value(), 2);

    relaunch();
    log();
    EXPECT_TRUE(sent().empty()); // registered once per install
    log()->onLevelStart(4);
    const auto later = sent();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].record["idx"].int_value(), 3);
    EXPECT_EQ(settings()->getIntegerForKey("ana20201231_logindex"), 3);
}

TEST_F(QorGoogleAnalyticsTest, AnInstallUpdatedFromAnEarlierVersionRegistersAsAnUpdate) {
    KorvathFile::getInstance()->getFirstVersionCode(); // version 1 at the first launch
    relaunch();
    setJava("appVersion", 7);
    const auto records = create();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "ANA_kUpdateUser");
    EXPECT_EQ(records[0].record["id"].int_value(), 12);
    EXPECT_EQ(records[0].record["first_ver"].int_value(), 1);
    EXPECT_EQ(records[0].record["ver"].int_value(), 7);
}

TEST_F(QorGoogleAnalyticsTest, ABlacklistedDeviceSendsTheRegisterRecordAndNothingAfter) {
    settings()->setStringForKey("diu_did_21038", "device-on-the-list");
    QorGoogleAnalytics::addAnalyticsBlacklist("device-on-the-list");
    ASSERT_EQ(create().size(), 1u);
    EXPECT_TRUE(log()->isBlacklisted());
    log()->onLevelStart(1);
    log()->onAdClicked("ad");
    log()->onAppPause();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(log()->getLogIndex(), 1);
    EXPECT_EQ(settings()->getIntegerForKey("ana20201231_logindex"), 1);
}

TEST_F(QorGoogleAnalyticsTest, ADeviceNotOnTheBlacklistSendsOn) {
    settings()->setStringForKey("diu_did_21038", "another-device");
    QorGoogleAnalytics::addAnalyticsBlacklist("device-on-the-list");
    created();
    EXPECT_FALSE(log()->isBlacklisted());
    log()->onLevelStart(1);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(QorGoogleAnalyticsTest, ACountryIsSentOnlyWhenItChanges) {
    created();
    log()->onAdWorthCountryGot("US");
    log()->onAdWorthCountryGot("US");
    log()->onAdWorthCountryGot("DE");
    const auto records = sent();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "ANA_kUpdateCountry");
    EXPECT_EQ(records[0].record["country"].string_value(), "US");
    EXPECT_EQ(records[1].record["country"].string_value(), "DE");
    EXPECT_EQ(settings()->getStringForKey("ana20201231_k2cou"), "DE");
}

TEST_F(QorGoogleAnalyticsTest, AnIpAndAnAdvertisingIdAreSentOnlyWhenTheyChange) {
    created();
    log()->onGotIPAndServerTime("", "0"); // nothing stored, nothing known: nothing to say
    log()->onGotIPAndServerTime("10.0.0.1", "0");
    log()->onGotIPAndServerTime("10.0.0.1", "5");
    log()->onGotUserIDFA("");
    log()->onGotUserIDFA("idfa-1");
    log()->onGotUserIDFA("idfa-1");
    const auto records = sent();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "ANA_kGotIP");
    EXPECT_EQ(records[0].record["ip"].string_value(), "10.0.0.1");
    EXPECT_EQ(records[1].name, "ANA_kGotUserIDFA");
    EXPECT_EQ(records[1].record["user_idfa"].string_value(), "idfa-1");

    relaunch();
    created();
    log()->onGotUserIDFA("idfa-1"); // the saved id is read back at creation
    EXPECT_TRUE(sent().empty());
}

TEST_F(QorGoogleAnalyticsTest, TheInstallSourceCutsItsSubChannelForTheLogOnly) {
    created();
    const std::string from(120, 'f');
    log()->onAdSourceGot("api", "channel", from, "creative", "US", 1.25f, "campaign", "link");
    const auto records = sent();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "ANA_kAdSourceGot");
    EXPECT_EQ(records[0].record["sub_channel_from"].string_value(), std::string(98, 'f'));
    EXPECT_EQ(records[0].record["price"].int_value(), 1250);
    EXPECT_EQ(records[0].record["campaign_Id"].string_value(), "campaign");
    const auto& userCalls = analytics::AnalyticsKit::getInstance()->getRecords();
    ASSERT_EQ(userCalls.size(), 1u);
    EXPECT_EQ(userCalls[0].call, analytics::TrackedEvent::Call::UserSet);
    EXPECT_EQ(userCalls[0].properties["ta_adS_sub_channel_from"].string_value(), from);
    EXPECT_EQ(userCalls[0].properties["ta_adS_country"].string_value(), "US");
    EXPECT_EQ(userCalls[0].properties["ta_adS_sub_channel_creative"].string_value(), "creative");
    EXPECT_EQ(userCalls[0].properties["ta_adS_channel"].string_value(), "channel");
}

TEST_F(QorGoogleAnalyticsTest, AnAdShowSendsItsEcpmInThousandthsToTheLogAndTheGame) {
    created();
    log()->onAdShow("ad-1", 0.0123f, 2, "admob", "admob_inter_1", "inter_win", "");
    const auto records = sent();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "ANA_kAdShow");
    EXPECT_EQ(records[0].record["ecpm"].int_value(), 12);
    EXPECT_TRUE(records[0].record["ecpm"].is_int());
    EXPECT_EQ(records[0].record["timing"].string_value(), "inter_win");
    EXPECT_EQ(records[0].record["less_adkey"].string_value(), "admob_inter_1");
    const auto shows = analytics::AnalyticsKit::getInstance()->getEvents("TA_AdShow");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].properties["ta_ecpm"].number_value(), 12.0);
    EXPECT_EQ(shows[0].types["ta_ecpm"].string_value(), "double");
    EXPECT_EQ(shows[0].properties["ta_adName"].string_value(), "inter_win");
}

TEST_F(QorGoogleAnalyticsTest, PricesBeyondTheIntRangeStopAtItsEnds) {
    created();
    log()->onAdShow("ad", 3.0e9f, 2, "admob", "k", "p", "");
    log()->onAdSourceGot("api", "c", "f", "cr", "US", -1.0e30f, "", "");
    const auto records = sent();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].record["ecpm"].int_value(), 2147483647);
    EXPECT_EQ(records[1].record["price"].int_value(), -2147483647 - 1);
}

TEST_F(QorGoogleAnalyticsTest, EachOperationSendsItsTypeNameAndParameters) {
    using Keys = std::vector<std::string>;
    struct Case {
        const char* name;
        int id;
        std::function<void()> send;
        Keys parameters;
    };
    const std::vector<Case> cases = {
        {"ANA_kLevelStart", 3, [] { log()->onLevelStart(4); }, {"level_id"}},
        {"ANA_kLevelEnd",
         4,
         [] { log()->onLevelEnd(4, 1, 30, 7); },
         {"end_type", "level_id", "level_time", "moves"}},
        {"ANA_kLevelEnd", 4, [] { log()->onLevelEnd(4, 2, 30, 7); }, {"end_type", "level_id", "level_time"}},
        {"ANA_kAdClick", 6, [] { log()->onAdClicked("a"); }, {"ad_id"}},
        {"ANA_kAdShouldShow",
         8,
         [] { log()->onAdShouldShow(3, "video_freeGem", 0); },
         {"ad_type", "level", "timing"}},
        {"ANA_kAppOnResume", 9, [] { log()->onAppResume(); }, {}},
        {"ANA_kAppOnPause", 10, [] { log()->onAppPause(); }, {"session_time"}},
        {"ANA_kInternalAdConfig", 21, [] { log()->onGetInternalAdConfig("2", "a"); }, {"ad_id", "type"}},
        {"ANA_kInternalAdDownload", 22, [] { log()->onDownloadInternalAd("2", "a"); }, {"ad_id", "type"}},
        {"ANA_kMapIconShow", 23, [] { log()->onMapInternalAdShow("a"); }, {"ad_id"}},
        {"ANA_kLevelOverIconTableShow", 24, [] { log()->onLevelOverInternalAdTableShow("a"); }, {"ad_id"}},
        {"ANA_kInternalAdInterstitialShow",
         25,
         [] { log()->onInternalAdInterstitialShow("1", "a", 1); },
         {"ad_id", "result", "type"}},
        {"ANA_kAdShouldShowNetOk", 32, [] { log()->onInternetOKShouldShowAd("a"); }, {"ad_id"}},
        {"purchase", 41, [] { log()->onQorAnalyticsEventPurchase(1.5); }, {"qor_ad_purchase"}},
        {"ANA_kQorGeneralEvent_AdWorth001",
         51,
         [] { log()->onQorAnalyticsEventPurchase001(0.01); },
         {"qor_ad_purchase"}},
        {"ANA_kQorGeneralEvent_AdWorth01",
         52,
         [] { log()->onQorAnalyticsEventPurchase01(0.1); },
         {"qor_ad_purchase"}},
        {"ANA_kOnBannerShowOrRefresh",
         79,
         [] { log()->onBannerShowOrRefresh("a", 0.5, 1, 2, 3); },
         {"ad_id", "ecpm", "showing_nowtime", "showing_oldtime", "showing_time"}},
        {"ANA_kOnFacebookBannerBid",
         80,
         [] { log()->onFacebookBannerBid(1, 2); },
         {"last_lvl_time", "old_time"}},
        {"ANA_kGetReward", 101, [] { log()->getReward("t", 3, {}); }, {"level_id", "timing"}},
        {"ANA_kGetReward",
         101,
         [] {
             log()->getReward("t", 3, {{7, 2}});
         },
         {"items", "level_id", "timing"}},
        {"ANA_kInitPurchase", 102, [] { log()->initPurchase("sku", "t", 3); }, {"level_id", "sku", "timing"}},
        {"ANA_kInAppPurchase",
         103,
         [] { log()->inAppPurchased("sku", 3, 1, {}); },
         {"level_id", "sku", "timing"}},
        {"ANA_kConsume",
         104,
         [] {
             log()->consume("sku", 2, 3, {{1, 1}});
         },
         {"count", "items", "level_id", "sku"}},
        {"ANA_kPaymentAction",
         105,
         [] { log()->PaymentAction(1, 2, 3, 4); },
         {"action", "error", "shop_id", "timing"}},
        {"ANA_kQorGeneralEvent_5Mins", 48, [] { log()->onQorAnalyticsEventNoParam(48); }, {"event_type_int"}},
        {"ANA_kQorGeneralEvent_LV",
         42,
         [] { log()->onQorAnalyticsEventPurchase(42, 0.25); },
         {"currency", "qor_ad_purchase", "value"}},
        {"ANA_kUnknown", 50, [] { log()->onQorAnalyticsEventNoParam(50); }, {"event_type_int"}},
    };
    const Keys common = {"group", "id", "idx", "local_time", "time", "user_id", "ver"};
    created();
    for (const Case& c : cases) {
        c.send();
        const auto records = sent();
        ASSERT_EQ(records.size(), 1u) << c.name;
        EXPECT_EQ(records[0].name, c.name);
        EXPECT_EQ(records[0].record["id"].int_value(), c.id) << c.name;
        Keys keys;
        for (const auto& [key, value] : records[0].record.object_items())
            if (std::find(common.begin(), common.end(), key) == common.end()) keys.push_back(key);
        EXPECT_EQ(keys, c.parameters) << c.name;
    }
}

TEST_F(QorGoogleAnalyticsTest, ItemsGoAsOneJsonTextAndWorthArgumentsInDollars) {
    created();
    log()->consume("sku", 2, 3, {{12, 5}, {3, 1}});
    log()->onQorAnalyticsEventPurchase(42, 0.25);
    const auto records = sent();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].record["items"].string_value(), R"({"12": 5, "3": 1})");
    EXPECT_EQ(records[1].record["currency"].string_value(), "USD");
    EXPECT_EQ(records[1].record["value"].number_value(), 0.25);
    EXPECT_EQ(records[1].record["qor_ad_purchase"].number_value(), 0.25);
}

TEST_F(QorGoogleAnalyticsTest, ACustomEventGoesUnderItsOwnNameWithPrefixedParameters) {
    created();
    log()->onQorANACustomEvent("x", std::map<std::string, std::string>{{"a", "b"}});
    log()->onQorANACustomEvent("worth", std::map<std::string, json11::Json>{{"v", 0.5}, {"id", 3}});
    const auto records = sent();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "ANA_kce_x");
    EXPECT_EQ(records[0].record["id"].int_value(), 31);
    EXPECT_EQ(records[0].record["qorctm_event_name"].string_value(), "x");
    EXPECT_EQ(records[0].record["qorctm_a"].string_value(), "b");
    EXPECT_EQ(records[0].record["qorctm_firstver"].string_value(), "1");
    EXPECT_EQ(records[1].name, "ANA_kce_worth");
    EXPECT_EQ(records[1].record["qorctm_v"].number_value(), 0.5);
    // A parameter with a common field's name would replace it; the prefix keeps them apart.
    EXPECT_EQ(records[1].record["id"].int_value(), 31);
    EXPECT_EQ(records[1].record["qorctm_id"].int_value(), 3);
}

TEST_F(QorGoogleAnalyticsTest, AParameterNamedLikeACommonFieldReplacesIt) {
    created();
    const std::string text = log()->addOtherEventInfo(5, {{"time", "later"}, {"extra", 1}});
    std::string error;
    const json11::Json record = json11::Json::parse(text, error);
    EXPECT_EQ(record["time"].string_value(), "later");
    EXPECT_EQ(record["id"].int_value(), 5);
    EXPECT_EQ(record["extra"].int_value(), 1);
}

TEST_F(QorGoogleAnalyticsTest, APauseReportsTheSecondsSinceTheLastResume) {
    created();
    advance(12.7);
    log()->onAppPause(); // since creation
    advance(3);
    log()->onAppResume();
    advance(45.9);
    log()->onAppPause();
    const auto records = sent();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].record["session_time"].int_value(), 12);
    EXPECT_EQ(records[2].record["session_time"].int_value(), 45);
}

TEST_F(QorGoogleAnalyticsTest, TheAdTypeNamesAreThereByNumberAndAMissingOneReadsEmpty) {
    QorGoogleAnalytics* ga = log();
    EXPECT_EQ(ga->getAdTypeNameMap().size(), 31u);
    EXPECT_EQ(ga->getAdTypeName(100), "AdType_Interstitial_Admob");
    EXPECT_EQ(ga->getAdTypeName(206), "AdType_Native_Korvath");
    EXPECT_EQ(ga->getAdTypeName(408), "AdType_Banner_Pangle_Bid");
    EXPECT_EQ(ga->getAdTypeName(999), "AdType_Unknown");
    EXPECT_EQ(ga->getAdTypeName(500), "");
    EXPECT_EQ(ga->getAdTypeNameMap().size(), 32u);
    EXPECT_EQ(QorGoogleAnalytics::_getEventNameWithEventType(50), "ANA_kUnknown");
    EXPECT_EQ(QorGoogleAnalytics::_getEventNameWithEventType(7), "ANA_kAdSourceGot");
}

TEST_F(QorGoogleAnalyticsTest, TheUserIdGoesToTheJavaSideAtCreation) {
    log();
    const std::string id = KorvathFile::getInstance()->getRandomUUID();
    bool told = false;
    for (const std::string& line : javaCalls())
        told = told || line == "platform.SetGoogleAnalyticsUserID(\"" + id + "\")";
    EXPECT_TRUE(told);
}

} // namespace
