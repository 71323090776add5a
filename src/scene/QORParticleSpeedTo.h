#pragma once
// Drives the speed and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleSpeedTo : public QORParticlePairTo {
public:
    static QORParticleSpeedTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleSpeedTo"; }
    QORParticleSpeedTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override { return QORTimelineTargets::Particle::Speed; }
};
