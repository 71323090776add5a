/*
 * Builds one textured quad per particle, either into a buffer the caller passes or into batches
 * handed to the engine's renderer. Render counts the particles and calls RenderInternal, which
 * picks the model matrix, allocates scratch arrays, sorts the store if asked, runs the look
 * modules and then generates vertices. Sorting comes before the modules because the scratch arrays
 * share the particles' indices. Scratch memory lives for one call, whereas the store is reordered
 * in place and stays so.
 */
#include "particles/ParticleSystemRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "particles/MemoryAllocation.h"
#include "particles/QParticleSystem.h"
#include "particles/Transform.h"

namespace QLP {

namespace {

using engine::Color4B;
using engine::Mat4;
using engine::Tex2F;
using engine::V3F_C4B_T2F;
using engine::V3F_C4B_T2F_Quad;
using engine::Vec3;

constexpr float kDegToRad = 0.017453292f;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Block = std::unique_ptr<T, FreeDeleter>;

// Asks for at least one element, so a null result means failure even when n is 0. No constructors
// run: write elements before reading them.
template <class T> Block<T> AllocateBlock(size_t n) {
    return Block<T>(static_cast<T*>(malloc_internal((n ? n : 1) * sizeof(T), 16)));
}

// Callers pass offsets that are already rotated, so a non-uniform scale stretches a turned quad
// along X, Y and Z, not along its own sides.
Vec3 Scaled(const Vec3& v, const Vec3& s) {
    return Vec3(v.x * s.x, v.y * s.y, v.z * s.z);
}

// The integer part of a sort value, kept inside the key's range.
int32_t SortKey(float value) {
    if (!(value == value)) return 0;
    // As a float INT_MAX rounds up to 2147483648, which does not fit an int32_t, so equality must
    // be caught too.
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int32_t>(value);
}

// Texture coordinates of tl, bl, tr, br: a sheet frame when the frame array exists and the
// quad is untrimmed, otherwise the node's corners.
void SetTexCoords(V3F_C4B_T2F_Quad& quad, const ParticleSystemGeometryInput& input,
                  const ParticleSystemParticlesTempData& temp, size_t i) {
    if (temp.sheetIndex && !input.trimmed) {
        // With 4 by 2 tiles and a sheet value of 0.7, 8 × 0.7 = 5.6 truncates to frame 5: column
        // 1, row 1, so u runs from 0.25 to 0.5 and v from 0.5 to 1.
        const int frame = static_cast<int>(static_cast<float>(input.numTiles) * temp.sheetIndex[i]);
        const int column = frame % input.tilesX;
        const int row = frame / input.tilesX;
        const float uLeft = static_cast<float>(column) / static_cast<float>(input.tilesX);
        const float vTop = static_cast<float>(row) / static_cast<float>(input.tilesY);
        const float uRight = uLeft + input.invTilesX;
        const float vBottom = vTop + input.invTilesY;
        quad.tl.texCoords = Tex2F(uLeft, vTop);
        quad.bl.texCoords = Tex2F(uLeft, vBottom);
        quad.tr.texCoords = Tex2F(uRight, vTop);
        quad.br.texCoords = Tex2F(uRight, vBottom);
        return;
    }
    quad.tl.texCoords = input.corners[2];
    quad.bl.texCoords = input.corners[0];
    quad.tr.texCoords = input.corners[3];
    quad.br.texCoords = input.corners[1];
}

void SetColor(V3F_C4B_T2F_Quad& quad, const Color4B& color) {
    quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = color;
}

// Only the centre goes through the model matrix. The extent comes from the size, the particle's
// rotation and input.scale, so a rotation in the matrix moves the particle without turning its
// quad.
void Billboard(V3F_C4B_T2F_Quad& quad, const ParticleSystemGeometryInput& input,
               const ParticleSystemParticles& ps, const ParticleSystemParticlesTempData& temp, size_t i,
               const Mat4& model) {
    const Vec3 p = model.transformPoint(ps.position[i]);
    const float h = temp.size[i] / 2;
    const float a = ps.rotation[i] * kDegToRad;
    const float s = std::sin(a), c = std::cos(a);
    if (!input.trimmed) {
        // d1 and d2 are half diagonals, so two vectors give four corners. At rotation 0 and size
        // 2, d1 is (-1, 1) and d2 is (1, 1).
        const Vec3 d1 = Scaled(Vec3(s - c, s + c, 0) * h, input.scale);
        const Vec3 d2 = Scaled(Vec3(s + c, c - s, 0) * h, input.scale);
        quad.tl.vertices = p + d1;
        quad.tr.vertices = p + d2;
        quad.br.vertices = p - d1;
        quad.bl.vertices = p - d2;
    } else {
        // Trim factors are fractions of the half size, measured outwards from the centre. With
        // size 2 and l = 0.5 the left edge lies 0.5 from the centre instead of 1.
        const float l = input.trim[0], r = input.trim[1], b = input.trim[2], t = input.trim[3];
        auto corner = [&](float x, float y) {
            x *= h;
            y *= h;
            return p + Scaled(Vec3(x * c + y * s, y * c - x * s, 0), input.scale);
        };
        quad.tl.vertices = corner(-l, t);
        quad.tr.vertices = corner(r, t);
        quad.br.vertices = corner(r, -b);
        quad.bl.vertices = corner(-l, -b);
    }
    SetTexCoords(quad, input, temp, i);
    SetColor(quad, temp.color[i]);
}

void Stretched(V3F_C4B_T2F_Quad& quad, const ParticleSystemGeometryInput& input,
               const ParticleSystemRendererValues& values, const ParticleSystemParticles& ps,
               const ParticleSystemParticlesTempData& temp, size_t i, const Mat4& model) {
    const Vec3 p = model.transformPoint(ps.position[i]);
    const float size = temp.size[i];
    const Vec3 v = model.transformVector(ps.velocity[i] + ps.animatedVelocity[i]);
    Vec3 head = p, tail = p, axis(1, 0, 0);
    const float speedSquared = v.lengthSquared();
    if (speedSquared > 1e-5f) {
        // Multiplying by v cancels the division, so the streak is velocityScale × speed +
        // lengthScale × size long. With speed 4, scales 0.5 and 2 and size 1, stretch is 0.5 + 2/4
        // = 1 and the tail lies 4 units back.
        const float stretch = values.velocityScale + values.lengthScale * size / std::sqrt(speedSquared);
        tail = p - v * stretch;
        // The cross product is perpendicular to the view ray and the streak, which turns the width
        // towards the camera. Z is dropped before normalising, keeping the width in the X-Y plane.
        const Vec3 across = (p - input.cameraPosition).cross(tail - head);
        const float planar = std::sqrt(across.x * across.x + across.y * across.y);
        // Seen along the motion there is no width direction: take the X axis.
        if (planar > 0 && std::isfinite(planar)) axis = Vec3(across.x / planar, across.y / planar, 0);
    }
    const Vec3 w = Scaled(axis * (size / 2), input.scale);
    if (!input.trimmed) {
        quad.tl.vertices = head + w;
        quad.bl.vertices = head - w;
        quad.tr.vertices = tail + w;
        quad.br.vertices = tail - w;
    } else {
        const float l = input.trim[0], r = input.trim[1], b = input.trim[2], t = input.trim[3];
        // Factor 1 leaves an end in place and 0 pulls it to the middle: l = 0.5 puts the head 0.75
        // of the way from tail to head.
        const Vec3 movedHead = tail + (head - tail) * (0.5f + 0.5f * l);
        const Vec3 movedTail = head + (tail - head) * (0.5f + 0.5f * r);
        quad.tl.vertices = movedHead + w * t;
        quad.bl.vertices = movedHead - w * b;
        quad.tr.vertices = movedTail + w * t;
        quad.br.vertices = movedTail - w * b;
    }
    SetTexCoords(quad, input, temp, i);
    SetColor(quad, temp.color[i]);
}

// The spans choose the plane: RenderInternal replaces them for the vertical mode, and the
// horizontal mode keeps the struct's defaults.
void PlaneAligned(V3F_C4B_T2F_Quad& quad, const ParticleSystemGeometryInput& input,
                  const ParticleSystemParticles& ps, const ParticleSystemParticlesTempData& temp, size_t i,
                  const Mat4& model) {
    const Vec3 p = model.transformPoint(ps.position[i]);
    const float h = temp.size[i] / 2;
    const float a = (ps.rotation[i] + 0.7853982f) * kDegToRad;
    const float s = std::sin(a), c = std::cos(a);
    const Vec3 d1 = Scaled((input.xSpan * c + input.ySpan * s) * h, input.scale);
    const Vec3 d2 = Scaled((input.ySpan * c - input.xSpan * s) * h, input.scale);
    quad.tl.vertices = p + d1;
    quad.tr.vertices = p + d2;
    quad.br.vertices = p - d1;
    quad.bl.vertices = p - d2;
    SetTexCoords(quad, input, temp, i);
    SetColor(quad, temp.color[i]);
}

Vec3 ScaleOf(const Mat4& m) {
    Vec3 scale(1, 1, 1);
    m.decompose(&scale, nullptr, nullptr);
    return scale;
}

// Fills the per-frame arrays for [fromIndex, toIndex) without touching the particles' own values,
// so look changes do not build up over frames. The by-speed modules follow the plain ones because
// they are given the values already in temp.
void UpdateModulesNonIncremental(const QParticleSystem& system, const ParticleSystemParticles& ps,
                                 ParticleSystemParticlesTempData& temp, size_t fromIndex, size_t toIndex) {
    const Vec3 emitter = Transform::GetLocalToWorldMatrixNoScale(&system).getTranslation();
    std::fill(temp.emitterPosition + fromIndex, temp.emitterPosition + toIndex, emitter);
    const unsigned from = static_cast<unsigned>(fromIndex), to = static_cast<unsigned>(toIndex);
    // Without a size module the per-frame sizes are the particles' own, read in place; the
    // size module scales straight from them into the per-frame sizes.
    const bool sizeModule = system.GetSizeModule().enabled;
    if (temp.size != ps.size.data() && !sizeModule)
        std::copy(ps.size.begin() + fromIndex, ps.size.begin() + toIndex, temp.size + fromIndex);
    // The colour module tints from the particles' colours; without it they are copied.
    if (system.GetColorModule().enabled)
        system.GetColorModule().Update(ps, ps.color.data(), temp.color, from, to);
    else
        std::copy(ps.color.begin() + fromIndex, ps.color.begin() + toIndex, temp.color + fromIndex);
    if (system.GetColorBySpeedModule().enabled)
        system.GetColorBySpeedModule().Update(system.GetReadOnlyState(), ps, temp.color, from, to);
    if (sizeModule) system.GetSizeModule().Update(ps, ps.size.data(), temp.size, from, to);
    // With this module on, temp.size must not alias the particles' sizes; RenderInternal allocates
    // a separate block for that case.
    if (system.GetSizeBySpeedModule().enabled)
        system.GetSizeBySpeedModule().Update(system.GetReadOnlyState(), ps, temp.size, from, to);
    if (system.GetUVModule().enabled && temp.sheetIndex) {
        system.GetUVModule().Update(ps, temp.sheetIndex, from, to);
    } else if (temp.sheetIndex) {
        std::fill(temp.sheetIndex + fromIndex, temp.sheetIndex + toIndex, 0.0f);
    }
}

} // namespace

// Repeats the defaults of the member initialisers, so a changed default needs editing in both
// places. m_Bounds keeps its value.
void ParticleSystemRenderer::Reset() {
    m_Orthographic = false;
    m_Scale = 1;
    m_RenderMode = kSRMBillboard;
    m_SortMode = kSSMNone;
    m_MaxParticleSize = 0.5f;
    m_CameraVelocityScale = 0;
    m_VelocityScale = 0;
    m_LengthScale = 2;
    m_SortingFudge = 0;
    m_NormalDirection = 1;
}

void ParticleSystemRenderer::Render(QParticleSystem& system, V3F_C4B_T2F_Quad* quads, const Mat4& transform) {
    // Comes before the count because counting and the in-place sort need a store that nothing else
    // is changing.
    QParticleSystem::SyncJobs();
    size_t total = 0;
    CalculateTotalParticleCount(total, system);
    if (total > 0) RenderInternal(system, *this, quads, static_cast<int>(total), transform);
}

void ParticleSystemRenderer::CalculateTotalParticleCount(size_t& total, const QParticleSystem& system) {
    total += system.GetParticleCount();
}

void ParticleSystemRenderer::RenderInternal(QParticleSystem& system, ParticleSystemRenderer& renderer,
                                            V3F_C4B_T2F_Quad* quads, int particleCount,
                                            const Mat4& transform) {
    if (renderer.m_RenderMode == kSRMMesh) system.SetUsesAxisOfRotationRec();
    const ParticleSystemReadOnlyState& roState = system.GetReadOnlyState();
    Mat4 model = transform;
    if (!roState.moveWithTransform) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        model = scene ? scene->getNodeToParentTransform() : Mat4::IDENTITY;
    }
    ParticleSystemParticles& ps = system.GetParticles();
    size_t n = std::min(static_cast<size_t>(particleCount), ps.array_size());
    if (quads) n = std::min(n, static_cast<size_t>(system.getQuadCapacity())); // the buffer's room

