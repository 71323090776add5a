// When actions reach their values: sequences, speed, zero-length actions, repeats and spawns.

#include <ostream>
#include <string>
#include <vector>

#include "support/ActionProbe.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::kFrame;
using enginetest::ProbeAction;
using enginetest::ProbeLog;
using enginetest::RunningNodeTest;

namespace {

// Steps are counted in frames of kFrame seconds, sixty to the second, so steps(30) is half a
// second. A second argument, as in steps(1, 0.5f), replaces the frame length for that call.
class ActionTiming : public RunningNodeTest {};

} // namespace

// The whole sequence lasts 0.5 + 1.0 = 1.5 s, or 90 frames. The checks sit at frame 89 and frame
// 90, so an end that comes one frame early or late fails.
TEST_F(ActionTiming, DelayThenMoveReachesTheEndAtOneAndAHalfSecondsAndNotBefore) {
    node->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(1.0f, Vec2(100, 0)), nullptr));
    steps(30); // 0.5 s: the delay is just over, the move has not moved yet
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-4);
    steps(59); // 1.4833 s
    EXPECT_LT(node->getPositionX(), 100.0f);
    // By now 30 + 59 = 89 frames have run and the move has had 59 of its 60, so x is 100 * 59 / 60
    // = 98.333.
    EXPECT_NEAR(node->getPositionX(), 98.333f, 1e-2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    steps(1); // 1.5 s
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTiming, UnderASpeedOfTwoTheSameSequenceEndsAtThreeQuartersOfASecond) {
    auto* sequence = Sequence::create(DelayTime::create(0.5f), MoveTo::create(1.0f, Vec2(100, 0)), nullptr);
    node->runAction(Speed::create(sequence, 2.0f));
    // At double speed the 1.5 s sequence needs 0.75 s, or 45 frames. After 44 frames its inner
    // time is 88 / 60 = 1.467 s, just short of the end.
    steps(44);
    EXPECT_LT(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    steps(1); // 0.75 s
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTiming, ChangingTheSpeedWhileRunningChangesTheRateFromThenOn) {
    auto* speed = Speed::create(MoveTo::create(1.0f, Vec2(60, 0)), 1.0f);
    node->runAction(speed);
    steps(30); // half done
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3);
    // A speed of zero stops the inner time but does not finish the action. It stays on the node,
    // which is why it can be sped up again below.
    speed->setSpeed(0);
    steps(10);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3); // held
    speed->setSpeed(3);
    steps(10); // the remaining half second at triple rate
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

namespace {
// Each row holds a factory instead of an action, so the action is created inside the test that
// runs it and not while the table is being built.
struct ZeroLengthRow {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    std::function<bool(const Node*)> reached;
};
// Test names and failure messages show the row by its name.
void PrintTo(const ZeroLengthRow& row, std::ostream* os) {
    *os << row.name;
}

// The fixture base already is a gtest Test, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class ZeroLength : public ActionTiming, public ::testing::WithParamInterface<ZeroLengthRow> {};
} // namespace

TEST_P(ZeroLength, AnActionOfDurationZeroReachesItsEndOnItsFirstStep) {
    node->runAction(GetParam().make());
    EXPECT_FALSE(GetParam().reached(node)); // not before the step
    steps(1);
    EXPECT_TRUE(GetParam().reached(node));
    // One step has to do both jobs: apply the end value and take the finished action off the node.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// SequenceOfMoves must end at (7, 8), which shows that both zero-length children ran in that one
// step and in order. The last lambda turns the row name into the test name, so row names must be
// unique and hold only characters gtest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ZeroLength,
    ::testing::Values(
        ZeroLengthRow{"MoveTo", [] { return MoveTo::create(0, Vec2(5, 6)); },
                      [](const Node* n) { return n->getPosition() == Vec2(5, 6); }},
        ZeroLengthRow{"FadeTo", [] { return FadeTo::create(0, 40); },
                      [](const Node* n) { return n->getOpacity() == 40; }},
        ZeroLengthRow{"ScaleTo", [] { return ScaleTo::create(0, 3); },
                      [](const Node* n) { return n->getScaleX() == 3 && n->getScaleY() == 3; }},
        ZeroLengthRow{
            "SequenceOfMoves",
            [] { return Sequence::create(MoveTo::create(0, Vec2(1, 1)), MoveTo::create(0, Vec2(7, 8))); },
            [](const Node* n) { return n->getPosition() == Vec2(7, 8); }},
        ZeroLengthRow{"EasedMove", [] { return EaseBackOut::create(MoveTo::create(0, Vec2(9, 9))); },
                      [](const Node* n) { return n->getPosition() == Vec2(9, 9); }},
        ZeroLengthRow{"Hide", [] { return Hide::create(); }, [](const Node* n) { return !n->isVisible(); }}),
    [](const ::testing::TestParamInfo<ZeroLengthRow>& info) { return std::string(info.param.name); });

