#include "scene/ccbi/SceneParticlePairTo.h"

#include "engine/ParticleSystem.h"

using engine::ParticleSystem;

namespace ccbi {

bool SceneParticlePairTo::initWithDuration(float duration, const engine::Vec2& end) {
    _end = end;
    return ActionInterval::initWithDuration(duration);
}

engine::Vec2 SceneParticlePairTo::getSetting(const ParticleSystem* system, Setting setting) {
    return getParticlePair(*system, setting);
}

void SceneParticlePairTo::setSetting(ParticleSystem* system, Setting setting, const engine::Vec2& pair) {
    setParticlePair(*system, setting, pair);
}

void SceneParticlePairTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _system = dynamic_cast<ParticleSystem*>(target);
    _start = _system ? getSetting(_system, setting()) : engine::Vec2();
    _delta = engine::Vec2(_end.x - _start.x, _end.y - _start.y);
}

void SceneParticlePairTo::update(float t) {
    if (!_system || _target != _system) return;
    setSetting(_system, setting(), engine::Vec2(_start.x + t * _delta.x, _start.y + t * _delta.y));
}

SceneParticlePairTo* SceneParticlePairTo::reverse() const {
    return nullptr;
}

} // namespace ccbi
