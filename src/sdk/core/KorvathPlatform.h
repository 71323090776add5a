#pragma once
// The SDK layer's one road to the app's Java side: each operation is one call of a static
// method of "common/platform" (one of "com/qor/google/QorFirebaseAnalytics"), looked up anew
// by name and signature every time, or, for what only an iOS build serves, a fixed answer
// without any Java call. A method that cannot be found answers empty text, 0 or false (also
// where the caller passed a default) and calls nothing. The SDK's key-value store lives wholly
// on the Java side; each setter is the whole write.
//
// Every call goes through the engine's JNI helper, which looks the method up for the calling
// thread and logs a failed lookup; the calls with an assembled signature also hand class,
// method and signature to the helper's error report. A Java exception is logged and cleared
// by the helper, and the call then answers as if the method were missing.
//
// The operations keep no state, so they are static; getInstance exists for callers that hold
// the bridge as an object.

#include <functional>
#include <map>
#include <string>

#include <json11.hpp>

class KorvathPlatform {
public:
    // Created on the first call, never freed.
    static KorvathPlatform* getInstance();

    // --- device and app facts ----------------------------------------------------------------
    static std::string getAndroidVersion();
    static std::string getDeviceResolution();
    static std::string getDeviceName();
    static std::string getCountryCode();
    static std::string getScreenOrientation();
    static std::string getPackageName();
    static std::string getIOSBundleId(); // the package name
    static int getAppVersion();
    static int getAndroidAPIVersion();
    static int getLocalTimeZoneHour();
    static int getTotalMemory();
    static std::string getGoogleS2SAgent();
    static std::string getUserChannel();
    static std::string getUserSubChannel();
    static std::string getSubChannel();
    static std::string getDeviceCountryCode();
    static std::string getLocalSharedDeviceId();
    static bool isNetworkAvailable();
    static bool isInstalledApp(const std::string& packageName);
    static std::string getIOSOpenUUID();                 // always empty
    static int getIOSDateForKey(const std::string& key); // always 0

    // --- the SDK's key-value store -------------------------------------------------------------
    static void setIntForKey(const std::string& key, int value);
    // 0 when the method is missing, whatever the default.
    static int getIntForKey(const std::string& key, int defaultValue);
    static void setStringForKey(const std::string& key, const std::string& value);
    static std::string getStringForKey(const std::string& key);
    static void setBoolForKey(const std::string& key, bool value);
    static bool getBoolForKey(const std::string& key);
    // A "long" travels as a 32-bit int both ways.
    static void setLongForKey(const std::string& key, int value);
    static int getLongForKey(const std::string& key, int defaultValue);
    // The low 32 bits of the Java long.
    static int getLongForKey(const std::string& key);

    // --- store pages, dialogs and app state ----------------------------------------------------
    // The three store pages first mark the coming trip to the background as the SDK's, so
    // that no resume interstitial shows on return (even when the Java method is missing).
    static void showMarketForKorvath(const std::string& target);
    static void showMarket(const std::string& target);
    static void showSelfMarket();
    // What marks the trip: the resume condition of the ads, which sit above this folder, so
    // the SDK's start-up hands it in; without it nothing is marked.
    using ResumeBySdkMark = std::function<void()>;
    static void setResumeBySdkMark(ResumeBySdkMark mark);
    static void sendMail(const std::string& first, const std::string& second, const std::string& third);
    static void setCanShowAdXall();
    static void setLoadingFinished();
    static void setGameLaunchFinished();
    static void requestDeviceId();
    static void showUpdateGameDialog(const std::string& packageName);
    static void forceUpdateGame(const std::string& target);
    static void setLogMode(bool on);
    static void setMultipleTouchEnabled(bool on);
    static void setReturnUserGroup(int group);
    static void SetGoogleAnalyticsUserID(const std::string& userId);
    static std::string iosURLEncode(const std::string& text); // the text unchanged

    // --- event relays --------------------------------------------------------------------------
    static void UserAdWorthEventAllIn1(int event, float value);
    // The map goes as one JSON object text, keys in ascending byte order.
    static void UserLogCustomerEvent(const std::string& name,
                                     const std::map<std::string, json11::Json>& params);
    static void SendGoogleAnalyticsEventLog(const std::string& name, const std::string& record);
    static void UserAdWorthLogCustomerEvent(const std::string& first, const std::string& second);
    static void sendFirebaseOnAdShowEvent(const std::string& network, const std::string& showType,
                                          const std::string& page, float value);
    static void UserAdWorthChanged(float value);
    static void UserDay0Mins20();
    static void UserDay0Mins40();
    static void UserDay0Mins60();
    static void UserDay1Mins120();
    static void UserDay1Login();
    static void UserEvery10Mins();
    static void UserAdWorthGet0005();
    static void UserAdWorthTest11111();
    static void UserAdWorthTest22222();
    static void UserAdWorthTest33333();
    static void UserAdWorthTest44444();
    static void UserAdWorthTest55555();

    // --- iOS only: no Java call, no effect -----------------------------------------------------
    static void logPurchaseEvent(double amount, const std::string& currency);
    static void logInitiateCheckoutEvent(double amount, const std::string& currency);
    static void logStartTrialEvent(const std::string& first, const std::string& second, double value);
    static void logSubscribeEvent(const std::string& first, const std::string& second, double value);
    static void logAchieveLevelEvent(const std::string& level);
    static void logRewardAdClickEvent();
    static void logRewardAdImpressionEvent();
    static void logCustomuzeEvent(const std::string& name);

private:
    KorvathPlatform() = default;
    static ResumeBySdkMark& resumeBySdkMark();
    static void markResumeBySdk();
};
