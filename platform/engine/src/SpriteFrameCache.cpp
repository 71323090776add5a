/*
 * Keeps sprite frames under their names and fills itself from sprite sheets, which are property
 * lists that describe many frames of one texture. A sheet from a file goes through loadSheet, one
 * from text is parsed in place, and both end in addFramesFromDictionary. Three containers have to
 * agree: _frames holds one retain for each name, _loadedSheets stops a sheet from being read
 * twice, and _sheetFrames remembers which names a sheet brought in so that it can be taken out
 * again. Sheets never replace a name already present, while addSpriteFrame does.
 */
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Texture2D.h"
#include "numbertext/NumberText.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
// The numbers of a "{{x,y},{w,h}}" or "{x,y}" text, in order; false for anything else in it.
bool numbersFromString(const std::string& text, size_t expected, float* out) {
    // Braces and white space are dropped first, so "{{1,2},{3,4}}" is read as "1,2,3,4". The
    // nesting itself is not checked, only that exactly the expected count of finite numbers is
    // there, separated by single commas. Empty text gives a count of 0 and so fails.
    std::string flat;
    for (char c : text)
        if (c != '{' && c != '}' && c != ' ' && c != '\t' && c != '\n' && c != '\r') flat += c;
    size_t count = 0;
    const char* p = flat.c_str();
    while (*p) {
        // Tested before the write, because out has room for exactly the expected count.
        if (count == expected) return false;
        float v = 0;
        size_t used = 0;
        if (numbertext::leading(std::string_view(p), v, &used) != numbertext::Read::ok || !std::isfinite(v))
            return false;
        out[count++] = v;
        p += used;
        if (*p == ',') {
            ++p;
            // A comma must be followed by another number, so "1,2," is refused.
            if (!*p) return false;
        } else if (*p) {
            return false;
        }
    }
    return count == expected;
}

