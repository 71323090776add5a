/*
 * Shows one plane at a time and raises its level for coins. Loading the layout fills the member
 * pointers and wires the buttons; each entry then rebuilds the plane bar and runs changePlane,
 * which refreshes the stats, button, stars and plane model from saved data. upgradePlane reads the
 * plane's record before and after the purchase and animates the difference through scheduled label
 * count-ups. When the new record's progress is full, a chain of star actions follows: flyStar,
 * landStar, restStars. Switching planes cancels both the count-ups and the star chain, because
 * they write to nodes shared by all planes.
 */
#include "screens/HangarView.h"

#include <algorithm>
#include <new>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "engine/ActionEase.h"
#include "engine/AppearanceActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/MotionActions.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/TransformActions.h"
#include "scene/QORAnimationManager.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/QXButton.h"
#include "ui/WqClassLoader.h"

namespace {

constexpr int kPlaneCount = 5;
// A star is left to fly while the stars panel has a place for it.
constexpr int kMostStars = 4;

// Sound is optional: without a QorWise instance the event is dropped.
void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// A name with a number in it: head, number, tail.
std::string numbered(const char* head, int number, const char* tail = "") {
    // numbered("normalloop_", 2, "_1") gives "normalloop_2_1".
    return head + std::to_string(number) + tail;
}

// A null layer is skipped, so callers can pass members that loading left unset.
void play(WqCoreLayer* layer, const std::string& sequence) {
    if (layer) layer->playAnimation(sequence);
}

} // namespace

const engine::Vec2 HangarView::kDefaultStarRest(159, -25);
const engine::Vec2 HangarView::kActionStarRest(159, -12);

// The negative test must come first: a cost of -1 is below any coin count and would otherwise pass
// as affordable. Having exactly the cost is enough, so 500 coins against 500 is affordable.
int HangarView::upgradeState(int cost, int coins) {
    if (cost < 0) return kUpgradeMax;
    return coins < cost ? kUpgradeNoMoney : kUpgradeAffordable;
}

// The + 1 makes up for the integer division, so the ticks are enough to cover the rise: 250 gives
// steps of 3, and 100 of them reach 300, which the callers cap at the target. A rise of 7 takes 7
// ticks of 1. A negative difference becomes 0 ticks, since the tick count is later cast to
// unsigned and would turn huge.
HangarView::CountUp HangarView::countUpSteps(int difference) {
    if (difference >= 100) return {100, difference / 100 + 1};
    return {std::max(difference, 0), 1};
}

HangarView* HangarView::create() {
    return engine::createWithInit<HangarView>();
}

HangarView::~HangarView() = default;

// PLANETYPE counts from 0 here while the database is asked with plane + 1, so plane 0 reads entry
// 1. The level comes from saved data, so the result changes as soon as an upgrade is stored.
UpgradeInfo HangarView::planeRecord(PLANETYPE plane) {
    return SkillManager::getInstance()->getUpgradeInfoFromDB(
        plane + 1, DataManager::getInstance()->getPlaneLevel(plane));
}

QORControlHandler HangarView::onResolveQORCCControlSelector(engine::Ref*, const char*) {
    // The buttons are QXButton widgets: their clicks are set once the file has loaded.
    return nullptr;
}

void HangarView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    _planeLayer = getWqCoreLayer("ccb_plane");
    _statusPanel = getWqCoreLayer("ccb_status");
    _starsPanel = getWqCoreLayer("ccb_stars");
    _upgradeButton = dynamic_cast<QXButton*>(getNode("btn_upgrade"));
    _equipButton = dynamic_cast<QXButton*>(getNode("btn_equip"));
    auto* unlockButton = dynamic_cast<QXButton*>(getNode("btn_unlock"));
    // The click handlers read _currentPlane when pressed, not when wired, so one set of buttons
    // serves whichever plane is showing.
    if (_upgradeButton)
        _upgradeButton->callFuncCallback = [this](engine::Node*) { upgradePlane(_currentPlane); };
    if (_equipButton) _equipButton->callFuncCallback = [this](engine::Node*) { equipPlane(_currentPlane); };
    if (unlockButton) unlockButton->callFuncCallback = [this](engine::Node*) { unlockPlane(_currentPlane); };
    if (!_statusPanel || !_starsPanel || !_upgradeButton || !_equipButton)
        engine::log("【升级界面】the hangar file lacks ccb_status, ccb_stars, btn_upgrade or btn_equip");
}

