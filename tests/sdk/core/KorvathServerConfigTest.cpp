/*
 * Follows the SDK's configuration document from its sources to its effects. The sources are the
 * built-in asset, the copy kept in the platform store under a key ending in the app version, and
 * the gateway's reply; the effects are sampling answers, update prompts and calls to Java. The
 * first getInstance() of a launch loads the document, so a test ships an asset or plants a stored
 * copy before it calls config(). restart() begins another launch over the same store. The later
 * tests send the request to a peer or hand a reply straight to the SDK.
 */
#include "sdk/core/KorvathServerConfig.h"

#include <gtest/gtest.h>
#include <json11.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host_support/JavaSide.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/startup/KorvathSdk.h"
#include "support/GatewayTest.h"

namespace {

using peertest::PeerReply;
using peertest::PeerRequest;

// The store key KorvathServerConfig57, the request's appVersion and the GV values 57 and 58 below
// are written to match this number, so they change together.
constexpr int kVersion = 57;
const char* const kPlatform = "common/platform";

// A document whose parameters hold the given members (texts), with or without "ad".
std::string documentWith(const json11::Json::object& parameters, bool withAd = true) {
    // The parameters are dumped to text first and then stored as a string member, so they are
    // encoded twice: LSR 5 ends up as "parameters":"{\"LSR\":\"5\"}".
    json11::Json::object document{{"parameters", json11::Json(parameters).dump()}};
    if (withAd) document["ad"] = json11::Json::object{{"banner", "b1"}};
    return json11::Json(document).dump();
}

class KorvathServerConfigTest : public gatewaytest::GatewayTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because its directory is the root of the resource path
        // built next.
        GatewayTest::SetUp();
        resources = directory + "/resources/";
        std::filesystem::create_directories(resources);
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources);
        deviceFacts();
    }
    static void deviceFacts() {
        hostsupport::JavaSide& java = hostsupport::JavaSide::get();
        java.setStaticInt(kPlatform, "appVersion", kVersion);
        java.setPackageName("com.merivand.game");
        // The result is dropped on purpose: reading the recorded Java calls also empties the
        // record, so a test starts without those made during set-up.
        javaCalls();
    }
    // The next launch of the same version.
    void restart() {
        // Log mode and device facts are set after the relaunch so that they hold for the new
        // launch. The store is left alone, which lets a stored copy reach the next config().
        relaunch();
        KorvathTool::SetLogMode(true);
        deviceFacts();
    }
    void shipAsset(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // config() can read it.
        std::ofstream(resources + KorvathServerConfig::kAssetName) << text;
    }
    static KorvathServerConfig* config() { return KorvathServerConfig::getInstance(); }
    static std::string stored() { return KorvathPlatform::getStringForKey("KorvathServerConfig57"); }
    // Keeps both the forced update and the prompt's dialog. It drains the record through
    // javaCalls(), so a second call reports only what happened since the first.
    static std::vector<std::string> forcedUpdates() {
        std::vector<std::string> calls = javaCalls(), found;
        for (const std::string& call : calls)
            if (call.find("forceUpdateGame") != std::string::npos ||
                call.find("showUpdateGameDialog") != std::string::npos)
                found.push_back(call);
        return found;
    }
    // The gateway's reply carrying the document, scrambled as the gateway sends it.
    static std::string replyWith(const std::string& document,
                                 const json11::Json& adVersion = json11::Json()) {
        json11::Json::object data{{"adJson", KorvathTool::getInstance()->encrypt(document)}};
        // A null version leaves the member out altogether, which is a different reply from one
        // that carries an empty or zero version.
        if (!adVersion.is_null()) data["adVersion"] = adVersion;
        return json11::Json(json11::Json::object{{"data", data}}).dump();
    }

    std::string resources;
};

