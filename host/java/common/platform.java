package common;

import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.ConcurrentSkipListSet;

import org.merivand.engine.EngineHelper;
import org.merivand.host.JavaCalls;
import org.merivand.host.KeyValueStore;

/**
 * The app's platform services that the native SDK layer calls: device and app facts, the SDK's
 * key-value store, store pages and dialogs, app state and the analytics relays. The facts are
 * plain fields that the host and tests set; the store is kept in a file in the writable
 * directory once {@link #openStore} has named it. Every method the native side calls records
 * the call in {@link JavaCalls}; the pages, dialogs and relays do nothing else but keep the
 * last state they were told.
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
    /** Package names that count as installed on the device. */
    public static final Set<String> installedApps = new ConcurrentSkipListSet<>();

    // What the native side last told.
    public static volatile boolean logMode;
    public static volatile boolean multipleTouchEnabled;
    public static volatile int returnUserGroup;
    public static volatile String googleAnalyticsUserId;
    public static volatile boolean gameLaunchFinished;
    public static volatile boolean loadingFinished;
    /** The device id that requestDeviceId answers with, later and on a thread of its own; empty: none. */
    public static volatile String deviceIdAnswer;

    private static volatile KeyValueStore store;

    /** The latest SDK event-log records the relay was handed, "NAME RECORD" each, oldest first. */
    public static final int EVENT_LOG_CAPACITY = 1000;
    private static final ArrayDeque<String> eventLog = new ArrayDeque<>();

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
        installedApps.clear();
        logMode = false;
        multipleTouchEnabled = false;
        returnUserGroup = 0;
        googleAnalyticsUserId = "";
        gameLaunchFinished = false;
        loadingFinished = false;
        deviceIdAnswer = "";
        synchronized (eventLog) {
            eventLog.clear();
        }
        store = KeyValueStore.inMemory();
        JavaCalls.reset();
    }

    public static void addInstalledApp(String packageName) {
        if (packageName != null) installedApps.add(packageName);
    }

    private static void record(String method, Object... args) {
        JavaCalls.record("platform", method, args);
    }

    /** Every key and value of the SDK's store now, unrecorded (what the host itself reads back). */
    public static Map<String, String> storeSnapshot() {
        return store.snapshot();
    }

    /** Keeps the store in the writable directory (read now, written on every change). */
    public static synchronized void openStore(String writableDirectory) {
        store = KeyValueStore.open(Path.of(writableDirectory).resolve(STORE_FILE));
    }

    // --- device and app facts -----------------------------------------------------------------

    public static String getAndroidVersion() {
        record("getAndroidVersion");
        return androidVersion;
    }

    public static String getDeviceResolution() {
        record("getDeviceResolution");
        return deviceResolution;
    }

    public static String getDeviceName() {
        record("getDeviceName");
        return deviceName;
    }

    public static String getCountryCode() {
        record("getCountryCode");
        return countryCode;
    }

    public static String getScreenOrientation() {
        record("getScreenOrientation");
        return screenOrientation;
    }

    public static String getPackageName() {
        record("getPackageName");
        return EngineHelper.getPackageName();
    }

    public static int getAppVersion() {
        record("getAppVersion");
        return appVersion;
    }

    public static int getAndroidAPIVersion() {
        record("getAndroidAPIVersion");
        return androidAPIVersion;
    }

    public static int getLocalTimeZoneHour() {
        record("getLocalTimeZoneHour");
        return localTimeZoneHour;
    }

    public static int getTotalMemory() {
        record("getTotalMemory");
        return totalMemory;
    }

    public static String getGoogleS2SAgent() {
        record("getGoogleS2SAgent");
        return googleS2SAgent;
    }

    public static String getUserChannel() {
        record("getUserChannel");
        return userChannel;
    }

    public static String getUserSubChannel() {
        record("getUserSubChannel");
        return userSubChannel;
    }

    public static String getSubChannel() {
        record("getSubChannel");
        return subChannel;
    }

    public static String getDeviceCountryCode() {
        record("getDeviceCountryCode");
        return deviceCountryCode;
    }

    public static String getLocalSharedDeviceId() {
        record("getLocalSharedDeviceId");
        return localSharedDeviceId;
    }

    public static boolean isNetworkAvailable() {
        record("isNetworkAvailable");
        return networkAvailable;
    }

    public static boolean isInstalledApp(String packageName) {
        record("isInstalledApp", packageName);
        return packageName != null && installedApps.contains(packageName);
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
        record("setIntForKey", key, value);
        store.put(key, Integer.toString(value));
    }

    public static int getIntForKey(String key, int defaultValue) {
        record("getIntForKey", key, defaultValue);
        String text = store.get(key);
        if (text == null) return defaultValue;
        try {
            return Integer.parseInt(text.trim());
        } catch (NumberFormatException e) {
            return defaultValue;
        }
    }

    public static void setStringForKey(String key, String value) {
        record("setStringForKey", key, value);
        store.put(key, value);
    }

    public static String getStringForKey(String key) {
        record("getStringForKey", key);
        String text = store.get(key);
        return text == null ? "" : text;
    }

    public static void setBoolForKey(String key, boolean value) {
        record("setBoolForKey", key, value);
        store.put(key, Boolean.toString(value));
    }

    public static boolean getBoolForKey(String key) {
        record("getBoolForKey", key);
        return "true".equals(store.get(key));
    }

    public static void setLongForKey(String key, int value) {
        record("setLongForKey", key, value);
        store.put(key, Integer.toString(value));
    }

    public static int getLongForKey(String key, int defaultValue) {
        record("getLongForKey", key, defaultValue);
        String text = store.get(key);
        if (text == null) return defaultValue;
        try {
            return (int) Long.parseLong(text.trim());
        } catch (NumberFormatException e) {
            return defaultValue;
        }
    }

    public static long getLongForKey(String key) {
        record("getLongForKey", key);
        String text = store.get(key);
        if (text == null) return 0;
        try {
            return Long.parseLong(text.trim());
        } catch (NumberFormatException e) {
            return 0;
        }
    }

    // --- store pages, dialogs and app state --------------------------------------------------------

    public static void showMarketForKorvath(String target) {
        record("showMarketForKorvath", target);
    }

    public static void showMarket(String target) {
        record("showMarket", target);
    }

    public static void showSelfMarket() {
        record("showSelfMarket");
    }

    public static void sendMail(String first, String second, String third) {
        record("sendMail", first, second, third);
    }

    public static void setCanShowAdXall() {
        record("setCanShowAdXall");
    }

    public static void setLoadingFinished() {
        record("setLoadingFinished");
        loadingFinished = true;
    }

    public static void setGameLaunchFinished() {
        record("setGameLaunchFinished");
        gameLaunchFinished = true;
    }

    /** The phone answers later through the device-id callback; here the request is recorded. */
    public static void requestDeviceId() {
        record("requestDeviceId");
        String id = deviceIdAnswer;
        if (id != null && !id.isEmpty()) {
            // As the app's id service does: the answer comes later, not on the caller's thread.
            Thread answer = new Thread(() -> nativeKorvathRequesInterstitialAdMapCallback(id), "device-id");
            answer.setDaemon(true);
            answer.start();
        }
    }

    public static void showUpdateGameDialog(String packageName) {
        record("showUpdateGameDialog", packageName);
    }

    public static void forceUpdateGame(String target) {
        record("forceUpdateGame", target);
    }

    public static void setLogMode(boolean on) {
        record("setLogMode", on);
        logMode = on;
    }

    public static void setMultipleTouchEnabled(boolean on) {
        record("setMultipleTouchEnabled", on);
        multipleTouchEnabled = on;
    }

    public static void setReturnUserGroup(int group) {
        record("setReturnUserGroup", group);
        returnUserGroup = group;
    }

    public static void SetGoogleAnalyticsUserID(String userId) {
        record("SetGoogleAnalyticsUserID", userId);
        googleAnalyticsUserId = userId == null ? "" : userId;
    }

    // --- analytics relays ------------------------------------------------------------------------

    public static void EventUserAdWorthEventAllIn1(int event, float value) {
        record("EventUserAdWorthEventAllIn1", event, value);
    }

    public static void EventUserLogCustomerEvent(String name, String params) {
        record("EventUserLogCustomerEvent", name, params);
    }

    public static void SendGoogleAnalyticsEventLog(String name, String record) {
        record("SendGoogleAnalyticsEventLog", name, record);
        synchronized (eventLog) {
            if (eventLog.size() == EVENT_LOG_CAPACITY) eventLog.removeFirst();
            eventLog.addLast(name + " " + record);
        }
    }

    /** The event-log records kept, one a line, oldest first. */
    public static List<String> eventLogRecords() {
        synchronized (eventLog) {
            return new ArrayList<>(eventLog);
        }
    }

    public static void EventUserAdWorthLogCustomerEvent(String first, String second) {
        record("EventUserAdWorthLogCustomerEvent", first, second);
    }

    public static void EventUserAdWorthChanged(float value) {
        record("EventUserAdWorthChanged", value);
    }

    public static void EventUserDay0Mins20() {
        record("EventUserDay0Mins20");
    }

    public static void EventUserDay0Mins40() {
        record("EventUserDay0Mins40");
    }

    public static void EventUserDay0Mins60() {
        record("EventUserDay0Mins60");
    }

    public static void EventUserDay1Mins120() {
        record("EventUserDay1Mins120");
    }

    public static void EventUserDay1Login() {
        record("EventUserDay1Login");
    }

    public static void EventUserEvery10Mins() {
        record("EventUserEvery10Mins");
    }

    public static void EventUserAdWorthGet0005() {
        record("EventUserAdWorthGet0005");
    }

    public static void sendEventUserAdWorthTest11111() {
        record("sendEventUserAdWorthTest11111");
    }

    public static void sendEventUserAdWorthTest22222() {
        record("sendEventUserAdWorthTest22222");
    }

    public static void sendEventUserAdWorthTest33333() {
        record("sendEventUserAdWorthTest33333");
    }

    public static void sendEventUserAdWorthTest44444() {
        record("sendEventUserAdWorthTest44444");
    }

    public static void sendEventUserAdWorthTest55555() {
        record("sendEventUserAdWorthTest55555");
    }

    /** The store's content as text, for dumps and tests. */
    public static String describeStore() {
        return store.snapshot().toString();
    }

    // --- the native side's entry points ---------------------------------------------------------
    public static native boolean nativeIsKorvathHasDeviceId();

    public static native void nativeSendMessage2Cpp(String name, String data);

    public static native void nativeKorvathRequesInterstitialAdMapCallback(String deviceId);

    public static native void nativeKorvathInterstitialAdCallback(String text);

    public static native boolean nativeIsHasKorvathInterstitialAd(String position);
}
