#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "host_support/JavaSide.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/core/KorvathPlatform.h"
#include "support/SdkTest.h"

using hostsupport::JavaSide;

namespace {

constexpr const char* kPlatform = "common/platform";

std::string yes(bool value) {
    return value ? "true" : "false";
}

// One bridge operation: what it answers, and the one call the Java side records for it.
struct BridgeCase {
    const char* name;
    std::function<std::string()> call;
    std::string result;
    std::string record;
};

std::ostream& operator<<(std::ostream& out, const BridgeCase& c) {
    return out << c.name;
}

class KorvathPlatformTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        JavaSide& java = JavaSide::get();
        java.setStaticInt(kPlatform, "appVersion", 27);
        java.setStaticInt(kPlatform, "localTimeZoneHour", 8);
        java.setStaticString(kPlatform, "deviceCountryCode", "FR");
        java.setStaticString(kPlatform, "googleS2SAgent", "agent");
        java.setStaticString(kPlatform, "userChannel", "channel");
        java.setStaticString(kPlatform, "userSubChannel", "user sub");
        java.setStaticString(kPlatform, "subChannel", "sub");
        java.setStaticString(kPlatform, "localSharedDeviceId", "shared-id");
        java.setStaticBool(kPlatform, "networkAvailable", true);
        java.addInstalledApp("com.example.installed");
        javaCalls();
    }
};

class BridgeCallTest : public KorvathPlatformTest, public ::testing::WithParamInterface<BridgeCase> {};

using P = KorvathPlatform;

