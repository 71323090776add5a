// Sub-emitters: which children a parent lists, death and birth emission into them, what the
// new particles inherit, the emit matrix along the parent particle's motion, and the limits
// of the child's store.
#include <cmath>

#include "support/Curves.h"
#include "support/ExpectVec.h"
#include "support/ParticleNodeTest.h"
#include "particles/ParticleSystemSubEmitterData.h"
#include "particles/SubEmitterEmitCommand.h"

using engine::Color4B;
using engine::Vec3;
using namespace QLP;
using particletest::ExpectVec;
using particletest::OneCurve;

namespace {

// The tests build a small tree of one parent and its sub-emitter children, then feed the children
// by one of three routes: whole frames, a single birth step, or a direct call that kills a
// particle or emits a command. A whole frame lists the children by itself and its results are read
// from the child's particle count. The direct birth and death routes need setup to run first,
// because emission goes to the children listed in the parent's state. What the direct routes emit
// waits in the child's staging store, so those tests look there.
class SubEmitters : public particletest::ParticleNodeTest {
protected:
    // A sub-emitter child of parent whose emission data holds the rate and one burst at time 0.
    static QParticleSystem* childOf(QParticleSystem* parent, int type, float rate = 0, int burst = 0) {
        QParticleSystem* child = quietNode();
        ParticleSystemEmissionData& data = child->GetEmissionModule().GetEmissionData();
        data.rate.scalar = rate;
        // A burst of 0 leaves the burst count at 0, so a child made with a rate alone has no burst
        // entry that could fire.
        data.m_BurstCount = burst > 0 ? 1 : 0;
        // The count field has 16 bits, so 65535 is the largest burst that passes unchanged; 65536
        // would wrap to 0.
        data.cnt0 = static_cast<uint16_t>(burst);
        data.time0 = 0;
        child->GetSubEmitterModule().enabled = true;
        child->GetSubEmitterModule().subEmitterType = type;
        parent->addChild(child);
        return child;
    }
    // A parent on the stage, playing, with n particles at rest living lifetime seconds.
    QParticleSystem* parentOnStage(int n, float lifetime) {
        // Particle i starts at x = i, so the particles stand apart from each other. With n = 0 the
        // parent is on the stage but has no particles.
        QParticleSystem* parent = quietNode();
        scene->addChild(parent);
        for (int i = 0; i < n; ++i)
            addParticle(parent, Vec3(static_cast<float>(i), 0, 0), Vec3(0, 0, 0), lifetime);
        return parent;
    }
    // Fills the parent's birth, death and collision lists without running a frame, so a test can
    // inspect them or call the emitting code directly. A completed frame empties the lists again.
    static void setup(QParticleSystem* parent) {
        QParticleSystem::SetupSubEmitters(*parent, parent->GetState());
    }
    // Fires the birth sub-emitters from every particle of parent for one step.
    static void birthStep(QParticleSystem* parent, float dt) {
        // Only the sub-emitter module runs here, over the whole range from 0 to the store's size.
        // The particles are not aged, so a caller has to lower their lifetime by dt beforehand:
        // the module takes the stored lifetime as the one after the step.
        ParticleSystemParticles& ps = parent->GetParticles();
        parent->GetSubModule().Update(parent->GetReadOnlyState(), parent->GetState(), ps, 0,
                                      static_cast<unsigned>(ps.array_size()), dt);
    }
};

} // namespace

