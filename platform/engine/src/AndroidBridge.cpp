/*
 * Connects the Java side of the app to the engine through JNI entry points for paths, surface,
 * frames, touches, keys, pause and resume. Their bodies run inside JniHelper::guardEntry, under
 * the name of the entry. JNI_OnLoad hands over the Java VM; nativeInit later creates the view and
 * launches the application, and frames are dropped until that view exists. Touch positions are
 * turned from window to design coordinates before TouchInput gets them. registerNatives binds the
 * same functions to the Java class by name and signature.
 */
#include "engine/AndroidBridge.h"

#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HostProbe.h"
#include "engine/JniHelper.h"
#include "engine/KeyInput.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TouchInput.h"
#include "engine/UserDefault.h"

namespace engine {

namespace {

// The director's view serves as the sign of a launch: nativeInit sets it just before it starts the
// application.
bool launched() {
    return Director::getInstance()->getOpenGLView() != nullptr;
}

void deliverOne(TouchPhase phase, jint id, jfloat x, jfloat y) {
    TouchInput::deliver(phase, {TouchPoint{id, TouchInput::windowToDesign(Vec2(x, y))}});
}

// The number of ids sets the count. Longer coordinate arrays have their extra values ignored, but
// a shorter one drops the whole batch: with 3 ids and 2 x values, nothing is delivered.
void deliverMany(JNIEnv* env, TouchPhase phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
    if (!ids || !xs || !ys) return;
    jsize n = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) < n || env->GetArrayLength(ys) < n) {
        log("engine: touch arrays of different lengths ignored");
        return;
    }
    std::vector<jint> idv(static_cast<size_t>(n));
    std::vector<jfloat> xv(static_cast<size_t>(n)), yv(static_cast<size_t>(n));
    // Empty arrays skip the copy, but an empty list is still delivered below.
    if (n > 0) {
        // The region calls copy into our own buffers, so there are no array elements to hand back
        // to the VM afterwards.
        env->GetIntArrayRegion(ids, 0, n, idv.data());
        env->GetFloatArrayRegion(xs, 0, n, xv.data());
        env->GetFloatArrayRegion(ys, 0, n, yv.data());
    }
    // If a copy raised a Java exception, the buffers may not hold the real values, so the batch is
    // dropped.
    if (JniHelper::catchException(env, "engine: touch arrays")) return;
    std::vector<TouchPoint> touches;
    touches.reserve(static_cast<size_t>(n));
    for (jsize i = 0; i < n; ++i)
        touches.push_back(TouchPoint{idv[i], TouchInput::windowToDesign(Vec2(xv[i], yv[i]))});
    TouchInput::deliver(phase, touches);
}

} // namespace

// Asks the Java helper class; an empty string stands for a missing answer.
std::string getPackageName() {
    return JniHelper::callStaticStringMethod(AndroidBridge::kHelperClass, "getPackageName",
                                             "()Ljava/lang/String;")
        .value_or("");
}

} // namespace engine

using namespace engine;

extern "C" {

// The VM calls this when it loads the library. The VM pointer has to be handed to JniHelper before
// getEnv is asked for this thread's environment. Without an environment the result is JNI_ERR,
// which makes the VM refuse the library; the same value is given to guardEntry as its fallback.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    return JniHelper::guardEntry("JNI_OnLoad", static_cast<jint>(JNI_ERR), [&]() -> jint {
        HostProbe::markLibraryEntry();
        JniHelper::initialize(vm);
        seedRandomFromDevice();
        JNIEnv* env = JniHelper::getEnv();
        if (!env) return JNI_ERR;
        HostProbe::applyHostLogProperty();
        engine_android_app_init(env);
        return JNI_VERSION_1_6;
    });
}

JNIEXPORT void JNICALL Java_org_merivand_engine_EngineBridge_nativeSetPaths(JNIEnv* env, jclass,
                                                                            jstring assets,
                                                                            jstring writable) {
    JniHelper::guardEntry("nativeSetPaths", [&] {
        std::string assetsRoot = JniHelper::toString(env, assets);
        std::string writableDir = JniHelper::toString(env, writable);
        // An empty string leaves the path as it was, so either of the two can be set alone.
        if (!assetsRoot.empty()) FileUtils::getInstance()->setDefaultResourceRootPath(assetsRoot);
        if (!writableDir.empty()) FileUtils::getInstance()->configureWritablePath(writableDir);
    });
}

// May be called again for a new surface, but launches the application once: a later call finds the
// view and just changes its frame size. An Application object must exist before the first launch.
// If it does not, no view is set, so a later call can still launch.
JNIEXPORT void JNICALL Java_org_merivand_engine_EngineBridge_nativeInit(JNIEnv*, jclass, jint width,
                                                                        jint height) {
    JniHelper::guardEntry("nativeInit", [&] {
        if (width <= 0 || height <= 0) {
            log("engine: surface of %d x %d ignored", static_cast<int>(width), static_cast<int>(height));
            return;
        }
        Director* director = Director::getInstance();
        if (GLView* view = director->getOpenGLView()) {
            // The surface came back (after the app returned, or with a new size).
            view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
            return;
        }
        Application* app = Application::getInstance();
        if (!app) {
            log("engine: surface created without an application");
            return;
        }
        // The order matters here: context attributes come before the view is created, and the view
        // has its size and is known to the director before the application starts, so launch code
        // can already ask for both.
        app->initGLContextAttrs();
        GLView* view = GLView::create(AndroidBridge::kViewName);
        view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        director->setOpenGLView(view);
        app->applicationDidFinishLaunching();
    });
}