const BridgeCase kBridgeCases[] = {
    {"AndroidVersion", [] { return P::getAndroidVersion(); }, "13", "platform.getAndroidVersion()"},
    {"DeviceResolution", [] { return P::getDeviceResolution(); }, "640x1280",
     "platform.getDeviceResolution()"},
    {"DeviceName", [] { return P::getDeviceName(); }, "Merivand desktop host", "platform.getDeviceName()"},
    {"CountryCode", [] { return P::getCountryCode(); }, "US", "platform.getCountryCode()"},
    {"ScreenOrientation", [] { return P::getScreenOrientation(); }, "portrait",
     "platform.getScreenOrientation()"},
    {"PackageName", [] { return P::getPackageName(); }, "org.merivand.game", "platform.getPackageName()"},
    {"IOSBundleIdIsThePackageName", [] { return P::getIOSBundleId(); }, "org.merivand.game",
     "platform.getPackageName()"},
    {"AppVersion", [] { return std::to_string(P::getAppVersion()); }, "27", "platform.getAppVersion()"},
    {"AndroidAPIVersion", [] { return std::to_string(P::getAndroidAPIVersion()); }, "33",
     "platform.getAndroidAPIVersion()"},
    {"LocalTimeZoneHour", [] { return std::to_string(P::getLocalTimeZoneHour()); }, "8",
     "platform.getLocalTimeZoneHour()"},
    {"TotalMemory", [] { return std::to_string(P::getTotalMemory()); }, "4096", "platform.getTotalMemory()"},
    {"GoogleS2SAgent", [] { return P::getGoogleS2SAgent(); }, "agent", "platform.getGoogleS2SAgent()"},
    {"UserChannel", [] { return P::getUserChannel(); }, "channel", "platform.getUserChannel()"},
    {"UserSubChannel", [] { return P::getUserSubChannel(); }, "user sub", "platform.getUserSubChannel()"},
    {"SubChannel", [] { return P::getSubChannel(); }, "sub", "platform.getSubChannel()"},
    {"DeviceCountryCode", [] { return P::getDeviceCountryCode(); }, "FR", "platform.getDeviceCountryCode()"},
    {"LocalSharedDeviceId", [] { return P::getLocalSharedDeviceId(); }, "shared-id",
     "platform.getLocalSharedDeviceId()"},
    {"NetworkAvailable", [] { return yes(P::isNetworkAvailable()); }, "true",
     "platform.isNetworkAvailable()"},
    {"InstalledApp", [] { return yes(P::isInstalledApp("com.example.installed")); }, "true",
     "platform.isInstalledApp(\"com.example.installed\")"},
    {"AppNotInstalled", [] { return yes(P::isInstalledApp("com.example.other")); }, "false",
     "platform.isInstalledApp(\"com.example.other\")"},
    {"SetInt",
     [] {
         P::setIntForKey("launches", 7);
         return std::string();
     },
     "", "platform.setIntForKey(\"launches\", 7)"},
    {"GetIntOfAnAbsentKeyIsTheDefault", [] { return std::to_string(P::getIntForKey("absent", 5)); }, "5",
     "platform.getIntForKey(\"absent\", 5)"},
    {"SetString",
     [] {
         P::setStringForKey("pilot", "Ren\xC3\xA9");
         return std::string();
     },
     "", "platform.setStringForKey(\"pilot\", \"Ren\xC3\xA9\")"},
    {"GetStringOfAnAbsentKeyIsEmpty", [] { return P::getStringForKey("absent"); }, "",
     "platform.getStringForKey(\"absent\")"},
    {"SetBool",
     [] {
         P::setBoolForKey("consent", true);
         return std::string();
     },
     "", "platform.setBoolForKey(\"consent\", true)"},
    {"GetBoolOfAnAbsentKeyIsFalse", [] { return yes(P::getBoolForKey("absent")); }, "false",
     "platform.getBoolForKey(\"absent\")"},
    {"SetLongPassesAnInt",
     [] {
         P::setLongForKey("first", 7);
         return std::string();
     },
     "", "platform.setLongForKey(\"first\", 7)"},
    {"GetLongWithADefault", [] { return std::to_string(P::getLongForKey("absent", 3)); }, "3",
     "platform.getLongForKey(\"absent\", 3)"},
    {"GetLongWithoutADefault", [] { return std::to_string(P::getLongForKey("absent")); }, "0",
     "platform.getLongForKey(\"absent\")"},
    {"ShowMarketForKorvath",
     [] {
         P::showMarketForKorvath("com.example.target");
         return std::string();
     },
     "", "platform.showMarketForKorvath(\"com.example.target\")"},
    {"ShowMarket",
     [] {
         P::showMarket("market://x");
         return std::string();
     },
     "", "platform.showMarket(\"market://x\")"},
    {"ShowSelfMarket",
     [] {
         P::showSelfMarket();
         return std::string();
     },
     "", "platform.showSelfMarket()"},
    {"SendMail",
     [] {
         P::sendMail("to", "subject", "body");
         return std::string();
     },
     "", "platform.sendMail(\"to\", \"subject\", \"body\")"},
    {"SetCanShowAdXall",
     [] {
         P::setCanShowAdXall();
         return std::string();
     },
     "", "platform.setCanShowAdXall()"},
    {"SetLoadingFinished",
     [] {
         P::setLoadingFinished();
         return std::string();
     },
     "", "platform.setLoadingFinished()"},
    {"SetGameLaunchFinished",
     [] {
         P::setGameLaunchFinished();
         return std::string();
     },
     "", "platform.setGameLaunchFinished()"},
    {"RequestDeviceId",
     [] {
         P::requestDeviceId();
         return std::string();
     },
     "", "platform.requestDeviceId()"},
    {"ShowUpdateGameDialog",
     [] {
         P::showUpdateGameDialog("com.example.new");
         return std::string();
     },
     "", "platform.showUpdateGameDialog(\"com.example.new\")"},
    {"ForceUpdateGame",
     [] {
         P::forceUpdateGame("com.example.forced");
         return std::string();
     },
     "", "platform.forceUpdateGame(\"com.example.forced\")"},
    {"SetLogMode",
     [] {
         P::setLogMode(true);
         return std::string();
     },
     "", "platform.setLogMode(true)"},
    {"SetMultipleTouchEnabled",
     [] {
         P::setMultipleTouchEnabled(false);
         return std::string();
     },
     "", "platform.setMultipleTouchEnabled(false)"},
    {"SetReturnUserGroup",
     [] {
         P::setReturnUserGroup(2);
         return std::string();
     },
     "", "platform.setReturnUserGroup(2)"},
    {"SetGoogleAnalyticsUserID",
     [] {
         P::SetGoogleAnalyticsUserID("user-1");
         return std::string();
     },
     "", "platform.SetGoogleAnalyticsUserID(\"user-1\")"},
    {"AdWorthEventAllIn1",
     [] {
         P::UserAdWorthEventAllIn1(3, 1.5f);
         return std::string();
     },
     "", "platform.EventUserAdWorthEventAllIn1(3, 1.5)"},
    {"LogCustomerEventSendsTheMapAsSortedJson",
     [] {
         P::UserLogCustomerEvent("fb_event", {{"value", 2}, {"name", "x"}});
         return std::string();
     },
     "", "platform.EventUserLogCustomerEvent(\"fb_event\", \"{\\\"name\\\": \\\"x\\\", \\\"value\\\": 2}\")"},
    {"LogCustomerEventWithAnEmptyMapSendsAnEmptyObject",
     [] {
         P::UserLogCustomerEvent("fb_event", {});
         return std::string();
     },
     "", "platform.EventUserLogCustomerEvent(\"fb_event\", \"{}\")"},
    {"GoogleAnalyticsEventLog",
     [] {
         P::SendGoogleAnalyticsEventLog("ANA_k1", "{\"a\":1}");
         return std::string();
     },
     "", "platform.SendGoogleAnalyticsEventLog(\"ANA_k1\", \"{\\\"a\\\":1}\")"},
    {"AdWorthLogCustomerEvent",
     [] {
         P::UserAdWorthLogCustomerEvent("one", "two");
         return std::string();
     },
     "", "platform.EventUserAdWorthLogCustomerEvent(\"one\", \"two\")"},
    {"FirebaseOnAdShowEvent",
     [] {
         P::sendFirebaseOnAdShowEvent("admob", "banner", "Resume", 0.25f);
         return std::string();
     },
     "", "QorFirebaseAnalytics.sendOnAdShowEvent(\"admob\", \"banner\", \"Resume\", 0.25)"},
    {"AdWorthChanged",
     [] {
         P::UserAdWorthChanged(2.5f);
         return std::string();
     },
     "", "platform.EventUserAdWorthChanged(2.5)"},
};

