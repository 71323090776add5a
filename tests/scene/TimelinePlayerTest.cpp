// The timeline player on timelines built by hand: timing with a tween, completion, chaining and
// stopping reports in their order, first frames and base values, the per-property lists and the
// root's channels with their tags, callback, sound and nested-timeline keyframes, immediate
// setters and the speed walk.

#include <memory>
#include <string>
#include <vector>

#include "scene/QORAnimationManager.h"
#include "scene/QORKeyframe.h"
#include "scene/QORSequence.h"
#include "support/TimelineFixture.h"

using namespace engine;
using timelinetest::FakeKinds;
using timelinetest::PlayLog;
using timelinetest::RecordingDelegate;
using timelinetest::RecordingSound;
using timelinetest::ResolvingLayer;
using timelinetest::TimelineActionTest;

namespace {

// Marks the actions a play puts on the root: its timer and one action for each channel. It must
// equal the tag the player uses, or the lookups below find nothing and the checks for 0 pass for
// the wrong reason.
constexpr int kRootTag = 0x63636269;
// Marks the list of actions a play builds for one animated property and runs on that property's
// node.
constexpr int kPropertyTag = 101;
// The custom event raised for callback keyframes of target type 3; its user data points to a
// std::string with the keyframe's name.
const char* const kCallbackEvent = "QORAnimationManager_ActionForCallbackChannel_QorWiseEvent";

using timelinetest::callbackValue;
using timelinetest::channel;
using timelinetest::keyframe;
using timelinetest::list;
using timelinetest::property;
using timelinetest::sequence;
using timelinetest::soundValue;

// Each test adds sequences, animates nodes in them, starts a play and then steps frames of 1/60 s.
// The log collects the reports of callbacks and delegates as text, where "callback 0" means
// chained on, 1 completed and 2 stopped.
class TimelinePlayer : public TimelineActionTest {
protected:
    void SetUp() override {
        // The base has to be set up first, because adding nodes needs its scene.
        TimelineActionTest::SetUp();
        root = addNode();
        manager = makeDocument(root);
        // The pointers are borrowed: the child lives as long as its parent holds it.
        child = Node::create();
        root->addChild(child);
    }

    // Fades the child from 255 to 0 over [from, to] in the sequence.
    void fadeChild(int sequenceId, float from = 0, float to = 1) {
        // Runs from opaque to clear over the range, so opacity serves as a clock: 127 is halfway
        // and 0 is the end.
        animate(child, sequenceId, property("opacity", {keyframe(from, Value(255)), keyframe(to, Value(0))}));
    }
    void animate(Node* node, int sequenceId, QORSequenceProperty* prop) {
        QORAnimationManager::SequencePropertyMaps maps;
        // Starts from a copy of the maps the node already has, so that animating a second property
        // or a second sequence keeps the first. A property of the same name in the same sequence
        // is replaced.
        auto existing = manager->getNodeSequences().find(node);
        if (existing != manager->getNodeSequences().end()) maps = existing->second;
        maps[sequenceId][prop->getName()] = prop;
        manager->addNode(node, maps);
    }
    void add(QORSequence* s) { manager->getSequences().pushBack(s); }

    Node* root = nullptr;
    Node* child = nullptr;
    QORAnimationManager* manager = nullptr;
    PlayLog log;
};

// The tween comes on top of the duration: 0.5 s to reach the first frame and then the 2 s of the
// sequence.
TEST_F(TimelinePlayer, SequenceOfTwoSecondsWithHalfSecondTweenCompletesAtTwoAndAHalf) {
    add(sequence(0, "intro", 2));
    fadeChild(0);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0.5f, log.callback());
    EXPECT_STREQ(manager->getRunningSequenceName(), "intro");

    steps(60); // 1 s: the fade started 0.5 s late and is half done
    // The tween has used the first half second, so the fade has run 0.5 s of its 1 s: 255 * 0.5 is
    // about 127.
    EXPECT_NEAR(child->getOpacity(), 127, 2);
    // 60 + 89 = 149 steps. The report is due at step 150, so this pins the end of the play to a
    // single frame.
    steps(89); // one frame before 2.5 s
    EXPECT_TRUE(log.calls.empty());
    steps(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"callback 1"}));
    // The running name is already cleared once the completion has been reported, while the last
    // completed name remains.
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);
    EXPECT_EQ(manager->getLastCompletedSequenceName(), "intro");
}

TEST_F(TimelinePlayer, ChainedSequenceReportsThenPlaysTheNextWithTheSameCallback) {
    // The fourth argument is the chained id: "first" goes on to sequence 2, while "second" has
    // none and ends the play.
    add(sequence(1, "first", 0.5f, 2));
    add(sequence(2, "second", 0.5f));
    fadeChild(2, 0, 0.5f);
    RecordingDelegate delegate(&log);
    manager->setDelegate(&delegate);
    // The delegate lives on this stack frame: let go of it before the frame ends.
    std::shared_ptr<void> forgetDelegate(nullptr, [this](void*) { manager->setDelegate(nullptr); });

    // The callback is passed once, and the play of the chained sequence goes on using it.
    manager->runAnimationsForSequenceNamedTweenDuration("first", 0, log.callback());
    steps(30);
    // The order is part of the contract: the callback with type 0, then the delegate's word about
    // what comes next, then its completion report. All three fall in the same frame.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"callback 0", "next first", "completed first"}));
    EXPECT_STREQ(manager->getRunningSequenceName(), "second");
    EXPECT_EQ(child->getOpacity(), 255); // the second's first frame
    // One list, so the chained play started the fade once.
    EXPECT_EQ(child->getActionsByTag(kPropertyTag).size(), 1u);

    steps(30);
    // The end of the chain differs from its links: the callback gets type 1 and there is no "next"
    // report.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"callback 0", "next first", "completed first",
                                                   "callback 1", "completed second"}));
    EXPECT_EQ(child->getOpacity(), 0);
    manager->setDelegate(nullptr);
}

