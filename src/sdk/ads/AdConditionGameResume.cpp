#include "sdk/ads/AdConditionGameResume.h"

#include <new>

#include "sdk/Tool/KorvathTool.h"

namespace ad {

namespace {
const char* truth(bool value) {
    return value ? "true" : "false";
}
} // namespace

AdConditionGameResume* AdConditionGameResume::_instance = nullptr;

AdConditionGameResume* AdConditionGameResume::shared() {
    if (!_instance) _instance = new (std::nothrow) AdConditionGameResume(); // lives as long as the process
    return _instance;
}

void AdConditionGameResume::forget() {
    // Reset in place: a Java thread may hold the object across a relaunch of the tests.
    AdConditionGameResume* resume = shared();
    resume->_isUserPause = true;
    resume->_onPauseState = false;
    resume->isNativeAdShowing = false;
}

void AdConditionGameResume::resumeBySdk() {
    KorvathTool::AdLog("SDK导致进入后台，返回时不弹广告");
    _isUserPause = false;
}

void AdConditionGameResume::onResume() {
    KorvathTool::AdLog("进入前台，重置状态");
    _isUserPause = true;
}

bool AdConditionGameResume::isResumeCanShow() {
    const bool userPause = _isUserPause.load();
    KorvathTool::AdLog("后台返回广告条件:，本次是否用户进入后台【%s】，没有展示native广告【%s】",
                       truth(userPause), truth(!isNativeAdShowing));
    return userPause && !isNativeAdShowing;
}

} // namespace ad
