#pragma once
// The engine's shared random engine: a 32-bit Mersenne twister (mt19937, whose output sequence
// is fixed by its definition) with distributions written here, so the same seed gives the same
// game with every standard library.
//
// Draw rules:
// - randomInt(a, b): r = b - a + 1 values. If r == 1 the result is a and nothing is drawn.
//   Otherwise w = the number of bits of r - 1 (the smallest w with 2^w >= r); each try takes
//   one engine output and keeps its low w bits; tries >= r are drawn again; the result is
//   a + try. So 1..100 takes 7 bits per try and redraws tries above 99, and 0..1 takes one bit.
//   When r spans all 32 bits one output is the try.
// - randomFloat(a, b): one engine output u; a + (b - a) * (u / 2^32).
// - randomDouble(a, b): two engine outputs u1, u2; a + (b - a) * ((u1 + u2 * 2^32) / 2^64).
// - rand_0_1() is randomFloat(0, 1); rand_minus1_1() is randomFloat(-1, 1).

#include <cstdint>
#include <random>

namespace engine {

class RandomEngine {
public:
    static RandomEngine& shared();
    void seed(uint32_t value) { _engine.seed(value); }
    uint32_t next() { return static_cast<uint32_t>(_engine()); }
    int randomInt(int min, int max);
    float randomFloat(float min, float max);
    double randomDouble(double min, double max);
    std::mt19937& engine() { return _engine; }

private:
    std::mt19937 _engine{5489u};
};

inline int random(int min, int max) {
    return RandomEngine::shared().randomInt(min, max);
}
inline float random(float min, float max) {
    return RandomEngine::shared().randomFloat(min, max);
}
inline double random(double min, double max) {
    return RandomEngine::shared().randomDouble(min, max);
}
inline float rand_0_1() {
    return RandomEngine::shared().randomFloat(0.0f, 1.0f);
}
inline float rand_minus1_1() {
    return RandomEngine::shared().randomFloat(-1.0f, 1.0f);
}
inline void seedRandom(uint32_t value) {
    RandomEngine::shared().seed(value);
}
// Seeds the shared engine from the device's own random source. The library's load entry does
// this, so that two installs do not draw alike (a phone's engine is not seeded the same on every
// install); a fixed seed given later (the host's --seed, a test) replaces it.
void seedRandomFromDevice();

} // namespace engine
