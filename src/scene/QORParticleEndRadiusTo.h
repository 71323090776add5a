#pragma once
// Drives the end radius and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleEndRadiusTo : public QORParticlePairTo {
public:
    static QORParticleEndRadiusTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleEndRadiusTo"; }
    QORParticleEndRadiusTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override {
        return QORTimelineTargets::Particle::EndRadius;
    }
};
