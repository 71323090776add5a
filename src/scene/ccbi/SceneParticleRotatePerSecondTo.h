#pragma once
// Drives the rotation per second and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleRotatePerSecondTo : public SceneParticlePairTo {
public:
    static SceneParticleRotatePerSecondTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleRotatePerSecondTo"; }
    SceneParticleRotatePerSecondTo* clone() const override;

protected:
    Setting setting() const override { return Setting::RotatePerSecond; }
};

} // namespace ccbi
