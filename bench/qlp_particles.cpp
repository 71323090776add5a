// The particle library's frame, for comparison with other CPU particle systems.
//
// Heavy workload (BM_QLPFrame): one node held at N live particles (N = 1,000, 10,000, 100,000;
// lifetimes of 1e6 s, so none dies; emission and shape off, so none is born while timed), one
// frame of dt = 1/60 s (a single sub-step) with gravity (modifier 1), velocity over lifetime
// (three one-key-pair curves, optimized), rotation over lifetime (an optimized curve), colour
// over lifetime (a two-key gradient) and size over lifetime (an optimized curve). The timed
// frame is what the manager's callback does for the node (preparation, simulation step with
// the module updates, end of frame) plus the renderer's module pass into the per-frame colour
// and size arrays. BM_QLPQuads times building the billboard quads of the same node.
//
// Light workload (BM_QLPLight): lifetime, colour over lifetime from a two-key gradient, a
// constant gravity and position from velocity; no rotation, size or curves; 1,000, 10,000 and
// 100,000 particles, dt = 1/60 s.
//
// Counters: ns_per_particle (per particle per frame), ratio_to_plain_loop (the frame's time over
// a plain loop's, interleaved frame by frame in the same run). The heavy plain loop reads and
// writes once each array the frame touches with trivial arithmetic; the light one is a fused
// loop doing the light frame's arithmetic, and its results are checked bit for bit against the
// node's after ten frames. Goals: heavy ratio <= 3 and <= 20 ns; light <= 4 ns and <= 1.3x.

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "particles/ParticleSystemRenderer.h"
#include "particles/QParticleSystem.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Color4B;
using engine::Vec3;
using namespace QLP;

constexpr float kDt = 1.0f / 60.0f;

void Linear(AnimationCurve& curve, float from, float to) {
    Keyframe keys[2] = {Keyframe(0, from), Keyframe(1, to)};
    keys[0].outSlope = keys[1].inSlope = to - from;
    curve.Assign(keys, keys + 2);
}

MinMaxCurve CurveFromTo(float from, float to) {
    MinMaxCurve curve;
    curve.minMaxState = kMMCCurve;
    Linear(curve.editorCurves.max, from, to);
    curve.BuildCurves();
    return curve;
}

void TwoKeyGradient(MinMaxGradient& gradient) {
    gradient.minMaxState = kMMGGradient;
    ColorKey colors[2];
    colors[0].color = engine::Color4F(1, 0.8f, 0.2f, 1);
    colors[1].color = engine::Color4F(1, 0, 0, 1);
    colors[1].time = 1;
    AlphaKey alphas[2];
    alphas[1].alpha = 0;
    alphas[1].time = 1;
    gradient.maxGradient.SetKeys(colors, 2, alphas, 2);
}

// A node holding n particles spread over their lives.
QParticleSystem* MakeNode(int n, bool heavy) {
    QParticleSystem* node = QParticleSystem::create();
    node->retain();
    node->GetEmissionModule().enabled = false;
    node->GetShapeModule().enabled = false;
    node->GetInitialModule().gravityModifier = 1;
    node->GetInitialModule().maxNumParticles = n;
    node->GetColorModule().enabled = true;
    TwoKeyGradient(node->GetColorModule().gradient);
    if (heavy) {
        node->GetVelocityModule().enabled = true;
        node->GetVelocityModule().x = CurveFromTo(0, 1);
        node->GetVelocityModule().y = CurveFromTo(1, 0);
        node->GetVelocityModule().z = CurveFromTo(0, 0);
        node->GetRotationModule().enabled = true;
        node->GetRotationModule().curve = CurveFromTo(90, 0);
        node->GetSizeModule().enabled = true;
        node->GetSizeModule().curve = CurveFromTo(1, 0.2f);
        node->SetUsesRotationalSpeed();
    }
    ParticleSystemParticles& ps = node->GetParticles();
    ps.array_resize(static_cast<size_t>(n));
    if (ps.usesRotationalSpeed) ps.SetUsesRotationalSpeed();
    for (int i = 0; i < n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n);
        ps.position[i] = Vec3(f * 100, f * 50, 0);
        ps.velocity[i] = Vec3(1 - f, f, 0);
        ps.animatedVelocity[i] = Vec3(0, 0, 0);
        ps.rotation[i] = f * 360;
        ps.size[i] = 1 + f;
        ps.color[i] = Color4B(255, 255, 255, 255);
        ps.randomSeed[i] = static_cast<uint32_t>(i) * 2654435761u;
        ps.startLifetime[i] = 1e6f;
        ps.lifetime[i] = 1e6f * (1 - f * 0.999f);
    }
    node->GetState().playing = true;
    return node;
}

