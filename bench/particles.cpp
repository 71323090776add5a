// One frame update of a full 1,000-particle forked system (gravity mode: emission check, ageing,
// removal, movement, colour, size and spin, quad building and the buffer upload), per particle,
// against a plain loop that only integrates the positions over the same arrays. The counter
// "ratio_to_plain_loop" is the update's time divided by the plain loop's, both measured in the
// same run on the same machine.

#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "base/VktParticleSystemQuad.h"
#include "engine/engine.h"

namespace {

constexpr int kParticles = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// A full system whose particles never expire, so every update does the same work.
class BenchSystem : public VktParticleSystemQuad {
public:
    static BenchSystem* make() {
        auto* system = new BenchSystem();
        if (!system->initWithTotalParticles(kParticles)) {
            delete system;
            return nullptr;
        }
        return system;
    }
    void fill() {
        setLife(1e9f);
        setLifeVar(0);
        setSpeed(120);
        setSpeedVar(40);
        setAngle(90);
        setAngleVar(30);
        setGravity(engine::Vec2(0, -200));
        setRadialAccel(15);
        setTangentialAccel(10);
        setPosVar(engine::Vec2(20, 20));
        setStartSize(12);
        setStartSizeVar(4);
        setEndSize(4);
        setStartSpin(0);
        setEndSpin(360);
        setStartColor(engine::Color4F(1, 0.8f, 0.2f, 1));
        setEndColor(engine::Color4F(1, 0, 0, 0));
        setTexture(texture());
        setEmissionRate(kParticles);
        setEmitFirstFrameEnabled(true);
        update(kFrame); // one second owed at once: the store fills
        setEmissionRate(0);
    }
    // What the plain loop touches.
    VktParticleData& store() { return _particleData; }

private:
    static engine::Texture2D* texture() {
        static engine::Texture2D* t = [] {
            static uint8_t rgba[8 * 8 * 4];
            for (uint8_t& b : rgba)
                b = 255;
            auto* tex = new engine::Texture2D();
            tex->initWithData(rgba, sizeof rgba, 8, 8, true);
            return tex;
        }();
        return t;
    }
};

void integratePositions(VktParticleData& p, int n, float dt) {
    float* __restrict posx = p.posx;
    float* __restrict posy = p.posy;
    const float* __restrict dirX = p.modeA.dirX;
    const float* __restrict dirY = p.modeA.dirY;
    for (int i = 0; i < n; ++i) {
        posx[i] += dirX[i] * dt;
        posy[i] += dirY[i] * dt;
    }
}

void BM_ParticleUpdate(benchmark::State& state) {
    BenchSystem* system = BenchSystem::make();
    if (!system) {
        state.SkipWithError("the particle system could not be created");
        return;
    }
    system->fill();
    if (system->getParticleCount() != kParticles) {
        state.SkipWithError("the system did not fill");
        system->release();
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (auto _ : state) {
        system->update(kFrame);
        benchmark::DoNotOptimize(system->getQuads());
        benchmark::ClobberMemory();
    }
    const double updateNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count();

    // The plain loop, right after, over the same arrays and the same number of frames.
    const int64_t frames = state.iterations();
    VktParticleData& store = system->store();
    const auto plainStart = Clock::now();
    for (int64_t i = 0; i < frames; ++i) {
        integratePositions(store, kParticles, kFrame);
        benchmark::DoNotOptimize(store.posx);
        benchmark::ClobberMemory();
    }
    const double plainNs = std::chrono::duration<double, std::nano>(Clock::now() - plainStart).count();

    const double particles = static_cast<double>(frames) * kParticles;
    state.SetItemsProcessed(frames * kParticles);
    state.counters["ns_per_particle"] = particles > 0 ? updateNs / particles : 0.0;
    state.counters["plain_ns_per_particle"] = particles > 0 ? plainNs / particles : 0.0;
    state.counters["ratio_to_plain_loop"] = plainNs > 0 ? updateNs / plainNs : 0.0;
    system->release();
}
BENCHMARK(BM_ParticleUpdate);

} // namespace
