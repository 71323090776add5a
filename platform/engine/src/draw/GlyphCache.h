#pragma once
// Label glyphs from FreeType, packed into one alpha texture. A TrueType label's own font is
// used where its file is found and has the character; everything else comes from a Debian font
// that covers both the game's Chinese and its Latin texts.

#include <GLES2/gl2.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {
namespace draw {

// A glyph as rasterised at one pixel size. Its box is the advance wide and the font's ascender
// to descender high; the bitmap sits in the box at (x, yTop) from the box's top-left corner.
struct GlyphImage {
    GLuint texture = 0; // 0: nothing to draw (a blank character)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float boxWidth = 0, boxHeight = 0;
    float x = 0, yTop = 0, width = 0, height = 0;
};

class GlyphCache {
public:
    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The font everything falls back to ("" when none of the known ones is installed).
    static std::string findFallbackFont();

    // False when there is no font at all (logged once); the glyph may still be blank.
    bool glyph(const std::string& ttfFile, uint32_t codePoint, int pixelSize, GlyphImage& out);
    // Changes when the atlas was full and started again: glyphs taken before are gone.
    uint32_t getGeneration() const { return _generation; }

private:
    struct Face;
    struct Atlas;
    Face* faceFor(const std::string& ttfFile);
    bool rasterise(Face& face, uint32_t glyphIndex, int pixelSize, GlyphImage& out);

    void* _library = nullptr;                            // FT_Library
    std::map<std::string, std::unique_ptr<Face>> _faces; // by file; a null face failed to open
    std::unique_ptr<Face> _fallback;
    bool _fallbackTried = false;
    bool _reportedNoFont = false;
    std::unique_ptr<Atlas> _atlas;
    uint32_t _generation = 0;
    std::map<std::tuple<const Face*, uint32_t, int>, GlyphImage> _glyphs;
};

} // namespace draw
} // namespace engine