TEST_F(TimelinePlayer, PlayingAnotherSequenceReportsTheStopFirst) {
    add(sequence(0, "first", 2));
    add(sequence(1, "second", 2));
    fadeChild(1);
    // A value that no frame of the fade from 255 would show this early; it proves below that the
    // stop was reported before the new sequence touched the node.
    child->setOpacity(10);
    RecordingDelegate delegate(&log);
    manager->setDelegate(&delegate);
    // The delegate lives on this stack frame: let go of it before the frame ends.
    std::shared_ptr<void> forgetDelegate(nullptr, [this](void*) { manager->setDelegate(nullptr); });

    int opacityAtStop = -1;
    // The handler records the child's opacity at the moment of the report, which is how the order
    // of stop and first frame becomes visible.
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, [&](Node* node, AnimationCompleteType type) {
        log.calls.push_back("first " + std::to_string(static_cast<int>(type)));
        EXPECT_EQ(node, root);
        opacityAtStop = child->getOpacity();
    });
    steps(10);
    manager->runAnimationsForSequenceNamed("second");
    // The callback comes before the delegate here too, with type 2 for a play that was cut short.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first 2", "stopped first"}));
    EXPECT_EQ(opacityAtStop, 10); // reported before the second's first frame was set
    EXPECT_EQ(child->getOpacity(), 255);

    // The first sequence's timer went with it: nothing more is reported for it.
    steps(150);
    // The 150 steps go past the 2 s of both sequences. A leftover timer of the first one would
    // have added a completion for it.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first 2", "stopped first", "completed second"}));
    manager->setDelegate(nullptr);
}

TEST_F(TimelinePlayer, StoppingRemovesTheRootActionsButNotThePropertyLists) {
    QORSequence* s = sequence(0, "intro", 2);
    // Both channels have their keyframe at 1 s, so their actions are still waiting when the play
    // is stopped.
    s->setCallbackChannel(channel({keyframe(1, callbackValue("later", 3))}));
    s->setSoundChannel(channel({keyframe(1, soundValue("hit.ogg"))}));
    add(s);
    fadeChild(0, 0, 2);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, log.callback());
    // Three tagged actions: the timer, the callback channel and the sound channel.
    EXPECT_EQ(root->getActionsByTag(kRootTag).size(), 3u);

    manager->stopRootNodeActionSelf();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"callback 2"}));
    EXPECT_EQ(root->getActionsByTag(kRootTag).size(), 0u);
    // The fade goes on running after the stop. Stopping silences timer, callbacks and sounds, and
    // anyone who wants the nodes to stand still has to stop their actions as well.
    EXPECT_EQ(child->getActionsByTag(kPropertyTag).size(), 1u);
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);
    manager->stopRootNodeActionSelf(); // idle: nothing to report
    EXPECT_EQ(log.calls.size(), 1u);
}

TEST_F(TimelinePlayer, PropertyListsAreSpeedWrappersTaggedOnTheirNode) {
    add(sequence(0, "intro", 1));
    fadeChild(0);
    // Set before the play, so that the list is built with this speed and doesn't need to be
    // adjusted afterwards.
    manager->setAnimationSpeed(0.5f);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    auto lists = child->getActionsByTag(kPropertyTag);
    ASSERT_EQ(lists.size(), 1u);
    // The wrapper is what makes a later speed change possible: the speed is altered on it, while
    // the sequence inside keeps its own times.
    auto* wrapper = dynamic_cast<Speed*>(lists.at(0));
    ASSERT_NE(wrapper, nullptr);
    EXPECT_FLOAT_EQ(wrapper->getSpeed(), 0.5f);
    EXPECT_NE(dynamic_cast<Sequence*>(wrapper->getInnerAction()), nullptr);
    // Only the timer runs on the root of a sequence without channels.
    EXPECT_EQ(root->getActionsByTag(kRootTag).size(), 1u);
    // The total equals the tagged count above, so no untagged action was left on the root.
    EXPECT_EQ(root->getNumberOfRunningActions(), 1);
}

