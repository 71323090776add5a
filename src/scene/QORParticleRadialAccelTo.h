#pragma once
// Drives the radial acceleration and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleRadialAccelTo : public QORParticlePairTo {
public:
    static QORParticleRadialAccelTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleRadialAccelTo"; }
    QORParticleRadialAccelTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override {
        return QORTimelineTargets::Particle::RadialAccel;
    }
};
