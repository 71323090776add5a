#include "sdk/stats/LevelActionStatistics.h"

#include <new>

#include "engine/Log.h"

LevelActionStatistics* LevelActionStatistics::_instance = nullptr;

LevelActionStatistics* LevelActionStatistics::getInstance() {
    if (!_instance) _instance = new (std::nothrow) LevelActionStatistics(); // lives as long as the process
    return _instance;
}

LevelActionStatistics::LevelActionStatistics() {
    engine::log("LevelActionStatistics created");
}

void LevelActionStatistics::forget() {
    delete _instance;
    _instance = nullptr;
}

void LevelActionStatistics::onPause() {
    engine::log("LevelActionStatistics::onPause");
}
