#pragma once
// The sheets of bitmap fonts (".fnt", text or binary): each character's rectangle on its page
// picture and where it sits on the line, read once a file.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace draw {

struct BitmapGlyph {
    float x = 0, y = 0, width = 0, height = 0; // on the page, in pixels from its top-left
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

struct BitmapFontSheet {
    float lineHeight = 0;
    std::vector<std::string> pages; // the page pictures' paths, as the texture cache takes them
    std::unordered_map<uint32_t, BitmapGlyph> glyphs;
};

class BitmapFonts {
public:
    // The sheet of the font file (resolved through the file layer); none (logged once) when it
    // cannot be read.
    const BitmapFontSheet* sheet(const std::string& fontFile);

    // Either format, from the file's bytes; false when it is neither. Pages are relative to
    // the directory given.
    static bool parse(const std::vector<uint8_t>& bytes, const std::string& directory, BitmapFontSheet& out);

private:
    std::map<std::string, BitmapFontSheet> _sheets;
    std::map<std::string, bool> _failed;
};

} // namespace draw
} // namespace engine
