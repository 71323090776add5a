#pragma once
// Drives the end size and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleEndSizeTo : public QORParticlePairTo {
public:
    static QORParticleEndSizeTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleEndSizeTo"; }
    QORParticleEndSizeTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override { return QORTimelineTargets::Particle::EndSize; }
};
