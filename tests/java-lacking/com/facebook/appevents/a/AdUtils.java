package com.facebook.appevents.a;

import org.merivand.host.JavaCalls;

/** The ad networks with only their announcement and preload: every query and show is missing. */
public final class AdUtils {
    private AdUtils() {}

    public static void init(String adKey, String key, int adType) {
        JavaCalls.record("AdUtils", "init", adKey, key, adType);
    }

    public static void preload(String key) {
        JavaCalls.record("AdUtils", "preload", key);
    }
}
