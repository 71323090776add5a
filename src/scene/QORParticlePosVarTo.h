#pragma once
// Drives the position variance (x, y) of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticlePosVarTo : public QORParticlePairTo {
public:
    static QORParticlePosVarTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticlePosVarTo"; }
    QORParticlePosVarTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override { return QORTimelineTargets::Particle::PosVar; }
};
