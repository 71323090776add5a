/*
 * Gives access to a pair setting of the engine's particle system, with direct accessors for a
 * known system and checked ones for a plain node.
 */
#include "scene/ccbi/SceneParticlePairTo.h"

#include "engine/ParticleSystem.h"

using engine::ParticleSystem;

namespace ccbi {

engine::Vec2 SceneParticleTargets::getSetting(const ParticleSystem* system, ParticlePair setting) {
    // The system is dereferenced unchecked, so it must not be null.
    return getParticlePair(*system, setting);
}

void SceneParticleTargets::setSetting(ParticleSystem* system, ParticlePair setting,
                                      const engine::Vec2& pair) {
    setParticlePair(*system, setting, pair);
}

bool SceneParticleTargets::read(engine::Node* node, ParticlePair setting, engine::Vec2* pair) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    // On false the caller's pair is left untouched.
    if (!system) return false;
    *pair = getSetting(system, setting);
    return true;
}

bool SceneParticleTargets::write(engine::Node* node, ParticlePair setting, const engine::Vec2& pair) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    // Null or another node kind changes nothing and reports false.
    if (!system) return false;
    setSetting(system, setting, pair);
    return true;
}

} // namespace ccbi
