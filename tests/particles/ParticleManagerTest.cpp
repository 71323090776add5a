// The one manager of playing particle nodes: joining and leaving, the three frame passes,
// and the node operations that start, stop and clear effects and groups.
#include <cstdlib>
#include <cstring>

#include "particles/Transform.h"
#include "support/ParticleNodeTest.h"

using engine::Vec3;
using namespace QLP;
using particletest::ParticleNodeTest;

namespace {

class ParticleManager : public ParticleNodeTest {
protected:
    // Adding the node to the running scene is what makes it play and join the manager. The
    // position is set beforehand, so the node enters the stage where the test wants it.
    QParticleSystem* staged(float x = 0) {
        QParticleSystem* node = quietNode();
        node->setPosition(x, 0);
        scene->addChild(node);
        return node;
    }
};

} // namespace

TEST_F(ParticleManager, ANodeOnTheStageJoinsAndLeavesWithTheStage) {
    const uint32_t before = manager().GetCount();
    QParticleSystem* node = staged();
    EXPECT_TRUE(node->IsPlaying()); // play on awake
    ASSERT_EQ(manager().GetCount(), before + 1);
    // The index a node keeps is its slot in the manager's array, and the two must stay in step; -1
    // stands for a node that is not managed.
    EXPECT_EQ(manager().GetSystem(static_cast<uint32_t>(node->GetManagerIndex())), node);
    node->removeFromParent();
    EXPECT_EQ(node->GetManagerIndex(), -1);
    EXPECT_EQ(manager().GetCount(), before);
}

TEST_F(ParticleManager, WithNothingManagedAFrameOnlyMarksJobsPending) {
    ASSERT_EQ(manager().GetCount(), 0u);
    manager().EnsureScheduled(); // as after a node joined since the engine's last reset
    // A frame this short leaves the jobs marked as pending even with no node to update. The
    // ordinary frame after it finishes them and clears the mark.
    steps(1, 0.00005f);
    EXPECT_TRUE(manager().GetJobsPending());
    steps(1);
    EXPECT_FALSE(manager().GetJobsPending());
}

TEST_F(ParticleManager, ATinyFramePostponesTheEndOfFramePass) {
    QParticleSystem* node = staged();
    // The block's content is of no interest. Whether the pointer is still set shows if the
    // end-of-frame pass has run.
    node->GetState().cachedCollisionPlanes = std::malloc(16); // released by the end-of-frame pass
    node->GetState().numCachedCollisionPlanes = 1;
    steps(1, 0.00005f);
    EXPECT_NE(node->GetState().cachedCollisionPlanes, nullptr);
    EXPECT_TRUE(manager().GetJobsPending());
    steps(1);
    EXPECT_EQ(node->GetState().cachedCollisionPlanes, nullptr);
    EXPECT_EQ(node->GetState().numCachedCollisionPlanes, 0);
}

TEST_F(ParticleManager, HidingOneNodeDropsItAndTheOthersAreStillPrepared) {
    QParticleSystem* nodes[3] = {staged(10), staged(20), staged(30)};
    // With playOnAwake on, hiding would clear the node and take it out of the manager at once, and
    // there would be nothing left for the frame to drop.
    for (QParticleSystem* node : nodes)
        node->GetReadOnlyState().playOnAwake = false; // hiding only hides
    nodes[0]->setVisible(false);
    EXPECT_EQ(nodes[0]->GetManagerIndex(), 0); // still managed until the next frame
    // Both remaining nodes move before the frame, so a fresh localToWorld proves that they were
    // prepared in it. Dropping slot 0 during the walk moves the last node into that slot, and a
    // walk that simply went on to slot 1 would miss nodes[2].
    nodes[1]->setPositionX(25);
    nodes[2]->setPositionX(35);
    steps(1);
    EXPECT_EQ(nodes[0]->GetManagerIndex(), -1);
    EXPECT_EQ(manager().GetCount(), 2u);
    EXPECT_EQ(nodes[1]->GetState().localToWorld.getTranslation(), Vec3(25, 0, 0));
    EXPECT_EQ(nodes[2]->GetState().localToWorld.getTranslation(), Vec3(35, 0, 0));
}

