// A node's bounds: the exact box of its particles, the predicted box from the start curves,
// the shape, gravity, velocity and force, and when the prediction is not used.
#include <cmath>
#include <vector>

#include "support/Curves.h"
#include "support/ExpectVec.h"
#include "support/ParticleNodeTest.h"
#include "particles/ParticleSystemRenderer.h"

using engine::AABB;
using engine::Mat4;
using engine::Vec3;
using namespace QLP;
using particletest::Constant;
using particletest::ExpectVec;

namespace {

class Bounds : public particletest::ParticleNodeTest {
protected:
    // A node whose prediction is only what a test switches on: no shape, no start speed, a
    // start lifetime of 2 s, one particle far from everything.
    QParticleSystem* predictedNode() {
        QParticleSystem* node = quietNode();
        node->GetInitialModule().startSpeed.scalar = 0;
        node->GetInitialModule().startLifetime.scalar = 2;
        addParticle(node, Vec3(500, 500, 500));
        return node;
    }
    static const AABB& update(QParticleSystem* node) {
        QParticleSystem::UpdateBounds(*node, node->GetParticles(), node->GetState());
        return node->GetState().minMaxAABB;
    }
    static bool contains(const AABB& box, const Vec3& p) {
        return box._min.x <= p.x && p.x <= box._max.x && box._min.y <= p.y && p.y <= box._max.y &&
               box._min.z <= p.z && p.z <= box._max.z;
    }
};

} // namespace

TEST_F(Bounds, AnEmptyStoreHasTheZeroBoxAndTheExactBoxHoldsEveryPosition) {
    QParticleSystem* node = quietNode();
    node->GetState().minMaxAABB.set(Vec3(1, 1, 1), Vec3(2, 2, 2));
    const AABB& empty = update(node);
    EXPECT_EQ(empty._min, Vec3(0, 0, 0));
    EXPECT_EQ(empty._max, Vec3(0, 0, 0));

    node->GetState().invalidateProcedural = true; // as for a sub-emitter
    for (int i = 0; i < 3; ++i)
        addParticle(node, Vec3(5, 5, 0));
    const AABB& same = update(node);
    EXPECT_EQ(same._min, Vec3(5, 5, 0));
    EXPECT_EQ(same._max, Vec3(5, 5, 0));
    addParticle(node, Vec3(-1, 7, 200000)); // beyond the engine box's empty corners
    const AABB& spread = update(node);
    EXPECT_EQ(spread._min, Vec3(-1, 5, 0));
    EXPECT_EQ(spread._max, Vec3(5, 7, 200000));
}

TEST_F(Bounds, TheExactPathIsTakenWhenThePredictionIsNotAllowed) {
    struct Row {
        const char* name;
        bool allowed, blocked, expected;
    } rows[] = {
        {"fresh", true, false, true}, {"blocked", true, true, false}, {"not allowed", false, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* node = quietNode();
        node->GetState().supportsProcedural = row.allowed;
        node->GetState().invalidateProcedural = row.blocked;
        EXPECT_EQ(QParticleSystem::CheckSupportsProcedural(*node), row.expected);
    }
    // A sub-emitter is blocked by its parent.
    QParticleSystem* parent = quietNode();
    QParticleSystem* child = quietNode();
    child->GetSubEmitterModule().enabled = true;
    parent->addChild(child);
    QParticleSystem::SetupSubEmitters(*parent, parent->GetState());
    EXPECT_FALSE(QParticleSystem::CheckSupportsProcedural(*child));
}

TEST_F(Bounds, ThePredictionRunsFromTheEmitterAlongTheStartSpeedsReach) {
    QParticleSystem* node = predictedNode();
    node->GetInitialModule().startSpeed.scalar = 2;
    node->GetInitialModule().startLifetime.scalar = 1.5f;
    node->GetRenderer().m_Scale = 2;
    const AABB& box = update(node);
    ExpectVec(box._min, Vec3(0, 0, 0));
    ExpectVec(box._max, Vec3(0, 0, 6)); // 2 · 1 · 1.5 · 2
}

TEST_F(Bounds, GravityMovesEachCornerOnlyTheWayItPulls) {
    struct Row {
        const char* name;
        float nodeRotation; // radians about z: the gravity in the node's space turns with it
        Vec3 min, max;
    } rows[] = {
        // 9.8 · 2² / 2 = 19.6 down; the box keeps the emitter at its top.
        {"straight down", 0, Vec3(0, -19.6f, 0), Vec3(0, 0, 0)},
        // Components of both signs: each corner moves by its own side only.
        {"down and to the side", -0.7853982f, Vec3(0, -13.859293f, 0), Vec3(13.859293f, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* node = predictedNode();
        node->GetInitialModule().gravityModifier = 1;
        node->GetState().localToWorld = Mat4::rotationZ(row.nodeRotation);
        const AABB& box = update(node);
        ExpectVec(box._min, row.min, 1e-4f);
        ExpectVec(box._max, row.max, 1e-4f);
        EXPECT_TRUE(contains(box, Vec3(0, 0, 0)));
    }
}

TEST_F(Bounds, VelocityAndForceWidenThePrediction) {
    QParticleSystem* node = predictedNode();
    node->GetReadOnlyState().renderScale = 2; // the curves' boxes take no render scale
    VelocityModule& velocity = node->GetVelocityModule();
    velocity.enabled = true;
    velocity.x = Constant(2);
    velocity.y = Constant(0);
    velocity.z = Constant(-1);
    ForceModule& force = node->GetForceModule();
    force.enabled = true;
    force.x = Constant(0);
    force.y = Constant(4);
    force.z = Constant(0);
    const AABB& box = update(node);
    ExpectVec(box._min, Vec3(0, 0, -2), 1e-4f); // -1 · 2 s
    ExpectVec(box._max, Vec3(4, 8, 0), 1e-4f);  // 2 · 2 s; 4 · 2² / 2
}

TEST_F(Bounds, ACurveTooLongForThePolynomialFormTakesTheExactBox) {
    for (int module = 0; module < 2; ++module) {
        SCOPED_TRACE(module == 0 ? "velocity" : "force");
        QParticleSystem* node = predictedNode();
        MinMaxCurve curve;
        curve.minMaxState = kMMCCurve;
        std::vector<Keyframe> keys;
        for (int k = 0; k <= 12; ++k)
            keys.emplace_back(static_cast<float>(k) / 12, static_cast<float>(k % 2));
        curve.editorCurves.max.Assign(keys.data(), keys.data() + keys.size());
        curve.BuildCurves();
        if (module == 0) {
            node->GetVelocityModule().enabled = true;
            node->GetVelocityModule().y = curve;
        } else {
            node->GetForceModule().enabled = true;
            node->GetForceModule().z = curve;
        }
        const AABB& box = update(node);
        EXPECT_EQ(box._min, Vec3(500, 500, 500));
        EXPECT_EQ(box._max, Vec3(500, 500, 500));
    }
}

TEST_F(Bounds, EveryFrameEndsWithTheBoxOfItsParticles) {
    QParticleSystem* node = quietNode();
    scene->addChild(node);
    node->GetState().supportsProcedural = false;
    addParticle(node, Vec3(1, 2, 3), Vec3(60, 0, 0));
    frame();
    ExpectVec(node->GetState().minMaxAABB._min, Vec3(2, 2, 3), 1e-4f);
    ExpectVec(node->GetState().minMaxAABB._max, Vec3(2, 2, 3), 1e-4f);
}
