#include "draw/TextureUploads.h"

#include "engine/Texture2D.h"

namespace engine {
namespace draw {

namespace {
void setFilter(bool antiAlias) {
    const GLint filter = antiAlias ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Pictures of any size: no mipmaps, edges clamped (what ES 2 allows without powers of two).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
} // namespace

TextureUploads::~TextureUploads() {
    for (auto& entry : _uploads)
        glDeleteTextures(1, &entry.second.name);
    if (_white) glDeleteTextures(1, &_white);
    if (_magenta) glDeleteTextures(1, &_magenta);
}

GLuint TextureUploads::forTexture(uint32_t textureId) {
    const Texture2D* texture = textureId ? Texture2D::findByName(textureId) : nullptr;
    if (!texture || texture->getPixels().empty()) return 0;
    Upload& upload = _uploads[textureId];
    if (upload.name && upload.version == texture->getPixelsVersion()) {
        if (upload.antiAlias != texture->isAntiAlias()) {
            glBindTexture(GL_TEXTURE_2D, upload.name);
            setFilter(texture->isAntiAlias());
            upload.antiAlias = texture->isAntiAlias();
        }
        return upload.name;
    }
    if (!upload.name) glGenTextures(1, &upload.name);
    glBindTexture(GL_TEXTURE_2D, upload.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows from the top, as the picture holds them: texture coordinate v 0 is the top row.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->getPixelsWide(), texture->getPixelsHigh(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->getPixels().data());
    setFilter(texture->isAntiAlias());
    upload.version = texture->getPixelsVersion();
    upload.antiAlias = texture->isAntiAlias();
    return upload.name;
}

GLuint TextureUploads::onePixel(GLuint& slot, const uint8_t rgba[4]) {
    if (slot) return slot;
    glGenTextures(1, &slot);
    glBindTexture(GL_TEXTURE_2D, slot);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    setFilter(false);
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