TEST_F(ParticleManager, RemovingSlotZeroOfThreeMovesTheLastIntoIt) {
    QParticleSystem* nodes[3] = {staged(), staged(), staged()};
    ASSERT_EQ(nodes[2]->GetManagerIndex(), 2);
    nodes[0]->RemoveFromManager();
    // After the first call the index is -1, and the second must do nothing. Otherwise it would
    // lower the count again or disturb a slot that now belongs to another node.
    nodes[0]->RemoveFromManager(); // once is enough
    EXPECT_EQ(manager().GetCount(), 2u);
    // The gap is filled from the end, so only the last node changes its index and nodes[1] keeps
    // slot 1. An index is thus good only until the next removal.
    EXPECT_EQ(nodes[2]->GetManagerIndex(), 0);
    EXPECT_EQ(manager().GetSystem(0), nodes[2]);
    EXPECT_EQ(nodes[1]->GetManagerIndex(), 1);
}

TEST_F(ParticleManager, TheArrayDoublesWhenFull) {
    EXPECT_EQ(manager().GetCapacity() % ParticleSystemManager::kInitialCapacity, 0u);
    const uint32_t capacity = manager().GetCapacity();
    // The loop runs capacity + 1 times, one node more than the array holds, which forces it to
    // grow however few slots were taken before. One doubling is enough for them.
    for (uint32_t i = 0; i <= capacity; ++i)
        quietNode()->Play();
    EXPECT_EQ(manager().GetCapacity(), capacity * 2);
}

TEST_F(ParticleManager, PlayRestartsAPlayingNode) {
    QParticleSystem* node = staged();
    node->GetReadOnlyState().startDelay = 0.25f;
    node->GetReadOnlyState().lengthInSec = 0.5f;
    ParticleSystemState& state = node->GetState();
    // Each field gets a value that a fresh start would not have, so that every reset by Play can
    // be seen. A delayT of 0 stands for a delay that has run out; Play has to load the 0.25 of
    // startDelay again.
    state.t = 0.3f;
    state.numLoops = 4;
    state.delayT = 0;
    state.accumulatedDt = 0.01f;
    state.emissionState.m_ToEmitAccumulator = 0.5f;
    state.stopEmitting = true;
    node->Play();
    EXPECT_EQ(state.t, 0.0f);
    EXPECT_EQ(state.numLoops, 0);
    EXPECT_EQ(state.delayT, 0.25f);
    EXPECT_EQ(state.accumulatedDt, 0.0f);
    EXPECT_EQ(state.emissionState.m_ToEmitAccumulator, 0.0f);
    EXPECT_FALSE(state.stopEmitting);
    EXPECT_TRUE(state.playing);
}

TEST_F(ParticleManager, PrewarmKeepsTheRemainingDelay) {
    QParticleSystem* node = quietNode();
    node->GetReadOnlyState().prewarm = true;
    node->GetReadOnlyState().startDelay = 1;
    // A prewarmed node does not get its delay loaded again: the 0.3 left over stays, where a node
    // without prewarm would be set back to startDelay, here 1.
    node->GetState().delayT = 0.3f;
    node->Play();
    EXPECT_EQ(node->GetState().delayT, 0.3f);
}

TEST_F(ParticleManager, ASubEmitterOrAHiddenNodeIsNotPlayed) {
    QParticleSystem* sub = quietNode();
    // Play has to return without any effect here: the node neither plays nor takes a slot in the
    // manager.
    sub->GetState().isSubEmitter = true;
    sub->Play();
    EXPECT_FALSE(sub->IsPlaying());
    EXPECT_EQ(sub->GetManagerIndex(), -1);
    QParticleSystem* hidden = quietNode();
    hidden->setVisible(false);
    hidden->Play();
    EXPECT_FALSE(hidden->IsPlaying());
}

TEST_F(ParticleManager, AStoppedNodeLeavesOnceItsParticlesAreGone) {
    QParticleSystem* node = staged();
    // The particle lives 0.05 seconds, which is three frames at sixty a second. It is still there
    // after the first step and gone after four.
    addParticle(node, Vec3(0, 0, 0), Vec3(0, 0, 0), 0.05f);
    node->Stop();
    steps(1);
    // Stop ends the emission only. The node stays managed while it has particles, because they
    // still need the frame passes to age and die.
    EXPECT_NE(node->GetManagerIndex(), -1);
    EXPECT_EQ(node->GetParticleCount(), 1u);
    steps(3);
    EXPECT_EQ(node->GetParticleCount(), 0u);
    EXPECT_EQ(node->GetManagerIndex(), -1);
    EXPECT_FALSE(node->IsPlaying());
}