// Runs on each entry, so coins, levels and the equipped plane are read afresh after other screens
// may have changed them.
void HangarView::onEnter() {
    WqCoreLayer::onEnter();
    if (animationManager) animationManager->setDelegate(this);
    initView();
    playAnimation("unlocked");
}

void HangarView::onExit() {
    WqCoreLayer::onExit();
}

void HangarView::initView() {
    // Must be set before changePlane, which compares against it to choose the equip button's look.
    _equipPlane = DataManager::getInstance()->getEquipPlane();
    initPlaneScrollView(_equipPlane);
    play(_equipButton, "onClick");
    changePlane(_equipPlane);
}

void HangarView::initPlaneScrollView(PLANETYPE plane) {
    engine::Node* holder = getNode("node_container");
    if (!holder) {
        engine::log("【升级界面】no node_container: the hangar shows no plane bar");
        return;
    }
    // Entering again builds a new bar; the old one must not stay under it catching touches.
    if (_planeScrollView) _planeScrollView->removeFromParentAndCleanup(true);
    _planeScrollView = PlaneScrollView::create(kPlaneCount, engine::Node::create());
    if (!_planeScrollView) return;
    holder->addChild(_planeScrollView.get());
    _planeScrollView->setEuipPlane(plane);
    // Picking in the bar only changes the plane shown; equipping waits for the equip button.
    _planeScrollView->_onPick = [this](PLANETYPE picked) { changePlane(picked); };
}

// Refreshes everything that depends on the plane shown and leaves the equipped plane alone. Level
// 23 is tier 2, which plays "initial_lv3" on the stars panel but "initial_2" on the plane itself.
void HangarView::changePlane(PLANETYPE plane) {
    engine::log("【升级界面】切换飞机为：%d", plane);
    post("hangar_select");
    _currentPlane = plane;
    play(_equipButton, plane == _equipPlane ? "equiped" : "default");

    const UpgradeInfo info = planeRecord(plane);
    // Takes the panel out of the "upgrade" or "levelup" timeline an earlier purchase may have
    // left.
    play(_statusPanel, "default");
    setStatusInfo(info.showAtk, info.hp, info.fireRate, info.progress);
    updateUpgradeBtn(info.upgradeCoin);

    const int tier = tierOf(DataManager::getInstance()->getPlaneLevel(plane));
    changePlaneCCBAndId(plane, tier);
    play(_starsPanel, numbered("initial_lv", tier + 1));
    resetStars(tier);
}

void HangarView::resetStars(int tier) {
    // A star still flying for the plane shown before must not land on this one.
    if (engine::Node* star = getNode("ccb_defaultStar")) {
        // Stopping the actions also drops the callback at the end of the sequence, so landStar
        // does not run for the former plane.
        star->stopAllActions();
        star->setPosition(kDefaultStarRest);
        star->setOpacity(0);
    }
    if (engine::Node* star = getNode("ccb_actionStar")) {
        // Here it is restStars that is cancelled, so its placing and scaling are done by hand
        // below.
        star->stopAllActions();
        star->setPosition(kActionStarRest);
        star->setScale(0.5f);
        // Tier 3 would fill star 4 and still shows a loose star; from tier 4 on it is hidden.
        star->setVisible(tier + 1 <= kMostStars);
    }
}

// Swaps the plane's model for the file of that plane, such as "hangar_upgrade_jet2" for plane 2.
// Without node_plane the former layer stays in use; when the file cannot be read _planeLayer
// becomes null and the timeline is skipped.
void HangarView::changePlaneCCBAndId(PLANETYPE plane, int tier) {
    if (engine::Node* holder = getNode("node_plane")) {
        holder->removeAllChildren();
        _planeLayer =
            dynamic_cast<WqCoreLayer*>(loadFromCCB(numbered("hangar_upgrade_jet", plane).c_str(), nullptr));
        if (_planeLayer) {
            holder->addChild(_planeLayer.get());
        } else {
            engine::log("【升级界面】hangar_upgrade_jet%d cannot be read", plane);
        }
    }
    play(_planeLayer.get(), numbered("initial_", tier));
    setWqLableStr("label_bgPlaneIdx", numbered("0", plane));
}

