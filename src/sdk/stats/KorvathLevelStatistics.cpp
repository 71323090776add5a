#include "sdk/stats/KorvathLevelStatistics.h"

KorvathLevelStatistics* KorvathLevelStatistics::getInstance() {
    static KorvathLevelStatistics* instance = new KorvathLevelStatistics(); // lives as long as the process
    return instance;
}

void KorvathLevelStatistics::levelStart_statistics(int, int) {}
