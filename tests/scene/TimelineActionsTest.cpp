// The timeline's own actions: rotations without wrapping, frame indexes, the particle
// parameters, sprite frames and sound posts, each on its node kind and ignoring other kinds.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "scene/QORFrameIndexTo.h"
#include "base/VktParticleSystemQuad.h"
#include "scene/QORParticlePairTo.h"
#include "scene/QORRotateTo.h"
#include "scene/QORRotateXTo.h"
#include "scene/QORRotateYTo.h"
#include "scene/QORSetSpriteFrame.h"
#include "scene/QORSoundEffect.h"
#include "sound/HmqWwise.h"
#include "soundengine/Harness.h"
#include "support/TimelineFixture.h"

using namespace engine;
using timelinetest::FakeKinds;
using timelinetest::RecordingSound;
using timelinetest::TimelineActionTest;
using Particle = QORTimelineTargets::Particle;

namespace {

// The angle is interpolated as a plain number, so a move from 350 to 10 sweeps down through 180
// and not up across 360. Authored timelines that spin backwards depend on this.
TEST_F(TimelineActionTest, RotateToTurnsBackThroughTheLongWay) {
    Node* node = addNode();
    node->setRotation(350);
    auto* rotate = QORRotateTo::create(1, 10);
    rotate->startWithTarget(node);
    rotate->update(0.5f);
    // 350 + (10 - 350) * 0.5 = 180. A shortest-arc rotation would be at 360 here, so the midpoint
    // tells the two apart while the end value alone would not.
    EXPECT_FLOAT_EQ(node->getRotation(), 180);
    rotate->update(1);
    EXPECT_FLOAT_EQ(node->getRotation(), 10);
    // There is no reverse for an action that was given just its end angle. Code that reverses
    // actions has to expect null here.
    EXPECT_EQ(rotate->reverse(), nullptr);
}

TEST_F(TimelineActionTest, RotateXAndYTurnOnlyTheirSkewAngle) {
    Node* node = addNode();
    node->setRotationSkewX(20);
    node->setRotationSkewY(-40);
    auto* x = QORRotateXTo::create(1, 120);
    x->startWithTarget(node);
    x->update(0.5f);
    // 20 + (120 - 20) * 0.5 = 70, measured from the angle the node had when the action started.
    EXPECT_FLOAT_EQ(node->getRotationSkewX(), 70);
    EXPECT_FLOAT_EQ(node->getRotationSkewY(), -40);

    auto* y = QORRotateYTo::create(2, 360);
    y->startWithTarget(node);
    y->update(0.25f);
    // -40 + (360 + 40) * 0.25 = 60. The end angle of 360 is taken as it is and not folded to 0,
    // which would give -30.
    EXPECT_FLOAT_EQ(node->getRotationSkewY(), 60);
    // Still the value the first action left behind, so the Y action wrote nothing to X.
    EXPECT_FLOAT_EQ(node->getRotationSkewX(), 70);
    EXPECT_FLOAT_EQ(y->clone()->getDuration(), 2);
}

// The other rotation tests call update() by hand; here the action manager supplies the progress,
// and 15 steps are half of 0.5 s, so one step is 1/60 s.
TEST_F(TimelineActionTest, RotationsRunInTheActionSystem) {
    Node* node = addNode();
    node->runAction(QORRotateTo::create(0.5f, 90));
    steps(15);
    // Halfway, the progress is a sum of frame times and carries rounding error, hence the
    // tolerance. The end is compared without one because the last update gets a progress of 1.
    EXPECT_NEAR(node->getRotation(), 45, 1e-3);
    steps(15);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
}

// One case of the index interpolation: t is the progress handed to update(), expected the index
// the sprite must be given.
struct FrameIndexRow {
    const char* name;
    int from, to;
    float t;
    int expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. Without it a failing case is printed as raw bytes.
void PrintTo(const FrameIndexRow& row, std::ostream* os) {
    *os << row.name;
}

class FrameIndex : public TimelineActionTest, public ::testing::WithParamInterface<FrameIndexRow> {};

// Counting down shows the rule best: 5 + (2 - 5) * 0.5 = 3.5 becomes 3, the same as counting up
// from 2. Rounding toward the start index would give 4.
TEST_P(FrameIndex, IsTheInterpolatedIndexTruncatedTowardZero) {
    const FrameIndexRow& row = GetParam();
    FakeKinds kinds;
    Node* sprite = addNode();
    kinds.makeFrameSprite(sprite);
    auto* action = QORFrameIndexTo::create(1, row.from, row.to);
    action->startWithTarget(sprite);
    action->update(row.t);
    // One update must write one index, and starting the action must write none. The assertion also
    // keeps back() off an empty list.
    ASSERT_EQ(kinds.frameIndexes[sprite].size(), 1u);
    EXPECT_EQ(kinds.frameIndexes[sprite].back(), row.expected);
}

// Both directions are covered at their ends, where the exact end index must come out: a product
// slightly below it would be cut to the index before.
INSTANTIATE_TEST_SUITE_P(
    Rows, FrameIndex,
    ::testing::Values(FrameIndexRow{"up_half", 2, 5, 0.5f, 3}, FrameIndexRow{"up_end", 2, 5, 1, 5},
                      FrameIndexRow{"up_start", 2, 5, 0, 2}, FrameIndexRow{"down_half", 5, 2, 0.5f, 3},
                      FrameIndexRow{"down_end", 5, 2, 1, 2}),
    [](const ::testing::TestParamInfo<FrameIndexRow>& info) { return std::string(info.param.name); });

// The action must run harmlessly on a node that shows no frames: it writes nothing, yet still
// lasts its 0.1 s and is then removed, so a sequence holding it keeps its timing.
TEST_F(TimelineActionTest, FrameIndexLeavesOtherNodeKindsAlone) {
    FakeKinds kinds;
    Node* plain = addNode();
    plain->runAction(QORFrameIndexTo::create(0.1f, 0, 9));
    steps(10);
    EXPECT_TRUE(kinds.frameIndexes.empty());
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0);
}

TEST_F(TimelineActionTest, ParticleLifeMovesFromTheStartPairWithoutClamping) {
    FakeKinds kinds;
    Node* emitter = addNode();
    kinds.makeParticleNode(emitter);
    // pair() gives a reference, so this seeds the value the action reads as its start: life 1 with
    // variance 0.
    kinds.pair(emitter, Particle::Life) = Vec2(1, 0);

    auto* life = QORParticleLifeTo::create(1, Vec2(2, 0.5f));
    life->startWithTarget(emitter);
    life->update(0.5f);
    // x goes 1 + (2 - 1) * 0.5 = 1.5 and y goes 0 + (0.5 - 0) * 0.5 = 0.25; both halves of the
    // pair share one progress.
    EXPECT_FLOAT_EQ(kinds.pair(emitter, Particle::Life).x, 1.5f);
    EXPECT_FLOAT_EQ(kinds.pair(emitter, Particle::Life).y, 0.25f);
    life->update(1.5f); // an overshooting easing
    // A progress of 1.5 is carried past the end pair: 1 + 1 * 1.5 = 2.5 and 0 + 0.5 * 1.5 = 0.75.
    // Clamping in the action would flatten easings that overshoot.
    EXPECT_FLOAT_EQ(kinds.pair(emitter, Particle::Life).x, 2.5f);
    EXPECT_FLOAT_EQ(kinds.pair(emitter, Particle::Life).y, 0.75f);
    EXPECT_EQ(life->reverse(), nullptr);
}

// One particle action class. The name does double duty: it labels the test case and is compared
// with the description the action reports.
struct ParticleRow {
    const char* name;
    Particle parameter;
    // The factory returns the common base pointer, which lets one test body drive classes whose
    // create() functions have different return types.
    std::function<QORParticlePairTo*(float, const Vec2&)> create;
};
void PrintTo(const ParticleRow& row, std::ostream* os) {
    *os << row.name;
}

class ParticleActions : public TimelineActionTest, public ::testing::WithParamInterface<ParticleRow> {};

// Checks a fresh clone before the original runs, so the copied end pair and duration can't come
// from a running action.
TEST_P(ParticleActions, DriveTheirOwnParameterOnly) {
    const ParticleRow& row = GetParam();
    FakeKinds kinds;
    Node* emitter = addNode();
    kinds.makeParticleNode(emitter);
    kinds.pair(emitter, row.parameter) = Vec2(10, 20);

    QORParticlePairTo* action = row.create(2, Vec2(30, 60));
    ASSERT_NE(action, nullptr);
    QORParticlePairTo* copy = action->clone();
    ASSERT_NE(copy, nullptr);
    // The row name is the stringized class name, so the description has to match the class name
    // letter for letter.
    EXPECT_STREQ(copy->getDescription().c_str(), row.name);
    EXPECT_FLOAT_EQ(copy->getDuration(), 2);
    EXPECT_FLOAT_EQ(copy->getEndPair().x, 30);
    EXPECT_FLOAT_EQ(copy->getEndPair().y, 60);

    emitter->runAction(action);
    steps(60);
    // After 1 s of 2: 10 + (30 - 10) * 0.5 = 20 and 20 + (60 - 20) * 0.5 = 40.
    EXPECT_NEAR(kinds.pair(emitter, row.parameter).x, 20, 1e-3);
    EXPECT_NEAR(kinds.pair(emitter, row.parameter).y, 40, 1e-3);
    steps(60);
    EXPECT_FLOAT_EQ(kinds.pair(emitter, row.parameter).x, 30);
    EXPECT_FLOAT_EQ(kinds.pair(emitter, row.parameter).y, 60);
    // The entry seeded above is still the only one, so the action touched no second parameter.
    EXPECT_EQ(kinds.particle.size(), 1u);
}

TEST_P(ParticleActions, LeaveOtherNodeKindsAlone) {
    const ParticleRow& row = GetParam();
    FakeKinds kinds;
    Node* plain = addNode();
    plain->runAction(row.create(0.1f, Vec2(30, 60)));
    steps(10);
    EXPECT_TRUE(kinds.particle.empty());
}

// Class is used both as text and as a type, so a row's name can't drift from the class it creates.
// The lambda converts the concrete pointer to the base type.
#define PARTICLE_ROW(Class, Parameter)                                                                       \
    ParticleRow {                                                                                            \
#Class, Particle::Parameter,                                                                         \
            [](float d, const Vec2& pair) -> QORParticlePairTo* { return Class::create(d, pair); }           \
    }

// A new particle action needs a row here to be covered by both tests above. The row name becomes
// part of the test name, which may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Classes, ParticleActions,
    ::testing::Values(
        PARTICLE_ROW(QORParticlePosVarTo, PosVar), PARTICLE_ROW(QORGravityTo, Gravity),
        PARTICLE_ROW(QORParticleSpeedTo, Speed), PARTICLE_ROW(QORParticleLifeTo, Life),
        PARTICLE_ROW(QORParticleStartSizeTo, StartSize), PARTICLE_ROW(QORParticleEndSizeTo, EndSize),
        PARTICLE_ROW(QORParticleStartSpinTo, StartSpin), PARTICLE_ROW(QORParticleEndSpinTo, EndSpin),
        PARTICLE_ROW(QORParticleAngleTo, Angle), PARTICLE_ROW(QORParticleTangentialAccelTo, TangentialAccel),
        PARTICLE_ROW(QORParticleRadialAccelTo, RadialAccel),
        PARTICLE_ROW(QORParticleStartRadiusTo, StartRadius), PARTICLE_ROW(QORParticleEndRadiusTo, EndRadius),
        PARTICLE_ROW(QORParticleRotatePerSecondTo, RotatePerSecond)),
    [](const ::testing::TestParamInfo<ParticleRow>& info) { return std::string(info.param.name); });

