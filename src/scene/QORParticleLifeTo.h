#pragma once
// Drives the life and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleLifeTo : public QORParticlePairTo {
public:
    static QORParticleLifeTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleLifeTo"; }
    QORParticleLifeTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override { return QORTimelineTargets::Particle::Life; }
};
