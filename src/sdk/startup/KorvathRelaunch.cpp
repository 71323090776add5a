/*
 * Puts the process-wide state of the SDK back to its starting values inside a running process, so
 * the start-up sequence can be run again. Some singletons are overwritten in place with a fresh
 * object and keep their address, others are dropped through their forget method, and a few have
 * single fields or static containers cleared by hand. Pointers obtained before the call should be
 * fetched again, since ServerSendController::forget, for one, deletes its object. Scheduler
 * callbacks are removed by target, and the hooks between folders are connected last, after the
 * objects that hold them have been reset.
 */
#include "sdk/startup/KorvathRelaunch.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "sdk/AdSource/AdMobNetWork.h"
#include "sdk/AdSource/AdSourceNetStates.h"
#include "sdk/AdSource/AdSourceUtils.h"
#include "sdk/AdSource/UnityEventManager.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdTimeCountUtils.h"
#include "sdk/ads/KorvathAdController.h"
#include "sdk/ads/KorvathIconAdController.h"
#include "sdk/ads/KorvathTableViewAdController.h"
#include "sdk/ads/layer/QorAdLayerController.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdGlobalData.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/AdWorthRequestController.h"
#include "sdk/startup/KorvathSdk.h"
#include "sdk/startup/KorvathSdkLoad.h"
#include "sdk/stats/GTUser.h"
#include "sdk/stats/GameTimeDataMonitor.h"
#include "sdk/stats/LevelActionStatistics.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/stats/UserBehaviorData.h"
#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/AdWorthEvent.h"
#include "sdk/worth/AdWorthEventDataUtils.h"
#include "sdk/worth/AdWorthEventUtils.h"
#include "sdk/worth/AdWorthLogSender.h"
#include "sdk/worth/AdWorthStatistic.h"
#include "sdk/worth/AdWorthUtils.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/core/GameToolNet.h"
#include "sdk/core/IDFATool.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathLanguage.h"
#include "sdk/core/KorvathNatives.h"
#include "sdk/core/KorvathServerConfig.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/core/ServerSendController.h"
#include "sdk/stats/KorvathAdStatistics.h"
#include "sdk/stats/KorvathLevelStatistics.h"
#include "sdk/stats/KorvathRetained.h"

void KorvathRelaunch::simulateNewProcess() {
    KorvathTool::SetLogMode(false);
    *KorvathFile::getInstance() = KorvathFile();
    *KorvathUserData::getInstance() = KorvathUserData();
    *KorvathRetained::getInstance() = KorvathRetained();
    *KorvathLevelStatistics::getInstance() = KorvathLevelStatistics();

    KorvathTool* tool = KorvathTool::getInstance();
    // The tool object is kept, so a stopwatch started before the simulated restart would otherwise
    // go on running after it.
    tool->_startTimes.clear();
    tool->seed();
    GameToolNet::getInstance()->seed();

    ad::AdConditionGameResume::forget();

    KorvathLanguage::forget();
    KorvathAppConfig* config = KorvathAppConfig::getInstance();
    // The config object is also kept: its fields are put back one by one before init runs again. A
    // new field with a per-launch value needs its own line here.
    config->_googleS2SToken.clear();
    config->_googleS2SLinkId.clear();
    config->_adSourceStartAppVersion = -1;
    config->init();

    IDFATool* idfa = IDFATool::getInstance();
    // The scheduler holds callbacks by target, and clearing the fields below does not remove them;
    // a poll left from the earlier run could still fire into the emptied object.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(idfa);
    idfa->_pending.clear();
    idfa->_pollCount = 0;
    ServerSendController::forget();
    KorvathServerConfig::forget();

    *KorvathSdk::getInstance() = KorvathSdk();
    // The assignment above also set the SDK's start count back to 0; with the old count, the next
    // KorvathSdk::init would be refused as a second start.
    GameTimeDataMonitor::forget();
    gtuser2::GTUser::forget();
    LevelActionStatistics::forget();
    qorAnalytics::QorGoogleAnalytics::forget();
    KorvathAdStatistics::forget();
    UserBehaviorData::forget();
    ad::AdTimeCountUtils::forget();
    ad::AdUtilsBanner::forget();
    ad::AdWorthRequestController::forget();
    ad::AdGlobalData::forget();
    // The facade's controllers hold pools and bidders: before the factories.
    ad::AdUtils::forget();
    // Bidders before the adapters they stand on.
    ad::AdBidderFactory::forget();
    ad::AdAdapterFactory::forget();
    ad::AdWorthUtils::forget();
    ad::AdWorthStatistic::forget();
    ad::AdWorthDataUtils::forget();
    ad::AdWorthEventDataUtils::forget();
    ad::AdWorthEventUtils::forget();
    // These containers are static members, so dropping an instance would not empty them.
    ad::AdWorthEvent::_checkTimeKeyIsExist.clear();
    ad::AdWorthEvent::_checkWorthKeyIsExist.clear();
    ad::AdWorthEvent::_FacebookEvents.clear();
    ad::AdWorthEvent::_FirebaseEvents.clear();
    ad::AdWorthLogSender::forget();
    adsource::AdSourceUtils::forget();
    AdMobNetWork::forget();
    adsource::AdSourceNetStates::forget();
    UnityEventManager::forget();
    KorvathAdController::forget();
    KorvathIconAdController::forget();
    KorvathTableViewAdController::forget();
    QorAdLayerController::forget();
    KorvathNatives::reset();
    // KorvathSdk::init schedules its per-frame publishing with the SDK object as target.
    // Overwriting that object keeps its address, so the callback survives the assignment and has
    // to be removed here; the next init schedules it again.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(KorvathSdk::getInstance());
    // The next process's library load connects the lower folders again.
    KorvathSdkLoad::connect();
}
