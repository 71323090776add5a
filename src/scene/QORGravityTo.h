#pragma once
// Drives the gravity (x, y) of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORGravityTo : public QORParticlePairTo {
public:
    static QORGravityTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORGravityTo"; }
    QORGravityTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override { return QORTimelineTargets::Particle::Gravity; }
};
