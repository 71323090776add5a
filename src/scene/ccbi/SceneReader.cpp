#include "scene/ccbi/SceneReader.h"

#include <unordered_map>

#include "base/EngineConfig.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/ccb/ByteReader.h"
#include "engine/ccb/Format.h"
#include "engine/ccb/Keyframe.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "scene/ccbi/SceneAnimationManager.h"

namespace ccbi {
namespace {

using engine::Data;
using engine::Node;
using engine::SpriteFrame;
using engine::ccb::PropertyType;

const char* const kExtension = ".ccbi";
// The SDK layer rewrites these views' files while the game runs.
const char* const kAlwaysFresh[] = {"QorInterstitialAd.ccbi", "KorvathTableViewLayer.ccbi",
                                    "KorvathTableViewCell.ccbi"};

struct SceneFileCache {
    SceneFileCache() { files.max_load_factor(1.0f); }
    std::unordered_map<std::string, std::shared_ptr<const Data>> files;
};
// For the whole process, from static initialisation to exit.
SceneFileCache sceneFileCache;

std::string lastPathComponent(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

SceneReader* SceneReader::create(engine::ccb::NodeLoaderLibrary* library,
                                 engine::ccb::MemberVariableAssigner* assigner,
                                 engine::ccb::SelectorResolver* resolver,
                                 engine::ccb::NodeLoaderListener* listener) {
    auto* reader = new (std::nothrow) SceneReader(library, assigner, resolver, listener);
    if (reader && reader->init()) {
        reader->autorelease();
        return reader;
    }
    delete reader;
    return nullptr;
}

SceneReader::SceneReader(engine::ccb::NodeLoaderLibrary* library,
                         engine::ccb::MemberVariableAssigner* assigner,
                         engine::ccb::SelectorResolver* resolver, engine::ccb::NodeLoaderListener* listener)
    : Reader(library, assigner, resolver, listener) {}

SceneReader::SceneReader(const SceneReader* parent) : Reader(parent) {}

SceneReader::~SceneReader() = default;

engine::ccb::AnimationManager* SceneReader::createAnimationManager() {
    return SceneAnimationManager::create();
}

SceneAnimationManager* SceneReader::getSceneAnimationManager() const {
    return dynamic_cast<SceneAnimationManager*>(getAnimationManager());
}

engine::ccb::Reader* SceneReader::createChildReader(const std::string& subFilePath) {
    auto* reader = new (std::nothrow) SceneReader(this);
    if (!reader || !reader->init()) {
        delete reader;
        return nullptr;
    }
    if (SceneAnimationManager* manager = reader->getSceneAnimationManager())
        manager->setSceneFileName(subFilePath);
    return reader;
}

// --- reading by name through the cache ----------------------------------------------------------

Node* SceneReader::readNodeGraphFromFile(const std::string& fileName, engine::Ref* owner,
                                         const engine::Size& parentSize) {
    if (fileName.empty()) return nullptr;
    _fileName = endsWith(fileName, kExtension) ? fileName : fileName + kExtension;
    if (SceneAnimationManager* manager = getSceneAnimationManager()) manager->setSceneFileName(_fileName);
    std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(_fileName);
    if (fullPath.empty()) {
        logRefused("file not found");
        return nullptr;
    }
    std::shared_ptr<const Data> bytes = getBytesFromSceneFileByName(fullPath);
    Node* root = readNodeGraphFromData(bytes, owner, parentSize);
    if (!root && !bytes->empty()) {
        // Bytes that do not read (a half-downloaded file, say) are not kept: the next read
        // takes the file again.
        auto cached = sceneFileCache.files.find(fullPath);
        if (cached != sceneFileCache.files.end() && cached->second == bytes)
            sceneFileCache.files.erase(cached);
    }
    return root;
}

bool SceneReader::isAlwaysReadFromStorage(const std::string& fullPath) {
    const std::string name = lastPathComponent(fullPath);
    for (const char* fresh : kAlwaysFresh)
        if (name == fresh) return true;
    return false;
}

std::shared_ptr<const Data> SceneReader::getBytesFromSceneFileByName(const std::string& fullPath) {
    auto& files = sceneFileCache.files;
    const bool fresh = isAlwaysReadFromStorage(fullPath);
    auto cached = files.find(fullPath);
    if (cached != files.end() && !fresh) return cached->second;

    auto bytes = std::make_shared<const Data>(engine::FileUtils::getInstance()->getDataFromFile(fullPath));
    // Nothing read is not remembered: the file may still be on its way (a download).
    if (!bytes->empty()) files.emplace(fullPath, bytes); // an existing entry stays
    return bytes;
}

void SceneReader::releaseAllSceneFileCache() {
    sceneFileCache.files.clear();
}

// --- node steps ---------------------------------------------------------------------------------

void SceneReader::assignCustomProperty(Node* node, engine::ccb::MemberVariableAssigner* nodeAssigner,
                                       const std::string& name, const engine::Value& value) {
    bool assigned = nodeAssigner->onAssignCustomProperty(node, name, value);
    if (name == "CascadeOpacityEnabled" && value.asInt() == 1) node->setCascadeOpacityEnabled(true);
    if (!assigned && getMemberVariableAssigner())
        getMemberVariableAssigner()->onAssignCustomProperty(node, name, value);
}

void SceneReader::prepareChild(Node* parent, Node* child) {
    // The parent's flags as they stand now: its own children only, not grandchildren built before.
    if (EngineConfig::getOpacitySceneEnable() || parent->isCascadeOpacityEnabled())
        child->setCascadeOpacityEnabled(true);
    if (EngineConfig::getColorSceneEnable() || parent->isCascadeColorEnabled())
        child->setCascadeColorEnabled(true);
}

void SceneReader::prepareDocumentRoot(Node* root, engine::ccb::AnimationManager*) {
    if (EngineConfig::getOpacitySceneEnable()) root->setCascadeOpacityEnabled(true);
    if (EngineConfig::getColorSceneEnable()) root->setCascadeColorEnabled(true);
}

// --- keyframe values ------------------------------------------------------------------------------

bool SceneReader::readKeyframeValue(int propertyType, engine::ccb::ByteReader& in,
                                    engine::ccb::Keyframe* keyframe) {
    switch (static_cast<PropertyType>(propertyType)) {
    case PropertyType::Point:
    case PropertyType::FloatVar: {
        float first = in.readF32();
        float second = in.readF32();
        keyframe->setValue(engine::Value(engine::ValueVector{engine::Value(first), engine::Value(second)}));
        return true;
    }
    case PropertyType::Color4FVar:
        // Colour and variance are not animated; read past them so the stream stays in step.
        for (int i = 0; i < 8; ++i)
            in.readF32();
        return false;
    default:
        return Reader::readKeyframeValue(propertyType, in, keyframe);
    }
}

// --- sprite frames ----------------------------------------------------------------------------------

SpriteFrame* SceneReader::wholePictureFrame(const std::string& path) {
    if (path.empty()) return nullptr;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) return nullptr;
    const engine::Size& size = texture->getContentSize();
    return SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
}

SpriteFrame* SceneReader::resolveSpriteFrame(const std::string& sheet, const std::string& frameName) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (!engine::FileUtils::isSafeRelativePath(sheet) || !engine::FileUtils::isSafeRelativePath(frameName)) {
        engine::log("ccbi: sprite frame %s (sheet '%s') of %s leaves the scene root; ignored",
                    frameName.c_str(), sheet.c_str(), _fileName.c_str());
        return nullptr;
    }
    if (EngineConfig::getIgnoreScenePath() || sheet.empty()) {
        if (SpriteFrame* frame = cache->getSpriteFrameByName(frameName)) return frame;
        if (SpriteFrame* frame = wholePictureFrame(_rootPath + frameName)) return frame;
    } else {
        std::string sheetPath = _rootPath + sheet;
        if (_loadedSpriteSheets.insert(sheetPath).second) cache->addSpriteFramesWithFile(sheetPath);
        if (SpriteFrame* frame = cache->getSpriteFrameByName(frameName)) return frame;
    }
    if (SpriteFrame* frame = wholePictureFrame(EngineConfig::getDefaultEmptyPic())) return frame;
    engine::log("ccbi: no sprite frame %s (sheet '%s') in %s", frameName.c_str(), sheet.c_str(),
                _fileName.c_str());
    return nullptr;
}

} // namespace ccbi
