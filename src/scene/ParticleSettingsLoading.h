/*
 * Turns a property name and its value into setter calls on a particle system. There is one static
 * function per value type: it compares the name with those it knows, calls the setters on a match
 * and returns true, or returns false having changed nothing. applyFrame stands apart: it takes no
 * name and reports nothing, so its caller must have matched the property already.
 */
#pragma once
// The emitter settings a scene file gives a particle node, shared by the loaders of the engine's
// quad particle system and of the game's fork (the same settings under the same names). Each
// apply returns whether the name was one of its own; the loader hands any other to its base.

#include "engine/Math.h"
#include "engine/SpriteFrame.h"
#include "scene/LoaderNames.h"
#include "scene/NodeLoader.h"

// A stateless set of functions for any class with these setters and the nested Mode and
// PositionType types. The system pointer must not be null, as no function here tests it.
template <class System> struct ParticleSettingsLoading {
    using FloatSetter = void (System::*)(float);

    // emitterMode, positionType (the emitter's own numbering).
    static bool applyIntegerLabeled(System* system, const char* name, int value) {
        if (isPropertyName(name, "emitterMode")) {
            // The number is cast without a range check, so the file must hold one of
            // System::Mode's own values. The same goes for the position type below.
            system->setEmitterMode(static_cast<typename System::Mode>(value));
        } else if (isPropertyName(name, "positionType")) {
            system->setPositionType(static_cast<typename System::PositionType>(value));
        } else {
            return false;
        }
        return true;
    }

    static bool applyPoint(System* system, const char* name, const engine::Vec2& point) {
        // Both settings are vectors in the system and are set by one call, unlike the value and
        // variance pairs of applyFloatVar.
        if (isPropertyName(name, "posVar")) {
            system->setPosVar(point);
        } else if (isPropertyName(name, "gravity")) {
            system->setGravity(point);
        } else {
            return false;
        }
        return true;
    }

    static bool applyFloat(System* system, const char* name, float value) {
        if (isPropertyName(name, "emissionRate")) {
            system->setEmissionRate(value);
        } else if (isPropertyName(name, "duration")) {
            system->setDuration(value);
        } else {
            return false;
        }
        return true;
    }

    static bool applyInteger(System* system, const char* name, int value) {
        if (!isPropertyName(name, "totalParticles")) return false;
        const int count = engine::checkedParticleCount(value, "a scene file");
        // A negative result means the count was not accepted, and the system keeps the total it
        // had.
        if (count >= 0) system->setTotalParticles(count);
        // The name was recognised whatever became of the count, so the caller must not pass it on.
        return true;
    }

    // A setting and its variance: value first, then the variance.
    static bool applyFloatVar(System* system, const char* name, const NodeLoader::FloatPair& floatVar) {
        struct Pair {
            const char* name;
            FloatSetter value;
            FloatSetter variance;
        };
        // Each row ties a name to two member function pointers, and the table is shared by all
        // calls for one System. A new setting needs only a row, but both its setters must take a
        // float and return void to fit FloatSetter.
        static const Pair pairs[] = {
            {"life", &System::setLife, &System::setLifeVar},
            {"startSize", &System::setStartSize, &System::setStartSizeVar},
            {"endSize", &System::setEndSize, &System::setEndSizeVar},
            {"startSpin", &System::setStartSpin, &System::setStartSpinVar},
            {"endSpin", &System::setEndSpin, &System::setEndSpinVar},
            {"angle", &System::setAngle, &System::setAngleVar},
            {"speed", &System::setSpeed, &System::setSpeedVar},
            {"tangentialAccel", &System::setTangentialAccel, &System::setTangentialAccelVar},
            {"radialAccel", &System::setRadialAccel, &System::setRadialAccelVar},
            {"startRadius", &System::setStartRadius, &System::setStartRadiusVar},
            {"endRadius", &System::setEndRadius, &System::setEndRadiusVar},
            {"rotatePerSecond", &System::setRotatePerSecond, &System::setRotatePerSecondVar},
        };
        for (const Pair& pair : pairs) {
            // The names in the table are distinct, so at most one row applies. "life" with the
            // pair (2, 0.5) becomes setLife(2) and then setLifeVar(0.5).
            if (!isPropertyName(name, pair.name)) continue;
            (system->*pair.value)(floatVar[0]);
            (system->*pair.variance)(floatVar[1]);
            return true;
        }
        return false;
    }

    static bool applyColor4FVar(System* system, const char* name, const NodeLoader::Color4FPair& colors) {
        if (isPropertyName(name, "startColor")) {
            // Index 0 holds the colour and index 1 its variance, the same layout as the float
            // pairs.
            system->setStartColor(colors[0]);
            system->setStartColorVar(colors[1]);
        } else if (isPropertyName(name, "endColor")) {
            system->setEndColor(colors[0]);
            system->setEndColorVar(colors[1]);
        } else {
            return false;
        }
        return true;
    }

    static bool applyCheck(System* system, const char* name, bool check) {
        if (!isPropertyName(name, "emitFirstFrameEnabled")) return false;
        system->setEmitFirstFrameEnabled(check);
        return true;
    }

    static bool applyBlendFunc(System* system, const char* name, const engine::BlendFunc& blendFunc) {
        if (!isPropertyName(name, "blendFunc")) return false;
        system->setBlendFunc(blendFunc);
        return true;
    }

    // The frame's part of its texture, rotated and trimmed as in its sheet; none changes nothing.
    static void applyFrame(System* system, engine::SpriteFrame* frame) {
        if (!frame) return;
        // The rect, rotation, offset and original size describe a place in this one texture, so
        // they are handed over together with it in a single call.
        system->setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(),
                                   frame->getOffset(), frame->getOriginalSize());
    }
};
