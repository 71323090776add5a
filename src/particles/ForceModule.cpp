#include "particles/ForceModule.h"

#include "particles/SpaceTransform.h"
#include "particles/VelocityModule.h"

namespace QLP {

namespace {

using engine::Mat4;
using engine::Vec3;

constexpr uint32_t kForceSalt = 0x12460F3Bu;

template <ParticleSystemCurveEvalMode mode>
void UpdateTpl(const MinMaxCurve& cx, const MinMaxCurve& cy, const MinMaxCurve& cz, float renderScale,
               bool convert, const Mat4& matrix, ParticleSystemParticles& ps, unsigned fromIndex,
               unsigned toIndex, float dt) {
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        const float age = NormalizedAge(ps.startLifetime[i], ps.lifetime[i]);
        Vec3 f = EvaluateAxes<mode>(cx, cy, cz, age, ps.randomSeed[i], kForceSalt) * renderScale;
        if (convert) f = matrix.transformVector(f);
        ps.velocity[i] = ps.velocity[i] + f * dt;
    }
}

// One curve's value on the per-frame path, where each curve follows its own state.
float EvaluatePerFrame(const MinMaxCurve& curve, float t, float r) {
    if (curve.minMaxState == kMMCScalar) return curve.scalar;
    if (curve.minMaxState == kMMCTwoConstants) return EvaluateTwoConstants(curve, r);
    if (curve.isOptimized) return Evaluate<kEMOptimizedMinMax>(curve, t, r);
    return Evaluate<kEMSlow>(curve, t, r);
}

} // namespace

void ForceModule::Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                         ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex, float dt) {
    Mat4 matrix;
    const bool convert =
        GetTransformationMatrix(matrix, !roState.moveWithTransform, inWorldSpace, state.localToWorld);
    const float renderScale = roState.GetRenderScale();
    if (!randomizePerFrame) {
        RunInMode(GetEvalMode(x, y, z), [&](auto mode) {
            UpdateTpl<decltype(mode)::value>(x, y, z, renderScale, convert, matrix, ps, fromIndex, toIndex,
                                             dt);
        });
        return;
    }
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        const float rx = Random01(m_Random), ry = Random01(m_Random), rz = Random01(m_Random);
        const float age = NormalizedAge(ps.startLifetime[i], ps.lifetime[i]);
        Vec3 f =
            Vec3(EvaluatePerFrame(x, age, rx), EvaluatePerFrame(y, age, ry), EvaluatePerFrame(z, age, rz)) *
            renderScale;
        if (convert) f = matrix.transformVector(f);
        ps.velocity[i] = ps.velocity[i] + f * dt;
    }
}

void ForceModule::CalculateProceduralBounds(engine::AABB& box, const Mat4& matrix, float duration) const {
    box = CurvesProceduralBounds(x, y, z, true, duration * duration, inWorldSpace, matrix);
}

bool ForceModule::CurvesSupportProcedural() const {
    return QLP::CurvesSupportProcedural(x, y, z);
}

} // namespace QLP
