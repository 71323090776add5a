/*
 * Turns the HP it is given into a share of the maximum and scales the bars by it. init looks up
 * the bar's parts once, and reduceHp drives them on each change. A part the scene lacks is
 * skipped.
 */
#include "battle/EnemyHpView.h"

#include <algorithm>
#include <new>

#include "engine/Log.h"
#include "engine/TransformActions.h"
#include "ui/WqCoreLayer.h"

EnemyHpView* EnemyHpView::create(float maxHp, const std::string& sceneName) {
    auto* view = new (std::nothrow) EnemyHpView();
    if (view && view->init(maxHp, sceneName)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool EnemyHpView::init(float maxHp, const std::string& sceneName) {
    if (!engine::Node::init()) return false;
    _maxHp = maxHp;
    _hp = maxHp;
    _bar = dynamic_cast<WqCoreLayer*>(WqCoreLayer::loadCCB(sceneName));
    if (!_bar) {
        engine::log("【战斗】HP bar scene %s is missing; the bar shows nothing", sceneName.c_str());
        return true;
    }
    _bar->playAnimation("default");
    addChild(_bar);
    _hpYellow = _bar->getNode("hp_yellow", true);
    _hpRed = _bar->getNode("hp_red", true);
    _hpExp = _bar->getNode("hp_exp", true);
    return true;
}

// Takes the HP that is left, not the damage: with a maximum of 200, a value of 50 gives r = 0.25,
// and a red bar 120 wide puts the marker at the bar's x + 30.
void EnemyHpView::reduceHp(float hp) {
    if (_bar) _bar->playAnimation("hit");
    _hp = std::max(hp, 0.0f);
    // A bar of no HP at all shows empty rather than dividing by 0.
    const float r = _maxHp > 0 ? _hp / _maxHp : 0;
    if (_hpRed) {
        _hpRed->setScaleX(r);
        if (_hpExp)
            _hpExp->setPosition(_hpRed->getPosition() + engine::Vec2(r * _hpRed->getContentSize().width, 0));
    }
    if (_hpYellow) {
        // A follow still running would pull the yellow bar towards the older HP, so it is stopped
        // first; the new one starts from the scale reached so far.
        _hpYellow->stopActionByTag(kYellowFollowTag);
        engine::Action* follow = engine::ScaleTo::create(1.0f, r, 1.0f);
        follow->setTag(kYellowFollowTag);
        _hpYellow->runAction(follow);
    }
}

void EnemyHpView::destroy() {
    if (_bar) _bar->playAnimation("die");
}
