#pragma once
// Drives the tangential acceleration and its variance of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticleTangentialAccelTo : public SceneParticlePairTo {
public:
    static SceneParticleTangentialAccelTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticleTangentialAccelTo"; }
    SceneParticleTangentialAccelTo* clone() const override;

protected:
    Setting setting() const override { return Setting::TangentialAccel; }
};

} // namespace ccbi
