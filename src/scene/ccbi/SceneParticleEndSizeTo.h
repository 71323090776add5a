#pragma once
// Drives the end size and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleEndSizeTo : public SceneParticlePairTo {
public:
    static SceneParticleEndSizeTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleEndSizeTo"; }
    SceneParticleEndSizeTo* clone() const override;

protected:
    Setting setting() const override { return Setting::EndSize; }
};

} // namespace ccbi
