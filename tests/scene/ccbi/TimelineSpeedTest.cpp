// The playback speed of ".ccbi" timelines: keyframed lists and the completion follow it,
// callback and sound channels keep their times.
#include "engine/ActionManager.h"
#include "engine/Speed.h"

#include "support/CcbiFixture.h"

namespace ccbitest {
namespace {

// Checks how the playback speed reaches the actions that make up a timeline. Keyframed lists and
// the completion run inside Speed actions tagged 101, and changing those wrappers changes their
// rate, while the callback channel runs unwrapped on real time. Each test starts with readSlide,
// which fills player and mover_, and then counts steps of a sixtieth of a second. The owner
// gathers the results: the bound "title" node, the names of completed sequences and the nodes of
// callbacks.
class TimelineSpeed : public CcbiTest {
protected:
    void SetUp() override {
        CcbiTest::SetUp();
        owner = RecordingOwner::create();
        owner->retain();
    }
    void TearDown() override {
        // player is still null if readSlide was not reached or failed early. The delegate is
        // cleared before the owner is released, so the player is not left pointing at it.
        if (player) player->setDelegate(nullptr);
        owner->release();
        CcbiTest::TearDown();
    }
    // "slide" (1 s) moves the owner's "title" from x 0 to 100 and calls the owner's "onHalf"
    // at 0.75 s.
    void readSlide() {
        DocBuilder d;
        SequenceRecord& slide = d.sequence("slide", 0, 1.0f);
        slide.callbacks.push_back({0.75f, d.doc.intern("onHalf"), static_cast<uint8_t>(TargetType::Owner)});
        NodeRecord root = d.node("Node");
        NodeRecord mover = d.node("Node");
        d.member(mover, "title", TargetType::Owner);
        d.prop(mover, "position", PropertyType::Position, d.blob().f(0).f(0).b(0));
        d.animate(mover, 0, "position", PropertyType::Position,
                  {d.keyframe(0, d.blob().f(0).f(0)), d.keyframe(1, d.blob().f(100).f(0))});
        // mover and root are values, so each has to be complete before it is copied into its
        // parent; later changes to mover would not reach the document.
        root.children.push_back(mover);
        d.doc.root = root;
        Node* rootNode = readScene(d, owner);
        ASSERT_NE(rootNode, nullptr);
        player = ccbi::SceneAnimationManager::fromNode(rootNode);
        ASSERT_NE(player, nullptr);
        player->setDelegate(owner);
        // The owner has its "title" only once the scene has been read, so this cannot move above
        // readScene.
        mover_ = owner->title;
        ASSERT_NE(mover_, nullptr);
    }
    // Counts the actions tagged 101 on one node; an unwrapped action there is not counted.
    static ssize_t speedWrappersOn(Node* node) {
        return Director::getInstance()->getActionManager()->getActionsByTag(101, node).size();
    }

    RecordingOwner* owner = nullptr;
    ccbi::SceneAnimationManager* player = nullptr;
    Node* mover_ = nullptr;
};

TEST_F(TimelineSpeed, TheSpeedStartsAtOneAndEveryKeyframedListAndTheCompletionAreWrapped) {
    readSlide();
    EXPECT_FLOAT_EQ(player->getAnimationSpeed(), 1.0f);
    player->runAnimationsForSequenceNamed("slide");
    EXPECT_EQ(speedWrappersOn(mover_), 1);
    EXPECT_EQ(speedWrappersOn(player->getRootNode()), 1); // the completion; the channel is not wrapped
    // Two actions run on the root but only one is wrapped: the completion is, the callback channel
    // is not.
    EXPECT_EQ(
        Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(player->getRootNode()),
        2);
    steps(60);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"slide"}));
}

TEST_F(TimelineSpeed,
       UpdateSpeedTwoEndsARunningTimelineAndItsCompletionAtHalfASecondWhileCallbacksKeepTheirTime) {
    readSlide();
    player->runAnimationsForSequenceNamed("slide");
    player->updateSpeed(2);
    // 0.25 s at speed 2 is half of the one-second timeline, hence x 50.
    steps(15);
    EXPECT_NEAR(mover_->getPositionX(), 50, 0.5f);
    // 29 steps in all: 0.483 s x 2 = 0.967 of the timeline, just short of the completion.
    steps(14);
    EXPECT_TRUE(owner->completed.empty());
    steps(1); // 0.5 s
    EXPECT_FLOAT_EQ(mover_->getPositionX(), 100);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"slide"}));
    EXPECT_TRUE(owner->callbackNodes.empty());
    steps(14); // 0.7333 s
    EXPECT_TRUE(owner->callbackNodes.empty());
    steps(1); // 0.75 s: the callback keyframe's own time
    EXPECT_EQ(owner->callbackNodes.size(), 1u);
}

