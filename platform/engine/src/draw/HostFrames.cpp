// The desktop host's native methods for frames a person can see ("org/merivand/host/Frames"):
// drawing on, PNG shots of the last frame, and the window.

#include <jni.h>

#include <string>
#include <vector>

#include "engine/JniHelper.h"
#include "engine/draw/FrameDrawer.h"
#include "engine/draw/FrameWindow.h"

using namespace engine;

extern "C" {

JNIEXPORT jstring JNICALL Java_org_merivand_host_Frames_nativeStartDrawing(JNIEnv* env, jclass) {
    std::string why;
    if (FrameDrawer::getInstance()->start(&why)) return nullptr;
    return JniHelper::toJString(env, why.empty() ? std::string("no reason given") : why);
}

JNIEXPORT jboolean JNICALL Java_org_merivand_host_Frames_nativeWriteShot(JNIEnv* env, jclass, jstring path) {
    return FrameDrawer::getInstance()->writePNG(JniHelper::toString(env, path)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_org_merivand_host_Frames_nativeOpenWindow(JNIEnv* env, jclass, jstring title,
                                                                         jint width, jint height) {
    std::string error;
    if (FrameWindow::getInstance()->open(JniHelper::toString(env, title), width, height, &error))
        return nullptr;
    return JniHelper::toJString(env, error.empty() ? std::string("no reason given") : error);
}

// Shows the last frame drawn and answers what the person did since: (kind, x, y) triples, kind
// 0 touch down, 1 move, 2 up, 3 the back key, 4 the window closed.
JNIEXPORT jfloatArray JNICALL Java_org_merivand_host_Frames_nativeShowInWindow(JNIEnv* env, jclass) {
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
}

JNIEXPORT void JNICALL Java_org_merivand_host_Frames_nativeCloseWindow(JNIEnv*, jclass) {
    FrameWindow::getInstance()->close();
}

} // extern "C"
