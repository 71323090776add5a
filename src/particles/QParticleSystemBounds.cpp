// The box of a node's particles: exact from the particle positions, or predicted from the
// start curves and the modules when the node allows the estimate.
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Director.h"
#include "particles/ParticleSystemRenderer.h"
#include "particles/QParticleSystem.h"
#include "particles/Transform.h"

namespace QLP {

using engine::AABB;
using engine::Vec3;

namespace {

// The predicted box integrates the velocity and force curves in their polynomial form, which
// holds at most eight segments; a longer curve has no such box.
bool AnalyticCurvesFit(const QParticleSystem& system) {
    if (system.GetVelocityModule().enabled && !system.GetVelocityModule().CurvesSupportProcedural())
        return false;
    return !system.GetForceModule().enabled || system.GetForceModule().CurvesSupportProcedural();
}

void ExactBounds(const ParticleSystemParticles& ps, AABB& box) {
    const float inf = std::numeric_limits<float>::infinity();
    box.set(Vec3(inf, inf, inf), Vec3(-inf, -inf, -inf));
    for (size_t i = 0; i < ps.array_size(); ++i)
        box.extend(ps.position[i]);
}

void AnalyticBounds(const QParticleSystem& system, const ParticleSystemState& state, AABB& box) {
    const InitialModule& initial = system.GetInitialModule();
    const std::pair<float, float> life = initial.startLifetime.FindMinMax();
    const std::pair<float, float> speed = initial.startSpeed.FindMinMax();
    const float lifeMax = life.second;
    const float k =
        system.GetRenderer().m_Scale * engine::Director::getInstance()->getContentScaleFactor() * lifeMax;
    const float nearZ = k * speed.first, farZ = k * speed.second;
    box.set(Vec3(0, 0, 0), Vec3(0, 0, 0));
    box.extend(Vec3(0, 0, nearZ));
    box.extend(Vec3(0, 0, farZ));
    if (system.GetShapeModule().enabled)
        system.GetShapeModule().CalculateProceduralBounds(box, state.emitterScale, {nearZ, farZ});

    // Each corner moves only the way gravity pulls it on each axis, so the box keeps holding the
    // emitter when gravity has components of both signs.
    const Vec3 d = initial.GetGravity(system.GetReadOnlyState(), state) * lifeMax * lifeMax * 0.5f;
    box._min = box._min + Vec3(std::min(d.x, 0.0f), std::min(d.y, 0.0f), std::min(d.z, 0.0f));
    box._max = box._max + Vec3(std::max(d.x, 0.0f), std::max(d.y, 0.0f), std::max(d.z, 0.0f));

    // The node's matrix only for the modules that move the box (a frame's fixed cost otherwise).
    const bool moving = system.GetVelocityModule().enabled || system.GetForceModule().enabled;
    const engine::Mat4 matrix =
        moving ? state.LocalToWorldNoScaleOf(system.getNodeToWorldTransform()) : engine::Mat4();
    AABB moved;
    if (system.GetVelocityModule().enabled) {
        system.GetVelocityModule().CalculateProceduralBounds(moved, matrix, lifeMax);
        box._min = box._min + moved._min;
        box._max = box._max + moved._max;
    }
    if (system.GetForceModule().enabled) {
        system.GetForceModule().CalculateProceduralBounds(moved, matrix, lifeMax);
        box._min = box._min + moved._min;
        box._max = box._max + moved._max;
    }
}

} // namespace

bool QParticleSystem::CheckSupportsProcedural(const QParticleSystem& system) {
    // No outside renderer component is ever attached, so only the state decides.
    const ParticleSystemState& state = *system.m_State;
    return state.supportsProcedural && !state.invalidateProcedural;
}

void QParticleSystem::UpdateBounds(const QParticleSystem& system, const ParticleSystemParticles& ps,
                                   ParticleSystemState& state) {
    if (ps.array_size() == 0) {
        state.minMaxAABB.set(Vec3(0, 0, 0), Vec3(0, 0, 0));
        return;
    }
    if (CheckSupportsProcedural(system) && AnalyticCurvesFit(system)) {
        AnalyticBounds(system, state, state.minMaxAABB);
    } else {
        ExactBounds(ps, state.minMaxAABB);
    }
}

} // namespace QLP
