// The worth-event engine: the events of "ad_worth_event.json" in byte order of their keys, the
// version gate of the 3-second tick, the start-up send, and the Facebook queue with its stored
// texts, its repair and its drain. Whenever a report leaves, the store's file already holds its
// effects.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/worth/support/WorthEventTest.h"

namespace {

using ad::AdWorthEventUtils;

// Drives the engine through the steps of a process: events file, versions and stored queue are
// written first, since the engine reads them when its first getInstance() creates it, and then the
// clock is run and the Java calls are read. A tick checks the events, reports analytics for those
// that pass, adds their Facebook numbers to the queue and hands on one queue entry. Tests that
// need a second load destroy the instance or relaunch; changing the store under a living engine
// would not change its queue.
class AdWorthEventUtilsTest : public worthtest::WorthEventTest {
protected:
    static AdWorthEventUtils* engine() { return AdWorthEventUtils::getInstance(); }
    static bool ticking() {
        // The timer is found by key and target together. Asking for the target creates the engine
        // if there is none yet, so this can itself be what starts the tick.
        return engine::Director::getInstance()->getScheduler()->isScheduled(AdWorthEventUtils::kTimerKey,
                                                                            AdWorthEventUtils::getInstance());
    }
    // The analytics event types the log handed on, in order.
    static std::vector<int> analyticsTypes(const std::vector<std::string>& calls) {
        std::vector<int> types;
        for (const auto& record : analyticsRecords(calls))
            types.push_back(record.second["event_type_int"].int_value());
        return types;
    }
    // The install's first version and the worth events' start version, as a new process reads them.
    void versions(int first, int start) {
        KorvathPlatform::setIntForKey("StatisticsFirstVersionCode", first);
        store()->setIntegerForKey(KorvathAppConfig::kStartVersionKey, start);
        // Both versions have to be stored before the relaunch, because they are read afresh after
        // it. Log mode and network are then set again for the new run, and the last call drops
        // what the start itself reported.
        relaunch();
        KorvathTool::SetLogMode(true);
        setNetwork(true);
        qorAnalytics::QorGoogleAnalytics::getInstance();
        javaCalls();
    }
    // In both texts an asterisk follows every item, the last one included: "8*3*" with "1.5*0*" is
    // event 8 with 1.5, then event 3 with 0.
    void storeQueue(const std::string& numbers, const std::string& values) {
        store()->setStringForKey(AdWorthEventUtils::kQueueTypesKey, numbers);
        store()->setStringForKey(AdWorthEventUtils::kQueueValuesKey, values);
    }
    // Runs the clock for exactly one interval, so one call is one tick and at most one Facebook
    // entry leaves.
    void tick() { runClock(AdWorthEventUtils::kTickSeconds); }
};

// For plain ASCII the signed and the usual unsigned form agree. A byte such as 0xE2 becomes
// 0xFFFFFFFFFFFFFFE2 before the XOR and flips the upper bits as well, so a change to unsigned char
// would alter the hash of any text with such bytes. The null pointer hashes like the empty text,
// to the starting value.
TEST_F(AdWorthEventUtilsTest, TheHashIsSixtyFourBitFnv1aOfSignedBytes) {
    const struct {
        const char* text;
        uint64_t hash;
    } rows[] = {
        {"", 0xcbf29ce484222325ULL},
        {"a", 0xaf63dc4c8601ec8cULL},
        {"foobar", 0x85944171f73967e8ULL},
        // Bytes above 0x7f are sign-extended before the XOR (unsigned bytes give 0x56404b1b885094a6).
        {"\xE2\x80\x9D", 0x7a2cf6e7326d0da6ULL},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ad::hash_(row.text), row.hash) << row.text;
    EXPECT_EQ(ad::hash_(nullptr), 0xcbf29ce484222325ULL);
}

// Byte order puts "eventType10" before "eventType2", because '1' is less than '2', and "a" before
// "b" although the file names "b" first. The analytics reports 90, 45 and 46 leave in one tick,
// but the Facebook numbers 1, 2 and 3 need three, the first of them in the tick that queued it.
TEST_F(AdWorthEventUtilsTest, EventsAreCreatedInByteOrderOfTheirKeysAndSentInThatOrder) {
    packageEvents(R"({"events": {
        "eventType2": {"b": {"eventName": "e2b", "sendFirebase": 46, "sendFacebook": 3},
                       "a": {"eventName": "e2a", "sendFirebase": 45, "sendFacebook": 2}},
        "eventType10": {"z": {"eventName": "e10", "sendFirebase": 90, "sendFacebook": 1}}}})");
    std::vector<std::string> order;
    for (const ad::AdWorthEvent* event : engine()->getEvents())
        order.push_back(event->typeKey + "/" + event->_getStringParameter("eventName"));
    EXPECT_EQ(order, (std::vector<std::string>{"eventType10/e10", "eventType2/e2a", "eventType2/e2b"}));
    tick();
    const std::vector<std::string> calls = javaCalls();
    EXPECT_EQ(analyticsTypes(calls), (std::vector<int>{90, 45, 46})) << "all three in the same tick";
    EXPECT_EQ(facebookCalls(calls), (std::vector<std::string>{"1, 0.0"}));
    tick();
    EXPECT_EQ(facebookCalls(javaCalls()), (std::vector<std::string>{"2, 0.0"}));
    tick();
    EXPECT_EQ(facebookCalls(javaCalls()), (std::vector<std::string>{"3, 0.0"}));
    // A fourth tick finds nothing: the events are once-only and have not queued themselves again.
    tick();
    EXPECT_TRUE(facebookCalls(javaCalls()).empty());
    EXPECT_EQ(onDisk(AdWorthEventUtils::kQueueTypesKey), "");
}