// Property lists are reused between plays instead of being rebuilt, and the reference count
// decides whether that is allowed. The test compares addresses to see which of the two happened.
TEST_F(TimelinePlayer, APropertyListIsRunAgainFromItsStartAtTheNextPlayOnceNothingElseHoldsIt) {
    add(sequence(0, "intro", 1));
    fadeChild(0);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    // A plain pointer on purpose: a retained one would count as another holder and prevent the
    // reuse being tested.
    Action* first = child->getActionsByTag(kPropertyTag).at(0);
    steps(30);
    // Played again halfway: the first play's list is stopped, then runs again from its start.
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    // The returned vector retains the actions in it. That is why it has to be cleared below before
    // a play that is meant to reuse the list.
    auto lists = child->getActionsByTag(kPropertyTag);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists.at(0), first);
    EXPECT_EQ(child->getOpacity(), 255);
    steps(30);
    EXPECT_NEAR(child->getOpacity(), 127, 2);
    // 30 + 40 steps exceed the 60 of the fade, so the list is finished, not just near its end.
    steps(40);
    EXPECT_EQ(child->getOpacity(), 0);
    // A list still held elsewhere (here by the test) is not taken: the play builds its own.
    lists.clear();
    // This reference stands for an outside holder. Restarting an action that someone else holds
    // would change it under them, so the play must leave it alone.
    first->retain();
    manager->setAnimationSpeed(0.5f);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    lists = child->getActionsByTag(kPropertyTag);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_NE(lists.at(0), first);
    first->release();
    // Finished, and held by nothing else: the next play runs it, at the speed set since.
    steps(130);
    // At half speed the fade takes 120 steps, so after 130 it is over. The pointer is noted before
    // the vector gives up its reference.
    Action* second = lists.at(0);
    lists.clear();
    manager->setAnimationSpeed(0.25f);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    lists = child->getActionsByTag(kPropertyTag);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists.at(0), second);
    // A reused list must not keep the speed it was built with: it had 0.5 and now runs at 0.25.
    EXPECT_FLOAT_EQ(dynamic_cast<Speed*>(lists.at(0))->getSpeed(), 0.25f);
    EXPECT_EQ(child->getOpacity(), 255);
    steps(120); // half the fade at a quarter of the speed
    EXPECT_NEAR(child->getOpacity(), 127, 2);
}

// The speed walk goes down the whole tree below the root, and the grandchild is there to prove it
// passes the first level. The timer has no speed wrapper, so the end is reported after the
// authored duration.
TEST_F(TimelinePlayer, UpdateSpeedReachesPropertyListsOfEveryDescendantButNotTheTimer) {
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    add(sequence(0, "intro", 1));
    fadeChild(0);
    animate(grandchild, 0, property("rotation", {keyframe(0, Value(0.0f)), keyframe(1, Value(90.0f))}));
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, log.callback());

    manager->updateSpeed(2);
    EXPECT_FLOAT_EQ(manager->getAnimationSpeed(), 2);
    // 30 steps at double speed cover the whole second of both lists.
    steps(30);
    EXPECT_EQ(child->getOpacity(), 0);
    EXPECT_FLOAT_EQ(grandchild->getRotation(), 90);
    // With speed 2 the motion ends half a second before the completion report; callers that wait
    // for the report still wait the full second.
    EXPECT_TRUE(log.calls.empty()); // the timer still takes its second
    steps(30);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"callback 1"}));
}

// An easing belongs to the segment that starts at its keyframe, so the last keyframe's easing has
// no segment to act on.
TEST_F(TimelinePlayer, TheFirstKeyframesEasingEasesTheSegmentAndTheLastOneIsNeverUsed) {
    add(sequence(0, "intro", 1));
    animate(child, 0,
            property("opacity", {keyframe(0, Value(255), QORKeyframe::EASE_IN, {2}),
                                 keyframe(1, Value(0), QORKeyframe::BOUNCE_OUT)}));
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    steps(30);
    // Ease-in with rate 2 turns a progress of 0.5 into 0.25, so the opacity is near 191. Linear
    // would give about 127, and the last keyframe's bounce about 60.
    EXPECT_NEAR(child->getOpacity(), 255 - 255 * 0.25, 1.5);
}

TEST_F(TimelinePlayer, PropertyWithOneKeyframeIsSetAndGetsNoAction) {
    add(sequence(0, "intro", 1));
    // The keyframe sits at 0.5 s, but the value is set as the play starts; with a single keyframe
    // its time has no effect.
    animate(child, 0, property("rotation", {keyframe(0.5f, Value(30.0f))}));
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    EXPECT_FLOAT_EQ(child->getRotation(), 30);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
}

TEST_F(TimelinePlayer, NodeAnimatedOnlyByAnotherSequenceReturnsToItsBaseValues) {
    Node* other = Node::create();
    Node* untouched = Node::create();
    root->addChild(other);
    root->addChild(untouched);
    add(sequence(0, "fade", 1));
    add(sequence(1, "spin", 1));
    animate(other, 0, property("opacity", {keyframe(0, Value(255)), keyframe(1, Value(0))}));
    // The value the node returns to when a sequence plays that doesn't animate it. It differs from
    // both ends of the fade.
    manager->setBaseValue(Value(200), other, "opacity");
    fadeChild(1);

    manager->runAnimationsForSequenceNamed("fade");
    steps(30);
    EXPECT_LT(other->getOpacity(), 200);
    // This node has no entry in any sequence, so the manager must leave what game code sets on it
    // alone.
    untouched->setOpacity(50);

    manager->runAnimationsForSequenceNamed("spin");
    EXPECT_EQ(other->getOpacity(), 200);
    // The fade was only half done, so it had to be stopped and not just overwritten. Otherwise it
    // would pull the opacity down again in the next frame, which the last check would reveal.
    EXPECT_EQ(other->getNumberOfRunningActions(), 0);
    EXPECT_EQ(untouched->getOpacity(), 50);
    steps(30);
    EXPECT_EQ(other->getOpacity(), 200);
}