    Block<Color4B> colors = AllocateBlock<Color4B>(n);
    const bool sizesChange = system.GetSizeModule().enabled || system.GetSizeBySpeedModule().enabled;
    Block<float> sizes = sizesChange ? AllocateBlock<float>(n) : Block<float>();
    Block<Vec3> emitterPositions = AllocateBlock<Vec3>(n);
    Block<float> sheetIndex = system.GetUVModule().enabled ? AllocateBlock<float>(n) : Block<float>();
    // Returning here frees the blocks that were obtained and leaves the store unsorted and the
    // quads unwritten.
    if (!colors || (sizesChange && !sizes) || !emitterPositions ||
        (system.GetUVModule().enabled && !sheetIndex)) {
        engine::log("ParticleSystemRenderer: no room for the per-frame values of %zu particles", n);
        return;
    }
    // temp only borrows these pointers; the blocks own the memory until return. The store must not
    // be resized while temp.size may point into it.
    ParticleSystemParticlesTempData temp;
    temp.color = colors.get();
    temp.size = sizesChange ? sizes.get() : ps.size.data();
    temp.emitterPosition = emitterPositions.get();
    temp.sheetIndex = sheetIndex.get();
    temp.particleCount = static_cast<int32_t>(n);

    // The whole store is sorted, not just the first n, so when the buffer is short of room the
    // particles with the lowest keys are drawn. Sorting after the modules would pair colours with
    // the wrong particles.
    if (renderer.m_SortMode != kSSMNone) Sort(model, ps, renderer.m_SortMode);
    UpdateModulesNonIncremental(system, ps, temp, 0, n);
    // Has to follow the colour modules, which may change alpha. With r = 200 and a = 128, 200 ×
    // 128/255 = 100.4 truncates to 100; alpha stays unchanged.
    if (system.getOpacityModifyRGB()) {
        for (size_t i = 0; i < n; ++i) {
            Color4B& c = temp.color[i];
            const float alpha = static_cast<float>(c.a) / 255.0f;
            c.r = static_cast<uint8_t>(static_cast<float>(c.r) * alpha);
            c.g = static_cast<uint8_t>(static_cast<float>(c.g) * alpha);
            c.b = static_cast<uint8_t>(static_cast<float>(c.b) * alpha);
        }
    }

