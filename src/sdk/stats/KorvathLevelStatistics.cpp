#include "sdk/stats/KorvathLevelStatistics.h"

#include "engine/Log.h"

KorvathLevelStatistics* KorvathLevelStatistics::getInstance() {
    static KorvathLevelStatistics* instance = new KorvathLevelStatistics(); // lives as long as the process
    return instance;
}

void KorvathLevelStatistics::levelStart_statistics(int levelType, int level) {
    engine::log("KorvathLevelStatistics::levelStart_statistics %d %d", levelType, level);
}

void KorvathLevelStatistics::levelFinish_statistics(int levelType, int level, int, int, int, int, int,
                                                    const std::string&) {
    engine::log("KorvathLevelStatistics::levelFinish_statistics %d %d", levelType, level);
}

void KorvathLevelStatistics::levelFail_statistics(int levelType, int level, int, int, const std::string&) {
    engine::log("KorvathLevelStatistics::levelFail_statistics %d %d", levelType, level);
}

void KorvathLevelStatistics::levelQuit_statistics(int levelType, int level, int, int, const std::string&) {
    engine::log("KorvathLevelStatistics::levelQuit_statistics %d %d", levelType, level);
}
