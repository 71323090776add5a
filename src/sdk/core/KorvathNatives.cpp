#include "sdk/core/KorvathNatives.h"

#include <jni.h>

#include <memory>
#include <utility>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

std::atomic<bool> KorvathNatives::_glViewReady{false};
std::atomic<bool> KorvathNatives::_deviceIdKnown{false};
std::mutex KorvathNatives::_mutex;
std::map<std::string, bool> KorvathNatives::_interstitials;

void KorvathNatives::publishInterstitial(const std::string& position, bool ready) {
    std::lock_guard<std::mutex> lock(_mutex);
    _interstitials[position] = ready;
}

bool KorvathNatives::isInterstitialReady(const std::string& position) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _interstitials.find(position);
    if (found == _interstitials.end()) found = _interstitials.find("0");
    return found != _interstitials.end() && found->second;
}

KorvathNatives::DeviceIdReceiver& KorvathNatives::deviceIdReceiver() {
    static DeviceIdReceiver receiver;
    return receiver;
}

KorvathNatives::InterstitialAdCallbackReceiver& KorvathNatives::interstitialAdCallbackReceiver() {
    static InterstitialAdCallbackReceiver receiver;
    return receiver;
}

void KorvathNatives::setDeviceIdReceiver(DeviceIdReceiver receiver) {
    deviceIdReceiver() = std::move(receiver);
}

void KorvathNatives::setInterstitialAdCallbackReceiver(InterstitialAdCallbackReceiver receiver) {
    interstitialAdCallbackReceiver() = std::move(receiver);
}

void KorvathNatives::deliverDeviceId(const std::string& deviceId) {
    const DeviceIdReceiver& receiver = deviceIdReceiver();
    if (!receiver) {
        engine::log("KorvathNatives: a device id before the SDK is connected is dropped");
        return;
    }
    receiver(deviceId);
}

void KorvathNatives::deliverInterstitialAdCallback(const std::string& text) {
    const InterstitialAdCallbackReceiver& receiver = interstitialAdCallbackReceiver();
    if (!receiver) {
        engine::log("KorvathNatives: an interstitial callback before the SDK is connected is dropped");
        return;
    }
    receiver(text);
}

void KorvathNatives::reset() {
    _glViewReady = false;
    _deviceIdKnown = false;
    std::lock_guard<std::mutex> lock(_mutex);
    _interstitials.clear();
}

namespace {

using engine::JniHelper;

void onEngineThread(std::function<void()> work) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(work));
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_common_platform_nativeIsKorvathHasDeviceId(JNIEnv*, jclass) {
    return JniHelper::guardEntry("nativeIsKorvathHasDeviceId", static_cast<jboolean>(JNI_FALSE), [] {
        return static_cast<jboolean>(KorvathNatives::isDeviceIdKnown() ? JNI_TRUE : JNI_FALSE);
    });
}

JNIEXPORT void JNICALL Java_common_platform_nativeSendMessage2Cpp(JNIEnv* env, jclass, jstring name,
                                                                  jstring data) {
    JniHelper::guardEntry("nativeSendMessage2Cpp", [&] {
        if (!KorvathNatives::isGLViewReady()) return; // dropped before the GL view
        auto message = std::make_shared<std::pair<std::string, std::string>>(JniHelper::toString(env, name),
                                                                             JniHelper::toString(env, data));
        onEngineThread([message] {
            // The data text lives for the dispatch; a listener that keeps it copies it.
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(message->first,
                                                                                       &message->second);
        });
    });
}

JNIEXPORT void JNICALL Java_common_platform_nativeKorvathRequesInterstitialAdMapCallback(JNIEnv* env, jclass,
                                                                                         jstring deviceId) {
    JniHelper::guardEntry("nativeKorvathRequesInterstitialAdMapCallback", [&] {
        const std::string id = JniHelper::toString(env, deviceId);
        if (!id.empty()) KorvathNatives::publishDeviceId(true);
        onEngineThread([id] { KorvathNatives::deliverDeviceId(id); });
    });
}

JNIEXPORT void JNICALL Java_common_platform_nativeKorvathInterstitialAdCallback(JNIEnv* env, jclass,
                                                                                jstring text) {
    JniHelper::guardEntry("nativeKorvathInterstitialAdCallback", [&] {
        const std::string message = JniHelper::toString(env, text);
        onEngineThread([message] { KorvathNatives::deliverInterstitialAdCallback(message); });
    });
}

JNIEXPORT jboolean JNICALL Java_common_platform_nativeIsHasKorvathInterstitialAd(JNIEnv* env, jclass,
                                                                                 jstring position) {
    return JniHelper::guardEntry("nativeIsHasKorvathInterstitialAd", static_cast<jboolean>(JNI_FALSE), [&] {
        const bool ready = KorvathNatives::isInterstitialReady(JniHelper::toString(env, position));
        return static_cast<jboolean>(ready ? JNI_TRUE : JNI_FALSE);
    });
}

} // extern "C"

bool KorvathNatives::registerNatives() {
    return JniHelper::registerNatives(
        "common/platform",
        {
            {"nativeIsKorvathHasDeviceId", "()Z",
             reinterpret_cast<void*>(Java_common_platform_nativeIsKorvathHasDeviceId)},
            {"nativeSendMessage2Cpp", "(Ljava/lang/String;Ljava/lang/String;)V",
             reinterpret_cast<void*>(Java_common_platform_nativeSendMessage2Cpp)},
            {"nativeKorvathRequesInterstitialAdMapCallback", "(Ljava/lang/String;)V",
             reinterpret_cast<void*>(Java_common_platform_nativeKorvathRequesInterstitialAdMapCallback)},
            {"nativeKorvathInterstitialAdCallback", "(Ljava/lang/String;)V",
             reinterpret_cast<void*>(Java_common_platform_nativeKorvathInterstitialAdCallback)},
            {"nativeIsHasKorvathInterstitialAd", "(Ljava/lang/String;)Z",
             reinterpret_cast<void*>(Java_common_platform_nativeIsHasKorvathInterstitialAd)},
        });
}
