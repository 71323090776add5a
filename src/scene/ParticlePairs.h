/*
 * Lets code address an animated emitter parameter by one enum value and treat it as a
 * two-component vector, whichever accessors lie behind it. A timeline's property name is looked up
 * in a constant table to get the enum value; that value then selects the table row, the getters
 * and the setters. What getParticlePair returns can go back into setParticlePair unchanged, which
 * holds as long as both switches map each value to matching accessors. The table's order is
 * checked at compile time, and nothing here keeps state at run time.
 */
#pragma once
// The emitter parameters that timelines animate as pairs: (value, variance), or (x, y) for
// gravity and position variance. Both readers' particle actions drive them, on the engine's
// particle system and on the game's fork alike (the two share these accessor names).

#include <cstddef>
#include <optional>
#include <string>

#include "engine/Math.h"

// The enumerators run from 0 to 13 and double as indexes into kParticlePairRows. A new one needs a
// row at the same position and a case in both switches; without the cases, reading gives the
// fallback value and writing does nothing.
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

// Per pair, in the order above: the timeline property that animates it, and the name of its
// action classes after the reader's prefix ("QOR", "Scene").
struct ParticlePairRow {
    ParticlePair pair;
    const char* property;
    const char* action;
};

inline constexpr ParticlePairRow kParticlePairRows[] = {
    {ParticlePair::PosVar, "posVar", "ParticlePosVarTo"},
    {ParticlePair::Gravity, "gravity", "GravityTo"},
    {ParticlePair::Speed, "speed", "ParticleSpeedTo"},
    {ParticlePair::Life, "life", "ParticleLifeTo"},
    {ParticlePair::StartSize, "startSize", "ParticleStartSizeTo"},
    {ParticlePair::EndSize, "endSize", "ParticleEndSizeTo"},
    {ParticlePair::StartSpin, "startSpin", "ParticleStartSpinTo"},
    {ParticlePair::EndSpin, "endSpin", "ParticleEndSpinTo"},
    {ParticlePair::Angle, "angle", "ParticleAngleTo"},
    {ParticlePair::TangentialAccel, "tangentialAccel", "ParticleTangentialAccelTo"},
    {ParticlePair::RadialAccel, "radialAccel", "ParticleRadialAccelTo"},
    {ParticlePair::StartRadius, "startRadius", "ParticleStartRadiusTo"},
    {ParticlePair::EndRadius, "endRadius", "ParticleEndRadiusTo"},
    {ParticlePair::RotatePerSecond, "rotatePerSecond", "ParticleRotatePerSecondTo"},
};

inline constexpr std::size_t kParticlePairCount = sizeof(kParticlePairRows) / sizeof(kParticlePairRows[0]);

// Evaluated by the compiler for the assertion below. Swapping the first two rows, for example,
// puts Gravity (1) at index 0, so the comparison fails and the build stops instead of a name being
// tied to the wrong parameter.
constexpr bool particlePairRowsInOrder() {
    for (std::size_t i = 0; i < kParticlePairCount; ++i)
        if (static_cast<std::size_t>(kParticlePairRows[i].pair) != i) return false;
    return true;
}
static_assert(particlePairRowsInOrder(), "one row per pair, in the enum's order");

constexpr const ParticlePairRow& particlePairRow(ParticlePair which) {
    // There is no bounds check, so the value must be a real enumerator. Speed is 2 and picks the
    // third row, which the assertion above proves to be its own.
    return kParticlePairRows[static_cast<std::size_t>(which)];
}

// The pair a timeline property animates; none for a property that is not an emitter pair.
inline std::optional<ParticlePair> particlePairOfProperty(const std::string& property) {
    // A linear scan that compares text exactly, case included: "speed" gives Speed, while "Speed"
    // gives nothing.
    for (const ParticlePairRow& row : kParticlePairRows)
        if (property == row.property) return row.pair;
    return std::nullopt;
}

// System is bound by accessor names alone, so particle classes without a common base both work.
template <class System> engine::Vec2 getParticlePair(const System& p, ParticlePair which) {
    using P = ParticlePair;
    switch (which) {
    case P::PosVar:
        // Position variance and gravity are vectors in the system already and pass through whole;
        // the scalar cases pack two getters into one vector.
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
    // Reached only with a value outside the enumerators, since each case returns.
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
        // x is the value and y the variance, the order getParticlePair packs them in: (120, 30)
        // sets speed 120 and variance 30. The comma operator runs the left call first.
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
