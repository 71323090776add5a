#include "particles/VelocityModule.h"

#include <utility>

#include "particles/Random.h"
#include "particles/SpaceTransform.h"

namespace QLP {

namespace {

using engine::Mat4;
using engine::Vec3;

constexpr uint32_t kVelocitySalt = 0xE0FBD834u;
// The particles' vectors are read as the floats they are made of.
static_assert(sizeof(Vec3) == 3 * sizeof(float), "a vector is its three floats");

// In chunks: the ages and the random values first, then each axis's curve in a loop of its
// own (one curve's coefficients fit the registers, three do not) into the chunk's vectors laid
// out as the particles' are, then those added to the particles as plain floats (loops that
// vectorise, which the three-float stride of the particles' vectors prevents otherwise). The
// matrix test is a template argument so that the loop body never branches on it.
template <ParticleSystemCurveEvalMode mode, bool convert>
void UpdateTpl(const MinMaxCurve& cx, const MinMaxCurve& cy, const MinMaxCurve& cz, float renderScale,
               const Mat4& matrix, ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex) {
    constexpr unsigned kChunk = 256;
    constexpr bool random = mode == kEMOptimizedMinMax || mode == kEMSlow;
    const CurveInMode<mode> ex(cx), ey(cy), ez(cz);
    const Mat4 m = matrix;
    const float* startLifetime = ps.startLifetime.data();
    const float* lifetime = ps.lifetime.data();
    const uint32_t* seeds = ps.randomSeed.data();
    Vec3* animated = ps.animatedVelocity.data();
    float age[kChunk], rx[kChunk], ry[kChunk], rz[kChunk], flat[3 * kChunk];
    for (unsigned from = fromIndex; from < toIndex; from += kChunk) {
        const unsigned n = toIndex - from < kChunk ? toIndex - from : kChunk;
        for (unsigned j = 0; j < n; ++j)
            age[j] = mode == kEMScalar ? 0.0f : NormalizedAge(startLifetime[from + j], lifetime[from + j]);
        if (random) {
            for (unsigned j = 0; j < n; ++j) {
                Rand draws(seeds[from + j] + kVelocitySalt);
                rx[j] = Random01(draws);
                ry[j] = Random01(draws);
                rz[j] = Random01(draws);
            }
        }
        for (size_t j = 0; j < n; ++j)
            flat[3 * j] = ex(age[j], random ? rx[j] : 0.0f) * renderScale;
        for (size_t j = 0; j < n; ++j)
            flat[3 * j + 1] = ey(age[j], random ? ry[j] : 0.0f) * renderScale;
        for (size_t j = 0; j < n; ++j)
            flat[3 * j + 2] = ez(age[j], random ? rz[j] : 0.0f) * renderScale;
        if (convert) {
            for (unsigned j = 0; j < n; ++j)
                animated[from + j] = animated[from + j] +
                                     m.transformVector(Vec3(flat[3 * j], flat[3 * j + 1], flat[3 * j + 2]));
        } else {
            float* a = &animated[from].x;
            for (size_t k = 0; k < 3 * size_t(n); ++k)
                a[k] += flat[k];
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
