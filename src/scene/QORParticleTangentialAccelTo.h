#pragma once
// Drives the tangential acceleration and its variance of the forked particle node to an end pair.

#include "scene/QORParticlePairTo.h"

class QORParticleTangentialAccelTo : public QORParticlePairTo {
public:
    static QORParticleTangentialAccelTo* create(float duration, const engine::Vec2& pair);

    std::string getDescription() const override { return "QORParticleTangentialAccelTo"; }
    QORParticleTangentialAccelTo* clone() const override;

protected:
    QORTimelineTargets::Particle parameter() const override {
        return QORTimelineTargets::Particle::TangentialAccel;
    }
};
