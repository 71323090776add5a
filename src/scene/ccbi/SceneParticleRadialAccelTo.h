#pragma once
// Drives the radial acceleration and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleRadialAccelTo : public SceneParticlePairTo {
public:
    static SceneParticleRadialAccelTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleRadialAccelTo"; }
    SceneParticleRadialAccelTo* clone() const override;

protected:
    Setting setting() const override { return Setting::RadialAccel; }
};

} // namespace ccbi
