/*
 * Stores particles as parallel arrays and keeps those arrays in step while particles are added,
 * moved, copied, blended or converted to packed records. The count is read from position, so a
 * resize has to reach every array in use. The usage flags and the accumulator count decide which
 * optional arrays take part; copying between stores goes by the destination's settings and does
 * not change them. Resizing leaves new elements unset, so whoever grows the store must fill them.
 */
#include "particles/ParticleSystemParticles.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

namespace QLP {

namespace {

// Calls f on every array of the store that is in use.
template <class Store, class F> void ForEachArrayInUse(Store& s, F&& f) {
    f(s.position);
    f(s.velocity);
    f(s.animatedVelocity);
    if (s.usesAxisOfRotation) f(s.axisOfRotation);
    f(s.rotation);
    if (s.usesRotationalSpeed) f(s.rotationalSpeed);
    f(s.size);
    f(s.color);
    f(s.randomSeed);
    f(s.lifetime);
    f(s.startLifetime);
    for (int i = 0; i < s.numEmitAccumulators; ++i)
        f(s.emitAccumulator[i]);
}

// Copies n elements of src to dst from index at. Sizes are the callers' to meet; a caller
// that misses them loses the elements that do not fit rather than memory next to the arrays.
template <class T> void CopyRange(dynamic_array<T>& dst, size_t at, const dynamic_array<T>& src, size_t n) {
    assert(at + n <= dst.size() && n <= src.size());
    n = std::min(n, src.size());
    // Must precede the subtraction below, which is unsigned and would wrap to a huge count if at
    // lay past the end.
    if (at >= dst.size()) return;
    n = std::min(n, dst.size() - at);
    if (n) std::memcpy(static_cast<void*>(dst.data() + at), src.data(), n * sizeof(T));
}

// The next part of an external block: n elements of T.
template <class T> void TakePart(dynamic_array<T>& array, char*& cursor, int n) {
    T* first = reinterpret_cast<T*>(cursor);
    // The array refers to the block's memory rather than to a copy, so the block must outlive its
    // use here.
    array.assign_external(first, first + n);
    cursor += sizeof(T) * static_cast<size_t>(n);
}

} // namespace

void InitializeEmitAccumulator(dynamic_array<float>& accumulator, unsigned n) {
    // Resizing does not set new elements, hence the fill, which also clears any old values.
    accumulator.resize_uninitialized(n);
    std::fill(accumulator.begin(), accumulator.end(), 0.0f);
}

void ParticleSystemParticles::array_resize(size_t n) {
    ForEachArrayInUse(*this, [n](auto& array) { array.resize_uninitialized(n); });
}

void ParticleSystemParticles::AddParticle(const ParticleSystemParticle* p) {
    // The old count is the new particle's index, so it has to be read before the resize. Every
    // array in use then needs a write at i, as the resize leaves that element unset.
    const size_t i = array_size();
    array_resize(i + 1);
    position[i] = p->position;
    velocity[i] = p->velocity;
    animatedVelocity[i] = engine::Vec3(0, 0, 0);
    lifetime[i] = p->lifetime;
    startLifetime[i] = p->startLifetime;
    size[i] = p->size;
    rotation[i] = p->rotation;
    color[i] = p->color;
    randomSeed[i] = p->randomSeed;
    if (usesRotationalSpeed) rotationalSpeed[i] = p->rotationalSpeed;
    if (usesAxisOfRotation) axisOfRotation[i] = p->axisOfRotation;
    for (int k = 0; k < numEmitAccumulators; ++k)
        emitAccumulator[k][i] = 0;
}

void ParticleSystemParticles::element_swap(uint32_t i, uint32_t j) {
    ForEachArrayInUse(*this, [i, j](auto& array) { std::swap(array[i], array[j]); });
}

// Removal uses this with the last particle as src, followed by a resize to one less; other
// particles keep their indices.
void ParticleSystemParticles::element_assign(uint32_t dst, uint32_t src) {
    ForEachArrayInUse(*this, [dst, src](auto& array) { array[dst] = array[src]; });
}

// The usage flags stay as they are, so other must have in use every optional array that this store
// uses; otherwise there is nothing to copy into the resized elements.
void ParticleSystemParticles::array_assign(const ParticleSystemParticles& other) {
    const size_t n = other.array_size();
    auto copy = [n](auto& dst, const auto& src) {
        dst.resize_uninitialized(n);
        CopyRange(dst, 0, src, n);
    };
    copy(position, other.position);
    copy(velocity, other.velocity);
    copy(animatedVelocity, other.animatedVelocity);
    if (usesAxisOfRotation) copy(axisOfRotation, other.axisOfRotation);
    copy(rotation, other.rotation);
    if (usesRotationalSpeed) copy(rotationalSpeed, other.rotationalSpeed);
    copy(size, other.size);
    copy(color, other.color);
    copy(randomSeed, other.randomSeed);
    copy(lifetime, other.lifetime);
    copy(startLifetime, other.startLifetime);
    for (int k = 0; k < numEmitAccumulators; ++k)
        copy(emitAccumulator[k], other.emitAccumulator[k]);
}

// The order of the calls is the block's layout, and it differs from ForEachArrayInUse: the axis
// follows the start lifetime. The block needs 60 bytes per particle without optional parts and 84
// with all of them, so 10 particles take 600 to 840 bytes.
void ParticleSystemParticles::array_assign_external(void* block, int n) {
    char* cursor = static_cast<char*>(block);
    TakePart(position, cursor, n);
    TakePart(velocity, cursor, n);
    TakePart(animatedVelocity, cursor, n);
    TakePart(rotation, cursor, n);
    if (usesRotationalSpeed) TakePart(rotationalSpeed, cursor, n);
    TakePart(size, cursor, n);
    TakePart(color, cursor, n);
    TakePart(randomSeed, cursor, n);
    TakePart(lifetime, cursor, n);
    TakePart(startLifetime, cursor, n);
    if (usesAxisOfRotation) TakePart(axisOfRotation, cursor, n);
    for (int k = 0; k < numEmitAccumulators; ++k)
        TakePart(emitAccumulator[k], cursor, n);
}

// Nothing is resized here. To append 10 particles to 30, resize to 40 first and pass at = 30. When
// an axis or accumulator copy is declined, those elements keep what they held, which after a
// resize is unset, so the caller fills them.
void ParticleSystemParticles::array_merge_preallocated(const ParticleSystemParticles& src, int at,
                                                       bool copyAxisOfRotation, bool copyEmitAccumulators) {
    const size_t n = src.array_size();
    if (n == 0) return;
    const size_t to = static_cast<size_t>(at);
    CopyRange(position, to, src.position, n);
    CopyRange(velocity, to, src.velocity, n);
    CopyRange(animatedVelocity, to, src.animatedVelocity, n);
    CopyRange(rotation, to, src.rotation, n);
    if (usesRotationalSpeed) CopyRange(rotationalSpeed, to, src.rotationalSpeed, n);
    CopyRange(size, to, src.size, n);
    CopyRange(color, to, src.color, n);
    CopyRange(randomSeed, to, src.randomSeed, n);
    CopyRange(lifetime, to, src.lifetime, n);
    CopyRange(startLifetime, to, src.startLifetime, n);
    if (copyAxisOfRotation) CopyRange(axisOfRotation, to, src.axisOfRotation, n);
    if (copyEmitAccumulators)
        for (int k = 0; k < numEmitAccumulators; ++k)
            CopyRange(emitAccumulator[k], to, src.emitAccumulator[k], n);
}

// The count comes from a, so b must hold at least as many particles, in the same order. If a uses
// rotational speed, b and out must use it too. t is not clamped; at t = 0.25, values 2 and 6 give
// 2 · 0.75 + 6 · 0.25 = 3.
void ParticleSystemParticles::array_lerp(ParticleSystemParticles& out, const ParticleSystemParticles& a,
                                         const ParticleSystemParticles& b, float t) {
    const size_t n = a.array_size();
    out.array_resize(n);
    const float s = 1 - t;
    for (size_t i = 0; i < n; ++i) {
        out.position[i] = a.position[i] * s + b.position[i] * t;
        out.velocity[i] = a.velocity[i] * s + b.velocity[i] * t;
        out.animatedVelocity[i] = a.animatedVelocity[i] * s + b.animatedVelocity[i] * t;
        out.rotation[i] = a.rotation[i] * s + b.rotation[i] * t;
        if (a.usesRotationalSpeed)
            out.rotationalSpeed[i] = a.rotationalSpeed[i] * s + b.rotationalSpeed[i] * t;
        out.lifetime[i] = a.lifetime[i] * s + b.lifetime[i] * t;
    }
}

// Writes into existing elements without resizing. Unlike AddParticle, it takes the animated
// velocity and accumulators from the record.
void ParticleSystemParticles::CopyFromArrayAOS(const ParticleSystemParticle* records, int n) {
    for (int i = 0; i < n; ++i) {
        const ParticleSystemParticle& p = records[i];
        const size_t k = static_cast<size_t>(i);
        position[k] = p.position;
        velocity[k] = p.velocity;
        animatedVelocity[k] = p.animatedVelocity;
        if (usesAxisOfRotation) axisOfRotation[k] = p.axisOfRotation;
        rotation[k] = p.rotation;
        if (usesRotationalSpeed) rotationalSpeed[k] = p.rotationalSpeed;
        size[k] = p.size;
        color[k] = p.color;
        randomSeed[k] = p.randomSeed;
        lifetime[k] = p.lifetime;
        startLifetime[k] = p.startLifetime;
        for (int e = 0; e < numEmitAccumulators; ++e)
            emitAccumulator[e][k] = p.emitAccumulator[e];
    }
}

void ParticleSystemParticles::CopyToArrayAOS(ParticleSystemParticle* records, int n) const {
    for (int i = 0; i < n; ++i)
        CopyToRecord(static_cast<size_t>(i), records[i]);
}

// Fields of optional parts that are not in use keep whatever the record already held, so a reused
// record can carry older values there.
void ParticleSystemParticles::CopyToRecord(size_t k, ParticleSystemParticle& p) const {
    p.position = position[k];
    p.velocity = velocity[k];
    p.animatedVelocity = animatedVelocity[k];
    if (usesAxisOfRotation) p.axisOfRotation = axisOfRotation[k];
    p.rotation = rotation[k];
    if (usesRotationalSpeed) p.rotationalSpeed = rotationalSpeed[k];
    p.size = size[k];
    p.color = color[k];
    p.randomSeed = randomSeed[k];
    p.lifetime = lifetime[k];
    p.startLifetime = startLifetime[k];
    for (int e = 0; e < numEmitAccumulators; ++e)
        p.emitAccumulator[e] = emitAccumulator[e][k];
}

void ParticleSystemParticles::SetUsesAxisOfRotation() {
    usesAxisOfRotation = true;
    // The array had no elements while it was off, so it is brought to the particle count here;
    // with the flag set, later resizes include it.
    axisOfRotation.resize_uninitialized(array_size());
    std::fill(axisOfRotation.begin(), axisOfRotation.end(), engine::Vec3(0, 1, 0));
}

void ParticleSystemParticles::SetUsesRotationalSpeed() {
    usesRotationalSpeed = true;
    rotationalSpeed.resize_uninitialized(array_size());
    std::fill(rotationalSpeed.begin(), rotationalSpeed.end(), 0.0f);
}

void ParticleSystemParticles::SetUsesEmitAccumulator(int count) {
    count = std::max(0, std::min(count, kMaxNumEmitAccumulators));
    // Starts at the current count, so going from 1 to 2 leaves the first accumulator's values
    // alone. Lowering the count skips the loop, and raising it again zeroes the arrays that come
    // back.
    for (int k = numEmitAccumulators; k < count; ++k)
        InitializeEmitAccumulator(emitAccumulator[k], static_cast<unsigned>(array_size()));
    numEmitAccumulators = count;
}

} // namespace QLP