TEST_F(ParticleManager, ClearingAStoppedNodeEndsIt) {
    QParticleSystem* node = staged();
    addParticle(node, Vec3(0, 0, 0));
    node->Clear();
    EXPECT_EQ(node->GetParticleCount(), 0u);
    EXPECT_TRUE(node->IsPlaying()); // still emitting: stays
    EXPECT_NE(node->GetManagerIndex(), -1);
    node->Stop();
    // The order matters: the same Clear left the node running while it was emitting. Once it is
    // stopped and empty nothing remains to be updated, so it leaves the manager within the call,
    // without waiting for a frame.
    node->Clear();
    EXPECT_FALSE(node->IsPlaying());
    EXPECT_EQ(node->GetManagerIndex(), -1);
}

TEST_F(ParticleManager, KeepUpdatingRunsWithoutEmitting) {
    QParticleSystem* node = quietNode();
    node->GetReadOnlyState().playOnAwake = false;
    node->KeepUpdating();
    EXPECT_TRUE(node->IsPlaying());
    // The node is managed like a playing one, but stopEmitting is set from the start, so it can
    // carry existing particles on without adding new ones.
    EXPECT_TRUE(node->GetState().stopEmitting);
    EXPECT_NE(node->GetManagerIndex(), -1);
}

// The group is root, child and grandchild. A plain node under child holds one more particle node,
// which the walk must not reach, since a node that is no particle system cuts the group off.
TEST_F(ParticleManager, TreeOperationsReachEveryLevelButAwakeOnlyOne) {
    QParticleSystem* root = quietNode();
    QParticleSystem* child = quietNode();
    QParticleSystem* grandchild = quietNode();
    engine::Node* plain = engine::Node::create();
    root->addChild(child);
    child->addChild(plain);
    plain->addChild(quietNode()); // below a plain node: not part of the group
    child->addChild(grandchild);
    for (QParticleSystem* node : {root, child, grandchild}) {
        node->GetReadOnlyState().playOnAwake = false;
        node->GetReadOnlyState().randomSeed = 7;
        // Drawing one number moves the generator on from its seed 7. Without this, x would be 7
        // already and the reseeding below could not be told from no reseeding.
        node->GetInitialModule().GetRandom().Get();
    }
    EXPECT_EQ(grandchild->FindGroupRoot(), root);
    // Waking goes one level down: child is seeded with 7 again while grandchild keeps its advanced
    // generator.
    root->AwakeFromLoadTree();
    EXPECT_EQ(child->GetInitialModule().GetRandom().x, 7u);
    EXPECT_NE(grandchild->GetInitialModule().GetRandom().x, 7u);

    // The call on the deepest node first climbs to the root and then plays downwards, so the whole
    // group starts. The tree calls differ in that they begin at the node they are called on.
    grandchild->PlayGroup();
    for (QParticleSystem* node : {root, child, grandchild})
        EXPECT_TRUE(node->IsPlaying());
    EXPECT_FALSE(static_cast<QParticleSystem*>(plain->getChildren().at(0))->IsPlaying());
    // Only child and what lies below it stop; root goes on emitting.
    child->StopTree();
    EXPECT_FALSE(root->GetState().stopEmitting);
    EXPECT_TRUE(grandchild->GetState().stopEmitting);
    addParticle(grandchild, Vec3(0, 0, 0));
    root->StopAndClearGroup();
    EXPECT_EQ(grandchild->GetParticleCount(), 0u);
    EXPECT_EQ(grandchild->GetManagerIndex(), -1);
}