// A missing key yields a reference to the shared Value::Null, so a caller can chain a type test or
// a conversion without a lookup of its own. A found value is returned by reference and lasts only
// as long as the map.
const Value& member(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

Size absSize(const Size& s) {
    return Size(std::fabs(s.width), std::fabs(s.height));
}

// The common form into which readFrame brings all four sheet formats, so that the code building
// the frames need not know the format.
struct FrameFacts {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

// Reads one frame description of the given format; false names the bad key in why.
bool readFrame(const ValueMap& d, int format, FrameFacts& f, std::string& why) {
    auto bad = [&why](const char* key) {
        why = key;
        return false;
    };
    switch (format) {
    // Format 0 holds plain numbers under separate keys and has no rotation. Nothing is refused
    // here, unlike the text fields of the later formats.
    case 0:
        f.rect = Rect(member(d, "x").asFloat(), member(d, "y").asFloat(), member(d, "width").asFloat(),
                      member(d, "height").asFloat());
        f.offset = Vec2(member(d, "offsetX").asFloat(), member(d, "offsetY").asFloat());
        f.originalSize =
            absSize(Size(member(d, "originalWidth").asFloat(), member(d, "originalHeight").asFloat()));
        return true;
    // Formats 1 and 2 share their keys and differ only in rotation, which is read for format 2
    // alone.
    case 1:
    case 2:
        if (!SpriteFrameCache::rectFromString(member(d, "frame").asString(), f.rect)) return bad("frame");
        if (!SpriteFrameCache::pointFromString(member(d, "offset").asString(), f.offset))
            return bad("offset");
        if (!SpriteFrameCache::sizeFromString(member(d, "sourceSize").asString(), f.originalSize))
            return bad("sourceSize");
        f.originalSize = absSize(f.originalSize);
        f.rotated = format == 2 && member(d, "rotated").asBool();
        return true;
    case 3: {
        Rect textureRect;
        if (!SpriteFrameCache::rectFromString(member(d, "textureRect").asString(), textureRect))
            return bad("textureRect");
        // The size inside textureRect is the default, and spriteSize replaces it when the key is
        // present. A spriteSize that is present but unreadable fails the frame instead of falling
        // back.
        Size spriteSize = textureRect.size;
        if (!member(d, "spriteSize").isNull() &&
            !SpriteFrameCache::sizeFromString(member(d, "spriteSize").asString(), spriteSize))
            return bad("spriteSize");
        f.rect = Rect(textureRect.origin, spriteSize);
        if (!SpriteFrameCache::pointFromString(member(d, "spriteOffset").asString(), f.offset))
            return bad("spriteOffset");
        if (!SpriteFrameCache::sizeFromString(member(d, "spriteSourceSize").asString(), f.originalSize))
            return bad("spriteSourceSize");
        f.originalSize = absSize(f.originalSize);
        f.rotated = member(d, "textureRotated").asBool();
        for (const auto& alias : member(d, "aliases").asValueVector())
            if (!alias.asString().empty()) f.aliases.push_back(alias.asString());
        return true;
    }
    default:
        return bad("format");
    }
}
} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Created on first use and never deleted, so the cache lives as long as the process.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

// Parses into a local array first, so out keeps its old value when the text is refused. The point
// and size readers below do the same.
bool SpriteFrameCache::rectFromString(const std::string& text, Rect& out) {
    float v[4];
    if (!numbersFromString(text, 4, v)) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

bool SpriteFrameCache::pointFromString(const std::string& text, Vec2& out) {
    float v[2];
    if (!numbersFromString(text, 2, v)) return false;
    out = Vec2(v[0], v[1]);
    return true;
}

bool SpriteFrameCache::sizeFromString(const std::string& text, Size& out) {
    float v[2];
    if (!numbersFromString(text, 2, v)) return false;
    out = Size(v[0], v[1]);
    return true;
}

// Gives the same key that loadSheet files a sheet under, its full path. A name that cannot be
// resolved is returned as it is.
std::string SpriteFrameCache::sheetKeyFor(const std::string& plist) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

// Turns a parsed sheet into cached frames. A sheet without a frames dictionary or with an unknown
// format is refused before anything is recorded, whereas a single unreadable frame is logged and
// skipped while the rest still load.
void SpriteFrameCache::addFramesFromDictionary(const ValueMap& dictionary, Texture2D* texture,
                                               const std::string& sheetKey) {
    const Value& frames = member(dictionary, "frames");
    if (frames.getType() != Value::Type::MAP) {
        engine::log("SpriteFrameCache: %s has no frames", sheetKey.c_str());
        return;
    }
    const Value& metadata = member(dictionary, "metadata");
    const int format = member(metadata.asValueMap(), "format").asInt();
    if (format < 0 || format > 3) {
        engine::log("SpriteFrameCache: %s has the unknown format %d", sheetKey.c_str(), format);
        return;
    }
    _loadedSheets.insert(sheetKey);
    auto& owned = _sheetFrames[sheetKey];
    // In name order, so that logs and alias clashes do not depend on hashing.
    std::vector<std::string> names;
    for (const auto& kv : frames.asValueMap())
        names.push_back(kv.first);
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        const Value& description = frames.asValueMap().at(name);
        FrameFacts facts;
        std::string why;
        if (description.getType() != Value::Type::MAP ||
            !readFrame(description.asValueMap(), format, facts, why)) {
            engine::log("SpriteFrameCache: frame %s of %s is unreadable (%s)", name.c_str(), sheetKey.c_str(),
                        why.empty() ? "not a dictionary" : why.c_str());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, facts.rect, facts.rotated, facts.offset,
                                                            facts.originalSize);
        if (!frame) continue;
        // The frame's own name comes first and its aliases follow, each name being tested
        // separately. With frame "a" carrying the alias "b" and another frame named "b", "a" is
        // handled first and its alias takes the name "b".
        std::vector<std::string> allNames{name};
        allNames.insert(allNames.end(), facts.aliases.begin(), facts.aliases.end());
        for (size_t i = 0; i < allNames.size(); ++i) {
            if (_frames.count(allNames[i])) continue; // the frame loaded first stays
            // An alias gets a clone, so each name a sheet adds has an object of its own and
            // getNameOf can tell an alias from the main name.
            SpriteFrame* entry = i == 0 ? frame : frame->clone();
            entry->retain();
            _frames[allNames[i]] = entry;
            owned.emplace_back(allNames[i], entry);
        }
    }
}

// Returns true at once for a sheet already loaded, whatever texture is passed. The dictionary is
// checked before the picture is looked for, so a file that is no sheet costs no texture load.
bool SpriteFrameCache::loadSheet(const std::string& plist, Texture2D* texture,
                                 const std::string& textureFileName) {
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(plist);
    if (full.empty()) {
        engine::log("SpriteFrameCache: sheet not found: %s", plist.c_str());
        return false;
    }
    if (_loadedSheets.count(full)) return true;
    ValueMap dictionary = files->getValueMapFromFile(full);
    if (member(dictionary, "frames").getType() != Value::Type::MAP) {
        engine::log("SpriteFrameCache: %s is not a sprite sheet", full.c_str());
        return false;
    }
    if (!texture) {
        // The picture is chosen in this order: the name passed in, the name in the metadata taken
        // relative to the sheet, then the sheet's own name with its ending changed. Without the
        // first two, "ui/menu.plist" leads to "ui/menu.png", and "ui/menu" leads to "ui/menu.png"
        // as well.
        std::string picture = textureFileName;
        if (picture.empty()) {
            picture = member(member(dictionary, "metadata").asValueMap(), "textureFileName").asString();
            if (!picture.empty()) {
                picture = files->fullPathFromRelativeFile(picture, plist);
            } else {
                const std::string ext = ".plist";
                picture = plist.size() >= ext.size() &&
                                  plist.compare(plist.size() - ext.size(), ext.size(), ext) == 0
                              ? plist.substr(0, plist.size() - ext.size()) + ".png"
                              : plist + ".png";
            }
        }
        texture = TextureCache::getInstance()->addImage(picture);
        if (!texture) {
            engine::log("SpriteFrameCache: cannot load the picture %s of %s", picture.c_str(), full.c_str());
            return false;
        }
    }
    addFramesFromDictionary(dictionary, texture, full);
    return true;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    loadSheet(plist, nullptr, "");
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
    loadSheet(plist, nullptr, textureFileName);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) {
        engine::log("SpriteFrameCache: no texture for %s", plist.c_str());
        return;
    }
    loadSheet(plist, texture, "");
}

void SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture,
                                                      const std::string& sheetKey) {
    // Texts passed without a key all share this one, so after the first has loaded, later ones are
    // skipped until the key is removed.
    const std::string key = sheetKey.empty() ? "(sheet text)" : sheetKey;
    if (!texture || _loadedSheets.count(key)) return;
    Value root;
    std::string error;
    if (!Plist::parse(plistContent.data(), plistContent.size(), root, &error) ||
        root.getType() != Value::Type::MAP) {
        engine::log("SpriteFrameCache: bad sheet %s: %s", key.c_str(), error.c_str());
        return;
    }
    addFramesFromDictionary(root.asValueMap(), texture, key);
}

// Sheets from files are filed under full paths and sheets from text under the caller's key, so the
// name is tried both as given and resolved.
bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _loadedSheets.count(plist) > 0 || _loadedSheets.count(sheetKeyFor(plist)) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old entry is released. Adding the same frame again under its own name
    // could otherwise destroy it in between.
    frame->retain();
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        _frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second;
}

// A frame added under several names is reported under the alphabetically first, so the answer does
// not depend on map order. A frame that is not cached gives an empty string.
std::string SpriteFrameCache::getNameOf(const SpriteFrame* frame) const {
    std::string found;
    for (const auto& [name, cached] : _frames)
        if (cached == frame && (found.empty() || name < found)) found = name;
    return found;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = _frames.find(name);
    if (it == _frames.end()) return;
    SpriteFrame* frame = it->second;
    // The entry leaves the map before the release, so the cache never holds a pointer to a frame
    // that the release has destroyed.
    _frames.erase(it);
    frame->release();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::string key = _loadedSheets.count(plist) ? plist : sheetKeyFor(plist);
    auto owned = _sheetFrames.find(key);
    if (owned != _sheetFrames.end()) {
        for (const auto& entry : owned->second) {
            auto it = _frames.find(entry.first);
            // The pointer is compared as well as the name, to spare a frame that addSpriteFrame
            // has since put under that name.
            if (it != _frames.end() && it->second == entry.second) removeSpriteFrameByName(entry.first);
        }
        _sheetFrames.erase(owned);
    }
    _loadedSheets.erase(key);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    for (auto it = _frames.begin(); it != _frames.end();) {
        if (it->second->getTexture() == texture) {
            it->second->release();
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 means that only the cache holds the frame. A frame just loaded also has the
        // autorelease pool's reference and stays until the pool has drained.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    // The map is emptied before the releases, so code run by a frame's destruction finds an empty
    // cache. The clear is needed because a moved-from map has no guaranteed content.
    auto frames = std::move(_frames);
    _frames.clear();
    for (auto& kv : frames)
        kv.second->release();
    _loadedSheets.clear();
    _sheetFrames.clear();
}

} // namespace engine
