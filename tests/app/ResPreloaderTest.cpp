// The loading screen's preload: sheets and pictures loaded asynchronously, one completion per
// entry, the progress after each and the finish 0.1 s after the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ResPreloader.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/ResourceRootTest.h"

namespace {

// A property list with a single 4 by 4 frame, whose name goes in at the %s. The preloader derives
// the picture's name from the sheet's own, so the textureFileName given here is a file that no
// test creates.
const char* const kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>%s</key><dict>
      <key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{4,4}}</string>
      <key>sourceSize</key><string>{4,4}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>unused.png</string></dict>
</dict></plist>)";

// Puts the frame name in place of the two characters of the marker. The name must be unique among
// the sheets of a test, since frames are looked up by name alone.
std::string sheet(const std::string& frame) {
    std::string text = kSheet;
    text.replace(text.find("%s"), 2, frame);
    return text;
}

// Gives each test a running scene with a node in it for the preloader to work on. The progress
// list and the finish count record what its two callbacks deliver.
class ResPreloaderTest : public apptest::ResourceRootTest {
protected:
    void SetUp() override {
        ResourceRootTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        owner = engine::Node::create();
        scene->addChild(owner);
    }
    // Steps until every load has answered and the finish could have run.
    void stepFor(float seconds) {
        // Adding 0.5 rounds to the nearest number of steps, so a product that falls just below a
        // whole number does not lose one: 0.05 s gives 3 steps and 0.1 s gives 6.
        const int steps = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < steps; ++i) {
            // Waiting first means that the loads are done when the step runs, and the step then
            // hands out their answers. The tests thus do not depend on how fast the loading
            // threads are.
            engine::TextureCache::getInstance()->waitForAsyncLoads();
            engine::Director::getInstance()->step(1.0f / 60.0f);
        }
    }

    engine::Scene* scene = nullptr;
    engine::Node* owner = nullptr;
    std::vector<double> progress;
    int finished = 0;
};

TEST_F(ResPreloaderTest, EveryEntryCountsAndTheFinishComesOnceATenthOfASecondLater) {
    put("a.plist", sheet("a_1.png"));
    put("a.webp", webp(4, 4, {255, 0, 0, 255}));
    put("b.plist", sheet("b_1.png"));
    put("b.webp", webp(4, 4, {0, 255, 0, 255}));
    put("pic.png", png(4, 4, {0, 0, 255, 255}));
    ResPreloader preloader(owner);
    // "a.plist" twice: loaded and counted twice; a missing sheet picture and a missing picture
    // still count; an entry of another kind completes at once.
    preloader.setProLoadRes(
        {"a.plist", "b.plist", "a.plist", "gone.plist", "pic.png", "gone.jpg", "note.txt"}, true);
    preloader.start([this](double p) { progress.push_back(p); }, [this] { ++finished; });
    // The repeated "a.plist" and the files that do not exist are part of the seven.
    EXPECT_EQ(preloader.getTotalCount(), 7);
    EXPECT_EQ(preloader.getLoadedCount(), 1); // the plain entry

    // Asynchronous loads answer in a later step.
    for (int i = 0; i < 8 && preloader.getLoadedCount() < 7; ++i) {
        engine::TextureCache::getInstance()->waitForAsyncLoads();
        engine::Director::getInstance()->step(1.0f / 600.0f);
    }
    ASSERT_EQ(preloader.getLoadedCount(), 7);
    ASSERT_EQ(progress.size(), 7u);
    // One of seven entries done is 100 / 7, about 14.29.
    EXPECT_NEAR(progress.front(), 100.0 / 7.0, 1e-12);
    EXPECT_EQ(progress.back(), 100.0);
    EXPECT_EQ(ResPreloader::progressText(progress.back()), "100/100");
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("a_1.png"), nullptr);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("b_1.png"), nullptr);
    EXPECT_EQ(finished, 0);

    // The finish waits 0.1 s from the last completion, then runs once.
    stepFor(0.05f);
    // About 0.063 s at most have passed since the last completion, which is short of 0.1 s.
    EXPECT_EQ(finished, 0);
    // Six more steps bring the total to at least 0.15 s, and the finish has run.
    stepFor(0.1f);
    EXPECT_EQ(finished, 1);
    stepFor(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ResPreloaderTest, AnEmptyListFinishesAtOnce) {
    ResPreloader preloader(owner);
    // With no entries set there is no completion to report or to wait for, so the finish runs
    // inside start() without any progress call.
    preloader.start([this](double p) { progress.push_back(p); }, [this] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(progress.empty());
}

TEST_F(ResPreloaderTest, SheetPicturesFollowTheWebpFlag) {
    EXPECT_EQ(ResPreloader::sheetPicture("ingame.plist", true), "ingame.webp");
    EXPECT_EQ(ResPreloader::sheetPicture("ingame.plist", false), "ingame.png");
    // 100 / 14 is about 7.14, and the text shows it as the whole number 7.
    EXPECT_EQ(ResPreloader::progressText(100.0 / 14.0), "7/100");
    EXPECT_EQ(ResPreloader::progressText(50.0), "50/100");
}

TEST_F(ResPreloaderTest, LoadsStillUnderWayWhenThePreloaderGoesAreDropped) {
    put("a.plist", sheet("a_1.png"));
    put("a.webp", webp(4, 4, {255, 0, 0, 255}));
    {
        // The inner block destroys the preloader before any step of the director, so its load has
        // been started but has not answered yet.
        ResPreloader preloader(owner);
        preloader.setProLoadRes({"a.plist"}, true);
        preloader.start([this](double p) { progress.push_back(p); }, [this] { ++finished; });
    }
    // Half a second would be ample for the answer and the 0.1 s wait. Neither callback may run,
    // because the object that would pass them on is gone.
    stepFor(0.5f);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(finished, 0);
}

} // namespace
