// The launch of the application object, its A/B group, the loading screen it shows, where the
// player goes after loading, and the background and foreground orders.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "base/BigFile.h"
#include "base/DataManager.h"
#include "base/EngineConfig.h"
#include "app/GameLoadingView.h"
#include "base/QXSQLiteManager.h"
#include "app/StartGame.h"
#include "battle/DropManager.h"
#include "battle/LevelManager.h"
#include "engine/engine.h"
#include "screens/DownBarView.h"
#include "host_support/JavaSide.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/KorvathAd.h"
#include "sdk/ads/KorvathIconAdController.h"
#include "sdk/ads/KorvathTableViewAdController.h"
#include "sdk/core/KorvathNatives.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/startup/KorvathRelaunch.h"
#include "sdk/startup/KorvathSdk.h"
#include "sdk/stats/QXAnalytics.h"
#include "soundengine/Harness.h"
#include "support/BuiltContentTest.h"

namespace {

// Compared as a whole list, so a missing, added or moved step fails the test. The order carries
// dependencies: saved progress comes before the user group, which is read from it or drawn, and
// the group comes before the SDK and the analytics, which both hold it afterwards.
const std::vector<std::string> kLaunchSteps = {
    "launch: engine switches", "launch: GL view",           "launch: frame statistics off",
    "launch: frame interval",  "launch: design resolution", "launch: asset pack",
    "launch: search path",     "launch: writable path",     "launch: sound",
    "launch: saved progress",  "launch: user group",        "launch: user group log",
    "launch: SDK log mode",    "launch: on-resume ad page", "launch: SDK",
    "launch: in-house ads",    "launch: device id",         "launch: analytics",
    "launch: drop tables",     "launch: StartGame",
};

// Keeps the order in which the lines were logged, which is what lets the tests compare sequences
// of steps.
std::vector<std::string> linesStartingWith(const engine::LogCapture& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    return out;
}

// Flattens the equipment table into one string, with commas between columns and a semicolon after
// every row, so a single comparison checks both the content and the number of rows. An empty table
// gives an empty string. The columns must not be NULL, because each value is appended as a C
// string.
std::string equipRows() {
    std::string out;
    QXSQLiteManager::getInstance()->getDataInfo(
        "SELECT id,equipId,level,rarity,isEquipped FROM UsrEquipData",
        [](void* user, int n, char** values, char**) {
            // The callback captures nothing and gets the result string through its user pointer.
            // The comma goes before every column but the first, so a row reads "1,101,1,1,1;".
            for (int c = 0; c < n; ++c)
                *static_cast<std::string*>(user) += std::string(c ? "," : "") + values[c];
            *static_cast<std::string*>(user) += ";";
            return 0;
        },
        &out);
    return out;
}

// Every launch in its own fresh install, over the built sample content.
class LaunchTest : public apptest::BuiltContentTest {
protected:
    // Gives null both when no scene runs and when the running scene has no loading screen, so
    // callers assert on the result before using it.
    static GameLoadingView* loadingView() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? dynamic_cast<GameLoadingView*>(scene->getChildByName("outGame_begin")) : nullptr;
    }
    static std::string runningSceneRoot() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return "<none>";
        if (!scene->getName().empty()) return scene->getName();
        return scene->getChildren().empty() ? "" : scene->getChildren().at(0)->getName();
    }
    // A start of the process on the install as it stands (the store read again from its file).
    void launch() {
        // The order matters: the engine and the store are renewed and the SDK's once-per-process
        // mark is cleared before the application starts. Without the last of these a second launch
        // in the same test would not start the SDK again. Saved data stays, so a second call acts
        // as the next start of the same install.
        resetEngine();
        restart();
        KorvathRelaunch::simulateNewProcess(); // the SDK starts once a process
        app.applicationDidFinishLaunching();
    }

    // One application object serves every launch() of a test; the pieces around it are reset, not
    // the object itself.
    AppDelegate app;
};

