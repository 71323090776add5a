/*
 * Binds the shared pair-tween templates to the node kind reached through QORTimelineTargets. The
 * struct is the policy: it supplies the read, the write and a name prefix, and each alias then
 * fixes which pair is driven. A further pair needs one more alias and no new logic.
 */
#pragma once
// The particle actions of the game's timelines, on the forked particle node (reached through
// QORTimelineTargets, so a node of another kind is left alone): one class per emitter pair,
// all of one template.

#include "scene/ParticlePairTo.h"
#include "scene/QORTimelineTargets.h"

// Holds no state; its static members are found by name through the template argument, so their
// names and signatures have to match what the template calls.
struct QORParticleTargets {
    static constexpr const char* kActionPrefix = "QOR";

    // Fills the caller's pair through the pointer and hands back the helper's success flag
    // unchanged.
    static bool read(engine::Node* node, ParticlePair which, engine::Vec2* pair) {
        return QORTimelineTargets::getParticle(node, which, pair);
    }
    // Takes the same selector as read, so both ends of a tween address one pair.
    static bool write(engine::Node* node, ParticlePair which, const engine::Vec2& pair) {
        return QORTimelineTargets::setParticle(node, which, pair);
    }
};

using QORParticlePairTo = ParticlePairToBase<QORParticleTargets>;

using QORParticlePosVarTo = ParticlePairTo<QORParticleTargets, ParticlePair::PosVar>;
using QORGravityTo = ParticlePairTo<QORParticleTargets, ParticlePair::Gravity>;
using QORParticleSpeedTo = ParticlePairTo<QORParticleTargets, ParticlePair::Speed>;
using QORParticleLifeTo = ParticlePairTo<QORParticleTargets, ParticlePair::Life>;
using QORParticleStartSizeTo = ParticlePairTo<QORParticleTargets, ParticlePair::StartSize>;
using QORParticleEndSizeTo = ParticlePairTo<QORParticleTargets, ParticlePair::EndSize>;
using QORParticleStartSpinTo = ParticlePairTo<QORParticleTargets, ParticlePair::StartSpin>;
using QORParticleEndSpinTo = ParticlePairTo<QORParticleTargets, ParticlePair::EndSpin>;
using QORParticleAngleTo = ParticlePairTo<QORParticleTargets, ParticlePair::Angle>;
using QORParticleTangentialAccelTo = ParticlePairTo<QORParticleTargets, ParticlePair::TangentialAccel>;
using QORParticleRadialAccelTo = ParticlePairTo<QORParticleTargets, ParticlePair::RadialAccel>;
using QORParticleStartRadiusTo = ParticlePairTo<QORParticleTargets, ParticlePair::StartRadius>;
using QORParticleEndRadiusTo = ParticlePairTo<QORParticleTargets, ParticlePair::EndRadius>;
using QORParticleRotatePerSecondTo = ParticlePairTo<QORParticleTargets, ParticlePair::RotatePerSecond>;
