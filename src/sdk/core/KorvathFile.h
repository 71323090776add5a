#pragma once
// The SDK layer's persistent memory: first-launch facts, launch and play-time totals, level and
// ad counters, sampling answers, the device id, the user's random id, the stored ad
// configuration and a few scrambled ad records. Every value lives in the Java-side key-value
// store (KorvathPlatform); writes go there at once.
//
// Most integers and the two ids are cached in memory, so repeated reads cost no Java call. A
// cached integer reads -1 as "not loaded": it is read from the store (with its default) until
// it holds something else, so a stored -1 is read again on every call. The caches are never
// invalidated: what someone else changes in the store shows at the next launch.

#include <array>
#include <map>
#include <string>

class KorvathRelaunch;

class KorvathFile {
public:
    // Created on the first call (which seeds the C library's 48-bit generator), never freed.
    static KorvathFile* getInstance();

    // --- the store itself, one Java call each ---------------------------------------------------
    void setPlatformIntForKey(const std::string& key, int value);
    int getPlatformIntForKey(const std::string& key);
    int getPlatformIntForKey(const std::string& key, int defaultValue);
    void setPlatformStringForKey(const std::string& key, const std::string& value);
    std::string getPlatformStringForKey(const std::string& key);
    void setPlatformBoolForKey(const std::string& key, bool value);
    bool getPlatformBoolForKey(const std::string& key);

    // --- first launch -------------------------------------------------------------------------
    // The minute (seconds / 60) and second of the first launch, and the app version it ran; the
    // first read of an unset value stores the current one.
    int getFirstLaunchMin();
    int getFirstLaunchSec();
    int getFirstVersionCode();
    // True on every call of the first process of the install, false from the next one on.
    bool isFirstLaunchGame();
    void setFirstLaunchMin(int minute);
    void setFirstLaunchSec(int second);
    void saveCurTimeToFirstLaunchMin();
    void saveCurTimeToFirstLaunchSec();
    void saveFirstVersionCode();

    // --- counters -----------------------------------------------------------------------------
    int getLoginGameNum();
    void addLoginGameNum();
    int getGameTotalTimeSec();
    void addGameTotalTimeSec(int seconds);
    int getLevelTotalTimeSec();
    void addLevelTotalTimeSec(int seconds);
    int gLSN(); // level starts
    void aLSN();
    int gLFN(); // level finishes
    void aLFN();
    int gASSN(); // ad placements about to show
    void aASSN();
    int getTotalAdShowNum();
    void addTotalAdShowNum();
    int getTotalInterstitialAdClickNum();
    void addTotalInterstitialAdClickNum();
    int getTotalInterstitialAdClickNum_admob();
    void addTotalInterstitialAdClickNum_admob();
    int getTotalInterstitialAdClickNum_facebook();
    void addTotalInterstitialAdClickNum_facebook();
    int getTotalInterstitialAdValidClickNum();
    void addTotalInterstitialAdValidClickNum();
    int getTotalInterstitialAdValidClickNum_admob();
    void addTotalInterstitialAdValidClickNum_admob();
    int getTotalInterstitialAdValidClickNum_facebook();
    void addTotalInterstitialAdValidClickNum_facebook();
    int getTotalBannerAdClickNum();
    void addTotalBannerAdClickNum();
    int getPlayNumForLevel(int level);
    void addPlayNumForLevel(int level);

    // --- levels -------------------------------------------------------------------------------
    int getCurLevel();
    void setCurLevel(int level);
    int getMaxLevel();
    void setMaxLevel(int level); // ignores a level not above the stored one
    int getLevelFailNum(int level);
    void addLevelFailNum(int level);
    int getLevelQuitNum(int level);
    void addLevelQuitNum(int level);
    // True while the report of that state has not been accepted ("%d%d%d" reads 0).
    bool getFirstLevelState(int levelType, int level, int state);
    void setFirstLevelState(int levelType, int level, int state);
    int getLevelAdClick(int level);
    void setLevelAdClick(int level, int count);
    int getLevelAdClickSend(int level);
    void setLevelAdClickSendFinished(int level);
    bool isSendScreenRecordFinished(int level);
    void setSendScreenRecordFinished(int level);