INSTANTIATE_TEST_SUITE_P(Operations, BridgeCallTest, ::testing::ValuesIn(kBridgeCases),
                         [](const ::testing::TestParamInfo<BridgeCase>& info) { return info.param.name; });

TEST_P(BridgeCallTest, ReachesItsJavaMethodAndConvertsTheResult) {
    engine::LogCapture log;
    EXPECT_EQ(GetParam().call(), GetParam().result);
    EXPECT_EQ(javaCalls(), std::vector<std::string>{GetParam().record});
    EXPECT_FALSE(log.contains("JniHelper")) << log.lines().front();
}

// The twelve relays without arguments, each to its own method.
TEST_F(KorvathPlatformTest, TheRelaysWithoutArgumentsReachTheirMethodsInTurn) {
    P::UserDay0Mins20();
    P::UserDay0Mins40();
    P::UserDay0Mins60();
    P::UserDay1Mins120();
    P::UserDay1Login();
    P::UserEvery10Mins();
    P::UserAdWorthGet0005();
    P::UserAdWorthTest11111();
    P::UserAdWorthTest22222();
    P::UserAdWorthTest33333();
    P::UserAdWorthTest44444();
    P::UserAdWorthTest55555();
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{
                               "platform.EventUserDay0Mins20()",
                               "platform.EventUserDay0Mins40()",
                               "platform.EventUserDay0Mins60()",
                               "platform.EventUserDay1Mins120()",
                               "platform.EventUserDay1Login()",
                               "platform.EventUserEvery10Mins()",
                               "platform.EventUserAdWorthGet0005()",
                               "platform.sendEventUserAdWorthTest11111()",
                               "platform.sendEventUserAdWorthTest22222()",
                               "platform.sendEventUserAdWorthTest33333()",
                               "platform.sendEventUserAdWorthTest44444()",
                               "platform.sendEventUserAdWorthTest55555()",
                           }));
}

