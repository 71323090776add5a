#pragma once
// A decoded picture: RGBA, 8 bits a channel, rows from the top. PNG (libpng) and WebP (libwebp)
// are read; the format is told by the file's signature, not its name. A picture with an alpha
// channel (or PNG transparency) has its colours premultiplied by alpha unless premultiplying is
// turned off, rounding to nearest: c' = (c * a + 127) / 255; one without alpha reads with alpha
// 255 and counts as not premultiplied.
//
// decode and the encoders are plain functions of their arguments and may run on any thread (the
// texture cache decodes on its worker); an Image object belongs to one thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Image : public Ref {
public:
    enum class Format { UNKNOWN, PNG, WEBP, RAW_DATA };

    // A picture as plain data.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba; // width * height * 4 bytes
        bool hasAlpha = false;
        bool premultiplied = false;
        Format format = Format::UNKNOWN;
    };

    // Largest side accepted, so a damaged header cannot ask for a huge buffer.
    static constexpr int kMaxSide = 16384;

    Image() = default;

    bool initWithImageFile(const std::string& path); // read through the file layer
    bool initWithImageData(const uint8_t* data, size_t size);
    // Takes RGBA bytes as they are (size must be width * height * 4).
    bool initWithRawData(const uint8_t* rgba, size_t size, int width, int height, bool premultiplied);
    bool initWithPixels(Pixels pixels);

    int getWidth() const { return _pixels.width; }
    int getHeight() const { return _pixels.height; }
    const uint8_t* getData() const { return _pixels.rgba.data(); }
    size_t getDataLen() const { return _pixels.rgba.size(); }
    const Pixels& getPixels() const { return _pixels; }
    bool hasAlpha() const { return _pixels.hasAlpha; }
    bool hasPremultipliedAlpha() const { return _pixels.premultiplied; }
    Format getFileType() const { return _pixels.format; }
    const std::string& getFilePath() const { return _filePath; }

    // Writes the picture as PNG or WebP (lossless), chosen by the extension (".png", ".webp");
    // premultiplied colours are divided back first.
    bool saveToFile(const std::string& fullPath) const;

    static Format detectFormat(const uint8_t* data, size_t size);
    // The size a PNG or WebP says it has, read from its header without decoding; false when the
    // header cannot be read.
    static bool readSize(const uint8_t* data, size_t size, int& width, int& height);
    // False, with a reason, for an unknown format or damaged data.
    static bool decode(const uint8_t* data, size_t size, Pixels& out, bool premultiply = true,
                       std::string* error = nullptr);
    // Straight (not premultiplied) RGBA in, file bytes out; without alpha the PNG is RGB.
    static bool encodePNG(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out,
                          bool withAlpha = true);
    static bool encodeWebP(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out);
    static void premultiply(std::vector<uint8_t>& rgba);
    static void unpremultiply(std::vector<uint8_t>& rgba);

private:
    Pixels _pixels;
    std::string _filePath;
};

} // namespace engine