// The gate closes when the first version is below the start version, 100 against 101, and opens
// when they are equal. The start-up send does not ask the gate and hands its Facebook event on
// directly, without a tick.
TEST_F(AdWorthEventUtilsTest, AnEarlierFirstVersionClosesTheTickButNotTheStartUpSend) {
    const char* const file = R"({"events": {"eventType5": {
        "start": {"timeKey": 1, "worthKey": 1, "timeIntervalMins": 1, "isSendWithGameStart": true,
                  "sendFacebook": 8},
        "later": {"timeKey": 2, "worthKey": 2, "timeIntervalMins": 1, "sendFacebook": 9}},
        "eventType11": {"purchase": {"sendFacebook": 6}}}})";
    versions(100, 101);
    packageEvents(file);
    counters()->updataUnsendWorth(1, 12.5f);
    counters()->updataUnsendWorth(2, 3.0f);
    counters()->totalPlaySeconds = 600;
    engine();
    EXPECT_TRUE(log->contains("adworth get first version 100,event version 101,close"));
    EXPECT_FALSE(ticking());
    counters()->totalPlaySeconds = 600;
    engine()->sendTotalWorthForEventByGame();
    EXPECT_EQ(facebookCalls(javaCalls()), (std::vector<std::string>{"8, 12.5"}));
    // The other type-5 event passed too: its effects stay, nothing of it is sent.
    EXPECT_EQ(counters()->unsendWorth(2), 0.0f);
    // Type 5 moves its record to the present play time, 600, and not by its one-minute step to 60
    // as type 3 would. The event without the start flag thus loses its 3.0 of worth and its
    // waiting time with nothing sent.
    EXPECT_EQ(counters()->getLastTimeStamp(2), 600);
    EXPECT_TRUE(engine()->getFacebookEventTypes().empty());
    counters()->updatePurchaseIncreaseValue(1.0f);
    tick();
    // A purchase check that ran would have set the increase back to 0.
    EXPECT_EQ(counters()->purchaseIncrease, 1.0f) << "no tick runs";

    versions(101, 101);
    packageEvents(file);
    engine();
    EXPECT_TRUE(log->contains("adworth get first version 101,event version 101,start"));
    EXPECT_TRUE(ticking());
}

// Offline, a tick neither checks an event nor drains the queue, so the purchase is not used up
// while it could not be reported. Back online, one tick does both: the older entry 7 leaves first,
// and the purchase is consumed while its own number 6 waits behind it.
TEST_F(AdWorthEventUtilsTest, WithoutTheNetworkNoConditionRuns) {
    packageEvents(R"({"events": {"eventType11": {"purchase": {"sendFacebook": 6}}}})");
    storeQueue("7*", "1.5*");
    counters()->updatePurchaseIncreaseValue(2.0f);
    setNetwork(false);
    engine();
    tick();
    engine()->sendTotalWorthForEventByGame();
    EXPECT_EQ(counters()->purchaseIncrease, 2.0f);
    EXPECT_TRUE(facebookCalls(javaCalls()).empty());
    setNetwork(true);
    tick();
    EXPECT_EQ(facebookCalls(javaCalls()), (std::vector<std::string>{"7, 1.5"}));
    EXPECT_EQ(counters()->purchaseIncrease, 0.0f);
}

// The numbers decide the length of the queue. If there are fewer values than numbers, the values
// go to the entries numbered 8 in order and the others get 0: "3*8*8*" with "4*" becomes 0, 4, 0.
// An unreadable number such as "x" becomes 0 and keeps its place, so the pairs behind it do not
// shift.
TEST_F(AdWorthEventUtilsTest, TheStoredQueueIsReadAndRepaired) {
    const struct {
        const char* numbers;
        const char* values;
        std::vector<int> types;
        std::vector<float> read;
        const char* stored; // the values' text after the load
    } rows[] = {
        {"8*3*", "1.5*0*", {8, 3}, {1.5f, 0}, "1.5*0*"},
        {"8*3*", "2.5*", {8, 3}, {2.5f, 0}, "2.5*0*"},
        {"3*", "", {3}, {0}, "0*"},
        {"3*8*8*", "4*", {3, 8, 8}, {0, 4, 0}, "0*4*0*"},
        {"x*12*", "1*2*", {0, 12}, {1, 2}, "1*2*"},
        {"", "", {}, {}, ""},
    };
    for (const auto& row : rows) {
        AdWorthEventUtils::destroyInstance();
        storeQueue(row.numbers, row.values);
        EXPECT_EQ(engine()->getFacebookEventTypes(), row.types) << row.numbers << " " << row.values;
        EXPECT_EQ(engine()->getFacebookEventValues(), row.read) << row.numbers << " " << row.values;
        // The repaired text is written back during the load, so the next start finds two lists of
        // equal length.
        EXPECT_EQ(onDisk(AdWorthEventUtils::kQueueValuesKey), row.stored) << row.numbers << " " << row.values;
    }
}

