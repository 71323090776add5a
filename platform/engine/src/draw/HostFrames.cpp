// The desktop host's native methods for frames a person can see ("org/merivand/host/Frames"):
// drawing on, PNG shots of the last frame, and the window.

#include <jni.h>

#include <string>
#include <vector>

#include "engine/JniHelper.h"
#include "engine/draw/FrameDrawer.h"
#include "engine/draw/FrameWindow.h"

using namespace engine;

namespace {

// A reason in Java, or null where there is none (the call worked): never null for a failure.
jstring reasonOrNull(JNIEnv* env, const char* entry, const std::string& why) {
    if (why.empty()) return nullptr;
    jstring text = JniHelper::guardEntry(entry, static_cast<jstring>(nullptr),
                                         [&] { return JniHelper::toJString(env, why); });
    return text ? text : env->NewStringUTF("no reason given");
}

std::string givenOrNone(const std::string& why) {
    return why.empty() ? std::string("no reason given") : why;
}

} // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_org_merivand_host_Frames_nativeStartDrawing(JNIEnv* env, jclass) {
    const std::string why = JniHelper::guardEntry(
        "nativeStartDrawing", std::string("the drawing back end failed"), [&]() -> std::string {
            std::string error;
            return FrameDrawer::getInstance()->start(&error) ? std::string() : givenOrNone(error);
        });
    return reasonOrNull(env, "nativeStartDrawing", why);
}

JNIEXPORT jboolean JNICALL Java_org_merivand_host_Frames_nativeWriteShot(JNIEnv* env, jclass, jstring path) {
    return JniHelper::guardEntry("nativeWriteShot", static_cast<jboolean>(JNI_FALSE), [&]() -> jboolean {
        return FrameDrawer::getInstance()->writePNG(JniHelper::toString(env, path)) ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jstring JNICALL Java_org_merivand_host_Frames_nativeOpenWindow(JNIEnv* env, jclass, jstring title,
                                                                         jint width, jint height) {
    const std::string why =
        JniHelper::guardEntry("nativeOpenWindow", std::string("the window failed"), [&]() -> std::string {
            std::string error;
            return FrameWindow::getInstance()->open(JniHelper::toString(env, title), width, height, &error)
                       ? std::string()
                       : givenOrNone(error);
        });
    return reasonOrNull(env, "nativeOpenWindow", why);
}

// Shows the last frame drawn and answers what the person did since: (kind, x, y) triples, kind
// 0 touch down, 1 move, 2 up, 3 the back key, 4 the window closed.
JNIEXPORT jfloatArray JNICALL Java_org_merivand_host_Frames_nativeShowInWindow(JNIEnv* env, jclass) {
    return JniHelper::guardEntry(
        "nativeShowInWindow", static_cast<jfloatArray>(nullptr), [&]() -> jfloatArray {
            FrameWindow* window = FrameWindow::getInstance();
            window->show(FrameDrawer::getInstance()->getPixels());
            std::vector<jfloat> values;
            for (const FrameWindow::Event& e : window->poll()) {
                values.push_back(static_cast<jfloat>(static_cast<int>(e.kind)));
                values.push_back(e.x);
                values.push_back(e.y);
            }
            jfloatArray result = env->NewFloatArray(static_cast<jsize>(values.size()));
            if (result && !values.empty())
                env->SetFloatArrayRegion(result, 0, static_cast<jsize>(values.size()), values.data());
            return result;
        });
}

JNIEXPORT void JNICALL Java_org_merivand_host_Frames_nativeCloseWindow(JNIEnv*, jclass) {
    JniHelper::guardEntry("nativeCloseWindow", [] { FrameWindow::getInstance()->close(); });
}

} // extern "C"
