#include "sdk/stats/UserBehaviorData.h"

#include <new>

#include "engine/Log.h"

UserBehaviorData* UserBehaviorData::_instance = nullptr;

UserBehaviorData* UserBehaviorData::getInstance() {
    if (!_instance) _instance = new (std::nothrow) UserBehaviorData(); // lives as long as the process
    return _instance;
}

UserBehaviorData::UserBehaviorData() {
    engine::log("UserBehaviorData created");
}

void UserBehaviorData::forget() {
    delete _instance;
    _instance = nullptr;
}

void UserBehaviorData::sendUserInfo() {
    engine::log("UserBehaviorData::sendUserInfo");
}

void UserBehaviorData::sendGameOutInfo(bool isStart) {
    engine::log("UserBehaviorData::sendGameOutInfo %d", isStart ? 1 : 0);
}

void UserBehaviorData::sendPlayLevelInfo() {
    engine::log("UserBehaviorData::sendPlayLevelInfo");
}

void UserBehaviorData::addCurMoveTimeMsec(int milliseconds) {
    _moveTimes += std::to_string(milliseconds) + ",";
}

void UserBehaviorData::setCurArea(const engine::Vec2& min, const engine::Vec2& max) {
    _areaMin = min;
    _areaMax = max;
}

void UserBehaviorData::resetCurAreaVer2() {
    _areaMin = engine::Vec2();
    _areaMax = engine::Vec2();
}

void UserBehaviorData::addLevelInfoForShootStep(int level, int playNumber, const std::string& text) {
    _stepLogs[level + playNumber * 10000] += text;
}

std::string UserBehaviorData::getLevelInfoForShootStep(int level, int playNumber) const {
    const auto found = _stepLogs.find(level + playNumber * 10000);
    return found == _stepLogs.end() ? std::string() : found->second;
}
