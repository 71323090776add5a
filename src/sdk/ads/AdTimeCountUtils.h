#pragma once
// In-game time: whole seconds spent in the foreground, across runs of the app. Every trip to
// the background adds the foreground seconds since the last start to a total kept in the
// settings store; the return starts a new stretch, so time away never counts (and a process
// that ends without a pause loses its last stretch). The level statistics measure the length
// of a level on this clock, the banner controller how long its Facebook period has run.

#include <cstdint>

class KorvathRelaunch;

namespace ad {

class AdTimeCountUtils {
public:
    static constexpr const char* kInGameTimeTotalKey = "AdTimeCountUtils_InGameTimeTotal_savekey";
    // getFacebookShowTime while the Facebook period is not running.
    static constexpr int32_t kNoFacebookShowTime = 9999999;
    // A level shorter than this many seconds (or as long) leaves the last level time as it was.
    static constexpr int32_t kShortestLevelSeconds = 5;
    // getLastLevelTime before any level lasted longer than that.
    static constexpr int32_t kDefaultLastLevelTime = 30;

    // Created on the first call (the clock starts there), never freed.
    static AdTimeCountUtils* getInstance();
    // Frees the instance; the next getInstance starts a new clock.
    static void destroyInstance();

    void setInGameTimeStart();
    void onAppPause();
    void onAppResume();

    // The stored total of earlier stretches (0 while none is stored).
    int32_t getInGameTimeTotal();
    // The total plus the current stretch.
    int32_t getInGameTimeTotalNow();
    // Adds the seconds to the total and stores it.
    void addInGameTimeTotal(int32_t seconds);

    void setLevelStartTime();
    // Measures the level since setLevelStartTime; a negative length is reported.
    void countLevelStartTime();
    int32_t getLastLevelTime() const;

    void setFacebookShowTime(bool showing);
    // In-game seconds since the Facebook period began; kNoFacebookShowTime outside it.
    int32_t getFacebookShowTime();

    int32_t getLevelStartTime() const { return levelStartTime; }
    bool isPaused() const { return paused; }

private:
    friend class ::KorvathRelaunch;
    AdTimeCountUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdTimeCountUtils* _instance;
    static int32_t nowSeconds();

    int32_t levelStartTime = 0;
    int32_t lastLevelTime = 0;
    int32_t facebookShowStart = 0;
    int32_t inGameTimeTotal = -1;
    int32_t inGameTimeStart = 0;
    bool paused = false;
    bool facebookShowing = false;
};

} // namespace ad