    ParticleSystemGeometryInput input;
    system.GetNumTiles(input.tilesX, input.tilesY);
    input.numTiles = input.tilesX * input.tilesY;
    // Both tile counts must be nonzero: they divide here and in the integer arithmetic of
    // SetTexCoords.
    input.invTilesX = 1.0f / static_cast<float>(input.tilesX);
    input.invTilesY = 1.0f / static_cast<float>(input.tilesY);
    if (renderer.m_RenderMode == kSRMBillboardFixedVertical) {
        input.ySpan = Vec3(0, 1, 0);
        input.xSpan = input.ySpan.cross(Vec3(0, 0, 1)).getNormalized();
    }
    input.trimmed = system.isTrimmed();
    std::copy(system.getTrimFactors(), system.getTrimFactors() + 4, input.trim);
    std::copy(system.getCornerTexCoords(), system.getCornerTexCoords() + 4, input.corners);
    // Hierarchy mode reads transform rather than model, so particles that do not move with the
    // node still take its scale. An unknown mode gives scale 0 and quads without area.
    switch (roState.scalingMode) {
    case kScalingModeHierarchy:
        input.scale = ScaleOf(transform);
        break;
    case kScalingModeLocal:
        input.scale = ScaleOf(system.getNodeToParentTransform());
        break;
    case kScalingModeShape:
        input.scale = Vec3(1, 1, 1);
        break;
    default:
        input.scale = Vec3(0, 0, 0);
        break;
    }
    input.cameraPosition = engine::Director::getInstance()->getDefaultCameraPosition();
    ParticleSystemRendererValues values;
    values.velocityScale = renderer.m_VelocityScale;
    values.lengthScale = renderer.m_LengthScale;

