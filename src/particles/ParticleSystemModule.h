#pragma once
// Base of the particle modules, and the conventions they share: particle ranges are [from,
// to); a particle's normalised age is (start lifetime - remaining) / start lifetime, 0 for a
// particle born with no lifetime; a module limiting or damping motion works on velocity plus
// animated velocity and writes back the result minus the animated velocity.

#include <cstdint>

#include "particles/MinMaxCurve.h"

namespace QLP {

class ParticleSystemModule {
public:
    explicit ParticleSystemModule(bool enabledByDefault = false) : enabled(enabledByDefault) {}
    virtual ~ParticleSystemModule() = default;

    bool GetEnabled() const { return enabled; }
    void SetEnabled(bool on) { enabled = on; }

    // "enabled", the first field of every module's document object.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    bool enabled;
};

inline float NormalizedAge(float startLifetime, float lifetime) {
    return startLifetime > 0 ? (startLifetime - lifetime) / startLifetime : 0.0f;
}

} // namespace QLP
