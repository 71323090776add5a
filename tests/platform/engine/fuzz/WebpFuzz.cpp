// Feeds arbitrary bytes to the engine's WEBP decoding (DecodeToTexture.h). Seeds: the sample
// content's sheet pictures.
#include <cstddef>
#include <cstdint>

#include "platform/engine/fuzz/DecodeToTexture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::decodeToTexture(engine::Image::Format::WEBP, data, size);
    return 0;
}