TEST_F(KorvathServerConfigTest, TheBuiltInDocumentBecomesTheStoredCopyOfThisVersion) {
    const std::string asset = documentWith({{"LSR", "1000"}, {"GTSR", "0"}});
    shipAsset(asset);
    EXPECT_EQ(config()->getParametersForKey("LSR"), "1000");
    EXPECT_EQ(config()->getJsonServerConfig()["ad"]["banner"].string_value(), "b1");
    EXPECT_EQ(stored(), asset);
    EXPECT_TRUE(log->contains("本地无数据，读取程序内置数据ad.json"));
    // Everybody is sampled at LSR 1000, nobody at GTSR 0; the answers are kept.
    EXPECT_EQ(KorvathFile::getInstance()->getLevelStatisticsUserState(), 1);
    EXPECT_EQ(KorvathFile::getInstance()->getGTStatisticsUserState(), 0);

    restart();
    // Both rates are swapped against the first launch, so reading the asset again would give LSR
    // 0, and sampling again would turn the answers 1 and 0 around.
    shipAsset(documentWith({{"LSR", "0"}, {"GTSR", "1000"}}));
    EXPECT_EQ(config()->getParametersForKey("LSR"), "1000"); // the stored copy wins
    EXPECT_TRUE(log->contains("读取本地存储配置文件"));
    EXPECT_EQ(KorvathFile::getInstance()->getLevelStatisticsUserState(), 1);
    EXPECT_EQ(KorvathFile::getInstance()->getGTStatisticsUserState(), 0);
}

TEST_F(KorvathServerConfigTest, ParametersAreTextsInsideAText) {
    struct Row {
        const char* name;
        std::string document;
        std::string lsr;
    };
    // The inner text must itself parse to an object whose values are texts. A bare 120 reads empty
    // because json11 gives an empty string_value() for a number, and the other faulty shapes end
    // in the same empty answer, not in an error.
    const Row rows[] = {
        {"TextMember", documentWith({{"LSR", "120"}}), "120"},
        {"NumberValueReadsEmpty", "{\"ad\":{},\"parameters\":\"{\\\"LSR\\\":120}\"}", ""},
        {"ObjectInsteadOfTextStaysNull", "{\"ad\":{},\"parameters\":{\"LSR\":\"120\"}}", ""},
        {"BrokenInnerText", "{\"ad\":{},\"parameters\":\"{LSR\"}", ""},
        {"NoParameters", "{\"ad\":{}}", ""},
    };
    for (const Row& row : rows) {
        restart();
        // Planted between the restart and the first config(), since the document is loaded once
        // per launch and a later write to the store would not be seen.
        KorvathPlatform::setStringForKey("KorvathServerConfig57", row.document);
        EXPECT_EQ(config()->getParametersForKey("LSR"), row.lsr) << row.name;
    }
}

TEST_F(KorvathServerConfigTest, AnUnreadableBuiltInDocumentLeavesNothingToFind) {
    shipAsset("{not json");
    EXPECT_TRUE(config()->getJsonServerConfig().is_string());
    // json11 answers null for a member of a value that is not an object, so this lookup on a text
    // needs no check of its own.
    EXPECT_TRUE(config()->getJsonServerConfig()["ad"].is_null());
    EXPECT_EQ(stored(), "");
    EXPECT_TRUE(log->contains("no default cfg data or parse error!"));
    EXPECT_EQ(KorvathFile::getInstance()->getLevelStatisticsUserState(), 0); // rate 0: never sampled
}