TEST_F(TimelinePlayer, RefreshingToTheFirstFrameSetsValuesAndStartsNothing) {
    add(sequence(0, "intro", 1));
    // The first keyframe is at 0.5 s, yet its value counts as the first frame from the beginning.
    fadeChild(0, 0.5f, 1);
    child->setOpacity(3);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, log.callback());
    // Called while the sequence is playing, so it has to end that play, with its stop report,
    // before it sets the values.
    manager->refreshStatusOnFirstFream(0, 0);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"callback 2"}));
    EXPECT_EQ(child->getOpacity(), 255);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    EXPECT_EQ(root->getNumberOfRunningActions(), 0);
}

// The id is looked up before the current play is touched: a wrong id leaves the running sequence
// alone and reports no stop.
TEST_F(TimelinePlayer, UnknownSequenceIdOnlyLogs) {
    add(sequence(0, "intro", 1));
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, log.callback());
    LogCapture logs;
    manager->runAnimationsForSequenceIdTweenDuration(99, 0, log.callback());
    manager->runAnimations(98, 0);
    EXPECT_TRUE(logs.contains("no sequence with id 99"));
    EXPECT_TRUE(log.calls.empty());
    EXPECT_STREQ(manager->getRunningSequenceName(), "intro");

    // By name: nothing at all.
    logs.clear();
    // By name the failure is silent, for an unknown name as well as for null, so a caller gets no
    // hint of a misspelt sequence.
    manager->runAnimationsForSequenceNamed("missing");
    manager->runAnimationsForSequenceNamed(nullptr);
    EXPECT_TRUE(logs.lines().empty());
    EXPECT_STREQ(manager->getRunningSequenceName(), "intro");
}

TEST_F(TimelinePlayer, CustomEventKeyframeRaisesTheEventWithItsNameAtItsTime) {
    QORSequence* s = sequence(0, "intro", 1);
    // Three keyframes: a named event, one with an empty name, and one with target type 7, which
    // names no target and must be passed over.
    s->setCallbackChannel(
        channel({keyframe(0.5f, callbackValue("boom", 3)), keyframe(0.75f, callbackValue("", 3)),
                 keyframe(0.8f, callbackValue("ignored", 7))}));
    add(s);
    std::vector<std::pair<std::string, uint64_t>> raised;
    director->getEventDispatcher()->addCustomEventListener(kCallbackEvent, [&](EventCustom* event) {
        // The name is copied during the event along with the frame number, which lets the test
        // check the time of each raise.
        raised.emplace_back(*static_cast<std::string*>(event->getUserData()), director->getTotalFrames());
    });
    const uint64_t start = director->getTotalFrames();
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    steps(60);
    // Two of three: the keyframe with type 7 raised nothing.
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].first, "boom");
    // 0.5 s is 30 frames, give or take the one in which the delay ends. The next one at 0.75 s
    // falls on frame 45.
    EXPECT_NEAR(static_cast<double>(raised[0].second - start), 30, 1);
    EXPECT_EQ(raised[1].first, ""); // an empty name still raises it
    EXPECT_NEAR(static_cast<double>(raised[1].second - start), 45, 1);
    // The listener captures locals by reference, so it has to be gone before the test returns.
    director->getEventDispatcher()->removeCustomEventListeners(kCallbackEvent);
}

// Target type 1 looks the handler up on the document's root, and type 2 on its owner. Both are
// resolving layers here, so a mix-up would land in the wrong list.
TEST_F(TimelinePlayer, CallbackKeyframesCallTheRootsAndTheOwnersHandlers) {
    ResolvingLayer* layer = ResolvingLayer::create();
    ResolvingLayer* owner = ResolvingLayer::create();
    lumivex::RefPtr<ResolvingLayer> keepOwner(owner); // a screen outlives its document
    scene->addChild(layer);
    QORAnimationManager* m = makeDocument(layer);
    m->setOwner(owner);
    QORSequence* s = sequence(0, "intro", 1);
    // The last two keyframes have a name no handler answers to and an empty name; neither may lead
    // to a call or stop the others.
    s->setCallbackChannel(
        channel({keyframe(0.25f, callbackValue("onRoot", 1)), keyframe(0.5f, callbackValue("onOwner", 2)),
                 keyframe(0.5f, callbackValue("unknown", 1)), keyframe(0.5f, callbackValue("", 2))}));
    m->getSequences().pushBack(s);
    m->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);

    steps(16);
    ASSERT_EQ(layer->called.size(), 1u);
    // The handler is handed the document's root.
    EXPECT_EQ(layer->called[0], std::make_pair(std::string("onRoot"), static_cast<Node*>(layer)));
    steps(15);
    ASSERT_EQ(owner->called.size(), 1u);
    // The owner's handler gets the root as well and not the owner itself, so it can tell which
    // document called.
    EXPECT_EQ(owner->called[0], std::make_pair(std::string("onOwner"), static_cast<Node*>(layer)));
    EXPECT_EQ(layer->called.size(), 1u);
}

