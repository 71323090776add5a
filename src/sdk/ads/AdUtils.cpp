/*
 * Starts the three ad controllers from one configuration document and turns application pause and
 * resume events into an optional interstitial. init hands each controller its own section, after
 * the platforms and the global values have been read. A pause only records itself; the following
 * resume consumes that record, asks whether an ad may be shown and schedules the show on the
 * engine's scheduler.
 */
#include "sdk/ads/AdUtils.h"

#include <new>

#include <json11.hpp>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/ads/AdGlobalData.h"
#include "sdk/ads/AdPlatformUtils.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathServerConfig.h"
#include "sdk/worth/AdWorthStatistic.h"

namespace ad {

namespace {

using Object = json11::Json::object;

// section returns a reference, so its fallback has to outlive the call; a temporary would dangle.
const Object kNoObject;

// The member as an object; an empty one, logged, when it is absent or not an object.
const Object& section(const Object& in, const char* name) {
    const auto found = in.find(name);
    if (found == in.end() || !found->second.is_object()) {
        KorvathTool::AdLog("AdUtils::init: 广告配置缺少%s", name);
        return kNoObject;
    }
    return found->second.object_items();
}

void initPlatforms(const Object& ad) {
    const auto found = ad.find("platform_ids");
    if (found == ad.end() || !found->second.is_array()) {
        KorvathTool::AdLog("AdUtils::init: 广告配置缺少platform_ids");
        return;
    }
    // json11 gives 0 or an empty string for a member that is absent or of another type, so an
    // incomplete entry is still passed on rather than skipped.
    for (const json11::Json& entry : found->second.array_items()) {
        const int platform = entry["p"].int_value();
        const std::string& appId = entry["aid"].string_value();
        if (entry["extra"].is_null())
            AdPlatformUtils::initPlatformAdpters(platform, appId);
        else
            AdPlatformUtils::initPlatformAdpters(platform, appId, entry["extra"].string_value());
    }
}

} // namespace

AdUtils* AdUtils::_instance = nullptr;

AdUtils* AdUtils::shared() {
    if (!_instance) _instance = new (std::nothrow) AdUtils(); // lives as long as the process
    return _instance;
}

// Each controller is retained here and released in the destructor. A failed create leaves a null
// pointer, which is why the uses below test for it.
AdUtils::AdUtils() : video(AdUtilsVideo::create()), interstitial(AdUtilsInterstitial::create()) {
    if (video) video->retain();
    if (interstitial) interstitial->retain();
}

AdUtils::~AdUtils() {
    // The resume timer captures this, so it has to be gone before the object is.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    if (interstitial) interstitial->release();
    if (video) video->release();
}

void AdUtils::forget() {
    if (_instance) _instance->release();
    _instance = nullptr;
}

void AdUtils::init() {
    engine::log("ad::AdUtils::init");
    if (!KorvathAppConfig::getInstance()->isUseAdSdk()) {
        KorvathTool::AdLog("AdUtils::init: 不使用广告SDK");
        return;
    }
    AdGlobalData::getInstance()->onGameLaunch();
    // Read once: a configuration the server sends during this run counts from the next launch.
    const json11::Json document = KorvathServerConfig::getInstance()->getJsonServerConfig();
    // ad and the sections below are references into document, which therefore has to live until
    // init returns. Without an "ad" object the empty fallback is used, each further lookup logs
    // its own miss, and the controllers start with empty sections.
    const Object& ad = section(document.object_items(), "ad");
    initPlatforms(ad);
    const Object& global = section(ad, "global");
    const auto gap = global.find("showGap");
    // Without the member the default of 5 stays; a value that is not a number becomes 0.
    if (gap != global.end()) showGap = gap->second.int_value();
    getBanner()->init(section(ad, "banners"));
    if (interstitial) interstitial->init(section(ad, "interstitials"));
    if (video) video->init(section(ad, "videos"));
    AdWorthStatistic::getInstance()->initWithAdJson(ad);
}

void AdUtils::onPause() {
    engine::log("ad::AdUtils::onPause");
    KorvathTool::AdLog("onPause,进入后台");
    AdConditionGameResume::shared()->setOnPauseState(true);
}

void AdUtils::onResume() {
    engine::log("ad::AdUtils::onResume");
    AdConditionGameResume* condition = AdConditionGameResume::shared();
    KorvathTool::AdLog("onResume,进入前台");
    // An ad that was open when the app left is over.
    _adShowing = false;
    _adShowingVideo = false;
    if (!condition->getOnPauseState()) {
        KorvathTool::AdLog("后台返回不生效，没有onPause");
    } else {
        // Clearing the record lets one pause lead to one offer at most; a second resume without a
        // new pause takes the branch above.
        condition->setOnPauseState(false);
        if (condition->isResumeCanShow()) {
            // Repeat count 0 makes the timer fire once, after the 0.3 s interval.
            engine::Director::getInstance()->getScheduler()->schedule(
                [this](float) {
                    KorvathTool::AdLog("AdUtils_onResume_show");
                    // The page name is read when the timer fires, so a setOnResumePage call during
                    // the delay still counts.
                    if (interstitial) interstitial->show(_onResumePage, nullptr);
                },
                this, kResumeShowDelaySeconds, 0, 0.0f, false, kResumeTimer);
        }
    }
    // Runs on every return, with or without a recorded pause, and after isResumeCanShow has been
    // asked.
    condition->onResume();
}

void AdUtils::setOnResumePage(const std::string& page) {
    _onResumePage = page;
    engine::log("AdUtils::setOnResumePage %s", page.c_str());
}

} // namespace ad
