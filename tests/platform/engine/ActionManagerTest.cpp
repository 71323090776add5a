// The action manager: running order, tags, stopping from inside actions, pausing, and the
// lifetime of targets and actions.

#include <string>
#include <vector>

#include "support/ActionProbe.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::CountedNode;
using enginetest::kFrame;
using enginetest::ProbeAction;
using enginetest::ProbeLog;
using enginetest::RunningNodeTest;

namespace {

class ActionManagerTest : public RunningNodeTest {
protected:
    // Sets the tag before the action runs and hands the action back, so the call can be nested
    // inside runAction.
    static Action* tagged(Action* action, int tag) {
        action->setTag(tag);
        return action;
    }
};

} // namespace

TEST_F(ActionManagerTest, ActionsByTagAreTheOnesWithThatTagInRunningOrder) {
    Action* first = node->runAction(tagged(DelayTime::create(1), 7));
    node->runAction(tagged(DelayTime::create(1), 3));
    // Another action type with the same tag: the lookup goes by tag alone.
    Action* second = node->runAction(tagged(MoveBy::create(1, Vec2(1, 1)), 7));

    Vector<Action*> found = node->getActionsByTag(7);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found.at(0), first);
    EXPECT_EQ(found.at(1), second);

    // The manager's form appends to the caller's list.
    ActionManager* manager = director->getActionManager();
    Vector<Action*> list;
    // An unrelated entry already in the list shows that results are added behind it: 1 + 2 gives a
    // size of 3, with the matches at 1 and 2.
    list.pushBack(DelayTime::create(9));
    manager->getActionsByTag(7, node, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(1), first);
    EXPECT_EQ(list.at(2), second);

    // A target without actions leaves the list unchanged.
    auto* idle = Node::create();
    manager->getActionsByTag(7, idle, list);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(manager->getActionsByTag(3, idle).empty());
    // With two matches, the single lookup returns the one that was run first.
    EXPECT_EQ(node->getActionByTag(7), first);
    EXPECT_EQ(node->getActionByTag(4), nullptr);
}

TEST_F(ActionManagerTest, StoppingByTagFromInsideACallFunctionOfTheSameTargetIsSafe) {
    auto laterLog = std::make_shared<ProbeLog>();
    auto otherLog = std::make_shared<ProbeLog>();
    bool moveAfterCallRan = false;
    // The sequence tagged 5 stops every tag-5 action of its own node, itself included, from
    // inside its call; a later tag-5 action goes too, the tag-6 one keeps running.
    node->runAction(tagged(Sequence::create(DelayTime::create(0.1f),
                                            CallFunc::create([this] { node->stopAllActionsByTag(5); }),
                                            CallFunc::create([&] { moveAfterCallRan = true; }), nullptr),
                           5));
    node->runAction(tagged(ProbeAction::create(2, laterLog), 5));
    node->runAction(tagged(ProbeAction::create(2, otherLog), 6));
    // Six frames of 1/60 s make up the 0.1 s delay, so the stopping call runs in the last of these
    // steps. The next call in the sequence takes no time and would have followed in the same step
    // had the stop not taken effect.
    steps(6);
    EXPECT_FALSE(moveAfterCallRan); // the stopped sequence did nothing more
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    EXPECT_EQ(node->getActionByTag(6) != nullptr, true);
    EXPECT_EQ(laterLog->stops, 1);
    // Remembers the count so the ten further steps can show that no update reached the stopped
    // probe. The tag-6 probe gets one update a step, hence 6 + 10 = 16.
    const size_t laterUpdates = laterLog->updates.size();
    steps(10);
    EXPECT_EQ(laterLog->updates.size(), laterUpdates); // never stepped again
    EXPECT_EQ(otherLog->updates.size(), 16u);
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(laterLog->alive, 0); // the stopped actions are freed
}

