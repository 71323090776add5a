#pragma once
// A texture: a decoded picture as the renderer would upload it. It keeps its RGBA pixels (rows
// from the top) so tests and the render recorder can look at them. Sizes in points equal sizes
// in pixels: the content scale factor is 1 on every screen.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

namespace gl {
// Texture parameter values, as a GPU would be given them.
constexpr uint32_t NEAREST = 0x2600;
constexpr uint32_t LINEAR = 0x2601;
constexpr uint32_t REPEAT = 0x2901;
constexpr uint32_t CLAMP_TO_EDGE = 0x812F;
constexpr uint32_t MIRRORED_REPEAT = 0x8370;
} // namespace gl

class Texture2D : public Ref {
public:
    Texture2D();
    ~Texture2D() override;

    bool initWithImage(const Image* image);
    bool initWithPixels(Image::Pixels pixels);
    bool initWithData(const uint8_t* rgba, size_t size, int pixelsWide, int pixelsHigh,
                      bool premultipliedAlpha);

    int getPixelsWide() const { return _pixels.width; }
    int getPixelsHigh() const { return _pixels.height; }
    Size getContentSize() const {
        return Size(static_cast<float>(_pixels.width), static_cast<float>(_pixels.height));
    }
    Size getContentSizeInPixels() const { return getContentSize(); }
    bool hasPremultipliedAlpha() const { return _pixels.premultiplied; }
    // The texture's id, unique in the process (never 0).
    unsigned int getName() const { return _name; }
    // The live texture with that id, or none: recorded frames name textures by id only.
    static Texture2D* findByName(unsigned int name);
    // Changes whenever the texture is given new pixels, so an uploaded copy knows it is stale.
    uint32_t getPixelsVersion() const { return _pixelsVersion; }

    const std::vector<uint8_t>& getPixels() const { return _pixels.rgba; }
    Color4B getPixel(int x, int y) const; // transparent black outside the picture

    // The cache key the texture is kept under ("" when not cached).
    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }

    // How the texture is sampled: filters when drawn smaller or larger, wrap along u (S) and v
    // (T). A new texture is linear and clamped to its edges.
    struct TexParams {
        uint32_t minFilter = gl::LINEAR;
        uint32_t magFilter = gl::LINEAR;
        uint32_t wrapS = gl::CLAMP_TO_EDGE;
        uint32_t wrapT = gl::CLAMP_TO_EDGE;
        bool operator==(const TexParams& o) const {
            return minFilter == o.minFilter && magFilter == o.magFilter && wrapS == o.wrapS &&
                   wrapT == o.wrapT;
        }
        bool operator!=(const TexParams& o) const { return !(*this == o); }
    };
    void setTexParameters(const TexParams& params) { _texParams = params; }
    const TexParams& getTexParameters() const { return _texParams; }

    // Both filters linear, or both nearest; the wrap modes stay.
    void setAntiAliasTexParameters() { _texParams.minFilter = _texParams.magFilter = gl::LINEAR; }
    void setAliasTexParameters() { _texParams.minFilter = _texParams.magFilter = gl::NEAREST; }
    bool isAntiAlias() const { return _texParams.magFilter == gl::LINEAR; }

private:
    Image::Pixels _pixels;
    unsigned int _name;
    uint32_t _pixelsVersion = 0;
    std::string _path;
    TexParams _texParams;
};

} // namespace engine
