#pragma once
// Drives the start size and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleStartSizeTo : public SceneParticlePairTo {
public:
    static SceneParticleStartSizeTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleStartSizeTo"; }
    SceneParticleStartSizeTo* clone() const override;

protected:
    Setting setting() const override { return Setting::StartSize; }
};

} // namespace ccbi
