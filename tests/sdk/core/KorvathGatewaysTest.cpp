#include "sdk/core/KorvathGateways.h"

#include <gtest/gtest.h>
#include <json11.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/SdkTest.h"

namespace {

namespace fs = std::filesystem;

class KorvathGatewaysTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        resources = directory + "/resources/";
        writable = directory + "/writable/";
        fs::create_directories(resources);
        fs::create_directories(writable);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->configureWritablePath(writable);
        // The test's own packaged files, not the built content's.
        files->setDefaultResourceRootPath(resources);
        gateways()->reset();
    }
    void TearDown() override {
        gateways()->reset();
        engine::FileUtils::getInstance()->reset();
        SdkTest::TearDown();
    }
    static KorvathGateways* gateways() { return KorvathGateways::getInstance(); }
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    std::string resources, writable;
};

TEST_F(KorvathGatewaysTest, ThePackagedAddressesAreReadOnFirstUse) {
    write(resources + KorvathGateways::kSettingsFile,
          "{\"statistics\": \"https://stats.example.invalid/\", \"remain\": \"http://127.0.0.1:8080\"}");
    EXPECT_EQ(gateways()->baseAddress("statistics"), "https://stats.example.invalid");
    EXPECT_EQ(gateways()->baseAddress("remain"), "http://127.0.0.1:8080");
    EXPECT_EQ(gateways()->baseAddress("newPush"), "");
}

TEST_F(KorvathGatewaysTest, OnlyTheFileAHostNamesComesBeforeThePackagedOne) {
    write(resources + KorvathGateways::kSettingsFile, "{\"statistics\": \"https://packaged.invalid\"}");
    // What a download might have left in the writable folder is never read on its own.
    write(writable + KorvathGateways::kSettingsFile, "{\"statistics\": \"http://attacker.invalid\"}");
    EXPECT_EQ(gateways()->baseAddress("statistics"), "https://packaged.invalid");

    const std::string named = directory + "/host-gateways.json";
    write(named, "{\"statistics\": \"http://127.0.0.1:9\"}");
    gateways()->setOverrideFile(named);
    EXPECT_EQ(gateways()->baseAddress("statistics"), "http://127.0.0.1:9");

    engine::LogCapture log;
    gateways()->setOverrideFile(directory + "/gone.json");
    EXPECT_EQ(gateways()->baseAddress("statistics"), "https://packaged.invalid");
    EXPECT_TRUE(log.contains("KorvathGateways: no " + directory + "/gone.json"));
}

TEST_F(KorvathGatewaysTest, OnlyHttpAndHttpsAddressesAreTaken) {
    engine::LogCapture log;
    write(resources + KorvathGateways::kSettingsFile,
          "{\"a\": \"ftp://host\", \"b\": 7, \"c\": \"file:///etc\", \"d\": \"https://ok.invalid\"}");
    EXPECT_EQ(gateways()->baseAddress("a"), "");
    EXPECT_EQ(gateways()->baseAddress("b"), "");
    EXPECT_EQ(gateways()->baseAddress("c"), "");
    EXPECT_EQ(gateways()->baseAddress("d"), "https://ok.invalid");
    EXPECT_EQ(log.count("has no http or https address"), 3u);

    EXPECT_FALSE(gateways()->setBaseAddress("d", "javascript:alert(1)"));
    EXPECT_EQ(gateways()->baseAddress("d"), "https://ok.invalid");
    EXPECT_TRUE(gateways()->setBaseAddress("d", "http://127.0.0.1:1234/"));
    EXPECT_EQ(gateways()->baseAddress("d"), "http://127.0.0.1:1234");
}

TEST_F(KorvathGatewaysTest, SettingsThatAreNoObjectLeaveEveryServiceWithoutAnAddress) {
    engine::LogCapture log;
    write(resources + KorvathGateways::kSettingsFile, "[\"https://x.invalid\"]");
    EXPECT_EQ(gateways()->baseAddress("statistics"), "");
    EXPECT_TRUE(log.contains("KorvathGateways: the settings are no JSON object"));
    gateways()->reset();
    fs::remove(resources + KorvathGateways::kSettingsFile);
    EXPECT_EQ(gateways()->baseAddress("statistics"), "");
    EXPECT_TRUE(log.contains("KorvathGateways: no KorvathGateways.json"));
}

TEST(KorvathGatewaysSample, TheSampleAddressesAreHttpsHostsThatResolveNowhere) {
    std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/assets/KorvathGateways.json");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const json11::Json sample = json11::Json::parse(text.str(), error);
    ASSERT_TRUE(sample.is_object()) << error;
    for (const char* service :
         {"newPush", "adtrack", "other", "adsaccount", "appfloor", "statistics", "remain"}) {
        const std::string address = sample[service].string_value();
        EXPECT_EQ(address.rfind("https://", 0), 0u) << service;
        EXPECT_GE(address.size(), 8u + 8u) << service;
        EXPECT_EQ(address.substr(address.size() - 8), ".invalid") << service;
    }
}

} // namespace
