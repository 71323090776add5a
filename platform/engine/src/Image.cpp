#include "engine/Image.h"

#include <cstring>

#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
bool sizeAccepted(long long w, long long h) {
    return w > 0 && h > 0 && w <= Image::kMaxSide && h <= Image::kMaxSide;
}

bool decodePNG(const uint8_t* data, size_t size, Image::Pixels& out, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = std::string("PNG: ") + image.message;
        return false;
    }
    if (!sizeAccepted(image.width, image.height)) {
        png_image_free(&image);
        error = "PNG: picture too large";
        return false;
    }
    out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    png_image_free(&image);
    return true;
}

bool decodeWebP(const uint8_t* data, size_t size, Image::Pixels& out, std::string& error) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(data, size, &features) != VP8_STATUS_OK) {
        error = "WebP: bad header";
        return false;
    }
    if (!sizeAccepted(features.width, features.height)) {
        error = "WebP: picture too large";
        return false;
    }
    out.width = features.width;
    out.height = features.height;
    out.hasAlpha = features.has_alpha != 0;
    out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
    if (!WebPDecodeRGBAInto(data, size, out.rgba.data(), out.rgba.size(), out.width * 4)) {
        error = "WebP: damaged data";
        return false;
    }
    return true;
}
} // namespace

Image::Format Image::detectFormat(const uint8_t* data, size_t size) {
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return Format::PNG;
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0)
        return Format::WEBP;
    return Format::UNKNOWN;
}

void Image::premultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

void Image::unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            unsigned v = a ? (rgba[i + c] * 255u + a / 2) / a : 0u;
            rgba[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
}

bool Image::decode(const uint8_t* data, size_t size, Pixels& out, bool premultiplyAlpha, std::string* error) {
    out = Pixels();
    std::string reason;
    bool ok = false;
    if (!data || size == 0) {
        reason = "no data";
    } else {
        out.format = detectFormat(data, size);
        switch (out.format) {
        case Format::PNG:
            ok = decodePNG(data, size, out, reason);
            break;
        case Format::WEBP:
            ok = decodeWebP(data, size, out, reason);
            break;
        default:
            reason = "unknown picture format";
            break;
        }
    }
    if (!ok) {
        out = Pixels();
        if (error) *error = reason;
        return false;
    }
    if (out.hasAlpha && premultiplyAlpha) {
        premultiply(out.rgba);
        out.premultiplied = true;
    }
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    Data data;
    if (FileUtils::getInstance()->getContents(path, data) != FileUtils::Status::OK) return false;
    std::string error;
    if (!decode(data.data(), data.size(), _pixels, true, &error)) {
        engine::log("Image: cannot decode %s: %s", path.c_str(), error.c_str());
        return false;
    }
    _filePath = FileUtils::getInstance()->fullPathForFilename(path);
    return true;
}

bool Image::initWithImageData(const uint8_t* data, size_t size) {
    std::string error;
    if (!decode(data, size, _pixels, true, &error)) {
        engine::log("Image: cannot decode picture data: %s", error.c_str());
        return false;
    }
    return true;
}

bool Image::initWithRawData(const uint8_t* rgba, size_t size, int width, int height, bool premultiplied) {
    if (!rgba || !sizeAccepted(width, height) || size != static_cast<size_t>(width) * height * 4)
        return false;
    _pixels = Pixels();
    _pixels.width = width;
    _pixels.height = height;
    _pixels.rgba.assign(rgba, rgba + size);
    _pixels.hasAlpha = true;
    _pixels.premultiplied = premultiplied;
    _pixels.format = Format::RAW_DATA;
    return true;
}

bool Image::initWithPixels(Pixels pixels) {
    if (!sizeAccepted(pixels.width, pixels.height) ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4)
        return false;
    _pixels = std::move(pixels);
    return true;
}

bool Image::encodePNG(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out, bool withAlpha) {
    out.clear();
    if (!rgba || !sizeAccepted(width, height)) return false;
    std::vector<uint8_t> rgb;
    const uint8_t* source = rgba;
    if (!withAlpha) {
        rgb.reserve(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0; i < static_cast<size_t>(width) * height * 4; i += 4)
            rgb.insert(rgb.end(), rgba + i, rgba + i + 3);
        source = rgb.data();
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t bytes = 0;
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, source, 0, nullptr)) return false;
    out.resize(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, source, 0, nullptr)) {
        out.clear();
        return false;
    }
    out.resize(bytes);
    return true;
}

bool Image::encodeWebP(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out) {
    out.clear();
    if (!rgba || !sizeAccepted(width, height)) return false;
    uint8_t* encoded = nullptr;
    size_t size = WebPEncodeLosslessRGBA(rgba, width, height, width * 4, &encoded);
    if (size == 0 || !encoded) return false;
    out.assign(encoded, encoded + size);
    WebPFree(encoded);
    return true;
}

bool Image::saveToFile(const std::string& fullPath) const {
    if (_pixels.rgba.empty()) return false;
    std::vector<uint8_t> straight = _pixels.rgba;
    if (_pixels.premultiplied) unpremultiply(straight);
    const std::string ext = FileUtils::getFileExtension(fullPath);
    std::vector<uint8_t> bytes;
    bool ok = ext == ".webp"
                  ? encodeWebP(straight.data(), _pixels.width, _pixels.height, bytes)
                  : ext == ".png" && encodePNG(straight.data(), _pixels.width, _pixels.height, bytes);
    return ok && FileUtils::getInstance()->writeDataToFile(bytes, fullPath);
}

} // namespace engine
