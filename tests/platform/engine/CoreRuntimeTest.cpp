/*
 * The engine is stepped by hand, frame by frame, to pin down when timers fire, when scenes switch
 * and when nodes are freed; further tests cover child order, transforms, colour and the view size.
 * A scene handed to the director becomes the running one only on the next step, so several tests
 * step once before they measure. Lifetimes are read from the shared counter CountedNode::alive,
 * which the tests using it set to zero first. Order is read from vectors that the callbacks append
 * to.
 */
#include <string>
#include <thread>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;
using enginetest::CountedNode;
using enginetest::EngineTest;
using enginetest::kFrame;
using enginetest::RunningSceneTest;

namespace {

// Writes its name and each enter or exit into a log owned by the test. Enter is logged after the
// base call and exit before it, so both lines are written while the base class counts the node as
// entered.
class EventLogNode : public Node {
public:
    static EventLogNode* create(std::vector<std::string>* log, const std::string& name) {
        auto* n = createWithInit<EventLogNode>();
        // The pointer is set only after creation and is used unchecked in onEnter, so the node
        // must come from create() before it joins a running scene. The log has to outlive the
        // node's exit.
        n->_log = log;
        n->setName(name);
        return n;
    }
    void onEnter() override {
        Node::onEnter();
        _log->push_back(getName() + ":enter");
    }
    void onExit() override {
        _log->push_back(getName() + ":exit");
        Node::onExit();
    }

private:
    std::vector<std::string>* _log = nullptr;
};

} // namespace

TEST_F(EngineTest, OneShotAfterOneTenthFiresOnceOnTheSixthFrame) {
    auto* scene = Scene::create();
    director->runWithScene(scene);
    steps(1);
    std::vector<uint64_t> firedAt;
    scene->scheduleOnce([&](float) { firedAt.push_back(director->getTotalFrames()); }, 0.1f, "once");
    steps(20);
    // Scheduled after frame 1 finished; frames 2..7 add six 1/60 s steps = 0.1 s.
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_EQ(firedAt[0], 6u); // the frame counter counts frames finished before this one
    EXPECT_FALSE(scene->isScheduled("once"));
}

TEST_F(EngineTest, UnschedulingAKeyInsideItsOwnCallbackIsSafe) {
    auto* scene = Scene::create();
    director->runWithScene(scene);
    int calls = 0, other = 0;
    // The callback removes its own timer while that timer is running, then another whose turn
    // comes later in the same frame. The scheduler must neither destroy the function under
    // execution nor go on to fire the removed one.
    scene->schedule(
        [&](float) {
            ++calls;
            scene->unschedule("self");
            scene->unschedule("other");
        },
        "self");
    scene->schedule([&](float) { ++other; }, "other");
    steps(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 0); // unscheduled before its turn in the same frame
}

TEST_F(EngineTest, IntervalRepeatAndDelayFireAtTheirTimes) {
    auto* scene = Scene::create();
    director->runWithScene(scene);
    steps(1);
    std::vector<double> times;
    // The total time counts finished frames, so the callback adds kFrame for the frame in
    // progress.
    const double start = director->getTotalTime();
    // Delay 0.5, then every 1 s, two repeats: fires at 0.5, 1.5, 2.5.
    scene->schedule([&](float) { times.push_back(director->getTotalTime() + kFrame - start); }, 1.0f, 2, 0.5f,
                    "r");
    // Running to 4 s leaves room for a wrong fourth firing at 3.5 s to show up in the count.
    steps(4 * 60, 0.5f / 30); // 4 s in steps of 1/60
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.5, 1e-3);
    EXPECT_NEAR(times[1], 1.5, 1e-3);
    EXPECT_NEAR(times[2], 2.5, 1e-3);
}

TEST_F(EngineTest, ReplaceSceneExitsOldEntersNewAndFreesOldTreeAfterTheFrame) {
    std::vector<std::string> log;
    CountedNode::alive = 0;
    auto* first = Scene::create();
    first->addChild(EventLogNode::create(&log, "a"));
    first->addChild(CountedNode::create());
    director->runWithScene(first);
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter"}));

    auto* second = Scene::create();
    second->addChild(EventLogNode::create(&log, "b"));
    director->replaceScene(second);
    EXPECT_EQ(director->getRunningScene(), first); // the switch happens on the next frame
    bool aliveDuringFrame = false;
    // The probe runs in the second scene's first frame. The old scene has exited by then, but its
    // node must still be alive, because the tree is freed only after that frame.
    second->scheduleOnce([&](float) { aliveDuringFrame = CountedNode::alive == 1; }, 0, "probe");
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:exit", "b:enter"}));
    EXPECT_TRUE(aliveDuringFrame);
    EXPECT_EQ(CountedNode::alive, 0);
    EXPECT_EQ(director->getRunningScene(), second);
    // The log is a local variable and node "b" keeps a pointer to it, so the scene has to exit
    // before the test returns.
    director->reset(); // "b" logs its exit into this test's log
}