// The owner is no node of the running tree: a screen released before its keyframe fires must
// still be there when the handler runs on it.
TEST_F(TimelinePlayer, AnOwnerCallbackKeyframeKeepsItsOwnerAliveUntilItFires) {
    // Records at the moment of destruction how many handler calls had been made, in a variable
    // that outlives the object. That is the one way to see the order of call and release.
    struct CountingOwner : ResolvingLayer {
        // The inherited create() would build a plain ResolvingLayer without the recording
        // destructor.
        static CountingOwner* create() { return engine::createWithInit<CountingOwner>(); }
        ~CountingOwner() override { *callsWhenFreed = static_cast<int>(called.size()); }
        int* callsWhenFreed = nullptr;
    };
    ResolvingLayer* layer = ResolvingLayer::create();
    scene->addChild(layer);
    int callsWhenFreed = -1; // -1 while the owner lives
    auto* owner = CountingOwner::create();
    // Plays the part of the screen's own reference, which is given up below while the keyframe is
    // pending.
    owner->retain();
    owner->callsWhenFreed = &callsWhenFreed;
    QORAnimationManager* m = makeDocument(layer);
    m->setOwner(owner);
    QORSequence* s = sequence(0, "intro", 1);
    s->setCallbackChannel(channel({keyframe(0.5f, callbackValue("onOwner", 2))}));
    m->getSequences().pushBack(s);
    m->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    steps(1); // the frame's autorelease pool is drained
    // Measured after the pool was drained, so temporary references don't count. At least two must
    // remain: the test's and one held for the waiting keyframe.
    const unsigned int held = owner->getReferenceCount();
    owner->release(); // the screen goes away before the keyframe
    EXPECT_EQ(callsWhenFreed, -1);
    EXPECT_GE(held, 2u);
    // 1 + 31 steps pass the 30 of the keyframe. Once it has fired, its action ends and gives up
    // the last reference.
    steps(31); // the keyframe fires, and then nothing holds the owner
    // One call before the destructor ran. A value of 0 would mean that the owner was freed with
    // its handler still uncalled.
    EXPECT_EQ(callsWhenFreed, 1);
}

TEST_F(TimelinePlayer, CallbackKeyframesOfTargetsThatResolveNothingAreSkipped) {
    // A plain node root is no resolver, and there is no owner.
    QORSequence* s = sequence(0, "intro", 1);
    s->setCallbackChannel(
        channel({keyframe(0.5f, callbackValue("onRoot", 1)), keyframe(0.5f, callbackValue("x", 2))}));
    add(s);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    EXPECT_EQ(root->getActionsByTag(kRootTag).size(), 2u); // the timer and the channel's delay
    // Nothing is left to compare: the test passes if both keyframe times go by without a call
    // through a missing resolver or owner.
    steps(60);
}

TEST_F(TimelinePlayer, SoundKeyframePostsItsEventAtItsTime) {
    RecordingSound* sound = RecordingSound::install();
    QORSequence* s = sequence(0, "intro", 1);
    s->setSoundChannel(
        channel({keyframe(0.25f, soundValue("hit.ogg")), keyframe(0.5f, soundValue("boss_roar.wav"))}));
    add(s);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    // 0.25 s is 15 steps, so 14 are just before the first sound and two more are just past it.
    steps(14);
    EXPECT_TRUE(sound->posts.empty());
    steps(2);
    EXPECT_EQ(sound->posts, (std::vector<std::string>{"hit"}));
    steps(15);
    // Only the last extension is dropped; the underscore and the rest of the name are kept.
    EXPECT_EQ(sound->posts, (std::vector<std::string>{"hit", "boss_roar"}));
}

// Adds a second document inside the first: a node below the root with a manager of its own. The
// "animation" property on that node lets the outer timeline start sequences of the inner one.
class NestedTimeline : public TimelinePlayer {
protected:
    void SetUp() override {
        TimelinePlayer::SetUp();
        nested = Node::create();
        root->addChild(nested);
        inner = makeDocument(nested);
        spinner = Node::create();
        nested->addChild(spinner);
        // The ids repeat those of the outer document on purpose. Each manager looks up its own
        // sequences, so id 0 is "spin" here whatever the outer 0 is called.
        inner->getSequences().pushBack(sequence(0, "spin", 1));
        inner->getSequences().pushBack(sequence(1, "wobble", 1));
        QORAnimationManager::SequencePropertyMaps maps;
        maps[0]["rotation"] = property("rotation", {keyframe(0, Value(0.0f)), keyframe(1, Value(90.0f))});
        inner->addNode(spinner, maps);
        // Lies outside the 0 to 90 of the animation, so a reset to the base value can't be
        // mistaken for any frame of it.
        inner->setBaseValue(Value(-5.0f), spinner, "rotation");
    }
    Node* nested = nullptr;
    Node* spinner = nullptr;
    QORAnimationManager* inner = nullptr;
};

TEST_F(NestedTimeline, AnimationKeyframePlaysTheNestedSequenceAtItsTime) {
    add(sequence(0, "intro", 2));
    // For this property the keyframe's value is the id of the nested sequence. One keyframe is
    // enough, and unlike a single rotation keyframe it waits for its time.
    animate(nested, 0, property("animation", {keyframe(0.5f, Value(0))}));
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    // One step before the keyframe at 0.5 s, the nested document must still be idle.
    steps(29);
    EXPECT_EQ(inner->getRunningSequenceName(), nullptr);
    steps(2);
    EXPECT_STREQ(inner->getRunningSequenceName(), "spin");
    steps(60);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 90);
    // The nested play ran on its own timer and completed while the outer sequence was still under
    // way.
    EXPECT_EQ(inner->getLastCompletedSequenceName(), "spin");
}

TEST_F(NestedTimeline, AutoplayIdsPlayTheNestedAutoplaySequence) {
    inner->setAutoPlaySequenceId(1);
    add(sequence(0, "intro", 2));
    // The value -2 stands for the nested document's autoplay sequence, which is 1 here. The second
    // keyframe names a sequence directly and replaces it.
    animate(nested, 0, property("animation", {keyframe(0, Value(-2)), keyframe(0.5f, Value(0))}));
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    steps(1);
    EXPECT_STREQ(inner->getRunningSequenceName(), "wobble");
    steps(30);
    EXPECT_STREQ(inner->getRunningSequenceName(), "spin");
}

