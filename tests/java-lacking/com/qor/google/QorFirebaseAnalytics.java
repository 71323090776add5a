package com.qor.google;

/** The Firebase relay without the method the native side calls. */
public final class QorFirebaseAnalytics {
    private QorFirebaseAnalytics() {}
}
