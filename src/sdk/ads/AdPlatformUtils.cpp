/*
 * Forwards ad operations to static Java methods through JniHelper, keeping no state of its own.
 * Methods that take just a key and return nothing go through callWithKey or show; the others name
 * their own JNI descriptor. The void calls hand nothing back, so a caller learns of no failure
 * from them, while the queries fall back to false or an empty text when the helper returns no
 * value.
 */
#include "sdk/ads/AdPlatformUtils.h"

#include <cstdint>

#include "engine/JniHelper.h"

namespace ad {

using engine::JniHelper;

namespace {

// JNI descriptors list the parameters in brackets, then the result, V for void. JNI finds a method
// by name and descriptor together, so both must change along with the Java signature.
constexpr const char* kKeyOnly = "(Ljava/lang/String;)V";
constexpr const char* kKeyAndFloat = "(Ljava/lang/String;F)V";

void callWithKey(const char* method, const std::string& key) {
    JniHelper::callStaticVoidMethod(AdPlatformUtils::kClassName, method, kKeyOnly, key);
}

} // namespace

void AdPlatformUtils::init(const std::string& adKey, const std::string& key, int adType) {
    // Both strings have the same type, so swapping adKey and key would still match the descriptor
    // and go unnoticed; keep the order the Java method expects.
    JniHelper::callStaticVoidMethod(kClassName, "init", "(Ljava/lang/String;Ljava/lang/String;I)V", adKey,
                                    key, static_cast<int32_t>(adType));
}

void AdPlatformUtils::initPlatformAdpters(int platform, const std::string& appId) {
    JniHelper::callStaticVoidMethod(kClassName, "initPlatformAdpters", "(ILjava/lang/String;)V",
                                    static_cast<int32_t>(platform), appId);
}

void AdPlatformUtils::initPlatformAdpters(int platform, const std::string& appId, const std::string& extra) {
    // Shares its Java name with the shorter overload; the descriptor alone selects the Java method
    // that takes the extra text.
    JniHelper::callStaticVoidMethod(kClassName, "initPlatformAdpters",
                                    "(ILjava/lang/String;Ljava/lang/String;)V",
                                    static_cast<int32_t>(platform), appId, extra);
}

void AdPlatformUtils::preload(const std::string& key) {
    callWithKey("preload", key);
}

void AdPlatformUtils::show(const std::string& key) {
    callWithKey("show", key);
}

void AdPlatformUtils::showVideo(const std::string& key) {
    show(key);
}

void AdPlatformUtils::showBanner(const std::string& key) {
    callWithKey("show", key);
}

void AdPlatformUtils::visibleShowBanner(const std::string& key) {
    // The Java name showBanner belongs to this method, not to the C++ showBanner, which calls
    // show.
    callWithKey("showBanner", key);
}

void AdPlatformUtils::visibleHideBanner(const std::string& key) {
    callWithKey("hideBanner", key);
}

void AdPlatformUtils::bidQueryPrice(const std::string& adKey) {
    callWithKey("bidQueryPrice", adKey);
}

void AdPlatformUtils::bidNotifyWin(const std::string& adKey, float price) {
    // The price crosses as a 32-bit Java float, the F in the descriptor, so it holds only about
    // seven significant digits.
    JniHelper::callStaticVoidMethod(kClassName, "bidNotifyWin", kKeyAndFloat, adKey, price);
}

void AdPlatformUtils::bidNotifyLoss(const std::string& adKey, float price) {
    JniHelper::callStaticVoidMethod(kClassName, "bidNotifyLoss", kKeyAndFloat, adKey, price);
}

void AdPlatformUtils::destructCallback(const std::string& adKey) {
    callWithKey("destructCallback", adKey);
}

void AdPlatformUtils::nativeAdShow(const std::string& key) {
    callWithKey("nativeAdShow", key);
}

void AdPlatformUtils::nativeAdClicked(const std::string& key) {
    callWithKey("nativeAdClicked", key);
}

void AdPlatformUtils::nativeAdClosed(const std::string& key) {
    callWithKey("nativeAdClosed", key);
}

void AdPlatformUtils::nativeAdChoiceClicked(const std::string& key) {
    callWithKey("nativeAdChoiceClicked", key);
}

bool AdPlatformUtils::isReady(const std::string& key) {
    // No value from the helper counts as not ready, so a caller cannot tell a failed call from an
    // ad that has not loaded.
    return JniHelper::callStaticBooleanMethod(kClassName, "isReady", "(Ljava/lang/String;)Z", key)
        .value_or(false);
}

std::string AdPlatformUtils::getNativeAdContent(const std::string& key) {
    return JniHelper::callStaticStringMethod(kClassName, "getNativeAdContent",
                                             "(Ljava/lang/String;)Ljava/lang/String;", key)
        .value_or("");
}

std::string AdPlatformUtils::getFacebookAdCacheDir() {
    return JniHelper::callStaticStringMethod(kClassName, "getFacebookAdCacheDir", "()Ljava/lang/String;")
        .value_or("");
}

void AdPlatformUtils::showWithAlpha(const std::string& key, float alpha) {
    JniHelper::callStaticVoidMethod(kClassName, "showWithAlpha", kKeyAndFloat, key, alpha);
}

void AdPlatformUtils::preInit_vungle(const std::string& first, const std::string& second) {
    JniHelper::callStaticVoidMethod(kClassName, "preInit_vungle", "(Ljava/lang/String;Ljava/lang/String;)V",
                                    first, second);
}

void AdPlatformUtils::setNativeMediaViewFrame(int first, int second, int third, int fourth) {
    // The only call that goes to kNativeViewClassName; the four integers are passed on in the
    // order given.
    JniHelper::callStaticVoidMethod(kNativeViewClassName, "setNativeMediaViewFrame", "(IIII)V",
                                    static_cast<int32_t>(first), static_cast<int32_t>(second),
                                    static_cast<int32_t>(third), static_cast<int32_t>(fourth));
}

} // namespace ad
