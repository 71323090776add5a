/*
 * Turns PNG and WebP bytes into 8-bit RGBA pixels and back. The leading bytes pick the format, the
 * matching decoder checks the sides before it allocates and fills a Pixels, and decode then
 * multiplies the colours by alpha when asked. The init methods keep the result in _pixels, which
 * saveToFile later reads, undoing that multiplication on a copy before it encodes. Failure is
 * answered with false, and the decode path adds a reason text.
 */
#include "engine/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Takes long long so that both libpng's unsigned sides and plain ints arrive unchanged, negative
// ones included. Callers run it before they multiply the sides into a byte count.
bool sizeAccepted(long long w, long long h) {
    return w > 0 && h > 0 && w <= Image::kMaxSide && h <= Image::kMaxSide;
}

// libpng's full reader rather than its simplified one, so that its limits apply: a chunk may ask
// for at most kMaxChunkBytes (a few header bytes cannot make it allocate gigabytes), the sides are
// capped like every picture's, and the ancillary chunks a texture has no use for (texts, colour
// profiles, palettes of suggestions, times) are skipped unread. Transparency (tRNS) is kept.
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;
constexpr png_byte kSkippedChunks[] = {
    'b',  'K',  'G',  'D',  '\0', 'c',  'H',  'R',  'M',  '\0', 'e',  'X',  'I',  'f',  '\0', 'g',  'A',
    'M',  'A',  '\0', 'h',  'I',  'S',  'T',  '\0', 'i',  'C',  'C',  'P',  '\0', 'i',  'T',  'X',  't',
    '\0', 'o',  'F',  'F',  's',  '\0', 'p',  'C',  'A',  'L',  '\0', 'p',  'H',  'Y',  's',  '\0', 's',
    'B',  'I',  'T',  '\0', 's',  'C',  'A',  'L',  '\0', 's',  'P',  'L',  'T',  '\0', 's',  'R',  'G',
    'B',  '\0', 't',  'E',  'X',  't',  '\0', 't',  'I',  'M',  'E',  '\0', 'z',  'T',  'X',  't',  '\0'};

// Shared by both libpng callbacks: pngRead reaches it through the io pointer and pngError through
// the error pointer. It lives on decodePNG's stack, so the png struct must not outlive that call.
// pos never exceeds size.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t pos;
    char message[128];
};

void pngRead(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Compares with what is left instead of adding count to pos, a sum that could wrap. png_error
    // does not return, so the copy below runs only when enough bytes remain.
    if (count > source->size - source->pos) png_error(png, "read beyond end of data");
    std::memcpy(out, source->data + source->pos, count);
    source->pos += count;
}

// libpng requires that an error handler never returns. The text is copied, cut at 127 characters,
// before the jump abandons the libpng frames it may live in; decodePNG reads it afterwards.
void pngError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->message, sizeof source->message, "%s", message ? message : "damaged data");
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// The two steps that may jump back on an error keep no object with a destructor, so the jump
// leaves nothing behind; the pixels belong to the caller.
bool pngReadHeader(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height, bool& alpha) {
    // Gives 0 on the first pass; a later error in this function lands here again with 1 and ends
    // it.
    if (setjmp(png_jmpbuf(png))) return false;
    // A count of zero sets the default for chunks libpng does not know; the next call adds known
    // ones by name.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    // An entry is four letters and a zero byte, so the table size divided by 5 is the number of
    // names. A new entry needs its zero byte too, or the following names shift.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks, sizeof kSkippedChunks / 5);
    // Both limits have to be set before png_read_info, which already reads the header and the
    // chunks ahead of the pixel data.
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_set_user_limits(png, Image::kMaxSide, Image::kMaxSide);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    const int colour = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
    // The transforms from here on bring every colour type to four 8-bit channels. A 4-bit gray
    // picture without tRNS, for example, is widened to 8 bits, repeated into R, G and B, and given
    // a 0xff fourth byte.
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparency) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if (!alpha) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the transforms to info, so it has to follow all of them; the row size checked next
    // is the transformed one.
    png_read_update_info(png, info);
    // decodePNG spaces its rows width * 4 bytes apart, so a longer row would be written past its
    // place. A false here involves no jump and leaves the message at its initial "damaged data".
    return png_get_rowbytes(png, info) == static_cast<size_t>(width) * 4;
}

