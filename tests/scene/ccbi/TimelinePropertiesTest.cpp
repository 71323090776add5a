// The animated properties the game adds to ".ccbi" timelines: frame indexes, the engine
// particle system's emitter settings, progress-timer frames, and one node's timeline as a
// detached action.
#include "engine/ParticleSystemQuad.h"
#include "engine/ProgressTimer.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "scene/NfFrameActionSprite.h"
#include "scene/ccbi/SceneFrameIndexTo.h"
#include "scene/ccbi/SceneParticlePairTo.h"

#include "support/CcbiFixture.h"

namespace ccbitest {
namespace {

using Setting = ccbi::SceneParticlePairTo::Setting;

// --- frame index -----------------------------------------------------------------------------

struct FrameIndexRow {
    // Also becomes the test's name suffix, so it must be unique among the rows and use only
    // letters, digits and underscores.
    const char* name;
    int from;
    int to;
    // The samples are applied in this order to one running action.
    std::vector<std::pair<float, int>> shown; // progress -> index
};

class FrameIndexSteps : public CcbiTest, public ::testing::WithParamInterface<FrameIndexRow> {};

// The index is from + (to - from) * progress with the fraction dropped. Going up from 2 to 5,
// progress 0.6 gives 3.8 and shows 3; going down from 5 to 2, it gives 3.2 and also shows 3.
// Rounding to nearest would show 4 in the first case.
TEST_P(FrameIndexSteps, TheIndexIsTheInterpolatedOneTruncatedTowardZero) {
    const FrameIndexRow& row = GetParam();
    NfFrameActionSprite* sprite = NfFrameActionSprite::create();
    ccbi::SceneFrameIndexTo* action = ccbi::SceneFrameIndexTo::create(1.0f, row.from, row.to);
    ASSERT_NE(action, nullptr);
    action->startWithTarget(sprite);
    for (const auto& step : row.shown) {
        // Progress is passed in directly, so no scheduler is involved and the duration of 1 has no
        // effect on the result.
        action->update(step.first);
        EXPECT_EQ(sprite->getFrameIndex(), step.second) << "at progress " << step.first;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FrameIndexSteps,
    ::testing::Values(
        FrameIndexRow{"Upward", 2, 5, {{0, 2}, {0.2f, 2}, {0.4f, 3}, {0.6f, 3}, {0.8f, 4}, {1, 5}}},
        FrameIndexRow{"Downward", 5, 2, {{0, 5}, {0.6f, 3}, {1, 2}}}),
    [](const ::testing::TestParamInfo<FrameIndexRow>& info) { return std::string(info.param.name); });

class TimelineProperties : public CcbiTest {};

TEST_F(TimelineProperties, AFrameIndexActionClonesAndHasNoReverseAndLeavesOtherNodesAlone) {
    ccbi::SceneFrameIndexTo* action = ccbi::SceneFrameIndexTo::create(0.5f, 1, 4);
    ccbi::SceneFrameIndexTo* copy = action->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    EXPECT_EQ(copy->getFrom(), 1);
    EXPECT_EQ(copy->getTo(), 4);
    // There is no reversed form: a caller gets null and can't chain the result unchecked.
    EXPECT_EQ(action->reverse(), nullptr);
    Node* plain = Node::create();
    action->startWithTarget(plain);
    // The target is a plain Node without a frame index, so the action has to check the target's
    // type before it sets anything.
    action->update(1); // nothing to set, nothing breaks
}

// --- particle settings -------------------------------------------------------------------------

TEST_F(TimelineProperties, ASpeedActionTowardAPointReachesTheMidpointAtHalfProgress) {
    ParticleSystemQuad* system = ParticleSystemQuad::create();
    system->setSpeed(40);
    system->setSpeedVar(0);
    ccbi::SceneParticleSpeedTo* action = ccbi::SceneParticleSpeedTo::create(1.0f, Vec2(100, 20));
    // The start pair is taken from the system at this moment, so speed and variance must be set
    // before it. Values set later would not be the starting point.
    action->startWithTarget(system);
    EXPECT_EQ(action->getStartPair(), Vec2(40, 0));
    action->update(0.5f);
    // Halfway from 40 to 100 is 70, and halfway from 0 to 20 is 10: the point's x drives the speed
    // and its y the variance.
    EXPECT_FLOAT_EQ(system->getSpeed(), 70);
    EXPECT_FLOAT_EQ(system->getSpeedVar(), 10);
    action->update(1.0f);
    EXPECT_FLOAT_EQ(system->getSpeed(), 100);
    EXPECT_FLOAT_EQ(system->getSpeedVar(), 20);
}

TEST_F(TimelineProperties, AParticleActionOvershootsWithAnEasedTimeAndIgnoresOtherNodes) {
    ParticleSystemQuad* system = ParticleSystemQuad::create();
    system->setLife(1);
    system->setLifeVar(0);
    ccbi::SceneParticleLifeTo* action = ccbi::SceneParticleLifeTo::create(1.0f, Vec2(2, 0.5f));
    action->startWithTarget(system);
    // Eased times can go past 1, and the action must not clamp them. Life runs from 1 to 2, so 1.5
    // gives 1 + 1 * 1.5 = 2.5; the variance runs from 0 to 0.5 and gives 0.75.
    action->update(1.5f);
    EXPECT_FLOAT_EQ(system->getLife(), 2.5f);
    EXPECT_FLOAT_EQ(system->getLifeVar(), 0.75f);
    EXPECT_EQ(action->reverse(), nullptr);
    ccbi::SceneParticleLifeTo* copy = action->clone();
    // The clone carries the end pair over, even though it is made after the original has started
    // and been updated.
    EXPECT_EQ(copy->getEndPair(), Vec2(2, 0.5f));

    Sprite* sprite = Sprite::create();
    ccbi::SceneParticleLifeTo* elsewhere = ccbi::SceneParticleLifeTo::create(1.0f, Vec2(2, 0.5f));
    // Starting on a node of another type must be harmless as well, since the start pair can't be
    // read from a Sprite.
    elsewhere->startWithTarget(sprite);
    elsewhere->update(0.5f); // not a particle system: nothing happens
}

// Ties a property name as written in the file to the setting that is read back from the particle
// system, so one test body serves every emitter property in the table.
struct ParticleRow {
    const char* property;
    Setting setting;
    // Point and FloatVar keyframes are both written as two floats in the test below, so only this
    // type changes between rows, not the data.
    PropertyType type; // as the particle loader takes it
};

class ParticleTimelines : public CcbiTest, public ::testing::WithParamInterface<ParticleRow> {};

// A particle system whose property goes from (10, 2) at 0 s to (30, 6) at 1 s.
TEST_P(ParticleTimelines, ThePropertyIsSetAtTheFirstFrameAndDrivenToTheLastKeyframe) {
    const ParticleRow& row = GetParam();
    DocBuilder d;
    d.sequence("burst", 0, 1.0f);
    NodeRecord root = d.node("ParticleSystemQuad");
    // The property has no base value in the file; the values come from the two keyframes alone.
    d.animate(root, 0, row.property, row.type,
              {d.keyframe(0, d.blob().f(10).f(2)), d.keyframe(1, d.blob().f(30).f(6))});
    d.doc.root = root;
    auto* system = dynamic_cast<ParticleSystem*>(readScene(d));
    ASSERT_NE(system, nullptr);
    auto* player = ccbi::SceneAnimationManager::fromNode(system);
    ASSERT_NE(player, nullptr);

    player->runAnimationsForSequenceNamed("burst");
    // Starting the sequence applies the first keyframe at once, before any step has run.
    EXPECT_EQ(ccbi::SceneParticlePairTo::getSetting(system, row.setting), Vec2(10, 2));
    // Thirty steps are half of the one-second timeline. Midway from (10, 2) to (30, 6) is (20, 4);
    // the tolerance absorbs the rounding of the summed step times.
    steps(30);
    Vec2 half = ccbi::SceneParticlePairTo::getSetting(system, row.setting);
    EXPECT_NEAR(half.x, 20, 0.01f);
    EXPECT_NEAR(half.y, 4, 0.01f);
    steps(30);
    // The end is compared exactly, because a finished action has to land on its last keyframe and
    // not merely near it.
    EXPECT_EQ(ccbi::SceneParticlePairTo::getSetting(system, row.setting), Vec2(30, 6));
}

// A new animated particle property needs a row here. The property name doubles as the test name,
// so it can appear only once.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParticleTimelines,
    ::testing::Values(ParticleRow{"posVar", Setting::PosVar, PropertyType::Point},
                      ParticleRow{"gravity", Setting::Gravity, PropertyType::Point},
                      ParticleRow{"speed", Setting::Speed, PropertyType::FloatVar},
                      ParticleRow{"life", Setting::Life, PropertyType::FloatVar},
                      ParticleRow{"startSize", Setting::StartSize, PropertyType::FloatVar},
                      ParticleRow{"endSize", Setting::EndSize, PropertyType::FloatVar},
                      ParticleRow{"startSpin", Setting::StartSpin, PropertyType::FloatVar},
                      ParticleRow{"endSpin", Setting::EndSpin, PropertyType::FloatVar},
                      ParticleRow{"angle", Setting::Angle, PropertyType::FloatVar},
                      ParticleRow{"tangentialAccel", Setting::TangentialAccel, PropertyType::FloatVar},
                      ParticleRow{"radialAccel", Setting::RadialAccel, PropertyType::FloatVar},
                      ParticleRow{"startRadius", Setting::StartRadius, PropertyType::FloatVar},
                      ParticleRow{"endRadius", Setting::EndRadius, PropertyType::FloatVar},
                      ParticleRow{"rotatePerSecond", Setting::RotatePerSecond, PropertyType::FloatVar}),
    [](const ::testing::TestParamInfo<ParticleRow>& info) { return std::string(info.param.property); });

TEST_F(TimelineProperties, AnImmediateStartRadiusSetsTheRadiusAndItsVariance) {
    ParticleSystemQuad* system = ParticleSystemQuad::create();
    ccbi::SceneAnimationManager* player = ccbi::SceneAnimationManager::create();
    // The value is a list of two floats, the base first and the variance second, the same order as
    // in the keyframes. The result is checked without any step, so the setting must be made inside
    // the call.
    player->setAnimatedProperty("startRadius", system, Value(ValueVector{Value(120.0f), Value(15.0f)}),
                                nullptr, 0);
    EXPECT_FLOAT_EQ(system->getStartRadius(), 120);
    EXPECT_FLOAT_EQ(system->getStartRadiusVar(), 15);
}

TEST_F(TimelineProperties, AnImmediateFrameIndexSetsTheSpritesIndex) {
    NfFrameActionSprite* sprite = NfFrameActionSprite::create();
    ccbi::SceneAnimationManager* player = ccbi::SceneAnimationManager::create();
    // The value is an unsigned char, matching the Byte type that frame index keyframes have in the
    // file.
    player->setAnimatedProperty("frameIndex", sprite, Value(static_cast<unsigned char>(7)), nullptr, 0);
    EXPECT_EQ(sprite->getFrameIndex(), 7);
}

TEST_F(TimelineProperties, AFrameIndexTimelineStepsTheSpriteThroughItsFrames) {
    // Every frame gets its own width, 4 to 8, so no two of them are alike.
    for (int i = 0; i <= 4; ++i)
        cacheFrame("fx_boom_" + std::to_string(i) + ".png", 4 + i, 4);
    DocBuilder d;
    d.sequence("boom", 0, 1.0f);
    NodeRecord root = d.node("NfFrameActionSprite");
    // The frame names are built from this prefix and the index, so without it the timeline would
    // move the index but find none of the cached frames.
    d.prop(root, "frameNamePrefix", PropertyType::String, d.blob().s("fx_boom_"));
    d.animate(root, 0, "frameIndex", PropertyType::Byte,
              {d.keyframe(0, d.blob().b(0)), d.keyframe(1, d.blob().b(4))});
    d.doc.root = root;
    auto* sprite = dynamic_cast<NfFrameActionSprite*>(readScene(d));
    ASSERT_NE(sprite, nullptr);
    ccbi::SceneAnimationManager::fromNode(sprite)->runAnimationsForSequenceNamed("boom");
    EXPECT_EQ(sprite->getFrameIndex(), 0);
    steps(30);
    // Halfway from 0 to 4 is 2, and the sprite must show the frame for it too, not just store the
    // number.
    EXPECT_EQ(sprite->getFrameIndex(), 2);
    EXPECT_EQ(sprite->getSpriteFrame(),
              SpriteFrameCache::getInstance()->getSpriteFrameByName("fx_boom_2.png"));
    steps(30);
    EXPECT_EQ(sprite->getFrameIndex(), 4);
}

TEST_F(TimelineProperties, AProgressFrameShowsTheFirstKeyframesFrameAndNeverTheLaterOnes) {
    SpriteFrame* base = cacheFrame("bar_base.png", 10, 2);
    SpriteFrame* first = cacheFrame("bar_a.png", 12, 2);
    cacheFrame("bar_b.png", 14, 2);
    cacheFrame("bar_c.png", 16, 2);
    DocBuilder d;
    d.sequence("fill", 0, 1.0f);
    NodeRecord root = d.node("ProgressTimer");
    // The sheet name is empty, so the frames are found by their name alone. This base frame is
    // what the timer shows until a sequence runs.
    d.prop(root, "progressFrame", PropertyType::SpriteFrame, d.blob().s("").s("bar_base.png"));
    d.animate(root, 0, "progressFrame", PropertyType::SpriteFrame,
              {d.keyframe(0, d.blob().s("").s("bar_a.png")), d.keyframe(0.5f, d.blob().s("").s("bar_b.png")),
               d.keyframe(1, d.blob().s("").s("bar_c.png"))});
    d.doc.root = root;
    auto* timer = dynamic_cast<ProgressTimer*>(readScene(d));
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(timer->getSprite(), nullptr);
    // Loading alone doesn't apply the timeline: the base frame is still there, not the one from
    // the keyframe at 0 s.
    EXPECT_EQ(timer->getSprite()->getSpriteFrame(), base);

    ccbi::SceneAnimationManager::fromNode(timer)->runAnimationsForSequenceNamed("fill");
    EXPECT_EQ(timer->getSprite()->getSpriteFrame(), first);
    // One step more than the 60 that make up the second, so the keyframes at 0.5 s and at the end
    // have both been passed. The frame set at the start must still be showing.
    steps(61);
    EXPECT_EQ(timer->getSprite()->getSpriteFrame(), first);
}

// --- one node's timeline as an action ----------------------------------------------------------

class NodeAnimation : public CcbiTest {
protected:
    // "move" animates the owner's "title" (inside a 200 x 100 root, position from the top
    // left) from (0, 0) at 0.5 s to (100, 40) at 1.5 s; its opacity has a single keyframe.
    void readMover() {
        // Kept by the fixture because the tests use what it recorded after the read; TearDown
        // releases it.
        owner = RecordingOwner::create();
        owner->retain();
        DocBuilder d;
        d.sequence("move", 0, 2.0f);
        // A sequence in which no node is animated. It lets a test tell a timeline without content
        // from an unknown name.
        d.sequence("idle", 1, 1.0f);
        NodeRecord root = d.node("Node");
        d.prop(root, "contentSize", PropertyType::Size, d.blob().f(200).f(100).b(0));
        NodeRecord mover = d.node("Node");
        // Makes the reader hand this node to the owner as "title", which is how mover_ is found
        // below.
        d.member(mover, "title", TargetType::Owner);
        // The keyframes below hold only x and y, so the corner they are measured from has to come
        // from this property.
        d.prop(mover, "position", PropertyType::Position, d.blob().f(0).f(0).b(1));
        d.animate(mover, 0, "position", PropertyType::Position,
                  {d.keyframe(0.5f, d.blob().f(0).f(0)), d.keyframe(1.5f, d.blob().f(100).f(40))});
        d.animate(mover, 0, "opacity", PropertyType::Byte, {d.keyframe(0, d.blob().b(100))});
        root.children.push_back(mover);
        d.doc.root = root;
        root_ = readScene(d, owner);
        // A failed ASSERT in a helper leaves only the helper, not the test that called it; player
        // and mover_ would then still be null.
        ASSERT_NE(root_, nullptr);
        player = ccbi::SceneAnimationManager::fromNode(root_);
        mover_ = owner->title;
    }
    void TearDown() override {
        // The owner stays null when a test doesn't call readMover.
        if (owner) owner->release();
        CcbiTest::TearDown();
    }
    RecordingOwner* owner = nullptr;
    Node* root_ = nullptr;
    Node* mover_ = nullptr;
    ccbi::SceneAnimationManager* player = nullptr;
};

TEST_F(NodeAnimation, APositionTimelineBecomesADelayAndAMoveToTheOffsetAbsolutePosition) {
    readMover();
    ActionInterval* action = player->getNodeAniByName("move", mover_, Vec2(10, 5));
    ASSERT_NE(action, nullptr);
    // The result is a Spawn although only the position contributes to it; the opacity's single
    // keyframe gives no action.
    EXPECT_NE(dynamic_cast<Spawn*>(action), nullptr);
    // 0.5 s of delay up to the first keyframe plus 1 s of movement. The sequence's own length of 2
    // s plays no part.
    EXPECT_FLOAT_EQ(action->getDuration(), 1.5f);
    EXPECT_EQ(action->getTag(), Action::INVALID_TAG);
    // The action is only built and handed over; the caller decides whether and where to run it.
    EXPECT_EQ(mover_->getNumberOfRunningActions(), 0); // not run

    // A position that differs from the first keyframe's, to show that the action doesn't place the
    // node there before the movement begins.
    mover_->setPosition(Vec2(7, 7));
    mover_->runAction(action);
    // One step short of the 30 that make up the half-second delay.
    steps(29);
    EXPECT_EQ(mover_->getPosition(), Vec2(7, 7)); // still in its delay
    // Together with the 29 steps before, this makes 90, or 1.5 s, the full length of the action.
    steps(61);
    // Top-left position (100, 40) in a 200 x 100 container is (100, 60), then the offset.
    EXPECT_NEAR(mover_->getPositionX(), 110, 0.01f);
    EXPECT_NEAR(mover_->getPositionY(), 65, 0.01f);
}

TEST_F(NodeAnimation, NoActionForAnUnknownTimelineANodeOutsideItOrSingleKeyframes) {
    readMover();
    EXPECT_EQ(player->getNodeAniByName("nothing", mover_, Vec2()), nullptr);
    // The sequence exists, but it has no keyframes for this node.
    EXPECT_EQ(player->getNodeAniByName("idle", mover_, Vec2()), nullptr);
    // The root belongs to the same tree but isn't animated itself; its child's timeline doesn't
    // count for it.
    EXPECT_EQ(player->getNodeAniByName("move", root_, Vec2()), nullptr);
    Node* stranger = Node::create();
    // A node that didn't come from the file has no recorded timelines, and asking for one must
    // give null.
    EXPECT_EQ(player->getNodeAniByName("move", stranger, Vec2()), nullptr);

    // Only the single-keyframe opacity left: nothing to replay.
    player->getNodeSequences()[mover_][0].erase("position");
    EXPECT_EQ(player->getNodeAniByName("move", mover_, Vec2()), nullptr);
}

} // namespace
} // namespace ccbitest
