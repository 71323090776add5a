package com.facebook.appevents.a;

import org.merivand.host.AdNetwork;
import org.merivand.host.JavaCalls;

/**
 * The ad networks as the native side calls them: every method records its call in
 * {@link JavaCalls} (and throws there when told to), then hands it to the stand-in network,
 * which answers through {@link AdJniHelper} as its script says.
 */
public final class AdUtils {
    private AdUtils() {}

    private static void record(String method, Object... args) {
        JavaCalls.record("AdUtils", method, args);
    }

    public static void init(String adKey, String key, int adType) {
        record("init", adKey, key, adType);
        AdNetwork.init(adKey, key, adType);
    }

    public static void initPlatformAdpters(int platform, String appId) {
        record("initPlatformAdpters", platform, appId);
    }

    public static void initPlatformAdpters(int platform, String appId, String extra) {
        record("initPlatformAdpters", platform, appId, extra);
    }

    public static void preload(String key) {
        record("preload", key);
        AdNetwork.preload(key);
    }

    public static void show(String key) {
        record("show", key);
        AdNetwork.show(key);
    }

    public static void showBanner(String key) {
        record("showBanner", key);
        AdNetwork.setBannerVisible(key, true);
    }

    public static void hideBanner(String key) {
        record("hideBanner", key);
        AdNetwork.setBannerVisible(key, false);
    }

    public static void bidQueryPrice(String adKey) {
        record("bidQueryPrice", adKey);
        AdNetwork.queryPrice(adKey);
    }

    public static void bidNotifyWin(String adKey, float price) {
        record("bidNotifyWin", adKey, price);
    }

    public static void bidNotifyLoss(String adKey, float price) {
        record("bidNotifyLoss", adKey, price);
    }

    public static void destructCallback(String adKey) {
        record("destructCallback", adKey);
    }

    public static void nativeAdShow(String key) {
        record("nativeAdShow", key);
    }

    public static void nativeAdClicked(String key) {
        record("nativeAdClicked", key);
    }

    public static void nativeAdClosed(String key) {
        record("nativeAdClosed", key);
    }

    public static void nativeAdChoiceClicked(String key) {
        record("nativeAdChoiceClicked", key);
    }

    public static boolean isReady(String key) {
        record("isReady", key);
        return AdNetwork.isReady(key);
    }

    public static String getNativeAdContent(String key) {
        record("getNativeAdContent", key);
        return AdNetwork.nativeAdContent(key);
    }

    public static String getFacebookAdCacheDir() {
        record("getFacebookAdCacheDir");
        return AdNetwork.FACEBOOK_CACHE_DIR;
    }

    public static void showWithAlpha(String key, float alpha) {
        record("showWithAlpha", key, alpha);
    }

    public static void preInit_vungle(String first, String second) {
        record("preInit_vungle", first, second);
    }
}
