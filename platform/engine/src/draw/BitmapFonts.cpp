/*
 * Reads bitmap font descriptions into sheets of glyphs, page paths and line height, and caches
 * them by font file name. A lookup finds the file, picks the text or binary parser by the first
 * three bytes and stores the result. Failures are remembered too, so a bad font is read and logged
 * once per cache. In text a bad line costs just that line, while a binary block running past the
 * end fails the font. Both parsers need a common entry to succeed.
 */
#include "draw/BitmapFonts.h"

#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "numbertext/NumberText.h"

namespace engine {
namespace draw {

namespace {

// key=value pairs of a text line; values may be quoted.
std::map<std::string, std::string> pairsOf(const std::string& line) {
    std::map<std::string, std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const size_t eq = line.find('=', i);
        const size_t space = line.find(' ', i);
        if (eq == std::string::npos) break;
        // In "bold size=12" the space at 4 comes before the '=' at 9, so the scan moves on to
        // "size".
        if (space != std::string::npos && space < eq) { // a word without a value
            i = space;
            continue;
        }
        const std::string key = line.substr(i, eq - i);
        size_t start = eq + 1, end;
        if (start < line.size() && line[start] == '"') {
            // Quotes let a value hold spaces. Without a closing quote, the rest of the line is the
            // value.
            ++start;
            end = line.find('"', start);
            if (end == std::string::npos) end = line.size();
            out[key] = line.substr(start, end - start);
            // After an unclosed quote this is one past the line's size, which the loop test
            // accepts as the end.
            i = end + 1;
        } else {
            end = line.find(' ', start);
            if (end == std::string::npos) end = line.size();
            out[key] = line.substr(start, end - start);
            i = end;
        }
    }
    return out;
}

using Pairs = std::map<std::string, std::string>;

// A value of the line; absent gives the fallback. One that is no number, or lies outside
// [least, most], is bad input: logged, and the line is left out (false).
template <class T>
bool number(const Pairs& pairs, const char* key, T least, T most, T fallback, const char* tag, T& out) {
    auto it = pairs.find(key);
    if (it == pairs.end()) {
        out = fallback;
        return true;
    }
    T value{};
    // The range test is a negated "inside" so that NaN, for which both comparisons are false, is
    // refused too.
    if (numbertext::whole(it->second, value) != numbertext::Read::ok || !(value >= least && value <= most)) {
        log("draw: a bitmap font's %s line has %s=\"%s\", not a number from %s to %s; the line is left out",
            tag, key, it->second.c_str(), numbertext::general(static_cast<double>(least), 10).c_str(),
            numbertext::general(static_cast<double>(most), 10).c_str());
        return false;
    }
    out = value;
    return true;
}

// Places and sizes on a page, in pixels: any number a 16-bit picture coordinate can be.
constexpr float kMostPixels = 65535.0f;

// Absent keys read as 0, and the first bad value rejects the glyph. Offsets and the advance may be
// negative; places and sizes may not.
bool readGlyph(const Pairs& pairs, uint32_t& id, BitmapGlyph& g) {
    const struct {
        const char* key;
        float least;
        float BitmapGlyph::*field;
    } fields[] = {{"x", 0, &BitmapGlyph::x},
                  {"y", 0, &BitmapGlyph::y},
                  {"width", 0, &BitmapGlyph::width},
                  {"height", 0, &BitmapGlyph::height},
                  {"xoffset", -kMostPixels, &BitmapGlyph::xOffset},
                  {"yoffset", -kMostPixels, &BitmapGlyph::yOffset},
                  {"xadvance", -kMostPixels, &BitmapGlyph::xAdvance}};
    for (const auto& f : fields)
        if (!number(pairs, f.key, f.least, kMostPixels, 0.0f, "char", g.*f.field)) return false;
    // The id needs its type spelled out, because the int limits would otherwise clash with the
    // uint32_t output. 0x10FFFF is the highest Unicode code point.
    return number(pairs, "page", 0, 255, 0, "char", g.page) &&
           number<uint32_t>(pairs, "id", 0, 0x10FFFF, 0, "char", id);
}

bool parseText(const std::string& text, const std::string& directory, BitmapFontSheet& out) {
    std::istringstream lines(text);
    std::string line;
    bool common = false;
    while (std::getline(lines, line)) {
        // getline strips only the line feed, so files with CRLF endings leave a carriage return to
        // remove.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t space = line.find(' ');
        const std::string tag = line.substr(0, space);
        const auto pairs = pairsOf(space == std::string::npos ? "" : line.substr(space + 1));
        if (tag == "common") {
            // The call stands left of || so that it runs for each common line; a bad later line
            // does not undo an earlier good one.
            common = number(pairs, "lineHeight", 0.0f, kMostPixels, 0.0f, "common", out.lineHeight) || common;
        } else if (tag == "page") {
            size_t id = 0;
            auto file = pairs.find("file");
            if (file == pairs.end() || !number<size_t>(pairs, "id", 0, 255, 0, "page", id)) continue;
            // Pages may come in any order: id 2 first makes three entries, the first two empty
            // until their lines arrive. The limit of 255 on the id bounds this growth.
            if (out.pages.size() <= id) out.pages.resize(id + 1);
            out.pages[id] = directory + file->second;
        } else if (tag == "char") {
            BitmapGlyph g;
            uint32_t id = 0;
            // A repeated id replaces the earlier glyph.
            if (readGlyph(pairs, id, g)) out.glyphs[id] = g;
        }
    }
    return common;
}

// Reads a little-endian number from the highest byte down: 34 12 in hex gives 0x1234. The caller
// must ensure the bytes exist, and at most four fit the result.
uint32_t le(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

bool parseBinary(const std::vector<uint8_t>& data, const std::string& directory, BitmapFontSheet& out) {
    bool common = false;
    size_t pos = 4; // "BMF" and the version
    // A block starts with one type byte and four length bytes; fewer than five bytes left over end
    // the loop.
    while (pos + 5 <= data.size()) {
        const uint8_t type = data[pos];
        const uint32_t length = le(&data[pos + 1], 4);
        pos += 5;
        // Compared by subtraction, as pos + length could wrap where size_t has 32 bits. The loop
        // test keeps pos within the data.
        if (length > data.size() - pos) return false;
        const uint8_t* block = &data[pos];
        if (type == 2 && length >= 10) {
            out.lineHeight = static_cast<float>(le(block, 2));
            common = true;
        } else if (type == 3) {
            size_t at = 0;
            while (at < length) {
                size_t end = at;
                // Names end at a zero byte or at the block's end, and a page's number is its place
                // in this list.
                while (end < length && block[end] != 0)
                    ++end;
                out.pages.push_back(directory +
                                    std::string(reinterpret_cast<const char*>(block + at), end - at));
                at = end + 1;
            }
        } else if (type == 4) {
            // Records take 20 bytes, and a partial one at the end is dropped: a length of 50 gives
            // two glyphs.
            for (size_t at = 0; at + 20 <= length; at += 20) {
                const uint8_t* c = block + at;
                BitmapGlyph g;
                g.x = static_cast<float>(le(c + 4, 2));
                g.y = static_cast<float>(le(c + 6, 2));
                g.width = static_cast<float>(le(c + 8, 2));
                g.height = static_cast<float>(le(c + 10, 2));
                // le() gives an unsigned value, so the cast to int16_t restores the sign: 0xFFFE
                // becomes -2, not 65534.
                g.xOffset = static_cast<float>(static_cast<int16_t>(le(c + 12, 2)));
                g.yOffset = static_cast<float>(static_cast<int16_t>(le(c + 14, 2)));
                g.xAdvance = static_cast<float>(static_cast<int16_t>(le(c + 16, 2)));
                g.page = c[18];
                out.glyphs[le(c, 4)] = g;
            }
        }
        // Skips by the stated length, so blocks of other types are passed over.
        pos += length;
    }
    return common;
}

} // namespace

bool BitmapFonts::parse(const std::vector<uint8_t>& bytes, const std::string& directory,
                        BitmapFontSheet& out) {
    // Clears what an earlier parse left. On failure, out may still hold part of a font.
    out = BitmapFontSheet();
    if (bytes.size() >= 4 && bytes[0] == 'B' && bytes[1] == 'M' && bytes[2] == 'F')
        return parseBinary(bytes, directory, out);
    return parseText(std::string(bytes.begin(), bytes.end()), directory, out);
}

// The pointer leads into the cache, so callers must not free it or use it after the entry is gone.
const BitmapFontSheet* BitmapFonts::sheet(const std::string& fontFile) {
    auto found = _sheets.find(fontFile);
    if (found != _sheets.end()) return &found->second;
    if (_failed.count(fontFile)) return nullptr;
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fontFile);
    const Data data = path.empty() ? Data() : files->getDataFromFile(path);
    const size_t slash = path.find_last_of('/');
    BitmapFontSheet sheet;
    // The directory keeps its slash because page names are simply appended: "fonts/a.fnt" gives
    // "fonts/". Empty data counts as a failure without being parsed.
    if (data.empty() || !parse(std::vector<uint8_t>(data.begin(), data.end()),
                               slash == std::string::npos ? "" : path.substr(0, slash + 1), sheet)) {
        _failed[fontFile] = true;
        log("draw: cannot read the bitmap font '%s'; its labels are left out", fontFile.c_str());
        return nullptr;
    }
    return &_sheets.emplace(fontFile, std::move(sheet)).first->second;
}

} // namespace draw
} // namespace engine
