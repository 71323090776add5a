/*
 * Drives the application through launch, background and foreground as lists of named steps, which
 * runSteps logs and calls one after another on the calling thread. The constructor first wires
 * coin gains to the analytics and runs the library-load hooks; the launch list then prepares the
 * view, file paths, saved progress, user group, SDKs and drop tables before StartGame runs last.
 * Steps depend on earlier ones by position alone, so reordering a list changes behaviour without
 * any compile error.
 */
#include "app/AppDelegate.h"

#include <functional>

#include "app/HostCommands.h"
#include "base/BigFile.h"
#include "base/DataManager.h"
#include "base/EngineConfig.h"
#include "app/StartGame.h"
#include "battle/DropManager.h"
#include "battle/LevelManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/KorvathIconAdController.h"
#include "sdk/ads/KorvathTableViewAdController.h"
#include "sdk/startup/KorvathSdk.h"
#include "sdk/startup/KorvathSdkLoad.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"

// Non-const globals, declared extern in the header. The launch reads them once, in the "design
// resolution" step, so a later change does not resize the view by itself.
float XX = 640;
float YY = 1280;

namespace {

// The name is a bare pointer that is not copied; string literals satisfy this because they last
// for the whole run.
struct Step {
    const char* name;
    std::function<void()> run;
};

// Runs the steps in order; none is skipped when an earlier one could not do its work.
template <size_t N> void runSteps(const char* phase, const Step (&steps)[N]) {
    // Logging comes before the call, so if a step hangs or crashes, the last line logged here
    // names it. Steps return nothing, and an exception would leave the loop and drop the remaining
    // steps.
    for (const Step& step : steps) {
        engine::log("%s: %s", phase, step.name);
        step.run();
    }
}

// These names go to loadLevelDropTest and those in the next array to loadLevelDrop, each in array
// order; moving a name between the arrays changes which loader reads it.
const char* const kLevelDropTests[] = {
    "Level3S1Drop_101_v3g2.json", "Level3S1Drop_102_v3g2.json", "Level3S1Drop_103_v3g2.json",
    "Level3S1Drop_104_v3g2.json", "Level3S1Drop_105_v3g2.json", "Level3S1Drop_106_v3g2.json",
};
const char* const kLevelDrops[] = {
    "LevelDrop101_v3g2.json", "LevelDrop102_v3g2.json", "LevelDrop103_v3g2.json",
    "LevelDrop104_v3g2.json", "LevelDrop105_v3g2.json",
};

} // namespace

AppDelegate::AppDelegate() {
    // Registered first, so the reporter is in place before the launch's "saved progress" step asks
    // for the DataManager.
    connectSavedProgress();
    KorvathSdkLoad::onLibraryLoad();
    HostCommands::install();
}

void AppDelegate::connectSavedProgress() {
    // The first-run coins are reported like every other coin gain.
    DataManager::setCoinGainReporter([](int num, const std::string& source) {
        qx::QXAnalytics::getInstance()->onGetRes_Coin(num, source);
    });
}

AppDelegate::~AppDelegate() {
    // The instance made in engine_android_app_init is held by a static pointer and never deleted,
    // so this does not run for it.
    engine::AudioEngine::end();
}

void AppDelegate::initGLContextAttrs() {
    // Takes effect when a GL context is created, so it has to be set before the "GL view" step may
    // create one.
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    engine::GLView::setGLContextAttrs(attrs);
}

