#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "analytics/AnalyticsKit.h"
#include "engine/engine.h"
#include "sdk/stats/QXAnalytics.h"

namespace {

class QXAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(MERIVAND_BINARY_DIR) / "test-tmp" / "sdk-stats" /
              (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        engine::FileUtils::getInstance()->configureWritablePath(dir.string());
        kit()->reset();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static analytics::AnalyticsKit* kit() { return analytics::AnalyticsKit::getInstance(); }

    std::filesystem::path dir;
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
