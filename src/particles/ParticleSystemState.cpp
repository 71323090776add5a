/*
 * Advances a particle node's cycle clock, clamps its loaded settings and releases the heap data
 * its run-time state holds. The state owns its sub-emitter lists, command buffer and two caches,
 * and the destructor frees them all. Seeds come from one counter shared by all nodes.
 */
#include "particles/ParticleSystemState.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Director.h"
#include "particles/ParticleSystemSubEmitterData.h"
#include "particles/SubEmitterEmitCommand.h"
#include "particles/Transform.h"

namespace QLP {

namespace {
uint32_t gGlobalRandomSeed = 4919;
} // namespace

void ParticleSystemReadOnlyState::CheckConsistency() {
    // A value that is not a number takes the low bound.
    lengthInSec = lengthInSec > kMinLengthInSec ? std::min(lengthInSec, 100000.0f) : kMinLengthInSec;
    startDelay = startDelay > 0 ? startDelay : 0.0f;
    speed = speed > 0 ? speed : 0.0f;
}

float ParticleSystemReadOnlyState::GetRenderScale() const {
    return renderScale * engine::Director::getInstance()->getContentScaleFactor();
}

const engine::Mat4& ParticleSystemState::LocalToWorldNoScaleOf(const engine::Mat4& nodeToWorld) const {
    return noScaleCache.get(nodeToWorld, Transform::LocalToWorldNoScale);
}

ParticleSystemState::~ParticleSystemState() {
    ClearSubEmitterCommandBuffer();
    std::free(cachedForces);
    std::free(cachedCollisionPlanes);
}

void ParticleSystemState::Tick(const ParticleSystemReadOnlyState& settings, float dt) {
    t += dt;
    if (!settings.looping) {
        t = std::min(t, settings.lengthInSec);
    } else if (t > settings.GetSafeLengthInSec()) {
        // With length 5, t = 4.9 and dt = 0.3, t reaches 5.2 and wraps to 0.2. A step longer than
        // a cycle still counts one loop.
        ++numLoops;
        t -= settings.GetSafeLengthInSec();
    }
}

void ParticleSystemState::ClearSubEmitterCommandBuffer() {
    for (SubEmitterList* list : {&subEmittersBirth, &subEmittersCollision, &subEmittersDeath}) {
        delete[] list->data; // with the copied curve keys
        *list = SubEmitterList();
    }
    // Allocated with malloc-style calls, unlike the lists above, which need delete[]. Resetting
    // the fields makes a second call harmless.
    std::free(subEmitterCommands);
    subEmitterCommands = nullptr;
    numSubEmitterCommands = 0;
    maxSubEmitterCommands = 0;
}

void FreeStateCache(void*& cache, int& count) {
    if (!cache) return;
    std::free(cache);
    cache = nullptr;
    count = 0;
}

uint32_t GetGlobalRandomSeed() {
    return ++gGlobalRandomSeed;
}

void ResetGlobalRandomSeed() {
    gGlobalRandomSeed = 4919;
}

std::pair<float, float> CalculateInverseLerpOffsetScale(const std::pair<float, float>& range) {
    // The range (2, 6) gives scale 0.25 and offset -0.5, so 2 maps to 0 and 6 to 1. The two ends
    // must differ.
    const float scale = 1.0f / (range.second - range.first);
    return {scale, -range.first * scale};
}

} // namespace QLP