TEST_F(TimelineSpeed, UpdateSpeedMidwayReratesWhatIsLeftOfTheTimeline) {
    readSlide();
    player->runAnimationsForSequenceNamed("slide");
    steps(6); // 0.1 s at normal rate
    EXPECT_NEAR(mover_->getPositionX(), 10, 0.5f);
    player->updateSpeed(2);
    EXPECT_FLOAT_EQ(player->getAnimationSpeed(), 2.0f);
    steps(21); // 0.45 s in all: 0.1 + 0.35 x 2 = 0.8 of the timeline
    EXPECT_NEAR(mover_->getPositionX(), 80, 0.5f);
    EXPECT_TRUE(owner->completed.empty());
    steps(3); // 0.5 s: 0.1 + 0.4 x 2 = 0.9
    EXPECT_NEAR(mover_->getPositionX(), 90, 0.5f);
    // 33 steps in all: 0.1 + 0.45 x 2 = 1.0, so the last position and the completion arrive in the
    // same step.
    steps(3); // 0.55 s: the end of the timeline
    EXPECT_FLOAT_EQ(mover_->getPositionX(), 100);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"slide"}));
    EXPECT_TRUE(owner->callbackNodes.empty()); // its keyframe is at 0.75 s, unscaled
    steps(11);                                 // 0.7333 s
    EXPECT_TRUE(owner->callbackNodes.empty());
    steps(1); // 0.75 s
    EXPECT_EQ(owner->callbackNodes.size(), 1u);
}

TEST_F(TimelineSpeed, UpdateSpeedBeforePlayingMakesAOneSecondTimelineEndAtHalfASecond) {
    readSlide();
    player->updateSpeed(2);
    player->runAnimationsForSequenceNamed("slide");
    steps(29);
    EXPECT_TRUE(owner->completed.empty());
    steps(1);
    EXPECT_FLOAT_EQ(mover_->getPositionX(), 100);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"slide"}));
    EXPECT_TRUE(owner->callbackNodes.empty());
    // 45 steps in all make 0.75 s, the callback's unscaled time, although the speed was set before
    // the start.
    steps(15);
    EXPECT_EQ(owner->callbackNodes.size(), 1u);
}

TEST_F(TimelineSpeed, SetAnimationSpeedLeavesTheRunningTimelineAndSlowsTheNextOne) {
    readSlide();
    player->runAnimationsForSequenceNamed("slide");
    player->setAnimationSpeed(0.5f);
    // The running wrappers keep speed 1, so 60 steps still finish the sequence.
    steps(60);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"slide"}));

    player->runAnimationsForSequenceNamed("slide");
    // At speed 0.5 one second covers half the timeline: x 50 and no second completion. The next 60
    // steps cover the rest.
    steps(60);
    EXPECT_NEAR(mover_->getPositionX(), 50, 0.5f);
    EXPECT_EQ(owner->completed.size(), 1u);
    steps(60);
    EXPECT_FLOAT_EQ(mover_->getPositionX(), 100);
    EXPECT_EQ(owner->completed.size(), 2u);
}

TEST_F(TimelineSpeed, UpdateSpeedAppliesTheStoredSpeedNotItsArgumentToTheSubtree) {
    readSlide();
    player->runAnimationsForSequenceNamed("slide");
    // The stored speed and the argument below differ on purpose, so the value found in the wrapper
    // tells which of the two was applied.
    player->setAnimationSpeed(4);
    player->updateSpeed(0.25f, player->getRootNode());
    auto wrappers = Director::getInstance()->getActionManager()->getActionsByTag(101, mover_);
    ASSERT_EQ(wrappers.size(), 1);
    // The cast also confirms that tag 101 sits on a Speed action, which speedWrappersOn takes for
    // granted.
    auto* speed = dynamic_cast<engine::Speed*>(wrappers.at(0));
    ASSERT_NE(speed, nullptr);
    EXPECT_FLOAT_EQ(speed->getSpeed(), 4.0f);
}

TEST_F(TimelineSpeed, ATweenTowardTheFirstFrameRunsAtNormalRate) {
    readSlide();
    // Moved off the first keyframe's x 0, so that the tween has a distance to cover.
    mover_->setPositionX(50);
    player->updateSpeed(2);
    player->runAnimationsForSequenceNamedTweenDuration("slide", 0.5f);
    ActionManager* actions = Director::getInstance()->getActionManager();
    EXPECT_EQ(actions->getNumberOfRunningActionsInTarget(mover_), 2); // the tween and the list
    EXPECT_EQ(speedWrappersOn(mover_), 1);
    // 0.2 of 0.5 s is 0.4 of the way: 50 - 20 = 30. Were the tween sped up by 2, it would be at
    // 0.8 of the way, x 10.
    steps(12); // 0.2 s of the 0.5 s tween toward x 0; the wrapped list still waits
    EXPECT_NEAR(mover_->getPositionX(), 30, 0.5f);
}

} // namespace
} // namespace ccbitest