TEST_F(KorvathPlatformTest, EveryValueWrittenReadsBackUnchangedAfterARestart) {
    const std::string name = "Ren\xC3\xA9 \xF0\x9F\x9B\xA9 = #1";
    P::setIntForKey("launches", -3);
    P::setStringForKey("pilot", name);
    P::setBoolForKey("consent", true);
    P::setLongForKey("first", 7);
    relaunch();
    EXPECT_EQ(P::getIntForKey("launches", 5), -3);
    EXPECT_EQ(P::getStringForKey("pilot"), name);
    EXPECT_TRUE(P::getBoolForKey("consent"));
    EXPECT_EQ(P::getLongForKey("first", 0), 7);
}

TEST_F(KorvathPlatformTest, TheLongWithoutADefaultKeepsTheLow32Bits) {
    P::setStringForKey("wide", "4294967303"); // 2^32 + 7, as a Java long
    EXPECT_EQ(P::getLongForKey("wide"), 7);
    P::setStringForKey("negative", "-1");
    EXPECT_EQ(P::getLongForKey("negative"), -1);
}

TEST_F(KorvathPlatformTest, TheIOSOperationsAnswerAtOnceAndCallNothing) {
    EXPECT_EQ(P::getIOSOpenUUID(), "");
    EXPECT_EQ(P::getIOSDateForKey("any"), 0);
    EXPECT_EQ(P::iosURLEncode("a b/c"), "a b/c");
    P::logPurchaseEvent(1.99, "USD");
    P::logInitiateCheckoutEvent(1.99, "USD");
    P::logStartTrialEvent("a", "b", 1.0);
    P::logSubscribeEvent("a", "b", 1.0);
    P::logAchieveLevelEvent("5");
    P::logRewardAdClickEvent();
    P::logRewardAdImpressionEvent();
    P::logCustomuzeEvent("x");
    EXPECT_TRUE(javaCalls().empty());
}

TEST_F(KorvathPlatformTest, EveryStorePageMarksTheTripToTheBackgroundAsTheSdks) {
    const std::vector<std::pair<const char*, std::function<void()>>> pages = {
        {"showMarketForKorvath", [] { P::showMarketForKorvath("com.example.target"); }},
        {"showMarket", [] { P::showMarket("market://x"); }},
        {"showSelfMarket", [] { P::showSelfMarket(); }},
    };
    ad::AdConditionGameResume* resume = ad::AdConditionGameResume::shared();
    for (const auto& page : pages) {
        resume->onResume();
        ASSERT_TRUE(resume->isUserPause());
        page.second();
        EXPECT_FALSE(resume->isUserPause()) << page.first;
    }
}

TEST_F(KorvathPlatformTest, AThrowingJavaMethodAnswersTheFailureAndLeavesTheJvmUsable) {
    JavaSide::get().throwFrom("platform.getCountryCode");
    JavaSide::get().throwFrom("platform.getIntForKey");
    engine::LogCapture log;
    EXPECT_EQ(P::getCountryCode(), "");
    EXPECT_EQ(P::getIntForKey("k", 5), 0);
    EXPECT_EQ(log.count("threw java.lang.IllegalStateException"), 2u);
    // The exception was cleared: the next calls work.
    EXPECT_EQ(P::getDeviceName(), "Merivand desktop host");
    P::setIntForKey("k", 4);
    JavaSide::get().reset();
    EXPECT_EQ(P::getCountryCode(), "US");
}

} // namespace
