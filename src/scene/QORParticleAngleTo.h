#pragma once
// Drives the emission angle and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleAngleTo : public QORParticlePairTo {
public:
    static QORParticleAngleTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleAngleTo"; }
    QORParticleAngleTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override { return QORTimelineTargets::Particle::Angle; }
};
