/*
 * Bridges attribution between C++ and one Java class in both directions. Outgoing calls start a
 * static Java method that takes and returns nothing, so what Java has to report arrives through
 * the native entry points instead. Those queue their work through onEngineThread, and the
 * AdSourceUtils handlers run there. registerNatives ties the entry points to the Java class by
 * name and signature.
 */
#include "sdk/AdSource/AdSourcePlatformUtils.h"

#include <jni.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/Director.h"
#include "engine/JniHelper.h"
#include "engine/Scheduler.h"
#include "sdk/AdSource/AdSourceUtils.h"

namespace adsource {

namespace {

void call(const char* method) {
    // "()V" is the JNI signature for no arguments and a void result; a Java method with any other
    // signature would not be found under it.
    engine::JniHelper::callStaticVoidMethod(AdSourcePlatformUtils::kClassName, method, "()V");
}

} // namespace

void AdSourcePlatformUtils::requestGoogleReferrerBroadcast() {
    call("requestGoogleReferrerBroadcast");
}

void AdSourcePlatformUtils::callFacebookApi() {
    // The Java method's name differs from the C++ one here, so the string must follow the Java
    // side.
    call("callFacebookApi_cocos");
}

void AdSourcePlatformUtils::callGoogleReferrerApi() {
    call("callGoogleReferrerApi");
}

void AdSourcePlatformUtils::sendUserRetain() {
    call("sendUserRetain");
}

void AdSourcePlatformUtils::requestServerDate() {
    call("requestServerDate");
}

} // namespace adsource

// The Java class's native entry points live here, beside the calls into it, so that every
// program linking the attribution keeps them for the JVM to find. The Java side may call them
// on any thread, and attribution keeps its state without a lock, so each copies its texts and
// hands the work to the engine thread.
namespace {

using adsource::AdSourceUtils;
using engine::JniHelper;

void onEngineThread(std::function<void()> work) {
    // The work may run after the caller has returned, so it must own everything it captures.
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(work));
}

void deliver(const char* entry, JNIEnv* env, jstring text,
             void (AdSourceUtils::*handler)(const std::string&)) {
    JniHelper::guardEntry(entry, [&] {
        // The jstring is a local reference, valid only on this thread and during this native call,
        // so its text is copied before the work changes threads.
        const std::string copied = JniHelper::toString(env, text);
        // Captured by value because both locals are gone once deliver returns. getInstance is
        // called inside the work so that it, too, runs on the engine thread.
        onEngineThread([copied, handler] { (AdSourceUtils::getInstance()->*handler)(copied); });
    });
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL
Java_com_facebook_appevents_b_AdSourceUtils_receiveGoogleReferrerApi(JNIEnv* env, jclass, jstring referrer) {
    deliver("receiveGoogleReferrerApi", env, referrer,
            &AdSourceUtils::platformCallback_onGoogleReferrerApiGot);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_receiveGoogleReferrerBroadcast(
    JNIEnv* env, jclass, jstring referrer) {
    deliver("receiveGoogleReferrerBroadcast", env, referrer,
            &AdSourceUtils::platformCallback_onGoogleReferrerBroadcastGot);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_receiveFacebookApi(JNIEnv* env, jclass,
                                                                                      jstring data) {
    deliver("receiveFacebookApi", env, data, &AdSourceUtils::platformCallback_onFacebookApiGot);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_nativeCallS2S(JNIEnv*, jclass) {
    // There is no text to copy, so this skips deliver: the outer lambda only queues, and the inner
    // one is the work for the engine thread.
    JniHelper::guardEntry("nativeCallS2S",
                          [] { onEngineThread([] { AdSourceUtils::getInstance()->callS2SApi(); }); });
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_nativeSendLog(JNIEnv*, jclass) {
    JniHelper::guardEntry("nativeSendLog",
                          [] { onEngineThread([] { AdSourceUtils::getInstance()->sendLogs(); }); });
}

} // extern "C"

namespace adsource {

bool AdSourcePlatformUtils::registerNatives() {
    // One String argument and a void result. Change a signature together with its entry point and
    // the Java declaration, since the casts to void* below hide a mismatch from the compiler.
    constexpr const char* kText = "(Ljava/lang/String;)V";
    return JniHelper::registerNatives(
        kClassName,
        {
            {"receiveGoogleReferrerApi", kText,
             reinterpret_cast<void*>(Java_com_facebook_appevents_b_AdSourceUtils_receiveGoogleReferrerApi)},
            {"receiveGoogleReferrerBroadcast", kText,
             reinterpret_cast<void*>(
                 Java_com_facebook_appevents_b_AdSourceUtils_receiveGoogleReferrerBroadcast)},
            {"receiveFacebookApi", kText,
             reinterpret_cast<void*>(Java_com_facebook_appevents_b_AdSourceUtils_receiveFacebookApi)},
            {"nativeCallS2S", "()V",
             reinterpret_cast<void*>(Java_com_facebook_appevents_b_AdSourceUtils_nativeCallS2S)},
            {"nativeSendLog", "()V",
             reinterpret_cast<void*>(Java_com_facebook_appevents_b_AdSourceUtils_nativeSendLog)},
        });
}

} // namespace adsource