#undef PARTICLE_ROW

TEST_F(TimelineActionTest, SpriteFrameIsShownOnSpritesOnly) {
    FakeKinds kinds;
    Node* sprite = addNode();
    Node* plain = addNode();
    kinds.makeSprite(sprite);
    auto* frame = new SpriteFrame();
    frame->autorelease();

    auto* show = QORSetSpriteFrame::create(frame);
    EXPECT_EQ(show->getSpriteFrame(), frame);
    // Reversing a frame change gives another action with the same frame, not one that restores the
    // picture shown before.
    QORSetSpriteFrame* back = show->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getSpriteFrame(), frame);

    // The frame was autoreleased, so without this reference it could be freed with the pool in the
    // step below, before the checks read it.
    frame->retain();
    sprite->runAction(show);
    plain->runAction(show->clone());
    steps(1); // both actions end and are freed with the frame's pool
    EXPECT_EQ(kinds.shownFrames[sprite], frame);
    // count() is used because operator[] would insert an entry for the plain node and hide what is
    // being tested.
    EXPECT_EQ(kinds.shownFrames.count(plain), 0u);
    // What remains is the reference taken by the test: both actions gave theirs back when they
    // were freed.
    EXPECT_EQ(frame->getReferenceCount(), 1u);
    frame->release();
}

