// Floor prices from the Smaato eCPM page, asked of a TLS peer on 127.0.0.1 whose certificate is
// the only one trusted: when a level start may ask, the reply's prices on the banner
// controller's Smaato pool and single ad keys, the resets of the Smaato and Pangle items, the
// saved map, and the replies that change nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Base64.h"
#include "engine/UserDefault.h"
#include "engine/network/NetworkSettings.h"
#include "host_support/JavaSide.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/AdUtilsInterstitial.h"
#include "sdk/ads/AdUtilsVideo.h"
#include "sdk/ads/AdWorthRequestController.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/core/support/GatewayTest.h"
#include "sdk/stats/KorvathLevelStatistics.h"
#include "sdk/worth/AdWorthUtils.h"
#include "support/LocalPeer.h"

namespace {

using ad::AdWorthRequestController;
using peertest::PeerReply;
using peertest::PeerRequest;

// The banner controller's pools: two Smaato items (the higher-valued one first), a Pangle one
// and an AdMob one.
const char* kBanners = R"({
  "pools": {"smaato": {"smaato_top": 5, "smaato_low": 1}, "pangle": {"pangle_b": 3},
            "admob": {"admob_b": 4}},
  "pools_load_strategy": {},
  "pages": {"banner": {"ctrl": {}, "pools": ["smaato", "pangle", "admob"]}}
})";

// The interstitial and video controllers' pools: a Smaato pool of two each and a Pangle item.
const char* kFullScreen = R"({
  "pools": {"smaato": {"%s_top": 5, "%s_low": 1}, "pangle": {"%s_pangle": 3}},
  "pools_load_strategy": {},
  "pages": {"page": {"ctrl": {}, "pools": ["smaato", "pangle"]}}
})";

// Fills the template for one controller: with inter as prefix, inter_top, inter_low and
// inter_pangle come out. Each pass replaces one %s and the loop ends when find sees none, so a
// prefix must not hold %s itself.
json11::Json::object section(const char* prefix) {
    std::string text = kFullScreen;
    for (size_t at; (at = text.find("%s")) != std::string::npos;)
        text.replace(at, 2, prefix);
    std::string error;
    const json11::Json parsed = json11::Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return parsed.object_items();
}

std::string base64(const std::string& text) {
    return engine::Base64::encode(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Gives the controller a TLS peer that answers with status and body, a country, and banner pools.
// Interstitial and video pools stay unset until a test needs them.
class AdWorthRequestControllerTest : public gatewaytest::GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        engine::UserDefault::getInstance()->reload();
        hostsupport::JavaSide::get().setPackageName("org.merivand.game");
        const peertest::Certificate certificate =
            peertest::makeCertificate(directory, "telvinor", "IP:127.0.0.1");
        floors = std::make_unique<peertest::LocalPeer>(certificate);
        ASSERT_TRUE(floors->isRunning());
        engine::NetworkSettings settings = engine::NetworkSettings::get();
        settings.trustedCertificatesFile = certificate.certificateFile;
        engine::NetworkSettings::set(settings);
        KorvathGateways::getInstance()->setBaseAddress("telvinor", floors->base());
        // The handler reads both fields at the time of the request, so a test changes the next
        // reply by assigning them.
        floors->setHandler([this](const PeerRequest&) { return PeerReply(status, body); });
        ad::AdWorthUtils::getInstance()->country = "US";
        ASSERT_TRUE(peertest::settle());
        std::string error;
        ad::AdUtilsBanner::getInstance()->init(json11::Json::parse(kBanners, error).object_items());
        ASSERT_TRUE(error.empty()) << error;
    }
    void TearDown() override {
        // Open requests finish while the peer can still answer. The peer is then stopped here,
        // before the members go: they are destroyed in reverse order, so body, which the handler
        // reads, would otherwise disappear before floors.
        peertest::settle();
        floors.reset();
        engine::UserDefault::getInstance()->reload();
        GatewayTest::TearDown();
    }

    static AdWorthRequestController* controller() { return AdWorthRequestController::getInstance(); }
    // A level start, its request (if any) answered.
    void levelStart(int level) {
        controller()->onLevelStart(level);
        ASSERT_TRUE(peertest::settle());
    }
    // The next reply: a JSON text, in Base64.
    void replyWith(const std::string& json) { body = base64(json); }
    // The table comes back by value, so indexing the result with a missing key adds a zero to the
    // copy and not to the service.
    static std::map<std::string, float> ecpm() { return ad::AdWorthUtils::getInstance()->getEcpmTable(); }
    // The saved map's members as floats (as the map holds them).
    static std::map<std::string, float> savedMap() {
        // A JSON number is a double; narrowing it to float makes 0.3 equal the 0.3f the tests
        // expect. A map that was never saved gives an empty text, which fails the parse check, so
        // this is for use after a save.
        std::string error;
        const json11::Json saved = json11::Json::parse(
            engine::UserDefault::getInstance()->getStringForKey(AdWorthRequestController::kSaveKey, ""),
            error);
        EXPECT_TRUE(error.empty()) << error;
        std::map<std::string, float> values;
        for (const auto& member : saved.object_items())
            values[member.first] = static_cast<float>(member.second.number_value());
        return values;
    }
    // Every item priced 1.5 and the map holding one entry, saved.
    void priceEverything() {
        // 1.5 differs from the prices in the replies and from -999, so it shows that an item was
        // left alone.
        for (const char* key : {"smaato_top", "smaato_low", "pangle_b", "admob_b"})
            ad::AdWorthUtils::getInstance()->setEcpmForAdKey(key, 1.5f);
        controller()->_setAdEcpmMapValue("kept", 0.3f);
        controller()->saveAdEcpmMap();
    }

    std::unique_ptr<peertest::LocalPeer> floors;
    int status = 200;
    std::string body = base64("{}");
};

