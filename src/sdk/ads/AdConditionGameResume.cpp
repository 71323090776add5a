#include "sdk/ads/AdConditionGameResume.h"

#include "sdk/Tool/KorvathTool.h"

namespace ad {

AdConditionGameResume* AdConditionGameResume::shared() {
    static AdConditionGameResume* instance = new AdConditionGameResume(); // lives as long as the process
    return instance;
}

void AdConditionGameResume::resumeBySdk() {
    KorvathTool::AdLog("SDK导致进入后台，返回时不弹广告");
    _isUserPause = false;
}

void AdConditionGameResume::onResume() {
    KorvathTool::AdLog("进入前台，重置状态");
    _isUserPause = true;
}

} // namespace ad
