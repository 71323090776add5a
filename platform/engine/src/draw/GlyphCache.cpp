/*
 * Turns a font file, code point and pixel size into a textured glyph, rasterising each combination
 * once with FreeType. glyph() picks a face through faceFor(), looks in _glyphs, and on a miss has
 * rasterise() render the bitmap and upload it to the shared atlas. When the atlas is full, the
 * glyph map and the shelves are emptied together and _generation goes up, so callers holding older
 * texture coordinates must fetch them again. Uploading needs a current GL context, and so does
 * destroying the cache once it has an atlas.
 */
#include "draw/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace draw {

namespace {

// Debian's CJK fonts, smallest first; the last one covers Latin only.
const char* const kFallbackFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

constexpr int kAtlasSize = 1024;
constexpr int kPadding = 1; // keeps linear filtering from reaching a neighbour

bool fileExists(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

} // namespace

// Owns one FreeType face. pixelSize records the size last set on it, so that rasterise() sets it
// only on a change.
struct GlyphCache::Face {
    FT_Face face = nullptr;
    int pixelSize = 0;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

// Shelves of glyphs, top to bottom; when full it starts again empty (draws already made keep
// what they sampled).
struct GlyphCache::Atlas {
    GLuint texture = 0;
    int x = 0, y = 0, shelfHeight = 0;
    Atlas() {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        std::vector<uint8_t> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
        // Rows here are single bytes with no padding; GL's default alignment of 4 would misread
        // widths that are not multiples of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, kAtlasSize, kAtlasSize, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                     clear.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    ~Atlas() { glDeleteTextures(1, &texture); }
    // Where a w x h bitmap goes; false when the atlas is full.
    bool place(int w, int h, int& outX, int& outY) {
        // Too large even for an empty atlas. With one texel of padding, 1023 is the largest side
        // that fits.
        if (w + kPadding > kAtlasSize || h + kPadding > kAtlasSize) return false;
        // The row is full, so a new shelf opens below the tallest glyph of this one. After a 20 x
        // 30 glyph at (0, 0), x is 21 and shelfHeight 31; a glyph 1010 wide then goes to (0, 31).
        if (x + w + kPadding > kAtlasSize) {
            x = 0;
            y += shelfHeight;
            shelfHeight = 0;
        }
        if (y + h + kPadding > kAtlasSize) return false;
        outX = x;
        outY = y;
        x += w + kPadding;
        shelfHeight = std::max(shelfHeight, h + kPadding);
        return true;
    }
};

GlyphCache::GlyphCache() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) _library = library;
}

GlyphCache::~GlyphCache() {
    // Faces must be released before the library, because FT_Done_FreeType destroys the faces still
    // open and FT_Done_Face would then run on freed memory.
    _glyphs.clear();
    _atlas.reset();
    _faces.clear();
    _fallback.reset();
    if (_library) FT_Done_FreeType(static_cast<FT_Library>(_library));
}

std::string GlyphCache::findFallbackFont() {
    for (const char* path : kFallbackFonts)
        if (fileExists(path)) return path;
    return "";
}

// The returned face stays owned by the cache. An empty name goes straight to the fallback, and
// null means that neither font could be opened.
GlyphCache::Face* GlyphCache::faceFor(const std::string& ttfFile) {
    if (!_library) return nullptr;
    auto open = [this](const std::string& path) {
        auto face = std::make_unique<Face>();
        if (FT_New_Face(static_cast<FT_Library>(_library), path.c_str(), 0, &face->face) != 0) face.reset();
        return face;
    };
    if (!ttfFile.empty()) {
        auto it = _faces.find(ttfFile);
        if (it == _faces.end()) {
            const std::string path = FileUtils::getInstance()->fullPathForFilename(ttfFile);
            // A failure is stored as a null face, so a missing file is searched for only once.
            it = _faces.emplace(ttfFile, path.empty() ? nullptr : open(path)).first;
        }
        if (it->second) return it->second.get();
    }
    if (!_fallbackTried) {
        _fallbackTried = true;
        const std::string path = findFallbackFont();
        if (!path.empty()) _fallback = open(path);
    }
    return _fallback.get();
}

bool GlyphCache::glyph(const std::string& ttfFile, uint32_t codePoint, int pixelSize, GlyphImage& out) {
    Face* face = faceFor(ttfFile);
    // Character index 0 means that the font has no glyph for the code point. If no fallback opens
    // either, the label's own face is kept and draws its missing-glyph shape.
    if (face && face != _fallback.get() && FT_Get_Char_Index(face->face, codePoint) == 0) {
        faceFor(""); // the label's own font lacks it: the fallback's
        if (_fallback) face = _fallback.get();
    }
    if (!face) {
        if (!_reportedNoFont) {
            _reportedNoFont = true;
            log("draw: no font for labels (install fonts-wqy-microhei); labels are left out");
        }
        return false;
    }
    // Keyed by the face really used, so labels whose different fonts fall back share the same
    // glyphs.
    const auto key = std::make_tuple(static_cast<const Face*>(face), codePoint, pixelSize);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) {
        out = it->second;
        return true;
    }
    GlyphImage image;
    // Only a failed place() gives false, and rasterise() has made the atlas by then, so _atlas is
    // not null below. The map is cleared because its coordinates point at space about to be
    // reused. A glyph that fails in the empty atlas too is stored as blank.
    if (!rasterise(*face, FT_Get_Char_Index(face->face, codePoint), pixelSize, image)) {
        // The atlas is full: start it again and try once more.
        _glyphs.clear();
        _atlas->x = _atlas->y = _atlas->shelfHeight = 0;
        ++_generation;
        if (!rasterise(*face, FT_Get_Char_Index(face->face, codePoint), pixelSize, image))
            image = GlyphImage();
    }
    _glyphs.emplace(key, image);
    out = image;
    return true;
}