TEST_F(LaunchTest, TheLaunchRunsItsStepsInOrderAndHandsTheGroupOn) {
    // The capture has to exist before the launch, or the first steps would be logged unseen.
    engine::LogCapture log;
    launch();
    EXPECT_EQ(linesStartingWith(log, "launch: "), kLaunchSteps);
    const int group = DataManager::getInstance()->getUsrGroup();
    ASSERT_TRUE(group == 1 || group == 2);
    // The group is logged once per launch, with the same number that the store holds.
    EXPECT_EQ(log.count("qx_分组测试 " + std::to_string(group)), 1u);

    engine::Director* director = engine::Director::getInstance();
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "Merivand4");
    EXPECT_FALSE(director->isDisplayStats());
    // The interval is a float widened to double, so the expected value goes through the same
    // conversion. The double 1.0 / 60.0 would differ in its low digits and fail this exact
    // comparison.
    EXPECT_EQ(director->getAnimationInterval(), static_cast<double>(0.016666668f));
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize().width, 640);
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize().height, 1280);
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
    EXPECT_TRUE(EngineConfig::getParticleVisibleReset());
    EXPECT_TRUE(EngineConfig::isSceneParticleUseEmitrate());
    EXPECT_TRUE(EngineConfig::getOpacitySceneEnable());
    EXPECT_TRUE(BigFile::inited);
    const auto paths = engine::FileUtils::getInstance()->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.back(), engine::FileUtils::getInstance()->getDefaultResourceRootPath() + "Plane_folder/");

    KorvathSdk* sdk = KorvathSdk::getInstance();
    EXPECT_FALSE(sdk->isLogMode());
    EXPECT_EQ(sdk->getKorvathDelegate(), static_cast<KorvathDelegate*>(&app));
    EXPECT_EQ(sdk->getLevelType(), 1);
    // The SDK and, further down, the analytics must hold the very group the store has, whether it
    // was drawn or saved.
    EXPECT_EQ(sdk->getUsrGroup(), group);
    EXPECT_EQ(ad::AdUtils::shared()->getOnResumePage(), "Resume");
    ASSERT_NE(KorvathTableViewAdController::getInstance()->getKorvath(), nullptr);
    EXPECT_EQ(KorvathTableViewAdController::getInstance()->getKorvath()->getAdPlacementId(), "83");
    ASSERT_NE(KorvathIconAdController::getInstance()->getKorvathAd(), nullptr);
    EXPECT_EQ(KorvathIconAdController::getInstance()->getKorvathAd()->getAdPlacementId(), "84");
    EXPECT_EQ(qx::QXAnalytics::getInstance()->getUsrGroup(), group);

    const std::vector<std::string> drops = {
        "LootGain_v3g2.json",         "Level3S1Drop_101_v3g2.json", "Level3S1Drop_102_v3g2.json",
        "Level3S1Drop_103_v3g2.json", "Level3S1Drop_104_v3g2.json", "Level3S1Drop_105_v3g2.json",
        "Level3S1Drop_106_v3g2.json", "LevelDrop101_v3g2.json",     "LevelDrop102_v3g2.json",
        "LevelDrop103_v3g2.json",     "LevelDrop104_v3g2.json",     "LevelDrop105_v3g2.json",
    };
    const auto& loaded = DropManager::getInstance()->getLoadedFiles();
    // Needed before the next line, which steps back from the end by the size of the expected list
    // and would leave the vector if it were shorter.
    ASSERT_GE(loaded.size(), drops.size());
    // Only the last twelve names are compared, since the list may already hold files from before
    // this launch. The size is cast to a signed type so that the subtraction from the iterator is
    // a signed one.
    EXPECT_EQ(std::vector<std::string>(loaded.end() - static_cast<long>(drops.size()), loaded.end()), drops);
    EXPECT_TRUE(DropManager::getInstance()->getLootTable().is_object());
    EXPECT_FALSE(log.contains("DropManager:"));

    // The loading screen is the director's first scene.
    frame();
    EXPECT_EQ(runningSceneRoot(), "outGame_begin");
    EXPECT_NE(gCtrl, nullptr);
}

TEST_F(LaunchTest, AViewThePlatformMadeIsKeptWithItsName) {
    engine::GLView* view = engine::GLView::create("Android surface");
    // The view is set before the start and the application is called directly, because launch()
    // would reset the engine first. The launch must then adopt this view, yet still give it the
    // design resolution.
    engine::Director::getInstance()->setOpenGLView(view);
    app.applicationDidFinishLaunching();
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView(), view);
    EXPECT_EQ(view->getViewName(), "Android surface");
    EXPECT_EQ(view->getDesignResolutionSize().width, 640);
}

TEST_F(LaunchTest, TheApplicationMadeAtTheLibrarysLoadAnswersTheDeviceIdQueryFromTheStore) {
    KorvathPlatform::setStringForKey("UserDeviceId", "device-42");
    // The id is stored first and the process state is cleared after it, so the only way the id can
    // become known again is through the constructor below.
    KorvathRelaunch::simulateNewProcess(); // the next process, before its library loads
    ASSERT_FALSE(KorvathNatives::isDeviceIdKnown());
    AppDelegate loaded; // what the library's load entry makes
    EXPECT_TRUE(KorvathNatives::isDeviceIdKnown());
    // Constructing the application answers the device id query without starting the SDK.
    EXPECT_EQ(KorvathSdk::getInstance()->getInitCount(), 0);
}

