#pragma once
// The sprite-frame cache: frames by name, most of them added from sprite sheets.
//
// A sheet is a property list as sheet packers export it: "frames" maps each frame name to its
// description, "metadata" holds "format" (0 to 3, 0 when absent) and "textureFileName".
//   format 0:    x, y, width, height, offsetX, offsetY, originalWidth, originalHeight (numbers)
//   formats 1-2: "frame" "{{x,y},{w,h}}", "offset" "{x,y}", "sourceSize" "{w,h}";
//                format 2 adds "rotated" (bool) and "sourceColorRect"
//   format 3:    "textureRect" "{{x,y},{w,h}}" (its origin), "spriteSize" "{w,h}",
//                "spriteOffset", "spriteSourceSize", "textureRotated", "aliases" (more names for
//                the same frame)
// Rectangles are in texture pixels with the origin at the top left; see SpriteFrame for the
// meaning of each fact. Without a given texture the sheet's picture is "textureFileName" next to
// the sheet's name (the sheet's name with ".png" for ".plist" when the metadata has none), loaded
// through the texture cache. A frame name already in the cache keeps its frame. A sheet is read
// once: adding it again while it is loaded does nothing. Bad sheets (missing, not a list, an
// unknown format, an unreadable rectangle) are logged; their good frames are still added.
//
// Engine thread only.

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/SpriteFrame.h"
#include "engine/Value.h"

namespace engine {

class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // A sheet given as its text; sheetKey names it for isSpriteFramesWithFileLoaded and removal.
    void addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture,
                                        const std::string& sheetKey = "");
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // A frame under a name, replacing a frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // A name the frame is cached under (the first in byte order); empty when it is not cached.
    std::string getNameOf(const SpriteFrame* frame) const;
    size_t getSpriteFrameCount() const { return _frames.size(); }

    void removeSpriteFrameByName(const std::string& name);
    // The frames that the sheet added (and that are still its own), and the sheet's loaded mark.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    void removeUnusedSpriteFrames(); // frames nobody but the cache holds
    void removeSpriteFrames();

    // Back to the state of a new process (tests).
    void reset() { removeSpriteFrames(); }

    // The sheet's string forms: false when the text does not hold the numbers.
    static bool rectFromString(const std::string& text, Rect& out);
    static bool pointFromString(const std::string& text, Vec2& out);
    static bool sizeFromString(const std::string& text, Size& out);

private:
    SpriteFrameCache() = default;
    std::string sheetKeyFor(const std::string& plist) const;
    void addFramesFromDictionary(const ValueMap& dictionary, Texture2D* texture, const std::string& sheetKey);
    bool loadSheet(const std::string& plist, Texture2D* texture, const std::string& textureFileName);

    std::unordered_map<std::string, SpriteFrame*> _frames; // retained
    std::set<std::string> _loadedSheets;
    std::map<std::string, std::vector<std::pair<std::string, SpriteFrame*>>> _sheetFrames;
};

} // namespace engine
