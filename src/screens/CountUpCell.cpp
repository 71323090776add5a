/*
 * Counts a label up from the last settled amount to the saved one, tick by tick. updateLabel fixes
 * the target and the step, then countUp works out each value until the target is reached.
 */
#include "screens/CountUpCell.h"

#include <cstring>

#include "base/GameDefine.h"
#include "engine/Log.h"
#include "screens/ResourceCellRules.h"

void CountUpCell::onEnter() {
    WqCoreLayer::onEnter();
    _shown = savedAmount();
    setWqLableStr(_labelName, changeToK(_shown));
}

QORControlHandler CountUpCell::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onClickBtn") == 0)
        return controlHandler(&CountUpCell::onClickBtn);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void CountUpCell::updateLabel() {
    // A call during a count is dropped; a gain saved meanwhile waits for a later call, as the
    // running target is not changed.
    if (!_idle) return;
    const int target = savedAmount();
    if (_shown >= target) {
        _shown = target;
        setWqLableStr(_labelName, changeToK(target));
        return;
    }
    _ticks = 0;
    _idle = false;
    _target = target;
    playAnimation("Get");
    _step = cells::countUpStep(_shown, target);
    schedule([this](float) { countUp(); }, 0, cells::kCountUpRepeats, 0, _scheduleKey);
}

void CountUpCell::countUp() {
    bool reached = false;
    // _shown keeps the starting amount until the end, because each value is worked out from it and
    // the tick number.
    const int value = cells::countUpValue(_shown, _ticks, _step, _target, &reached);
    ++_ticks;
    setWqLableStr(_labelName, changeToK(value));
    if (reached) {
        _shown = _target;
        _idle = true;
        unschedule(_scheduleKey);
    }
}

void CountUpCell::onClickBtn(engine::Ref*, int) {
    engine::log("qx_test 显示商店页面");
}
