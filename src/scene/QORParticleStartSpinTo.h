#pragma once
// Drives the start spin and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleStartSpinTo : public QORParticlePairTo {
public:
    static QORParticleStartSpinTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleStartSpinTo"; }
    QORParticleStartSpinTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override {
        return QORTimelineTargets::Particle::StartSpin;
    }
};