// Three particles with 0.01 s to live die within the frame. Burst only: 3 * 10 = 30 new particles.
// With the rate, each death adds 20000 * 0.0001 = 2, so 3 * 12 = 36.
TEST_F(SubEmitters, ADeathBurstGivesItsCountPerDyingParticlePlusTheRateShare) {
    struct Row {
        const char* name;
        float rate;
        size_t perDeath;
    } rows[] = {{"burst only", 0, 10}, {"rate 20000 adds 2 over 1e-4 s", 20000, 12}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* parent = parentOnStage(3, 0.01f);
        QParticleSystem* child = childOf(parent, kParticleSystemSubTypeDeath, row.rate, 10);
        // The survivor shows that emission follows the deaths and not the number of particles in
        // the store: a fourth share would give 40 instead of 30.
        addParticle(parent, Vec3(0, 0, 0), Vec3(0, 0, 0), 100); // lives on
        frame();
        EXPECT_EQ(parent->GetParticleCount(), 1u);
        EXPECT_EQ(child->GetParticleCount(), 3 * row.perDeath);
        EXPECT_TRUE(child->GetState().isSubEmitter);
        EXPECT_NE(child->GetManagerIndex(), -1);
        // The parent leaves the stage with its child, so the next row's frame does not update the
        // nodes of this one.
        parent->removeFromParent();
    }
}

TEST_F(SubEmitters, ForgedEmissionAmountsFillTheChildToItsLimitOnly) {
    // With 50 deaths, a burst of 65535 asks for 3276750 particles, and the child's limit cuts that
    // to 1000. An infinite rate ends at the same limit. A NaN rate counts as no emission, and a
    // negative rate takes nothing away from the burst: 50 * 3 = 150.
    struct Row {
        const char* name;
        float rate;
        int burst;
        size_t expected;
    } rows[] = {{"the largest burst", 0, 65535, 1000},
                {"an infinite rate", INFINITY, 0, 1000},
                {"a NaN rate", std::nanf(""), 0, 0},
                {"a negative rate", -5, 3, 150}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* parent = parentOnStage(50, 0.01f);
        QParticleSystem* child = childOf(parent, kParticleSystemSubTypeDeath, row.rate, row.burst);
        frame();
        EXPECT_EQ(child->GetParticleCount(), row.expected);
        parent->removeFromParent();
    }
}

// Two deaths give the first child 2 * 4 = 8 particles and the second 2 * 7 = 14. The different
// bursts make a swapped order visible in the counts.
TEST_F(SubEmitters, TwoDeathSubEmittersAreListedAndFedInChildOrder) {
    QParticleSystem* parent = parentOnStage(2, 0.01f);
    QParticleSystem* first = childOf(parent, kParticleSystemSubTypeDeath, 0, 4);
    QParticleSystem* second = childOf(parent, kParticleSystemSubTypeDeath, 0, 7);
    setup(parent);
    // This refers to the list inside the parent's state, so it is read before frame(): a completed
    // frame leaves the list empty.
    const SubEmitterList& deaths = parent->GetState().subEmittersDeath;
    ASSERT_EQ(deaths.count, 2);
    EXPECT_EQ(deaths.data[0].system, first);
    EXPECT_EQ(deaths.data[1].system, second);
    EXPECT_EQ(deaths.data[1].emissionData.cnt0, 7);
    frame();
    EXPECT_EQ(first->GetParticleCount(), 8u);
    EXPECT_EQ(second->GetParticleCount(), 14u);
}

// Three children are passed over for different reasons: one is invisible, one is a plain node and
// one has its sub-emitter module switched off. With no child left to list, the parent's own sub
// module stays disabled.
TEST_F(SubEmitters, HiddenAndNonParticleChildrenAreIgnored) {
    QParticleSystem* parent = parentOnStage(1, 0.01f);
    QParticleSystem* hidden = childOf(parent, kParticleSystemSubTypeDeath, 0, 5);
    hidden->setVisible(false);
    parent->addChild(engine::Node::create());
    QParticleSystem* disabled = childOf(parent, kParticleSystemSubTypeBirth, 100, 5);
    disabled->GetSubEmitterModule().enabled = false;
    setup(parent);
    EXPECT_FALSE(parent->GetSubModule().enabled);
    EXPECT_EQ(parent->GetState().subEmittersDeath.count + parent->GetState().subEmittersBirth.count, 0);
    // The parent's only particle dies in this frame, so a listed hidden child would have received
    // its burst of 5.
    frame();
    EXPECT_EQ(hidden->GetParticleCount(), 0u);
    EXPECT_FALSE(disabled->GetState().isSubEmitter);
}

