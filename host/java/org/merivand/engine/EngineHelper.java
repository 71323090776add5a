package org.merivand.engine;

/**
 * What the engine asks of the Java side: the app's package name, and the vibrator. Its state
 * is plain so that the host and tests can set it.
 */
public final class EngineHelper {
    private EngineHelper() {}

    public static final String DEFAULT_PACKAGE_NAME = "org.merivand.game";

    private static volatile String packageName = DEFAULT_PACKAGE_NAME;
    private static int vibrations;
    private static float lastVibration;

    public static String getPackageName() {
        return packageName;
    }

    public static void setPackageName(String name) {
        packageName = name == null ? "" : name;
    }

    /** Vibrates for the given seconds; here it only counts. */
    public static synchronized void vibrate(float seconds) {
        vibrations++;
        lastVibration = seconds;
    }

    public static synchronized int getVibrationCount() {
        return vibrations;
    }

    public static synchronized float getLastVibration() {
        return lastVibration;
    }

    public static synchronized void reset() {
        packageName = DEFAULT_PACKAGE_NAME;
        vibrations = 0;
        lastVibration = 0;
    }
}
