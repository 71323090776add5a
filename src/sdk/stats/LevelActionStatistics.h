#pragma once
// The level-action store. Until it is built, its calls are logged.

class KorvathRelaunch;

class LevelActionStatistics {
public:
    // Created on the first call, never freed.
    static LevelActionStatistics* getInstance();

    // Saves the running level's record.
    void onPause();
    // The average play time of the last five levels, in seconds. Until the level records are
    // kept, every level counts as the 50 s an unplayed one does.
    float getLastFiveLevelAverageTime() const { return 50.0f; }

private:
    friend class ::KorvathRelaunch;
    LevelActionStatistics();
    // No instance, as in a new process (tests).
    static void forget();
    static LevelActionStatistics* _instance;
};