TEST_F(NestedTimeline, AutoplayIdWithoutAutoplayResetsTheNestedSceneToItsBaseValues) {
    inner->setAutoPlaySequenceId(-1);
    // The nested document is started on its own, so the spinner is at about 45 degrees when the
    // outer keyframe arrives.
    inner->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    steps(30);
    add(sequence(0, "intro", 2));
    // The value -1 asks for the autoplay sequence too, but there is none: the nested play is
    // stopped and its nodes go back to their base values.
    animate(nested, 0, property("animation", {keyframe(0.1f, Value(-1))}));
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    steps(7);
    EXPECT_EQ(inner->getRunningSequenceName(), nullptr);
    EXPECT_FLOAT_EQ(spinner->getRotation(), -5);
    // The spin had half its time left, so its action must have been removed, or the next frame
    // would overwrite the base value.
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 0);
}

TEST_F(NestedTimeline, AnimationBaseValueShowsTheNestedFirstFrame) {
    add(sequence(0, "intro", 1));
    manager->setBaseValue(Value(0), nested, "animation");
    // The nested node is animated only in sequence 1. Playing 0 therefore falls back to the node's
    // base value, which names the nested sequence to show.
    animate(nested, 1, property("animation", {keyframe(0, Value(1))}));
    add(sequence(1, "other", 1));
    // Moves the spinner away from 0, so that the first frame below is seen to be set.
    spinner->setRotation(45);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 0); // "spin" at its first frame, not started
    EXPECT_EQ(inner->getRunningSequenceName(), nullptr);
}

TEST_F(NestedTimeline, AnimationKeyframeOnANodeWithoutManagerDoesNothing) {
    add(sequence(0, "intro", 1));
    animate(child, 0, property("animation", {keyframe(0, Value(0))}));
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    steps(5);
    // The child has no manager of its own. The keyframe must not reach the document of its sibling
    // or of its parent instead.
    EXPECT_EQ(inner->getRunningSequenceName(), nullptr);
}

// One animated property with a value in the form the reader decodes it to, and a check of what the
// node must show afterwards.
struct SetterRow {
    const char* name;
    const char* property;
    Value value;
    std::function<void(Node*)> check;
};
void PrintTo(const SetterRow& row, std::ostream* os) {
    *os << row.name;
}

class ImmediateSetters : public TimelinePlayer, public ::testing::WithParamInterface<SetterRow> {};

TEST_P(ImmediateSetters, SetTheNodeAtOnce) {
    const SetterRow& row = GetParam();
    // No object and a tween of 0: the value is applied within the call, so it can be checked
    // without stepping a frame.
    manager->setAnimatedProperty(row.property, child, row.value, nullptr, 0);
    row.check(child);
    // An immediate set must not leave an action behind that would write the value again later.
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
}

// Builds a colour the way the reader stores it, as a map of three byte values.
ValueMap rgb(int r, int g, int b) {
    return ValueMap{{"r", Value(static_cast<unsigned char>(r))},
                    {"g", Value(static_cast<unsigned char>(g))},
                    {"b", Value(static_cast<unsigned char>(b))}};
}

// The rows for rotationX and rotationY also check that the other axis stays at 0, since setting
// the plain rotation would change both.
INSTANTIATE_TEST_SUITE_P(
    Rows, ImmediateSetters,
    ::testing::Values(
        SetterRow{"scale", "scale", list({2, 3}),
                  [](Node* n) {
                      EXPECT_FLOAT_EQ(n->getScaleX(), 2);
                      EXPECT_FLOAT_EQ(n->getScaleY(), 3);
                  }},
        SetterRow{"skew", "skew", list({10, 20}),
                  [](Node* n) {
                      EXPECT_FLOAT_EQ(n->getSkewX(), 10);
                      EXPECT_FLOAT_EQ(n->getSkewY(), 20);
                  }},
        SetterRow{"rotation", "rotation", Value(30.0f),
                  [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 30); }},
        SetterRow{"rotationX", "rotationX", Value(12.0f),
                  [](Node* n) {
                      EXPECT_FLOAT_EQ(n->getRotationSkewX(), 12);
                      EXPECT_FLOAT_EQ(n->getRotationSkewY(), 0);
                  }},
        SetterRow{"rotationY", "rotationY", Value(14.0f),
                  [](Node* n) {
                      EXPECT_FLOAT_EQ(n->getRotationSkewY(), 14);
                      EXPECT_FLOAT_EQ(n->getRotationSkewX(), 0);
                  }},
        SetterRow{"opacity", "opacity", Value(77), [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        SetterRow{"color", "color", Value(rgb(255, 128, 0)),
                  [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 128, 0)); }},
        SetterRow{"visible", "visible", Value(false), [](Node* n) { EXPECT_FALSE(n->isVisible()); }}),
    [](const ::testing::TestParamInfo<SetterRow>& info) { return std::string(info.param.name); });