// Needs its own setjmp, because the jump target set in pngReadHeader died when that function
// returned. png_read_end goes on to the closing chunk, so data cut off after the pixels fails as
// well.
bool pngReadRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

bool decodePNG(const uint8_t* data, size_t size, Image::Pixels& out, std::string& error) {
    PngSource source{data, size, 0, "damaged data"};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // info is null when either allocation failed, and png_destroy_read_struct accepts a null png.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "PNG: out of memory";
        return false;
    }
    png_set_read_fn(png, &source, pngRead);
    png_uint_32 width = 0, height = 0;
    bool alpha = false;
    bool ok = pngReadHeader(png, info, width, height, alpha);
    if (ok && !sizeAccepted(width, height)) {
        std::snprintf(source.message, sizeof source.message, "picture too large");
        ok = false;
    }
    if (ok) {
        out.width = static_cast<int>(width);
        out.height = static_cast<int>(height);
        out.hasAlpha = alpha;
        out.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
        std::vector<png_bytep> rows(height);
        // The rows point into the one pixel buffer: at width 100, row 2 starts at byte 800.
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = out.rgba.data() + static_cast<size_t>(y) * width * 4;
        ok = pngReadRows(png, info, rows.data());
    }
    // Reached on success and failure alike. The message lives in source, not in png, so it can
    // still be read below.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) error = std::string("PNG: ") + source.message;
    return ok;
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
    out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
    // Gets the buffer size and the row stride, so the decoder can refuse to write beyond the
    // buffer; null means failure.
    if (!WebPDecodeRGBAInto(data, size, out.rgba.data(), out.rgba.size(), out.width * 4)) {
        error = "WebP: damaged data";
        return false;
    }
    // A lossless picture's header may say "no alpha" while its pixels carry some; the pixels
    // decide, or such a picture would be drawn with unpremultiplied colours.
    out.hasAlpha = features.has_alpha != 0;
    // Starts at the first pixel's alpha byte and moves one pixel at a time, stopping at the first
    // value other than 255. An opaque picture is scanned to its end.
    for (size_t i = 3; !out.hasAlpha && i < out.rgba.size(); i += 4)
        out.hasAlpha = out.rgba[i] != 255;
    return true;
}
} // namespace

Image::Format Image::detectFormat(const uint8_t* data, size_t size) {
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return Format::PNG;
    // The size is tested first, so a short buffer is not read past its end. Bytes 4 to 7 hold the
    // RIFF length and are not compared.
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0)
        return Format::WEBP;
    return Format::UNKNOWN;
}

