/*
 * Holds RGBA pixels in memory and keeps a process-wide registry of live textures by number.
 * Construction registers a texture and destruction removes it, both under the registry's mutex.
 * The init methods funnel into initWithPixels, which checks the size before anything is stored.
 */
#include "engine/Texture2D.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {
std::atomic<unsigned int> nextName{1};

struct LiveTextures {
    std::mutex mutex;
    // Plain pointers that own nothing; findByName hands them out without taking a reference.
    std::unordered_map<unsigned int, Texture2D*> byName;
};
LiveTextures& live() {
    static LiveTextures* textures = new LiveTextures(); // outlives every texture
    return *textures;
}
} // namespace

Texture2D::Texture2D() : _name(nextName++) {
    LiveTextures& textures = live();
    std::lock_guard<std::mutex> lock(textures.mutex);
    textures.byName[_name] = this;
}

Texture2D::~Texture2D() {
    LiveTextures& textures = live();
    std::lock_guard<std::mutex> lock(textures.mutex);
    textures.byName.erase(_name);
}

Texture2D* Texture2D::findByName(unsigned int name) {
    LiveTextures& textures = live();
    std::lock_guard<std::mutex> lock(textures.mutex);
    auto it = textures.byName.find(name);
    return it == textures.byName.end() ? nullptr : it->second;
}

bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->getDataLen() == 0) return false;
    return initWithPixels(image->getPixels());
}

// The buffer must hold exactly four bytes per pixel, so 2 by 3 needs 24. A rejected buffer leaves
// the old pixels and _pixelsVersion as they were.
bool Texture2D::initWithPixels(Image::Pixels pixels) {
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4)
        return false;
    _pixels = std::move(pixels);
    ++_pixelsVersion;
    return true;
}

bool Texture2D::initWithData(const uint8_t* rgba, size_t size, int pixelsWide, int pixelsHigh,
                             bool premultipliedAlpha) {
    Image::Pixels pixels;
    if (!rgba) return false;
    pixels.width = pixelsWide;
    pixels.height = pixelsHigh;
    pixels.rgba.assign(rgba, rgba + size);
    pixels.hasAlpha = true;
    pixels.premultiplied = premultipliedAlpha;
    pixels.format = Image::Format::RAW_DATA;
    return initWithPixels(std::move(pixels));
}

Color4B Texture2D::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _pixels.width || y >= _pixels.height) return Color4B(0, 0, 0, 0);
    // Rows are stored one after another: with width 4, the pixel (1, 2) starts at byte (2 * 4 + 1)
    // * 4 = 36.
    const size_t i = (static_cast<size_t>(y) * _pixels.width + x) * 4;
    return Color4B(_pixels.rgba[i], _pixels.rgba[i + 1], _pixels.rgba[i + 2], _pixels.rgba[i + 3]);
}

} // namespace engine
