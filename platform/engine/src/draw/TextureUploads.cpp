/*
 * Keeps one GL texture for each engine texture id that has been drawn and hands back its name.
 * forTexture compares the stored pixel version and sampling with what is wanted, and uploads or
 * sets parameters only where they differ. The one-pixel textures are made on first request and
 * live until the destructor. Calls that reach the GL, the destructor included, need the context
 * current in which the names were made, and they may change the GL_TEXTURE_2D binding.
 */
#include "draw/TextureUploads.h"

namespace engine {
namespace draw {

namespace {
// Filters and wraps GL knows; anything else samples linear and clamped. The copies have no
// mipmaps, so a mipmapped minifying filter samples the picture itself, as its base does.
GLint filterOf(uint32_t value) {
    switch (value) {
    case GL_NEAREST:
    case GL_NEAREST_MIPMAP_NEAREST:
    case GL_NEAREST_MIPMAP_LINEAR:
        return GL_NEAREST;
    default:
        return GL_LINEAR;
    }
}

GLint wrapOf(uint32_t value) {
    return value == GL_REPEAT || value == GL_MIRRORED_REPEAT ? static_cast<GLint>(value) : GL_CLAMP_TO_EDGE;
}

void setSampling(const Texture2D::TexParams& p) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterOf(p.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterOf(p.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapOf(p.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapOf(p.wrapT));
}

Texture2D::TexParams nearestClamped() {
    Texture2D::TexParams p;
    p.minFilter = p.magFilter = GL_NEAREST;
    return p;
}
} // namespace

TextureUploads::~TextureUploads() {
    for (auto& entry : _uploads)
        glDeleteTextures(1, &entry.second.name);
    if (_white) glDeleteTextures(1, &_white);
    if (_magenta) glDeleteTextures(1, &_magenta);
}

GLuint TextureUploads::forTexture(uint32_t textureId, const Texture2D::TexParams* sampling) {
    const Texture2D* texture = textureId ? Texture2D::findByName(textureId) : nullptr;
    if (!texture || texture->getPixels().empty()) return 0;
    const Texture2D::TexParams& wanted = sampling ? *sampling : texture->getTexParameters();
    Upload& upload = _uploads[textureId];
    if (upload.name && upload.version == texture->getPixelsVersion()) {
        // Two draws of one texture with different filters share the copy: each switch costs a bind
        // and four parameters, not an upload.
        if (upload.sampling != wanted) {
            glBindTexture(GL_TEXTURE_2D, upload.name);
            setSampling(wanted);
            upload.sampling = wanted;
        }
        // Nothing is bound when version and sampling both match, so a caller can't count on the
        // texture being bound on return.
        return upload.name;
    }
    if (!upload.name) glGenTextures(1, &upload.name);
    glBindTexture(GL_TEXTURE_2D, upload.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows from the top, as the picture holds them: texture coordinate v 0 is the top row.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->getPixelsWide(), texture->getPixelsHigh(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->getPixels().data());
    setSampling(wanted);
    upload.version = texture->getPixelsVersion();
    upload.sampling = wanted;
    return upload.name;
}

GLuint TextureUploads::onePixel(GLuint& slot, const uint8_t rgba[4]) {
    // A slot of 0 means not made yet, so the pixel is uploaded once and its name reused.
    if (slot) return slot;
    glGenTextures(1, &slot);
    glBindTexture(GL_TEXTURE_2D, slot);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default minifying filter wants mipmaps; without this call the texture would be
    // incomplete and sample as black.
    setSampling(nearestClamped());
    return slot;
}

GLuint TextureUploads::white() {
    static const uint8_t rgba[4] = {255, 255, 255, 255};
    return onePixel(_white, rgba);
}

GLuint TextureUploads::magenta() {
    static const uint8_t rgba[4] = {255, 0, 255, 255};
    return onePixel(_magenta, rgba);
}

void TextureUploads::dropGone() {
    for (auto it = _uploads.begin(); it != _uploads.end();) {
        // forTexture already answers 0 for such an id, but its GL copy takes up memory until this
        // runs.
        if (!Texture2D::findByName(it->first)) {
            glDeleteTextures(1, &it->second.name);
            it = _uploads.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace draw
} // namespace engine
