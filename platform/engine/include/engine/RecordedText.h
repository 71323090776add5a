#pragma once
// What a label gives a drawing back end besides its quad: each character in the cell the
// label's fixed metrics give it, and the font to draw it with. Labels hand it over only while
// frames are drawn (Renderer::setRecordingText); the recorded quad stays what tests read.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct RecordedGlyph {
    uint32_t codePoint = 0;
    Rect cell; // node space: one advance wide, one line high
};

struct RecordedText {
    enum class Font { SYSTEM, TTF, BITMAP };

    Font font = Font::SYSTEM;
    // The TrueType file, the bitmap font's ".fnt" file, or the system font's name.
    std::string fontFile;
    float fontSize = 0; // as laid out (after shrinking)
    std::vector<RecordedGlyph> glyphs;
};

} // namespace engine