int AppDelegate::fixUsrGroup() {
    DataManager* data = DataManager::getInstance();
    int group = data->getUsrGroup();
    // Anything but 1 or 2 counts as unassigned: a stored 0 or 3 is redrawn and overwritten, while
    // a stored 2 is returned without a write.
    if (group != 1 && group != 2) {
        // 1 or 2 with equal chance: one bit of the engine's output.
        group = engine::RandomEngine::shared().randomInt(1, 2);
        data->setUsrGroup(group);
    }
    return group;
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Captured by reference: the "user group" step fills it, and the log, SDK and analytics steps
    // after it read the result. Captured by value, they would all see 0. The references stay valid
    // because runSteps finishes before this function returns.
    int group = 0;

    const Step steps[] = {
        {"engine switches", [] { EngineConfig::setupForLaunch(); }},
        {"GL view",
         [director] {
             // A view the platform made for its surface stays, with its own name.
             if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create("Merivand4"));
         }},
        {"frame statistics off", [director] { director->setDisplayStats(false); }},
        {"frame interval", [director] { director->setAnimationInterval(1.0f / 60.0f); }},
        {"design resolution",
         [director] {
             // The view pointer is not checked, so this must follow the "GL view" step. With the
             // width fixed, the visible height follows the screen's shape: on 1080x2400 the scale
             // is 1080 / 640 = 1.6875, giving about 1422 units of height rather than 1280.
             director->getOpenGLView()->setDesignResolutionSize(XX, YY,
                                                                engine::ResolutionPolicy::FIXED_WIDTH);
         }},
        {"asset pack", [] { BigFile::getInstance(); }},
        {"search path", [files] { files->addSearchPath("Plane_folder"); }},
        {"writable path", [files] { files->setWritablePath("Plane_folder"); }},
        {"sound", [] { QorWise::getInstance(); }},
        {"saved progress", [] { DataManager::getInstance(); }},
        {"user group", [&group] { group = fixUsrGroup(); }},
        {"user group log", [&group] { engine::log("qx_分组测试 %d", group); }},
        {"SDK log mode", [] { KorvathSdk::getInstance()->setLogMode(false); }},
        {"on-resume ad page", [] { ad::AdUtils::shared()->setOnResumePage("Resume"); }},
        {"SDK", [this, &group] { KorvathSdk::getInstance()->init(this, 1, group); }},
        {"in-house ads",
         [] {
             KorvathTableViewAdController::getInstance()->init("83");
             KorvathIconAdController::getInstance()->init("84");
         }},
        {"device id", [] { KorvathSdk::getInstance()->requestDeviceId(); }},
        {"analytics", [&group] { qx::QXAnalytics::getInstance()->init(group); }},
        {"drop tables",
         [] {
             DropManager* drops = DropManager::getInstance();
             drops->loadLootJson("LootGain_v3g2.json");
             for (const char* file : kLevelDropTests)
                 drops->loadLevelDropTest(file);
             for (const char* file : kLevelDrops)
                 drops->loadLevelDrop(file);
         }},
        {"StartGame", [] { StartGame(); }},
    };
    runSteps("launch", steps);
    // Reported whatever the steps achieved, since none of them hands back a result.
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    const Step steps[] = {
        {"sound",
         [] {
             // A sound layer that failed to start has nothing to save or suspend.
             if (QorWise* sound = QorWise::getInstance()) sound->applicationDidEnterBackground();
         }},
        {"animation", [] { engine::Director::getInstance()->stopAnimation(); }},
        {"SDK", [] { KorvathSdk::getInstance()->applicationDidEnterBackground(); }},
        {"analytics", [] { qx::QXAnalytics::getInstance()->applicationDidEnterBackground(); }},
        {"battle", [] { LevelManager::getInstance()->onAppEnterBackground(); }},
        {"engine audio", [] { engine::AudioEngine::pauseAll(); }},
    };
    runSteps("background", steps);
}

// Not the background list reversed: the battle is told first here, but only after sound,
// animation, SDK and analytics on the way out. Each background step has its counterpart here, so a
// step added to one list usually needs one in the other.
void AppDelegate::applicationWillEnterForeground() {
    const Step steps[] = {
        {"battle", [] { LevelManager::getInstance()->onAppEnterForeground(); }},
        {"sound",
         [] {
             if (QorWise* sound = QorWise::getInstance()) sound->applicationWillEnterForeground();
         }},
        {"animation", [] { engine::Director::getInstance()->startAnimation(); }},
        {"SDK", [] { KorvathSdk::getInstance()->applicationWillEnterForeground(); }},
        {"analytics", [] { qx::QXAnalytics::getInstance()->applicationWillEnterForeground(); }},
        {"engine audio", [] { engine::AudioEngine::resumeAll(); }},
    };
    runSteps("foreground", steps);
}
