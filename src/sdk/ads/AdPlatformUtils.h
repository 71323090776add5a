#pragma once
// The outward half of the bridge to the ad networks on the Java side: each operation calls one
// static method of "com/facebook/appevents/a/AdUtils" (setNativeMediaViewFrame one of the
// engine's native-view helper) with the ad's key. A class or method the Java side lacks is
// logged by the JNI helper; the operation then does nothing, isReady answers false and the
// text queries an empty text.

#include <string>

namespace ad {

class AdPlatformUtils {
public:
    static constexpr const char* kClassName = "com/facebook/appevents/a/AdUtils";
    static constexpr const char* kNativeViewClassName = "org/merivand/engine/NativeViewHelper";

    static void init(const std::string& adKey, const std::string& key, int adType);
    static void initPlatformAdpters(int platform, const std::string& appId);
    static void initPlatformAdpters(int platform, const std::string& appId, const std::string& extra);
    static void preload(const std::string& key);
    static void show(const std::string& key);
    // Videos are shown by the same Java method as interstitials.
    static void showVideo(const std::string& key);
    // A banner's first display ("show"); only visibility changes later ("showBanner", "hideBanner").
    static void showBanner(const std::string& key);
    static void visibleShowBanner(const std::string& key);
    static void visibleHideBanner(const std::string& key);
    static void bidQueryPrice(const std::string& adKey);
    static void bidNotifyWin(const std::string& adKey, float price);
    static void bidNotifyLoss(const std::string& adKey, float price);
    static void destructCallback(const std::string& adKey);
    static void nativeAdShow(const std::string& key);
    static void nativeAdClicked(const std::string& key);
    static void nativeAdClosed(const std::string& key);
    static void nativeAdChoiceClicked(const std::string& key);
    static bool isReady(const std::string& key);
    static std::string getNativeAdContent(const std::string& key);
    static std::string getFacebookAdCacheDir();
    static void showWithAlpha(const std::string& key, float alpha);
    static void preInit_vungle(const std::string& first, const std::string& second);
    static void setNativeMediaViewFrame(int first, int second, int third, int fourth);
};

} // namespace ad
