#include "particles/VelocityModule.h"

#include <utility>

#include "particles/Random.h"
#include "particles/SpaceTransform.h"

namespace QLP {

namespace {

using engine::Mat4;
using engine::Vec3;

constexpr uint32_t kVelocitySalt = 0xE0FBD834u;

template <ParticleSystemCurveEvalMode mode>
void UpdateTpl(const MinMaxCurve& cx, const MinMaxCurve& cy, const MinMaxCurve& cz, float renderScale,
               bool convert, const Mat4& matrix, ParticleSystemParticles& ps, unsigned fromIndex,
               unsigned toIndex) {
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        const float age = mode == kEMScalar ? 0.0f : NormalizedAge(ps.startLifetime[i], ps.lifetime[i]);
        Vec3 v = EvaluateAxes<mode>(cx, cy, cz, age, ps.randomSeed[i], kVelocitySalt) * renderScale;
        if (convert) v = matrix.transformVector(v);
        ps.animatedVelocity[i] = ps.animatedVelocity[i] + v;
    }
}

} // namespace

void VelocityModule::Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                            ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex) const {
    Mat4 matrix;
    const bool convert =
        GetTransformationMatrix(matrix, !roState.moveWithTransform, inWorldSpace, state.localToWorld);
    const float renderScale = roState.GetRenderScale();
    RunInMode(GetEvalMode(x, y, z), [&](auto mode) {
        UpdateTpl<decltype(mode)::value>(x, y, z, renderScale, convert, matrix, ps, fromIndex, toIndex);
    });
}

void VelocityModule::CalculateProceduralBounds(engine::AABB& box, const Mat4& matrix, float span) const {
    box = CurvesProceduralBounds(x, y, z, false, span, inWorldSpace, matrix);
}

bool VelocityModule::CurvesSupportProcedural() const {
    return QLP::CurvesSupportProcedural(x, y, z);
}

engine::AABB CurvesProceduralBounds(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z,
                                    bool doublyIntegrated, float scale, bool inWorldSpace,
                                    const Mat4& matrix) {
    auto extremes = [doublyIntegrated](const MinMaxCurve& c) {
        return doublyIntegrated ? c.FindMinMaxDoubleIntegrated() : c.FindMinMaxIntegrated();
    };
    const std::pair<float, float> ex = extremes(x), ey = extremes(y), ez = extremes(z);
    engine::AABB box(Vec3(ex.first, ey.first, ez.first) * scale,
                     Vec3(ex.second, ey.second, ez.second) * scale);
    if (inWorldSpace) {
        Mat4 toLocal = matrix.getInversed();
        toLocal.m[12] = toLocal.m[13] = toLocal.m[14] = 0;
        box.transform(toLocal);
    }
    return box;
}

bool CurvesSupportProcedural(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z) {
    for (const MinMaxCurve* c : {&x, &y, &z})
        if (!CurvesSupportProcedural(c->editorCurves, c->minMaxState)) return false;
    return true;
}

} // namespace QLP
