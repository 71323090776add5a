// Feeds arbitrary bytes to the particle-system binary reader: read into a fresh node (cut or
// overlong input is refused but still read as far as it goes), then written in both forms and
// read back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ParticleRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QLP::ParticleDocument::NodeHandle node = QLP::ParticleDocument::NewSystem();
    std::string error;
    QLP::ParticleDocument::ReadBinary(std::vector<uint8_t>(data, data + size), *node, error);
    particlefuzz::RoundTrip(*node, false);
    return 0;
}