TEST_F(TimelineActionTest, SoundKeyframePostsTheNameWithoutItsExtension) {
    RecordingSound* sound = RecordingSound::install();
    Node* node = addNode();
    node->runAction(QORSoundEffect::actionWithSoundFile("hit.ogg", 1, 2, 3));
    steps(1);
    // Asserted, because the next check indexes the list of forced flags, which is empty when
    // nothing was posted.
    ASSERT_EQ(sound->posts, (std::vector<std::string>{"hit"}));
    EXPECT_TRUE(sound->forced[0]);
}

TEST_F(TimelineActionTest, SoundActionPostsTheSameNameEveryTime) {
    RecordingSound* sound = RecordingSound::install();
    auto* effect = QORSoundEffect::actionWithSoundFile("music_boss.ogg", 0, 0, 0);
    effect->update(1);
    effect->update(1);
    EXPECT_EQ(sound->posts, (std::vector<std::string>{"music_boss", "music_boss"}));
    // The clone still holds the full file name. The extension is cut from what is posted, not from
    // what is stored, so repeated updates don't shorten the name further.
    EXPECT_EQ(effect->clone()->getSoundFile(), "music_boss.ogg");
}

// The boundary is four characters, the length of an extension with its dot: "ab" is shorter and
// passes unchanged, while ".ogg" has just these four and leaves an empty name, which is still
// posted.
TEST_F(TimelineActionTest, SoundNameTooShortForAnExtensionIsPostedAsItIs) {
    RecordingSound* sound = RecordingSound::install();
    QORSoundEffect::actionWithSoundFile("ab", 0, 0, 0)->update(1);
    QORSoundEffect::actionWithSoundFile(".ogg", 0, 0, 0)->update(1);
    EXPECT_EQ(sound->posts, (std::vector<std::string>{"ab", ""}));
}

