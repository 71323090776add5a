#pragma once
// Drives the emission angle and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleAngleTo : public SceneParticlePairTo {
public:
    static SceneParticleAngleTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleAngleTo"; }
    SceneParticleAngleTo* clone() const override;

protected:
    Setting setting() const override { return Setting::Angle; }
};

} // namespace ccbi
