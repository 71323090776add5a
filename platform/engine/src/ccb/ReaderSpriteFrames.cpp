// The reader's picture look-ups: sprite frames from sheets or plain pictures, and textures.
#include "engine/ccb/Reader.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ccb/AnimationManager.h"

#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {
namespace ccb {

// The implicit conversion needs the full SpriteFrame type, which is included above; a forward
// declaration alone would not compile.
Ref* Reader::asObject(SpriteFrame* frame) {
    return frame;
}

// With a sheet named, a missing frame gives null and no plain picture is tried. Without one, the
// shared cache is asked first, then the name is taken as a picture path under _rootPath.
SpriteFrame* Reader::resolveSpriteFrame(const std::string& sheet, const std::string& frameName) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // frameName is checked only without a sheet, since only then can it become part of a path.
    if (!FileUtils::isSafeRelativePath(sheet) ||
        (sheet.empty() && !FileUtils::isSafeRelativePath(frameName))) {
        engine::log("ccb: sprite frame %s (sheet '%s') leaves the scene root; ignored", frameName.c_str(),
                    sheet.c_str());
        return nullptr;
    }
    if (!sheet.empty()) {
        std::string sheetPath = _rootPath + sheet;
        // insert() reports true only for a path not yet in the set, so a repeated sheet is not
        // handed to the cache again.
        if (_loadedSpriteSheets.insert(sheetPath).second) cache->addSpriteFramesWithFile(sheetPath);
        SpriteFrame* frame = cache->getSpriteFrameByName(frameName);
        if (!frame) engine::log("ccb: no sprite frame %s in %s", frameName.c_str(), sheetPath.c_str());
        return frame;
    }
    if (SpriteFrame* frame = cache->getSpriteFrameByName(frameName)) return frame;
    Texture2D* texture = resolveTexture(frameName);
    if (!texture) return nullptr;
    const Size& size = texture->getContentSize();
    // The frame covers the whole picture: a 64 by 32 texture gives Rect(0, 0, 64, 32).
    return SpriteFrame::createWithTexture(texture, Rect(0, 0, size.width, size.height));
}

// Gives null, after logging, for a refused path or a failed load, so callers must check.
Texture2D* Reader::resolveTexture(const std::string& fileName) {
    if (!FileUtils::isSafeRelativePath(fileName)) {
        engine::log("ccb: picture %s leaves the scene root; ignored", fileName.c_str());
        return nullptr;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(_rootPath + fileName);
    if (!texture) engine::log("ccb: no picture %s%s", _rootPath.c_str(), fileName.c_str());
    return texture;
}

void Reader::recordAnimatedObject(Node* node, const std::string& propertyName, SpriteFrame* frame) {
    _animationManager->setObject(asObject(frame), node, propertyName);
}

} // namespace ccb
} // namespace engine
