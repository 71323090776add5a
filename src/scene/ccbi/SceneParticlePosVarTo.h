#pragma once
// Drives the position variance (x, y) of the engine's particle system to an end pair.

#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {

class SceneParticlePosVarTo : public SceneParticlePairTo {
public:
    static SceneParticlePosVarTo* create(float duration, const engine::Vec2& end);

    std::string getDescription() const override { return "SceneParticlePosVarTo"; }
    SceneParticlePosVarTo* clone() const override;

protected:
    Setting setting() const override { return Setting::PosVar; }
};

} // namespace ccbi
