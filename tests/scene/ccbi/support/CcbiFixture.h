#pragma once
// Shared pieces of the game's ".ccbi" reader tests, over the engine reader's fixture: the game's
// registry and reader, the build switches put back after every test, a directory of this test's
// own for files, and pictures and frames made on the spot.

#include <string>
#include <vector>

#include "base/EngineConfig.h"
#include "platform/ccb/support/CcbFixture.h"
#include "scene/ccbi/SceneAnimationManager.h"
#include "scene/ccbi/SceneNodeLoaderLibrary.h"
#include "scene/ccbi/SceneReader.h"

namespace ccbitest {

using namespace ccbtest;

// The switches the reader and its player read, as they stood.
struct SavedSwitches {
    SavedSwitches();
    void restore() const;

    bool sceneAudio, ignoreScenePath, opacityScene, colorScene, pushSoundNotification;
    bool useTexturePlist, positionTypeSettable, groupWhenSetTexture;
    std::string defaultEmptyPic, efxPrefix;
};

class CcbiTest : public CcbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh game reader over the game's registry (autoreleased); root path as given.
    ccbi::SceneReader* newReader(MemberVariableAssigner* assigner = nullptr,
                                 const std::string& rootPath = "");
    // Reads bytes with a fresh game reader; the root (if any) is put on the stage.
    Node* readScene(const DocBuilder& builder, Ref* owner = nullptr,
                    MemberVariableAssigner* assigner = nullptr, const std::string& rootPath = "");
    // Reads a file of the test's directory by name with a fresh game reader (staged as above).
    Node* readSceneFile(const std::string& name, Ref* owner = nullptr);

    // Files in the test's directory (which is also a search path).
    void save(const std::string& name, const std::vector<uint8_t>& bytes) const;
    void save(const std::string& name, const DocBuilder& builder) const { save(name, builder.bytes()); }
    // A w x h PNG picture file.
    void savePicture(const std::string& name, int width, int height) const;
    // A frame of a w x h texture added to the sprite-frame cache under name.
    static SpriteFrame* cacheFrame(const std::string& name, int width, int height);

    std::string dir; // ends in "/"
    SavedSwitches switches;
};

} // namespace ccbitest
