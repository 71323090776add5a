/*
 * Carries calls from Java into the ad objects. An exported function passes its report name, key
 * and a small lambda to toAdapter or toBidder, which enters the guard, converts the key, looks the
 * object up and runs the lambda on it. Loading and show reports go to adapters, price answers to
 * bidders; the pause notice has no key and goes straight to the resume condition. The lookups only
 * find objects and never create them, so an adapter or bidder must be registered before its
 * reports can arrive. registerNatives lists the same functions for binding by hand.
 */
#include "sdk/ads/AdJniHelper.h"

#include <jni.h>

#include <string>

#include "engine/JniHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdConditionGameResume.h"

namespace {

using engine::JniHelper;

// The adapter under the key, or null with a log line naming the report.
ad::AdAdapter* adapterFor(const char* report, const std::string& key) {
    // getAdapter only looks up; a report cannot bring a new adapter into being.
    ad::AdAdapter* adapter = ad::AdAdapterFactory::getInstance()->getAdapter(key);
    if (!adapter) KorvathTool::AdLog("AdJniHelper::%s: no adapter for key %s, ignored", report, key.c_str());
    return adapter;
}

// The bidder twin of adapterFor. It searches the bidder registry, so a key known only to the
// adapter factory gives null here.
ad::AdBidder* bidderFor(const char* report, const std::string& key) {
    ad::AdBidder* bidder = ad::AdBidderFactory::getInstance()->getBidder(key);
    if (!bidder) KorvathTool::AdLog("AdJniHelper::%s: no bidder for key %s, ignored", report, key.c_str());
    return bidder;
}

// One adapter report: the key converted, the adapter found, the call made.
template <typename Call> void toAdapter(const char* report, JNIEnv* env, jstring key, Call&& call) {
    // The key is converted inside the guarded lambda, so the conversion and the lookup are covered
    // by the guard as well as the call itself. Capturing by reference is fine because the lambda
    // is run before this function returns.
    JniHelper::guardEntry(report, [&] {
        if (ad::AdAdapter* adapter = adapterFor(report, JniHelper::toString(env, key))) call(adapter);
    });
}

// Same path as toAdapter, but ending at a bidder.
template <typename Call> void toBidder(const char* report, JNIEnv* env, jstring key, Call&& call) {
    JniHelper::guardEntry(report, [&] {
        if (ad::AdBidder* bidder = bidderFor(report, JniHelper::toString(env, key))) call(bidder);
    });
}

} // namespace

