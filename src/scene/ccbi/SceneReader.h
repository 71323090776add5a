#pragma once
// The game's reader of ".ccbi" scene files (the SDK layer's views), over the engine's reader.
//
// - Bytes of files read by name come from a process-wide cache keyed by full path, filled on
//   first read and never emptied by the game (releaseAllSceneFileCache). A read that found no
//   bytes is not kept, so a file that appears later (a downloaded "_adIcon.ccbi") loads then.
//   The views whose files the SDK layer rewrites ("QorInterstitialAd.ccbi",
//   "KorvathTableViewLayer.ccbi", "KorvathTableViewCell.ccbi", matched by file name in any
//   directory) are read from storage every time. Sub-files are read without the cache.
// - The timeline player is a SceneAnimationManager and records the scene file name.
// - Cascading opacity and colour: with EngineConfig's OpacitySceneEnable / ColorSceneEnable
//   every node read (document roots included) cascades; a node whose custom property
//   "CascadeOpacityEnabled" is 1 cascades opacity, and each node hands its flags to its direct
//   children as they join it (a flag set later does not reach grandchildren built before).
// - Keyframes of points and values with variance keep their two floats; colours with variance
//   are read past (eight floats) and keep no value.
// - Sprite frames are looked up by frame name alone when EngineConfig's IgnoreScenePath is on
//   or no sheet is named (then as a plain picture under the root path), and fall back to
//   EngineConfig's DefaultEmptyPic picture.

#include <memory>
#include <string>

#include "engine/ccb/Reader.h"

namespace ccbi {

class SceneAnimationManager;

class SceneReader : public engine::ccb::Reader {
public:
    static SceneReader* create(engine::ccb::NodeLoaderLibrary* library,
                               engine::ccb::MemberVariableAssigner* assigner = nullptr,
                               engine::ccb::SelectorResolver* resolver = nullptr,
                               engine::ccb::NodeLoaderListener* listener = nullptr);

    SceneReader(engine::ccb::NodeLoaderLibrary* library, engine::ccb::MemberVariableAssigner* assigner,
                engine::ccb::SelectorResolver* resolver, engine::ccb::NodeLoaderListener* listener);
    explicit SceneReader(const SceneReader* parent);
    ~SceneReader() override;

    using Reader::readNodeGraphFromFile;
    engine::Node* readNodeGraphFromFile(const std::string& fileName, engine::Ref* owner,
                                        const engine::Size& parentSize) override;

    SceneAnimationManager* getSceneAnimationManager() const;

    // The bytes of one scene file by full path, through the cache (empty when missing).
    static std::shared_ptr<const engine::Data> getBytesFromSceneFileByName(const std::string& fullPath);
    static void releaseAllSceneFileCache();
    // Whether a full path names one of the views that are always read from storage.
    static bool isAlwaysReadFromStorage(const std::string& fullPath);

    engine::SpriteFrame* resolveSpriteFrame(const std::string& sheet, const std::string& frameName) override;

protected:
    engine::ccb::AnimationManager* createAnimationManager() override;
    engine::ccb::Reader* createChildReader(const std::string& subFilePath) override;
    bool readKeyframeValue(int propertyType, engine::ccb::ByteReader& in,
                           engine::ccb::Keyframe* keyframe) override;
    void assignCustomProperty(engine::Node* node, engine::ccb::MemberVariableAssigner* nodeAssigner,
                              const std::string& name, const engine::Value& value) override;
    void prepareChild(engine::Node* parent, engine::Node* child) override;
    void prepareDocumentRoot(engine::Node* root, engine::ccb::AnimationManager* manager) override;

private:
    // A frame covering a whole picture, or none when it does not load.
    static engine::SpriteFrame* wholePictureFrame(const std::string& path);
};

} // namespace ccbi
