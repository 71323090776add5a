package com.facebook.appevents.b;

import org.merivand.host.JavaCalls;

/**
 * Install attribution as the native side calls it: every request is recorded in
 * {@link JavaCalls}; a test answers it through the native entry points below, as the device's
 * referrer client and Facebook SDK would.
 */
public final class AdSourceUtils {
    private AdSourceUtils() {}

    private static void record(String method) {
        JavaCalls.record("AdSourceUtils", method);
    }

    public static void requestGoogleReferrerBroadcast() {
        record("requestGoogleReferrerBroadcast");
    }

    public static void callFacebookApi_cocos() {
        record("callFacebookApi_cocos");
    }

    public static void callGoogleReferrerApi() {
        record("callGoogleReferrerApi");
    }

    public static void sendUserRetain() {
        record("sendUserRetain");
    }

    public static void requestServerDate() {
        record("requestServerDate");
    }

    public static native void receiveGoogleReferrerApi(String referrer);

    public static native void receiveGoogleReferrerBroadcast(String referrer);

    public static native void receiveFacebookApi(String data);

    public static native void nativeCallS2S();

    public static native void nativeSendLog();
}