TEST_F(LaunchTest, TheGlContextAsksForRgba8Depth24Stencil8) {
    // Clears the attributes first, so the values read back must come from initGLContextAttrs and
    // not from an earlier test.
    engine::GLView::setGLContextAttrs({});
    app.initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

// Only 1 and 2 count as saved groups. Any other value tried here, -1, 0 or 3, leads to a draw, and
// the drawn group replaces it in the store.
TEST_F(LaunchTest, TheGroupIsDrawnOnlyWhenNoneIsSaved) {
    struct Row {
        const char* name;
        int saved;
        bool drawn;
    } rows[] = {
        {"first launch", -1, true}, {"saved 1", 1, false},     {"saved 2", 2, false},
        {"zero", 0, true},          {"out of range", 3, true},
    };
    for (const auto& r : rows) {
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::string(r.name) + ", seed " + std::to_string(seed));
            DataManager::getInstance()->setUsrGroup(r.saved);
            engine::seedRandom(seed);
            // One bit of the engine's first output.
            std::mt19937 reference(seed);
            // The lowest bit of the generator's first output gives 0 or 1, and adding 1 gives the
            // group. With seed 1 the output 1791095845 is odd and gives group 2; with seed 2 the
            // output 1872583848 is even and gives group 1.
            const int expected = r.drawn ? 1 + static_cast<int>(reference() & 1u) : r.saved;
            EXPECT_EQ(AppDelegate::fixUsrGroup(), expected);
            EXPECT_EQ(DataManager::getInstance()->getUsrGroup(), expected);
            // Nothing is drawn from a saved group.
            std::mt19937 untouched(seed);
            if (!r.drawn) {
                // If the shared engine still yields the first output of a fresh generator with the
                // same seed, fixUsrGroup has consumed no number.
                EXPECT_EQ(engine::RandomEngine::shared().next(), untouched());
            }
        }
    }
}

TEST_F(LaunchTest, FreshInstallsSeededFromTheDeviceLandInBothGroups) {
    // Each fresh install starts from the seed the library's load entry draws from the device.
    int counts[3] = {0, 0, 0};
    for (int install = 0; install < 40; ++install) {
        engine::seedRandomFromDevice();
        // -1 stands for no saved group, so each round has to draw again.
        DataManager::getInstance()->setUsrGroup(-1);
        const int group = AppDelegate::fixUsrGroup();
        ASSERT_TRUE(group == 1 || group == 2) << group;
        ++counts[group];
    }
    // With an even chance, 40 draws leave one of the groups below five about twice in ten million
    // runs, so the bound tolerates chance but catches a seed that does not vary.
    EXPECT_GE(counts[1], 5);
    EXPECT_GE(counts[2], 5);
}

TEST_F(LaunchTest, TheGroupOfTheFirstLaunchIsKeptOnTheNext) {
    engine::seedRandom(9);
    launch();
    const int group = DataManager::getInstance()->getUsrGroup();
    // These seeds would draw different groups on a fresh install (1 gives group 2, 2 gives group
    // 1), so a launch that drew again instead of keeping the saved group would be noticed.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::seedRandom(seed);
        engine::LogCapture log;
        launch();
        EXPECT_EQ(DataManager::getInstance()->getUsrGroup(), group);
        EXPECT_TRUE(log.contains("qx_分组测试 " + std::to_string(group)));
        EXPECT_EQ(KorvathSdk::getInstance()->getUsrGroup(), group);
    }
}

TEST_F(LaunchTest, ThePreloadCountsFourteenEntriesAndFinishesATenthOfASecondAfterTheLast) {
    // LevelManager is a singleton whose count can carry over from earlier tests, so starts are
    // measured against this value.
    const int startsBefore = LevelManager::getInstance()->getStartCount();
    launch();
    frame(); // the loading screen enters and starts loading
    GameLoadingView* view = loadingView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTotalCount(), 14);
    ASSERT_NE(view->getProgressLabel(), nullptr);
    ASSERT_NE(view->getProgressBar(), nullptr);
    // Four steps of 1/600 s add up to less than 0.007 s. The loads get several frames to answer
    // while the 0.1 s wait after the last one has hardly begun.
    for (int i = 0; i < 4 && view->getLoadedCount() < 14; ++i)
        frame(1.0f / 600.0f);
    ASSERT_EQ(view->getLoadedCount(), 14);
    EXPECT_EQ(view->getProgressLabel()->getString(), "100/100");
    EXPECT_EQ(view->getProgressBar()->getPercentage(), 100.0f);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("ingame_plane_0.png"), nullptr);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("all_0.png"), nullptr);

    // 0.1 s later, not before, the new player is taken into the first battle, once.
    frame(0.05f);
    EXPECT_EQ(LevelManager::getInstance()->getStartCount(), startsBefore);
    // 0.05 s and 0.06 s make 0.11 s, just past the wait, so the battle starts in this frame and
    // not in the one before.
    frame(0.06f);
    EXPECT_EQ(LevelManager::getInstance()->getStartCount(), startsBefore + 1);
    // Further frames show that the finish does not fire a second time.
    frames(30);
    EXPECT_EQ(LevelManager::getInstance()->getStartCount(), startsBefore + 1);
}

