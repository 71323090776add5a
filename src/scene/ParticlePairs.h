#pragma once
// The emitter parameters that timelines animate as pairs: (value, variance), or (x, y) for
// gravity and position variance. Both readers' particle actions drive them, on the engine's
// particle system and on the game's fork alike (the two share these accessor names).

#include "engine/Math.h"

enum class ParticlePair {
    PosVar,
    Gravity,
    Speed,
    Life,
    StartSize,
    EndSize,
    StartSpin,
    EndSpin,
    Angle,
    TangentialAccel,
    RadialAccel,
    StartRadius,
    EndRadius,
    RotatePerSecond,
};

template <class System> engine::Vec2 getParticlePair(const System& p, ParticlePair which) {
    using P = ParticlePair;
    switch (which) {
    case P::PosVar:
        return p.getPosVar();
    case P::Gravity:
        return p.getGravity();
    case P::Speed:
        return {p.getSpeed(), p.getSpeedVar()};
    case P::Life:
        return {p.getLife(), p.getLifeVar()};
    case P::StartSize:
        return {p.getStartSize(), p.getStartSizeVar()};
    case P::EndSize:
        return {p.getEndSize(), p.getEndSizeVar()};
    case P::StartSpin:
        return {p.getStartSpin(), p.getStartSpinVar()};
    case P::EndSpin:
        return {p.getEndSpin(), p.getEndSpinVar()};
    case P::Angle:
        return {p.getAngle(), p.getAngleVar()};
    case P::TangentialAccel:
        return {p.getTangentialAccel(), p.getTangentialAccelVar()};
    case P::RadialAccel:
        return {p.getRadialAccel(), p.getRadialAccelVar()};
    case P::StartRadius:
        return {p.getStartRadius(), p.getStartRadiusVar()};
    case P::EndRadius:
        return {p.getEndRadius(), p.getEndRadiusVar()};
    case P::RotatePerSecond:
        return {p.getRotatePerSecond(), p.getRotatePerSecondVar()};
    }
    return {};
}

template <class System> void setParticlePair(System& p, ParticlePair which, const engine::Vec2& v) {
    using P = ParticlePair;
    switch (which) {
    case P::PosVar:
        p.setPosVar(v);
        break;
    case P::Gravity:
        p.setGravity(v);
        break;
    case P::Speed:
        p.setSpeed(v.x), p.setSpeedVar(v.y);
        break;
    case P::Life:
        p.setLife(v.x), p.setLifeVar(v.y);
        break;
    case P::StartSize:
        p.setStartSize(v.x), p.setStartSizeVar(v.y);
        break;
    case P::EndSize:
        p.setEndSize(v.x), p.setEndSizeVar(v.y);
        break;
    case P::StartSpin:
        p.setStartSpin(v.x), p.setStartSpinVar(v.y);
        break;
    case P::EndSpin:
        p.setEndSpin(v.x), p.setEndSpinVar(v.y);
        break;
    case P::Angle:
        p.setAngle(v.x), p.setAngleVar(v.y);
        break;
    case P::TangentialAccel:
        p.setTangentialAccel(v.x), p.setTangentialAccelVar(v.y);
        break;
    case P::RadialAccel:
        p.setRadialAccel(v.x), p.setRadialAccelVar(v.y);
        break;
    case P::StartRadius:
        p.setStartRadius(v.x), p.setStartRadiusVar(v.y);
        break;
    case P::EndRadius:
        p.setEndRadius(v.x), p.setEndRadiusVar(v.y);
        break;
    case P::RotatePerSecond:
        p.setRotatePerSecond(v.x), p.setRotatePerSecondVar(v.y);
        break;
    }
}
