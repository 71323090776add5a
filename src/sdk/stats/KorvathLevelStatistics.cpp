#include "sdk/stats/KorvathLevelStatistics.h"

#include "engine/Log.h"

KorvathLevelStatistics* KorvathLevelStatistics::getInstance() {
    static KorvathLevelStatistics* instance = new KorvathLevelStatistics(); // lives as long as the process
    return instance;
}

void KorvathLevelStatistics::levelStart_statistics(int levelType, int level) {
    engine::log("KorvathLevelStatistics::levelStart_statistics %d %d", levelType, level);
}
