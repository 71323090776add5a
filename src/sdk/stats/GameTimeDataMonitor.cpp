#include "sdk/stats/GameTimeDataMonitor.h"

#include <new>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

GameTimeDataMonitor* GameTimeDataMonitor::_instance = nullptr;

GameTimeDataMonitor* GameTimeDataMonitor::getInstance() {
    if (!_instance) _instance = new (std::nothrow) GameTimeDataMonitor(); // lives as long as the process
    return _instance;
}

GameTimeDataMonitor::GameTimeDataMonitor() {
    engine::log("GameTimeDataMonitor created");
    engine::Director::getInstance()->getScheduler()->schedule([](float) {}, this, 5.0f, false, kTimerKey);
}

void GameTimeDataMonitor::forget() {
    if (_instance) engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(_instance);
    delete _instance;
    _instance = nullptr;
}

void GameTimeDataMonitor::onApplicationPauseOrLeverStart() {
    engine::log("GameTimeDataMonitor::onApplicationPauseOrLeverStart");
}