// The choice is kept in three places that must agree: the member for the button's look, the bar's
// mark, and the saved value that initView reads on the next entry.
void HangarView::equipPlane(PLANETYPE plane) {
    engine::log("【升级界面】装备飞机：%d", plane);
    post("hangar_btn_equip");
    _equipPlane = plane;
    if (_planeScrollView) _planeScrollView->setEuipPlane(plane);
    DataManager::getInstance()->setEquipPlane(plane);
}

void HangarView::unlockPlane(PLANETYPE plane) {
    engine::log("【升级界面】解锁飞机：%d", plane);
}

// Only chooses the look and returns the state; no coins are spent here. upgradePlane uses that
// answer as its check before buying.
int HangarView::updateUpgradeBtn(int cost) {
    const int coins = DataManager::getInstance()->getCoinNum();
    const int state = upgradeState(cost, coins);
    engine::Node* label = _upgradeButton ? _upgradeButton->getNode("label_upgradeCoin") : nullptr;
    auto show = [&](const engine::Color3B& colour, int value) {
        if (!label) return;
        label->setColor(colour);
        _upgradeButton->setWqLableStr("label_upgradeCoin", std::to_string(value));
    };
    switch (state) {
    case kUpgradeMax:
        engine::log("【升级】已经满级");
        play(_upgradeButton, "max");
        break;
    case kUpgradeNoMoney:
        play(_upgradeButton, "noMoney");
        // Shows the shortfall as a negative number: 300 coins against a cost of 500 reads -200.
        show(engine::Color3B(255, 0, 0), coins - cost);
        break;
    default:
        play(_upgradeButton, "default");
        show(engine::Color3B(255, 255, 255), cost);
        break;
    }
    return state;
}

void HangarView::upgradePlane(PLANETYPE plane) {
    // Taken before the step below, because the record follows the saved level and the old stats
    // could not be read afterwards.
    const UpgradeInfo before = planeRecord(plane);
    const int state = updateUpgradeBtn(before.upgradeCoin);
    // Leaving here keeps a negative cost from reaching reduceCoinNum.
    if (state == kUpgradeMax) {
        post("hangar_btn_upgrade_max");
        return;
    }
    if (state == kUpgradeNoMoney) {
        post("hangar_btn_upgrade_nomoney");
        return;
    }
    engine::log("【升级界面】升级飞机：%d", plane);
    post("hangar_btn_upgrade_click");
    DataManager* data = DataManager::getInstance();
    // Payment and level go into one step, so that a single result answers for both.
    const bool saved = EconomyStep::apply([&] {
        data->reduceCoinNum(before.upgradeCoin);
        data->addPlaneLevel(plane);
    });
    if (!saved) {
        engine::log("【升级界面】the upgrade of plane %d was not saved", plane);
        // Nothing was bought as far as the screen is concerned: the button is redrawn with the old
        // cost, and the statistics and animations are skipped.
        updateUpgradeBtn(before.upgradeCoin);
        return;
    }
    // Read back after the step, so the statistics, the new record and the tier all use the stored
    // level.
    const int level = data->getPlaneLevel(plane);
    qx::QXAnalytics* stats = qx::QXAnalytics::getInstance();
    stats->onConsumeRes_Coin(before.upgradeCoin, "飞机升级");
    stats->onUpgradeShip(plane, level);

    const UpgradeInfo after = SkillManager::getInstance()->getUpgradeInfoFromDB(plane + 1, level);
    upgradeStatusCCB(before, after);
    const int tier = tierOf(level);
    if (after.progress >= 1) {
        flyStar(tier);
        play(_planeLayer.get(), numbered("levelup_", tier));
    } else {
        play(_planeLayer.get(), numbered("normalloop_", tier, "_1"));
    }
    // The next level has its own cost and the coins have dropped, so the button may now turn to
    // "noMoney" or "max".
    updateUpgradeBtn(after.upgradeCoin);
}