    if (quads) {
        GenerateParticleGeometry(renderer.m_RenderMode, quads, input, values, ps, temp, 0, n, model);
        return;
    }
    engine::Renderer* gl = engine::Director::getInstance()->getRenderer();
    for (size_t first = 0; first < n; first += kMaxQuadsPerBatch) {
        const size_t count = std::min(n - first, static_cast<size_t>(kMaxQuadsPerBatch));
        // Zeroed memory matters for render modes that build no quads: their vertices all coincide
        // and cover no area.
        Block<V3F_C4B_T2F_Quad> batch(
            static_cast<V3F_C4B_T2F_Quad*>(std::calloc(count, sizeof(V3F_C4B_T2F_Quad))));
        std::vector<uint32_t> indices(count * 6);
        if (!batch) {
            engine::log("ParticleSystemRenderer: no room for a batch of %zu quads", count);
            return;
        }
        GenerateParticleGeometry(renderer.m_RenderMode, batch.get(), input, values, ps, temp, first,
                                 first + count, model);
        // The two triangles share the edge k + 1, k + 2; quad 2 gives 8, 9, 10 and 11, 10, 9.
        // Numbering restarts because each batch has its own vertex array.
        for (size_t q = 0; q < count; ++q) {
            const uint32_t k = static_cast<uint32_t>(4 * q);
            const uint32_t quadIndices[6] = {k, k + 1, k + 2, k + 3, k + 2, k + 1};
            std::copy(quadIndices, quadIndices + 6, indices.begin() + static_cast<std::ptrdiff_t>(6 * q));
        }
        // The matrix is identity because the vertices already went through the model matrix. batch
        // and indices die at the end of this pass, so recordIndexedDraw must not keep their
        // pointers.
        if (gl)
            gl->recordIndexedDraw(batch.get(), count * 4, sizeof(V3F_C4B_T2F),
                                  renderer.m_Orthographic ? 2 : 3, indices.data(), indices.size(),
                                  Mat4::IDENTITY);
    }
}