TEST_F(TimelinePlayer, PositionIsMadeAbsoluteWithTheBaseValuesCornerInTheParentsSize) {
    // The parent's size is needed because corner 2 is measured from the right and top edges. With
    // an empty size the results would be negative.
    root->setContentSize(Size(200, 100));
    // [x, y, reference corner, x unit, y unit]: measured from the top-right corner.
    ValueVector base = {Value(0.0f), Value(0.0f), Value(2), Value(0), Value(0)};
    manager->setBaseValue(Value(base), child, "position");
    manager->setAnimatedProperty("position", child, list({10, 20}), nullptr, 0);
    // 200 - 10 = 190 and 100 - 20 = 80: the stored offsets run inwards from the top-right corner.
    EXPECT_FLOAT_EQ(child->getPositionX(), 190);
    EXPECT_FLOAT_EQ(child->getPositionY(), 80);

    add(sequence(0, "move", 1));
    // The keyframes hold just x and y. Corner and units come from the base value, so without it
    // they could not be made absolute.
    animate(child, 0, property("position", {keyframe(0, list({10, 20})), keyframe(1, list({50, 50}))}));
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    steps(60);
    // 200 - 50 = 150 and 100 - 50 = 50, so an animated move is converted by the same rule as an
    // immediate set.
    EXPECT_FLOAT_EQ(child->getPositionX(), 150);
    EXPECT_FLOAT_EQ(child->getPositionY(), 50);
}

TEST_F(TimelinePlayer, TweenedSetterRunsAPlainActionOverTheTween) {
    child->setOpacity(255);
    // With a tween of 1 s the setter starts an action from the present value and changes nothing
    // in the call itself.
    manager->setAnimatedProperty("opacity", child, Value(0), nullptr, 1);
    EXPECT_EQ(child->getOpacity(), 255);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1);
    // The action carries no property tag, so code that finds timeline lists by that tag won't see
    // or stop it.
    EXPECT_EQ(child->getActionsByTag(kPropertyTag).size(), 0u);
    steps(30);
    EXPECT_NEAR(child->getOpacity(), 127, 2);
    steps(30);
    EXPECT_EQ(child->getOpacity(), 0);
}

TEST_F(TimelinePlayer, PropertiesWithoutActionOrSetterAreLogged) {
    LogCapture logs;
    // Setting and animating are separate paths with separate messages; this one goes through the
    // setter and the next through getAction().
    manager->setAnimatedProperty("wobble", child, Value(1), nullptr, 0);
    EXPECT_TRUE(logs.contains("unsupported property name is wobble"));
    EXPECT_EQ(manager->getAction(nullptr, keyframe(1, Value(1)), "wobble", child), nullptr);
    EXPECT_TRUE(logs.contains("QORReader: Failed to create animation for property: wobble"));

    // In a sequence the segment is skipped and the rest of the list still runs.
    add(sequence(0, "intro", 1));
    // The unsupported property is on the same node as the fade, so a play that gave up at the
    // first failure would leave the opacity at 255.
    animate(child, 0, property("wobble", {keyframe(0, Value(1)), keyframe(1, Value(2))}));
    fadeChild(0);
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    steps(60);
    EXPECT_EQ(child->getOpacity(), 0);
}

// These two can't be interpolated, so the old state holds for the whole segment and the new one
// appears at its end.
TEST_F(TimelinePlayer, VisibilityAndFramesChangeAtTheEndOfTheirSegment) {
    FakeKinds kinds;
    kinds.makeSprite(child);
    auto* frame = new SpriteFrame();
    frame->autorelease();
    add(sequence(0, "intro", 1));
    animate(child, 0, property("visible", {keyframe(0, Value(true)), keyframe(0.5f, Value(false))}));
    animate(child, 0,
            property("displayFrame",
                     {timelinetest::objectKeyframe(0, nullptr), timelinetest::objectKeyframe(0.5f, frame)}));
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    steps(29);
    EXPECT_TRUE(child->isVisible());
    // The first keyframe has no frame object. operator[] gives null here both for no entry and for
    // an empty one.
    EXPECT_EQ(kinds.shownFrames[child], nullptr);
    steps(2);
    EXPECT_FALSE(child->isVisible());
    EXPECT_EQ(kinds.shownFrames[child], frame);
}

// Four properties run at once, two on nodes of the right kind and two on a plain node. The final
// counts show that the plain ones left no trace.
TEST_F(TimelinePlayer, ParticleAndFrameIndexPropertiesDriveTheirNodeKindsOnly) {
    FakeKinds kinds;
    Node* emitter = Node::create();
    Node* frames = Node::create();
    root->addChild(emitter);
    root->addChild(frames);
    kinds.makeParticleNode(emitter);
    kinds.makeFrameSprite(frames);
    add(sequence(0, "intro", 1));
    animate(emitter, 0, property("life", {keyframe(0, list({1, 0})), keyframe(1, list({2, 0.5f}))}));
    animate(frames, 0, property("frameIndex", {keyframe(0, Value(2)), keyframe(1, Value(5))}));
    // The same properties on a plain node change nothing.
    animate(child, 0, property("gravity", {keyframe(0, list({0, 0})), keyframe(1, list({0, -10}))}));
    animate(child, 0, property("frameIndex", {keyframe(0, Value(0)), keyframe(1, Value(9))}));

    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    // The first frame is applied before any step, so an emitter doesn't show one frame with its
    // old life.
    EXPECT_FLOAT_EQ(kinds.pair(emitter, QORTimelineTargets::Particle::Life).x, 1);
    steps(30);
    EXPECT_NEAR(kinds.pair(emitter, QORTimelineTargets::Particle::Life).x, 1.5f, 1e-4);
    EXPECT_NEAR(kinds.pair(emitter, QORTimelineTargets::Particle::Life).y, 0.25f, 1e-4);
    // 2 + (5 - 2) * 0.5 = 3.5, cut to 3.
    EXPECT_EQ(kinds.frameIndexes[frames].back(), 3);
    steps(30);
    EXPECT_EQ(kinds.frameIndexes[frames].back(), 5);
    EXPECT_EQ(kinds.frameIndexes.count(child), 0u);
    // The single entry is the emitter's life; the gravity animated on the plain child added none.
    EXPECT_EQ(kinds.particle.size(), 1u);
}