TEST_F(KorvathServerConfigTest, AForcedUpdateNeedsIfuOneAndAWellFormedPackage) {
    struct Row {
        const char* ifu;
        const char* target;
        bool forwarded;
    };
    // IFU must be exactly "1"; "true" does not count. The package fails when it is empty, has an
    // empty part as in com..x, has a part starting with a digit, or holds characters such as ; or
    // :. A single part without a dot passes.
    const Row rows[] = {
        {"1", "com.merivand.next", true},     {"1", "", false},
        {"true", "com.merivand.next", false}, {"1", "com..x", false},
        {"1", "com.x;rm -rf", false},         {"1", "com.9x", false},
        {"1", "market://x", false},           {"1", "Single_name", true},
    };
    for (const Row& row : rows) {
        restart();
        KorvathPlatform::setStringForKey("KorvathServerConfig57",
                                         documentWith({{"IFU", row.ifu}, {"FUTPN", row.target}}));
        javaCalls();
        // Called only for its effect: loading the document is what triggers the forced update. The
        // record was drained just before, so the comparison sees this load alone.
        config();
        const std::vector<std::string> expected =
            row.forwarded
                ? std::vector<std::string>{"platform.forceUpdateGame(\"" + std::string(row.target) + "\")"}
                : std::vector<std::string>{};
        EXPECT_EQ(forcedUpdates(), expected) << row.ifu << " " << row.target;
    }
}

TEST_F(KorvathServerConfigTest, TheUpdatePromptComparesVersionsAndChecksItsPackage) {
    hostsupport::JavaSide::get().setStaticBool(kPlatform, "networkAvailable", true);
    // 58 is above the running 57, so the prompt is due. No GVPN is given, and the dialog then
    // names the game's own package.
    KorvathPlatform::setStringForKey("KorvathServerConfig57", documentWith({{"GV", "58"}}));
    EXPECT_TRUE(config()->isGameUpdatePrompt());
    javaCalls();
    config()->gameUpdateToStore();
    EXPECT_EQ(forcedUpdates(),
              std::vector<std::string>{"platform.showUpdateGameDialog(\"com.merivand.game\")"});

    // Equal versions do not prompt: 57 against 57 is not newer. The quote in GVPN makes it no
    // package name, and gameUpdateToStore() must then reach Java with nothing.
    config()->updateJsonParameters(documentWith({{"GV", "57"}, {"GVPN", "evil\"pkg"}}));
    EXPECT_FALSE(config()->isGameUpdatePrompt());
    config()->gameUpdateToStore();
    EXPECT_TRUE(forcedUpdates().empty());
    hostsupport::JavaSide::get().setStaticBool(kPlatform, "networkAvailable", false);
    // 99 would be newer, so the missing network alone accounts for the refusal here.
    config()->updateJsonParameters(documentWith({{"GV", "99"}}));
    EXPECT_FALSE(config()->isGameUpdatePrompt());
}

// The server's numbers beyond int are bad input: logged, and read as no number (0), not as the
// 1215752191 that atoi makes of "99999999999" on this machine.
TEST_F(KorvathServerConfigTest, AGameVersionBeyondIntIsNoUpdate) {
    hostsupport::JavaSide::get().setStaticBool(kPlatform, "networkAvailable", true);
    KorvathPlatform::setStringForKey("KorvathServerConfig57", documentWith({{"GV", "99999999999"}}));
    log->clear();
    // The value reads 0, and 0 is below 57, so nothing is prompted; a wrapped 1215752191 would
    // have counted as a newer version.
    EXPECT_FALSE(config()->isGameUpdatePrompt());
    EXPECT_TRUE(log->contains("GV \"99999999999\" is out of range; it reads 0"));
    config()->updateJsonParameters(documentWith({{"GV", "58 (beta)"}})); // leading digits, as atoi reads
    EXPECT_TRUE(config()->isGameUpdatePrompt());
}

// A sample rate beyond int samples nobody in, as rate 0 does.
TEST_F(KorvathServerConfigTest, ASampleRateBeyondIntSamplesNobody) {
    // One rate lies above int's range and the other below it, so both ends of the check are
    // covered.
    shipAsset(documentWith({{"LSR", "99999999999"}, {"GTSR", "-99999999999"}}));
    // The getter hands back the raw text; the range matters only where the text is turned into a
    // number.
    EXPECT_EQ(config()->getParametersForKey("LSR"), "99999999999");
    EXPECT_EQ(KorvathFile::getInstance()->getLevelStatisticsUserState(), 0);
    EXPECT_EQ(KorvathFile::getInstance()->getGTStatisticsUserState(), 0);
    EXPECT_TRUE(log->contains("LSR \"99999999999\" is out of range; it reads 0"));
    EXPECT_TRUE(log->contains("GTSR \"-99999999999\" is out of range; it reads 0"));
}