TEST_F(ActionTiming, InstantsInsideASequenceFireAtTheirExactTime) {
    std::vector<uint64_t> firedAtFrame;
    // The callback notes the frame count at the moment it fires, so the test compares exact frames
    // and not rounded times.
    auto record = [&] { firedAtFrame.push_back(director->getTotalFrames()); };
    const uint64_t start = director->getTotalFrames();
    // Calls at 0, 0.25 s (twice: back to back), 0.75 s and at the very end (1 s).
    node->runAction(
        Sequence::create({CallFunc::create(record), DelayTime::create(0.25f), CallFunc::create(record),
                          CallFunc::create(record), DelayTime::create(0.5f), CallFunc::create(record),
                          DelayTime::create(0.25f), CallFunc::create(record)}));
    // The sequence is over after 60 frames; the ten extra steps would expose a call that fires
    // late or twice. A call due at 0.25 s fires in the 15th step, when 14 frames are finished,
    // hence start + 14. In the same way 0.75 s gives 44 and 1 s gives 59.
    steps(70);
    // The frame counter counts the frames finished before the one that fired.
    const std::vector<uint64_t> expected = {start, start + 14, start + 14, start + 44, start + 59};
    EXPECT_EQ(firedAtFrame, expected);
}

TEST_F(ActionTiming, SequenceChildrenSplitTheTimeExactly) {
    // The logs are shared with the probe actions, so they can still be read after the sequence has
    // finished and dropped its children.
    auto first = std::make_shared<ProbeLog>();
    auto second = std::make_shared<ProbeLog>();
    node->runAction(
        Sequence::create(ProbeAction::create(0.5f, first), ProbeAction::create(0.25f, second), nullptr));
    steps(29);
    EXPECT_LT(first->updates.back(), 1.0f);
    EXPECT_EQ(first->stops, 0);
    EXPECT_EQ(second->starts, 0);
    steps(1); // 0.5 s: the first child ends exactly, the second starts from 0
    EXPECT_EQ(first->updates.back(), 1.0f);
    EXPECT_EQ(first->stops, 1);
    EXPECT_EQ(second->starts, 1);
    EXPECT_NEAR(second->updates.back(), 0.0f, 1e-5);
    steps(1);
    // One frame into the 0.25 s child its progress is (1 / 60) / 0.25, about 0.067. Time spent in
    // the first child must not count here.
    EXPECT_NEAR(second->updates.back(), kFrame / 0.25f, 1e-4);
    steps(14); // 0.75 s
    EXPECT_EQ(second->updates.back(), 1.0f);
    EXPECT_EQ(second->stops, 1);
    // A first child only ever saw t in 0..1, rising.
    for (size_t i = 1; i < first->updates.size(); ++i)
        EXPECT_LE(first->updates[i - 1], first->updates[i]);
}