// The two short-lived particles die and the third lives through all the steps, so neither a death
// nor a living particle may feed the collision child. It still counts as a sub-emitter although it
// gets no particles.
TEST_F(SubEmitters, ACollisionChildEnablesTheSubModuleButNeverEmits) {
    QParticleSystem* parent = parentOnStage(2, 0.01f);
    addParticle(parent, Vec3(0, 0, 0), Vec3(0, 0, 0), 100);
    QParticleSystem* child = childOf(parent, kParticleSystemSubTypeCollision, 1000, 5);
    setup(parent);
    EXPECT_TRUE(parent->GetSubModule().enabled);
    EXPECT_EQ(parent->GetState().subEmittersCollision.count, 1);
    steps(3);
    EXPECT_EQ(child->GetParticleCount(), 0u);
    EXPECT_TRUE(child->GetState().isSubEmitter);
}

// The age at the start of the step decides. At 2.375 the step still fires, though it ends exactly
// at 2.5; a step that starts at 2.5 emits nothing, since the end is delay plus length, 0.5 + 2,
// and is itself excluded.
TEST_F(SubEmitters, ANonLoopingBirthChildFiresWhileTheParentAgeIsInItsWindow) {
    // Length 2, delay 0.5: ages [0.5, 2.5). A rate of 8 over steps of 0.125 s is one particle.
    struct Row {
        const char* name;
        float age;
        bool looping;
        size_t emitted;
    } rows[] = {
        {"before the delay", 0.25f, false, 0},      {"at the delay", 0.5f, false, 1},
        {"just inside", 2.375f, false, 1},          {"at the end", 2.5f, false, 0},
        {"a looping child has no end", 7, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* parent = quietNode();
        QParticleSystem* child = childOf(parent, kParticleSystemSubTypeBirth, 8);
        child->GetReadOnlyState().lengthInSec = 2;
        child->GetReadOnlyState().startDelay = 0.5f;
        child->GetReadOnlyState().looping = row.looping;
        addParticle(parent, Vec3(0, 0, 0), Vec3(0, 0, 0), 10);
        // The module adds dt back to find the starting age. For age 0.5 the stored lifetime is
        // 9.375, and 10 - (9.375 + 0.125) = 0.5.
        parent->GetParticles().lifetime[0] = 10 - row.age - 0.125f; // the age at the step's start
        // Gives each parent particle one accumulator, matching the single birth child. It has to
        // be there before birthStep, which keeps the fraction of a particle in it.
        parent->SetUsesEmitAccumulator(1);
        setup(parent);
        birthStep(parent, 0.125f);
        EXPECT_EQ(child->GetStagingParticles().array_size(), row.emitted);
    }
}

// Each step is worth 4 * 0.125 = 0.5 particles, so the accumulator reaches a whole one on the
// second and the fourth step. If the fraction were dropped after each step, the child would get
// nothing.
TEST_F(SubEmitters, ABirthChildCarriesItsFractionInTheParticlesAccumulator) {
    QParticleSystem* parent = quietNode();
    QParticleSystem* child = childOf(parent, kParticleSystemSubTypeBirth, 4); // half a particle a step
    addParticle(parent, Vec3(0, 0, 0), Vec3(0, 0, 0), 10);
    parent->SetUsesEmitAccumulator(1);
    setup(parent);
    for (int step = 0; step < 4; ++step) {
        // Ages the particle by hand, as birthStep leaves lifetimes alone.
        parent->GetParticles().lifetime[0] -= 0.125f;
        birthStep(parent, 0.125f);
    }
    EXPECT_EQ(child->GetStagingParticles().array_size(), 2u);
}

TEST_F(SubEmitters, InheritedValuesComeFromTheParentParticleAsItShows) {
    // The child's own start size and lifetime are 2. Inherited size: 2 * 3 / 2 = 3, the particle's
    // size over the render scale; with the size module's 0.5 it is 1.5. Inherited lifetime: 2 *
    // 0.3 = 0.6, from the seconds the parent particle has left. Colour: (255, 128, 255) times the
    // gradient's (128, 255, 255) gives (128, 128, 255). Rotation: 0 + 30.
    struct Row {
        const char* name;
        uint32_t flags;
        bool parentSizeModule;
        float size, lifetime;
        Color4B color;
        float rotation;
    } rows[] = {
        {"nothing", 0, false, 2, 2, Color4B(255, 255, 255, 255), 0},
        {"size over the render scale, lifetime as a multiplier", kInheritSize | kInheritLifetime, false, 3,
         0.6f, Color4B(255, 255, 255, 255), 0},
        {"size through the parent's size module", kInheritSize, true, 1.5f, 2, Color4B(255, 255, 255, 255),
         0},
        {"colour through the parent's colour module, rotation", kInheritColor | kInheritRotation, false, 2, 2,
         Color4B(128, 128, 255, 255), 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* parent = quietNode();
        parent->GetReadOnlyState().renderScale = 2;
        parent->GetSizeModule().enabled = row.parentSizeModule;
        parent->GetSizeModule().curve.scalar = 0.5f;
        // The colour module is on in every row, so the rows without the colour flag also show that
        // the parent's tint does not leak into a child that did not ask for it.
        parent->GetColorModule().enabled = true;
        parent->GetColorModule().gradient.maxColor = Color4B(128, 255, 255, 255);
        QParticleSystem* child = childOf(parent, kParticleSystemSubTypeBirth, 8);
        child->GetSubEmitterModule().inheritFlags = row.flags;
        child->GetInitialModule().startSize.scalar = 2;
        child->GetInitialModule().startLifetime.scalar = 2;
        child->GetInitialModule().startRotation.scalar = 0;
        addParticle(parent, Vec3(0, 0, 0), Vec3(0, 0, 0), 10);
        ParticleSystemParticles& ps = parent->GetParticles();
        ps.lifetime[0] = 0.3f + 0.125f; // 0.3 s left after the step
        ps.size[0] = 3;
        ps.color[0] = Color4B(255, 128, 255, 255);
        ps.rotation[0] = 30;
        parent->SetUsesEmitAccumulator(1);
        setup(parent);
        // Takes the step's 0.125 s off, leaving the 0.3 s that the lifetime row multiplies by. The
        // module reads the remaining time from here.
        ps.lifetime[0] = 0.3f;
        birthStep(parent, 0.125f);
        const ParticleSystemParticles& got = child->GetStagingParticles();
        ASSERT_EQ(got.array_size(), 1u);
        EXPECT_NEAR(got.size[0], row.size, 1e-5f);
        EXPECT_NEAR(got.lifetime[0], row.lifetime, 1e-5f);
        EXPECT_EQ(got.color[0], row.color);
        EXPECT_EQ(got.rotation[0], row.rotation);
        // The child's start values are its own again afterwards.
        EXPECT_EQ(child->GetInitialModule().GetInheritedParams().size, 1);
    }
}

// Inheriting size divides by the parent's render scale, which is 0 here. The result has to be a
// plain 0, because a NaN size would pass on into the child's store.
TEST_F(SubEmitters, AParentAtRenderScaleZeroPassesOnSizeZero) {
    QParticleSystem* parent = quietNode();
    parent->GetReadOnlyState().renderScale = 0;
    QParticleSystem* child = childOf(parent, kParticleSystemSubTypeDeath, 0, 1);
    child->GetSubEmitterModule().inheritFlags = kInheritSize;
    addParticle(parent, Vec3(0, 0, 0));
    setup(parent);
    // KillParticle takes the count by reference and lowers it for the particle it removes, so it
    // must be a variable holding the current number, here 1.
    size_t count = 1;
    QParticleSystem::KillParticle(parent->GetReadOnlyState(), parent->GetState(), parent->GetParticles(), 0,
                                  count);
    EXPECT_EQ(count, 0u);
    ASSERT_EQ(child->GetStagingParticles().array_size(), 1u);
    EXPECT_EQ(child->GetStagingParticles().size[0], 0); // not 0 / 0
}

TEST_F(SubEmitters, TheChildsShapePointsAlongTheParentParticlesMotion) {
    // A box shape along y only, so a particle's offset from the emit position shows the emit
    // matrix's y axis and its velocity the z axis.
    struct Row {
        const char* name;
        Vec3 velocity, zAxis, yAxis;
    } rows[] = {
        {"moving up: up is +z", Vec3(0, 5, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)},
        {"moving along +z: up is +y", Vec3(0, 0, 5), Vec3(0, 0, 1), Vec3(0, 1, 0)},
        {"at rest: the identity", Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)},
    };
    // The velocity (0, 5, 0) has to come out as the z axis (0, 1, 0): only the direction of the
    // parent's motion counts, not its speed of 5. A particle at rest has no direction, so it keeps
    // the unturned axes.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* child = quietNode();
        // Makes the child simulate in world space, so its stored positions can be compared with
        // the command's position directly, without a conversion into the node's space.
        child->GetReadOnlyState().moveWithTransform = false;
        ShapeModule& shape = child->GetShapeModule();
        shape.enabled = true;
        shape.type = kShapeBox;
        shape.boxX = shape.boxZ = 0;
        shape.boxY = 2;
        SubEmitterEmitCommand command;
        command.position = Vec3(10, 20, 30);
        command.velocity = row.velocity;
        command.count = 6;
        QParticleSystem::Emit(*child, command);
        const ParticleSystemParticles& ps = child->GetStagingParticles();
        ASSERT_EQ(ps.array_size(), 6u);
        for (size_t i = 0; i < ps.array_size(); ++i) {
            const Vec3 offset = ps.position[i] - command.position;
            // Subtracting the part of the offset along yAxis must leave nothing, so the particle
            // lies on that line through the emit position. Either side of the position passes,
            // since the box reaches both ways.
            ExpectVec(offset - row.yAxis * offset.dot(row.yAxis), Vec3(0, 0, 0));
            ExpectVec(ps.velocity[i], row.zAxis);
        }
    }
}

