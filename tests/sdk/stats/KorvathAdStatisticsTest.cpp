#include <algorithm>
#include <string>
#include <vector>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/support/GatewayTest.h"
#include "sdk/stats/KorvathAdStatistics.h"

namespace {

// The reports against a local "other" service whose replies the test sets per page.
class KorvathAdStatisticsTest : public gatewaytest::GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        peer->setHandler([this](const peertest::PeerRequest& request) {
            if (request.path.find("testAdPosDay.php") != std::string::npos)
                return peertest::PeerReply(200, dayReply);
            if (request.path.find("testAdPos.php") != std::string::npos) return peertest::PeerReply(200, "1");
            return peertest::PeerReply(200, vipReply);
        });
        KorvathFile::getInstance()->getFirstLaunchMin(); // the first launch is now
    }
    static KorvathAdStatistics* stats() { return KorvathAdStatistics::getInstance(); }
    static KorvathFile* file() { return KorvathFile::getInstance(); }
    // The targets (path and query) that reached the peer since the last look, sorted: reports
    // sent together run side by side and may arrive in either order.
    std::vector<std::string> reached() {
        EXPECT_TRUE(peertest::settle());
        std::vector<std::string> targets;
        const auto requests = peer->requests();
        for (size_t i = _seen; i < requests.size(); ++i)
            targets.push_back(requests[i].target);
        _seen = requests.size();
        return sorted(targets);
    }
    static std::vector<std::string> sorted(std::vector<std::string> targets) {
        std::sort(targets.begin(), targets.end());
        return targets;
    }
    void clickInterstitials(int count) {
        for (int i = 0; i < count; ++i)
            file()->addTotalInterstitialAdClickNum();
    }

    peertest::Shared<std::string> dayReply{"1"};
    peertest::Shared<std::string> vipReply{R"({"status": 1})"};

private:
    size_t _seen = 0;
};

const std::string kPos = "/other/www/wwwroot/testAdPos.php?packname=org.merivand.game&pos=";
const std::string kDay = "/other/www/wwwroot/testAdPosDay.php?packname=org.merivand.game&times=";

TEST_F(KorvathAdStatisticsTest, ClosedTheShowsAreNeitherCountedNorSent) {
    stats()->sendAdPositionShow("inter_win");
    EXPECT_TRUE(reached().empty());
    EXPECT_EQ(file()->getAdShowForDay(1), 0);
    EXPECT_EQ(file()->getLastSendAdShowDay(), 0);
}

TEST_F(KorvathAdStatisticsTest, TheFirstShowEverCountsOneAndSendsOnlyItsPosition) {
    stats()->setOpenAdPositionShowAdStatistics();
    stats()->sendAdPositionShow("inter_win");
    EXPECT_EQ(reached(), std::vector<std::string>{kPos + "inter_win_1"});
    EXPECT_EQ(file()->getAdShowForDay(1), 1);
    EXPECT_EQ(file()->getLastSendAdShowDay(), 1);
    stats()->sendAdPositionShow("inter_win");
    stats()->sendAdPositionShow("Resume");
    EXPECT_EQ(reached(), sorted({kPos + "inter_win_2", kPos + "Resume_1"}));
    EXPECT_EQ(file()->getAdShowForDay(1), 3);
}

TEST_F(KorvathAdStatisticsTest, ALaterDaysFirstShowSendsTheEarlierDaysCountOnce) {
    stats()->setOpenAdPositionShowAdStatistics();
    for (int i = 0; i < 3; ++i)
        stats()->sendAdPositionShow("inter_win");
    reached();
    advance(2 * 86400); // day 3
    stats()->sendAdPositionShow("inter_lose");
    EXPECT_EQ(reached(), sorted({kDay + "3&spareDay=1", kPos + "inter_lose_1"}));
    EXPECT_EQ(file()->getLastSendAdShowDay(), 3);
    stats()->sendAdPositionShow("inter_lose");
    EXPECT_EQ(reached(), std::vector<std::string>{kPos + "inter_lose_2"});
    EXPECT_EQ(file()->getAdShowForDay(3), 2);
}

TEST_F(KorvathAdStatisticsTest, AnUnconfirmedDailyReportIsMadeAgainAtTheNextShow) {
    stats()->setOpenAdPositionShowAdStatistics();
    stats()->sendAdPositionShow("inter_win");
    reached();
    advance(86400);
    dayReply = "0";
    stats()->sendAdPositionShow("inter_win");
    EXPECT_EQ(reached(), sorted({kDay + "1&spareDay=1", kPos + "inter_win_2"}));
    EXPECT_EQ(file()->getLastSendAdShowDay(), 1);
    dayReply = "1";
    stats()->sendAdPositionShow("inter_win");
    EXPECT_EQ(reached(), sorted({kDay + "1&spareDay=1", kPos + "inter_win_3"}));
    EXPECT_EQ(file()->getLastSendAdShowDay(), 2);
}

TEST_F(KorvathAdStatisticsTest, TheVipReportGoesAfterTheTenthClickUntilConfirmed) {
    clickInterstitials(9);
    stats()->sendAdVipUser();
    EXPECT_TRUE(reached().empty());

    clickInterstitials(1);
    file()->setDeviceId("device-7");
    vipReply = R"({"status": 0})";
    stats()->sendAdVipUser();
    const auto first = reached();
    ASSERT_EQ(first.size(), 1u);
    const std::string prefix = "/other/www/wwwroot/gateway.php?act=301&data=";
    ASSERT_EQ(first[0].compare(0, prefix.size(), prefix), 0) << first[0];
    EXPECT_EQ(KorvathTool::getInstance()->decrypt(first[0].substr(prefix.size())),
              R"({"gghm": "device-7", "pn": "org.merivand.game"})");
    EXPECT_FALSE(file()->getAdVipUserSend());

    vipReply = R"({"status": "1"})"; // a text is no confirmation
    stats()->sendAdVipUser();
    EXPECT_EQ(reached().size(), 1u);
    EXPECT_FALSE(file()->getAdVipUserSend());

    vipReply = R"({"status": 1})";
    stats()->sendAdVipUser();
    EXPECT_EQ(reached().size(), 1u);
    EXPECT_TRUE(file()->getAdVipUserSend());
    stats()->sendAdVipUser();
    EXPECT_TRUE(reached().empty());
}

} // namespace
