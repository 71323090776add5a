package com.facebook.appevents.a;

/**
 * The native side's entry points for what the ad networks did, each naming the ad by its key.
 * The stand-in network ({@link org.merivand.host.AdNetwork}) calls them on the engine thread.
 */
public final class AdJniHelper {
    private AdJniHelper() {}

    public static native void nativeOnPauseGameByAd();

    public static native void nativeOnAdStartLoading(String key);

    public static native void nativeOnAdLoaded(String key);

    public static native void nativeOnAdLoadError(String key, boolean flag, String message);

    public static native void nativeOnChangeLoadedState2Failed(String key);

    public static native void onSdkAdContinue(String key);

    public static native void nativeOnAdShow(String key);

    public static native void nativeOnAdClicked(String key);

    public static native void nativeOnAdClosed(String key);

    public static native void nativeOnVideoAdRewardGot(String key);

    public static native void nativeCallbackOnPriceReady(String key, float price);

    public static native void nativeCallbackOnPriceError(String key, String message);

    public static native void nativeCallbackOnFacebookGotEncryptCPM(String key, String text);
}
