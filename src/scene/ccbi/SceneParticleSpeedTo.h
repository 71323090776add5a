#pragma once
// Drives the speed and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleSpeedTo : public SceneParticlePairTo {
public:
    static SceneParticleSpeedTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleSpeedTo"; }
    SceneParticleSpeedTo* clone() const override;

protected:
    Setting setting() const override { return Setting::Speed; }
};

} // namespace ccbi