// The once-only state and the queue entry must reach the disk before the first report. Reported
// first and saved later, a killed process would either send the event again or lose its Facebook
// part.
TEST_F(AdWorthEventUtilsTest, ANewEntryIsOnTheDiskBeforeAnyReportOfItsEventLeaves) {
    packageEvents(R"({"events": {"eventType12": {"first": {"eventName": "awe_first", "sendFacebook": 8,
                                                           "sendFirebase": 45}}}})");
    // An older entry is handed on first, so the new one waits in the queue.
    storeQueue("3*", "0*");
    counters()->firstDayMark = 1;
    // The mark is stored as well as set in the running counters, so that a reading from the store
    // finds it too.
    store()->setIntegerForKey(ad::AdWorthEventDataUtils::kFirstDayMarkKey, 1);
    engine();
    tick();
    const std::vector<std::string> calls = javaCalls();
    ASSERT_EQ(analyticsTypes(calls), (std::vector<int>{45}));
    EXPECT_EQ(facebookCalls(calls), (std::vector<std::string>{"3, 0.0"}));
    // What a process killed right after those reports would have left.
    EXPECT_EQ(onDisk("awe_first"), "2");
    EXPECT_EQ(onDisk(AdWorthEventUtils::kQueueTypesKey), "8*");
    EXPECT_EQ(onDisk(AdWorthEventUtils::kQueueValuesKey), "0*");
    restart();
    setNetwork(true);
    // The events are emptied for the second run, so the number 8 that leaves can only come from
    // the stored queue.
    packageEvents(R"({"events": {}})");
    engine();
    tick();
    EXPECT_EQ(facebookCalls(javaCalls()), (std::vector<std::string>{"8, 0.0"}));
    EXPECT_EQ(onDisk(AdWorthEventUtils::kQueueTypesKey), "");
}

// A missing file, broken JSON, a wrong top level and an entry that is no object end the same way:
// a log line and an empty event list. The timer still starts, because entries queued by an earlier
// run must go out even if no new event can arise.
TEST_F(AdWorthEventUtilsTest, AMissingOrBrokenFileGivesNoEventsWhileTheQueueStillDrains) {
    const struct {
        const char* text; // null: no file
        const char* logged;
    } rows[] = {
        {nullptr, "worth events: no ad_worth_event.json, no events"},
        {"{\"events\": ", "worth events: ad_worth_event.json does not parse"},
        {"[1, 2]", "worth events: ad_worth_event.json has no \"events\" object"},
        {R"({"events": {"eventType1": 5, "eventType2": {"bad": "text"}}})",
         "worth events: bad of eventType2 is no object"},
    };
    for (const auto& row : rows) {
        // The instance and the file of the row before are both removed, so the row without a text
        // really has no file, and the engine() call below loads again.
        AdWorthEventUtils::destroyInstance();
        std::remove((resources + "/" + AdWorthEventUtils::kEventsFile).c_str());
        if (row.text) packageEvents(row.text);
        storeQueue("5*", "2*");
        log->clear();
        EXPECT_TRUE(engine()->getEvents().empty()) << row.logged;
        EXPECT_TRUE(log->contains(row.logged)) << row.logged;
        EXPECT_TRUE(ticking()) << row.logged;
        javaCalls();
        tick();
        EXPECT_EQ(facebookCalls(javaCalls()), (std::vector<std::string>{"5, 2.0"})) << row.logged;
    }
}

// Reads the shipped sample from the source tree. An empty inert reason means that interval and
// keys are usable. If the file could not be opened, the text would be empty and the comparison of
// the types would fail. Exactly one type-5 event may carry the start flag.
TEST_F(AdWorthEventUtilsTest, TheSampleFileHasOneWellFormedEventOfEachType) {
    std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/assets/ad_worth_event.json");
    std::ostringstream text;
    text << in.rdbuf();
    packageEvents(text.str());
    std::vector<std::string> types;
    int sentAtStart = 0;
    for (const ad::AdWorthEvent* event : engine()->getEvents()) {
        types.push_back(event->typeKey);
        EXPECT_EQ(event->inertReason(), "") << event->typeKey;
        if (event->typeKey == "eventType5" && event->isSendWithGameStart) ++sentAtStart;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"eventType1", "eventType10", "eventType11", "eventType12",
                                               "eventType2", "eventType3", "eventType4", "eventType5",
                                               "eventType6", "eventType7", "eventType8", "eventType9"}));
    EXPECT_EQ(sentAtStart, 1);
}

} // namespace
