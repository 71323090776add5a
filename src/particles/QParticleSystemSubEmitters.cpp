// Sub-emitters: the children a parent lists every frame, the emission of one parent-particle
// event into a child, and the staging store through which the child receives the particles.
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "engine/Log.h"
#include "particles/Matrix3x3f.h"
#include "particles/ParticleSystemSubEmitterData.h"
#include "particles/QParticleSystem.h"
#include "particles/SubEmitterEmitCommand.h"
#include "particles/Transform.h"

namespace QLP {

using engine::Mat4;
using engine::Vec3;

namespace {

constexpr float kFloatEpsilon = 1.1920929e-7f;
// Both the size of the counting array and the bound of the type loop in SetupSubEmitters, so type
// numbers 0 to 2 have a list.
constexpr int kNumSubEmitterTypes = 3;

// A visible particle child whose sub-emitter module is enabled, or null.
QParticleSystem* SubEmitterOf(engine::Node* child) {
    auto* system = dynamic_cast<QParticleSystem*>(child);
    if (!system || !child->isVisible() || !system->GetSubEmitterModule().enabled) return nullptr;
    return system;
}

// Whatever is neither birth nor collision gets the death list, so callers must check the range of
// the type first, as SetupSubEmitters does.
SubEmitterList& ListOfType(ParticleSystemState& state, int type) {
    if (type == kParticleSystemSubTypeBirth) return state.subEmittersBirth;
    if (type == kParticleSystemSubTypeCollision) return state.subEmittersCollision;
    return state.subEmittersDeath;
}

void FillEntry(ParticleSystemSubEmitterData& entry, QParticleSystem& child) {
    const ParticleSystemReadOnlyState& settings = child.GetReadOnlyState();
    entry.emissionData = child.GetEmissionModule().GetEmissionDataRef();
    entry.startLifetime = child.GetInitialModule().startLifetime.scalar;
    entry.startDelay = settings.startDelay;
    // A looping child has no end: with the largest float as length, the std::min in RecordEmit
    // always picks t0 + dt. For a child of 5 seconds that doesn't loop, an event at t0 = 4.95 with
    // dt = 0.1 stops at 5 instead.
    entry.lengthInSec = settings.looping ? std::numeric_limits<float>::max() : settings.lengthInSec;
    entry.inheritFlags = child.GetSubEmitterModule().inheritFlags;
    entry.system = &child;
}

} // namespace

// Rebuilds the parent's three lists from its current children in two passes: the first counts per
// type, the second allocates each array at that exact size and fills it. The parent's module ends
// up enabled when at least one child qualifies.
void QParticleSystem::SetupSubEmitters(QParticleSystem& system, ParticleSystemState& state) {
    // A frame whose end was postponed (a tiny delta) still holds the last lists.
    state.ClearSubEmitterCommandBuffer();
    system.m_SubModule->enabled = false;
    const auto& children = system.getChildren();
    // Holds a reference to each child until the matching release at the end, so none is destroyed
    // while the loops and the calls in them run.
    for (engine::Node* child : children)
        child->retain();
    // A type outside the three lists still makes the child count, but in no list.
    int counts[kNumSubEmitterTypes] = {0, 0, 0};
    for (engine::Node* child : children) {
        const QParticleSystem* sub = SubEmitterOf(child);
        if (!sub) continue;
        system.m_SubModule->enabled = true;
        const int type = sub->GetSubEmitterModule().subEmitterType;
        if (type >= 0 && type < kNumSubEmitterTypes) ++counts[type];
    }
    if (system.m_SubModule->enabled) {
        for (int type = 0; type < kNumSubEmitterTypes; ++type) {
            if (counts[type] == 0) continue;
            SubEmitterList& list = ListOfType(state, type);
            // If the allocation fails, the type is skipped for this call and its children's states
            // are left as they were.
            list.data = new (std::nothrow) ParticleSystemSubEmitterData[static_cast<size_t>(counts[type])];
            if (!list.data) continue;
            for (engine::Node* child : children) {
                QParticleSystem* sub = SubEmitterOf(child);
                // Must accept the same children as the counting pass; one more would write past
                // the end of the array. The fill also starts at list.count, so the clear at the
                // top has to leave that at zero.
                if (!sub || sub->GetSubEmitterModule().subEmitterType != type) continue;
                FillEntry(list.data[list.count++], *sub);
                ParticleSystemState& childState = sub->GetState();
                childState.stopEmitting = true;
                childState.isSubEmitter = true;
                // Makes CheckSupportsProcedural return false, so UpdateBounds measures the child
                // from its actual particles; the start curves can't predict where a parent's
                // particles will emit.
                childState.invalidateProcedural = true;
            }
        }
        if (state.subEmittersBirth.count > ParticleSystemParticles::kMaxNumEmitAccumulators &&
            !system.m_LoggedBirthLimit) {
            system.m_LoggedBirthLimit = true;
            engine::log("QParticleSystem: %d birth sub-emitters; only the first %d emit",
                        state.subEmittersBirth.count, ParticleSystemParticles::kMaxNumEmitAccumulators);
        }
    }
    for (engine::Node* child : children)
        child->release();
}

// Gives the particle's position and full velocity, animated part included, in world space.
// Particles that move with the node are stored in its local space and need the matrix; the
// velocity goes through as a vector, so the node's translation doesn't add to it.
void QParticleSystem::CalculatePositionAndVelocity(Vec3& position, Vec3& velocity,
                                                   const ParticleSystemReadOnlyState& roState,
                                                   const ParticleSystemState& state,
                                                   const ParticleSystemParticles& ps, size_t index) {
    position = ps.position[index];
    velocity = ps.velocity[index] + ps.animatedVelocity[index];
    if (roState.moveWithTransform) {
        position = state.localToWorld.transformPoint(position);
        velocity = state.localToWorld.transformVector(velocity);
    }
}

// Handles one parent-particle event for one child: works out how many particles are due, gathers
// the values the child inherits and passes both to Emit, which adds the particles to the child's
// staging store before this returns.
void QParticleSystem::RecordEmit(ParticleSystemEmissionState& emissionState,
                                 const ParticleSystemSubEmitterData& data,
                                 const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                                 const ParticleSystemParticles& ps, int subEmitterType, int subEmitterIndex,
                                 size_t particleIndex, float t0, float dt, float length) {
    Vec3 position, velocity;
    CalculatePositionAndVelocity(position, velocity, roState, state, ps, particleIndex);
    unsigned rateCount = 0;
    const unsigned count = EmitFromData(roState, emissionState, rateCount, data.emissionData, velocity, t0,
                                        std::min(length, t0 + dt), dt, length);
    if (count == 0) return;

    SubEmitterInheritValues inherit;
    if (data.inheritFlags != 0) {
        ParticleSystemParticle particle;
        ps.CopyToRecord(particleIndex, particle);
        const QParticleSystem& parent = *state.system;
        // The colour modules work on the running value one after the other, so colour by speed
        // builds on the result of the colour module.
        if (data.inheritFlags & kInheritColor) {
            inherit.color = particle.color;
            if (parent.GetColorModule().enabled)
                parent.GetColorModule().UpdateSingle(particle, inherit.color);
            if (parent.GetColorBySpeedModule().enabled)
                parent.GetColorBySpeedModule().UpdateSingle(roState, particle, inherit.color);
        }
        if (data.inheritFlags & kInheritSize) {
            // The size the parent particle shows, before the render scale the child applies again;
            // at render scale 0 it shows none.
            const float renderScale = roState.GetRenderScale();
            // A stored size of 6 at render scale 2 is passed on as 3. The test for 0 avoids
            // dividing by it.
            inherit.size = renderScale != 0 ? particle.size / renderScale : 0.0f;
            if (parent.GetSizeModule().enabled)
                parent.GetSizeModule().UpdateSingle(particle, false, inherit.size);
            if (parent.GetSizeBySpeedModule().enabled)
                parent.GetSizeBySpeedModule().UpdateSingle(roState, particle, false, inherit.size);
        }
        if (data.inheritFlags & kInheritRotation) {
            inherit.axisOfRotation = ps.usesAxisOfRotation ? particle.axisOfRotation : Vec3(0, 0, 1);
            inherit.rotation = particle.rotation;
        }
        if (data.inheritFlags & kInheritLifetime) inherit.lifetime = particle.lifetime;
        if (data.inheritFlags & kInheritDuration) inherit.time = t0;
    }

    SubEmitterEmitCommand command;
    // Taken after EmitFromData, so the command carries the emission state as that call left it.
    command.emissionState = emissionState;
    command.position = position;
    command.velocity = velocity;
    command.inheritValues = inherit;
    command.subEmitterType = subEmitterType;
    command.subEmitterIndex = subEmitterIndex;
    // Clamped while still unsigned: a count too large for int32_t could turn negative, and Emit
    // would drop it.
    command.count = static_cast<int32_t>(std::min(count, static_cast<unsigned>(kMaxParticleCeiling)));
    command.rateCount = static_cast<int32_t>(std::min(rateCount, static_cast<unsigned>(kMaxParticleCeiling)));
    command.dt = dt;
    command.time = t0;
    command.extraTime = 0;
    Emit(*data.system, command);
}

// Turns a command into new particles in the child's staging store, placed and oriented by the
// parent particle. The child's main arrays stay untouched until AddStagingBuffer merges the store
// into them.
void QParticleSystem::Emit(QParticleSystem& child, const SubEmitterEmitCommand& command) {
    if (command.count < 1) return;
    // The child's limit counts the particles it already has, the ones still in its staging
    // store included.
    const size_t held = child.m_Particles.array_size() + child.m_ParticlesStaging.array_size();
    const size_t limit = static_cast<size_t>(child.m_InitialModule.GetSafeMaxNumParticles());
    // With a limit of 100 and 90 held, a command for 25 yields 10. The comparison comes before the
    // subtraction because an unsigned limit - held would wrap round once the child holds more than
    // its limit.
    const size_t count = std::min(static_cast<size_t>(command.count), held < limit ? limit - held : 0);
    if (count == 0) return;

    const float speed = command.velocity.length();
    // A particle almost at rest has no usable direction, and dividing by its speed could blow up;
    // the zero vector stands for that case.
    const Vec3 direction = speed > kFloatEpsilon ? command.velocity / speed : Vec3(0, 0, 0);
    const float dz = std::fabs(direction.z);
    // The up vector shifts with the direction: motion along z gets the y axis, motion along y gets
    // the z axis. When no rotation can be built, the identity is used.
    const Vec3 up = Vec3(0, 1, 0) * dz + Vec3(0, 0, 1) * (1 - dz);
    Matrix3x3f rotation;
    if (!LookRotationToMatrix(direction, up, &rotation)) rotation.SetIdentity();
    Mat4 matrix;
    converterMatrix(matrix, rotation);
    matrix.m[12] = command.position.x;
    matrix.m[13] = command.position.y;
    matrix.m[14] = command.position.z;

    const ParticleSystemReadOnlyState& settings = *child.m_ReadOnlyState;
    ParticleSystemState& state = *child.m_State;
    Vec3 velocity = command.velocity;
    if (settings.moveWithTransform) {
        // A child outside the manager has not had this frame's matrices.
        if (child.m_ManagerIndex == -1) {
            state.localToWorld = Transform::GetLocalToWorldMatrixNoScale(&child);
            state.worldToLocal = state.localToWorld.getInversed();
        }
        // The command is in world space, while this child keeps its particles in local space. The
        // conversion multiplies from the left, so the orientation and position built above apply
        // first. For an unrotated child at x = 10, an emission at x = 12 lands at local x = 2.
        matrix = state.worldToLocal * matrix;
        velocity = state.worldToLocal.transformVector(velocity);
    }
    // A looping child of length 5 sees time 7 as 2; one that doesn't loop keeps 7.
    const float t = settings.looping ? std::fmod(command.time, settings.GetSafeLengthInSec()) : command.time;

    // The inherited values sit in the child's own module, so they must be set before StartModules
    // and reset after it, or particles the child starts later would take them too.
    child.m_InitialModule.SetInheritedParams(command.inheritValues);
    const size_t first = AddNewParticles(child, child.m_ParticlesStaging, count);
    StartModules(child, settings, state, command.emissionState, velocity, matrix, child.m_ParticlesStaging,
                 first, command.dt, t, static_cast<unsigned>(command.rateCount), 0);
    child.m_InitialModule.SetInheritedParams(SubEmitterInheritValues());
    // Index 0 means the staging store was empty before this command, so the call is made for the
    // first batch and not repeated for those that join it.
    if (first == 0) child.KeepUpdating();
}

void QParticleSystem::AddStagingBuffer(QParticleSystem& system) {
    ParticleSystemParticles& staging = system.m_ParticlesStaging;
    ParticleSystemParticles& main = system.m_Particles;
    const size_t n = staging.array_size();
    if (n == 0) return;
    const size_t at = main.array_size();
    // The merge writes into existing slots, so the room has to be made first: 40 particles plus 5
    // staged gives 45, with the staged ones at 40 to 44.
    main.array_resize(at + n);
    main.array_merge_preallocated(staging, static_cast<int>(at), main.usesAxisOfRotation,
                                  main.numEmitAccumulators > 0);
    // Emptied so that the next merge doesn't add these particles again and Emit doesn't count them
    // twice against the limit.
    staging.array_resize(0);
}

} // namespace QLP
