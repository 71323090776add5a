#pragma once
// The engine's side of the Java activity. The library's load entry (JNI_OnLoad) keeps the
// JavaVM and calls the application's entry; from then on the Java side drives the engine
// through the native methods of "org/merivand/engine/EngineBridge":
//
//   nativeSetPaths(String assets, String writable)   the asset root and the writable directory
//   nativeInit(int width, int height)                the surface exists: the first time the GL
//                                                    view is made and the application launched,
//                                                    later only the frame size follows
//   nativeRender(float dt)                           one frame: the director steps by dt
//   nativeTouchesBegin/End(int id, float x, float y) one pointer down or up (window pixels)
//   nativeTouchesMove/Cancel(int[], float[], float[])every pointer that moved or was cancelled
//   nativeOnPause() / nativeOnResume()               the application's background/foreground
//                                                    (going to the background also syncs the
//                                                    settings store to the disk)
//   nativeKeyEvent(int keyCode, boolean pressed)     back and menu keys; true when used
//
// The engine asks the Java side for facts through "org/merivand/engine/EngineHelper".

#include <jni.h>

#include <string>

// The application's entry, called once from the library's load entry with the loading
// thread's environment. The application defines it; until one is linked, the engine's
// stand-in runs an empty scene.
extern "C" void engine_android_app_init(JNIEnv* env);

namespace engine {

class AndroidBridge {
public:
    static constexpr const char* kBridgeClass = "org/merivand/engine/EngineBridge";
    static constexpr const char* kHelperClass = "org/merivand/engine/EngineHelper";

    // Android's key codes of the keys the engine handles.
    static constexpr int kKeyCodeBack = 4;
    static constexpr int kKeyCodeMenu = 82;

    // Binds the bridge's native methods to this process's functions. The JVM binds them by
    // name when it loads the library itself; a program that carries the engine in its own
    // executable (with a JVM it started) registers them with this.
    static bool registerNatives();

    // The name of the view the bridge creates for the surface.
    static constexpr const char* kViewName = "Android surface";
};

// The app's package name, asked of the Java side (empty when it cannot answer).
std::string getPackageName();

} // namespace engine