TEST_F(EngineTest, ASceneReplacedBeforeItRanIsCleanedUpAndItsNodesFreed) {
    auto* first = Scene::create();
    director->runWithScene(first);
    steps(1);
    CountedNode::alive = 0;
    // A screen built and played (its actions wait, paused, for it to enter), then dropped
    // for another before a frame ever showed it.
    auto* skipped = Scene::create();
    auto* screen = CountedNode::create();
    // A RepeatForever never ends by itself, so the count of running actions can reach zero only if
    // dropping the scene cleans up its nodes.
    screen->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    skipped->addChild(screen);
    director->replaceScene(skipped);
    director->replaceScene(Scene::create());
    steps(2);
    EXPECT_EQ(CountedNode::alive, 0) << "the skipped scene's node still lives";
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0);
    // Handing the waiting scene in again keeps it.
    auto* again = Scene::create();
    director->replaceScene(again);
    director->replaceScene(again);
    steps(1);
    EXPECT_EQ(director->getRunningScene(), again);
}

TEST_F(EngineTest, NoRunningSceneBeforeTheFirstRun) {
    EXPECT_EQ(director->getRunningScene(), nullptr);
    director->runWithScene(Scene::create());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    steps(1);
    EXPECT_NE(director->getRunningScene(), nullptr);
}

TEST_F(EngineTest, UserObjectIsReleasedWithItsNode) {
    CountedNode::alive = 0;
    {
        auto* holder = Node::create();
        // The extra reference carries the holder through the pool's clearing. The object has none,
        // so afterwards the holder's reference is its only one, the count is 1, and releasing the
        // holder frees both.
        holder->retain();
        auto* object = CountedNode::create();
        holder->setUserObject(object);
        AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(CountedNode::alive, 1);
        EXPECT_EQ(object->getReferenceCount(), 1u);
        holder->release();
    }
    EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(RunningSceneTest, ExitPausesTimersAndEnterResumesThem) {
    auto* node = Node::create();
    // removeChild drops the tree's reference, so the test keeps its own until the node has been
    // added again and checked.
    node->retain();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    steps(3);
    EXPECT_EQ(ticks, 3);
    scene->removeChild(node, false); // no clean-up: timers stay, paused
    steps(3);
    EXPECT_EQ(ticks, 3);
    scene->addChild(node);
    steps(2);
    // Three ticks from before plus two now: the frames spent outside the scene are not made up
    // for.
    EXPECT_EQ(ticks, 5);
    node->release();
}

TEST_F(RunningSceneTest, TimersOfANodeNotYetRunningStartWithOnEnter) {
    auto* node = Node::create();
    node->retain();
    int ticks = 0;
    // Scheduling on a node outside a running scene leaves the timer paused, and the two frames
    // before addChild do not count.
    node->schedule([&](float) { ++ticks; }, "tick");
    steps(2);
    EXPECT_EQ(ticks, 0);
    scene->addChild(node);
    steps(2);
    EXPECT_EQ(ticks, 2);
    node->release();
}

TEST_F(EngineTest, FunctionsQueuedFromAnotherThreadRunOnTheNextStep) {
    int value = 0;
    std::thread worker([&] { director->getScheduler()->performFunctionInEngineThread([&] { value = 42; }); });
    // Joining first proves that the function is already queued when value is still 0. The write
    // itself happens in steps(), on this thread, so a plain int is enough.
    worker.join();
    EXPECT_EQ(value, 0);
    steps(1);
    EXPECT_EQ(value, 42);
}

TEST_F(EngineTest, UpdatesRunByPriorityThenInOrderAdded) {
    std::vector<int> order;
    Scheduler* s = director->getScheduler();
    // These only lend their addresses as target keys; their values are never read.
    int a, b, c;
    // Priority -1 runs before 5 although it was added second, and the two fives keep their order
    // of arrival. The pushes 2, 1, 3 therefore come out as 1, 2, 3.
    s->scheduleUpdate([&](float) { order.push_back(2); }, &a, 5, false);
    s->scheduleUpdate([&](float) { order.push_back(1); }, &b, -1, false);
    s->scheduleUpdate([&](float) { order.push_back(3); }, &c, 5, false);
    steps(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // The keys are addresses of locals, so the entries must be gone before the test returns.
    s->unscheduleAllForTarget(&a);
    s->unscheduleAllForTarget(&b);
    s->unscheduleAllForTarget(&c);
}

TEST_F(EngineTest, ChildrenSortStablyByZThenArrival) {
    auto* parent = Node::create();
    auto* a = Node::create();
    auto* b = Node::create();
    auto* c = Node::create();
    // a and c share z 1, so only a stable sort keeps a ahead of c once b has moved to the front.
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren().at(0), b);
    EXPECT_EQ(parent->getChildren().at(1), a);
    EXPECT_EQ(parent->getChildren().at(2), c);
}

TEST_F(EngineTest, TransformsFollowPositionAnchorScaleAndClockwiseRotation) {
    auto* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    auto* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 0);
    parent->addChild(child);
    // The anchor sits at (10, 0) in the parent, which doubles it and adds (100, 200), giving (120,
    // 200).
    Vec2 world = child->convertToWorldSpace(Vec2(5, 10)); // the anchor
    EXPECT_FLOAT_EQ(world.x, 120);
    EXPECT_FLOAT_EQ(world.y, 200);
    EXPECT_NEAR(child->convertToNodeSpace(world).x, 5, 1e-4);

    child->setRotation(90);                              // clockwise: +x turns to -y
    // The 10 units become 20 through the parent's scale and point down after the turn, so y is 200
    // - 20 = 180.
    Vec2 tip = child->convertToWorldSpace(Vec2(15, 10)); // 10 right of the anchor
    EXPECT_NEAR(tip.x, 120, 1e-3);
    EXPECT_NEAR(tip.y, 180, 1e-3);
}