TEST_F(ActionManagerTest, AnActionStoppingItselfOrItsTargetInsideItsStepIsSafe) {
    auto* other = Node::create();
    scene->addChild(other);
    Action* self = nullptr;
    int calls = 0;
    // The action is stored in self because the call has to name the outer RepeatForever; that is
    // the action the manager runs, not the sequence inside it.
    self = node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] {
                                                   ++calls;
                                                   node->stopAction(self);
                                                   // Also empties a second target while the manager is
                                                   // in the middle of an update, besides the one being
                                                   // stepped.
                                                   other->stopAllActions();
                                                   node->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
                                               }),
                                               nullptr)));
    other->runAction(MoveBy::create(1, Vec2(0, 10)));
    // The 0.05 s delay ends in the third frame and the move needs six more, so 30 steps leave
    // ample room. Had the repeat survived its own stop, calls would be well above 1.
    steps(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0)); // the action run from inside started next frame and ran
    EXPECT_EQ(other->getNumberOfRunningActions(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionManagerTest, PausingATargetFreezesItsActionsAndResumingContinuesThem) {
    node->runAction(MoveTo::create(1.0f, Vec2(60, 0)));
    // Sixty units in one second is one unit a frame, so 15 steps reach x = 15.
    steps(15);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-3);
    node->pause();
    steps(30);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-3);
    // Actions run while paused wait too.
    node->runAction(FadeTo::create(0.1f, 0));
    // The fade lasts only six frames; ten steps would have finished it if the pause did not cover
    // actions added later.
    steps(10);
    EXPECT_EQ(node->getOpacity(), 255);
    node->resume();
    // The move has used 15 of its 60 frames, so exactly 45 remain. Time spent paused does not
    // count towards the duration.
    steps(45);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(node->getOpacity(), 0);

    // The manager's own pause does the same for any target.
    ActionManager* manager = director->getActionManager();
    node->runAction(MoveBy::create(1, Vec2(0, 60)));
    manager->pauseTarget(node);
    EXPECT_TRUE(manager->isTargetPaused(node));
    steps(30);
    EXPECT_EQ(node->getPositionY(), 0.0f);
    manager->resumeTarget(node);
    steps(30);
    // Half of the one-second move has run since resuming; the 30 paused frames added nothing.
    EXPECT_NEAR(node->getPositionY(), 30.0f, 1e-3);
}

TEST_F(ActionManagerTest, ANodeOffTheStageKeepsItsActionsWaitingUntilItEnters) {
    auto* offStage = Node::create();
    offStage->runAction(MoveTo::create(0.5f, Vec2(30, 0)));
    // As many frames as the whole move lasts, so any stepping off the stage would show in the
    // position.
    steps(30);
    EXPECT_EQ(offStage->getPosition(), Vec2(0, 0));
    scene->addChild(offStage);
    // The move still needs its full 30 frames after entering, which shows that the waiting time
    // was not counted.
    steps(30);
    EXPECT_EQ(offStage->getPosition(), Vec2(30, 0));
    // Leaving the stage without cleanup pauses them again.
    offStage->runAction(MoveBy::create(1, Vec2(0, 10)));
    // Removal drops the parent's reference. This one keeps the node valid for the checks below,
    // even after stopAllActions has ended the manager's hold on it.
    offStage->retain();
    offStage->removeFromParentAndCleanup(false);
    steps(30);
    EXPECT_EQ(offStage->getPositionY(), 0.0f);
    EXPECT_EQ(offStage->getNumberOfRunningActions(), 1);
    offStage->stopAllActions();
    offStage->release();
}

TEST_F(ActionManagerTest, ARemovedNodesActionsStopAndReleaseIt) {
    auto log = std::make_shared<ProbeLog>();
    {
        auto* counted = CountedNode::create();
        scene->addChild(counted);
        counted->runAction(ProbeAction::create(5, log));
        counted->runAction(RepeatForever::create(RotateBy::create(1, 90)));
        // Besides running the actions, the steps drain the autorelease pool, so afterwards only
        // the scene and the manager hold the node.
        steps(10);
        EXPECT_EQ(CountedNode::alive, 1);
        counted->removeFromParent();
    }
    EXPECT_EQ(log->stops, 1);
    // Checked without clearing the pool first: removal has to drop both the scene's and the
    // manager's references at once.
    EXPECT_EQ(CountedNode::alive, 0);
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0);
    // The action's own reference may still be waiting in the pool, so the probe count is read only
    // after draining it.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(log->alive, 0);
}

