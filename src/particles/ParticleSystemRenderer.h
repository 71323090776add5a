#pragma once
// Turns a node's particles into textured quads once per frame: sorts them when asked, runs
// the look-only modules (colour, size, texture sheet) into per-frame arrays, premultiplies
// colours for premultiplied textures and builds one quad per particle in one of four modes.
// Either it fills the node's quad buffer (already in world space) or, for a node drawn with a
// material, it draws the quads itself in batches.

#include <cstddef>
#include <cstdint>

#include "engine/AABB.h"
#include "engine/Math.h"
#include "engine/RenderTypes.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemParticlesTempData.h"

namespace QLP {

class QParticleSystem;

enum ParticleSystemRenderMode {
    kSRMBillboard = 0,
    kSRMStretch3D = 1,
    kSRMBillboardFixedHorizontal = 2, // in the X-Z plane
    kSRMBillboardFixedVertical = 3,   // in the X-Y plane
    kSRMMesh = 4,                     // builds no quads
};

enum ParticleSystemSortMode {
    kSSMNone = 0,
    kSSMByDistance = 1,
    kSSMYoungestFirst = 2,
    kSSMOldestFirst = 3,
};

// The most quads the material path draws at once.
constexpr int kMaxQuadsPerBatch = 5333;

struct ParticleSort {
    int32_t index;
    int32_t key;
    static bool CompareValue(const ParticleSort& a, const ParticleSort& b) { return a.key < b.key; }
};

// What every particle's quad is built from besides the particle itself.
struct ParticleSystemGeometryInput {
    int tilesX = 1, tilesY = 1;
    int numTiles = 1;
    float invTilesX = 1, invTilesY = 1;
    engine::Vec3 xSpan{-1, 0, 0};
    engine::Vec3 ySpan{0, 0, 1};
    bool trimmed = false;
    float trim[4] = {1, 1, 1, 1}; // left, right, bottom, top
    engine::Tex2F corners[4];     // left-bottom, right-bottom, left-top, right-top
    engine::Vec3 scale{1, 1, 1};  // the scale vector of the scaling mode
    engine::Vec3 cameraPosition;  // stretched mode
};

// The renderer's values that shape the quads.
struct ParticleSystemRendererValues {
    float velocityScale = 0;
    float lengthScale = 2;
};

class ParticleSystemRenderer {
public:
    ParticleSystemRenderer() = default;
    virtual ~ParticleSystemRenderer() = default;

    // Fills quads (or, without quads, draws) the node's particles with the given transform.
    virtual void Render(QParticleSystem& system, engine::V3F_C4B_T2F_Quad* quads,
                        const engine::Mat4& transform);
    virtual float GetSortingFudge() const { return m_SortingFudge; }
    virtual void Reset();
    virtual void RendererBecameVisible() {}
    virtual void RendererBecameInvisible() {}
    // The nine "m_" values, the sort mode last; the orthographic switch and bounds are not
    // carried.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    // Adds the node's particles to a running total.
    static void CalculateTotalParticleCount(size_t& total, const QParticleSystem& system);
    static void RenderInternal(QParticleSystem& system, ParticleSystemRenderer& renderer,
                               engine::V3F_C4B_T2F_Quad* quads, int particleCount,
                               const engine::Mat4& transform);
    // Reorders the store itself by the sort mode's keys (ascending, not stable).
    static void Sort(const engine::Mat4& matrix, ParticleSystemParticles& ps, int sortMode);
    static void GenerateSortIndices(ParticleSort* indices, const engine::Vec3& direction,
                                    const ParticleSystemParticles& ps, int sortMode);
    // The quads of particles [fromIndex, toIndex) into quads[0 ...], in store order.
    static void GenerateParticleGeometry(int renderMode, engine::V3F_C4B_T2F_Quad* quads,
                                         const ParticleSystemGeometryInput& input,
                                         const ParticleSystemRendererValues& values,
                                         const ParticleSystemParticles& ps,
                                         const ParticleSystemParticlesTempData& temp, size_t fromIndex,
                                         size_t toIndex, const engine::Mat4& modelMatrix);

    bool m_Orthographic = false;
    float m_Scale = 1;
    int32_t m_RenderMode = kSRMBillboard;
    int32_t m_SortMode = kSSMNone;
    float m_MaxParticleSize = 0.5f;
    float m_CameraVelocityScale = 0;
    float m_VelocityScale = 0;
    float m_LengthScale = 2;
    float m_SortingFudge = 0;
    float m_NormalDirection = 1;
    engine::AABB m_Bounds{engine::Vec3(0, 0, 0), engine::Vec3(0, 0, 0)};
};

} // namespace QLP