TEST_F(EngineTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    auto* parent = Node::create();
    auto* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // The values multiply as fractions of 255: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
}

TEST_F(EngineTest, FixedWidthKeepsTheDesignWidthAndFollowsTheWindowAspect) {
    auto* view = GLView::create("wide");
    view->setFrameSize(1080, 1920);
    view->setDesignResolutionSize(640, 1280, ResolutionPolicy::FIXED_WIDTH);
    EXPECT_FLOAT_EQ(view->getVisibleSize().width, 640);
    // The width of 640 is kept and the design height of 1280 gives way: 1920 * 640 / 1080 is about
    // 1137.8.
    EXPECT_NEAR(view->getVisibleSize().height, 1920 * 640 / 1080.0, 1e-3);
}

// Timers and targets that are done are kept for reuse: a reused one starts from nothing (its
// own delay and callback), and a target that comes back fires after the targets that stayed,
// as a new one does.
TEST_F(RunningSceneTest, ReusedTimersStartAfreshAndReturningTargetsFireLast) {
    auto* a = Node::create();
    auto* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    std::vector<std::string> fired;
    auto once = [&fired](Node* node, const std::string& name, float delay) {
        // The name is captured by value because the callback runs after this helper has returned;
        // every timer uses the key "k", so only the node tells them apart.
        node->scheduleOnce([&fired, name](float) { fired.push_back(name); }, delay, "k");
    };
    // From the second round on, the timers can be reused ones, so a leftover delay or callback
    // would change the result.
    for (int round = 0; round < 3; ++round) {
        fired.clear();
        once(b, "b", 0);     // fires on the next frame, and b leaves
        once(a, "a", 0.05f); // three frames
        steps(1);
        EXPECT_EQ(fired, std::vector<std::string>({"b"})) << round;
        EXPECT_FALSE(b->isScheduled("k"));
        // One of a's three frames has passed, so both are due two frames from now. Since a never
        // left, it must fire before b, which did.
        once(b, "b again", 2 * kFrame); // the same frame as a
        steps(1);
        EXPECT_EQ(fired.size(), 1u) << round;
        steps(1);
        EXPECT_EQ(fired, std::vector<std::string>({"b", "a", "b again"})) << round;
        steps(5);
        EXPECT_EQ(fired.size(), 3u) << round;
        EXPECT_FALSE(a->isScheduled("k"));
    }
    // Many targets leaving and coming back in the other order fire in the new order.
    std::vector<Node*> nodes;
    // The delay of 10 s is never reached; these timers exist only to be unscheduled and leave
    // forty targets ready to return.
    for (int i = 0; i < 40; ++i) {
        nodes.push_back(Node::create());
        scene->addChild(nodes.back());
        nodes.back()->scheduleOnce([](float) {}, 10, "k");
    }
    for (Node* node : nodes)
        node->unschedule("k");
    fired.clear();
    // They return from 39 down to 0, and half a frame of delay makes them all due on the next
    // step, so the firing order shows the order of return.
    for (int i = 39; i >= 0; --i)
        once(nodes[static_cast<size_t>(i)], std::to_string(i), kFrame / 2);
    steps(1);
    ASSERT_EQ(fired.size(), 40u);
    EXPECT_EQ(fired.front(), "39");
    EXPECT_EQ(fired.back(), "0");
}
