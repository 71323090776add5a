#pragma once
// Drives the start radius and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleStartRadiusTo : public QORParticlePairTo {
public:
    static QORParticleStartRadiusTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleStartRadiusTo"; }
    QORParticleStartRadiusTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override {
        return QORTimelineTargets::Particle::StartRadius;
    }
};
