/*
 * Stores particles as parallel arrays, one per property, so that entry i of every array belongs to
 * particle i. Allocation, release and copying go through forEachFloatArray, which hands out the
 * array pointers themselves so they can be replaced.
 */
#include "engine/ParticleData.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace engine {

// A new float array has to be listed here and in swap as well; otherwise it is never allocated or
// does not travel with its particle.
template <typename F> void ParticleData::forEachFloatArray(F&& f) {
    for (float** array : {&posx,
                          &posy,
                          &startPosX,
                          &startPosY,
                          &colorR,
                          &colorG,
                          &colorB,
                          &colorA,
                          &deltaColorR,
                          &deltaColorG,
                          &deltaColorB,
                          &deltaColorA,
                          &size,
                          &deltaSize,
                          &rotation,
                          &deltaRotation,
                          &timeToLive,
                          &modeA.dirX,
                          &modeA.dirY,
                          &modeA.radialAccel,
                          &modeA.tangentialAccel,
                          &modeB.angle,
                          &modeB.degreesPerSecond,
                          &modeB.radius,
                          &modeB.deltaRadius})
        f(*array);
}

bool ParticleData::init(int count) {
    // Frees what the store held before, so existing contents are lost even when the new allocation
    // fails.
    release();
    if (count < 0) return false;
    // At least one entry, so an empty store still has arrays to point at.
    const size_t n = count > 0 ? static_cast<size_t>(count) : 1;
    bool ok = true;
    forEachFloatArray([&](float*& array) {
        // The loop goes on after a failure, so every pointer ends up either valid or null and
        // release can free them all.
        array = static_cast<float*>(std::calloc(n, sizeof(float)));
        ok = ok && array;
    });
    atlasIndex = static_cast<unsigned int*>(std::calloc(n, sizeof(unsigned int)));
    if (!ok || !atlasIndex) {
        release();
        return false;
    }
    // Keeps the requested count, which is 0 for an empty store although one entry was allocated.
    maxCount = static_cast<unsigned int>(count);
    return true;
}

void ParticleData::release() {
    forEachFloatArray([](float*& array) {
        std::free(array);
        array = nullptr;
    });
    std::free(atlasIndex);
    atlasIndex = nullptr;
    maxCount = 0;
}

// Exchanges pointers only, so it costs the same for any number of particles and cannot fail.
void ParticleData::swap(ParticleData& other) noexcept {
    std::swap(posx, other.posx);
    std::swap(posy, other.posy);
    std::swap(startPosX, other.startPosX);
    std::swap(startPosY, other.startPosY);
    std::swap(colorR, other.colorR);
    std::swap(colorG, other.colorG);
    std::swap(colorB, other.colorB);
    std::swap(colorA, other.colorA);
    std::swap(deltaColorR, other.deltaColorR);
    std::swap(deltaColorG, other.deltaColorG);
    std::swap(deltaColorB, other.deltaColorB);
    std::swap(deltaColorA, other.deltaColorA);
    std::swap(size, other.size);
    std::swap(deltaSize, other.deltaSize);
    std::swap(rotation, other.rotation);
    std::swap(deltaRotation, other.deltaRotation);
    std::swap(timeToLive, other.timeToLive);
    std::swap(atlasIndex, other.atlasIndex);
    std::swap(modeA, other.modeA);
    std::swap(modeB, other.modeB);
    std::swap(maxCount, other.maxCount);
}

// Overwrites p1 with p2 and leaves p2 as it was. Neither index is checked against maxCount.
void ParticleData::copyParticle(int p1, int p2) {
    forEachFloatArray([p1, p2](float*& array) { array[p1] = array[p2]; });
    atlasIndex[p1] = atlasIndex[p2];
}

} // namespace engine