// --- the request to the ad-account gateway --------------------------------------------------------

TEST_F(KorvathServerConfigTest, TheRequestCarriesFiveTextMembersInOrder) {
    // An error status makes the send fail, which is what sets off the retry checked at the end.
    peer->setHandler([](const PeerRequest&) { return PeerReply{500, "down"}; });
    KorvathSdk::getInstance()->requestConfigDataFromServer();
    runClock(1);
    // Fatal, because the next line indexes the first request. One second is short of the 5 s retry
    // delay, so exactly one request is expected.
    ASSERT_EQ(peer->requestCount(), 1u);
    const PeerRequest request = peer->requests()[0];
    EXPECT_EQ(request.path, "/adsaccount/www/gateway.php");
    const std::string prefix = "/adsaccount/www/gateway.php?act=105&data=";
    // rfind with position 0 can match only at the start, so this is a prefix test. It is fatal
    // because substr() below cuts off the prefix by length.
    ASSERT_EQ(request.target.rfind(prefix, 0), 0u);
    const std::string data = UrlEncodeHelper::url_decode(request.target.substr(prefix.size()));
    // Compared as raw text, so the order of the members and the quotes around the numbers are part
    // of what is checked. adVersion is 0 because no reply has been taken yet.
    EXPECT_EQ(
        data,
        "{\"sdkVersion\":\"3\",\"appVersion\":\"57\",\"adVersion\":\"0\",\"packname\":\"com.merivand.game\","
        "\"uid\":\"" +
            KorvathFile::getInstance()->getRandomUUID() + "\"}");
    EXPECT_TRUE(log->contains("发送广告配置请求:" + data));

    // One retry after 5 s, then the failure changes nothing stored.
    runClock(10);
    EXPECT_EQ(peer->requestCount(), 2u);
    EXPECT_TRUE(log->contains("KorvathAd_发送失败1"));
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(KorvathFile::getInstance()->getServerConfigAdVersion(), 0);
}

TEST_F(KorvathServerConfigTest, AReplyWithAdIsStoredForTheNextLaunchAndItsParametersTakeEffect) {
    shipAsset(documentWith({{"LSR", "5"}}));
    // Loads the asset before the request goes out, so the 7 seen later can come only from the
    // reply.
    ASSERT_EQ(config()->getParametersForKey("LSR"), "5");
    const std::string document = documentWith({{"LSR", "7"}, {"IFU", "1"}, {"FUTPN", "com.merivand.v2"}});
    // Made here: the scramble draws from the SDK's generator, which the request's own start uses.
    const std::string reply = replyWith(document, "12");
    peer->setHandler([reply](const PeerRequest&) { return PeerReply{200, reply}; });
    // Empties the record so that the forced update found below belongs to the reply.
    javaCalls();
    KorvathSdk::getInstance()->requestConfigDataFromServer();
    runClock(1);
    std::string error;
    // json11 keeps object members sorted by key, so parsing and dumping the same document gives
    // the same text whatever the order it arrived in.
    EXPECT_EQ(stored(), json11::Json::parse(document, error).dump());
    EXPECT_EQ(config()->getParametersForKey("LSR"), "7");
    EXPECT_EQ(config()->getJsonServerConfig()["ad"]["banner"].string_value(), "b1");
    EXPECT_EQ(KorvathFile::getInstance()->getServerConfigAdVersion(), 12);
    EXPECT_EQ(forcedUpdates(), std::vector<std::string>{"platform.forceUpdateGame(\"com.merivand.v2\")"});

    // The next request says which ad version the install holds.
    peer->setHandler([](const PeerRequest&) { return PeerReply{200, "{}"}; });
    KorvathSdk::getInstance()->requestConfigDataFromServer();
    runClock(1);
    EXPECT_NE(UrlEncodeHelper::url_decode(peer->requests().back().target).find("\"adVersion\":\"12\""),
              std::string::npos);
}

