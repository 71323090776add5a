#pragma once
// The build's own settings for the SDK layer: the INI asset "app.txt", read once (section and
// key names without regard to case). A missing or unreadable file reads as empty, so every
// getter gives its default. The install-source start version is decided at its first request
// after install and kept in the engine's settings store, so a later build's "app.txt" does not
// move it. The Google conversion token and link id are deployment credentials: never logged.

#include <memory>
#include <string>

class KorvathRelaunch;

class KorvathAppConfig {
public:
    static constexpr const char* kFileName = "app.txt";
    static constexpr const char* kStartVersionKey = "KorvathAppConfig_adSourceFirstSaveVersion_no1";

    // Created and loaded on the first call, never freed.
    static KorvathAppConfig* getInstance();

    // Reads "app.txt" through the engine's file utilities.
    void init();

    // [ad] isUseAdSdk, default true.
    bool isUseAdSdk();
    // [is_test_open]: a switch (default false), a number (default 0), a text (default empty).
    bool isTestOpen(const std::string& name);
    int getTestInt(const std::string& name);
    std::string getTestString(const std::string& name);
    // [event_config]: kInGameTimeIntervalForEvent3 in minutes (default 20),
    // is_set0_TotalAdWorth3 (default true), any other switch (default false).
    int getEventConfig_InGameTimeIntervalForEvent3_Minute();
    bool isSet0_TotalAdWorth3();
    bool isEventOpen(const std::string& name);
    // [gs2s]: the Google conversion report's switch (default false), token and link id.
    bool isRequestGoogleS2S();
    std::string getGoogleS2SDeviceToken();
    std::string getGoogleS2SLinkId();
    // [adidx8x16] adIDStr.
    std::string getADIDx8x16();
    // [banner_refresh_time] name in seconds: 50 when absent, empty, 64 characters or longer, or
    // not wholly a decimal number.
    float getBannerRefreshTime(const std::string& name);
    // Any section's switch, default false.
    bool isSectionOpenBool(const std::string& section, const std::string& key);
    // Any section's text, default empty.
    std::string getSectionString(const std::string& section, const std::string& key);

    // The first app version code from which install-source reports and worth events run: the
    // frozen value, else the global "adSourceStartAppVersion", else the running version code.
    int getAdSourceStartAppVersion();
    int getAdSourceStartUseEventAppVersion() { return getAdSourceStartAppVersion(); }

    ~KorvathAppConfig();

private:
    friend class KorvathRelaunch;
    KorvathAppConfig();
    bool boolValue(const char* section, const std::string& key, bool fallback) const;

    struct Ini; // the INI reader's object
    std::unique_ptr<Ini> _ini;
    std::string _googleS2SToken;
    std::string _googleS2SLinkId;
    int _adSourceStartAppVersion = -1;
};