TEST_F(AdWorthRequestControllerTest, ALevelStartAsksWithACountryAfterMoreThan180SAndFiveLevelsOn) {
    struct Row {
        const char* name;
        double after; // seconds after the previous row
        const char* country;
        int level;
        bool asks;
    };
    // Time and level are counted from the last request, and both rules must hold. After the
    // request at level 1, level 6 is refused at 180 s and allowed at 181 s. 200 s later, levels 8
    // and 10 are two and four on and are refused, while 11 is five on and asks; 20 is far enough
    // on but comes with no time passed.
    const Row rows[] = {
        {"no country", 0, "", 1, false},
        {"the first level start", 0, "US", 1, true},
        {"five levels on, exactly 180 s after", 180, "US", 6, false},
        {"five levels on, 181 s after", 1, "US", 6, true},
        {"two levels on, 200 s after", 200, "US", 8, false},
        {"four levels on", 0, "US", 10, false},
        {"a replay of an early level", 0, "US", 2, false},
        {"five levels on", 0, "US", 11, true},
        {"at once after it", 0, "US", 20, false},
    };
    size_t expected = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setNow(now() + row.after);
        ad::AdWorthUtils::getInstance()->country = row.country;
        levelStart(row.level);
        if (row.asks) ++expected;
        ASSERT_EQ(floors->requestCount(), expected);
        if (row.asks) {
            EXPECT_EQ(controller()->getLastRequestLevel(), row.level);
        }
    }
    EXPECT_EQ(floors->requests().front().target,
              "/telvinor/getsmaatoecpm.php?country=US&packagename=org.merivand.game");
}

TEST_F(AdWorthRequestControllerTest, TheLevelStatisticsAskAtALevelStartWithItsLevel) {
    replyWith(R"({"banner": 0.75})");
    // Comes in through the statistics instead of the controller: the second argument, 7, is what
    // arrives as the level.
    KorvathLevelStatistics::getInstance()->levelStart_statistics(1, 7);
    ASSERT_TRUE(peertest::settle());
    ASSERT_EQ(floors->requestCount(), 1u);
    EXPECT_EQ(controller()->getLastRequestLevel(), 7);
    EXPECT_FLOAT_EQ(ecpm()["smaato_top"], 0.75f);
}

