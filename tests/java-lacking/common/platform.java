package common;

import org.merivand.host.JavaCalls;

/**
 * A Java side that lacks most of what the native side calls, and has two methods under the
 * wrong signature (getAppVersion answers a long, getBoolForKey an int). What it has records
 * its calls like the host's own stand-in.
 */
public final class platform {
    private platform() {}

    public static void reset() {}

    public static void openStore(String writableDirectory) {}

    public static String getCountryCode() {
        JavaCalls.record("platform", "getCountryCode");
        return "NL";
    }

    public static void setIntForKey(String key, int value) {
        JavaCalls.record("platform", "setIntForKey", key, value);
    }

    public static long getAppVersion() {
        JavaCalls.record("platform", "getAppVersion");
        return 5;
    }

    public static int getBoolForKey(String key) {
        JavaCalls.record("platform", "getBoolForKey", key);
        return 1;
    }
}
