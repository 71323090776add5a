/*
 * Checks how settings are read from an ini file and what each getter gives when its key is absent
 * or its value cannot be used. A test ships the text of a file, which also starts a new process so
 * that the settings are parsed afresh, and then asks the getters. Saved settings survive that
 * restart, which lets the start version be followed across an update. The last check reads the
 * sample file from the source tree and needs no fixture.
 */
#include "sdk/core/KorvathAppConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "host_support/JavaSide.h"
#include "sdk/Tool/KorvathTool.h"
#include "support/ResourceTest.h"

namespace {

class KorvathAppConfigTest : public resourcetest::ResourceTest {
protected:
    // The settings file of this build; the next process reads it.
    void ship(const std::string& text) {
        package(KorvathAppConfig::kFileName, text);
        // Without a new process the settings object could still hold what it read from the
        // previous file.
        restart();
    }
    // The next process, of the version the test installed.
    void restart() {
        relaunchKeepingSettings();
        // The version is given again after the relaunch, so the new process runs as the version
        // the test chose.
        hostsupport::JavaSide::get().setStaticInt("common/platform", "appVersion", version);
    }
    static KorvathAppConfig* config() { return KorvathAppConfig::getInstance(); }
    void setAppVersion(int code) {
        version = code;
        // Takes effect at once for the running process; the field keeps it for later restarts.
        hostsupport::JavaSide::get().setStaticInt("common/platform", "appVersion", code);
    }
    int version = 1;
};

TEST_F(KorvathAppConfigTest, SwitchesReadAsTheIniReaderReadsThem) {
    struct Row {
        const char* value;
        bool isUseAdSdk;  // default true
        bool isEventOpen; // default false
    };
    // A value that is neither a yes word nor a no word falls back to the getter's own default.
    // That is why the two columns differ only for "maybe" and the empty value: the SDK switch
    // stays on and the event stays closed.
    const Row rows[] = {
        {"no", false, false},    {"maybe", true, false}, {"off", false, false}, {"on", true, true},
        {"Yes", true, true},     {"0", false, false},    {"1", true, true},     {"TRUE", true, true},
        {"false", false, false}, {"", true, false},
    };
    for (const Row& row : rows) {
        // One value goes into both sections, so a single file shows a switch that defaults to true
        // beside one that defaults to false.
        ship(std::string("[ad]\nisUseAdSdk = ") + row.value +
             "\n[event_config]\nevent_48h5dayslogin_open = " + row.value + "\n");
        EXPECT_EQ(config()->isUseAdSdk(), row.isUseAdSdk) << row.value;
        EXPECT_EQ(config()->isEventOpen("event_48h5dayslogin_open"), row.isEventOpen) << row.value;
        EXPECT_EQ(config()->isSectionOpenBool("event_config", "event_48h5dayslogin_open"), row.isEventOpen)
            << row.value;
    }
}

TEST_F(KorvathAppConfigTest, SectionAndKeyNamesMatchWithoutRegardToCase) {
    ship("[AD]\nISUSEADSDK = no\n[FACEBOOKBID]\nfacebookrefreshwith120second = yes\n"
         "[Is_Test_Open]\nVINTREL_android_events = 1\nCount = 0x10\nName = beta\n");
    EXPECT_FALSE(config()->isUseAdSdk());
    EXPECT_TRUE(config()->isSectionOpenBool("FacebookBid", "FacebookRefreshWith120Second"));
    EXPECT_TRUE(config()->isTestOpen("vintrel_android_events"));
    // Numbers may be written in hexadecimal: 0x10 is 16. Text that is no number, such as "beta"
    // below, reads as 0.
    EXPECT_EQ(config()->getTestInt("count"), 16);
    EXPECT_EQ(config()->getTestString("name"), "beta");
    EXPECT_EQ(config()->getTestInt("name"), 0);
    EXPECT_EQ(config()->getTestString("absent"), "");
}

TEST_F(KorvathAppConfigTest, AMissingFileGivesEveryDefault) {
    setAppVersion(45);
    // No file is packaged in this test, so each getter below has only its default to give.
    restart();
    EXPECT_TRUE(config()->isUseAdSdk());
    EXPECT_FALSE(config()->isTestOpen("isSendGoogleAROTestFirebaseEvent"));
    EXPECT_EQ(config()->getTestInt("x"), 0);
    EXPECT_EQ(config()->getEventConfig_InGameTimeIntervalForEvent3_Minute(), 20);
    EXPECT_TRUE(config()->isSet0_TotalAdWorth3());
    EXPECT_FALSE(config()->isEventOpen("event_48h5dayslogin_open"));
    EXPECT_FALSE(config()->isRequestGoogleS2S());
    EXPECT_EQ(config()->getGoogleS2SDeviceToken(), "");
    EXPECT_EQ(config()->getGoogleS2SLinkId(), "");
    EXPECT_EQ(config()->getADIDx8x16(), "");
    EXPECT_EQ(config()->getBannerRefreshTime("banner"), 50.0f);
    EXPECT_FALSE(config()->isSectionOpenBool("FacebookBid", "FacebookRefreshWith120Second"));
    // With no file to name a start version, the running version, 45, is taken.
    EXPECT_EQ(config()->getAdSourceStartAppVersion(), 45);
}

TEST_F(KorvathAppConfigTest, TheStartVersionIsFrozenAtItsFirstRequestAfterInstall) {
    setAppVersion(45);
    // The key stands above any section header, so it belongs to no named section.
    ship("adSourceStartAppVersion = 40\n");
    EXPECT_EQ(config()->getAdSourceStartAppVersion(), 40);
    // The file's 40 wins over the running version 45, and both getters give the same frozen
    // number.
    EXPECT_EQ(config()->getAdSourceStartUseEventAppVersion(), 40);
    // The copy in the user defaults is what outlasts an update. The default of -1 would show that
    // nothing had been saved.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(KorvathAppConfig::kStartVersionKey, -1),
              40);