// Stops running count-ups first; otherwise their next tick would overwrite these values with those
// of the former plane. A full progress is drawn as an empty bar, the start of the next tier, while
// 0.4 scales the bar to 0.4.
void HangarView::setStatusInfo(int attack, int hp, const std::string& fireRate, float progress) {
    if (!_statusPanel) return;
    if (engine::Node* label = _statusPanel->getNode("label_attack")) label->unscheduleAllCallbacks();
    if (engine::Node* label = _statusPanel->getNode("label_hp")) label->unscheduleAllCallbacks();
    _statusPanel->setWqLableStr("label_attack", std::to_string(attack));
    _statusPanel->setWqLableStr("label_hp", std::to_string(hp));
    _statusPanel->setWqLableStr("label_fireRate", fireRate);
    if (engine::Node* bar = _statusPanel->getNode("node_progress"))
        bar->setScaleX(progress >= 1 ? 0 : progress);
}

// Starts from the old numbers with the new progress. setStatusInfo has to run before
// upgradeStatusCCB_addInfo, as it would cancel the count-ups scheduled there.
void HangarView::upgradeStatusCCB(const UpgradeInfo& before, const UpgradeInfo& after) {
    setStatusInfo(before.showAtk, before.hp, before.fireRate, after.progress);
    if (after.progress >= 1) {
        // setStatusInfo has just emptied the bar for a full progress; the "levelup" timeline
        // starts from a full one instead.
        if (_statusPanel)
            if (engine::Node* bar = _statusPanel->getNode("node_progress")) bar->setScaleX(1);
        play(_statusPanel, "levelup");
    } else {
        play(_statusPanel, "upgrade");
    }
    upgradeStatusCCB_addInfo(before, after);
}

void HangarView::upgradeStatusCCB_addInfo(const UpgradeInfo& before, const UpgradeInfo& after) {
    if (!_statusPanel) return;
    const int attackRise = after.showAtk - before.showAtk;
    const int hpRise = after.hp - before.hp;
    _statusPanel->setWqLableStr("label_addAttack", numbered("+", attackRise));
    _statusPanel->setWqLableStr("label_addHp", numbered("+", hpRise));
    _statusPanel->setWqLableStr("label_addFireRate", "+0");
    // The counters live in members because the scheduled callbacks carry them from tick to tick;
    // they must start at the old values the labels show.
    _shownAttack = before.showAtk;
    _shownHp = before.hp;

    WqCoreLayer* panel = _statusPanel;
    if (engine::Node* label = panel->getNode("label_attack")) {
        const CountUp count = countUpSteps(attackRise);
        // Copied because the callback runs long after the references to both records have ended.
        const int target = after.showAtk;
        const std::string fireRate = after.fireRate;
        label->schedule(
            [this, panel, count, target, fireRate](float) {
                // The cap absorbs the rounded-up step: for a rise of 250 in steps of 3, tick 84
                // would add 252 and stops at 250. Later ticks change nothing.
                _shownAttack = std::min(_shownAttack + count.step, target);
                panel->setWqLableStr("label_attack", std::to_string(_shownAttack));
                panel->setWqLableStr("label_fireRate", fireRate);
            },
            kCountInterval, static_cast<unsigned int>(count.ticks), kAttackCountDelay,
            numbered("labelInfoUpgradeDmg: ", after.tableNum, "-") + std::to_string(after.level));
    }
    if (engine::Node* label = panel->getNode("label_hp")) {
        const CountUp count = countUpSteps(hpRise);
        const int target = after.hp;
        label->schedule(
            [this, panel, count, target](float) {
                _shownHp = std::min(_shownHp + count.step, target);
                panel->setWqLableStr("label_hp", std::to_string(_shownHp));
            },
            kCountInterval, static_cast<unsigned int>(count.ticks), kHpCountDelay,
            numbered("labelInfoUpgradeHp: ", after.tableNum, "-") + std::to_string(after.level));
    }
}

