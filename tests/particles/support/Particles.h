/*
 * Builds particle stores from short per-particle lists, where an unnamed value keeps its default,
 * so a module test spells out only what it cares about.
 */
#pragma once
// Particle stores for module tests, built from a few values per particle.

#include <cstdint>
#include <initializer_list>

#include "engine/Math.h"
#include "particles/ParticleSystemParticles.h"

namespace particletest {

struct ParticleSpec {
    engine::Vec3 velocity{0, 0, 0};
    // An age of 0.25 becomes a remaining lifetime of 0.75 in MakeParticles; 1 would leave nothing
    // to live.
    float age = 0.5f; // normalised; the start lifetime is 1
    uint32_t seed = 7;
    float size = 1;
    engine::Color4B color{255, 255, 255, 255};
    engine::Vec3 position{0, 0, 0};
};

inline QLP::ParticleSystemParticles MakeParticles(std::initializer_list<ParticleSpec> specs) {
    QLP::ParticleSystemParticles ps;
    for (const ParticleSpec& s : specs) {
        QLP::ParticleSystemParticle p;
        p.position = s.position;
        p.velocity = s.velocity;
        p.startLifetime = 1;
        // Lifetime counts what remains, so the age is turned round against the start lifetime of
        // 1.
        p.lifetime = 1 - s.age;
        p.randomSeed = s.seed;
        p.size = s.size;
        p.color = s.color;
        ps.AddParticle(&p);
    }
    return ps;
}

inline unsigned Count(const QLP::ParticleSystemParticles& ps) {
    return static_cast<unsigned>(ps.array_size());
}

} // namespace particletest
