#include "scene/ccbi/SceneParticlePairTo.h"

#include "engine/ParticleSystem.h"

namespace ccbi {
namespace {

using engine::ParticleSystem;
using Getter = float (ParticleSystem::*)() const;
using Setter = void (ParticleSystem::*)(float);

struct FloatPair {
    Getter value;
    Getter variance;
    Setter setValue;
    Setter setVariance;
};

// The settings kept as a value and its variance, in the order of Setting from Speed on.
const FloatPair kFloatPairs[] = {
    {&ParticleSystem::getSpeed, &ParticleSystem::getSpeedVar, &ParticleSystem::setSpeed,
     &ParticleSystem::setSpeedVar},
    {&ParticleSystem::getLife, &ParticleSystem::getLifeVar, &ParticleSystem::setLife,
     &ParticleSystem::setLifeVar},
    {&ParticleSystem::getStartSize, &ParticleSystem::getStartSizeVar, &ParticleSystem::setStartSize,
     &ParticleSystem::setStartSizeVar},
    {&ParticleSystem::getEndSize, &ParticleSystem::getEndSizeVar, &ParticleSystem::setEndSize,
     &ParticleSystem::setEndSizeVar},
    {&ParticleSystem::getStartSpin, &ParticleSystem::getStartSpinVar, &ParticleSystem::setStartSpin,
     &ParticleSystem::setStartSpinVar},
    {&ParticleSystem::getEndSpin, &ParticleSystem::getEndSpinVar, &ParticleSystem::setEndSpin,
     &ParticleSystem::setEndSpinVar},
    {&ParticleSystem::getAngle, &ParticleSystem::getAngleVar, &ParticleSystem::setAngle,
     &ParticleSystem::setAngleVar},
    {&ParticleSystem::getTangentialAccel, &ParticleSystem::getTangentialAccelVar,
     &ParticleSystem::setTangentialAccel, &ParticleSystem::setTangentialAccelVar},
    {&ParticleSystem::getRadialAccel, &ParticleSystem::getRadialAccelVar, &ParticleSystem::setRadialAccel,
     &ParticleSystem::setRadialAccelVar},
    {&ParticleSystem::getStartRadius, &ParticleSystem::getStartRadiusVar, &ParticleSystem::setStartRadius,
     &ParticleSystem::setStartRadiusVar},
    {&ParticleSystem::getEndRadius, &ParticleSystem::getEndRadiusVar, &ParticleSystem::setEndRadius,
     &ParticleSystem::setEndRadiusVar},
    {&ParticleSystem::getRotatePerSecond, &ParticleSystem::getRotatePerSecondVar,
     &ParticleSystem::setRotatePerSecond, &ParticleSystem::setRotatePerSecondVar},
};

const FloatPair& floatPairOf(SceneParticlePairTo::Setting setting) {
    return kFloatPairs[static_cast<int>(setting) - static_cast<int>(SceneParticlePairTo::Setting::Speed)];
}

} // namespace

bool SceneParticlePairTo::initWithDuration(float duration, const engine::Vec2& end) {
    _end = end;
    return ActionInterval::initWithDuration(duration);
}

engine::Vec2 SceneParticlePairTo::getSetting(const ParticleSystem* system, Setting setting) {
    switch (setting) {
    case Setting::PosVar:
        return system->getPosVar();
    case Setting::Gravity:
        return system->getGravity();
    default: {
        const FloatPair& pair = floatPairOf(setting);
        return engine::Vec2((system->*pair.value)(), (system->*pair.variance)());
    }
    }
}

void SceneParticlePairTo::setSetting(ParticleSystem* system, Setting setting, const engine::Vec2& pair) {
    switch (setting) {
    case Setting::PosVar:
        system->setPosVar(pair);
        break;
    case Setting::Gravity:
        system->setGravity(pair);
        break;
    default: {
        const FloatPair& setters = floatPairOf(setting);
        (system->*setters.setValue)(pair.x);
        (system->*setters.setVariance)(pair.y);
        break;
    }
    }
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
