#pragma once
// Drives the end spin and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleEndSpinTo : public QORParticlePairTo {
public:
    static QORParticleEndSpinTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleEndSpinTo"; }
    QORParticleEndSpinTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override { return QORTimelineTargets::Particle::EndSpin; }
};
