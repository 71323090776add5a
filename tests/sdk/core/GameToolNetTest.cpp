/*
 * Checks a network helper in two halves: random texts and numbers, which repeat because the
 * generator starts from a fixed seed, and the statistics transport, which sends an act to a local
 * peer and hands one text to a callback. A transport test sets the peer's reply, sends, runs the
 * clock and compares the texts and try times the fixture has collected. A send or status check
 * that fails for good ends as NETWORK_FAIL, while a reply that cannot be inflated becomes the
 * empty text.
 */
#include "sdk/core/GameToolNet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/Tool/KorvathScramble.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathSystem.h"
#include "support/GatewayTest.h"
#include "support/SdkTest.h"

namespace {

constexpr const char* kNetAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

class GameToolNetTest : public sdktest::SdkTest {
protected:
    static GameToolNet* net() { return GameToolNet::getInstance(); }
};

TEST_F(GameToolNetTest, RandomTextsUseLettersOfBothCasesAndDigits) {
    std::string drawn;
    // Forty texts of 5 make 200 characters, enough for both letter cases to turn up if the
    // alphabet holds them.
    for (int i = 0; i < 40; ++i) {
        const std::string text = net()->randomString(5);
        ASSERT_EQ(text.size(), 5u);
        drawn += text;
    }
    EXPECT_EQ(drawn.find_first_not_of(kNetAlphabet), std::string::npos) << drawn;
    EXPECT_NE(drawn.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << drawn;
    EXPECT_EQ(net()->randomString(0), "");
}

TEST_F(GameToolNetTest, RandomNumbersStayInTheirRanges) {
    for (int i = 0; i < 200; ++i) {
        const int a = GameToolNet::randomInt(-5, 5);
        EXPECT_GE(a, -5);
        EXPECT_LE(a, 5);
        const int b = net()->randomIntEx(10, 12);
        EXPECT_GE(b, 10);
        EXPECT_LE(b, 12);
    }
    // Both ends belong to the range, so 3 to 3 is valid and can only give 3.
    EXPECT_EQ(net()->randomIntEx(3, 3), 3);
}

TEST_F(GameToolNetTest, ItsGeneratorIsItsOwn) {
    // Both objects start from the same fixed seed: each walks its own sequence.
    const int fromNet = net()->randomIntEx(0, 1 << 30);
    const int fromTool = KorvathTool::getInstance()->randomIntEx(0, 1 << 30);
    EXPECT_EQ(fromNet, fromTool);
    // The second draws agree too. With one shared generator each call would have moved the other's
    // sequence on, and the pairs would not match.
    EXPECT_EQ(net()->randomIntEx(0, 1 << 30), KorvathTool::getInstance()->randomIntEx(0, 1 << 30));
}

TEST_F(GameToolNetTest, FixedSeedsGiveTheSameTextsInEveryLaunch) {
    const std::string first = net()->randomString(12);
    const int ex = net()->randomIntEx(0, 1000000);
    // The new process puts the generator back at its seed. The draws below repeat the same calls
    // in the same order, since an extra or swapped draw could shift what follows.
    relaunch();
    EXPECT_EQ(net()->randomString(12), first);
    EXPECT_EQ(net()->randomIntEx(0, 1000000), ex);
}

// --- the statistics transport ----------------------------------------------------------------------

using peertest::PeerReply;
using peertest::PeerRequest;

// Packed bytes can contain zeros, so the string is built from the byte range and not from a C
// string, which would end at the first zero.
std::string gzipped(const std::string& text) {
    const std::vector<uint8_t> bytes = KorvathScramble::gzip(text);
    return std::string(bytes.begin(), bytes.end());
}

class GameToolNetTransportTest : public gatewaytest::GatewayTest {
protected:
    static GameToolNet* net() { return GameToolNet::getInstance(); }
    void answer(int status, const std::string& body) {
        // Status and body are captured by value because the handler is called after this method
        // has returned.
        peer->setHandler([status, body](const PeerRequest&) {
            return PeerReply{status, body, "application/octet-stream"};
        });
    }
};

TEST_F(GameToolNetTransportTest, StatisticsRepliesAreInflatedAndActs13And18NeedStatusOne) {
    struct Row {
        const char* name;
        int act;
        std::string reply;
        std::string text;
    };
    // Acts 13 and 18 must inflate to JSON whose status is 1, so plain JSON fails even with the
    // right status. Acts 19 and 20 have no status test: plain text for 19 cannot be inflated and
    // arrives empty. Acts 15 and 16 are not inflated at all, so the packed "x" arrives still
    // packed.
    const Row rows[] = {
        {"GzipPasses", 18, gzipped("{\"status\":1}"), "{\"status\":1}"},
        {"PlainFails", 18, "{\"status\":1}", "NETWORK_FAIL"},
        {"GzipStatusZeroFails", 18, gzipped("{\"status\":0}"), "NETWORK_FAIL"},
        {"Act13GzipPasses", 13, gzipped("{\"status\":1,\"d\":2}"), "{\"status\":1,\"d\":2}"},
        {"PlainPropCountsGiveEmptyText", 19, "plain text", ""},
        {"GzipPurchase", 20, gzipped("saved"), "saved"},
        {"InstallSourceAsItIs", 15, "ok", "ok"},
        {"InstallSourceGzipUntouched", 16, gzipped("x"), gzipped("x")},
    };
    for (const Row& row : rows) {
        texts.clear();
        const size_t before = peer->requestCount();
        answer(200, row.reply);
        // The last two numbers are the resends allowed and the seconds between tries. With 0
        // resends a failing row also costs exactly one request, which the count below checks.
        net()->sendHttp(row.act, "&data=[1]&test=1", keep(), 0, 5);
        runClock(1);
        EXPECT_EQ(peer->requestCount(), before + 1) << row.name;
        EXPECT_EQ(texts, std::vector<std::string>{row.text}) << row.name;
    }
    EXPECT_TRUE(log->contains("sendHttp_url:网络发送返回: {\"status\":1}"));
    EXPECT_TRUE(log->contains("sendHttp_url:网络发送成功: ok"));
}

TEST_F(GameToolNetTransportTest, AWellCompressedReplyArrivesWhole) {
    // Typical JSON packs far better than 2:1.
    std::string record = "{\"status\":1,\"items\":[";
    for (int i = 0; i < 2000; ++i)
        record += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i % 7) + ",\"name\":\"coin\"}";
    record += "]}";
    const std::string body = gzipped(record);
    // The text is over ten times its packed size, so an output buffer sized as a small multiple of
    // the input would cut it short.
    ASSERT_GT(record.size(), body.size() * 10);
    answer(200, body);
    net()->sendHttp(18, "d", keep(), 0, 5);
    net()->sendHttp(19, "d", keep(), 0, 5);
    runClock(1);
    EXPECT_EQ(texts, (std::vector<std::string>{record, record}));
}

TEST_F(GameToolNetTransportTest, ABrokenOrOversizedReplyIsTheEmptyText) {
    const std::string whole = gzipped(std::string(1000, 'a'));
    EXPECT_EQ(GameToolNet::inflateReply(std::vector<char>(whole.begin(), whole.end())),
              std::string(1000, 'a'));
    // Gzip ends in an 8-byte trailer, so dropping 12 bytes also takes the last 4 bytes of the
    // compressed data. The stream never reaches its end, and the part that did unpack is not
    // returned.
    EXPECT_EQ(GameToolNet::inflateReply(std::vector<char>(whole.begin(), whole.end() - 12)), "");
    EXPECT_EQ(GameToolNet::inflateReply({}), "");
    // The cap is inclusive: exactly kMaxReplyBytes comes back whole, and one byte more gives the
    // empty text, not a shortened one.
    const std::string huge = gzipped(std::string(GameToolNet::kMaxReplyBytes + 1, 'h'));
    EXPECT_EQ(GameToolNet::inflateReply(std::vector<char>(huge.begin(), huge.end())), "");
    const std::string atCap = gzipped(std::string(GameToolNet::kMaxReplyBytes, 'h'));
    EXPECT_EQ(GameToolNet::inflateReply(std::vector<char>(atCap.begin(), atCap.end())).size(),
              GameToolNet::kMaxReplyBytes);

    // Acts 19, 20 and 26 take the empty text as their answer.
    answer(200, whole.substr(0, whole.size() - 12));
    net()->sendHttp(26, "d", keep(), 0, 5);
    runClock(1);
    EXPECT_EQ(texts, std::vector<std::string>{""});
}

TEST_F(GameToolNetTransportTest, ADownStatisticsGatewayIsTriedFourTimesThenFailsOnce) {
    answer(500, "down");
    // Three resends 5 seconds apart put the tries at 0, 5, 10 and 15. The callback hears nothing
    // until the last has failed, so there is one text for four requests.
    net()->sendHttp(26, "check", keep(), 3, 5);
    runClock(40);
    EXPECT_EQ(tryTimes, (std::vector<double>{0, 5, 10, 15}));
    EXPECT_EQ(texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_EQ(log->count("sendHttp_url:网络发送失败(基本http通信不成功)重发: "), 3u);
    EXPECT_TRUE(log->contains("sendHttp_url:网络发送失败:check"));
}

TEST_F(GameToolNetTransportTest, AFailedStatusTestIsResentThenFails) {
    answer(200, gzipped("{\"status\":2}"));
    // The HTTP exchange succeeds here, but status 2 fails the test of act 18. That uses up resends
    // just as a dead gateway does: one resend gives tries at 0 and 5.
    net()->sendHttp(18, "rec", keep(), 1, 5);
    runClock(20);
    EXPECT_EQ(tryTimes, (std::vector<double>{0, 5}));
    EXPECT_EQ(texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_TRUE(log->contains("sendHttp_url:网络发送失败(自己协议通信数据格式错误)重发"));
    EXPECT_TRUE(log->contains("sendHttp_url:网络发送失败:" + net()->getUrl(18) + "rec"));
}

TEST_F(GameToolNetTransportTest, AnActOfTheOtherTransportHasNoBaseAndFails) {
    // The callback is still told of the failure, although no request ever leaves for the peer.
    net()->sendHttp(7, "x", keep(), 0, 5);
    runClock(1);
    EXPECT_EQ(texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_EQ(peer->requestCount(), 0u);
    EXPECT_TRUE(net()->checkResponeDataStatus(0, "not json")); // the ad acts' test is the other's
    // The status has to be the number 1; the text "1" does not count.
    EXPECT_FALSE(net()->checkResponeDataStatus(13, "{\"status\":\"1\"}"));
}

TEST_F(GameToolNetTransportTest, DownloadsReportOnlyTheirEnd) {
    const std::string payload(64 * 1024, 'g');
    peer->setHandler([payload](const PeerRequest&) { return PeerReply{200, payload, "application/zip"}; });
    const std::string url = peer->base() + "/logs/file.bin";
    net()->downloadFile(url, writable + "file.bin", keep());
    // Running downloads are matched by address, not by target file. This one is dropped although
    // it names another file, and its callback is never called, so one text and one request remain.
    net()->downloadFile(url, writable + "file2.bin", keep());
    EXPECT_TRUE(log->contains("korvathAd_已经存在此下载:" + url));
    ASSERT_TRUE(peertest::pumpUntil([this] { return !texts.empty(); }));
    EXPECT_EQ(texts, std::vector<std::string>{"DOWNLOAD_SCUESS"});
    EXPECT_TRUE(log->contains("identifier is "));
    EXPECT_TRUE(log->contains("100.0%[total 64 KB]"));

    texts.clear();
    // A target outside the writable folder is refused before anything is fetched, so the request
    // count below stays at 1.
    net()->downloadFile(url, directory + "/outside.bin", keep());
    ASSERT_TRUE(peertest::pumpUntil([this] { return !texts.empty(); }));
    EXPECT_EQ(texts, std::vector<std::string>{"DOWNLOAD_FAIL"});
    EXPECT_EQ(peer->requestCount(), 1u);
}

} // namespace
