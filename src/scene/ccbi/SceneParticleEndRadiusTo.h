#pragma once
// Drives the end radius and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleEndRadiusTo : public SceneParticlePairTo {
public:
    static SceneParticleEndRadiusTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleEndRadiusTo"; }
    SceneParticleEndRadiusTo* clone() const override;

protected:
    Setting setting() const override { return Setting::EndRadius; }
};

} // namespace ccbi