// The manager's callback for one node, then the renderer's module pass.
void Frame(QParticleSystem& node, std::vector<Color4B>& colors, std::vector<float>& sizes) {
    QParticleSystem::Update0(node, node.GetReadOnlyState(), node.GetState(), kDt);
    QParticleSystem::Update1(node, node.GetParticles(), kDt);
    QParticleSystem::Update2(node, node.GetReadOnlyState(), node.GetState());
    const ParticleSystemParticles& ps = node.GetParticles();
    const unsigned n = static_cast<unsigned>(ps.array_size());
    // As the renderer: the colour module tints from the particles' colours, else they are copied.
    if (node.GetColorModule().enabled)
        node.GetColorModule().Update(ps, ps.color.data(), colors.data(), 0, n);
    else
        std::memcpy(colors.data(), ps.color.data(), n * sizeof(Color4B));
    // As the renderer: without a size module the sizes are read in place, not copied; the size
    // module scales from them into the per-frame sizes.
    if (node.GetSizeModule().enabled) node.GetSizeModule().Update(ps, ps.size.data(), sizes.data(), 0, n);
}

// Reads and writes once each array the heavy frame touches, with trivial arithmetic: the ages
// come from the lifetimes and start lifetimes, and the random seeds are read as the curves'
// evaluations read them.
void PlainLoop(ParticleSystemParticles& ps, std::vector<Color4B>& colors, std::vector<float>& sizes) {
    const size_t n = ps.array_size();
    Vec3* __restrict position = ps.position.data();
    Vec3* __restrict velocity = ps.velocity.data();
    Vec3* __restrict animated = ps.animatedVelocity.data();
    float* __restrict rotation = ps.rotation.data();
    float* __restrict spin = ps.rotationalSpeed.data();
    float* __restrict lifetime = ps.lifetime.data();
    const float* __restrict startLifetime = ps.startLifetime.data();
    const uint32_t* __restrict seed = ps.randomSeed.data();
    const Color4B* __restrict color = ps.color.data();
    const float* __restrict size = ps.size.data();
    Color4B* __restrict colorsOut = colors.data();
    float* __restrict sizesOut = sizes.data();
    for (size_t i = 0; i < n; ++i) {
        velocity[i].y -= 0.001f;
        animated[i].x = static_cast<float>(seed[i] >> 31);
        spin[i] = 2;
        lifetime[i] -= kDt;
        const float age = lifetime[i] / startLifetime[i];
        position[i] = position[i] + (velocity[i] + animated[i]) * kDt;
        rotation[i] += spin[i] * kDt;
        colorsOut[i] = color[i];
        sizesOut[i] = size[i] * age;
    }
}

// The light frame's arithmetic in one loop, in the node's order of operations; the arrays are
// parameters that do not overlap, so that the loop may vectorise.
template <class Evaluate>
void FusedLightStep(size_t n, Vec3* __restrict position, Vec3* __restrict velocity, Vec3* __restrict animated,
                    float* __restrict lifetime, const float* __restrict startLifetime,
                    const Color4B* __restrict color, Color4B* __restrict out, const Vec3 g,
                    Evaluate evaluate) {
    for (size_t i = 0; i < n; ++i) {
        velocity[i] = velocity[i] + g;
        animated[i] = Vec3(0, 0, 0);
        lifetime[i] -= kDt;
        position[i] = position[i] + (velocity[i] + animated[i]) * kDt;
        const float age = (startLifetime[i] - lifetime[i]) / startLifetime[i];
        out[i] = UnpackColor(MultiplyPacked(PackColor(color[i]), evaluate(age)));
    }
}

void FusedLightLoop(ParticleSystemParticles& ps, const Vec3& gravityStep, const OptimizedGradient& gradient,
                    std::vector<Color4B>& colors) {
    auto step = [&](auto evaluate) {
        FusedLightStep(ps.array_size(), ps.position.data(), ps.velocity.data(), ps.animatedVelocity.data(),
                       ps.lifetime.data(), ps.startLifetime.data(), ps.color.data(), colors.data(),
                       gravityStep, evaluate);
    };
    // The same choice of gradient evaluation as the colour module's.
    const OptimizedGradient local = gradient;
    if (local.keyCount == 2)
        step([&local](float t) { return local.EvaluateOneIntervalPacked(t); });
    else
        step([&local](float t) { return PackColor(local.Evaluate(t)); });
}

