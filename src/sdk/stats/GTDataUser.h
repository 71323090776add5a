#pragma once
// The per-user statistics record: totals, device facts, custom values and one day record per
// local calendar day since the first login (730 slots), with each day's upload state. Saved as
// one JSON object in the engine's settings store.

#include <array>
#include <map>
#include <string>

#include "engine/Ref.h"
#include "sdk/stats/GTDataDay.h"

namespace gtuser2 {

class GTDataUser : public engine::Ref {
public:
    static constexpr int kDayCount = 730;
    // Where the saved form lives.
    static constexpr const char* kSavedKey = "user_data_gt_214_201";

    ~GTDataUser() override;

    // A record with the device facts of now and the saved data, or a new user's.
    static GTDataUser* create();
    bool init();
    void loadAllLocalData();

    // The saved form (refills the ad values of customInts first).
    std::string toJsonString();
    // "key:value" pairs in ascending key joined by "|".
    std::string getPropsString() const;
    std::string getCustomIntsString();

    // The day record of a slot (null when the slot is empty or out of range); setDay retains.
    GTDataDay* getDay(int slot) const;
    void setDay(int slot, GTDataDay* day);

    int firstLoginTime = 0;
    std::string deviceId;
    std::string randomUUID;
    std::string languageCode;
    std::string packageName;
    int firstAppVersion = 0;
    std::string deviceName;
    std::string screen;
    std::string osVersion;
    int currentDayIndex = 0;
    int maxLevel = 0;
    int userGroup = 0;
    int appVersion = 0;
    int totalMin = 0; // seconds, whatever the saved key says
    int totalUseCount = 0;
    int totalAdShow = 0;
    int customInt1 = 0;
    int customInt2 = 0;
    int customInt3 = 0;
    int customInt4 = 0;
    int customInt5 = 0;
    std::string dbg;
    int firstPayLv = 0;
    float totalPay = 0;
    int totalPayCount = 0;
    int gemCount = 0;
    int totalCostGem = 0;
    std::map<int, int> props;
    std::map<int, int> customInts;
    std::array<int, kDayCount> submit{};

private:
    GTDataUser() = default;
    void _fillCustomIntDicWithAdWorthDatas();

    std::array<GTDataDay*, kDayCount> _days{};
};

} // namespace gtuser2
