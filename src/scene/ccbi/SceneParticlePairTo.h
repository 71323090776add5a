#pragma once
// The particle actions of ".ccbi" timelines, on the engine's particle system (a node that is
// not one, the game's forked emitter included, is left alone): one class per emitter setting,
// all of one template.

#include "engine/Math.h"
#include "scene/ParticlePairTo.h"

namespace engine {
class Node;
class ParticleSystem;
} // namespace engine

namespace ccbi {

struct SceneParticleTargets {
    static constexpr const char* kActionPrefix = "Scene";

    // The setting's pair on a system, and its change.
    static engine::Vec2 getSetting(const engine::ParticleSystem* system, ParticlePair setting);
    static void setSetting(engine::ParticleSystem* system, ParticlePair setting, const engine::Vec2& pair);

    static bool read(engine::Node* node, ParticlePair setting, engine::Vec2* pair);
    static bool write(engine::Node* node, ParticlePair setting, const engine::Vec2& pair);
};

using SceneParticlePairTo = ParticlePairToBase<SceneParticleTargets>;

using SceneParticlePosVarTo = ParticlePairTo<SceneParticleTargets, ParticlePair::PosVar>;
using SceneGravityTo = ParticlePairTo<SceneParticleTargets, ParticlePair::Gravity>;
using SceneParticleSpeedTo = ParticlePairTo<SceneParticleTargets, ParticlePair::Speed>;
using SceneParticleLifeTo = ParticlePairTo<SceneParticleTargets, ParticlePair::Life>;
using SceneParticleStartSizeTo = ParticlePairTo<SceneParticleTargets, ParticlePair::StartSize>;
using SceneParticleEndSizeTo = ParticlePairTo<SceneParticleTargets, ParticlePair::EndSize>;
using SceneParticleStartSpinTo = ParticlePairTo<SceneParticleTargets, ParticlePair::StartSpin>;
using SceneParticleEndSpinTo = ParticlePairTo<SceneParticleTargets, ParticlePair::EndSpin>;
using SceneParticleAngleTo = ParticlePairTo<SceneParticleTargets, ParticlePair::Angle>;
using SceneParticleTangentialAccelTo = ParticlePairTo<SceneParticleTargets, ParticlePair::TangentialAccel>;
using SceneParticleRadialAccelTo = ParticlePairTo<SceneParticleTargets, ParticlePair::RadialAccel>;
using SceneParticleStartRadiusTo = ParticlePairTo<SceneParticleTargets, ParticlePair::StartRadius>;
using SceneParticleEndRadiusTo = ParticlePairTo<SceneParticleTargets, ParticlePair::EndRadius>;
using SceneParticleRotatePerSecondTo = ParticlePairTo<SceneParticleTargets, ParticlePair::RotatePerSecond>;

} // namespace ccbi