// Sends the loose star up and then into the panel's slot for the tier, "star3" for tier 2. Without
// that slot it flies back to its rest position, and landStar still follows.
void HangarView::flyStar(int tier) {
    engine::Node* star = getNode("ccb_actionStar");
    engine::Node* place = _starsPanel ? _starsPanel->getNode(numbered("star", tier + 1)) : nullptr;
    if (!star || !star->getParent()) return;
    engine::Vec2 target = kActionStarRest;
    if (place && place->getParent()) {
        // MoveTo works in the coordinates of the star's own parent, while the slot sits in another
        // one, so the position goes through world space.
        target = star->getParent()->convertToNodeSpace(
            place->getParent()->convertToWorldSpace(place->getPosition()));
    } else {
        engine::log("【升级界面】the stars panel has no star%d", tier + 1);
    }
    // Higher tiers peak further right: tier 0 at x -1, tier 2 at x 99.
    const engine::Vec2 rise(50.0f * static_cast<float>(tier) - 1.0f, 285.0f);
    // Moving and scaling use the same two durations, 0.6 and 0.53 seconds, so the star is largest
    // at its peak and shrinks as it drops in. Change them in pairs.
    auto* flight = engine::Spawn::create(
        engine::Sequence::create(engine::EaseCircleActionInOut::create(engine::MoveTo::create(0.6f, rise)),
                                 engine::EaseExponentialIn::create(engine::MoveTo::create(0.53f, target))),
        engine::Sequence::create(engine::EaseInOut::create(engine::ScaleTo::create(0.6f, 1.5f), 2.0f),
                                 engine::EaseExponentialIn::create(engine::ScaleTo::create(0.53f, 1.0f))));
    // The callback fires 1.13 seconds later and uses members, so the action holds a reference to
    // the view until it has run or is stopped.
    lumivex::RefPtr<HangarView> self(this);
    star->runAction(
        engine::Sequence::create(flight, engine::CallFunc::create([self, tier] { self->landStar(tier); })));
}

// Plays the impact and lets the panel show the star as its own. That leaves the flown star free to
// be replaced by the second loose star for the next flight.
void HangarView::landStar(int tier) {
    post("hangar_cell_starsefx");
    auto* actionStar = getWqCoreLayer("ccb_actionStar");
    play(actionStar, "active");
    shakeCamera();
    play(_starsPanel, numbered("initial_lv", tier + 1));
    engine::Node* star = getNode("ccb_actionStar");
    // From tier 4 on no further star will fly, so none is brought in.
    if (tier + 1 > kMostStars) {
        if (star) star->setVisible(false);
        return;
    }
    engine::Node* defaultStar = getNode("ccb_defaultStar");
    if (!defaultStar) return;
    // The faint star rises from y -25 to -12 while fading in, ending exactly where the other one
    // rests.
    auto* fadeIn = engine::Spawn::create(engine::MoveTo::create(0.63f, kActionStarRest),
                                         engine::FadeTo::create(0.63f, 255));
    // The action manager keeps a star with a running action past the screen, so the step keeps
    // the screen.
    lumivex::RefPtr<HangarView> self(this);
    defaultStar->runAction(
        engine::Sequence::create(fadeIn, engine::CallFunc::create([self] { self->restStars(); })));
}

// Swaps the two stars unseen: the faded-in star goes back to its hidden start, and the one that
// flew takes its place at half size, ready for the next tier.
void HangarView::restStars() {
    play(getWqCoreLayer("ccb_actionStar"), "default");
    if (engine::Node* star = getNode("ccb_defaultStar")) {
        star->setPosition(kDefaultStarRest);
        star->setOpacity(0);
    }
    if (engine::Node* star = getNode("ccb_actionStar")) {
        star->setPosition(kActionStarRest);
        star->setScale(0.5f);
    }
}

// The points are fractions of the visible size, so the shake scales with the screen; at a width of
// 1000 x runs 481, 525, 489, 500. The last move ends in the centre, where the camera node is left.
void HangarView::shakeCamera() {
    engine::Node* camera = getNode("camera");
    if (!camera) return;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    auto at = [&size](float x, float y) { return engine::Vec2(size.width * x, size.height * y); };
    camera->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.034f, at(0.481f, 0.486f)),
        engine::MoveTo::create(0.067f, at(0.525f, 0.523f)),
        engine::MoveTo::create(0.067f, at(0.489f, 0.514f)),
        engine::EaseElasticOut::create(engine::MoveTo::create(0.47f, at(0.5f, 0.5f)), 0.3f)));
}

HangarViewLoader* HangarViewLoader::loader() {
    auto* loader = new (std::nothrow) HangarViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

HangarViewLoader::~HangarViewLoader() = default;

engine::Node* HangarViewLoader::createNode(engine::Node*, QORReader*) {
    return HangarView::create();
}
