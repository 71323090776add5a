#pragma once
// Drives the life and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleLifeTo : public SceneParticlePairTo {
public:
    static SceneParticleLifeTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleLifeTo"; }
    SceneParticleLifeTo* clone() const override;

protected:
    Setting setting() const override { return Setting::Life; }
};

} // namespace ccbi
