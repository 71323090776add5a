#pragma once
// A particle system's live particles as a structure of arrays: particle i is element i of
// every array in use, and all of them have the count of position. The axis of rotation, the
// rotational speed and the (up to two) emit accumulators exist only once switched on; arrays
// not in use keep count 0 and are never read or written. Particles are removed by copying the
// last one over them, so their order is not stable.

#include <cstdint>

#include "engine/Math.h"
#include "particles/ParticleSystemParticle.h"
#include "particles/dynamic_array.h"

namespace QLP {

// n elements, all zero.
void InitializeEmitAccumulator(dynamic_array<float>& accumulator, unsigned n);

class ParticleSystemParticles {
public:
    static constexpr int kMaxNumEmitAccumulators = 2;

    dynamic_array<engine::Vec3> position;
    dynamic_array<engine::Vec3> velocity;
    dynamic_array<engine::Vec3> animatedVelocity; // added by modules for the current frame only
    dynamic_array<engine::Vec3> axisOfRotation;   // optional
    dynamic_array<float> rotation;
    dynamic_array<float> rotationalSpeed; // optional
    dynamic_array<float> size;
    dynamic_array<engine::Color4B> color;
    dynamic_array<uint32_t> randomSeed;
    dynamic_array<float> lifetime; // remaining, in seconds
    dynamic_array<float> startLifetime;
    dynamic_array<float> emitAccumulator[kMaxNumEmitAccumulators]; // optional
    bool usesAxisOfRotation = false;
    bool usesRotationalSpeed = false;
    bool usesCollisionEvents = false;
    int32_t reserved = 0; // read by nothing here
    int32_t numEmitAccumulators = 0;

    ParticleSystemParticles() = default;

    size_t array_size() const { return position.size(); }
    // Every array in use gets n elements; the first min(old, n) stay, new ones are not set.
    void array_resize(size_t n);
    // Appends p; its animated velocity and emit accumulators start at 0.
    void AddParticle(const ParticleSystemParticle* p);
    void element_swap(uint32_t i, uint32_t j);
    void element_assign(uint32_t dst, uint32_t src);
    // Count and contents of other (the optional arrays this store uses).
    void array_assign(const ParticleSystemParticles& other);
    // Every array in use becomes a view of n particles in the caller's block, laid out part
    // after part (position, velocity, animated velocity, rotation, rotational speed, size,
    // colour, seed, lifetime, start lifetime, axis, accumulators; absent parts take no room).
    void array_assign_external(void* block, int n);
    // Copies src's particles to [at, at + src count); this store must already hold them.
    void array_merge_preallocated(const ParticleSystemParticles& src, int at, bool copyAxisOfRotation,
                                  bool copyEmitAccumulators);
    // out = a blended towards b by t (position, velocities, rotation, rotational speed when a
    // uses it, lifetime); out's other attributes are left alone.
    static void array_lerp(ParticleSystemParticles& out, const ParticleSystemParticles& a,
                           const ParticleSystemParticles& b, float t);
    // The first n particles from and to packed records (the store must hold n particles).
    void CopyFromArrayAOS(const ParticleSystemParticle* records, int n);
    void CopyToArrayAOS(ParticleSystemParticle* records, int n) const;
    // Particle index into one record (the optional parts only when in use).
    void CopyToRecord(size_t index, ParticleSystemParticle& record) const;

    static size_t GetParticleSize() { return sizeof(ParticleSystemParticle); }

    // Switch an optional array on and (re)set every particle's value: axes (0, 1, 0), speeds 0.
    void SetUsesAxisOfRotation();
    void SetUsesRotationalSpeed();
    void SetUsesCollisionEvents(bool uses) { usesCollisionEvents = uses; }
    bool GetUsesCollisionEvents() const { return usesCollisionEvents; }
    // Accumulators from the current count up to count - 1 are sized and zeroed; a smaller
    // count only lowers the number in use. At most two.
    void SetUsesEmitAccumulator(int count);
};

} // namespace QLP
