#pragma once
// What both particle-document fuzzers check of a node that read its input: both writers run,
// both readers take their text and bytes back whole, and the binary form is a fixed point
// (the checks have already pulled every value into range, so a second pass changes nothing).

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "particles/QParticleSystem.h"
#include "particles/serialization/ParticleDocument.h"

namespace particlefuzz {

// Stops the run (a fuzzer finding) when a writer's output does not read back as written.
inline void RoundTrip(QLP::QParticleSystem& node, bool textIsFixedPoint) {
    using QLP::ParticleDocument;
    const std::string text = ParticleDocument::WriteJson(node);
    const std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(node);
    std::string error;
    ParticleDocument::NodeHandle fromText = ParticleDocument::NewSystem();
    ParticleDocument::NodeHandle fromBytes = ParticleDocument::NewSystem();
    if (!ParticleDocument::ReadJson(text, *fromText, error)) std::abort();
    if (!ParticleDocument::ReadBinary(bytes, *fromBytes, error)) std::abort();
    if (ParticleDocument::WriteBinary(*fromBytes) != bytes) std::abort();
    // NaN has no JSON form (it is written null and reads 0), so only input that came as text
    // is a fixed point of the JSON pair.
    if (textIsFixedPoint && ParticleDocument::WriteJson(*fromText) != text) std::abort();
}

} // namespace particlefuzz
