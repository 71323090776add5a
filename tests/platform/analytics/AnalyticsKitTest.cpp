/*
 * Drives the analytics kit through its calls and compares two results of each call: the records
 * held in memory and the lines appended to the event log file. The fixture empties the test's
 * directory and resets the kit before each test, because the kit is one shared instance that would
 * otherwise carry events over. Later tests lower the kit's limits to watch old records drop out of
 * memory and the file being turned over.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "engine/engine.h"
#include "support/AnalyticsFixture.h"

using analytics::AnalyticsKit;

namespace {

class AnalyticsKitTest : public analyticstest::AnalyticsTest {
protected:
    // The area becomes a directory level above the test's own, which keeps these files apart from
    // those of other areas using the same fixture.
    AnalyticsKitTest() : AnalyticsTest("analytics") {}
};

} // namespace

TEST_F(AnalyticsKitTest, EventsAreKeptInOrderAndAppendedAsJsonLines) {
    // Tracking before init is deliberate: the event must be kept and written like the one tracked
    // afterwards, not dropped or held back.
    kit()->track("before_init", json11::Json::object{{"n", 1}});
    kit()->init({"project", "https://receiver.example", analytics::AnalyticsConfig::Mode::DEBUG});
    kit()->track("after_init");

    EXPECT_TRUE(kit()->isInitialized());
    EXPECT_EQ(kit()->getConfig().appId, "project");
    ASSERT_EQ(kit()->getEvents().size(), 2u);
    EXPECT_EQ(kit()->getEvents()[0].name, "before_init");
    // With a name, getEvents returns just the events of that name, hence one of the two.
    EXPECT_EQ(kit()->getEvents("after_init").size(), 1u);
    EXPECT_EQ(fileLines(), (std::vector<std::string>{R"({"event": "before_init", "properties": {"n": 1}})",
                                                     R"({"event": "after_init", "properties": {}})"}));
}

TEST_F(AnalyticsKitTest, PropertiesThatAreNotAnObjectBecomeAnEmptyOne) {
    // The capture has to exist before the call, since the warning is logged while the event is
    // tracked.
    engine::LogCapture log;
    kit()->track("odd", json11::Json::array{1, 2});
    ASSERT_EQ(kit()->getEvents().size(), 1u);
    EXPECT_TRUE(kit()->getEvents()[0].properties.is_object());
    EXPECT_TRUE(kit()->getEvents()[0].properties.object_items().empty());
    EXPECT_TRUE(log.contains("analytics: properties of odd are not an object"));
}

TEST_F(AnalyticsKitTest, ResetForgetsTheEventsButNotTheFile) {
    kit()->track("a");
    // Reset clears memory and the initialized state but leaves the line already written, which is
    // why the fixture removes the directory itself as well.
    kit()->reset();
    EXPECT_TRUE(kit()->getEvents().empty());
    EXPECT_FALSE(kit()->isInitialized());
    EXPECT_EQ(fileLines().size(), 1u);
}

namespace {

using analytics::AnalyticsProperties;
using analytics::TrackedEvent;

} // namespace

TEST_F(AnalyticsKitTest, EachCallIsOneTypedRecordInMemoryAndInTheFile) {
    // 7 and 7.0 are equal as numbers but pass as int and double, and the recorded types must keep
    // them apart.
    const AnalyticsProperties item = AnalyticsProperties().setNumber("id", 7).setNumber("worth", 7.0);
    const AnalyticsProperties properties = AnalyticsProperties()
                                               .setNumber("n", 40)
                                               .setNumber("seconds", 40.0)
                                               .setString("s", "40")
                                               .setBool("b", true)
                                               .setDateTime("at", "Tue Nov 14 22:13:20 2023\n")
                                               .setList("texts", std::vector<std::string>{"7", "12"})
                                               .setList("items", std::vector<AnalyticsProperties>{item})
                                               .setJsonObject("one", item);
    kit()->track("plain", properties);
    kit()->trackFirst("first", AnalyticsProperties());
    kit()->trackUpdatable("updated", AnalyticsProperties().setNumber("n", 1), "id-1");
    kit()->userSet(AnalyticsProperties().setString("u", "x"));
    kit()->userSetOnce(AnalyticsProperties().setDateTime("at", "then\n"));
    kit()->userAdd(AnalyticsProperties().setNumber("count", 1));
    kit()->setSuperProperties(AnalyticsProperties().setNumber("group", 2));
    kit()->enableAutoTrack();

    const auto& records = kit()->getRecords();
    ASSERT_EQ(records.size(), 8u);
    // The names come in alphabetical order, not the order of the set calls, because json11 keeps
    // an object's members in a sorted map. A list of objects describes its element's members in
    // turn.
    const char* const types = R"({"at": "date-time", "b": "bool", "items": {"object list": [)"
                              R"({"id": "int", "worth": "double"}]}, "n": "int", "one": {"object": )"
                              R"({"id": "int", "worth": "double"}}, "s": "text", "seconds": "double", )"
                              R"("texts": "text list"})";
    EXPECT_EQ(records[0].types.dump(), types);
    EXPECT_TRUE(records[0].properties["n"].is_int());
    EXPECT_FALSE(records[0].properties["seconds"].is_int());
    // The three tracks are the events; the rest are calls only.
    ASSERT_EQ(kit()->getEvents().size(), 3u);
    EXPECT_EQ(kit()->getEvents()[1].call, TrackedEvent::Call::TrackFirst);
    // Events leave out the user calls, so index 2 is the updatable track, the third of the three.
    EXPECT_EQ(kit()->getEvents()[2].eventId, "id-1");
    EXPECT_EQ(kit()->getSuperProperties().dump(), R"({"group": 2})");
    EXPECT_TRUE(kit()->isAutoTrackEnabled());

    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 8u); // the date-time's line feed is escaped, so one line a call
    EXPECT_EQ(lines[0].find(R"({"call": "track", "event": "plain", "properties": {"at": )"), 0u) << lines[0];
    // The closing brace in the searched text also requires the types to be the last member of the
    // line.
    EXPECT_NE(lines[0].find(std::string(R"("types": )") + types + "}"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], R"({"call": "track_first", "event": "first", "properties": {}, "types": {}})");
    EXPECT_EQ(lines[2], R"({"call": "track_update", "event": "updated", "event_id": "id-1", )"
                        R"("properties": {"n": 1}, "types": {"n": "int"}})");
    // Lines follow the order of the calls, so index 5 is userAdd. It is no event and its line has
    // no event name.
    EXPECT_EQ(lines[5], R"({"call": "user_add", "properties": {"count": 1}, "types": {"count": "int"}})");
    EXPECT_EQ(lines[7], R"({"call": "auto_track", "properties": {}, "types": {}})");
}

TEST_F(AnalyticsKitTest, MemoryKeepsTheLatestRecordsWhileTheCountsGoOn) {
    // The first limit is the file's size in bytes, large enough here to keep turnover out of the
    // test; the second is the number of records in memory.
    kit()->setLimits(1 << 20, 8);
    for (int i = 0; i < 100; ++i) {
        kit()->track("e", json11::Json::object{{"i", i}});
        kit()->userAdd(AnalyticsProperties().setNumber("n", 1));
    }
    EXPECT_EQ(kit()->getTrackedCount(), 100u);
    // Each round makes one event and one user call, so 100 rounds count 100 tracked events but 200
    // records, whatever memory has dropped.
    EXPECT_EQ(kit()->getRecordCount(), 200u);
    // The number kept may be below the limit, so the expected values are worked out from the size:
    // with 8 events left, they would run from 92 to 99.
    const auto& events = kit()->getEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_LE(events.size(), 8u);
    EXPECT_LE(kit()->getRecords().size(), 8u);
    // The newest are kept, in order.
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].properties["i"].int_value(), static_cast<int>(100 - events.size() + i));
}

TEST_F(AnalyticsKitTest, TheFileIsTurnedOverPastItsSizeKeepingOnePreviousFile) {
    const std::string line = R"({"event": "e", "properties": {"pad": "0123456789"}})";
    // The extra 5 are the line feeds, so five lines fill the file exactly and the sixth turns it
    // over.
    kit()->setLimits(line.size() * 5 + 5, 16); // five lines a file
    for (int i = 0; i < 23; ++i)
        kit()->track("e", json11::Json::object{{"pad", "0123456789"}});
    EXPECT_EQ(fileLines().size(), 3u);
    std::ifstream previous(kit()->getEventLogPath() + ".1");
    int previousLines = 0;
    for (std::string text; std::getline(previous, text); ++previousLines)
        EXPECT_EQ(text, line);
    EXPECT_EQ(previousLines, 5);
    EXPECT_LE(std::filesystem::file_size(kit()->getEventLogPath()), line.size() * 5 + 5);
}

TEST_F(AnalyticsKitTest, AnEarlierRunsFileCountsTowardsItsSize) {
    const std::string line = R"({"event": "e", "properties": {}})";
    {
        // The block closes the stream, so the four lines are on disk before the kit looks at the
        // file.
        std::ofstream earlier(kit()->getEventLogPath());
        for (int i = 0; i < 4; ++i)
            earlier << line << '\n';
    }
    // Room for exactly five lines with their line feeds: the four earlier ones and the next. If
    // the kit counted only its own writes, the sixth line would not start a new file.
    kit()->setLimits((line.size() + 1) * 5, 16);
    kit()->track("e");
    EXPECT_EQ(fileLines().size(), 5u);
    kit()->track("e");
    EXPECT_EQ(fileLines().size(), 1u);
}
