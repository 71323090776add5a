/*
 * Puts process-wide SDK singletons back to a freshly constructed state while the process keeps
 * running. The first four objects are overwritten in place, so pointers taken earlier from
 * getInstance stay valid and see the new state.
 */
#include "sdk/core/KorvathRelaunch.h"

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/core/GameToolNet.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/stats/KorvathLevelStatistics.h"
#include "sdk/stats/KorvathRetained.h"

void KorvathRelaunch::simulateNewProcess() {
    KorvathTool::SetLogMode(false);
    *KorvathFile::getInstance() = KorvathFile();
    *KorvathUserData::getInstance() = KorvathUserData();
    *KorvathRetained::getInstance() = KorvathRetained();
    *KorvathLevelStatistics::getInstance() = KorvathLevelStatistics();

    // This object is not replaced as a whole: its start times go and its generator is seeded
    // again.
    KorvathTool* tool = KorvathTool::getInstance();
    tool->_startTimes.clear();
    tool->seed();
    GameToolNet::getInstance()->seed();

    ad::AdConditionGameResume* resume = ad::AdConditionGameResume::shared();
    resume->_isUserPause = true;
    resume->_onPauseState = false;
}
