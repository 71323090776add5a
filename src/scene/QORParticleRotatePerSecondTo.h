#pragma once
// Drives the rotation per second and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleRotatePerSecondTo : public QORParticlePairTo {
public:
    static QORParticleRotatePerSecondTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleRotatePerSecondTo"; }
    QORParticleRotatePerSecondTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override {
        return QORTimelineTargets::Particle::RotatePerSecond;
    }
};