TEST_F(AdWorthRequestControllerTest, TheCountryAndPackageAreEncodedAsQueryValues) {
    // A bare & or = would cut the country into further parameters; & becomes %26, = becomes %3D
    // and the blank a plus.
    ad::AdWorthUtils::getInstance()->country = "a&b=c d";
    hostsupport::JavaSide::get().setPackageName("org.x&y");
    levelStart(1);
    ASSERT_EQ(floors->requestCount(), 1u);
    EXPECT_EQ(floors->requests().front().target,
              "/telvinor/getsmaatoecpm.php?country=a%26b%3Dc+d&packagename=org.x%26y");
}

TEST_F(AdWorthRequestControllerTest, ABannerPriceGoesToTheFirstSmaatoItemAndTheMap) {
    replyWith(R"({"banner": 0.5})");
    levelStart(1);
    EXPECT_FLOAT_EQ(ecpm()["smaato_top"], 0.5f);
    EXPECT_EQ(ecpm().count("smaato_low"), 0u) << "only the highest-valued item of the pool";
    // The revenue table has the price under the item's key, while the map files it under network
    // and kind, smaato_banner.
    EXPECT_EQ(controller()->getFloorMap(), (std::map<std::string, float>{{"smaato_banner", 0.5f}}));
    EXPECT_EQ(savedMap(), (std::map<std::string, float>{{"smaato_banner", 0.5f}}));
}

TEST_F(AdWorthRequestControllerTest, EachPriceGoesToTheFirstSmaatoItemOfItsShowController) {
    // Without these two the inter and video prices would have no item to go to; SetUp fills just
    // the banner controller.
    ad::AdUtils::shared()->interstitial->init(section("inter"));
    ad::AdUtils::shared()->video->init(section("video"));
    replyWith(R"({"banner": 0.5, "inter": 0.625, "video": 0.75})");
    levelStart(1);
    const std::map<std::string, float> table = ecpm();
    EXPECT_FLOAT_EQ(table.at("smaato_top"), 0.5f);
    EXPECT_FLOAT_EQ(table.at("inter_top"), 0.625f);
    EXPECT_FLOAT_EQ(table.at("video_top"), 0.75f);
    for (const char* untouched : {"smaato_low", "inter_low", "video_low", "inter_pangle", "video_pangle"})
        EXPECT_EQ(table.count(untouched), 0u) << untouched;
    EXPECT_EQ(savedMap(), (std::map<std::string, float>{
                              {"smaato_banner", 0.5f}, {"smaato_inter", 0.625f}, {"smaato_video", 0.75f}}));

    // Per-key prices reset the Smaato and Pangle items of every controller first.
    replyWith(R"({"floor_prices": {"inters": {"inter_low": 0.25}}})");
    // 200 s and five levels after the first request, 6 - 1, meet both rules for asking again.
    setNow(now() + 200);
    levelStart(6);
    // -999 is the price an item has after a reset. inter_low is a Smaato item as well, so its 0.25
    // has to be written after the reset to last.
    for (const char* reset :
         {"smaato_top", "inter_top", "video_top", "pangle_b", "inter_pangle", "video_pangle"})
        EXPECT_FLOAT_EQ(ecpm().at(reset), -999.0f) << reset;
    EXPECT_FLOAT_EQ(ecpm().at("inter_low"), 0.25f);
}

TEST_F(AdWorthRequestControllerTest, FloorPricesResetTheSmaatoAndPangleItemsAndAreAllTheMapHolds) {
    priceEverything();
    // The plain banner price is passed over when floor_prices is there: smaato_top ends at the
    // reset value, not 0.5. Of the four keys just smaato_low counts, as the others are a text, a
    // number beyond float's range of about 3.4e38, and a negative.
    replyWith(R"({"banner": 0.5, "floor_prices": {"banners": {"smaato_low": 0.2, "as_text": "0.7",
                  "huge": 1e39, "negative": -2}}})");
    levelStart(1);
    const std::map<std::string, float> table = ecpm();
    EXPECT_FLOAT_EQ(table.at("smaato_top"), -999.0f);
    EXPECT_FLOAT_EQ(table.at("pangle_b"), -999.0f);
    EXPECT_FLOAT_EQ(table.at("smaato_low"), 0.2f);
    EXPECT_FLOAT_EQ(table.at("admob_b"), 1.5f) << "other pools keep their price";
    for (const char* ignored : {"as_text", "huge", "negative"})
        EXPECT_EQ(table.count(ignored), 0u) << ignored;
    // kept, saved by priceEverything, is gone as well: the map is replaced and not added to.
    EXPECT_EQ(savedMap(), (std::map<std::string, float>{{"smaato_low", 0.2f}}));
}

