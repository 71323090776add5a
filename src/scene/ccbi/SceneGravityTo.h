#pragma once
// Drives the gravity (x, y) of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneGravityTo : public SceneParticlePairTo {
public:
    static SceneGravityTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneGravityTo"; }
    SceneGravityTo* clone() const override;

protected:
    Setting setting() const override { return Setting::Gravity; }
};

} // namespace ccbi
