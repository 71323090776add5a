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

    void setAntiAliasTexParameters() { _antiAlias = true; }
    void setAliasTexParameters() { _antiAlias = false; }
    bool isAntiAlias() const { return _antiAlias; }

private:
    Image::Pixels _pixels;
    unsigned int _name;
    uint32_t _pixelsVersion = 0;
    std::string _path;
    bool _antiAlias = true;
};

} // namespace engine