// Returns false only when the atlas has no room; a glyph that cannot be loaded or drawn is a
// success with texture 0.
bool GlyphCache::rasterise(Face& face, uint32_t glyphIndex, int pixelSize, GlyphImage& out) {
    if (face.pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize));
        face.pixelSize = pixelSize;
    }
    out = GlyphImage();
    const FT_Size_Metrics& metrics = face.face->size->metrics;
    // FreeType gives these in 64ths of a pixel: 1280 is 20 pixels.
    const float ascender = static_cast<float>(metrics.ascender) / 64.0f;
    const float descender = static_cast<float>(metrics.descender) / 64.0f;
    if (FT_Load_Glyph(face.face, glyphIndex, FT_LOAD_RENDER) != 0) return true; // blank
    const FT_GlyphSlot slot = face.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const float advance = static_cast<float>(slot->advance.x) / 64.0f;
    const float left = static_cast<float>(slot->bitmap_left);
    const float width = static_cast<float>(bitmap.width);
    const float height = static_cast<float>(bitmap.rows);
    // Ink left of the pen widens the box instead of leaving it. With left -2, width 10 and advance
    // 9, the box runs from -2 to 9, so boxWidth is 11 and x is 0.
    const float boxLeft = std::min(0.0f, left);
    out.boxWidth = std::max(std::max(advance, left + width) - boxLeft, 1.0f);
    out.boxHeight = std::max(ascender - descender, 1.0f);
    out.x = left - boxLeft;
    out.yTop = ascender - static_cast<float>(slot->bitmap_top);
    out.width = width;
    out.height = height;
    // A space ends here: it has a box, so text still advances, but no texture.
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return true;

    if (!_atlas) _atlas = std::make_unique<Atlas>();
    int x = 0, y = 0;
    if (!_atlas->place(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), x, y)) return false;
    std::vector<uint8_t> rows(static_cast<size_t>(bitmap.width) * bitmap.rows);
    // FreeType's rows may be longer than the glyph is wide, and OpenGL ES 2 has no row-length
    // setting for uploads, so they are packed tightly first.
    for (unsigned int r = 0; r < bitmap.rows; ++r)
        std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(r) * bitmap.pitch, bitmap.width,
                    rows.begin() + static_cast<ptrdiff_t>(r) * bitmap.width);
    glBindTexture(GL_TEXTURE_2D, _atlas->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, static_cast<GLsizei>(bitmap.width),
                    static_cast<GLsizei>(bitmap.rows), GL_ALPHA, GL_UNSIGNED_BYTE, rows.data());
    out.texture = _atlas->texture;
    // Texel positions become fractions of the atlas: x 512 and width 32 give u0 0.5 and u1
    // 0.53125.
    out.u0 = static_cast<float>(x) / kAtlasSize;
    out.v0 = static_cast<float>(y) / kAtlasSize;
    out.u1 = static_cast<float>(x + static_cast<int>(bitmap.width)) / kAtlasSize;
    out.v1 = static_cast<float>(y + static_cast<int>(bitmap.rows)) / kAtlasSize;
    return true;
}

} // namespace draw
} // namespace engine