    // --- states -------------------------------------------------------------------------------
    // Samples: -1 not drawn, 0 no, 1 yes.
    int getLevelStatisticsUserState();
    void setLevelStatisticsUser(bool inSample);
    int getGTStatisticsUserState();
    void setGTStatisticsUser(bool inSample);
    int getGT2StatisticsUserState();
    void setGT2StatisticsUser(bool inSample);
    int getIs2DayLoginUser(); // -2 until decided
    void setIs2DayLoginUser(int value);
    int getPrivacyPromptState(); // -1 until set
    void setPrivacyPromptState(int state);
    int getIsEUCountryState(); // -1 until set
    void setIsEUCountryState(int state);
    bool isDeviceInfoSendFinished();
    void setDeviceInfoSendFinish(bool finished);
    bool isDeviceInfoSendFinished_levelStatistics();
    void setDeviceInfoSendFinish_levelStatistics(bool finished); // stores 1
    bool getAdVipUserSend();
    void setAdVipUserSend();
    int getLastSendAdShowDay(); // 0: none
    void setLastSendAdShowDay(int day);
    int getAdShowForDay(int day);
    void setAdShowForDay(int day, int count);
    int getServerConfigAdVersion();
    void setServerConfigAdVersion(int version);

    // --- texts --------------------------------------------------------------------------------
    // The ad configuration stored for the running app version.
    std::string getServerConfig();
    void setServerConfig(const std::string& document);
    // The device id the Java side delivered; empty until then.
    std::string getDeviceId();
    void setDeviceId(const std::string& id);
    // Whether the Java side's store holds a device id, read there without making the instance
    // (the library's load asks before the SDK starts).
    static bool hasStoredDeviceId();
    // 50 characters of a-z and 0-9, made once per install.
    std::string getRandomUUID();
    // The JSON array of in-house ad packages already handled, kept scrambled.
    std::string getAdPackageSet();
    void setAdPackageSet(const std::string& text);
    void addAdPackage(const std::string& package);
    // An in-house placement's ad data, kept scrambled.
    std::string getAdDataArrayString(const std::string& placementId);
    void setAdDataArrayString(const std::string& placementId, const std::string& text);
    std::string getIpCountryCode();

private:
    friend class KorvathRelaunch;
    KorvathFile();

    // The cached integer keys.
    enum Slot {
        kFirstLaunchMin,
        kFirstLaunchSec,
        kFirstVersionCode,
        kNewUser,
        kLoginGameNum,
        kGameTotalTimeSec,
        kLevelTotalTimeSec,
        kCurrentLevel,
        kMaxLevel,
        kLevelStarts,
        kLevelFinishes,
        kAdShouldShows,
        kTotalAdShowNum,
        kInterstitialClicks,
        kInterstitialClicksAdmob,
        kInterstitialClicksFacebook,
        kValidClicks,
        kValidClicksAdmob,
        kValidClicksFacebook,
        kBannerClicks,
        kLastAdShowDay,
        kLevelStatisticsDeviceInfo,
        kLevelStatisticsUserState,
        kGTStatisticsUserState,
        kGT2StatisticsUserState,
        kIs2DayLoginUser,
        kPrivacyPromptState,
        kIsEUCountryState,
        kSlotCount
    };

    int cached(Slot slot);
    void store(Slot slot, int value);
    void add(Slot slot, int amount);
    // Reads of the first-launch facts: an unset (0) value gets the current one stored first.
    int firstLaunchFact(Slot slot);

    std::array<int, kSlotCount> _ints;
    bool _deviceInfoSendFinished = false;
    bool _adVipUserSend = false;
    std::string _randomUUID;
    std::string _deviceId;
    std::map<int, int> _playNumForLevel;
};
