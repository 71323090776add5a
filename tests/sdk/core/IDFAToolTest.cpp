/*
 * Drives an id lookup that answers at once when an id is stored and otherwise queues the callback
 * and polls every second until one appears. The tests play the part of the source by writing the
 * id into the user defaults, step the director second by second, and read from calls who was
 * answered with what. The director is reset before and after each test, so no poll carries over
 * into the next.
 */
#include "sdk/core/IDFATool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "support/ResourceTest.h"

namespace {

class IDFAToolTest : public resourcetest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        director = engine::Director::getInstance();
        director->reset();
    }
    void TearDown() override {
        director->reset();
        ResourceTest::TearDown();
    }
    static IDFATool* tool() { return IDFATool::getInstance(); }
    static void store(const std::string& id) {
        engine::UserDefault::getInstance()->setStringForKey(IDFATool::kStoreKey, id);
    }
    bool polling() const { return director->getScheduler()->isScheduled(IDFATool::kPollKey, tool()); }
    void seconds(int count) {
        for (int i = 0; i < count; ++i)
            director->step(1.0f);
    }
    std::function<void(const std::string&)> keep(const std::string& name) {
        return [this, name](const std::string& id) { calls.push_back(name + ":" + id); };
    }

    engine::Director* director = nullptr;
    std::vector<std::string> calls;
};

TEST_F(IDFAToolTest, AStoredIdIsAnsweredBeforeTheCallReturns) {
    store("ad-id-1");
    tool()->getIdfa(keep("a"));
    EXPECT_EQ(calls, std::vector<std::string>{"a:ad-id-1"});
    EXPECT_FALSE(polling());
    EXPECT_EQ(tool()->getIDFAForUnity(), "ad-id-1");
}

TEST_F(IDFAToolTest, WaitingRequestsShareOnePollAndAreAnsweredInOrderOnce) {
    tool()->getIdfa(keep("a"));
    // A request without a callback is accepted and skipped when the answers go out.
    tool()->getIdfa(nullptr);
    tool()->getIdfa(keep("b"));
    EXPECT_TRUE(polling());
    seconds(3);
    EXPECT_TRUE(calls.empty());
    store("late-id");
    seconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:late-id", "b:late-id"}));
    EXPECT_FALSE(polling());
    EXPECT_EQ(tool()->getPendingCount(), 0u);

    // A later wait that finds the id calls only its own callback (the answered ones are gone).
    store("");
    tool()->getIdfa(keep("c"));
    store("third-id");
    seconds(1);
    EXPECT_EQ(calls.back(), "c:third-id");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(IDFAToolTest, PollingGivesUpAfterThirtyEmptyPollsAndTheCountStays) {
    tool()->getIdfa(keep("a"));
    // Polls 1 to 29 leave the timer running; the 30th empty one stops it.
    seconds(29);
    EXPECT_TRUE(polling());
    seconds(1);
    EXPECT_FALSE(polling());
    EXPECT_EQ(tool()->getPollCount(), 30);

    // Five minutes later: queued, one poll, then no more.
    seconds(300);
    tool()->getIdfa(keep("b"));
    EXPECT_TRUE(polling());
    // The count was not reset, so this poll takes it from 30 to 31. That is past the limit, and
    // the timer stops after a single look.
    seconds(1);
    EXPECT_FALSE(polling());
    EXPECT_EQ(tool()->getPollCount(), 31);

    // Both wait until a later run finds the id.
    store("found");
    // An answer from the stored id leaves the queue alone, so "a" and "b" go on waiting.
    tool()->getIdfa(keep("c")); // answered at once
    EXPECT_EQ(calls, std::vector<std::string>{"c:found"});
    store("");
    tool()->getIdfa(keep("d"));
    store("found");
    // One successful poll answers the whole queue in the order of asking, including the two whose
    // own polling had given up.
    seconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:found", "a:found", "b:found", "d:found"}));
}

} // namespace
