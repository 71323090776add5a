#pragma once
// Drives the start radius and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleStartRadiusTo : public SceneParticlePairTo {
public:
    static SceneParticleStartRadiusTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleStartRadiusTo"; }
    SceneParticleStartRadiusTo* clone() const override;

protected:
    Setting setting() const override { return Setting::StartRadius; }
};

} // namespace ccbi