void Report(benchmark::State& state, int n, double frameNs, double plainNs) {
    const double particles = static_cast<double>(state.iterations()) * n;
    state.SetItemsProcessed(static_cast<int64_t>(particles));
    state.counters["ns_per_particle"] = particles > 0 ? frameNs / particles : 0.0;
    state.counters["plain_ns_per_particle"] = particles > 0 ? plainNs / particles : 0.0;
    state.counters["ratio_to_plain_loop"] = plainNs > 0 ? frameNs / plainNs : 0.0;
}

void BM_QLPFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QParticleSystem* node = MakeNode(n, true);
    QParticleSystem* reference = MakeNode(n, true);
    std::vector<Color4B> colors(static_cast<size_t>(n)), plainColors(static_cast<size_t>(n));
    std::vector<float> sizes(static_cast<size_t>(n)), plainSizes(static_cast<size_t>(n));
    double frameNs = 0, plainNs = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        Frame(*node, colors, sizes);
        benchmark::DoNotOptimize(colors.data());
        const auto b = Clock::now();
        PlainLoop(reference->GetParticles(), plainColors, plainSizes);
        benchmark::DoNotOptimize(plainColors.data());
        benchmark::ClobberMemory();
        const auto c = Clock::now();
        frameNs += std::chrono::duration<double, std::nano>(b - a).count();
        plainNs += std::chrono::duration<double, std::nano>(c - b).count();
    }
    if (node->GetParticleCount() != static_cast<size_t>(n)) state.SkipWithError("particles died while timed");
    Report(state, n, frameNs, plainNs);
    node->release();
    reference->release();
}
BENCHMARK(BM_QLPFrame)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_QLPQuads(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QParticleSystem* node = MakeNode(n, true);
    node->allocMemory(n);
    ParticleSystemParticlesTempData temp;
    std::vector<Color4B> colors(static_cast<size_t>(n), Color4B(255, 255, 255, 255));
    std::vector<float> sizes(node->GetParticles().size.begin(), node->GetParticles().size.end());
    std::vector<Vec3> emitters(static_cast<size_t>(n));
    temp.color = colors.data();
    temp.size = sizes.data();
    temp.emitterPosition = emitters.data();
    temp.particleCount = n;
    ParticleSystemGeometryInput input;
    const ParticleSystemRendererValues values;
    for (auto _ : state) {
        ParticleSystemRenderer::GenerateParticleGeometry(kSRMBillboard, node->getQuads(), input, values,
                                                         node->GetParticles(), temp, 0,
                                                         static_cast<size_t>(n), engine::Mat4::IDENTITY);
        benchmark::DoNotOptimize(node->getQuads());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    node->release();
}
BENCHMARK(BM_QLPQuads)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_QLPLight(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QParticleSystem* node = MakeNode(n, false);
    QParticleSystem* reference = MakeNode(n, false);
    const Vec3 gravityStep =
        node->GetInitialModule().GetGravity(node->GetReadOnlyState(), node->GetState()) * kDt;
    OptimizedGradient gradient;
    node->GetColorModule().gradient.maxGradient.InitializeOptimized(gradient);
    std::vector<Color4B> colors(static_cast<size_t>(n)), fusedColors(static_cast<size_t>(n));
    std::vector<float> sizes(static_cast<size_t>(n));

    // Ten frames of each first: the results must agree bit for bit.
    for (int frame = 0; frame < 10; ++frame) {
        Frame(*node, colors, sizes);
        FusedLightLoop(reference->GetParticles(), gravityStep, gradient, fusedColors);
    }
    const ParticleSystemParticles& a = node->GetParticles();
    const ParticleSystemParticles& b = reference->GetParticles();
    const bool same = std::memcmp(a.position.data(), b.position.data(), a.array_size() * sizeof(Vec3)) == 0 &&
                      std::memcmp(a.velocity.data(), b.velocity.data(), a.array_size() * sizeof(Vec3)) == 0 &&
                      std::memcmp(colors.data(), fusedColors.data(), colors.size() * sizeof(Color4B)) == 0;
    if (!same) state.SkipWithError("the fused loop's results differ from the node's");

    double frameNs = 0, plainNs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Frame(*node, colors, sizes);
        benchmark::DoNotOptimize(colors.data());
        const auto t1 = Clock::now();
        FusedLightLoop(reference->GetParticles(), gravityStep, gradient, fusedColors);
        benchmark::DoNotOptimize(fusedColors.data());
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        frameNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    Report(state, n, frameNs, plainNs);
    node->release();
    reference->release();
}
BENCHMARK(BM_QLPLight)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace
