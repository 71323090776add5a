#include "particles/VelocityModule.h"

#include <utility>

#include "particles/Random.h"
#include "particles/SpaceTransform.h"

namespace QLP {

namespace {

using engine::Mat4;
using engine::Vec3;

constexpr uint32_t kVelocitySalt = 0xE0FBD834u;

// In chunks: the curves into three arrays of one axis each (a loop that vectorises, which the
// three-float stride of the particles' vectors prevents), then added to the particles. The
// matrix test is a template argument so that the loop body never branches on it.
template <ParticleSystemCurveEvalMode mode, bool convert>
void UpdateTpl(const MinMaxCurve& cx, const MinMaxCurve& cy, const MinMaxCurve& cz, float renderScale,
               const Mat4& matrix, ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex) {
    constexpr unsigned kChunk = 256;
    const CurveInMode<mode> ex(cx), ey(cy), ez(cz);
    const Mat4 m = matrix;
    const float* startLifetime = ps.startLifetime.data();
    const float* lifetime = ps.lifetime.data();
    const uint32_t* seeds = ps.randomSeed.data();
    Vec3* animated = ps.animatedVelocity.data();
    float vx[kChunk], vy[kChunk], vz[kChunk];
    for (unsigned from = fromIndex; from < toIndex; from += kChunk) {
        const unsigned n = toIndex - from < kChunk ? toIndex - from : kChunk;
        for (unsigned j = 0; j < n; ++j) {
            const unsigned i = from + j;
            const float age = mode == kEMScalar ? 0.0f : NormalizedAge(startLifetime[i], lifetime[i]);
            const Vec3 v = EvaluateAxes(ex, ey, ez, age, seeds[i], kVelocitySalt) * renderScale;
            vx[j] = v.x;
            vy[j] = v.y;
            vz[j] = v.z;
        }
        for (unsigned j = 0; j < n; ++j) {
            Vec3 v(vx[j], vy[j], vz[j]);
            if (convert) v = m.transformVector(v);
            animated[from + j] = animated[from + j] + v;
        }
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
        constexpr ParticleSystemCurveEvalMode m = decltype(mode)::value;
        if (convert)
            UpdateTpl<m, true>(x, y, z, renderScale, matrix, ps, fromIndex, toIndex);
        else
            UpdateTpl<m, false>(x, y, z, renderScale, matrix, ps, fromIndex, toIndex);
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