TEST_F(ActionManagerTest, ANodeRemovingItselfWithAnActionIsFreedAfterTheFrame) {
    auto* counted = CountedNode::create();
    scene->addChild(counted);
    bool after = false;
    counted->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                        CallFunc::create([&] { after = true; }), nullptr));
    // The delay ends in the sixth step, where the node is removed while its own sequence is still
    // being stepped. The node must survive that update and be gone when the step returns, as no
    // pool is cleared here by hand.
    steps(6);
    EXPECT_EQ(CountedNode::alive, 0);
    EXPECT_FALSE(after); // removal with cleanup stopped the sequence
    EXPECT_EQ(scene->getChildrenCount(), 1);
}

TEST_F(ActionManagerTest, TheManagerHoldsTargetsOnlyWhileTheyHaveActions) {
    auto* counted = CountedNode::create();
    counted->retain();
    AutoreleasePool::getInstance()->clear(); // only our own reference is left
    scene->addChild(counted);
    counted->runAction(DelayTime::create(0.1f));
    EXPECT_EQ(counted->getReferenceCount(), 3u); // ours, the parent's and the manager's
    // The 0.1 s delay finishes in the sixth frame, and with its last action gone the manager lets
    // go of the target, leaving our reference and the parent's.
    steps(6);
    EXPECT_EQ(counted->getReferenceCount(), 2u);
    counted->removeFromParent();
    // Gives back the reference taken at the top; with the parent's already dropped, nothing else
    // should hold the node.
    counted->release();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(ActionManagerTest, AFinishedActionIsStoppedOnceAndRemoved) {
    auto log = std::make_shared<ProbeLog>();
    node->runAction(ProbeAction::create(0.1f, log));
    EXPECT_EQ(log->starts, 1); // started when run
    EXPECT_TRUE(log->updates.empty());
    steps(6);
    // The final update is exactly 1, not a value just short of it or beyond it, even though the
    // frame times are added up in floating point.
    EXPECT_EQ(log->updates.back(), 1.0f);
    EXPECT_EQ(log->stops, 1);
    // Extra frames after the end would reveal a second stop or an action left in the list.
    steps(5);
    EXPECT_EQ(log->stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionManagerTest, RunningOrderIsKeptAndRemovingOneLeavesTheRest) {
    std::vector<std::string> order;
    auto logger = [&](const std::string& name) {
        // With a zero delay each logger writes its name once a step, so one step gives the running
        // order of all three. The name is captured by value because the parameter is gone when the
        // call runs.
        return RepeatForever::create(Sequence::create(
            DelayTime::create(0), CallFunc::create([&order, name] { order.push_back(name); }), nullptr));
    };
    node->runAction(logger("a"));
    Action* b = node->runAction(logger("b"));
    node->runAction(logger("c"));
    steps(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    node->stopAction(b);
    // Cleared before each step, so the comparison covers only the actions still running.
    order.clear();
    steps(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    node->stopActionByTag(Action::INVALID_TAG); // the first untagged one: "a"
    order.clear();
    steps(1);
    EXPECT_EQ(order, (std::vector<std::string>{"c"}));
}

TEST_F(ActionManagerTest, RunningTheSameActionTwiceOnANodeIsIgnoredWithALogLine) {
    // Has to exist before the second runAction, whose log line it is meant to catch.
    LogCapture capture;
    auto* move = MoveBy::create(1, Vec2(10, 0));
    node->runAction(move);
    node->runAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    EXPECT_TRUE(capture.contains("already running"));
    // Null and an action that was never run are both accepted and change nothing; the count stays
    // at 1.
    node->runAction(nullptr);
    node->stopAction(nullptr);
    node->stopAction(DelayTime::create(1)); // not running anywhere
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionManagerTest, ResettingTheDirectorDropsEveryActionAndActionsStillRunAfterwards) {
    auto* counted = CountedNode::create();
    // The node is never added to a scene, so no parent holds it; the reset has to clear the
    // manager's reference as well as the pool's for the count to reach zero.
    counted->runAction(RepeatForever::create(MoveBy::create(1, Vec2(1, 0)))); // off the stage, waiting
    director->reset();
    EXPECT_EQ(CountedNode::alive, 0);
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0);

    // From here the test uses a scene and node of its own, not the fixture's from before the
    // reset.
    auto* fresh = Scene::create();
    director->runWithScene(fresh);
    steps(1);
    auto* mover = Node::create();
    fresh->addChild(mover);
    mover->runAction(MoveTo::create(0.5f, Vec2(5, 0)));
    steps(30);
    EXPECT_EQ(mover->getPosition(), Vec2(5, 0));
}

TEST_F(ActionManagerTest, AnActionRunFromInsideAnUpdateIsFirstSteppedInTheNextOne) {
    auto later = std::make_shared<ProbeLog>();
    auto same = std::make_shared<ProbeLog>();
    auto* other = Node::create();
    scene->addChild(other);
    // Gives "other" an entry that the running update has yet to visit. Without it, the probe added
    // below could go unstepped merely because its target was new.
    other->runAction(DelayTime::create(5)); // "other" is stepped after "node" in every update
    node->runAction(CallFunc::create([&] {
        other->runAction(ProbeAction::create(1, later));
        node->runAction(ProbeAction::create(1, same));
    }));
    steps(1);
    EXPECT_EQ(later->starts, 1);         // started at once...
    EXPECT_TRUE(later->updates.empty()); // ...but not stepped in the update that ran it
    EXPECT_TRUE(same->updates.empty());
    steps(1);
    ASSERT_EQ(later->updates.size(), 1u);
    // The probe lasts one second, so its first progress value equals the length of one frame: it
    // starts from zero and the update that launched it is not made up for.
    EXPECT_NEAR(later->updates[0], enginetest::kFrame, 1e-6);
    EXPECT_EQ(same->updates.size(), 1u);
}

// Entries of targets left without actions are kept for reuse: a target that gets actions again
// is stepped after the targets that kept theirs, unpaused, with only its new actions.
TEST_F(ActionManagerTest, ATargetThatComesBackIsSteppedLastWithOnlyItsNewActions) {
    auto* other = Node::create();
    scene->addChild(other);
    ActionManager* manager = director->getActionManager();
    std::vector<std::string> order;
    auto mark = [&order](const std::string& name) {
        return CallFunc::create([&order, name] { order.push_back(name); });
    };
    // Both targets end each round without actions, so later rounds start with given-up entries and
    // exercise their reuse.
    for (int round = 0; round < 3; ++round) {
        // Lasts 30 frames, while a round steps only two; if it survived the stop it would show up
        // in the running counts rather than in the order.
        node->runAction(Sequence::create(DelayTime::create(0.5f), mark("node-old")));
        other->runAction(Sequence::create(DelayTime::create(kFrame / 2), mark("other")));
        node->stopAllActions(); // node's entry is given up, other keeps its own
        EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0);
        // If this pause stuck to an entry that is reused, the new sequence would not run and
        // "node" would be missing from the order.
        manager->pauseTarget(node); // no entry: nothing to pause
        // Node was first in line at the start of the round, but coming back puts it behind
        // "other". The delay is half a frame, so both marks are made in the first step and their
        // order is the stepping order.
        node->runAction(Sequence::create(DelayTime::create(kFrame / 2), mark("node")));
        order.clear();
        steps(2);
        EXPECT_EQ(order, std::vector<std::string>({"other", "node"})) << round;
        EXPECT_EQ(manager->getNumberOfRunningActions(), 0) << round;
    }
}
