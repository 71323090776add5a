package common;

import java.nio.file.Path;

import org.merivand.engine.EngineHelper;
import org.merivand.host.KeyValueStore;

/**
 * The app's platform services that the native SDK layer calls: device and app facts, and the
 * SDK's key-value store. The facts are plain fields that the host and tests set; the store is
 * kept in a file in the writable directory once {@link #openStore} has named it.
 */
public final class platform {
    private platform() {}

    public static final String STORE_FILE = "platform-store.properties";

    public static volatile String androidVersion;
    public static volatile String deviceResolution;
    public static volatile String deviceName;
    public static volatile String countryCode;
    public static volatile String deviceCountryCode;
    public static volatile String screenOrientation;
    public static volatile String localSharedDeviceId;
    public static volatile String googleS2SAgent;
    public static volatile String userChannel;
    public static volatile String userSubChannel;
    public static volatile String subChannel;
    public static volatile int appVersion;
    public static volatile int androidAPIVersion;
    public static volatile int localTimeZoneHour;
    public static volatile int totalMemory;
    public static volatile boolean networkAvailable;

    private static volatile KeyValueStore store;

    static {
        reset();
    }

    /** Every fact back to its default; the store in memory and empty. */
    public static synchronized void reset() {
        androidVersion = "13";
        deviceResolution = "640x1280";
        deviceName = "Merivand desktop host";
        countryCode = "US";
        deviceCountryCode = "US";
        screenOrientation = "portrait";
        localSharedDeviceId = "";
        googleS2SAgent = "";
        userChannel = "";
        userSubChannel = "";
        subChannel = "";
        appVersion = 1;
        androidAPIVersion = 33;
        localTimeZoneHour = 0;
        totalMemory = 4096;
        // The desktop host has no network of its own to offer.
        networkAvailable = false;
        store = KeyValueStore.inMemory();
    }

    /** Keeps the store in the writable directory (read now, written on every change). */
    public static synchronized void openStore(String writableDirectory) {
        store = KeyValueStore.open(Path.of(writableDirectory).resolve(STORE_FILE));
    }

    // --- device and app facts -----------------------------------------------------------------

    public static String getAndroidVersion() {
        return androidVersion;
    }

    public static String getDeviceResolution() {
        return deviceResolution;
    }

    public static String getDeviceName() {
        return deviceName;
    }

    public static String getCountryCode() {
        return countryCode;
    }

    public static String getScreenOrientation() {
        return screenOrientation;
    }

    public static String getPackageName() {
        return EngineHelper.getPackageName();
    }

    public static int getAppVersion() {
        return appVersion;
    }

    public static int getAndroidAPIVersion() {
        return androidAPIVersion;
    }

    public static int getLocalTimeZoneHour() {
        return localTimeZoneHour;
    }

    public static int getTotalMemory() {
        return totalMemory;
    }

    public static String getGoogleS2SAgent() {
        return googleS2SAgent;
    }

    public static String getUserChannel() {
        return userChannel;
    }

    public static String getUserSubChannel() {
        return userSubChannel;
    }

    public static String getSubChannel() {
        return subChannel;
    }

    public static String getDeviceCountryCode() {
        return deviceCountryCode;
    }

    public static String getLocalSharedDeviceId() {
        return localSharedDeviceId;
    }

    public static boolean isNetworkAvailable() {
        return networkAvailable;
    }

    // --- the SDK's key-value store ---------------------------------------------------------------

    /**
     * The key under which the library keeps the version this installation was first run with; it
     * writes it on its first read, so setting it first makes the install look older than the app.
     */
    public static final String FIRST_VERSION_KEY = "StatisticsFirstVersionCode";

    public static void setFirstVersion(int versionCode) {
        setIntForKey(FIRST_VERSION_KEY, versionCode);
    }

    public static void setIntForKey(String key, int value) {
        store.put(key, Integer.toString(value));
    }

    public static int getIntForKey(String key, int defaultValue) {
        String text = store.get(key);
        if (text == null) return defaultValue;
        try {
            return Integer.parseInt(text.trim());
        } catch (NumberFormatException e) {
            return defaultValue;
        }
    }

    public static void setStringForKey(String key, String value) {
        store.put(key, value);
    }

    public static String getStringForKey(String key) {
        String text = store.get(key);
        return text == null ? "" : text;
    }

    public static void setBoolForKey(String key, boolean value) {
        store.put(key, Boolean.toString(value));
    }

    public static boolean getBoolForKey(String key) {
        return "true".equals(store.get(key));
    }

    public static void setLongForKey(String key, int value) {
        store.put(key, Integer.toString(value));
    }

    public static int getLongForKey(String key, int defaultValue) {
        String text = store.get(key);
        if (text == null) return defaultValue;
        try {
            return (int) Long.parseLong(text.trim());
        } catch (NumberFormatException e) {
            return defaultValue;
        }
    }

    public static long getLongForKey(String key) {
        String text = store.get(key);
        if (text == null) return 0;
        try {
            return Long.parseLong(text.trim());
        } catch (NumberFormatException e) {
            return 0;
        }
    }

    /** The store's content as text, for dumps and tests. */
    public static String describeStore() {
        return store.snapshot().toString();
    }
}
