#include "sdk/stats/KorvathRetained.h"

#include <string>

#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathPlatform.h"

namespace {
constexpr const char* kLevelTypeKey = "return_levelType";
constexpr const char* kIntSpareKey = "QORIntSpare";
constexpr const char* kSendDayKey = "ReturnIntervalSendDay2";
} // namespace

KorvathRetained* KorvathRetained::getInstance() {
    static KorvathRetained* instance = new KorvathRetained(); // lives as long as the process
    return instance;
}

int KorvathRetained::getLevelType() {
    if (_levelType == -1) _levelType = KorvathPlatform::getIntForKey(kLevelTypeKey, 0);
    return _levelType;
}

void KorvathRetained::setLevelType(int type) {
    if (getLevelType() == type) return;
    _levelType = type;
    KorvathPlatform::setIntForKey(kLevelTypeKey, type);
    resetSendDay();
}

void KorvathRetained::loadIntSpares() {
    if (_intSparesLoaded) return;
    _intSparesLoaded = true;
    const std::string text = KorvathPlatform::getStringForKey(kIntSpareKey);
    if (text.empty()) return;
    const std::vector<std::string> pieces = split1(text, ",");
    for (size_t i = 0; i < pieces.size() && i < _intSpares.size(); ++i)
        _intSpares[i] = string2Int(pieces[i]);
}

int KorvathRetained::getIntSpare(int index) {
    if (index < 0 || index >= static_cast<int>(_intSpares.size())) return -1;
    loadIntSpares();
    return _intSpares[static_cast<size_t>(index)];
}

void KorvathRetained::setIntSpare(int index, int value) {
    if (index < 0 || index >= static_cast<int>(_intSpares.size())) return;
    loadIntSpares();
    if (_intSpares[static_cast<size_t>(index)] == value) return;
    _intSpares[static_cast<size_t>(index)] = value;
    std::string text;
    for (size_t i = 0; i < _intSpares.size(); ++i) {
        if (i > 0) text += ",";
        text += int2String(_intSpares[i]);
    }
    KorvathPlatform::setStringForKey(kIntSpareKey, text);
    resetSendDay();
}

int KorvathRetained::getSendDay() {
    if (_sendDay == -1) _sendDay = KorvathPlatform::getLongForKey(kSendDayKey, 0);
    return _sendDay;
}

void KorvathRetained::resetSendDay() {
    _sendDay = 0;
    KorvathPlatform::setLongForKey(kSendDayKey, 0);
}

bool KorvathRetained::isIntervalSendDayFinished() {
    return getSendDay() < KorvathTool::getCurTimeSec() / 86400;
}

void KorvathRetained::handSendRequest() {
    if (isIntervalSendDayFinished()) sendRequest(true);
}

void KorvathRetained::sendRequest(bool withServerDate) {
    ++_sendRequestCount;
    KorvathTool::AdLog("KorvathRetained::sendRequest %d", withServerDate ? 1 : 0);
}
