#pragma once
// The GL copies of the engine's textures, by texture id: uploaded from the decoded pictures the
// textures hold when first drawn, again when a texture gets new pixels, freed when the texture
// is gone.

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>

#include "engine/Texture2D.h"

namespace engine {
namespace draw {

class TextureUploads {
public:
    TextureUploads() = default;
    ~TextureUploads();
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    // The GL texture for an engine texture id, sampled as recorded (or, without a record, as the
    // texture is set now); 0 when there is no such texture or it has no pixels (the caller draws
    // it as a flat magenta quad).
    GLuint forTexture(uint32_t textureId, const Texture2D::TexParams* sampling = nullptr);
    // One opaque white pixel, for untextured geometry drawn with a program that samples.
    GLuint white();
    // One magenta pixel, for texture uniforms whose texture has no pixels.
    GLuint magenta();

    // Frees the copies of textures that no longer exist.
    void dropGone();

private:
    struct Upload {
        GLuint name = 0;
        uint32_t version = 0;
        Texture2D::TexParams sampling;
    };
    GLuint onePixel(GLuint& slot, const uint8_t rgba[4]);

    std::unordered_map<uint32_t, Upload> _uploads;
    GLuint _white = 0, _magenta = 0;
};

} // namespace draw
} // namespace engine
