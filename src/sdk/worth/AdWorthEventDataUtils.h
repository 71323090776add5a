#pragma once
// The numbers the worth events test: play seconds, hours since the first launch, interstitial and
// video shows, the first-day play mark, three interstitial milestone marks, the purchase amount
// not yet reported, per-record ad worth not yet reported and per-record play-time stamps, and a
// table of ad-worth thresholds per country. Everything lives in the engine's settings store.
//
// Records are loaded lazily: the first read of a record number loads it, and the worth of a
// displayed ad reaches only the worth records already in memory. A negative record number is
// ignored by every writer; readers load it under the suffix "0".

#include <locale>
#include <map>
#include <sstream>
#include <string>

#include "engine/Ref.h"

class KorvathRelaunch;

namespace ad {

// A number as decimal text through a stream (floats with six significant digits), whatever
// locale the process runs in.
template <class T> std::string to_string_event(const T& value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

class AdWorthEventDataUtils : public engine::Ref {
public:
    static constexpr const char* kFirstDayMarkKey = "isHaveEventRecordForFirstDay20Mins";
    static constexpr const char* kMarkKeys[3] = {"ud_key_adShowInter_total5",
                                                 "ud_key_adShowInter_totalx3\xE2\x80\x9D",
                                                 "ud_key_adShowInter_totalx8\xE2\x80\x9D"};
    static constexpr const char* kPurchaseKey = "AdWorthEventDataUtils_Purchase_increase_value";
    static constexpr const char* kWorthRecordKey = "adwdu_213_oldTotal";
    static constexpr const char* kTimeRecordKey = "oldInGameTotalTimeName";
    static constexpr const char* kCopyFlagKey = "isHaveCopyWorthKey";
    static constexpr const char* kOverDayKey = "oldEventSystemToNewSystemOverDay";
    static constexpr const char* kCheckCompleteKey = "isCheckCompletForFirstRun";
    static constexpr const char* kMinusLoginDayKey = "isHasMinusLoginDayForFirstRun";
    static constexpr const char* kGameTotalTime = "GameTotalTime";
    // The mark value of a milestone reached.
    static constexpr int kReached = 2;
    // Interstitials (in-house ones left out) at which the milestones are decided.
    static constexpr int kMilestoneShows = 19;

    // Created on the first call (which runs init()), never freed.
    static AdWorthEventDataUtils* getInstance();
    ~AdWorthEventDataUtils() override = default;

    // Loads the stored values and refreshes the counters.
    void init();

    // Counters, refreshed by the worth-event engine.
    void updateCommonValue();
    void checkUserFirstLoginDayPlayTime();
    void updatetLastStartLevelTimeStampSeconds();
    bool checkUserRetuenAfterHours(int hours) const;

    // Interstitial milestones: decided once, at exactly the 19th interstitial.
    void countAdshowNumForEvent();
    bool isUserWorthEqualTo(int level) const;

    void updatePurchaseIncreaseValue(float amount);
    void clearPurchaseIncreaseAfterEventSend();

    // Worth records.
    void addUserOldTotalAdWorthNum(float worth);
    float unsendWorth(int n);
    bool isIntervalWorthSendable(int n, float step);
    void updateIntervalWorthSendable(int n, float step);
    void updataUnsendWorth(int n);
    void updataUnsendWorth(int n, float value);
    void initialLastRecordWorth(int n);

    // Time records.
    int getLastTimeStamp(int n);
    void updateTimeStamp(int n, int seconds);
    void initialLastRecordTime(int n);

    // The ad-worth threshold of the country code (currency units), 0 when not in the table.
    float getCountryWorth(const std::string& code) const;

    int _getUserDefaultIntValue(const std::string& key, int defaultValue = 0) const;
    // Sets, then flushes the store.
    void _setUserDefaultIntValue(const std::string& key, int value) const;
    // Record 0 uses the key itself; record n appends the decimal text of n + 1.
    static std::string _getUserDefaultKeyByIntKey(const std::string& key, int n);

    // App switches offered to the events (nothing calls them).
    bool isSendFirebaseCommonEvents() const;
    bool isSend48H5DaysLoginEvents() const;

    // The earlier event system's values (offered; nothing calls them).
    void setOldSystemStateData();
    int getOldDataHandle5DayLoginOver30minNum();
    int getOldData7DayLoginNum();
    void setOldData7DayPlayTimeOver50min();

    // Inspection helpers.
    std::string testPrintUserWorth() const;
    void testPrintLog() const {}
    void testPrintTimeVector(int count);
    void testPrintWorthVector(int count);
    void testResetData();

    int totalPlaySeconds = 0;
    int hoursSinceFirstLaunch = 0;
    int interstitialShows = 0;
    int videoShows = 0;
    std::string googleS2SToken;
    std::string googleS2SLinkId;
    int firstDayMark = 0;
    int firstDayPlaySeconds = 1200;
    int defaultIntervalSeconds = 1200;
    int worthLevelMarks[3] = {0, 0, 0};
    // The earlier event system's values, in the order of kLegacy.
    int legacy[7] = {0, -1, 0, 0, -1, 0, 0};
    int legacyOverDay = -1;
    int lastLevelStartSeconds = 0;
    float purchaseIncrease = 0;
    std::map<int, int> timeStamps;
    std::map<int, float> unsentWorth;
    std::map<std::string, float> countryWorth;

    const std::map<std::string, float>& getCountryWorthTable() const { return countryWorth; }

private:
    friend class ::KorvathRelaunch;
    AdWorthEventDataUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthEventDataUtils* _instance;

    void _copyWorthKeyToNewKeyWorkOnlyOnce(int from, int to);
    float& _worthRecord(int n);
    int& _timeRecord(int n);
    void _storeWorth(int n) const;
    int _today() const { return hoursSinceFirstLaunch / 24; }
};

} // namespace ad