TEST_F(ParticleManager, ShowingAPlayOnAwakeNodeRestartsItsGroupHidingClearsIt) {
    QParticleSystem* node = staged();
    QParticleSystem* child = quietNode();
    node->addChild(child);
    addParticle(child, Vec3(0, 0, 0));
    node->setVisible(true); // already visible: nothing restarts
    EXPECT_EQ(child->GetParticleCount(), 1u);
    node->setVisible(false);
    // Hiding took effect on the child as well and without a frame step: particles are gone and the
    // node has left the manager as soon as setVisible returns.
    EXPECT_EQ(child->GetParticleCount(), 0u);
    EXPECT_EQ(node->GetManagerIndex(), -1);
    node->setVisible(true);
    EXPECT_TRUE(node->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
}

TEST_F(ParticleManager, HiddenWithoutPlayOnAwakeTheParticlesFreeze) {
    QParticleSystem* node = staged();
    node->GetReadOnlyState().playOnAwake = false;
    // The speed of 60 would move the particle by one unit in each frame of a sixtieth of a second,
    // so any update after the hiding would show in its position.
    addParticle(node, Vec3(0, 0, 0), Vec3(60, 0, 0));
    node->setVisible(false);
    steps(1);
    EXPECT_EQ(node->GetManagerIndex(), -1);
    const Vec3 frozen = node->GetParticles().position[0];
    // Showing the node does not play it again without playOnAwake. It stays out of the manager,
    // and the two frames that follow leave the particle where it was.
    node->setVisible(true);
    steps(2);
    EXPECT_EQ(node->GetParticles().position[0], frozen);
}

// A node played but never added to the stage, then released, must not stay in the manager.
TEST_F(ParticleManager, ANodeReleasedWithoutLeavingTheStageLeavesTheManager) {
    const uint32_t before = manager().GetCount();
    // Built with new rather than create, so the test holds the only reference and the release
    // below destroys the node at once, not at the end of a frame.
    QParticleSystem* node = new QParticleSystem();
    ASSERT_TRUE(node->init());
    node->GetEmissionModule().enabled = false;
    node->Play();
    ASSERT_EQ(manager().GetCount(), before + 1);
    node->release();
    EXPECT_EQ(manager().GetCount(), before);
    // Had the destroyed node kept its slot, these frames would go through a dangling pointer.
    steps(2); // nothing left to visit
}

TEST_F(ParticleManager, TheCallbackIsScheduledAgainAfterAnEngineReset) {
    ParticleSystemManager* theManager = &manager();
    // The reset drops the scheduled callback while the manager lives on, so the manager cannot
    // rely on having scheduled itself once. Joining a node, here through Play, has to schedule it
    // again.
    director->reset();
    EXPECT_FALSE(director->getScheduler()->isScheduled(ParticleSystemManager::kUpdateKey, theManager));
    QParticleSystem* node = quietNode();
    node->retain(); // off the stage: kept past the frame's release pool
    node->Play();
    EXPECT_TRUE(director->getScheduler()->isScheduled(ParticleSystemManager::kUpdateKey, theManager));
    addParticle(node, Vec3(0, 0, 0), Vec3(30, 0, 0));
    steps(1, 0.1f);
    // The particle has moved 30 * 0.1 = 3 units, which shows that the callback really runs and is
    // not merely registered.
    EXPECT_NEAR(node->GetParticles().position[0].x, 3, 1e-4f);
    node->release();
}

// The preparation keeps its matrices while a node stands still and takes them anew the frame
// it moves: always those of where the node is.
TEST_F(ParticleManager, ThePreparationsMatricesFollowANodeThatMovesAfterStandingStill) {
    QParticleSystem* node = quietNode();
    node->GetReadOnlyState().moveWithTransform = true;
    node->GetInitialModule().gravityModifier = 1;
    auto prepareAndCheck = [node](const char* where) {
        SCOPED_TRACE(where);
        ParticleSystemState& state = node->GetState();
        // The preparation is called directly, so neither the stage nor the manager is needed and
        // exactly one preparation happens per check.
        QParticleSystem::Update0(*node, node->GetReadOnlyState(), state, 1.0f / 60);
        const engine::Mat4 expected = Transform::GetLocalToWorldMatrixNoScale(node);
        // The comparison is bit for bit: kept matrices must equal freshly computed ones exactly,
        // so no tolerance can hide a stale one.
        EXPECT_EQ(0, std::memcmp(state.localToWorld.m, expected.m, sizeof expected.m));
        const engine::Mat4 inverse = expected.getInversed();
        EXPECT_EQ(0, std::memcmp(state.worldToLocal.m, inverse.m, sizeof inverse.m));
        const Vec3 gravity =
            inverse.transformVector(Vec3(0, -9.8f, 0) * node->GetReadOnlyState().GetRenderScale());
        // Gravity acts in world space and is wanted in the node's space, hence the inverse matrix.
        // It would be wrong after a turn if it were kept from the earlier orientation.
        EXPECT_EQ(node->GetInitialModule().GetGravity(node->GetReadOnlyState(), state), gravity);
    };
    // Each place is prepared twice: the first call has to compute the matrices and the second may
    // keep them. The move in between checks that what was kept is given up.
    prepareAndCheck("at the start");
    prepareAndCheck("standing still");
    node->setPosition(30, -12);
    node->setRotation(40);
    prepareAndCheck("moved and turned");
    prepareAndCheck("standing still again");
    node->GetState().localToWorld = engine::Mat4::rotationZ(0.5f); // written by hand, as tests do
    const engine::Mat4 inverse = engine::Mat4::rotationZ(0.5f).getInversed();
    // No preparation has run since the matrix was overwritten. GetGravity must notice that
    // localToWorld differs from the one its kept result belongs to.
    EXPECT_EQ(node->GetInitialModule().GetGravity(node->GetReadOnlyState(), node->GetState()),
              inverse.transformVector(Vec3(0, -9.8f, 0) * node->GetReadOnlyState().GetRenderScale()));
}
