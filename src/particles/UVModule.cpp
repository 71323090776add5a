#include "particles/UVModule.h"

#include <algorithm>
#include <cmath>

#include "particles/Random.h"

namespace QLP {

namespace {

constexpr uint32_t kFrameSalt = 0x13740583u;
constexpr uint32_t kRowSalt = 0xAF502044u;
constexpr float kBelowOne = 0.99999994f; // the largest float below 1

int SafeTiles(int32_t tiles) {
    return std::min(std::max(tiles, 1), UVModule::kMaxTiles);
}

// The fraction of a cycle count, kept in [0, 1): c - floor(c) rounds to 1 for a tiny negative
// c, and an infinite or NaN count has no fraction.
float CycleFraction(float c) {
    const float frac = c - std::floor(c);
    if (frac >= 0 && frac < 1) return frac;
    return frac >= 1 ? kBelowOne : 0.0f;
}

template <ParticleSystemCurveEvalMode mode> float FrameAt(const MinMaxCurve& curve, float age, float r) {
    return Evaluate<mode>(curve, age, r);
}

// How a row is picked for the single-row animation.
struct RowChoice {
    bool random;
    float fixedRow;
    int tilesY;
    float Row(uint32_t seed) const {
        if (!random) return fixedRow;
        // Random01 reaches 1, which would pick the row past the last.
        const float row = std::floor(static_cast<float>(tilesY) * Random01FromSeed(seed, kRowSalt));
        return std::min(row, static_cast<float>(tilesY - 1));
    }
};

template <class Frame>
void UpdateTpl(const MinMaxCurve& curve, float cycles, int animationType, float h, const RowChoice& rows,
               const ParticleSystemParticles& ps, float* out, unsigned fromIndex, unsigned toIndex,
               Frame frame) {
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        const float age = NormalizedAge(ps.startLifetime[i], ps.lifetime[i]);
        const float f = frame(curve, age, Random01FromSeed(ps.randomSeed[i], kFrameSalt));
        const float frac = CycleFraction(cycles * f);
        if (animationType == kUVWholeSheet) {
            out[i] = frac;
        } else {
            const float row = rows.Row(ps.randomSeed[i]);
            out[i] = h * row * (1 - frac) + (h * row + h) * frac;
        }
    }
}

} // namespace

void UVModule::Update(const ParticleSystemParticles& ps, float* out, unsigned fromIndex,
                      unsigned toIndex) const {
    if (animationType != kUVWholeSheet && animationType != kUVSingleRow) return;
    int tx = 1, ty = 1;
    GetNumTiles(tx, ty);
    // The share of the sheet one row covers, the integer product formed first.
    const float h = (1.0f / static_cast<float>(tx * ty)) * static_cast<float>(tx);
    RowChoice rows{randomRow, 0, ty};
    if (!randomRow) {
        // A stored row outside the sheet reads as the nearest row inside it.
        const int32_t index = std::min(std::max(rowIndex, 0), ty - 1);
        rows.fixedRow = std::floor(static_cast<float>(index) * h * static_cast<float>(ty));
    }
    if (frameOverTime.minMaxState == kMMCTwoConstants) {
        UpdateTpl(frameOverTime, cycles, animationType, h, rows, ps, out, fromIndex, toIndex,
                  [](const MinMaxCurve& c, float, float r) { return EvaluateTwoConstants(c, r); });
        return;
    }
    RunInMode(GetEvalMode(frameOverTime), [&](auto mode) {
        UpdateTpl(frameOverTime, cycles, animationType, h, rows, ps, out, fromIndex, toIndex,
                  FrameAt<decltype(mode)::value>);
    });
}

void UVModule::GetNumTiles(int& x, int& y) const {
    x = SafeTiles(tilesX);
    y = SafeTiles(tilesY);
}

void UVModule::CheckConsistency() {
    tilesX = std::max(tilesX, 1);
    tilesY = std::max(tilesY, 1);
    animationType = std::min(std::max(animationType, 0), 1);
    cycles = std::trunc(cycles);
    if (!(cycles >= 1)) cycles = 1;
    rowIndex = std::min(std::max(rowIndex, 0), tilesY - 1);
    frameOverTime.scalar = std::min(std::max(frameOverTime.scalar, 0.0f), 1.0f);
    frameOverTime.BuildCurves();
}

} // namespace QLP
