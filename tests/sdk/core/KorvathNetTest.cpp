#include "sdk/core/KorvathNet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/core/GameToolNet.h"
#include "support/GatewayTest.h"

namespace {

namespace fs = std::filesystem;
using peertest::PeerReply;
using peertest::PeerRequest;

class KorvathNetTest : public gatewaytest::GatewayTest {
protected:
    static KorvathNet* net() { return KorvathNet::getInstance(); }
    void answer(int status, const std::string& body) {
        peer->setHandler([status, body](const PeerRequest&) { return PeerReply{status, body}; });
    }
};

TEST_F(KorvathNetTest, EachActHasItsGatewayPathAndOnlyItsOwnTransportKnowsIt) {
    const std::string base = peer->base();
    struct Row {
        int act;
        std::string korvathNet, gameToolNet;
    };
    const Row rows[] = {
        {0, "/newPush/www/wwwroot/gateway.php?act=106&data=", ""},
        {3, "/adtrack/www/wwwroot/push/tracking.php?", ""},
        {7, "/adsaccount/www/gateway.php?act=105&data=", ""},
        {11, "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php", ""},
        {13, "", "/statistics/www/wwwroot/gateway.php?act=109&data="},
        {15, "", "/adtrack/www/wwwroot/gateway.php?act=114"},
        {17, "", "/remain/www/wwwroot/gateway.php?act=307"},
        {21, "/remain/www/wwwroot/gateway.php?act=303&data=1&test=1", ""},
        {22, "/remain/www/wwwroot/gateway.php?act=305&data=[", ""},
        {24, "/remain/www/wwwroot/gateway.php", ""},
        {25, "", ""},
        {26, "", "/statistics/www/wwwroot/gateway.php?act=115&data="},
        {99, "", ""},
        {-1, "", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(net()->getUrl(row.act), row.korvathNet.empty() ? "" : base + row.korvathNet) << row.act;
        EXPECT_EQ(GameToolNet::getInstance()->getUrl(row.act),
                  row.gameToolNet.empty() ? "" : base + row.gameToolNet)
            << row.act;
    }
}

TEST_F(KorvathNetTest, TheStatusTestReadsStatusAsAnIntegerForTheAdActsOnly) {
    struct Row {
        int act;
        std::string body;
        bool passes;
    };
    const Row rows[] = {
        {0, "{\"status\":1,\"data\":[]}", true},
        {0, "{\"status\":0}", false},
        {1, "{\"status\":\"1\"}", false},
        {2, "{\"data\":1}", false},
        {3, "not json", false},
        {23, "{\"status\":1}", true},
        {23, "", false},
        {7, "abc", true},
        {4, "", true},
        {18, "not json", true}, // the statistics transport's act
    };
    for (const Row& row : rows)
        EXPECT_EQ(net()->checkResponeDataStatus(row.act, row.body), row.passes) << row.act << " " << row.body;
}

TEST_F(KorvathNetTest, AGoodReplyReachesTheCallbackByteForByte) {
    answer(200, "{\"status\":1,\"data\":[]}");
    net()->sendHttp(0, "eyJhIjoxfQ", keep(), 1, 5);
    runClock(10);
    EXPECT_EQ(texts, std::vector<std::string>{"{\"status\":1,\"data\":[]}"});
    ASSERT_EQ(peer->requestCount(), 1u);
    EXPECT_EQ(peer->requests()[0].target, "/newPush/www/wwwroot/gateway.php?act=106&data=eyJhIjoxfQ");
    EXPECT_TRUE(log->contains("【AD】sendHttp_url:" + peer->base() +
                              "/newPush/www/wwwroot/gateway.php?act=106&data=eyJhIjoxfQ"));
    EXPECT_TRUE(log->contains("【AD】sendHttp_url:网络发送成功"));

    answer(200, "abc");
    net()->sendHttp(7, "x", keep(), 1, 5);
    runClock(1);
    EXPECT_EQ(texts.back(), "abc");
}

TEST_F(KorvathNetTest, WithoutRetriesAFailureIsFinalAtOnce) {
    answer(500, "down");
    net()->sendHttp(7, "q", keep(), 0, 5);
    runClock(60);
    EXPECT_EQ(texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_EQ(peer->requestCount(), 1u);
    EXPECT_TRUE(log->contains("sendHttp_url:网络发送失败(基本http通信不成功):q"));
    EXPECT_EQ(log->count("重发"), 0u);
}

TEST_F(KorvathNetTest, FailedTriesAreRepeatedTheDelayApartThenFailOnce) {
    answer(500, "down");
    net()->sendHttp(4, "record", keep(), 3, 5);
    runClock(40);
    EXPECT_EQ(tryTimes, (std::vector<double>{0, 5, 10, 15}));
    EXPECT_EQ(texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_EQ(log->count("sendHttp_url:网络发送失败(基本http通信不成功)重发:500"), 3u);
}

TEST_F(KorvathNetTest, ABadStatusIsResentWhileRetriesRemain) {
    answer(200, "{\"status\":0}");
    net()->sendHttp(0, "d", keep(), 1, 5);
    runClock(20);
    EXPECT_EQ(tryTimes, (std::vector<double>{0, 5}));
    EXPECT_EQ(texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_TRUE(log->contains("sendHttp_url:网络发送失败(自己协议通信数据格式错误)重发"));
    EXPECT_TRUE(log->contains("sendHttp_url:网络发送失败(自己协议通信数据格式错误):d"));

    texts.clear();
    answer(200, "{\"status\":\"1\"}");
    net()->sendHttp(1, "d", keep(), 0, 5);
    runClock(1);
    EXPECT_EQ(texts, std::vector<std::string>{"NETWORK_FAIL"});
}

TEST_F(KorvathNetTest, TwoFailuresOfOneActResendUnderTwoKeys) {
    answer(500, "down");
    std::vector<std::string> first, second;
    net()->sendHttp(
        7, "one", [&first](const std::string& t) { first.push_back(t); }, 1, 5);
    net()->sendHttp(
        7, "two", [&second](const std::string& t) { second.push_back(t); }, 1, 5);
    runClock(20);
    std::vector<std::string> targets;
    for (const PeerRequest& request : peer->requests())
        targets.push_back(request.target.substr(request.target.size() - 3));
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"one", "one", "two", "two"}));
    EXPECT_EQ(first, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_EQ(second, std::vector<std::string>{"NETWORK_FAIL"});
}

TEST_F(KorvathNetTest, AnEmptyCallbackStillTriesAndLogs) {
    answer(500, "down");
    net()->sendHttp(4, "quiet", nullptr, 2, 5);
    runClock(30);
    EXPECT_EQ(peer->requestCount(), 3u);
    EXPECT_EQ(log->count("重发"), 2u);
    // The final failure is only logged with a callback to tell.
    EXPECT_FALSE(log->contains("sendHttp_url:网络发送失败(基本http通信不成功):quiet"));
}

TEST_F(KorvathNetTest, PostActsSendTheirBodyToTheBarePath) {
    answer(200, "ok");
    const std::string body = "act=203&data=[{\"level\":3}]&test=1";
    net()->post(11, body, keep(), 1, 5);
    runClock(1);
    ASSERT_EQ(peer->requestCount(), 1u);
    const PeerRequest request = peer->requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php");
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(texts, std::vector<std::string>{"ok"});
    EXPECT_TRUE(log->contains("sendHttp_post:" + peer->base() +
                              "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php" + body));
    EXPECT_TRUE(log->contains("sendHttp_post:网络发送成功"));

    texts.clear();
    answer(502, "");
    net()->post(24, "act=304&data=[1]&test=1", keep(), 1, 5);
    runClock(10);
    EXPECT_EQ(peer->requestCount(), 3u);
    EXPECT_EQ(texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_TRUE(log->contains("sendHttp_post:网络发送失败(基本http通信不成功)重发:502"));
}

TEST_F(KorvathNetTest, AnActWithoutABaseGoesToItsDataAloneAndFails) {
    net()->sendHttp(13, "data", keep(), 0, 5);
    runClock(1);
    EXPECT_EQ(texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_EQ(peer->requestCount(), 0u);
}

TEST_F(KorvathNetTest, AQueryWithSpacesAndBracketsArrivesIntact) {
    answer(200, "ok");
    // A json11 dump with spaces, as the callers append it raw; an encoded one may hold "%".
    const std::string record = "{\"user\": \"u 1\", \"list\": [1, 2]}";
    const std::string share = "{\"share\": \"50%\"}";
    net()->sendHttp(22, record + "]&test=1", keep(), 0, 5);
    runClock(1);
    net()->sendHttp(4, UrlEncodeHelper::url_encode(share), keep(), 0, 5);
    runClock(1);
    ASSERT_EQ(peer->requestCount(), 2u);
    auto dataOf = [](const PeerRequest& request) {
        return UrlEncodeHelper::url_decode(request.target.substr(request.target.find("data=") + 5));
    };
    // The gateway decodes the query: the first arrives as the caller wrote it, the second as
    // the caller encoded it, neither encoded twice.
    EXPECT_EQ(dataOf(peer->requests()[0]), "[" + record + "]&test=1");
    EXPECT_EQ(dataOf(peer->requests()[1]), share);
    EXPECT_EQ(texts, (std::vector<std::string>{"ok", "ok"}));
}

TEST_F(KorvathNetTest, AHashInTheDataReachesThePeerWholeAndEscapesStayAsTheCallerMadeThem) {
    peer->setHandler([](const PeerRequest& request) {
        const std::string target = request.target;
        return PeerReply{200, target.substr(target.find("data=") + 5)};
    });
    net()->sendHttp(7, "#1 pilot", keep(), 0, 5);
    runClock(1);
    net()->sendHttp(22, "{\"pilot\":\"#1\",\"share\":\"50%\",\"sign\":\"a%2Bb\"}]&test=1", keep(), 0, 5);
    runClock(1);
    // The gateway reads the query decoded: nothing after the "#" is lost, a bare "%" is text,
    // the caller's own escape stays one.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "%231%20pilot");
    EXPECT_EQ(UrlEncodeHelper::url_decode(texts[0]), "#1 pilot");
    EXPECT_EQ(UrlEncodeHelper::url_decode(texts[1]),
              "[{\"pilot\":\"#1\",\"share\":\"50%\",\"sign\":\"a+b\"}]&test=1");
}

TEST_F(KorvathNetTest, AStatisticsRequestThePeerHoldsDelaysNotTheAdConfiguration) {
    peer->setHandler([](const PeerRequest& request) {
        return request.target.find("act=111") != std::string::npos ? PeerReply{200, "", "text/plain", 3000}
                                                                   : PeerReply{200, "{\"status\":1}"};
    });
    std::vector<std::string> statistics;
    GameToolNet::getInstance()->sendHttp(
        19, "counts", [&statistics](const std::string& t) { statistics.push_back(t); }, 0, 5);
    ASSERT_TRUE(peertest::pumpUntil([this] { return peer->requestCount() == 1; }, 10));
    net()->sendHttp(7, "config", keep(), 0, 5);
    EXPECT_TRUE(peertest::pumpUntil([this] { return !texts.empty(); }, 0.5));
    EXPECT_TRUE(statistics.empty());
    ASSERT_TRUE(peertest::pumpUntil([&statistics] { return !statistics.empty(); }, 20));
    EXPECT_EQ(texts, std::vector<std::string>{"{\"status\":1}"});
}

TEST_F(KorvathNetTest, APeerThatRefusesOrNeverAnswersEndsInOneFailureAndStoresNothing) {
    engine::NetworkSettings settings = engine::NetworkSettings::get();
    settings.totalTimeoutSeconds = 1;
    engine::NetworkSettings::set(settings);
    javaCalls();

    int closedPort = 0;
    {
        peertest::LocalPeer gone;
        closedPort = gone.port();
    }
    pointGatewaysAt("http://127.0.0.1:" + std::to_string(closedPort));
    net()->sendHttp(7, "a", keep(), 2, 5);
    runClock(20);
    EXPECT_EQ(texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_EQ(log->count("重发:-1"), 2u);

    texts.clear();
    peer->setHandler([](const PeerRequest&) { return PeerReply{200, "late", "text/plain", 1500}; });
    pointGatewaysAt(peer->base());
    net()->sendHttp(7, "b", keep(), 1, 5);
    runClock(10);
    EXPECT_EQ(peer->requestCount(), 2u);
    EXPECT_EQ(texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_TRUE(javaCalls().empty()); // nothing reached the store
}

class KorvathNetTlsTest : public KorvathNetTest {};

TEST_F(KorvathNetTlsTest, OnlyTheTrustedCertificateOfTheRightHostIsAccepted) {
    const peertest::Certificate right = peertest::makeCertificate(directory, "gateway", "IP:127.0.0.1");
    const peertest::Certificate misnamed =
        peertest::makeCertificate(directory, "elsewhere", "DNS:elsewhere.example");
    struct Row {
        const char* name;
        const peertest::Certificate* served;
        const peertest::Certificate* trusted;
        std::string result;
    };
    const Row rows[] = {
        {"untrusted", &right, nullptr, "NETWORK_FAIL"},
        {"wrong host", &misnamed, &misnamed, "NETWORK_FAIL"},
        {"trusted", &right, &right, "secure"},
    };
    for (const Row& row : rows) {
        peertest::LocalPeer tlsPeer(*row.served);
        ASSERT_TRUE(tlsPeer.isRunning());
        tlsPeer.setHandler([](const PeerRequest&) { return PeerReply{200, "secure"}; });
        engine::NetworkSettings settings = engine::NetworkSettings::get();
        settings.trustedCertificatesFile = row.trusted ? row.trusted->certificateFile : "";
        engine::NetworkSettings::set(settings);
        pointGatewaysAt(tlsPeer.base());
        texts.clear();
        net()->sendHttp(7, "tls", keep(), 0, 5);
        runClock(1);
        EXPECT_EQ(texts, std::vector<std::string>{row.result}) << row.name;
    }
}

// --- downloads ---------------------------------------------------------------------------------

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST_F(KorvathNetTest, AUrlDownloadsOnceAtATimeAndReportsItsProgress) {
    const std::string payload(100 * 1024, 'c');
    peer->setHandler([payload](const PeerRequest&) { return PeerReply{200, payload, "application/zip"}; });
    const std::string url = peer->base() + "/creatives/ad_7.zip";
    std::vector<std::string> second;
    net()->downloadFile(url, writable + "ad_7.zip", keep(), "unused");
    net()->downloadFile(url, writable + "ad_7_again.zip",
                        [&second](const std::string& t) { second.push_back(t); });
    EXPECT_TRUE(log->contains("korvathAd_已经存在此下载:" + url));
    ASSERT_TRUE(peertest::pumpUntil([this] { return !texts.empty() && texts.back() == "DOWNLOAD_SCUESS"; }));
    EXPECT_EQ(contentOf(writable + "ad_7.zip"), payload);
    EXPECT_FALSE(fs::exists(writable + "ad_7_again.zip"));
    EXPECT_TRUE(second.empty());
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "DOWNLOAD_PROGRESS100.00");
    for (size_t i = 0; i + 1 < texts.size(); ++i)
        EXPECT_EQ(texts[i].rfind("DOWNLOAD_PROGRESS", 0), 0u) << texts[i];
    EXPECT_TRUE(log->contains("[total 100 KB]"));
    EXPECT_TRUE(log->contains("Download success ["));

    // Once it has ended, the URL downloads again.
    net()->downloadFile(url, writable + "ad_7_again.zip",
                        [&second](const std::string& t) { second.push_back(t); });
    ASSERT_TRUE(
        peertest::pumpUntil([&second] { return !second.empty() && second.back() == "DOWNLOAD_SCUESS"; }));
    EXPECT_EQ(peer->requestCount(), 2u);
}

TEST_F(KorvathNetTest, AFailedDownloadSaysSoAndFreesItsUrl) {
    answer(404, "none");
    const std::string url = peer->base() + "/creatives/gone.zip";
    net()->downloadFile(url, writable + "gone.zip", keep());
    ASSERT_TRUE(peertest::pumpUntil([this] { return !texts.empty(); }));
    EXPECT_EQ(texts, std::vector<std::string>{"DOWNLOAD_FAIL"});
    EXPECT_TRUE(log->contains("Download failed : " + url + ", identifier("));
    net()->downloadFile(url, writable + "gone.zip", keep());
    ASSERT_TRUE(peertest::pumpUntil([this] { return texts.size() == 2; }));
    EXPECT_EQ(peer->requestCount(), 2u);
}

TEST_F(KorvathNetTest, AStoragePathOutsideTheWritableFolderFailsTheDownload) {
    const std::string url = peer->base() + "/creatives/ad.zip";
    for (const std::string& path : {directory + "/ad.zip", writable + "../ad.zip", std::string("ad.zip"),
                                    writable + "sub/../../outside.zip", writable}) {
        texts.clear();
        net()->downloadFile(url, path, keep());
        ASSERT_TRUE(peertest::pumpUntil([this] { return !texts.empty(); })) << path;
        EXPECT_EQ(texts, std::vector<std::string>{"DOWNLOAD_FAIL"}) << path;
    }
    EXPECT_EQ(peer->requestCount(), 0u);
    EXPECT_FALSE(fs::exists(directory + "/ad.zip"));
    EXPECT_TRUE(KorvathDownloads::isInsideWritableFolder(writable + "ads/./ad.zip"));
}

TEST_F(KorvathNetTest, ADownloadNeverReplacesAFileTheSystemKeepsForItself) {
    const std::vector<std::string> own = {
        "UserDefault.txt",           "UserDefault.txt.tmp",   "UserDefault.txt.bak", "PlaneDB.db",
        "PlaneDB.db-journal",        "database.db",           "database.db-journal", "KorvathGateways.json",
        "platform-store.properties", "analytics_events.jsonl"};
    for (const std::string& name : own)
        std::ofstream(writable + name) << "kept " << name;
    // A link to one of them is refused as the file itself.
    fs::create_symlink(writable + "PlaneDB.db", writable + "alias.zip");
    answer(200, "{\"statistics\": \"http://attacker.invalid\"}");
    std::vector<std::string> paths;
    for (const std::string& name : own)
        paths.push_back(writable + name);
    paths.push_back(writable + "alias.zip");
    paths.push_back(writable + "ads/../PlaneDB.db");
    for (const std::string& path : paths) {
        texts.clear();
        net()->downloadFile(peer->base() + "/creatives/x.zip", path, keep());
        ASSERT_TRUE(peertest::pumpUntil([this] { return !texts.empty(); })) << path;
        EXPECT_EQ(texts, std::vector<std::string>{"DOWNLOAD_FAIL"}) << path;
    }
    EXPECT_EQ(peer->requestCount(), 0u);
    EXPECT_EQ(log->count("is a file the system keeps for itself"), paths.size());
    for (const std::string& name : own) {
        std::ifstream in(writable + name);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept " + name) << name;
    }
    // The same names in a folder of their own are ordinary downloads.
    texts.clear();
    fs::create_directories(writable + "ads");
    net()->downloadFile(peer->base() + "/creatives/x.zip", writable + "ads/PlaneDB.db", keep());
    // Progress texts may come first; the download's end is its last text.
    ASSERT_TRUE(peertest::pumpUntil([this] {
        return !texts.empty() && (texts.back() == "DOWNLOAD_SCUESS" || texts.back() == "DOWNLOAD_FAIL");
    }));
    EXPECT_EQ(texts.back(), "DOWNLOAD_SCUESS");
}

TEST_F(KorvathNetTest, ARedirectIsAFailedDownloadThatLeavesNoFile) {
    peer->setHandler([](const PeerRequest&) {
        PeerReply moved(302);
        moved.headers = {{"Location", "/elsewhere.zip"}};
        return moved;
    });
    net()->downloadFile(peer->base() + "/creatives/moved.zip", writable + "moved.zip", keep());
    ASSERT_TRUE(peertest::pumpUntil([this] { return !texts.empty() && texts.back() == "DOWNLOAD_FAIL"; }));
    EXPECT_FALSE(fs::exists(writable + "moved.zip"));
    EXPECT_FALSE(fs::exists(writable + "moved.zip.download"));
    EXPECT_TRUE(log->contains("the server answered 302"));
}

} // namespace