// A frame that arrives before the launch is dropped, since the director has no view to draw to.
JNIEXPORT void JNICALL Java_org_merivand_engine_EngineBridge_nativeRender(JNIEnv*, jclass, jfloat dt) {
    JniHelper::guardEntry("nativeRender", [&] {
        if (!launched()) return;
        Director::getInstance()->step(dt);
    });
}

// Begin and end carry one finger per call, which is passed on as a list of one.
JNIEXPORT void JNICALL Java_org_merivand_engine_EngineBridge_nativeTouchesBegin(JNIEnv*, jclass, jint id,
                                                                                jfloat x, jfloat y) {
    JniHelper::guardEntry("nativeTouchesBegin", [&] { deliverOne(TouchPhase::Began, id, x, y); });
}

JNIEXPORT void JNICALL Java_org_merivand_engine_EngineBridge_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                              jfloat x, jfloat y) {
    JniHelper::guardEntry("nativeTouchesEnd", [&] { deliverOne(TouchPhase::Ended, id, x, y); });
}

// Moves come as three parallel arrays, where index i describes one finger in all of them. They
// reach TouchInput as a single batch, not finger by finger.
JNIEXPORT void JNICALL Java_org_merivand_engine_EngineBridge_nativeTouchesMove(JNIEnv* env, jclass,
                                                                               jintArray ids, jfloatArray xs,
                                                                               jfloatArray ys) {
    JniHelper::guardEntry("nativeTouchesMove", [&] { deliverMany(env, TouchPhase::Moved, ids, xs, ys); });
}

JNIEXPORT void JNICALL Java_org_merivand_engine_EngineBridge_nativeTouchesCancel(JNIEnv* env, jclass,
                                                                                 jintArray ids,
                                                                                 jfloatArray xs,
                                                                                 jfloatArray ys) {
    JniHelper::guardEntry("nativeTouchesCancel",
                          [&] { deliverMany(env, TouchPhase::Cancelled, ids, xs, ys); });
}

JNIEXPORT void JNICALL Java_org_merivand_engine_EngineBridge_nativeOnPause(JNIEnv*, jclass) {
    JniHelper::guardEntry("nativeOnPause", [&] {
        Application* app = Application::getInstance();
        // The application is told first, so settings it changes while going to the background are
        // still part of the write below. That write happens even if the application was not
        // launched.
        if (launched() && app) app->applicationDidEnterBackground();
        // The app may be killed in the background without another word: settings to the disk now.
        UserDefault::getInstance()->syncToDisk();
    });
}

// Does nothing before the launch, as there is no running application to bring back.
JNIEXPORT void JNICALL Java_org_merivand_engine_EngineBridge_nativeOnResume(JNIEnv*, jclass) {
    JniHelper::guardEntry("nativeOnResume", [&] {
        Application* app = Application::getInstance();
        if (launched() && app) app->applicationWillEnterForeground();
    });
}

// Passes on the back and menu keys alone. The result tells Java whether KeyInput took the key;
// other key codes give JNI_FALSE without reaching it.
JNIEXPORT jboolean JNICALL Java_org_merivand_engine_EngineBridge_nativeKeyEvent(JNIEnv*, jclass, jint keyCode,
                                                                                jboolean pressed) {
    return JniHelper::guardEntry("nativeKeyEvent", static_cast<jboolean>(JNI_FALSE), [&]() -> jboolean {
        KeyCode key;
        if (keyCode == AndroidBridge::kKeyCodeBack)
            key = KeyCode::Back;
        else if (keyCode == AndroidBridge::kKeyCodeMenu)
            key = KeyCode::Menu;
        else
            return JNI_FALSE;
        return KeyInput::deliver(key, pressed == JNI_TRUE) ? JNI_TRUE : JNI_FALSE;
    });
}

} // extern "C"

// A row ties a Java method name and signature to its function, and all three must match the Java
// declaration, or the VM rejects the registration. For example, ([I[F[F)V takes an int array and
// two float arrays and returns nothing.
bool AndroidBridge::registerNatives() {
    return JniHelper::registerNatives(
        kBridgeClass,
        {
            {"nativeSetPaths", "(Ljava/lang/String;Ljava/lang/String;)V",
             reinterpret_cast<void*>(Java_org_merivand_engine_EngineBridge_nativeSetPaths)},
            {"nativeInit", "(II)V",
             reinterpret_cast<void*>(Java_org_merivand_engine_EngineBridge_nativeInit)},
            {"nativeRender", "(F)V",
             reinterpret_cast<void*>(Java_org_merivand_engine_EngineBridge_nativeRender)},
            {"nativeTouchesBegin", "(IFF)V",
             reinterpret_cast<void*>(Java_org_merivand_engine_EngineBridge_nativeTouchesBegin)},
            {"nativeTouchesEnd", "(IFF)V",
             reinterpret_cast<void*>(Java_org_merivand_engine_EngineBridge_nativeTouchesEnd)},
            {"nativeTouchesMove", "([I[F[F)V",
             reinterpret_cast<void*>(Java_org_merivand_engine_EngineBridge_nativeTouchesMove)},
            {"nativeTouchesCancel", "([I[F[F)V",
             reinterpret_cast<void*>(Java_org_merivand_engine_EngineBridge_nativeTouchesCancel)},
            {"nativeOnPause", "()V",
             reinterpret_cast<void*>(Java_org_merivand_engine_EngineBridge_nativeOnPause)},
            {"nativeOnResume", "()V",
             reinterpret_cast<void*>(Java_org_merivand_engine_EngineBridge_nativeOnResume)},
            {"nativeKeyEvent", "(IZ)Z",
             reinterpret_cast<void*>(Java_org_merivand_engine_EngineBridge_nativeKeyEvent)},
        });
}
