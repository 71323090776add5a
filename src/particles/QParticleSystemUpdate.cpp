// Playing, stopping and clearing particle nodes, the manager's frame passes and the
// simulation step.
#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "particles/ParticleSystemManager.h"
#include "particles/ParticleSystemSubEmitterData.h"
#include "particles/QParticleSystem.h"
#include "particles/Random.h"
#include "particles/Transform.h"

namespace QLP {

using engine::Mat4;
using engine::Vec3;

namespace {

// A scaled frame time above this is cut into equal sub-steps, so 0.1 becomes four steps of 0.025.
constexpr float kMaxSubStep = 0.03f;
constexpr float kMinSubStep = 1e-5f;
// A float because std::min in Update1 needs both arguments of one type, and the other is the
// result of std::ceil.
constexpr float kMaxSubStepsPerFrame = 1000;
// Below this frame time Update0 keeps the previous emitter velocity, and SyncJobs puts its work
// off to a later call.
constexpr float kMinFrameDelta = 1e-4f;
constexpr uint32_t kStartSpeedSalt = 0x96AA4DE3u;

float FrameDelta() {
    return engine::Director::getInstance()->getDeltaTime();
}

} // namespace

// --- the manager --------------------------------------------------------------------------------

void QParticleSystem::AddToManager() {
    // The index is the node's slot in m_Systems, with -1 for a node that is not registered. It is
    // taken before Append, while m_Count is still the slot about to be filled, and a second call
    // for a registered node adds nothing.
    ParticleSystemManager& manager = ParticleSystemManager::Get();
    manager.EnsureScheduled(); // again after the engine's scheduler was emptied
    if (m_ManagerIndex != -1) return;
    m_ManagerIndex = static_cast<int>(manager.m_Count);
    manager.Append(this);
}

// The last node takes over the freed slot, so its stored index has to follow. With five nodes,
// removing slot 1 gives the node from slot 4 the index 1. The last node must be read before
// RemoveAt changes the array. If this node is itself the last one, its index simply stays -1.
void QParticleSystem::RemoveFromManager() {
    if (m_ManagerIndex == -1) return;
    ParticleSystemManager& manager = ParticleSystemManager::Get();
    const uint32_t index = static_cast<uint32_t>(m_ManagerIndex);
    m_ManagerIndex = -1;
    QParticleSystem* last = manager.m_Systems[manager.m_Count - 1];
    manager.RemoveAt(index);
    if (last != this) last->m_ManagerIndex = static_cast<int>(index);
}

// Restarts the clock, the loop count and the emission state but leaves live particles alone; Clear
// is what drops those. A hidden node ignores the call.
void QParticleSystem::Play(bool) {
    if (!isVisible()) return;
    ParticleSystemState& state = *m_State;
    if (state.isSubEmitter) return; // started by its parent only
    state.stopEmitting = false;
    state.playing = true;
    if (!m_ReadOnlyState->prewarm) state.delayT = m_ReadOnlyState->startDelay;
    state.t = 0;
    state.numLoops = 0;
    state.accumulatedDt = 0;
    state.emissionState.Clear();
    state.invalidateProcedural = false;
    AddToManager();
}

// Only raises a flag: live particles go on being simulated, and EndUpdateAll takes the node off
// the manager once none are left. Clear does the same at once when it follows Stop.
void QParticleSystem::Stop() {
    m_State->stopEmitting = true;
}

// What happens depends on whether Stop came first. After Stop the node leaves the manager here;
// otherwise it stays registered and goes on playing from empty arrays.
void QParticleSystem::Clear(bool) {
    m_Particles.array_resize(0);
    // Staging is emptied too, since the Update2 call below runs AddStagingBuffer.
    m_ParticlesStaging.array_resize(0);
    if (m_State->stopEmitting) {
        m_State->playing = false;
        RemoveFromManager();
    }
    UpdateBounds(*this, m_Particles, *m_State);
    Update2(*this, *m_ReadOnlyState, *m_State);
}

// Puts the node in the state that playing followed by Stop would give: its remaining particles are
// stepped, and EndUpdateAll unregisters it when they are gone.
void QParticleSystem::KeepUpdating() {
    if (!isVisible()) return;
    m_State->playing = true;
    m_State->stopEmitting = true;
    AddToManager();
}

void QParticleSystem::AwakeFromLoad() {
    m_InitialModule.AwakeFromLoad(this, *m_ReadOnlyState);
    m_ShapeModule.AwakeFromLoad(this, *m_ReadOnlyState);
    if (!isVisible()) return;
    // Update0 takes the previous position from this matrix. Setting it now keeps the first frame
    // from reading the distance between a stale position and the real one as emitter velocity.
    m_State->localToWorld = Transform::GetLocalToWorldMatrixNoScale(this);
    m_State->worldToLocal = m_State->localToWorld.getInversed();
    m_State->invalidateProcedural = false;
    if (m_ReadOnlyState->playOnAwake) Play();
    // Also registers a node that has particles but is not playing; Update1 then only refreshes its
    // bounds. After a successful Play this call finds the node registered already.
    if (GetParticleCount() > 0 || IsPlaying()) AddToManager();
}

// Climbs while the direct parent is a particle system, so a plain node in between ends the group
// and the system just below it is the root.
QParticleSystem* QParticleSystem::FindGroupRoot() {
    QParticleSystem* root = this;
    while (auto* parent = dynamic_cast<QParticleSystem*>(root->getParent()))
        root = parent;
    return root;
}

namespace {

// Parent first, then its children in order. The descent passes through particle systems only, so
// one that hangs under a plain node is not reached.
template <class Operation> void ForTree(QParticleSystem& system, Operation operation) {
    operation(system);
    for (engine::Node* child : system.getChildren())
        if (auto* particles = dynamic_cast<QParticleSystem*>(child)) ForTree(*particles, operation);
}

} // namespace

void QParticleSystem::PlayTree() {
    ForTree(*this, [](QParticleSystem& s) { s.Play(); });
}

void QParticleSystem::StopTree() {
    ForTree(*this, [](QParticleSystem& s) { s.Stop(); });
}

void QParticleSystem::ClearTree() {
    ForTree(*this, [](QParticleSystem& s) { s.Clear(true); });
}

// Stop has to precede Clear on each node, because Clear ends playing and unregisters only when
// stopEmitting is already set.
void QParticleSystem::StopAndClearTree() {
    ForTree(*this, [](QParticleSystem& s) {
        s.Stop();
        s.Clear(true);
    });
}

// A hidden node returns at once, and its children are then left alone as well.
void QParticleSystem::AwakeFromLoadTree() {
    if (!isVisible()) return;
    AwakeFromLoad();
    for (engine::Node* child : getChildren())
        if (auto* particles = dynamic_cast<QParticleSystem*>(child)) particles->AwakeFromLoad();
}

// --- the frame ------------------------------------------------------------------------------------

void QParticleSystem::BeginUpdateAll() {
    // Runs two passes: the registered visible nodes all get their matrices, emitter velocity and
    // module caches from Update0 before the first one is simulated by Update1. EndUpdateAll
    // finishes the frame through SyncJobs.
    ParticleSystemManager& manager = ParticleSystemManager::Get();
    if (manager.m_Count == 0) {
        manager.m_JobsPending = true;
        return;
    }
    // The index advances only past a node that stays, and m_Count is read again each turn because
    // a removal shrinks it. With three nodes and the first hidden, the third moves to slot 0 and
    // is visited there.
    for (uint32_t i = 0; i < manager.m_Count;) {
        QParticleSystem* system = manager.m_Systems[i];
        if (system->isVisible()) {
            Update0(*system, *system->m_ReadOnlyState, *system->m_State, FrameDelta());
            ++i;
        } else {
            system->RemoveFromManager(); // the node moved into this slot is visited next
        }
    }
    manager.m_JobsPending = true;
    for (uint32_t i = 0; i < manager.m_Count; ++i) {
        QParticleSystem* system = manager.m_Systems[i];
        Update1(*system, system->m_Particles, FrameDelta());
    }
}

void QParticleSystem::EndUpdateAll() {
    // Update2 comes before the emptiness test so that its AddStagingBuffer call has been made by
    // then, unless the frame is too short for SyncJobs.
    SyncJobs();
    ParticleSystemManager& manager = ParticleSystemManager::Get();
    for (uint32_t i = 0; i < manager.m_Count;) {
        QParticleSystem* system = manager.m_Systems[i];
        ParticleSystemState& state = *system->m_State;
        // Having no particles is not enough to drop a node: one that is still emitting may just be
        // between two emissions.
        if (system->GetParticleCount() == 0 && state.playing && state.stopEmitting) {
            state.playing = false;
            system->RemoveFromManager();
        } else {
            ++i;
        }
    }
}

void QParticleSystem::SyncJobs() {
    ParticleSystemManager& manager = ParticleSystemManager::Get();
    if (!manager.m_JobsPending) return;
    // The pending flag stays set here, so the skipped Update2 calls are made by a later call in a
    // longer frame.
    if (FrameDelta() < kMinFrameDelta) return;
    for (uint32_t i = 0; i < manager.m_Count; ++i) {
        QParticleSystem* system = manager.m_Systems[i];
        Update2(*system, *system->m_ReadOnlyState, *system->m_State);
    }
    manager.m_JobsPending = false;
}

void QParticleSystem::Update0(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                              ParticleSystemState& state, float dt) {
    // Has to be read before the next line overwrites the matrix.
    const Vec3 previousPosition = state.localToWorld.getTranslation();
    state.localToWorld = state.LocalToWorldNoScaleOf(system.getNodeToWorldTransform());
    state.worldToLocal = state.InverseOfLocalToWorld();
    state.emitterScale = Transform::GetWorldScaleLossy(&system) * roState.GetRenderScale();
    // Velocity is the distance moved over the frame time: 2 units in 0.05 seconds give 40 units
    // per second. It is zero when particles move with the node, as they already share its motion.
    // For a tiny dt the old value is kept instead of dividing by almost nothing.
    if (dt > kMinFrameDelta && state.playing) {
        state.emitterVelocity = roState.moveWithTransform
                                    ? Vec3(0, 0, 0)
                                    : (state.localToWorld.getTranslation() - previousPosition) / dt;
    }
    AddStagingBuffer(system);
    // Either module needs the rotational speed array; RotationBySpeedModule::Update and the
    // integration both skip rotation while ps.usesRotationalSpeed is unset.
    if (system.m_RotationModule->enabled || system.m_RotationBySpeedModule->enabled)
        system.SetUsesRotationalSpeed();
    // Goes before the test of the birth count, which is read from the state passed here.
    SetupSubEmitters(system, state);
    if (state.subEmittersBirth.count > 0 && system.m_SubModule->enabled)
        system.SetUsesEmitAccumulator(state.subEmittersBirth.count);
    // The caches made here and just below are released by Update2, so they last through the
    // simulation step.
    if (system.m_CollisionModule->enabled) system.m_CollisionModule->AllocateAndCache(roState, state);
    if (system.m_ExternalForcesModule->enabled)
        system.m_ExternalForcesModule->AllocateAndCache(roState, state);
}

// Closes what Update0 opened: drops the sub-emitter commands, releases both module caches and
// calls AddStagingBuffer once more. Clear runs it too, outside the frame passes.
void QParticleSystem::Update2(QParticleSystem& system, const ParticleSystemReadOnlyState&,
                              ParticleSystemState& state) {
    state.ClearSubEmitterCommandBuffer();
    CollisionModule::FreeCache(state);
    ExternalForcesModule::FreeCache(state);
    AddStagingBuffer(system);
}

// --- the simulation step -------------------------------------------------------------------------

void QParticleSystem::Update1(QParticleSystem& system, ParticleSystemParticles& ps, float dt) {
    const ParticleSystemReadOnlyState& roState = *system.m_ReadOnlyState;
    ParticleSystemState& state = *system.m_State;
    // A negative speed counts as zero, which makes the sub-step zero and ends the update below.
    const float speed = roState.speed < 0 ? 0.0f : roState.speed;
    const float scaled = dt * speed;
    // The speed is whatever a scene file or document says: a time that is not finite steps
    // nothing, and a frame takes at most kMaxSubStepsPerFrame sub-steps (longer ones instead).
    if (!std::isfinite(scaled)) return;
    float subStep = scaled;
    if (scaled > kMaxSubStep) {
        // Rounding up keeps the sub-step within the limit: 0.1 / 0.03 is 3.33, so four steps of
        // 0.025. The cap takes over for very long times: 60 would need about 2000 steps, and gets
        // 1000 of 0.06.
        const float n = std::min(std::ceil(scaled / kMaxSubStep), kMaxSubStepsPerFrame);
        subStep = scaled / n;
    }
    // Also keeps a zero step away from Update1Incremental, which divides by it and loops until the
    // time is used up.
    if (subStep < kMinSubStep) return;
    if (!state.playing) {
        UpdateBounds(system, ps, state);
        return;
    }
    // Adds to what the last frame left over, since Update1Incremental consumes whole sub-steps
    // only.
    state.accumulatedDt += scaled;
    // A distance emitter emits once per frame over the whole scaled time, before the sub-steps;
    // Update1Incremental leaves it out of its own emission.
    if (system.GetIsDistanceEmitter()) {
        const float length = roState.GetSafeLengthInSec();
        float t1 = state.t + state.accumulatedDt;
        // A looping time wraps: with a length of 5, 4.9 + 0.2 gives 0.1. Otherwise it stops at the
        // end of the system's length.
        t1 = roState.looping ? std::fmod(t1, length) : std::min(t1, roState.lengthInSec);
        unsigned rateCount = 0;
        const unsigned count = EmitFromModules(system, roState, state.emissionState, rateCount,
                                               state.emitterVelocity, state.t, t1, scaled);
        StartParticles(system, ps, state.t, t1, scaled, rateCount, count, 0);
    }
    Update1Incremental(system, roState, state, ps, 0, subStep);
    UpdateBounds(system, ps, state);
}

void QParticleSystem::Update1Incremental(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                                         ParticleSystemState& state, ParticleSystemParticles& ps,
                                         unsigned fromIndex, float dt) {
    // The start delay is paid out of the accumulated time, and only the excess is simulated. A
    // delay of 0.5 with 0.2 accumulated leaves 0.3 and no time to step; 0.4 in the next frame then
    // leaves no delay and 0.1 to step.
    if (state.delayT > 0) {
        const float d = state.delayT - state.accumulatedDt;
        state.accumulatedDt = d > 0 ? 0.0f : -d;
        state.delayT = std::max(d, 0.0f);
    }
    // Serves only to tell StartParticles how many sub-steps are still to come. With 0.11
    // accumulated and a step of 0.025 it is 4, and 0.01 is carried into the next frame.
    const int totalSteps = static_cast<int>(state.accumulatedDt / dt);
    if (state.accumulatedDt < dt) return;
    for (int step = 1;; ++step) {
        const float t0 = state.t;
        state.Tick(roState, dt);
        const float t1 = state.t;
        // Stop raises stopEmitting ahead of the emission test below, so the step that reaches the
        // end of a system that does not loop emits nothing there.
        if (!roState.looping && t1 >= roState.lengthInSec) system.Stop();
        // Existing particles are stepped before new ones are added. In the other order the
        // newcomers would get this full step on top of the partial one StartModules gives them.
        UpdateModulesIncremental(system, roState, state, ps, fromIndex, dt);
        if (!system.GetIsDistanceEmitter() && !state.stopEmitting) {
            unsigned rateCount = 0;
            const unsigned count = EmitFromModules(system, roState, state.emissionState, rateCount,
                                                   state.emitterVelocity, t0, t1, dt);
            StartParticles(system, ps, t0, t1, dt, rateCount, count, static_cast<float>(totalSteps - step));
        }
        state.accumulatedDt -= dt;
        AddStagingBuffer(system);
        if (state.accumulatedDt < dt) break;
        // Refreshed between sub-steps only while external forces are on; after the last sub-step
        // Update1 does it for all playing systems.
        if (system.m_ExternalForcesModule->enabled) UpdateBounds(system, ps, state);
    }
}

namespace {

// The initial module's update and the integration in one pass: each array is read and written
// once, with the same arithmetic as the two passes, particle by particle.
template <bool gravity>
void InitialAndIntegrate(ParticleSystemParticles& ps, size_t fromIndex, size_t count, const Vec3& g,
                         float dt) {
    Vec3* __restrict position = ps.position.data();
    Vec3* __restrict velocity = ps.velocity.data();
    Vec3* __restrict animated = ps.animatedVelocity.data();
    for (size_t i = fromIndex; i < count; ++i) {
        // The flag is a template constant, so the loop carries no test at run time. g is already
        // multiplied by dt, and the position uses the new velocity: from rest, a gravity of -10
        // and a dt of 0.02 give a velocity of -0.2 and a move of -0.004.
        if (gravity) velocity[i] = velocity[i] + g;
        animated[i] = Vec3(0, 0, 0);
        position[i] = position[i] + (velocity[i] + animated[i]) * dt;
    }
    if (ps.usesRotationalSpeed) {
        float* __restrict rotation = ps.rotation.data();
        float* __restrict speeds = ps.rotationalSpeed.data();
        for (size_t i = fromIndex; i < count; ++i) {
            // This path is taken only with both rotation modules off, so nothing adds to the speed
            // after the reset and the angle keeps its value.
            speeds[i] = 0;
            rotation[i] += speeds[i] * dt;
        }
    }
}

} // namespace

void QParticleSystem::UpdateModulesIncremental(QParticleSystem& system,
                                               const ParticleSystemReadOnlyState& roState,
                                               ParticleSystemState& state, ParticleSystemParticles& ps,
                                               unsigned fromIndex, float dt) {
    if (OnlyInitialBeforeIntegration(system) && state.subEmittersDeath.count == 0) {
        // Nothing reads a particle between the initial module and the integration, and no
        // death records one as it dies: both run as one pass, then the dead are removed, each
        // replaced by the last particle, already stepped like every other. The survivors end
        // as with the two passes, in the same places.
        const Vec3 g = system.m_InitialModule.GetGravity(roState, state) * dt;
        size_t count = ps.array_size();
        // A velocity change below the threshold is not applied at all, which picks the loop
        // without the addition.
        if (g.lengthSquared() >= InitialModule::kLeastGravityStep)
            InitialAndIntegrate<true>(ps, fromIndex, count, g, dt);
        else
            InitialAndIntegrate<false>(ps, fromIndex, count, g, dt);
        // RemoveDead is skipped when no lifetime went below zero. When it runs, it shrinks the
        // arrays itself.
        if (StepLifetimes(ps, fromIndex, count, dt)) RemoveDead(roState, state, ps, fromIndex, count);
    } else {
        // The general path: modules between the initial one and the integration need their own
        // passes, and death sub-emitters must be recorded before survivors are moved.
        UpdateModulesPreSimulationIncremental(system, roState, state, ps, fromIndex,
                                              static_cast<unsigned>(ps.array_size()), dt);
        SimulateParticles(roState, state, ps, fromIndex, dt);
    }
    UpdateModulesPostSimulationIncremental(system, roState, state, ps, fromIndex, dt);
}

// Must name each optional module that UpdateModulesPreSimulationIncremental runs. One missing from
// this list would be silently skipped whenever the single pass is chosen.
bool QParticleSystem::OnlyInitialBeforeIntegration(const QParticleSystem& system) {
    return !system.m_RotationModule->enabled && !system.m_VelocityModule->enabled &&
           !system.m_ForceModule->enabled && !system.m_ExternalForcesModule->enabled &&
           !system.m_ClampVelocityModule->enabled && !system.m_RotationBySpeedModule->enabled;
}

bool QParticleSystem::StepLifetimes(ParticleSystemParticles& ps, size_t fromIndex, size_t count, float dt) {
    // The deaths gathered in an integer: a bool's reduction keeps the loop from vectorising.
    uint32_t dead = 0;
    float* lifetime = ps.lifetime.data();
    for (size_t i = fromIndex; i < count; ++i) {
        lifetime[i] -= dt;
        // Must stay the same test as in RemoveDead. A lifetime of exactly 0 survives this step.
        dead |= static_cast<uint32_t>(lifetime[i] < 0);
    }
    return dead != 0;
}

// Lowers the caller's count along with the array size, so loops that follow cover survivors only.
void QParticleSystem::RemoveDead(const ParticleSystemReadOnlyState& roState, ParticleSystemState& state,
                                 ParticleSystemParticles& ps, size_t fromIndex, size_t& count) {
    // The index stays put after a kill because the particle moved in may be dead too. With
    // lifetimes -1, 2, -1, slot 0 is killed twice: first the dead third one arrives, then the
    // living second, and one particle remains.
    for (size_t i = fromIndex; i < count;) {
        if (ps.lifetime[i] < 0)
            KillParticle(roState, state, ps, i, count); // the last one moved here
        else
            ++i;
    }
    ps.array_resize(count);
}

// Works on the half-open range from fromIndex to toIndex, so StartModules can run it for one new
// particle with part of a step. The order matters: the initial module resets animated velocity and
// rotational speed, and the modules after it build on those.
void QParticleSystem::UpdateModulesPreSimulationIncremental(QParticleSystem& system,
                                                            const ParticleSystemReadOnlyState& roState,
                                                            ParticleSystemState& state,
                                                            ParticleSystemParticles& ps, unsigned fromIndex,
                                                            unsigned toIndex, float dt) {
    system.m_InitialModule.Update(roState, state, ps, fromIndex, toIndex, dt);
    if (system.m_RotationModule->enabled)
        system.m_RotationModule->Update(roState, state, ps, fromIndex, toIndex);
    if (system.m_VelocityModule->enabled)
        system.m_VelocityModule->Update(roState, state, ps, fromIndex, toIndex);
    if (system.m_ForceModule->enabled)
        system.m_ForceModule->Update(roState, state, ps, fromIndex, toIndex, dt);
    if (system.m_ExternalForcesModule->enabled)
        system.m_ExternalForcesModule->Update(roState, state, ps, fromIndex, toIndex, dt);
    if (system.m_ClampVelocityModule->enabled)
        system.m_ClampVelocityModule->Update(roState, state, ps, fromIndex, toIndex, dt);
    // Comes last because it reads velocity plus animated velocity, which the modules above may
    // still change.
    if (system.m_RotationBySpeedModule->enabled)
        system.m_RotationBySpeedModule->Update(roState, state, ps, fromIndex, toIndex);
}

void QParticleSystem::UpdateModulesPostSimulationIncremental(QParticleSystem& system,
                                                             const ParticleSystemReadOnlyState& roState,
                                                             ParticleSystemState& state,
                                                             ParticleSystemParticles& ps, unsigned fromIndex,
                                                             float dt) {
    // The size is read afresh, as particles may have died since the modules before the integration
    // ran.
    if (system.m_SubModule->enabled)
        system.m_SubModule->Update(roState, state, ps, fromIndex, static_cast<unsigned>(ps.array_size()), dt);
}

void QParticleSystem::SimulateParticles(const ParticleSystemReadOnlyState& roState,
                                        ParticleSystemState& state, ParticleSystemParticles& ps,
                                        unsigned fromIndex, float dt) {
    size_t count = ps.array_size();
    // Every lifetime first (a loop that vectorises), then the dead removed, each replaced by
    // the last particle, whose lifetime is already stepped: the same particles die in the same
    // order as when stepping and removing one by one.
    if (StepLifetimes(ps, fromIndex, count, dt)) RemoveDead(roState, state, ps, fromIndex, count);
    // Fetched after the removal, when count covers the survivors only.
    Vec3* position = ps.position.data();
    const Vec3* velocity = ps.velocity.data();
    const Vec3* animated = ps.animatedVelocity.data();
    for (size_t i = fromIndex; i < count; ++i)
        position[i] = position[i] + (velocity[i] + animated[i]) * dt;
    if (ps.usesRotationalSpeed) {
        float* rotation = ps.rotation.data();
        const float* speeds = ps.rotationalSpeed.data();
        for (size_t i = fromIndex; i < count; ++i)
            rotation[i] += speeds[i] * dt;
    }
}

// Copies the last particle over the dead one and lowers the count without resizing, so the caller
// must resize the arrays when it is done. Order among particles is not kept.
void QParticleSystem::KillParticle(const ParticleSystemReadOnlyState& roState, ParticleSystemState& state,
                                   ParticleSystemParticles& ps, size_t index, size_t& particleCount) {
    // Goes before the copy below, while the slot still holds the dying particle. Each record
    // starts from a fresh emission state, so nothing carries over from one death to the next.
    for (int i = 0; i < state.subEmittersDeath.count; ++i) {
        ParticleSystemEmissionState emissionState;
        RecordEmit(emissionState, state.subEmittersDeath.data[i], roState, state, ps,
                   kParticleSystemSubTypeDeath, i, index, 0, 0.0001f, 1);
    }
    ps.element_assign(static_cast<uint32_t>(index), static_cast<uint32_t>(particleCount - 1));
    --particleCount;
}

unsigned QParticleSystem::EmitFromModules(const QParticleSystem& system,
                                          const ParticleSystemReadOnlyState& roState,
                                          ParticleSystemEmissionState& emissionState, unsigned& rateCount,
                                          const Vec3& emitterVelocity, float fromT, float toT, float dt) {
    if (!system.m_EmissionModule.enabled) return 0;
    const size_t limit = system.LimitParticleCount(static_cast<size_t>(kMaxParticleCeiling));
    const size_t size = system.GetParticleCount();
    // The comparison keeps the unsigned subtraction from wrapping: with a limit of 100 and 120
    // particles the room is 0, not a huge number.
    const unsigned room = size < limit ? static_cast<unsigned>(limit - size) : 0u;
    return EmitFromData(roState, emissionState, rateCount, system.m_EmissionModule.GetEmissionDataRef(),
                        emitterVelocity, fromT, toT, dt, roState.lengthInSec, room);
}

// Returns the total to emit; rateCount tells how many of those StartModules spreads over the step.
unsigned QParticleSystem::EmitFromData(const ParticleSystemReadOnlyState& roState,
                                       ParticleSystemEmissionState& emissionState, unsigned& rateCount,
                                       const ParticleSystemEmissionData& emissionData,
                                       const Vec3& emitterVelocity, float fromT, float toT, float dt,
                                       float length, unsigned maxAmount) {
    unsigned amount = 0;
    EmissionModule::Emit(roState, emissionState, amount, rateCount, emissionData, emitterVelocity, fromT, toT,
                         dt, length, maxAmount);
    return amount;
}

void QParticleSystem::StartParticles(QParticleSystem& system, ParticleSystemParticles& ps, float, float t,
                                     float dt, unsigned rateCount, unsigned amountOfParticlesToEmit,
                                     float remainingSteps) {
    if (amountOfParticlesToEmit == 0) return;
    const size_t fromIndex = AddNewParticles(system, ps, amountOfParticlesToEmit);
    ParticleSystemState& state = *system.m_State;
    // With moveWithTransform, particles live in the node's own space and start without a
    // transform; otherwise they are placed in the world through the node's matrix.
    const Mat4 matrix = system.m_ReadOnlyState->moveWithTransform ? Mat4::IDENTITY : state.localToWorld;
    StartModules(system, *system.m_ReadOnlyState, state, state.emissionState, state.emitterVelocity, matrix,
                 ps, fromIndex, dt, t, rateCount, remainingSteps);
}

size_t QParticleSystem::AddNewParticles(QParticleSystem& system, ParticleSystemParticles& ps,
                                        size_t newParticleCount) {
    const size_t oldSize = ps.array_size();
    const size_t newSize = system.LimitParticleCount(oldSize + newParticleCount);
    ps.array_resize(newSize);
    // If the maximum has dropped below the current count, the arrays shrink: 50 particles with a
    // limit of 30 give 30. Returning the smaller size leaves StartModules an empty range instead
    // of one starting past the end.
    return std::min(oldSize, newSize);
}

size_t QParticleSystem::LimitParticleCount(size_t requestSize) const {
    return std::min(requestSize, static_cast<size_t>(m_InitialModule.GetSafeMaxNumParticles()));
}

// Initialises the new particles from fromIndex to the end, then moves each one forward by its own
// share of the sub-step.
void QParticleSystem::StartModules(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                                   ParticleSystemState& state,
                                   const ParticleSystemEmissionState& emissionState,
                                   const Vec3& emitterVelocity, const Mat4& matrix,
                                   ParticleSystemParticles& ps, size_t fromIndex, float dt, float t,
                                   unsigned rateCount, float remainingSteps) {
    const unsigned first = static_cast<unsigned>(fromIndex);
    system.m_InitialModule.Start(roState, state, ps, matrix, first, t);
    if (system.m_ShapeModule.enabled) system.m_ShapeModule.Start(roState, state, ps, matrix, first, t);

    const MinMaxCurve& startSpeed = system.m_InitialModule.startSpeed;
    const float normalizedT = t / roState.GetSafeLengthInSec();
    const float renderScale = roState.GetRenderScale();
    const float inheritVelocity = system.m_InitialModule.inheritVelocity;
    size_t count = ps.array_size();
    for (size_t i = fromIndex; i < count; ++i) {
        // Drawn from the particle's own seed and a salt, so the draw does not depend on the order
        // in which particles are handled.
        const float s =
            Evaluate(startSpeed, normalizedT, Random01FromSeed(ps.randomSeed[i], kStartSpeedSalt));
        // Start speed scales the velocity the modules above have set, and a share of the emitter's
        // is added: 40 with an inheritVelocity of 0.5 adds 20.
        ps.velocity[i] = ps.velocity[i] * renderScale * s + emitterVelocity * inheritVelocity;
    }

    const bool rotates = ps.usesRotationalSpeed;
    const bool subModule = system.m_SubModule->enabled;
    for (size_t i = fromIndex; i < count;) {
        const size_t k = i - fromIndex;
        float frac = 0;
        // The first rateCount particles are spread over the step, the others get no partial step.
        // With an accumulator of 0.5 and a spacing of 0.25, four of them get 0.125, 0.375, 0.625
        // and 0.875.
        if (k < rateCount) {
            frac =
                (static_cast<float>(k) + emissionState.m_ToEmitAccumulator) * emissionState.m_ParticleSpacing;
            frac = std::min(std::max(frac, 0.0f), 1.0f);
        }
        const unsigned index = static_cast<unsigned>(i);
        UpdateModulesPreSimulationIncremental(system, roState, state, ps, index, index + 1, dt * frac);
        // Moves the particle back along the emitter's path to where the emitter was at its birth,
        // since the matrix holds the position at the end of the frame. With a velocity of 40, a dt
        // of 0.025, 2 steps remaining and a frac of 0.5, that is 2.5 units.
        ps.position[i] = ps.position[i] - emitterVelocity * (remainingSteps + frac) * dt;
        ps.lifetime[i] -= dt * frac;
        if (ps.lifetime[i] < 0) {
            KillParticle(roState, state, ps, i, count);
            // The slot now holds the former last particle, which has not had its partial step yet,
            // so the index must not advance.
            continue;
        }
        ps.position[i] = ps.position[i] + (ps.velocity[i] + ps.animatedVelocity[i]) * frac * dt;
        if (rotates) ps.rotation[i] += frac * ps.rotationalSpeed[i] * dt;
        if (subModule) system.m_SubModule->Update(roState, state, ps, index, index + 1, dt * frac);
        ++i;
    }
    // KillParticle only lowered the count; this cuts off the slots left behind.
    ps.array_resize(count);
}

// Decides where emission happens: once per frame in Update1, or in each sub-step of
// Update1Incremental.
bool QParticleSystem::GetIsDistanceEmitter() const {
    return m_EmissionModule.GetEmissionDataRef().m_Type == kEmissionTypeDistance;
}

} // namespace QLP
