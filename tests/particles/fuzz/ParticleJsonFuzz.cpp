// Feeds arbitrary text to the particle-system document reader as a caller would: parsed whole
// or refused, read into a fresh node, then written in both forms and read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ParticleRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    QLP::ParticleDocument::NodeHandle node = QLP::ParticleDocument::NewSystem();
    std::string error;
    if (QLP::ParticleDocument::ReadJson(text, *node, error)) particlefuzz::RoundTrip(*node, true);
    return 0;
}
