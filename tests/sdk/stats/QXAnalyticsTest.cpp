#include <fstream>
#include <string>

#include "analytics/AnalyticsKit.h"
#include "engine/engine.h"
#include "platform/analytics/support/AnalyticsFixture.h"
#include "sdk/stats/QXAnalytics.h"

namespace {

class QXAnalyticsTest : public analyticstest::AnalyticsTest {
protected:
    QXAnalyticsTest() : AnalyticsTest("sdk-stats") {}
};

} // namespace

TEST_F(QXAnalyticsTest, ACoinGainIsReportedWithItsSourceAndAmount) {
    qx::QXAnalytics::getInstance()->onGetRes_Coin(1000, "首次进入游戏");

    const auto& events = kit()->getEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "TA_RES_GET_COIN");
    EXPECT_EQ(events[0].properties,
              json11::Json(json11::Json::object{{"ta_res_source", "首次进入游戏"}, {"ta_res_num", 1000}}));

    std::ifstream in(kit()->getEventLogPath());
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(
        line,
        R"({"event": "TA_RES_GET_COIN", "properties": {"ta_res_num": 1000, "ta_res_source": "首次进入游戏"}})");
}
