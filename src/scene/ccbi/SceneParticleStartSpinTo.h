#pragma once
// Drives the start spin and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleStartSpinTo : public SceneParticlePairTo {
public:
    static SceneParticleStartSpinTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleStartSpinTo"; }
    SceneParticleStartSpinTo* clone() const override;

protected:
    Setting setting() const override { return Setting::StartSpin; }
};

} // namespace ccbi
