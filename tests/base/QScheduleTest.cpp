/*
 * Drives QSchedule through real director steps and checks when entries fire, when they leave the
 * list and who destroys them. An entry fires in one update and is handled in the next, which
 * either rearms it or takes it off the list; the schedule's own per-frame update stops one step
 * after the list is empty. An entry not flagged for deletion stays the caller's to destroy once it
 * is done or removed, whereas clearing destroys listed entries regardless of the flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/QSchedule.h"
#include "engine/engine.h"
#include "support/AppTest.h"

namespace {

class QScheduleTest : public apptest::AppTest {
protected:
    // Steps the director by dt and counts the time it has run.
    void step(float dt) {
        // Advanced before the step, so a callback records the time at the end of its own frame.
        now += dt;
        engine::Director::getInstance()->step(dt);
    }
    float now = 0;
};

TEST_F(QScheduleTest, IntervalOneTwiceFiresAtOneAndTwoAndAHalfThenLeaves) {
    QSchedule schedule;
    std::vector<float> fired;
    MCallBack* entry = schedule.addCallBack([&](MCallBack*) { fired.push_back(now); }, 1.0f, false, 2);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(schedule.isUpdating());

    for (int i = 0; i < 5; ++i)
        step(0.5f); // up to 2.5 s
    // The update at 1.5 s only rearms the entry, so the second interval runs from 1.5 to 2.5 s.
    EXPECT_EQ(fired, (std::vector<float>{1.0f, 2.5f}));
    EXPECT_EQ(schedule.getCallBacks().size(), 1u);

    step(0.5f); // 3 s: reported done and taken off the list
    EXPECT_TRUE(schedule.getCallBacks().empty());
    EXPECT_TRUE(schedule.isUpdating());
    step(0.5f); // the per-frame update ends itself
    EXPECT_FALSE(schedule.isUpdating());
    EXPECT_EQ(fired.size(), 2u);
    MCallBack::destroy(entry); // not flagged for deletion: still ours
}

TEST_F(QScheduleTest, ForeverRepeatsOnceAnUpdateRearmsIt) {
    QSchedule schedule;
    std::vector<float> fired;
    // A count of -1 never runs out. Rearming costs one step each time, hence gaps of 1.5 s.
    schedule.addCallBack([&](MCallBack*) { fired.push_back(now); }, 1.0f, true, -1);
    for (int i = 0; i < 12; ++i)
        step(0.5f);
    EXPECT_EQ(fired, (std::vector<float>{1.0f, 2.5f, 4.0f, 5.5f}));
    EXPECT_EQ(schedule.getCallBacks().size(), 1u);
}

TEST_F(QScheduleTest, AnEntryFlaggedForDeletionIsDestroyedWhenDone) {
    QSchedule schedule;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    schedule.addCallBack([token](MCallBack*) { ++*token; }, 0.5f, true, 1);
    // From here the callback holds the only reference, so the weak pointer expires exactly when
    // the entry is destroyed.
    token.reset();
    step(0.5f);
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(*watch.lock(), 1);
    step(0.5f);
    EXPECT_TRUE(watch.expired());
}

TEST_F(QScheduleTest, AddingAListedEntryAgainKeepsOneCopy) {
    QSchedule schedule;
    int fired = 0;
    MCallBack* entry = MCallBack::create([&](MCallBack*) { ++fired; }, 0.5f);
    schedule.addCallBack(entry);
    schedule.addCallBack(entry);
    EXPECT_EQ(schedule.getCallBacks().size(), 1u);
    step(0.5f);
    // A second copy in the list would have fired it twice.
    EXPECT_EQ(fired, 1);
    schedule.removeCallBack(entry);
    EXPECT_TRUE(schedule.getCallBacks().empty());
    MCallBack::destroy(entry);
}

TEST_F(QScheduleTest, EntriesLeavingInOneUpdateLetTheRestRun) {
    QSchedule schedule;
    std::vector<int> order;
    // Entries 0 and 2 leave in the same update in which 1, standing between them, must still get
    // its turn.
    for (int id = 0; id < 3; ++id)
        schedule.addCallBack([&order, id](MCallBack*) { order.push_back(id); }, id == 1 ? 1.0f : 0.5f, true,
                             1);
    step(0.5f); // 0 and 2 fire
    step(0.5f); // 0 and 2 leave; 1 fires
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(schedule.getCallBacks().size(), 1u);
}

TEST_F(QScheduleTest, ClearingDestroysEveryEntryAndEndsTheUpdate) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    {
        QSchedule schedule;
        schedule.addCallBack([token](MCallBack*) {}, 5.0f, false, 1);
        token.reset();
        schedule.clearCallBack();
        EXPECT_TRUE(watch.expired());
        EXPECT_FALSE(schedule.isUpdating());
        // A cleared schedule can be used again: adding an entry restarts the update. The closing
        // brace then destroys the schedule while it is still running.
        schedule.addCallBack([](MCallBack*) {}, 5.0f, false, 1);
        EXPECT_TRUE(schedule.isUpdating());
    }
    // The destroyed schedule left nothing on the scheduler.
    step(0.5f);
}

TEST(MCallBack, ResetsRearmTheCountdown) {
    MCallBack* entry = MCallBack::create(nullptr, 2.0f);
    EXPECT_EQ(entry->getRepeatCount(), 1);
    EXPECT_FLOAT_EQ(entry->getTimeLeft(), 2.0f);
    EXPECT_FALSE(entry->isDeleteWhenDone());
    bool done = true;
    // A null function is allowed. The firing update uses up the count but still reports not done,
    // overwriting the true passed in.
    entry->update(2.0f, done);
    EXPECT_FALSE(done);
    EXPECT_EQ(entry->getRepeatCount(), 0);
    // Restores the time only; the count needs resetOnceTime.
    entry->resetFireTime();
    EXPECT_FLOAT_EQ(entry->getTimeLeft(), 2.0f);
    EXPECT_EQ(entry->getRepeatCount(), 0);
    entry->resetOnceTime();
    EXPECT_EQ(entry->getRepeatCount(), 1);
    MCallBack::destroy(entry);
}

} // namespace