extern "C" {

// The exported names follow the JNI scheme: Java_, then package, class and method joined by
// underscores. Renaming a function, or dropping extern "C", would break the JVM's binding by name.
// The jclass argument shows that the Java methods are static. This one may arrive on a Java
// thread; it only logs and sets an atomic flag.
JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnPauseGameByAd(JNIEnv*, jclass) {
    JniHelper::guardEntry("nativeOnPauseGameByAd",
                          [] { ad::AdConditionGameResume::shared()->resumeBySdk(); });
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdStartLoading(JNIEnv* env, jclass,
                                                                                        jstring key) {
    toAdapter("nativeOnAdStartLoading", env, key, [](ad::AdAdapter* a) { a->sdkCallbackOnAdStartLoading(); });
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoaded(JNIEnv* env, jclass,
                                                                                  jstring key) {
    toAdapter("nativeOnAdLoaded", env, key, [](ad::AdAdapter* a) { a->sdkCallbackOnAdLoaded(); });
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError(JNIEnv* env, jclass,
                                                                                     jstring key,
                                                                                     jboolean flag,
                                                                                     jstring message) {
    // This lambda captures by reference because it needs env, flag and message too. The message is
    // converted only once an adapter has been found.
    toAdapter("nativeOnAdLoadError", env, key, [&](ad::AdAdapter* a) {
        // A jboolean is an 8-bit number, so it is compared with JNI_FALSE to get a real bool: 0
        // gives false, anything else true.
        a->sdkCallbackOnAdLoadError(flag != JNI_FALSE, JniHelper::toString(env, message));
    });
}

// Takes back an earlier loaded report: the adapter is told to change from loaded to failed.
JNIEXPORT void JNICALL
Java_com_facebook_appevents_a_AdJniHelper_nativeOnChangeLoadedState2Failed(JNIEnv* env, jclass, jstring key) {
    toAdapter("nativeOnChangeLoadedState2Failed", env, key,
              [](ad::AdAdapter* a) { a->sdkCallbackChangeLoadedState2Failed(); });
}

// The Java method has no "native" prefix, unlike the others; the export and its table entry must
// both keep that spelling.
JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_onSdkAdContinue(JNIEnv* env, jclass,
                                                                                 jstring key) {
    toAdapter("onSdkAdContinue", env, key, [](ad::AdAdapter* a) { a->sdkCallbackOnSdkAdContinue(); });
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdShow(JNIEnv* env, jclass,
                                                                                jstring key) {
    toAdapter("nativeOnAdShow", env, key, [](ad::AdAdapter* a) { a->sdkCallbackOnAdShow(); });
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdClicked(JNIEnv* env, jclass,
                                                                                   jstring key) {
    toAdapter("nativeOnAdClicked", env, key, [](ad::AdAdapter* a) { a->sdkCallbackOnAdClicked(); });
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdClosed(JNIEnv* env, jclass,
                                                                                  jstring key) {
    toAdapter("nativeOnAdClosed", env, key, [](ad::AdAdapter* a) { a->sdkCallbackOnAdClosed(); });
}

// Reported apart from the close, so the adapter hears of the reward and of the closing as two
// calls.
JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnVideoAdRewardGot(JNIEnv* env, jclass,
                                                                                          jstring key) {
    toAdapter("nativeOnVideoAdRewardGot", env, key,
              [](ad::AdAdapter* a) { a->sdkCallbackOnAdVideoAdRewardGot(); });
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnPriceReady(JNIEnv* env,
                                                                                            jclass,
                                                                                            jstring key,
                                                                                            jfloat price) {
    // The price is captured by value and passed on unchanged; any conversion for ranking is left
    // to the bidder.
    toBidder("nativeCallbackOnPriceReady", env, key,
             [price](ad::AdBidder* b) { b->nativeCallbackOnPriceReady(price); });
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnPriceError(JNIEnv* env,
                                                                                            jclass,
                                                                                            jstring key,
                                                                                            jstring message) {
    // As with the load error, the text is converted only when the key names a bidder. env and the
    // jstring belong to this native call, so the bidder is given a std::string instead.
    toBidder("nativeCallbackOnPriceError", env, key,
             [&](ad::AdBidder* b) { b->nativeCallbackOnPriceError(JniHelper::toString(env, message)); });
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnFacebookGotEncryptCPM(
    JNIEnv* env, jclass, jstring key, jstring text) {
    // Hands the text over as received; nothing is parsed here.
    toBidder("nativeCallbackOnFacebookGotEncryptCPM", env, key, [&](ad::AdBidder* b) {
        b->nativeCallbackOnFacebookGotEncryptCPM(JniHelper::toString(env, text));
    });
}

} // extern "C"

// Each entry ties a Java method name and its JNI descriptor to a function. The cast to void* drops
// the C++ type, so the compiler cannot notice a descriptor that disagrees with its function:
// change the parameters of one and the descriptor, the export and the Java declaration must change
// together. For example, (Ljava/lang/String;ZLjava/lang/String;)V stands for jstring, jboolean,
// jstring and a void result, as nativeOnAdLoadError takes them after env and class.
bool AdJniHelper::registerNatives() {
    // Descriptor shared by the methods whose only argument is the key: one String in, void out.
    constexpr const char* kKey = "(Ljava/lang/String;)V";
    return JniHelper::registerNatives(
        kClassName,
        {
            {"nativeOnPauseGameByAd", "()V",
             reinterpret_cast<void*>(Java_com_facebook_appevents_a_AdJniHelper_nativeOnPauseGameByAd)},
            {"nativeOnAdStartLoading", kKey,
             reinterpret_cast<void*>(Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdStartLoading)},
            {"nativeOnAdLoaded", kKey,
             reinterpret_cast<void*>(Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoaded)},
            {"nativeOnAdLoadError", "(Ljava/lang/String;ZLjava/lang/String;)V",
             reinterpret_cast<void*>(Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError)},
            {"nativeOnChangeLoadedState2Failed", kKey,
             reinterpret_cast<void*>(
                 Java_com_facebook_appevents_a_AdJniHelper_nativeOnChangeLoadedState2Failed)},
            {"onSdkAdContinue", kKey,
             reinterpret_cast<void*>(Java_com_facebook_appevents_a_AdJniHelper_onSdkAdContinue)},
            {"nativeOnAdShow", kKey,
             reinterpret_cast<void*>(Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdShow)},
            {"nativeOnAdClicked", kKey,
             reinterpret_cast<void*>(Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdClicked)},
            {"nativeOnAdClosed", kKey,
             reinterpret_cast<void*>(Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdClosed)},
            {"nativeOnVideoAdRewardGot", kKey,
             reinterpret_cast<void*>(Java_com_facebook_appevents_a_AdJniHelper_nativeOnVideoAdRewardGot)},
            {"nativeCallbackOnPriceReady", "(Ljava/lang/String;F)V",
             reinterpret_cast<void*>(Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnPriceReady)},
            {"nativeCallbackOnPriceError", "(Ljava/lang/String;Ljava/lang/String;)V",
             reinterpret_cast<void*>(Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnPriceError)},
            {"nativeCallbackOnFacebookGotEncryptCPM", "(Ljava/lang/String;Ljava/lang/String;)V",
             reinterpret_cast<void*>(
                 Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnFacebookGotEncryptCPM)},
        });
}
