#pragma once
// Drives the end spin and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleEndSpinTo : public SceneParticlePairTo {
public:
    static SceneParticleEndSpinTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleEndSpinTo"; }
    SceneParticleEndSpinTo* clone() const override;

protected:
    Setting setting() const override { return Setting::EndSpin; }
};

} // namespace ccbi