TEST_F(LaunchTest, ANewPlayerGoesIntoTheFirstBattleAndReturnsToTheMap) {
    const int startsBefore = LevelManager::getInstance()->getStartCount();
    launch();
    // Enough frames for the loads, the wait after them and the change of scene.
    frames(20);
    LevelManager* battle = LevelManager::getInstance();
    ASSERT_EQ(battle->getStartCount(), startsBefore + 1);
    EXPECT_EQ(battle->getPlane(), 0);
    EXPECT_EQ(battle->getMapLevel(), 1);
    EXPECT_EQ(battle->getStage(), 1);
    EXPECT_EQ(battle->getStageLevel(), 1);
    EXPECT_EQ(runningSceneRoot(), "battle");
    EXPECT_TRUE(DataManager::getInstance()->getIsOldPhone());
    // The first-run tables: the starter item, an empty shop table.
    EXPECT_EQ(equipRows(), "1,101,1,1,1;");
    EXPECT_TRUE(QXSQLiteManager::getInstance()->tableIsExist("UsrDailyGoods"));

    // The capture starts after the first launch, so the checks for present and absent lines below
    // concern the second one alone.
    engine::LogCapture log;
    launch();
    frames(20);
    // The second launch finds a player who has been in the first battle, so the count stays and
    // the map is shown instead.
    EXPECT_EQ(battle->getStartCount(), startsBefore + 1);
    engine::Scene* map = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getChildrenCount(), 1);
    EXPECT_NE(dynamic_cast<DownBarView*>(map->getChildren().at(0)), nullptr);
    EXPECT_TRUE(log.contains("【界面】地图界面"));
    EXPECT_FALSE(log.contains("更换数据库"));
    // The starter item is neither added a second time nor reset.
    EXPECT_EQ(equipRows(), "1,101,1,1,1;");
}

TEST_F(LaunchTest, BackgroundAndForegroundTellTheSubsystemsInTheirOrders) {
    launch();
    frames(20);
    // Drops the calls made during the launch, so that the last recorded call belongs to the change
    // under test.
    engine::AudioEngine::clearCalls();
    engine::LogCapture log;
    app.applicationDidEnterBackground();
    // The two orders are not mirror images: the battle is told fifth on the way out but first on
    // the way back, while the engine's own audio comes last both times. The extra parentheses keep
    // the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(linesStartingWith(log, "background: "),
              (std::vector<std::string>{"background: sound", "background: animation", "background: SDK",
                                        "background: analytics", "background: battle",
                                        "background: engine audio"}));
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_TRUE(soundengine::harness::isSuspended());
    EXPECT_TRUE(log.contains("KorvathSdk::applicationDidEnterBackground"));
    EXPECT_TRUE(log.contains("QXAnalytics::applicationDidEnterBackground"));
    EXPECT_TRUE(log.contains("qx_test 后台"));
    // back() on an empty vector is undefined, so the test stops here if no audio call was
    // recorded.
    ASSERT_FALSE(engine::AudioEngine::getCalls().empty());
    EXPECT_EQ(engine::AudioEngine::getCalls().back().action, "pauseAll");

    // Without this the background lines would still satisfy the searches made after the return.
    log.clear();
    app.applicationWillEnterForeground();
    EXPECT_EQ(
        linesStartingWith(log, "foreground: "),
        (std::vector<std::string>{"foreground: battle", "foreground: sound", "foreground: animation",
                                  "foreground: SDK", "foreground: analytics", "foreground: engine audio"}));
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_FALSE(soundengine::harness::isSuspended());
    EXPECT_TRUE(log.contains("qx_test 前台"));
    EXPECT_EQ(engine::AudioEngine::getCalls().back().action, "resumeAll");
}

} // namespace
