package org.merivand.engine;

/**
 * What the engine asks of the Java side: the app's package name, the device language, and the
 * vibrator. Its state is plain so that the host and tests can set it. The device language is
 * "en" unless the JVM was started with -Dmerivand.language=CODE (JAVA_TOOL_OPTIONS reaches the
 * host that way) or someone sets it.
 */
public final class EngineHelper {
    private EngineHelper() {}

    public static final String DEFAULT_PACKAGE_NAME = "org.merivand.game";

    public static final String DEFAULT_LANGUAGE = "en";

    private static volatile String packageName = DEFAULT_PACKAGE_NAME;
    private static volatile String language = defaultLanguage();
    private static int vibrations;
    private static float lastVibration;

    public static String getPackageName() {
        return packageName;
    }

    public static void setPackageName(String name) {
        packageName = name == null ? "" : name;
    }

    /** The device's two-letter language code, as Android's locale gives it ("in" for Indonesian). */
    public static String getCurrentLanguage() {
        return language;
    }

    public static void setCurrentLanguage(String code) {
        language = code == null || code.isEmpty() ? defaultLanguage() : code;
    }

    private static String defaultLanguage() {
        String code = System.getProperty("merivand.language");
        return code == null || code.isEmpty() ? DEFAULT_LANGUAGE : code;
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
        language = defaultLanguage();
        vibrations = 0;
        lastVibration = 0;
    }
}