TEST_F(KorvathServerConfigTest, RepliesThatCarryNoDocumentChangeNoDocument) {
    shipAsset(documentWith({{"LSR", "5"}}));
    // The comma operator runs config() first, which stores the asset's document, and only then
    // reads the stored text. In the other order the text would be empty.
    const std::string before = (config(), stored());
    struct Row {
        const char* name;
        std::string body;
        const char* logLine;
        int adVersion;
    };
    // The version counts only as a text and only beside an adJson that parses: "3" is ignored when
    // adJson is absent or plain, and the number 15 reads 0. A document without "ad" still delivers
    // its version 12, though its LSR 9 is not taken.
    const Row rows[] = {
        {"NotJson", "<html>", "KorvathAd_发送失败1", 0},
        {"NoData", "{\"status\":1}", "广告请求返回数据：没有data字段", 0},
        {"NoAdJson", "{\"data\":{\"adVersion\":\"3\"}}", "广告请求返回数据：没有data.data字段", 0},
        {"AdJsonNoJson", "{\"data\":{\"adJson\":\"plain\",\"adVersion\":\"3\"}}",
         "data.adJson不能被解析为json！！！", 0},
        {"NoAdButAVersion", replyWith(documentWith({{"LSR", "9"}}, false), "12"), "data.adJson = ", 12},
        {"VersionAsANumber", replyWith(documentWith({{"LSR", "9"}}, false), 15), "data.adJson = ", 0},
        // Beyond int, where atoi's result is undefined (1215752191 here), the version reads 0.
        {"VersionBeyondInt", replyWith(documentWith({{"LSR", "9"}}, false), "99999999999"),
         "adVersion \"99999999999\" is out of range; it reads 0", 0},
    };
    for (const Row& row : rows) {
        // Reset for each row, or the 12 from NoAdButAVersion would still be there when
        // VersionAsANumber expects 0.
        KorvathFile::getInstance()->setServerConfigAdVersion(0);
        log->clear();
        // The reply goes straight to the handler, so neither the peer nor the clock is involved.
        KorvathSdk::getInstance()->onConfigDataReply(row.body);
        EXPECT_TRUE(log->contains(row.logLine)) << row.name;
        EXPECT_EQ(stored(), before) << row.name;
        EXPECT_EQ(config()->getParametersForKey("LSR"), "5") << row.name;
        EXPECT_EQ(KorvathFile::getInstance()->getServerConfigAdVersion(), row.adVersion) << row.name;
    }
}

TEST(KorvathServerConfigSample, TheSampleHoldsAnAdObjectAndTheSixParametersAsTexts) {
    // If the file cannot be opened the text stays empty, which does not parse to an object, and
    // the fatal check below stops the test.
    std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/assets/ad.json");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const json11::Json sample = json11::Json::parse(text.str(), error);
    ASSERT_TRUE(sample.is_object()) << error;
    EXPECT_TRUE(sample["ad"].is_object());
    // A second parse is needed because the parameters are a text inside the document.
    const json11::Json parameters = json11::Json::parse(sample["parameters"].string_value(), error);
    ASSERT_TRUE(parameters.is_object()) << error;
    for (const char* key : {"LSR", "GTSR", "IFU", "FUTPN", "GV", "GVPN"})
        EXPECT_TRUE(parameters[key].is_string()) << key;
    EXPECT_NE(parameters["IFU"].string_value(), "1"); // the sample forces no update
}

} // namespace