TEST_F(AdWorthRequestControllerTest, APriceThatIsNoFiniteNonNegativeFloatIsIgnored) {
    // Each value goes in as raw JSON, so the first is a text that merely looks like a number, and
    // 1e39 is a valid double but too large for a float.
    const char* const values[] = {"\"0.5\"", "1e39", "-1", "null", "{}"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        priceEverything();
        replyWith(std::string(R"({"banner": )") + value + ", \"inter\": " + value + "}");
        // Handed over directly, since level starts would allow a request in the first round and
        // then wait for time and levels.
        controller()->onEcpmReply("smaato", "test", true, 200, body);
        EXPECT_FLOAT_EQ(ecpm().at("smaato_top"), 1.5f);
        EXPECT_EQ(controller()->getFloorMap(), (std::map<std::string, float>{{"kept", 0.3f}}));
    }
}

TEST_F(AdWorthRequestControllerTest, RepliesThatCarryNoPricesChangeNothingOrOnlyResetTheFloorPools) {
    struct Row {
        const char* name;
        int status;
        std::string body;
        bool reset;
    };
    // A body that does not decode, or is empty, still resets the Smaato and Pangle items and
    // clears the map in memory. A server error or a JSON array leaves both as they were.
    const Row rows[] = {
        {"a server error", 500, base64(R"({"banner": 0.5})"), false},
        {"not Base64", 200, "%%% not base64 %%%", true},
        {"an empty body", 200, "", true},
        {"JSON that is no object", 200, base64("[0.5]"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh start lets level 1 ask again in each row; the country and the banner pools have
        // to be set anew after it.
        relaunch();
        ad::AdWorthUtils::getInstance()->country = "US";
        std::string error;
        ad::AdUtilsBanner::getInstance()->init(json11::Json::parse(kBanners, error).object_items());
        priceEverything();
        status = row.status;
        body = row.body;
        const size_t before = floors->requestCount();
        levelStart(1);
        ASSERT_EQ(floors->requestCount(), before + 1);
        EXPECT_FLOAT_EQ(ecpm().at("smaato_top"), row.reset ? -999.0f : 1.5f);
        EXPECT_FLOAT_EQ(ecpm().at("pangle_b"), row.reset ? -999.0f : 1.5f);
        EXPECT_FLOAT_EQ(ecpm().at("admob_b"), 1.5f);
        EXPECT_EQ(controller()->getFloorMap().empty(), row.reset);
        EXPECT_EQ(savedMap(), (std::map<std::string, float>{{"kept", 0.3f}})) << "the reset is not saved";
        // The attempt counts: the next level start waits for both rules again.
        setNow(now() + 200);
        // 200 s is enough, but level 2 is just one on from level 1, so even a failed reply has
        // used up the turn.
        levelStart(2);
        EXPECT_EQ(floors->requestCount(), before + 1);
    }
}

TEST_F(AdWorthRequestControllerTest, TheSavedMapIsReadBackAndABadOneLoadsEmptyAndIsReplaced) {
    replyWith(R"({"video": 1.25})");
    levelStart(1);
    // The relaunch drops the map in memory, so what is found afterwards was read from the saved
    // text.
    relaunch();
    EXPECT_EQ(controller()->getFloorMap(), (std::map<std::string, float>{{"smaato_video", 1.25f}}));
    EXPECT_EQ(ecpm().count("smaato_video"), 0u) << "the loaded map is not given to the revenue service";

    // A text that cannot be parsed must neither stop the load nor block later saves: the one value
    // set afterwards is the whole of the new map.
    engine::UserDefault::getInstance()->setStringForKey(AdWorthRequestController::kSaveKey, "{not json");
    relaunch();
    EXPECT_TRUE(controller()->getFloorMap().empty());
    controller()->_setAdEcpmMapValue("k", 0.2f);
    controller()->saveAdEcpmMap();
    EXPECT_EQ(savedMap(), (std::map<std::string, float>{{"k", 0.2f}}));
}

} // namespace
