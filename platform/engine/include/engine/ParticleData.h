#pragma once
// The particle store: one array per attribute, each of maxCount entries, so the frame update
// runs over plain float arrays. Live particles are packed at the front; the owner keeps the count.

#include <cstddef>

namespace engine {

class ParticleData {
public:
    ParticleData() = default;
    ~ParticleData() { release(); }
    ParticleData(const ParticleData&) = delete;
    ParticleData& operator=(const ParticleData&) = delete;

    // Frees what is held, then allocates every array for count particles, zero-filled. False
    // (and nothing held) when an allocation fails or the count is negative.
    bool init(int count);
    void release();

    // Exchanges the arrays of two stores (a grown store replaces the old one only once it exists).
    void swap(ParticleData& other) noexcept;

    // Particle p2 onto particle p1, every array (the atlas index included).
    void copyParticle(int p1, int p2);

    float* posx = nullptr;
    float* posy = nullptr;
    float* startPosX = nullptr;
    float* startPosY = nullptr;

    float* colorR = nullptr;
    float* colorG = nullptr;
    float* colorB = nullptr;
    float* colorA = nullptr;

    float* deltaColorR = nullptr;
    float* deltaColorG = nullptr;
    float* deltaColorB = nullptr;
    float* deltaColorA = nullptr;

    float* size = nullptr;
    float* deltaSize = nullptr;
    float* rotation = nullptr;
    float* deltaRotation = nullptr;
    float* timeToLive = nullptr;
    unsigned int* atlasIndex = nullptr; // the slot in a batch node

    struct {
        float* dirX = nullptr;
        float* dirY = nullptr;
        float* radialAccel = nullptr;
        float* tangentialAccel = nullptr;
    } modeA; // gravity mode

    struct {
        float* angle = nullptr;            // radians
        float* degreesPerSecond = nullptr; // radians per second, despite the name
        float* radius = nullptr;
        float* deltaRadius = nullptr;
    } modeB; // radius mode

    unsigned int maxCount = 0;

private:
    // Calls f with a reference to every float array.
    template <typename F> void forEachFloatArray(F&& f);
};

} // namespace engine
