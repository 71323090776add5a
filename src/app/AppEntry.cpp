// The library-load entry: the engine's load hook calls it once with the loading thread's JNI
// environment, and it creates the application object, which the engine then drives.

#include <jni.h>

#include "app/AppDelegate.h"
#include "engine/AndroidLog.h"

extern "C" void engine_android_app_init(JNIEnv*) {
    engine::androidLogPrint(engine::ANDROID_LOG_DEBUG, "main",
                            "engine_android_app_init: creating the application");
    static AppDelegate* app = new AppDelegate(); // lives with the process
    (void)app;
}