    // An update ships another file: the frozen value stays, read back from the settings file.
    setAppVersion(50);
    ship("adSourceStartAppVersion = 50\n");
    // Neither the new file's 50 nor the running version 50 replaces the saved 40.
    EXPECT_EQ(config()->getAdSourceStartAppVersion(), 40);
}

TEST_F(KorvathAppConfigTest, WithoutAStartVersionTheRunningVersionIsFrozen) {
    setAppVersion(45);
    ship("[ad]\nisUseAdSdk = yes\n");
    EXPECT_EQ(config()->getAdSourceStartAppVersion(), 45);
    setAppVersion(46);
    // Only the version moves, from 45 to 46; the file still names no start version, so the saved
    // 45 has to answer.
    restart();
    EXPECT_EQ(config()->getAdSourceStartAppVersion(), 45);
}

TEST_F(KorvathAppConfigTest, BannerRefreshTimesAreWholeDecimalNumbersOrFifty) {
    // The whole value must be a number, so "12s" gives 50 and not 12. Zero and negative numbers
    // are valid and are not replaced by the default. Length counts too: 64 digits are refused,
    // while 59 zeros followed by "12.5" make 63 characters and still read as 12.5.
    ship("[banner_refresh_time]\ninterstitial = 12.5\nbanner = 12s\nempty =\nzero = 0\nnegative = -3\n"
         "long = " +
         std::string(64, '1') + "\nshorter = " + std::string(59, '0') + "12.5\n");
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("interstitial"), 12.5f);
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("banner"), 50.0f);
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("empty"), 50.0f);
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("absent"), 50.0f);
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("zero"), 0.0f);
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("negative"), -3.0f);
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("long"), 50.0f);
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("shorter"), 12.5f); // 63 characters
}

TEST_F(KorvathAppConfigTest, TheConversionCredentialsAreReadButNeverLogged) {
    KorvathTool::SetLogMode(true);
    // The capture starts before the file ships, so lines written while it is loaded are searched
    // as well as those written by the getters.
    engine::LogCapture log;
    ship("[gs2s]\nisRequestGoogleS2S = true\ngoogleS2SToken = tok-123\ngoogleS2SLinkId = link-456\n");
    EXPECT_TRUE(config()->isRequestGoogleS2S());
    EXPECT_EQ(config()->getGoogleS2SDeviceToken(), "tok-123");
    EXPECT_EQ(config()->getGoogleS2SLinkId(), "link-456");
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("tok-123"), std::string::npos) << line;
        EXPECT_EQ(line.find("link-456"), std::string::npos) << line;
    }
}

TEST(KorvathAppConfigSample, TheSampleNamesEveryKeyAndOnlyPlaceholderCredentials) {
    std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/assets/app.txt");
    std::ostringstream text;
    // If the sample cannot be opened the text stays empty and every search below fails, so a
    // missing file cannot pass unnoticed.
    text << in.rdbuf();
    const std::string sample = text.str();
    for (const char* key :
         {"adSourceStartAppVersion", "[ad]", "isUseAdSdk", "[is_test_open]",
          "isSendGoogleAROTestFirebaseEvent", "vintrel_android_events", "[event_config]",
          "kInGameTimeIntervalForEvent3", "is_set0_TotalAdWorth3", "event_48h5dayslogin_open", "[gs2s]",
          "isRequestGoogleS2S", "googleS2SToken", "googleS2SLinkId", "[adidx8x16]", "adIDStr",
          "[banner_refresh_time]", "[FacebookBid]", "FacebookRefreshWith120Second"})
        EXPECT_NE(sample.find(key), std::string::npos) << key;
    EXPECT_NE(sample.find("googleS2SToken = PLACEHOLDER"), std::string::npos);
    EXPECT_NE(sample.find("googleS2SLinkId = PLACEHOLDER"), std::string::npos);
}

} // namespace
