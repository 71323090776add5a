// The application entry that stands in while no application is linked into the library: an
// application whose launch shows an empty scene on a 640 x 1280 fixed-width design, so the
// Java side can drive a library that has nothing else yet. A real entry replaces this one at
// link time (this definition is weak).

#include <jni.h>

#include "engine/AndroidBridge.h"
#include "engine/AndroidLog.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

namespace engine {
namespace {

class StandInApplication : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("stand-in"));
        director->getOpenGLView()->setDesignResolutionSize(640, 1280, ResolutionPolicy::FIXED_WIDTH);
        director->runWithScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }
};

} // namespace
} // namespace engine

extern "C" __attribute__((weak)) void engine_android_app_init(JNIEnv*) {
    engine::androidLogPrint(engine::ANDROID_LOG_DEBUG, "engine", "no application linked; a stand-in runs");
    static engine::StandInApplication* app = new engine::StandInApplication(); // lives with the process
    (void)app;
}
