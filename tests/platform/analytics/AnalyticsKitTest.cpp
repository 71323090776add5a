#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "engine/engine.h"
#include "support/AnalyticsFixture.h"

using analytics::AnalyticsKit;

namespace {

class AnalyticsKitTest : public analyticstest::AnalyticsTest {
protected:
    AnalyticsKitTest() : AnalyticsTest("analytics") {}
};

} // namespace

TEST_F(AnalyticsKitTest, EventsAreKeptInOrderAndAppendedAsJsonLines) {
    kit()->track("before_init", json11::Json::object{{"n", 1}});
    kit()->init({"project", "https://receiver.example", analytics::AnalyticsConfig::Mode::DEBUG});
    kit()->track("after_init");

    EXPECT_TRUE(kit()->isInitialized());
    EXPECT_EQ(kit()->getConfig().appId, "project");
    ASSERT_EQ(kit()->getEvents().size(), 2u);
    EXPECT_EQ(kit()->getEvents()[0].name, "before_init");
    EXPECT_EQ(kit()->getEvents("after_init").size(), 1u);
    EXPECT_EQ(fileLines(), (std::vector<std::string>{R"({"event": "before_init", "properties": {"n": 1}})",
                                                     R"({"event": "after_init", "properties": {}})"}));
}

TEST_F(AnalyticsKitTest, PropertiesThatAreNotAnObjectBecomeAnEmptyOne) {
    engine::LogCapture log;
    kit()->track("odd", json11::Json::array{1, 2});
    ASSERT_EQ(kit()->getEvents().size(), 1u);
    EXPECT_TRUE(kit()->getEvents()[0].properties.is_object());
    EXPECT_TRUE(kit()->getEvents()[0].properties.object_items().empty());
    EXPECT_TRUE(log.contains("analytics: properties of odd are not an object"));
}

TEST_F(AnalyticsKitTest, ResetForgetsTheEventsButNotTheFile) {
    kit()->track("a");
    kit()->reset();
    EXPECT_TRUE(kit()->getEvents().empty());
    EXPECT_FALSE(kit()->isInitialized());
    EXPECT_EQ(fileLines().size(), 1u);
}
