#include "draw/BitmapFonts.h"

#include <cstdlib>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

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
        if (space != std::string::npos && space < eq) { // a word without a value
            i = space;
            continue;
        }
        const std::string key = line.substr(i, eq - i);
        size_t start = eq + 1, end;
        if (start < line.size() && line[start] == '"') {
            ++start;
            end = line.find('"', start);
            if (end == std::string::npos) end = line.size();
            out[key] = line.substr(start, end - start);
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

float number(const std::map<std::string, std::string>& pairs, const char* key) {
    auto it = pairs.find(key);
    return it == pairs.end() ? 0.0f : static_cast<float>(std::atof(it->second.c_str()));
}

bool parseText(const std::string& text, const std::string& directory, BitmapFontSheet& out) {
    std::istringstream lines(text);
    std::string line;
    bool common = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t space = line.find(' ');
        const std::string tag = line.substr(0, space);
        const auto pairs = pairsOf(space == std::string::npos ? "" : line.substr(space + 1));
        if (tag == "common") {
            out.lineHeight = number(pairs, "lineHeight");
            common = true;
        } else if (tag == "page") {
            const size_t id = static_cast<size_t>(number(pairs, "id"));
            auto file = pairs.find("file");
            if (file == pairs.end() || id > 255) continue;
            if (out.pages.size() <= id) out.pages.resize(id + 1);
            out.pages[id] = directory + file->second;
        } else if (tag == "char") {
            BitmapGlyph g;
            g.x = number(pairs, "x");
            g.y = number(pairs, "y");
            g.width = number(pairs, "width");
            g.height = number(pairs, "height");
            g.xOffset = number(pairs, "xoffset");
            g.yOffset = number(pairs, "yoffset");
            g.xAdvance = number(pairs, "xadvance");
            g.page = static_cast<int>(number(pairs, "page"));
            out.glyphs[static_cast<uint32_t>(number(pairs, "id"))] = g;
        }
    }
    return common;
}

uint32_t le(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

bool parseBinary(const std::vector<uint8_t>& data, const std::string& directory, BitmapFontSheet& out) {
    bool common = false;
    size_t pos = 4; // "BMF" and the version
    while (pos + 5 <= data.size()) {
        const uint8_t type = data[pos];
        const uint32_t length = le(&data[pos + 1], 4);
        pos += 5;
        if (length > data.size() - pos) return false;
        const uint8_t* block = &data[pos];
        if (type == 2 && length >= 10) {
            out.lineHeight = static_cast<float>(le(block, 2));
            common = true;
        } else if (type == 3) {
            size_t at = 0;
            while (at < length) {
                size_t end = at;
                while (end < length && block[end] != 0)
                    ++end;
                out.pages.push_back(directory +
                                    std::string(reinterpret_cast<const char*>(block + at), end - at));
                at = end + 1;
            }
        } else if (type == 4) {
            for (size_t at = 0; at + 20 <= length; at += 20) {
                const uint8_t* c = block + at;
                BitmapGlyph g;
                g.x = static_cast<float>(le(c + 4, 2));
                g.y = static_cast<float>(le(c + 6, 2));
                g.width = static_cast<float>(le(c + 8, 2));
                g.height = static_cast<float>(le(c + 10, 2));
                g.xOffset = static_cast<float>(static_cast<int16_t>(le(c + 12, 2)));
                g.yOffset = static_cast<float>(static_cast<int16_t>(le(c + 14, 2)));
                g.xAdvance = static_cast<float>(static_cast<int16_t>(le(c + 16, 2)));
                g.page = c[18];
                out.glyphs[le(c, 4)] = g;
            }
        }
        pos += length;
    }
    return common;
}

} // namespace

bool BitmapFonts::parse(const std::vector<uint8_t>& bytes, const std::string& directory,
                        BitmapFontSheet& out) {
    out = BitmapFontSheet();
    if (bytes.size() >= 4 && bytes[0] == 'B' && bytes[1] == 'M' && bytes[2] == 'F')
        return parseBinary(bytes, directory, out);
    return parseText(std::string(bytes.begin(), bytes.end()), directory, out);
}

const BitmapFontSheet* BitmapFonts::sheet(const std::string& fontFile) {
    auto found = _sheets.find(fontFile);
    if (found != _sheets.end()) return &found->second;
    if (_failed.count(fontFile)) return nullptr;
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fontFile);
    const Data data = path.empty() ? Data() : files->getDataFromFile(path);
    const size_t slash = path.find_last_of('/');
    BitmapFontSheet sheet;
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
