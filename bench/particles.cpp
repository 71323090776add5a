// One frame update of a full particle system, the game's fork and the engine's own (gravity mode,
// free position type: emission check, ageing, removal, movement, colour, size and spin, quad
// building and, for the fork, the buffer upload) at 1,000 and 20,000 particles, against an honest loop over
// the same store: it reads and writes every array the update touches (21 of them), writes the same quads
// (every vertex's position, colour and texture coordinates) and copies them into a vertex buffer, with plain
// arithmetic in place of the update's square roots, divisions, sines and cosines, written to be cheap (passes
// over restrict pointers that the compiler vectorises).
//
// The two are interleaved frame by frame, in alternating order so neither always finds the
// store warm from the other. "ratio_to_honest_loop" is the update's time divided by the loop's.

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/VktParticleSystemQuad.h"
#include "engine/engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A full system whose particles never expire, so every update does the same work: the game's
// fork (which also uploads its quads into a vertex buffer) or the engine's own system.
template <class System> class BenchSystem : public System {
public:
    static constexpr bool kUploads = std::is_base_of_v<VktParticleSystemQuad, System>;

    static BenchSystem* make(int particles) {
        auto* system = new BenchSystem();
        if (!system->initWithTotalParticles(particles)) {
            delete system;
            return nullptr;
        }
        system->fill(particles);
        return system;
    }
    // What the honest loop touches.
    engine::ParticleData& store() { return this->_particleData; }
    engine::V3F_C4B_T2F_Quad* quads() {
        if constexpr (kUploads)
            return this->_quads;
        else
            return this->_quads.data();
    }
    const engine::Tex2F* corners() const { return this->_frame.cornerTexCoords; }

private:
    void fill(int particles) {
        this->setLife(1e9f);
        this->setLifeVar(0);
        this->setSpeed(120);
        this->setSpeedVar(40);
        this->setAngle(90);
        this->setAngleVar(30);
        this->setGravity(engine::Vec2(0, -200));
        this->setRadialAccel(15);
        this->setTangentialAccel(10);
        this->setPosVar(engine::Vec2(20, 20));
        this->setStartSize(12);
        this->setStartSizeVar(4);
        this->setEndSize(4);
        this->setStartSpin(0);
        this->setEndSpin(360);
        this->setStartColor(engine::Color4F(1, 0.8f, 0.2f, 1));
        this->setEndColor(engine::Color4F(1, 0, 0, 0));
        this->setTexture(texture());
        this->setEmissionRate(static_cast<float>(particles));
        this->setEmitFirstFrameEnabled(true);
        this->update(kFrame); // one second owed at once: the store fills
        this->setEmissionRate(0);
    }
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

uint8_t toByte(float v) {
    return static_cast<uint8_t>(v * 255.0f);
}

// The loop is written to be cheap: one pass an attribute group over restrict pointers, so the
// compiler vectorises what it can; only the quads (an array of structures) are written one by one.
void step(int n, float dt, float* __restrict value, const float* __restrict delta) {
    for (int i = 0; i < n; ++i)
        value[i] += delta[i] * dt;
}

void stepMotion(int n, float dt, float* __restrict posx, float* __restrict posy, float* __restrict dirX,
                float* __restrict dirY, const float* __restrict radial, const float* __restrict tangential) {
    for (int i = 0; i < n; ++i) {
        dirX[i] += dt * (radial[i] - tangential[i]);
        dirY[i] += dt * (radial[i] + tangential[i] - 200.0f);
        posx[i] += dirX[i] * dt;
        posy[i] += dirY[i] * dt;
    }
}

void writeQuads(int n, const float* __restrict posx, const float* __restrict posy,
                const float* __restrict startX, const float* __restrict startY, const float* __restrict size,
                const float* __restrict r, const float* __restrict g, const float* __restrict b,
                const float* __restrict a, const engine::Tex2F* __restrict tex,
                engine::V3F_C4B_T2F_Quad* __restrict quads) {
    for (int i = 0; i < n; ++i) {
        const float x = posx[i] - startX[i], y = posy[i] - startY[i];
        const float half = size[i] * 0.5f;
        engine::V3F_C4B_T2F_Quad& q = quads[i];
        q.tl.vertices = engine::Vec3(x - half, y + half, 0);
        q.bl.vertices = engine::Vec3(x - half, y - half, 0);
        q.tr.vertices = engine::Vec3(x + half, y + half, 0);
        q.br.vertices = engine::Vec3(x + half, y - half, 0);
        const engine::Color4B color(toByte(r[i]), toByte(g[i]), toByte(b[i]), toByte(a[i]));
        q.tl.colors = q.bl.colors = q.tr.colors = q.br.colors = color;
        q.tl.texCoords = tex[0];
        q.bl.texCoords = tex[1];
        q.tr.texCoords = tex[2];
        q.br.texCoords = tex[3];
    }
}

// Every array the update reads or writes, read and written once; the same quads written and,
// for a system that uploads them, copied to a vertex buffer.
void honestLoop(engine::ParticleData& p, engine::V3F_C4B_T2F_Quad* quads, const engine::Tex2F* tex, int n,
                float dt, std::vector<engine::V3F_C4B_T2F_Quad>* uploaded) {
    for (int i = 0; i < n; ++i)
        p.timeToLive[i] -= dt;
    stepMotion(n, dt, p.posx, p.posy, p.modeA.dirX, p.modeA.dirY, p.modeA.radialAccel,
               p.modeA.tangentialAccel);
    step(n, dt, p.colorR, p.deltaColorR);
    step(n, dt, p.colorG, p.deltaColorG);
    step(n, dt, p.colorB, p.deltaColorB);
    step(n, dt, p.colorA, p.deltaColorA);
    step(n, dt, p.size, p.deltaSize);
    step(n, dt, p.rotation, p.deltaRotation);
    writeQuads(n, p.posx, p.posy, p.startPosX, p.startPosY, p.size, p.colorR, p.colorG, p.colorB, p.colorA,
               tex, quads);
    if (uploaded)
        std::memcpy(static_cast<void*>(uploaded->data()), quads, static_cast<size_t>(n) * sizeof(*quads));
}

template <class System> void BM_ParticleUpdate(benchmark::State& state) {
    const int particles = static_cast<int>(state.range(0));
    auto* system = BenchSystem<System>::make(particles);
    if (!system) {
        state.SkipWithError("the particle system could not be created");
        return;
    }
    if (system->getParticleCount() != particles) {
        state.SkipWithError("the system did not fill");
        system->release();
        return;
    }
    std::vector<engine::V3F_C4B_T2F_Quad> uploaded(static_cast<size_t>(particles));
    std::vector<engine::V3F_C4B_T2F_Quad>* upload = BenchSystem<System>::kUploads ? &uploaded : nullptr;
    engine::ParticleData& store = system->store();
    using Clock = std::chrono::steady_clock;
    double updateNs = 0, honestNs = 0;
    bool updateFirst = true;
    for (auto _ : state) {
        auto runUpdate = [&] {
            const auto start = Clock::now();
            system->update(kFrame);
            benchmark::DoNotOptimize(system->getQuads());
            benchmark::ClobberMemory();
            const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
            updateNs += ns;
            return ns;
        };
        auto runHonest = [&] {
            const auto start = Clock::now();
            honestLoop(store, system->quads(), system->corners(), particles, kFrame, upload);
            benchmark::DoNotOptimize(uploaded.data());
            benchmark::ClobberMemory();
            honestNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        };
        double ns;
        if (updateFirst) {
            ns = runUpdate();
            runHonest();
        } else {
            runHonest();
            ns = runUpdate();
        }
        updateFirst = !updateFirst;
        state.SetIterationTime(ns * 1e-9);
    }
    const double total = static_cast<double>(state.iterations()) * particles;
    state.SetItemsProcessed(state.iterations() * particles);
    state.counters["ns_per_particle"] = total > 0 ? updateNs / total : 0.0;
    state.counters["honest_ns_per_particle"] = total > 0 ? honestNs / total : 0.0;
    state.counters["ratio_to_honest_loop"] = honestNs > 0 ? updateNs / honestNs : 0.0;
    system->release();
}
BENCHMARK_TEMPLATE(BM_ParticleUpdate, VktParticleSystemQuad)
    ->Arg(1000)
    ->Arg(20000)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_ParticleUpdate, engine::ParticleSystemQuad)
    ->Arg(1000)
    ->Arg(20000)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
