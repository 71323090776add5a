// A process killed after its prop and purchase records went out and before any reply came:
// the records it made are on disk, the next process sends them again with its own, their auto
// indexes go on where the killed process stopped, and the accepted replies empty the lists.
// The child runs no Java side (no JVM is ever started in this program); the gateway is a local
// peer of this process that holds its answer until the child is dead.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <json11.hpp>

#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "sdk/Tool/KorvathScramble.h"
#include "sdk/core/GameToolNet.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/core/KorvathSystem.h"
#include "sdk/stats/GTUser.h"
#include "support/KillTest.h"
#include "support/LocalPeer.h"

namespace {

// 2023-11-15 02:00:00 UTC.
constexpr int kNow = 1700013600;
constexpr const char* kPropAct = "act=111";
constexpr const char* kPurchaseAct = "act=114";

// The auto indexes of the records in a list, in order.
std::vector<int> indexes(const std::vector<json11::Json>& records) {
    std::vector<int> found;
    for (const json11::Json& record : records)
        found.push_back(record["ai"].int_value());
    return found;
}

class GTUserKillTest : public killtest::PeerKillTest {
protected:
    void SetUp() override {
        PeerKillTest::SetUp();
        KorvathSystem::setWallClock([] { return static_cast<double>(kNow); });
    }

    // The statistics gateway holds the prop and purchase uploads, then accepts them (gzipped, as
    // the gateway answers); everything else is answered at once.
    void startChild(const std::function<void()>& work) {
        const std::vector<uint8_t> accepted = KorvathScramble::gzip(R"({"status":1,"data":{"info":"ok"}})");
        startChildWithPeer(
            [work](int port) {
                pointGatewaysAt(port);
                KorvathFile::getInstance()->setGTStatisticsUser(true);
                work();
            },
            isRecordUpload, peertest::PeerReply(200, std::string(accepted.begin(), accepted.end())));
    }

    static bool isRecordUpload(const peertest::PeerRequest& request) {
        return request.target.find(kPropAct) != std::string::npos ||
               request.target.find(kPurchaseAct) != std::string::npos;
    }
    static void pointGatewaysAt(int port) {
        KorvathGateways::getInstance()->reset();
        for (const char* service : {"statistics", "remain", "adtrack", "other", "adsaccount", "newPush"})
            KorvathGateways::getInstance()->setBaseAddress(service,
                                                           "http://127.0.0.1:" + std::to_string(port));
    }

    // The records of every upload of that act that reached the peer, unscrambled, in order.
    std::vector<std::vector<json11::Json>> uploaded(const std::string& act) const {
        std::vector<std::vector<json11::Json>> found;
        for (const peertest::PeerRequest& request : peer->requests()) {
            if (request.target.find(act + "&data=") == std::string::npos) continue;
            const std::string data = request.target.substr(request.target.find("&data=") + 6);
            std::string error;
            const json11::Json body = json11::Json::parse(GameToolNet::getInstance()->decrypt(data), error);
            EXPECT_TRUE(error.empty()) << data;
            found.push_back(body["props"].array_items());
        }
        return found;
    }
    // Waits (bounded) until the peer has received an upload of each act.
    bool received(const std::vector<std::string>& acts) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
        for (;;) {
            bool all = true;
            for (const std::string& act : acts)
                all = all && !uploaded(act).empty();
            if (all) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    static gtuser2::GTUser* user() { return gtuser2::GTUser::getInstance(); }
};

TEST_F(GTUserKillTest, RecordsSentBeforeAKillAreSentAgainByTheNextProcessWithTheNextIndexes) {
    // The killed process buys with two props: prop records 1 and 2 and purchase record 1 go out.
    startChild([] {
        user()->setup(1);
        user()->purchase(3, 40, 0.99f, 2, {{5, 10}, {7, 1}}, 0, 0);
    });
    ASSERT_TRUE(received({kPropAct, kPurchaseAct}));
    killChild();
    ASSERT_EQ(uploaded(kPropAct).size(), 1u);
    EXPECT_EQ(indexes(uploaded(kPropAct)[0]), (std::vector<int>{1, 2}));
    EXPECT_EQ(indexes(uploaded(kPurchaseAct)[0]), (std::vector<int>{1}));
    release();

    // What the killed process left on disk.
    engine::UserDefault::getInstance()->reload();
    EXPECT_EQ(indexes(user()->_getUnsendProps()), (std::vector<int>{1, 2}));
    EXPECT_EQ(indexes(user()->_getUnsendPurchases()), (std::vector<int>{1}));

    // The next process (this one) changes a prop and buys again: each upload carries the
    // records of the killed process first, and the new ones take the next indexes.
    engine::Director::getInstance()->reset();
    pointGatewaysAt(peer->port());
    KorvathFile::getInstance()->setGTStatisticsUser(true);
    user()->setup(1);
    user()->updatePropNum(3, 8, 2, 2, {}, 0, 0);
    user()->purchase(3, 41, 1.99f, 2, {{9, 1}}, 0, 0);
    ASSERT_TRUE(peertest::settle());
    auto props = uploaded(kPropAct);
    const auto purchases = uploaded(kPurchaseAct);
    ASSERT_EQ(props.size(), 3u);
    // The two uploads of this process run side by side: they reach the peer in either order.
    std::sort(props.begin() + 1, props.end(),
              [](const std::vector<json11::Json>& a, const std::vector<json11::Json>& b) {
                  return a.size() < b.size();
              });
    EXPECT_EQ(indexes(props[1]), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(indexes(props[2]), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(indexes(purchases[1]), (std::vector<int>{1, 2}));
    EXPECT_EQ(purchases[1][1]["gais"], json11::Json(json11::Json::array{4}));

    // Accepted replies took every record they carried out of the lists.
    EXPECT_TRUE(user()->_getUnsendProps().empty());
    EXPECT_TRUE(user()->_getUnsendPurchases().empty());
    engine::UserDefault::getInstance()->reload();
    EXPECT_TRUE(user()->_getUnsendProps().empty());
    EXPECT_TRUE(user()->_getUnsendPurchases().empty());
}

} // namespace