TEST_F(TimelineActionTest, SoundActionPostsNothingWithSceneAudioOff) {
    RecordingSound* sound = RecordingSound::install();
    FakeKinds kinds;
    // This switch alone silences the action; the recording sound layer stays installed, so an
    // unwanted post would be seen.
    kinds.sceneAudio = false;
    QORSoundEffect::actionWithSoundFile("hit.ogg", 0, 0, 0)->update(1);
    EXPECT_TRUE(sound->posts.empty());
}

TEST_F(TimelineActionTest, SoundActionWithoutASoundLayerIsSkipped) {
    // A Java side whose sound engine refuses to start.
    int fakeJavaVM = 0, fakeActivity = 0;
    // An instance left by an earlier test would answer getInstance() and the failing start would
    // not be reached, so it goes before the harness is prepared.
    QorWise::destroyInstance();
    soundengine::harness::reset();
    // The provider captures two locals by reference. It has to be cleared before this function
    // returns, as is done at the end.
    hmq::wwise::setJavaSideProvider([&] { return hmq::wwise::JavaSide{&fakeJavaVM, &fakeActivity}; });
    soundengine::harness::failStep(soundengine::harness::Step::EngineInit);
    LogCapture logs;

    auto* effect = QORSoundEffect::actionWithSoundFile("hit.ogg", 0, 0, 0);
    effect->update(1);
    EXPECT_EQ(QorWise::getInstance(), nullptr);
    // A second update after the failed start must be skipped in the same way as the first one.
    effect->update(1);
    EXPECT_TRUE(soundengine::harness::posts().empty());

    QorWise::destroyInstance();
    hmq::wwise::setJavaSideProvider(nullptr);
    soundengine::harness::reset();
}

} // namespace

// Without fakes: the actions reach the forked particle node's own parameters.
TEST_F(TimelineActionTest, ParticleActionsDriveTheForkedParticleNode) {
    // The start values come from the node's own setters and the results from its getters, so the
    // whole path from action to particle node is exercised, with life and its variance travelling
    // as one pair.
    auto* emitter = VktParticleSystemQuad::createWithTotalParticles(10);
    ASSERT_NE(emitter, nullptr);
    emitter->setLife(1);
    emitter->setLifeVar(0);
    emitter->setGravity(Vec2(0, -10));
    auto* life = QORParticleLifeTo::create(1, Vec2(2, 0.5f));
    life->startWithTarget(emitter);
    life->update(0.5f);
    EXPECT_FLOAT_EQ(emitter->getLife(), 1.5f);
    EXPECT_FLOAT_EQ(emitter->getLifeVar(), 0.25f);
    auto* gravity = QORGravityTo::create(1, Vec2(0, 10));
    gravity->startWithTarget(emitter);
    gravity->update(1);
    EXPECT_EQ(emitter->getGravity(), Vec2(0, 10));
}