// Looping: 5 s less two cycles of 2 s leaves 1 s, and 1 / 2 = 0.5. Without looping the time is
// only divided, 5 / 2 = 2.5.
TEST_F(SubEmitters, ALoopingChildWrapsTheCommandTime) {
    // The start size follows the normalised system time, so it shows where the child starts.
    struct Row {
        const char* name;
        bool looping;
        float time, normalizedTime;
    } rows[] = {{"looping: 5 s is 1 s into a 2 s cycle", true, 5, 0.5f},
                {"not looping: not wrapped", false, 5, 2.5f},
                {"looping, inside the cycle", true, 1.5f, 0.75f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* child = quietNode();
        child->GetReadOnlyState().lengthInSec = 2;
        child->GetReadOnlyState().looping = row.looping;
        child->GetInitialModule().startSize = OneCurve({{0, 0}, {1, 1}});
        SubEmitterEmitCommand command;
        command.count = 1;
        command.time = row.time;
        QParticleSystem::Emit(*child, command);
        ASSERT_EQ(child->GetStagingParticles().array_size(), 1u);
        // The expected size comes from the same Evaluate function, so for 2.5 the test does not
        // depend on how a curve treats a time past its end.
        EXPECT_NEAR(child->GetStagingParticles().size[0],
                    Evaluate(child->GetInitialModule().startSize, row.normalizedTime, 0), 1e-5f);
    }
}

// The limit of 15 covers live and staged particles together. With 10 live, the first command
// stages 4 and the second only 1, as 10 + 4 + 1 = 15. After the merge all 15 are live, so the
// third command adds nothing.
TEST_F(SubEmitters, EmittedParticlesKeepToTheChildsLimitCountingItsStores) {
    QParticleSystem* child = quietNode();
    child->GetInitialModule().maxNumParticles = 15;
    for (int i = 0; i < 10; ++i)
        addParticle(child, Vec3(0, 0, 0));
    SubEmitterEmitCommand command;
    command.count = 4;
    QParticleSystem::Emit(*child, command);
    QParticleSystem::Emit(*child, command);
    EXPECT_EQ(child->GetStagingParticles().array_size(), 5u);
    // Moves the staged particles into the main store and empties the staging store; the total
    // stays the same, so no room is gained.
    QParticleSystem::AddStagingBuffer(*child);
    EXPECT_EQ(child->GetParticleCount(), 15u);
    EXPECT_EQ(child->GetStagingParticles().array_size(), 0u);
    QParticleSystem::Emit(*child, command);
    EXPECT_EQ(child->GetStagingParticles().array_size(), 0u);
}

// The command's position is in world space and the child stores local positions. With the parent
// now at x = 100, world (100, 5, 0) becomes (0, 5, 0); a transform kept from before the move would
// leave x at 100.
TEST_F(SubEmitters, ALocalChildOutsideTheManagerPlacesParticlesWhereItIsNow) {
    QParticleSystem* parent = parentOnStage(0, 1);
    QParticleSystem* child = childOf(parent, kParticleSystemSubTypeDeath, 0, 1);
    // Outside the manager, Emit has to read the node's transform at the time of the call instead
    // of relying on one gathered for a frame.
    child->RemoveFromManager();
    parent->setPosition(engine::Vec2(100, 0)); // since the child's last frame
    SubEmitterEmitCommand command;
    command.position = Vec3(100, 5, 0);
    command.count = 1;
    QParticleSystem::Emit(*child, command);
    ASSERT_EQ(child->GetStagingParticles().array_size(), 1u);
    ExpectVec(child->GetStagingParticles().position[0], Vec3(0, 5, 0), 1e-4f);
}

// Each parent particle has two accumulators, one for each of the two birth children that may fire.
// The third child gets no particles but is still marked as a sub-emitter.
TEST_F(SubEmitters, OnlyTheFirstTwoBirthChildrenFireAndTheNodeSaysSoOnce) {
    // Capturing starts before any step, so the single expected message covers all three frames,
    // even though the children are listed anew in each.
    engine::LogCapture log;
    QParticleSystem* parent = parentOnStage(2, 100);
    QParticleSystem* children[3];
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (QParticleSystem*& child : children)
        child = childOf(parent, kParticleSystemSubTypeBirth, 120);
    steps(3);
    EXPECT_GT(children[0]->GetParticleCount(), 0u);
    EXPECT_GT(children[1]->GetParticleCount(), 0u);
    EXPECT_EQ(children[2]->GetParticleCount(), 0u);
    EXPECT_TRUE(children[2]->GetState().isSubEmitter);
    EXPECT_EQ(parent->GetParticles().numEmitAccumulators, 2);
    EXPECT_EQ(log.count("birth sub-emitters"), 1u);
}

TEST_F(SubEmitters, AFramePostponedByATinyDeltaLeavesNoListBehind) {
    QParticleSystem* parent = parentOnStage(1, 100);
    childOf(parent, kParticleSystemSubTypeDeath, 0, 1);
    // With so small a delta the frame lists the child but does not reach the point where the lists
    // are emptied, so the count stays 1 until the next full step.
    steps(1, 0.00005f); // the end of frame waits
    EXPECT_EQ(parent->GetState().subEmittersDeath.count, 1);
    steps(1); // the lists are built afresh, the old ones freed (the leak check sees it)
    EXPECT_EQ(parent->GetState().subEmittersDeath.count, 0);
}
