// Sprite frames of ".ccbi" files: by frame name alone when the build ignores sheet paths or no
// sheet is named (then as a plain picture), from the named sheet otherwise, and the build's
// placeholder picture when nothing is found.
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

#include "support/CcbiFixture.h"

namespace ccbitest {
namespace {

class SpriteFrameLookup : public CcbiTest {
protected:
    // A sprite showing the frame (sheet, frame) of a reader under the test's directory.
    Sprite* readSprite(const std::string& sheet, const std::string& frame) {
        DocBuilder d;
        d.doc.root = d.node("Sprite");
        d.prop(d.doc.root, "displayFrame", PropertyType::SpriteFrame, d.blob().s(sheet).s(frame));
        reader = newReader(nullptr, dir);
        Node* root = reader->readNodeGraphFromData(d.data(), nullptr, director->getWinSize());
        if (root) scene->addChild(root);
        return dynamic_cast<Sprite*>(root);
    }
    static Size sizeOf(SpriteFrame* frame) { return frame ? frame->getRect().size : Size(); }
    ccbi::SceneReader* reader = nullptr;
};

TEST_F(SpriteFrameLookup, IgnoringSheetPathsUsesTheCachedFrameWithoutLoadingTheSheet) {
    EngineConfig::setIgnoreScenePath(true);
    SpriteFrame* cached = cacheFrame("btn.png", 8, 4);
    Sprite* sprite = readSprite("ui.plist", "btn.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), cached);
    EXPECT_TRUE(reader->getLoadedSpriteSheets().empty());
    EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(dir + "ui.plist"));
}

TEST_F(SpriteFrameLookup, WithoutASheetAPlainPictureUnderTheRootPathBecomesAWholeFrame) {
    savePicture("plain.png", 6, 3);
    Sprite* sprite = readSprite("", "plain.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sizeOf(sprite->getSpriteFrame()), Size(6, 3));
}

TEST_F(SpriteFrameLookup, ANamedSheetIsLoadedOnceAndMissingFramesFallBackToThePlaceholder) {
    savePicture("plain.png", 6, 3);
    savePicture("empty.png", 2, 2);
    EngineConfig::setDefaultEmptyPic("empty.png");
    // The sheet is missing: the frame is not looked for as a plain picture either.
    Sprite* sprite = readSprite("ui.plist", "plain.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sizeOf(sprite->getSpriteFrame()), Size(2, 2));
    EXPECT_EQ(reader->getLoadedSpriteSheets().count(dir + "ui.plist"), 1u);
}

TEST_F(SpriteFrameLookup, AFrameFoundNowhereGivesNoFrameButTheNodeIsBuilt) {
    Sprite* sprite = readSprite("", "nowhere.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EngineConfig::setDefaultEmptyPic("missing_too.png");
    Sprite* again = readSprite("ui.plist", "nowhere.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getSpriteFrame(), nullptr);
}

TEST_F(SpriteFrameLookup, SpriteFrameKeyframesUseTheSameLookUp) {
    EngineConfig::setIgnoreScenePath(true);
    SpriteFrame* open = cacheFrame("door_open.png", 5, 5);
    DocBuilder d;
    d.sequence("open", 0, 1.0f);
    d.doc.root = d.node("Sprite");
    d.animate(d.doc.root, 0, "displayFrame", PropertyType::SpriteFrame,
              {d.keyframe(0, d.blob().s("doors.plist").s("door_open.png"))});
    Node* root = readScene(d);
    ASSERT_NE(root, nullptr);
    auto* player = ccbi::SceneAnimationManager::fromNode(root);
    EXPECT_EQ(player->getNodeSequences()[root][0]["displayFrame"]->getKeyframes().at(0)->getObject(), open);
}

} // namespace
} // namespace ccbitest