TEST_F(ActionTiming, OneLongStepFinishesEveryChildItJumpsOverInOrder) {
    std::vector<std::string> order;
    node->runAction(Sequence::create(
        {MoveTo::create(0.1f, Vec2(10, 0)),
         CallFunc::create([&] { order.push_back("call at x=" + std::to_string(int(node->getPositionX()))); }),
         MoveBy::create(0.1f, Vec2(5, 0)), DelayTime::create(1.0f)}));
    // The sequence is 1.2 s long, so a 0.5 s step passes the first three children and lands inside
    // the delay. Each one passed must be brought to its end before the next starts: the call has
    // to see x = 10, and the MoveBy has to add its 5 to that.
    steps(1, 0.5f);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "call at x=10");
    EXPECT_EQ(node->getPosition(), Vec2(15, 0)); // the second move started at 10
}

TEST_F(ActionTiming, AChildStartsWhenTheSequenceReachesItAndReadsItsStartThen) {
    node->setPosition(0, 0);
    node->runAction(
        Sequence::create(MoveTo::create(0.5f, Vec2(50, 0)), MoveBy::create(0.5f, Vec2(0, 20)), nullptr));
    steps(60);
    // The MoveBy takes its start from the node when its turn comes, at x = 50. Had it read the
    // start when the sequence began, x would not stay at 50 while y rises to 20.
    EXPECT_EQ(node->getPosition(), Vec2(50, 20));
}

TEST_F(ActionTiming, SpawnRunsChildrenTogetherAndLastsAsLongAsTheLongest) {
    auto shortLog = std::make_shared<ProbeLog>();
    node->runAction(Spawn::create(MoveTo::create(1.0f, Vec2(60, 0)), ProbeAction::create(0.5f, shortLog),
                                  FadeTo::create(0.25f, 0), nullptr));
    // The children last 60, 30 and 15 frames, and the checks follow each end in turn. The spawn
    // counts as one running action until the longest child is done.
    steps(15);
    EXPECT_EQ(node->getOpacity(), 0);
    steps(15);
    EXPECT_EQ(shortLog->updates.back(), 1.0f);
    EXPECT_EQ(shortLog->stops, 1);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    steps(30);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTiming, RepeatRunsItsActionTheGivenNumberOfTimes) {
    auto log = std::make_shared<ProbeLog>();
    int calls = 0;
    node->runAction(Repeat::create(
        Sequence::create(ProbeAction::create(0.25f, log), CallFunc::create([&] { ++calls; }), nullptr), 3));
    // One run takes 15 frames and ends with its call, so the calls come at frames 15, 30 and 45.
    // After 15 + 29 = 44 frames the third is still one frame away.
    steps(15);
    EXPECT_EQ(calls, 1);
    steps(29);
    EXPECT_EQ(calls, 2);
    steps(1); // 0.75 s
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log->starts, 3);
    EXPECT_EQ(log->stops, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    // Thirty more frames would be enough for two further runs, so an unchanged count shows that
    // the repeat really ended.
    steps(30);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTiming, RepeatForeverCarriesTheLeftoverTimeIntoTheNextRun) {
    auto* move = MoveBy::create(0.1f, Vec2(10, 0));
    node->runAction(RepeatForever::create(move));
    steps(1, 0.25f); // two and a half runs in one step: the extra whole run is skipped
    // The first run ends at x = 10 with 0.15 s left over. Taking out the whole run of 0.1 s leaves
    // 0.05 s, half a run, which adds 5 and gives 15, not 25.
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-3);
    steps(1, 0.05f);
    EXPECT_NEAR(node->getPositionX(), 20.0f, 1e-3);
    // Sixty frames are 1 s, or ten runs of 10 units each, which takes x from 20 to 120.
    steps(60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    EXPECT_NEAR(node->getPositionX(), 120.0f, 1e-2);
}

TEST_F(ActionTiming, TheDirectorsTimeScaleScalesActions) {
    director->getScheduler()->setTimeScale(0.5f);
    node->runAction(MoveTo::create(1.0f, Vec2(100, 0)));
    // At half scale 60 frames pass only 0.5 s on to the action, so the one-second move needs 120
    // frames to finish.
    steps(60);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3);
    steps(60);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}
