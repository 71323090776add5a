/*
 * Sends the notices for an ad's show, click and close, and times the click with one named
 * stopwatch in KorvathTool. shown resets the stopwatch, clickRecorded starts it and isValidClick
 * reads it, so a click must be judged before the next show.
 */
#include "sdk/ads/AdShowNotices.h"

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdType.h"
#include "sdk/core/KorvathDelegate.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathSdkHooks.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/stats/GTUser.h"
#include "sdk/stats/KorvathAdStatistics.h"

namespace ad {

void AdShowNotices::shown(const std::string& page, const AdAdapter* adapter) {
    // The statistics object and the delegate may each be absent; the other notices still go out.
    if (KorvathAdStatistics* statistics = KorvathAdStatistics::getInstance())
        statistics->sendAdPositionShow(page);
    KorvathTool::getInstance()->resetStartTime(kClickWatch);
    KorvathFile::getInstance()->addTotalAdShowNum();
    // Without an adapter the placement is recorded as not in-house, with an empty key.
    const bool inHouse = adapter && adapter->getAdType() == AdType_Native_Korvath;
    gtuser2::GTUser::getInstance()->hasDisplayPlacement(page, inHouse, adapter ? adapter->getKey() : "");
    if (KorvathDelegate* delegate = KorvathSdkHooks::delegate()) delegate->korvathInterstitialAdOpen();
}

void AdShowNotices::clickReported() {
    if (KorvathAdStatistics* statistics = KorvathAdStatistics::getInstance()) statistics->sendAdVipUser();
}

void AdShowNotices::clickRecorded(const std::string& page) {
    KorvathFile* file = KorvathFile::getInstance();
    const int level = KorvathUserData::getInstance()->getCurLevel();
    // Reads the count of the level current at the click and writes it back one higher, so 2
    // becomes 3.
    file->setLevelAdClick(level, file->getLevelAdClick(level) + 1);
    KorvathTool::getInstance()->setStartTime(kClickWatch);
    gtuser2::GTUser::getInstance()->clickPlacement(page);
}

bool AdShowNotices::isValidClick() {
    // Strictly more: an interval of 4 fails and 5 passes.
    return KorvathTool::getInstance()->getIntervalTimeForStart(kClickWatch) > kValidClickSeconds;
}

void AdShowNotices::closed() {
    if (KorvathDelegate* delegate = KorvathSdkHooks::delegate()) delegate->korvathInterstitialAdClose();
}

bool AdShowNotices::isAdmobKind(int adType) {
    return adType == AdType_Interstitial_Admob || adType == AdType_AppOpen_Admob;
}

bool AdShowNotices::isFacebookKind(int adType) {
    return adType == AdType_Interstitial_Facebook;
}

} // namespace ad