TEST_F(TimelinePlayer, SkeletonFrameKeyframesPlayTheirAnimationAtTheirTime) {
    FakeKinds kinds;
    kinds.makeSkeleton(child);
    ValueMap idle{{"animation", Value("idle")}, {"progress", Value(0.0f)}, {"loop", Value(true)}};
    ValueMap attack{{"animation", Value("attack")}, {"progress", Value(0.0f)}, {"loop", Value(false)}};
    add(sequence(0, "intro", 1));
    animate(child, 0, property("frame", {keyframe(0, Value(idle)), keyframe(0.5f, Value(attack))}));
    manager->runAnimationsForSequenceIdTweenDuration(0, 0, nullptr);
    // The first frame poses the skeleton at once; the keyframes then play on the action's time.
    ASSERT_EQ(kinds.skeletonCalls[child].size(), 1u);
    // Posing and playing are different calls: the first frame must show the skeleton in its pose
    // without setting its animation going.
    EXPECT_EQ(kinds.skeletonCalls[child][0].mode, QORTimelineTargets::SkeletonMode::Pose);
    steps(1);
    // One step later the keyframe at 0 is due and plays "idle" for real. A keyframe at time 0
    // therefore leads to two calls.
    ASSERT_EQ(kinds.skeletonCalls[child].size(), 2u);
    EXPECT_EQ(kinds.skeletonCalls[child][1].animation, "idle");
    EXPECT_TRUE(kinds.skeletonCalls[child][1].loop);
    EXPECT_EQ(kinds.skeletonCalls[child][1].mode, QORTimelineTargets::SkeletonMode::Play);
    steps(30);
    // Step 31 is past 0.5 s. One more call and no repeats: a keyframe triggers its animation once
    // and not in each frame of its segment.
    ASSERT_EQ(kinds.skeletonCalls[child].size(), 3u);
    EXPECT_EQ(kinds.skeletonCalls[child][2].animation, "attack");
    EXPECT_FALSE(kinds.skeletonCalls[child][2].loop);
}

TEST_F(TimelinePlayer, NodeAnimationCanBeBuiltWithoutStartingIt) {
    root->setContentSize(Size(200, 100));
    ValueVector base = {Value(0.0f), Value(0.0f), Value(1), Value(0), Value(0)}; // from the top-left corner
    manager->setBaseValue(Value(base), child, "position");
    add(sequence(0, "move", 1));
    animate(child, 0, property("position", {keyframe(0, list({0, 0})), keyframe(1, list({10, 20}))}));
    animate(child, 0, property("opacity", {keyframe(0.5f, Value(255)), keyframe(1, Value(0))}));

    // The root is in the document but has no animated properties, so there is nothing to build and
    // the result is null.
    EXPECT_EQ(manager->getNodeAniByName("move", root, Vec2()), nullptr); // no entry for the root
    // The vector is an offset added to the positions, which lets the same authored move be played
    // from another place.
    ActionInterval* built = manager->getNodeAniByName("move", child, Vec2(5, 5));
    ASSERT_NE(built, nullptr);
    // A spawn runs the lists for position and opacity side by side; in a sequence the fade would
    // begin after the move had ended.
    EXPECT_NE(dynamic_cast<Spawn*>(built), nullptr);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    child->runAction(built);
    steps(60);
    // 10 from the left edge plus the offset of 5.
    EXPECT_FLOAT_EQ(child->getPositionX(), 15);
    // The corner is at the top, so y is 100 - 20 = 80, and the offset of 5 makes 85.
    EXPECT_FLOAT_EQ(child->getPositionY(), 85);
    EXPECT_EQ(child->getOpacity(), 0);
}

TEST_F(TimelinePlayer, ManagerFreedWhileItsSequenceRunsStopsTheRootsActions) {
    Node* other = addNode();
    // The manager isn't attached to the node, so its lifetime hangs on this reference and the one
    // in the autorelease pool.
    lumivex::RefPtr<QORAnimationManager> loose(QORAnimationManager::create());
    loose->setRootNode(other);
    loose->getSequences().pushBack(sequence(0, "intro", 1));
    bool called = false;
    loose->runAnimationsForSequenceIdTweenDuration(0, 0,
                                                   [&](Node*, AnimationCompleteType) { called = true; });
    EXPECT_EQ(other->getActionsByTag(kRootTag).size(), 1u);
    loose.reset();
    // Drops the reference left by create(), which is the one that frees the manager. Before this
    // line it is still alive.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(other->getNumberOfRunningActions(), 0);
    // 90 steps go well past the sequence's 1 s. A timer left on the node would fire in that time
    // and call into a freed manager.
    steps(90);
    // Freeing the manager isn't reported as a stop either, so the callback must not expect a final
    // call in every case.
    EXPECT_FALSE(called);
}

} // namespace
