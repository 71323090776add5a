#pragma once
// Drives the start size and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleStartSizeTo : public QORParticlePairTo {
public:
    static QORParticleStartSizeTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleStartSizeTo"; }
    QORParticleStartSizeTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override {
        return QORTimelineTargets::Particle::StartSize;
    }
};
