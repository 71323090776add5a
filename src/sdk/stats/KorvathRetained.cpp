#include "sdk/stats/KorvathRetained.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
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

void KorvathRetained::init() {
    engine::log("KorvathRetained::init");
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The listeners reach the tracker through its accessor, so they outlive any one state.
    const std::pair<const char*, std::function<void(engine::EventCustom*)>> listeners[] = {
        {"NetworkOnChange",
         [](engine::EventCustom* event) {
             const auto* text = static_cast<const std::string*>(event->getUserData());
             KorvathRetained* retained = KorvathRetained::getInstance();
             retained->_lastNetworkState = text ? string2Int(*text) : 0;
             if (retained->_lastNetworkState == 1) retained->handSendRequest();
         }},
        {"resetSendDay", [](engine::EventCustom*) { KorvathRetained::getInstance()->resetSendDay(); }},
        {"handSendRequest", [](engine::EventCustom*) { KorvathRetained::getInstance()->handSendRequest(); }},
        {"resetSendDayAndhandSendRequest",
         [](engine::EventCustom*) {
             KorvathRetained::getInstance()->resetSendDay();
             KorvathRetained::getInstance()->handSendRequest();
         }},
    };
    for (const auto& listener : listeners) {
        events->removeCustomEventListeners(listener.first);
        events->addCustomEventListener(listener.first, listener.second);
    }
}

void KorvathRetained::applicationOnResume() {
    engine::log("KorvathRetained::applicationOnResume");
}

void KorvathRetained::applicationOnPause() {
    engine::log("KorvathRetained::applicationOnPause");
}