// Indices into the store taken before this call may name different particles afterwards.
void ParticleSystemRenderer::Sort(const Mat4& matrix, ParticleSystemParticles& ps, int sortMode) {
    const size_t n = ps.array_size();
    if (n == 0) return;
    // In column-major storage these elements form the row that yields z. The translation is left
    // out, as it would shift every particle alike.
    const Vec3 direction(matrix.m[2], matrix.m[6], matrix.m[10]);
    std::vector<ParticleSort> order(n);
    GenerateSortIndices(order.data(), direction, ps, sortMode);
    std::sort(order.begin(), order.end(), ParticleSort::CompareValue);
    std::vector<uint32_t> target(n);
    for (size_t rank = 0; rank < n; ++rank)
        target[static_cast<size_t>(order[rank].index)] = static_cast<uint32_t>(rank);
    for (uint32_t i = 0; i < n; ++i) {
        // Each swap puts one particle in its final slot, so no second copy of the store is needed.
        // With target = {1, 2, 0}, slot 0 swaps with 1, giving {2, 1, 0}, then with 2, giving {0,
        // 1, 2}.
        while (target[i] != i) {
            const uint32_t j = target[i];
            ps.element_swap(i, j);
            std::swap(target[i], target[j]);
        }
    }
}

// indices needs room for the whole store. The factor 40000 gives keys a resolution of 0.000025;
// values beyond about 53687 reach the integer limit and tie.
void ParticleSystemRenderer::GenerateSortIndices(ParticleSort* indices, const Vec3& direction,
                                                 const ParticleSystemParticles& ps, int sortMode) {
    const size_t n = ps.array_size();
    for (size_t i = 0; i < n; ++i) {
        indices[i].index = static_cast<int32_t>(i);
        switch (sortMode) {
        case kSSMByDistance:
            indices[i].key = SortKey(direction.dot(ps.position[i]) * 40000);
            break;
        case kSSMYoungestFirst:
            // A startLifetime of 2 and a lifetime of 1.5 give 20000. Oldest-first negates the
            // factor, so one ascending sort serves both.
            indices[i].key = SortKey((ps.startLifetime[i] - ps.lifetime[i]) * 40000);
            break;
        case kSSMOldestFirst:
            indices[i].key = SortKey((ps.startLifetime[i] - ps.lifetime[i]) * -40000);
            break;
        default:
            indices[i].key = 0;
            break; // no sorting key
        }
    }
}

void ParticleSystemRenderer::GenerateParticleGeometry(
    int renderMode, V3F_C4B_T2F_Quad* quads, const ParticleSystemGeometryInput& input,
    const ParticleSystemRendererValues& values, const ParticleSystemParticles& ps,
    const ParticleSystemParticlesTempData& temp, size_t fromIndex, size_t toIndex, const Mat4& modelMatrix) {
    for (size_t i = fromIndex; i < toIndex; ++i) {
        // Quads count from 0 in each call while particles keep their store index, so a batch
        // starting at particle 5333 still writes quads[0] first.
        V3F_C4B_T2F_Quad& quad = quads[i - fromIndex];
        switch (renderMode) {
        case kSRMBillboard:
            Billboard(quad, input, ps, temp, i, modelMatrix);
            break;
        case kSRMStretch3D:
            Stretched(quad, input, values, ps, temp, i, modelMatrix);
            break;
        case kSRMBillboardFixedHorizontal:
        case kSRMBillboardFixedVertical:
            PlaneAligned(quad, input, ps, temp, i, modelMatrix);
            break;
        default:
            return; // no quads in other modes
        }
    }
}

} // namespace QLP
