#include "scene/SceneAssets.h"

#include "engine/Log.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include "base/EngineConfig.h"

// The engine build's switches decide both.
bool SceneAssets::isIgnoreScenePath() {
    return EngineConfig::getIgnoreScenePath();
}
void SceneAssets::setIgnoreScenePath(bool on) {
    EngineConfig::setIgnoreScenePath(on);
}

std::string SceneAssets::getDefaultEmptyPic() {
    return EngineConfig::getDefaultEmptyPic();
}

engine::SpriteFrame* SceneAssets::frameFromTexture(engine::Texture2D* texture) {
    if (!texture) return nullptr;
    const engine::Size size = texture->getContentSize();
    return engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
}

engine::SpriteFrame* SceneAssets::frameFromPicture(const std::string& path) {
    if (path.empty()) return nullptr;
    return frameFromTexture(engine::TextureCache::getInstance()->addImage(path));
}

engine::SpriteFrame* SceneAssets::placeholderFrame() {
    return frameFromPicture(getDefaultEmptyPic());
}

engine::SpriteFrame* SceneAssets::resolveSpriteFrame(const std::string& sheet, const std::string& frameName,
                                                     const std::string& rootPath,
                                                     std::set<std::string>& loadedSheets) {
    if (!engine::FileUtils::isSafeRelativePath(sheet) || !engine::FileUtils::isSafeRelativePath(frameName)) {
        engine::log("QORReader: sprite frame '%s' (sheet '%s') leaves the scene root; ignored",
                    frameName.c_str(), sheet.c_str());
        return nullptr;
    }
    auto* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* frame = nullptr;
    if (isIgnoreScenePath() || sheet.empty()) {
        frame = frames->getSpriteFrameByName(frameName);
        if (!frame) frame = frameFromPicture(rootPath + frameName);
    } else {
        const std::string sheetPath = rootPath + sheet;
        // insert reports true only for a path new to the set. With root "ui/" and sheet "a.plist",
        // the first frame adds "ui/a.plist" and later ones go straight to the cache.
        if (loadedSheets.insert(sheetPath).second) frames->addSpriteFramesWithFile(sheetPath);
        frame = frames->getSpriteFrameByName(frameName);
    }
    return frame ? frame : placeholderFrame();
}
