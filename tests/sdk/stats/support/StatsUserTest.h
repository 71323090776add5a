#pragma once
// Per-user statistics tests: a fresh install whose engine settings store lives in the test's
// own folder, the statistics and retention gateways on a local peer (act-18 replies gzipped as
// the gateway sends them), the clock at 01:00 of a local (UTC) day, the user in the sample.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/UserDefault.h"
#include "host_support/JavaSide.h"
#include "sdk/Tool/KorvathScramble.h"
#include "sdk/core/GameToolNet.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/support/GatewayTest.h"
#include "sdk/stats/GTUser.h"

namespace statsusertest {

// 2023-11-15 01:00:00 UTC.
constexpr int kDayStart = 1700006400;

struct SentUpload {
    std::string path;
    json11::Json payload;
};

class StatsUserTest : public gatewaytest::GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        engine::UserDefault::getInstance()->reload();
        setNow(kDayStart + 3600);
        KorvathFile::getInstance()->getFirstLaunchMin(); // the first launch is now
        KorvathFile::getInstance()->setGTStatisticsUser(true);
        peer->setHandler([this](const peertest::PeerRequest& request) {
            const std::string query = request.target.substr(request.target.find('?') + 1);
            if (query.compare(0, 7, "act=113") == 0) return peertest::PeerReply(200, gzipped(userReply));
            if (query.compare(0, 7, "act=111") == 0 || query.compare(0, 7, "act=114") == 0)
                return recordReply.get().empty() ? peertest::PeerReply(500, "")
                                                 : peertest::PeerReply(200, gzipped(recordReply));
            return peertest::PeerReply(200, otherReply);
        });
    }
    void TearDown() override {
        GatewayTest::TearDown();
        engine::UserDefault::getInstance()->reload();
    }

    static gtuser2::GTUser* user() { return gtuser2::GTUser::getInstance(); }
    static gtuser2::GTDataUser* record() { return user()->getUserData(); }
    static gtuser2::GTDataDay* today() { return record()->getDay(user()->getDayIndex()); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static void setNetwork(bool on) {
        hostsupport::JavaSide::get().setStaticBool("common/platform", "networkAvailable", on);
    }
    // The next process of the install, its settings read back from the file, the recorder set up.
    void restart() {
        ASSERT_TRUE(peertest::settle());
        relaunch();
        engine::UserDefault::getInstance()->reload();
        KorvathFile::getInstance()->setGTStatisticsUser(true);
        user()->setup(1);
    }

    // The statistics uploads (act 113, 111, 114) that reached the peer since the last look, each
    // payload unscrambled.
    std::vector<SentUpload> uploads() {
        EXPECT_TRUE(peertest::settle());
        std::vector<SentUpload> sent;
        const auto requests = peer->requests();
        for (; _seen < requests.size(); ++_seen) {
            const std::string& target = requests[_seen].target;
            const size_t data = target.find("&data=");
            if (target.find("/statistics/") == std::string::npos || data == std::string::npos) continue;
            std::string error;
            const std::string text = GameToolNet::getInstance()->decrypt(target.substr(data + 6));
            sent.push_back({target.substr(0, data), json11::Json::parse(text, error)});
            EXPECT_TRUE(error.empty()) << text;
        }
        return sent;
    }
    static std::string gzipped(const std::string& text) {
        const std::vector<uint8_t> bytes = KorvathScramble::gzip(text);
        return std::string(bytes.begin(), bytes.end());
    }

    peertest::Shared<std::string> userReply{R"({"status":1,"data":{"info":"ok"}})"};
    peertest::Shared<std::string> recordReply{R"({"status":1,"data":{"info":"ok"}})"};
    peertest::Shared<std::string> otherReply{"{}"};

private:
    size_t _seen = 0;
};

inline const std::string kUserPath = "/statistics/www/wwwroot/gateway.php?act=113";
inline const std::string kPropPath = "/statistics/www/wwwroot/gateway.php?act=111";
inline const std::string kPurchasePath = "/statistics/www/wwwroot/gateway.php?act=114";

} // namespace statsusertest
