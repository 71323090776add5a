#pragma once
// What the picture decoders' fuzz targets do with an input: one of the given format (the
// other decoder has a target of its own) goes through the engine's decoding as a picture
// file or a downloaded picture reaches it, and a picture that decodes becomes a texture.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Image.h"
#include "engine/Texture2D.h"

namespace fuzzsupport {

inline void decodeToTexture(engine::Image::Format format, const uint8_t* data, size_t size) {
    if (engine::Image::detectFormat(data, size) != format) return;
    engine::Image::Pixels pixels;
    std::string error;
    if (!engine::Image::decode(data, size, pixels, true, &error)) return;
    auto* texture = new engine::Texture2D();
    texture->initWithPixels(std::move(pixels));
    texture->release();
}

} // namespace fuzzsupport
