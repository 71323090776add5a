#pragma once
// Makes a child system a sub-emitter of its parent: when it fires (at a parent particle's
// birth, collision or death) and which of the parent particle's values its new particles
// inherit.

#include <cstdint>

#include "particles/ParticleSystemModule.h"

namespace QLP {

enum ParticleSystemSubType {
    kParticleSystemSubTypeBirth = 0,
    kParticleSystemSubTypeCollision = 1, // listed, never emitted
    kParticleSystemSubTypeDeath = 2,
};

enum SubEmitterInheritFlag : uint32_t {
    kInheritColor = 1u << 0,
    kInheritSize = 1u << 1,
    kInheritRotation = 1u << 2,
    kInheritLifetime = 1u << 3,
    kInheritDuration = 1u << 4,
};

class SubEmitterModule : public ParticleSystemModule {
public:
    int32_t subEmitterType = kParticleSystemSubTypeBirth;
    uint32_t inheritFlags = 0;

    // The type alone: the inherit switches are not carried.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    // Sets or clears one flag, leaving the others.
    void SetInherit(SubEmitterInheritFlag flag, bool on) {
        inheritFlags = on ? inheritFlags | flag : inheritFlags & ~flag;
    }
    bool GetInherit(SubEmitterInheritFlag flag) const { return (inheritFlags & flag) != 0; }
};

} // namespace QLP
