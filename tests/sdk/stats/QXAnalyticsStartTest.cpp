// The facade's start-up over the SDK's stored facts (first-install version, random user id).
#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/stats/QXAnalytics.h"
#include "support/EventLogTest.h"

namespace {

using analytics::TrackedEvent;
using Call = TrackedEvent::Call;

// The start-up sequence includes calls that are not events, such as user_set and auto_track, so
// these tests read the kit's full records as well as its events.
class QXAnalyticsStartTest : public eventlogtest::EventLogTest {
protected:
    static analytics::AnalyticsKit* kit() { return analytics::AnalyticsKit::getInstance(); }
    // Turns each record into one string, so a whole sequence can be compared at once: the call's
    // name, then a space and the event's name if it has one, as in "track_first TA_RegistUsr".
    static std::vector<std::string> calls() {
        std::vector<std::string> names;
        for (const TrackedEvent& record : kit()->getRecords())
            names.push_back(std::string(TrackedEvent::callName(record.call)) +
                            (record.name.empty() ? "" : " " + record.name));
        return names;
    }
};

TEST_F(QXAnalyticsStartTest, TheFirstVersionRegistersTheUserInSevenSteps) {
    DataManager::getInstance()->setUsrLevel(3);
    qx::QXAnalytics::getInstance()->init(2);
    EXPECT_TRUE(kit()->isInitialized());
    EXPECT_EQ(kit()->getConfig().mode, analytics::AnalyticsConfig::Mode::NORMAL);
    EXPECT_EQ(calls(), (std::vector<std::string>{"user_set", "track_first TA_RegistUsr", "super_properties",
                                                 "user_setOnce", "auto_track"}));
    // The indexes follow the sequence checked above: 0 is user_set, 1 track_first, 2
    // super_properties, 3 user_setOnce.
    const auto& records = kit()->getRecords();
    EXPECT_EQ(records[0].properties["ta_usrGroup"].int_value(), 2);
    // The id is random, so it is compared with the stored one and not with a fixed text.
    EXPECT_EQ(records[0].properties["ta_usrUUID"].string_value(),
              KorvathFile::getInstance()->getRandomUUID());
    EXPECT_TRUE(records[1].properties.object_items().empty());
    EXPECT_EQ(records[2].properties.dump(), R"({"ta_firstVer": 1, "ta_usrGroup": 2, "ta_usrLevel": 3})");
    // For the once-only properties just the types are checked, since ta_firstGameTime depends on
    // when the test runs.
    EXPECT_EQ(records[3].types.dump(),
              R"({"ta_firstGameTime": "date-time", "ta_firstUsrGroup": "int", "ta_firstVer": "int"})");
    EXPECT_TRUE(kit()->isAutoTrackEnabled());
    EXPECT_TRUE(kit()->getEvents("TA_UpdateUsr").empty());
}

TEST_F(QXAnalyticsStartTest, ALaterVersionSendsOnlyTheUpdateWithItsVersion) {
    // The result is dropped; the call matters because it happens while the version is still 1,
    // before relaunch and the change to 3. Made later, it could no longer stand for an older
    // install.
    KorvathFile::getInstance()->getFirstVersionCode(); // installed at version 1
    relaunch();
    setJava("appVersion", 3);
    qx::QXAnalytics::getInstance()->init(1);
    EXPECT_TRUE(kit()->getEvents("TA_RegistUsr").empty());
    const auto updates = kit()->getEvents("TA_UpdateUsr");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].properties.dump(), R"({"ta_currentVer": 3})");
    EXPECT_EQ(updates[0].types.dump(), R"({"ta_currentVer": "int"})");
}

} // namespace
