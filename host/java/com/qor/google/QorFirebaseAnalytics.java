package com.qor.google;

import org.merivand.host.JavaCalls;

/** The app's Firebase relay: here it only records what it is given. */
public final class QorFirebaseAnalytics {
    private QorFirebaseAnalytics() {}

    public static void sendOnAdShowEvent(String network, String showType, String page, float value) {
        JavaCalls.record("QorFirebaseAnalytics", "sendOnAdShowEvent", network, showType, page, value);
    }
}