// Reads only the header and does not hold the sides to kMaxSide, so a size given here does not
// promise that decode accepts the picture.
bool Image::readSize(const uint8_t* data, size_t size, int& width, int& height) {
    switch (detectFormat(data, size)) {
    case Format::PNG: {
        // The signature, then the IHDR chunk: length, type, width and height (big-endian).
        if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
        // Bytes 00 00 01 02 give 258. The casts come before the shifts so that a first byte of
        // 0x80 or more does not shift into an int's sign.
        auto word = [data](size_t at) {
            return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 |
                   uint32_t(data[at + 3]);
        };
        const uint32_t w = word(16), h = word(20);
        if (w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
    case Format::WEBP:
        return WebPGetInfo(data, size, &width, &height) != 0;
    default:
        return false;
    }
}

void Image::premultiply(std::vector<uint8_t>& rgba) {
    // Whole pictures go through here at launch: an opaque pixel (most of them) stays as it is,
    // which the rounding below would give as well.
    uint8_t* p = rgba.data();
    const size_t pixels = rgba.size() / 4;
    for (size_t i = 0; i < pixels; ++i, p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives (25600 + 127) /
        // 255 = 100. At alpha 0 the colour becomes 0 and cannot be recovered.
        p[0] = static_cast<uint8_t>((p[0] * a + 127) / 255);
        p[1] = static_cast<uint8_t>((p[1] * a + 127) / 255);
        p[2] = static_cast<uint8_t>((p[2] * a + 127) / 255);
    }
}

void Image::unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Adding a / 2 rounds to nearest, and alpha 0 gives black instead of a division by
            // zero. Colour 100 at alpha 128 gives (25500 + 64) / 128 = 199, not the 200 it may
            // have come from, so a round trip can lose a step. The clamp below handles a colour
            // larger than its alpha.
            unsigned v = a ? (rgba[i + c] * 255u + a / 2) / a : 0u;
            rgba[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
}

bool Image::decode(const uint8_t* data, size_t size, Pixels& out, bool premultiplyAlpha, std::string* error) {
    // Cleared first, so nothing of an earlier picture survives, whatever happens next.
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
        // A decoder may have set the sides and filled part of the pixels; the caller gets a whole
        // picture or an empty Pixels.
        out = Pixels();
        if (error) *error = reason;
        return false;
    }
    // An opaque picture skips this and is not marked premultiplied, since multiplying by 255/255
    // would change nothing.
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
    // Decodes straight into _pixels, so a failure also discards the picture held before. _filePath
    // changes only after success.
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
    // The size has to match exactly: a 2 x 2 picture needs 16 bytes. A refusal leaves the current
    // picture in place.
    if (!rgba || !sizeAccepted(width, height) || size != static_cast<size_t>(width) * height * 4)
        return false;
    _pixels = Pixels();
    _pixels.width = width;
    _pixels.height = height;
    _pixels.rgba.assign(rgba, rgba + size);
    // Set without looking at the pixels, so an opaque buffer counts as having alpha too. The
    // premultiplied flag is recorded as given and converts nothing.
    _pixels.hasAlpha = true;
    _pixels.premultiplied = premultiplied;
    _pixels.format = Format::RAW_DATA;
    return true;
}

bool Image::initWithPixels(Pixels pixels) {
    if (!sizeAccepted(pixels.width, pixels.height) ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4)
        return false;
    // Only sides and byte count were checked; the format and alpha flags are taken over as the
    // caller set them.
    _pixels = std::move(pixels);
    return true;
}

bool Image::encodePNG(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out, bool withAlpha) {
    out.clear();
    if (!rgba || !sizeAccepted(width, height)) return false;
    std::vector<uint8_t> rgb;
    const uint8_t* source = rgba;
    // Without alpha the three colour bytes are copied as they are, not blended with a background.
    if (!withAlpha) {
        rgb.reserve(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0; i < static_cast<size_t>(width) * height * 4; i += 4)
            rgb.insert(rgb.end(), rgba + i, rgba + i + 3);
        source = rgb.data();
    }
    png_image image;
    // libpng's simplified writer expects a zeroed png_image with its version filled in.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t bytes = 0;
    // With no memory given, this call only reports the size needed in bytes; the second call
    // writes, and sets bytes to the length it used.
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
    // The library allocated this block, so it is copied out and then returned through WebPFree.
    out.assign(encoded, encoded + size);
    WebPFree(encoded);
    return true;
}

bool Image::saveToFile(const std::string& fullPath) const {
    if (_pixels.rgba.empty()) return false;
    // Works on a copy, since the files store straight alpha while _pixels stays as it is.
    std::vector<uint8_t> straight = _pixels.rgba;
    if (_pixels.premultiplied) unpremultiply(straight);
    const std::string ext = FileUtils::getFileExtension(fullPath);
    std::vector<uint8_t> bytes;
    // Any other extension leaves ok false, and nothing is written.
    bool ok = ext == ".webp"
                  ? encodeWebP(straight.data(), _pixels.width, _pixels.height, bytes)
                  : ext == ".png" && encodePNG(straight.data(), _pixels.width, _pixels.height, bytes);
    return ok && FileUtils::getInstance()->writeDataToFile(bytes, fullPath);
}

} // namespace engine
