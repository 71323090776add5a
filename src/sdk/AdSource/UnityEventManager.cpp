#include "sdk/AdSource/UnityEventManager.h"

#include <new>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"

UnityEventManager* UnityEventManager::_instance = nullptr;

UnityEventManager* UnityEventManager::GetUnityEventManager() {
    if (!_instance) _instance = new (std::nothrow) UnityEventManager(); // lives as long as the process
    return _instance;
}

UnityEventManager::UnityEventManager() {
    engine::log("UnityEventManager created");
}

void UnityEventManager::forget() {
    if (_instance) engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(_instance);
    delete _instance;
    _instance = nullptr;
}

void UnityEventManager::setNewEventRecordSession(const std::string& sessionTime) {
    engine::log("UnityEventManager::setNewEventRecordSession %s", sessionTime.c_str());
}

void UnityEventManager::SendSessionEvent(const SessionEvent_st* event, void*) {
    engine::log("UnityEventManager::SendSessionEvent");
    if (event) _sent.push_back(*event);
}

void UnityEventManager::UnityS2SSendLog(const std::string& text) {
    ++_logHookCalls;
    _logHookTexts.push_back(text);
}

void UnityEventManager::SaveActData(const std::string& campaignId, const std::string& gamerRid,
                                    const std::string& gameId) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kCampaignIdKey, campaignId);
    store->setStringForKey(kGamerRidKey, gamerRid);
    store->setStringForKey(kGameIdKey, gameId);
}

void UnityEventManager::SendSessionEventByAuto() {
    engine::log("UnityEventManager::SendSessionEventByAuto");
    ++_autoSessionCalls;
}

void UnityEventManager::scanUnityEventRevenue() {
    engine::log("UnityEventManager::scanUnityEventRevenue");
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(kRevenueTimerKey, this);
    scheduler->schedule([](float) {}, this, 3.0f, false, kRevenueTimerKey);
}

void UnityEventManager::scanUnityEventLogSend() {
    engine::log("UnityEventManager::scanUnityEventLogSend");
}
