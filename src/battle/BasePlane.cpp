/*
 * Runs the player's plane from equipment to death and revival. init must come first, then
 * initWeapon turns the equipped items into weapons, attack and hit points, and initSuperWeapon
 * adds the hidden super set. Touch moves pile up in _movePos, updateData turns them into a bounded
 * logical position, and updateUI applies it and clears the pile. Skills from pickups, level
 * choices and item rarity all end in getSkill, which spreads one effect record over the plane and
 * its weapons. The _invincible flag is shared by the hit blink and the revive shield, and each
 * clears it when its time ends.
 */
#include "battle/BasePlane.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "numbertext/NumberText.h"
#include "base/PlaneConfig.h"
#include "battle/Skill.h"
#include "battle/SkillManager.h"
#include "battle/WeaponManager.h"
#include "engine/ActionEase.h"
#include "engine/AppearanceActions.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MotionActions.h"
#include "engine/Repeat.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Touch.h"
#include "engine/TransformActions.h"
#include "screens/Equip.h"
#include "screens/EquipManager.h"
#include "screens/TalentManager.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr float kHpCap = 1000;
constexpr float kMaxStep = 100;
constexpr int kBlinks = 12;
constexpr float kBlinkHalf = 0.067f;
// Lets updateHpBar find and stop a shrink of the yellow bar that is still running.
constexpr int kYellowTag = 1;
constexpr float kSuperSeconds = 8;
constexpr float kShieldSeconds = 3;
const char* const kSceneName = "host_1_0";
const char* const kSkinUp1 = "host_1_1";
const char* const kSkinUp2 = "host_1_2";

// The super weapons of each main gun (its id - 101).
const std::vector<std::vector<int>> kSuperWeapons = {
    {9101, 9201, 9301, 9503, 9503}, {9102, 9203, 9302, 9503, 9503}, {9103, 9202, 9303, 9502, 9502},
    {9104, 9201, 9301, 9503, 9503}, {9105, 9204, 9304, 9501, 9501}, {9106, 9203, 9304, 9501, 9501},
};

const engine::Color4F kPickColor(1.0f, 1.0f, 0.0f, 1.0f);
const engine::Color4F kMagnetColor(0.0f, 1.0f, 1.0f, 1.0f);

void post(const std::string& event) {
    QorWise::getInstance()->postEvent(event, true, nullptr);
}

std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// Null when the node is null, is no WqCoreLayer or has no such member, so callers test one pointer
// for all three.
WqCoreLayer* member(engine::Node* node, const std::string& name) {
    auto* layer = dynamic_cast<WqCoreLayer*>(node);
    return layer ? layer->getWqCoreLayer(name) : nullptr;
}

} // namespace

// The result is autoreleased: the caller has to add it to a parent or retain it to keep it. A
// failed init deletes the half-built plane and gives null. The last argument is not used.
BasePlane* BasePlane::createWithData(int planeType, const std::string& sceneName, float hp, float maxHp,
                                     float magnetRadius, int) {
    auto* plane = new (std::nothrow) BasePlane();
    if (plane && plane->init(planeType, sceneName, hp, maxHp, magnetRadius)) {
        plane->autorelease();
        return plane;
    }
    delete plane;
    return nullptr;
}

BasePlane::~BasePlane() {
    // The weapon list outlives the plane until the next battle starts.
    for (CommonWeapon* weapon : _weapons)
        weapon->setAircraft(nullptr);
    // Super weapons are also registered with WeaponManager, so their pointer back to this plane is
    // cleared in the same way.
    for (CommonWeapon* weapon : _superWeapons)
        weapon->setAircraft(nullptr);
}

// A scene that fails to load leaves null, which playTimeline accepts, so a missing effect costs
// only its picture.
engine::Node* BasePlane::loadEffect(const std::string& name) {
    engine::Node* effect = WqCoreLayer::loadCCB(name);
    if (effect) addChild(effect);
    return effect;
}

void BasePlane::playTimeline(engine::Node* node, const std::string& name) {
    if (auto* layer = dynamic_cast<WqCoreLayer*>(node)) layer->playAnimation(name);
}

bool BasePlane::init(int planeType, const std::string& sceneName, float hp, float maxHp, float magnetRadius) {
    if (!QX_Object::init()) return false;
    _coinEffect = loadEffect("efx_bonus_coin");
    _hpEffect = loadEffect("efx_bonus_hp");
    _skillEffect = loadEffect("efx_bonus_skill");
    _superEffect = loadEffect("efx_bonus_max");
    initPlayerObject(planeType, sceneName);
    // changeSkin reads its progress from this node name, so the scene always starts under the base
    // name, whatever sceneName says. The name passed in goes to the plane itself.
    if (_ccbNode) _ccbNode->setName(kSceneName);
    setName(sceneName);
    _hp = std::min(hp, kHpCap);
    _maxHp = std::min(maxHp, kHpCap);
    _magnetRadius = magnetRadius;
    // The start position is laid out for a height of 1280: at 1920 the scale is 1.5 and the plane
    // starts at (0, -495).
    const float scale = engine::Director::getInstance()->getVisibleSize().height / 1280.0f;
    _startPos = engine::Vec2(0, -330) * scale;
    setLogicPos(_startPos);
    initTouch();
    return true;
}

void BasePlane::initTouch() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The callbacks capture this, so the listener is tied to this node and must not outlive it.
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
}

// --- equipment --------------------------------------------------------------------------------

void BasePlane::initWeapon() {
    _reviveHpPercent = 20;
    // Starts from the hit points given to init; each item's HP is added on top, while the rarity
    // percentages collect in q and the revive percentages in v.
    float h = _hp;
    float q = 0;
    float v = 0;
    _skillLevels.clear();
    TalentManager* talents = TalentManager::getInstance();
    const float fireRate = static_cast<float>(talents->getUsrTalentValueFromDB(TalentType::FireRate));
    EquipManager* equips = EquipManager::getInstance();
    const engine::Vector<Equip*> items = equips->getUsrEquippedListFromDB();
    for (Equip* item : items) {
        const bool mainGun = item->equipId >= 101 && item->equipId <= 106;
        // Main guns enter at level 0 and other items at 1, so the first skill pickup for an
        // equipped main gun gives level 1 and for another item level 2. emplace keeps the first
        // entry if an id comes twice.
        _skillLevels.emplace(item->equipId, mainGun ? 0 : 1);
        const EquipLevelUpInfo levelRow = equips->getEquipLevelUpInfo(item);
        const float a = levelRow.ATK;
        // Both percentages are taken from the base value and don't compound: ATK 50 with rarity 20
        // and talent 10 gives 50 + 10 + 5 = 65.
        const float attack = a + a * equips->getEquipRarityATKAdd(item) / 100 +
                             a * static_cast<float>(getAtkAddPercent(item)) / 100;
        if (levelRow.HP > 0) h += levelRow.HP;
        q += equips->getEquipRarityHPAdd(item);
        v += equips->getEquipRarityReviveHp(item);
        // The weapon goes in before the rarity skill, because getSkill reaches only weapons that
        // are already in _weapons.
        addDefaultWeapon(item->equipId, attack, fireRate);
        getRaritySkill(static_cast<int>(equips->getEquipRaritySkill(item)));
    }
    // The items' percentage raises the base of 20 in proportion: v = 50 gives 20 + 0.5 * 20 = 30
    // percent of the maximum.
    _reviveHpPercent = 20 + v / 100 * 20;
    // The percentage covers the starting value and the items' HP, but not the talent's flat
    // points: h = 200, q = 10 and a talent of 30 give 200 + 20 + 30 = 250. The plane begins with
    // full hit points.
    _hp = _maxHp = h + q * h / 100 + static_cast<float>(talents->getUsrTalentValueFromDB(TalentType::MaxHP));
    engine::log("qx_飞机hp: %s，复活回hp%%：%s", numbertext::fixed(_hp).c_str(),
                numbertext::fixed(_reviveHpPercent).c_str());
}

void BasePlane::initSuperWeapon(int mainGunIndex) {
    // An index outside the table adds no super weapons, but the call below still runs.
    if (mainGunIndex >= 0 && mainGunIndex < static_cast<int>(kSuperWeapons.size()))
        for (int id : kSuperWeapons[static_cast<size_t>(mainGunIndex)])
            addSuperWeapon(id);
    // Hides and silences the weapons just added, and sets the ordinary ones shooting.
    deActiveSuperState();
}

void BasePlane::addSuperWeapon(int weaponId) {
    CommonWeapon* weapon = SkillManager::getInstance()->getWeaponFromDB(weaponId);
    if (!weapon) {
        engine::log("【主机】super weapon %d is not in the weapon table: left out", weaponId);
        return;
    }
    const bool drone = weapon->getWeaponType() == WeaponType::Drone;
    // Must read the count before the decrement at the end: at 2 the drone gets true, and the next
    // one, at 1, gets false.
    if (drone) weapon->setDrone(_superDroneCapacity == 2);
    WeaponManager::getInstance()->addWeapon(weapon);
    weapon->setAircraft(this);
    addChild(weapon);
    if (weaponId == 9103) weapon->getSkill_bulletWidth_add(800);
    if (weaponId == 9105) weapon->getSkill_bulletRadius_add(30);
    _superWeapons.pushBack(weapon);
    if (drone) --_superDroneCapacity;
}

void BasePlane::addWeapon(CommonWeapon* weapon) {
    if (!weapon) return;
    WeaponManager::getInstance()->addWeapon(weapon);
    weapon->setAircraft(this);
    addChild(weapon);
    _weapons.pushBack(weapon);
    // Types without a counter of their own are added without limit. The count is lowered here but
    // not tested, so callers ask isFullWeaponCapacity beforehand if the limit matters to them.
    if (int* free = capacity(weapon->getWeaponType())) --*free;
}

CommonWeapon* BasePlane::addWeaponFromDB(int weaponId) {
    CommonWeapon* weapon = SkillManager::getInstance()->getWeaponFromDB(weaponId);
    if (!weapon) {
        engine::log("【主机】weapon %d is not in the weapon table: left out", weaponId);
        return nullptr;
    }
    weapon->startShot();
    // Has to happen before addWeapon, which lowers _droneCapacity; afterwards the first drone
    // would no longer see 2.
    if (weapon->getWeaponType() == WeaponType::Drone) weapon->setDrone(_droneCapacity == 2);
    addWeapon(weapon);
    return weapon;
}

void BasePlane::addDefaultWeapon(int equipId, float attack, float fireRatePercent) {
    CommonWeapon* weapon = addWeaponFromDB(equipId);
    if (!weapon) return;
    weapon->addFireRate(fireRatePercent);
    // A weapon without a shot control gets the fire rate but no attack value.
    if (WeaponShotCtrl* shotCtrl = weapon->getShotCtrl()) shotCtrl->setDmg(attack);
}

void BasePlane::getSkill_addWeapon(int id) {
    if (id > 0) addWeaponFromDB(id);
}

int* BasePlane::capacity(WeaponType type) {
    // Casting const away is allowed here because this overload runs on a non-const plane; the
    // switch is thus written once.
    return const_cast<int*>(static_cast<const BasePlane*>(this)->capacity(type));
}

// Points to the number of free places for the type, or null for a type that has no limit.
const int* BasePlane::capacity(WeaponType type) const {
    switch (type) {
    case WeaponType::MainGun:
        return &_mainGunCapacity;
    case WeaponType::WingGun:
        return &_wingGunCapacity;
    case WeaponType::Missile:
        return &_missileCapacity;
    case WeaponType::Drone:
        return &_droneCapacity;
    case WeaponType::Armour:
        return &_armourCapacity;
    default:
        return nullptr;
    }
}

// --- each step --------------------------------------------------------------------------------

void BasePlane::updateData(float) {
    // While touch control is off, the node may be moved by other means. Copying its position keeps
    // the logic in step, so the plane doesn't jump back when control returns.
    if (!_followTouch) {
        _pos = getPosition();
        return;
    }
    engine::Vec2 v = _movePos;
    const float length = v.length();
    // Limits the step but keeps its direction: (300, 400) has length 500, is scaled by 0.2 and
    // becomes (60, 80). The excess is dropped, not carried to the next step.
    if (length > kMaxStep) v = v * (kMaxStep / length);
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 parentPos = getParent() ? getParent()->getPosition() : engine::Vec2();
    // The limits are in the parent's coordinates, as _pos is. With a visible area of 720 by 1280
    // at origin 0 and the parent at (360, 640), x runs from -360 to 360 and y from -640 to 640.
    const engine::Vec2 low = director->getVisibleOrigin() - parentPos;
    const engine::Size size = director->getVisibleSize();
    const engine::Vec2 moved = _pos + v;
    _pos = engine::Vec2(std::min(std::max(moved.x, low.x), low.x + size.width),
                        std::min(std::max(moved.y, low.y), low.y + size.height));
}

void BasePlane::updateUI(float) {
    if (_followTouch) setPosition(_pos);
    // Must run after updateData has used the movement, or the drag would be lost. It is cleared
    // with touch control off as well, so such drags don't pile up.
    _movePos = engine::Vec2();
}

bool BasePlane::onTouchBegan(engine::Touch*, engine::Event*) {
    // Claims the touch; without true, no move events would follow for it.
    return true;
}

void BasePlane::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // Adds up instead of overwriting, since several move events can arrive between two steps.
    if (touch) _movePos += touch->getDelta();
    if (WqCoreLayer* hpBar = member(_ccbNode, "ccb_hp")) hpBar->playAnimation("hit");
}

void BasePlane::onTouchEnded(engine::Touch*, engine::Event*) {}

// --- queries ----------------------------------------------------------------------------------

bool BasePlane::getCollideState() {
    // Makes the plane unhittable during the blink after a hit and under the revive shield.
    return QX_Object::getCollideState() && !_invincible;
}

CommonWeapon* BasePlane::getWeapon(int equipId) {
    // When two weapons share an id, the one added first is returned.
    for (CommonWeapon* weapon : _weapons)
        if (weapon->getWeaponId() == equipId) return weapon;
    return nullptr;
}

std::vector<int> BasePlane::getWeaponIdList() const {
    std::vector<int> ids;
    for (CommonWeapon* weapon : _weapons)
        ids.push_back(weapon->getWeaponId());
    return ids;
}

bool BasePlane::isHaveWeaponId(const std::vector<int>& ids) const {
    for (CommonWeapon* weapon : _weapons)
        if (std::find(ids.begin(), ids.end(), weapon->getWeaponId()) != ids.end()) return true;
    return false;
}

bool BasePlane::isFullWeaponCapacity(WeaponType type) const {
    const int* free = capacity(type);
    // A type without a counter is never full.
    return free && *free <= 0;
}

engine::Vector<CommonWeapon*> BasePlane::getWeaponList(WeaponType type) const {
    engine::Vector<CommonWeapon*> list;
    for (CommonWeapon* weapon : _weapons)
        if (weapon->getWeaponType() == type) list.pushBack(weapon);
    return list;
}

bool BasePlane::specialMG() {
    CommonWeapon* weapon = getWeapon(1);
    return weapon && weapon->isFull();
}

int BasePlane::getAtkAddPercent(Equip* item) {
    if (!item) return 0;
    static const std::pair<WeaponType, TalentType> kTalents[] = {
        {WeaponType::MainGun, TalentType::MainGunATK},
        {WeaponType::WingGun, TalentType::WingGunATK},
        {WeaponType::Missile, TalentType::MissileATK},
        {WeaponType::Drone, TalentType::DroneATK},
    };
    // The talent has to match the item's weapon type; types outside the table, such as armour, get
    // 0 percent.
    for (const auto& entry : kTalents)
        if (entry.first == item->weaponType)
            return TalentManager::getInstance()->getUsrTalentValueFromDB(entry.second);
    return 0;
}

bool BasePlane::isMissileOrWinGun(int id) {
    return (id >= 201 && id <= 204) || (id >= 301 && id <= 304);
}

// --- shooting ---------------------------------------------------------------------------------

void BasePlane::startShot() {
    // Covers the ordinary weapons only; the super weapons are switched by activeSuperState and
    // deActiveSuperState.
    for (CommonWeapon* weapon : _weapons)
        weapon->startShot();
}

void BasePlane::stopShot() {
    for (CommonWeapon* weapon : _weapons)
        weapon->stopShot();
}

void BasePlane::doBeforeSelectSkill() {
    // From here updateData follows the node instead of the finger, until doAfterSelectSkill.
    _followTouch = false;
    stopShot();
}

void BasePlane::doAfterSelectSkill() {
    // Cleared before control returns, so that a drag made during the selection doesn't move the
    // plane.
    _movePos = engine::Vec2();
    _followTouch = true;
    startShot();
}

void BasePlane::playFireAnimation() {
    playTimeline(_ccbNode, "fire");
}

void BasePlane::tool_changeCCB(const std::string& name) {
    // The node may be null after this if the new scene fails to load; the methods that play on it
    // check for that.
    if (_ccbNode) removeChild(_ccbNode);
    _ccbNode = WqCoreLayer::loadCCB(name);
    if (_ccbNode) addChild(_ccbNode);
    _objName = name;
}

// --- hit points -------------------------------------------------------------------------------

void BasePlane::updateHpBar(float yellowSeconds) {
    WqCoreLayer* hpBar = member(_ccbNode, "ccb_hp");
    if (!hpBar) return;
    hpBar->playAnimation("hit");
    // The share of hit points left, from 0 to 1 in normal play; a maximum of 0 gives 0 instead of
    // a division by zero.
    const float r = _maxHp > 0 ? _hp / _maxHp : 0;
    engine::Node* red = hpBar->getNode("hp_red");
    if (red) red->setScaleX(r);
    // Keeps the marker at the red bar's end. getContentSize ignores the scale, so r is applied
    // again: red at x 10, width 200 and r = 0.25 put it at 60.
    if (engine::Node* exp = hpBar->getNode("hp_exp"); exp && red)
        exp->setPosition(red->getPositionX() + r * red->getContentSize().width, red->getPositionY());
    if (engine::Node* yellow = hpBar->getNode("hp_yellow")) {
        // An earlier shrink would pull toward an outdated value alongside the new one, so it is
        // stopped first. The yellow bar trails by one second after a hit and follows at once after
        // healing.
        yellow->stopActionByTag(kYellowTag);
        engine::Action* shrink = engine::ScaleTo::create(yellowSeconds, r, 1);
        shrink->setTag(kYellowTag);
        yellow->runAction(shrink);
    }
}

void BasePlane::addHp(float percent, float flat) {
    // What really arrives after the cap: 190 of 200 with 15 percent would reach 220, so the gain
    // is 10. At full hit points it is 0, and callback and effect still run.
    const float gain = std::min(_maxHp, _hp + percent * _maxHp / 100 + flat) - _hp;
    if (gain < 0) return;
    // Told before _hp changes, with the capped gain.
    if (_hpAddCallBack) _hpAddCallBack(gain);
    if (_hp < _maxHp) _hp = std::min(_hp + gain, _maxHp);
    updateHpBar(0);
    playTimeline(_hpEffect, "normal");
}

void BasePlane::reduceHp(float damage) {
    if (_invincible || _hp <= 0) return;
    engine::log("【主机】血量减少 %s", numbertext::fixed(damage, 2).c_str());
    // Limits a hit to what is left, so 50 damage at 30 hit points reports and subtracts 30. A NaN
    // passes through min unchanged and is caught by the test below.
    damage = std::min(damage, _hp);
    // A hit of nothing (or a broken damage value) changes nothing.
    if (!(damage > 0)) return;
    // Set before anything else reacts, so further hits are refused at the top. A survivor gets it
    // cleared at the end of the blink; after a death it stays set until the revive shield ends.
    _invincible = true;
    // With this switch on, the hit points and the callback are left out, but the hit still blinks
    // and sounds.
    if (!PlaneConfig::getPlaneSafe()) {
        if (_hpReduceCallBack) _hpReduceCallBack(damage);
        _hp -= damage;
        updateHpBar(1);
    }
    if (_hp <= 0) {
        _hp = 0;
        destroy();
        engine::log("qx_主机死亡");
    } else {
        engine::log("qx_主机受伤");
        playHitAnimation();
    }
}

void BasePlane::getSkill_hp_add(float percent) {
    if (percent > 0) addHp(percent, 0);
}

void BasePlane::getSkill_hpMax_add(float points) {
    // Raises the ceiling only; the current hit points stay as they are.
    if (points > 0) _maxHp = std::min(_maxHp + points, kHpCap);
}

void BasePlane::getSkill_magnet_add(float percent) {
    // Works on the current radius and so compounds: 20 percent twice turns 100 into 120, then 144.
    if (percent > 0) _magnetRadius += _magnetRadius * percent / 100;
}

void BasePlane::getSkill_Exp_add(float percent) {
    // Adds up as a fraction instead of compounding: 20 percent twice adds 0.4.
    if (percent > 0) _expAdd += percent / 100;
}

void BasePlane::playHitAnimation() {
    // Sound names count from 1, object ids from 0: id 0 posts main_hurt1.
    post(numbered("main_hurt", getObjId() + 1));
    // Without its scene the plane still has to become hittable again.
    engine::Node* blinking = _ccbNode ? _ccbNode : this;
    // The closing CallFunc is what ends the protection set in reduceHp, so it has to stay last in
    // the sequence.
    blinking->runAction(engine::Sequence::create(
        engine::Repeat::create(
            engine::Sequence::create(engine::FadeOut::create(kBlinkHalf), engine::FadeIn::create(kBlinkHalf)),
            kBlinks),
        engine::CallFunc::create([this] { _invincible = false; })));

    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    engine::Node* waveLayer = running ? running->getChildByName("waveLayer") : nullptr;
    // The shake is optional: without a running scene or a waveLayer in it, only the blink plays.
    if (!waveLayer) return;
    const engine::Size size = director->getVisibleSize();
    auto at = [&size](float x, float y) { return engine::Vec2(size.width * x, size.height * y); };
    auto elastic = [](engine::ActionInterval* action) {
        return engine::EaseElasticOut::create(action, 0.3f);
    };
    // The first step puts the layer at its resting place at once, and the last one springs back
    // there, so no shift, scale or turn remains. The whole shake lasts about half a second,
    // shorter than the blink.
    waveLayer->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::Place::create(at(0.5f, 0.5f)), engine::ScaleTo::create(0, 1),
                              engine::RotateTo::create(0, 0)),
        engine::Spawn::create(engine::MoveTo::create(0.066f, at(0.488f, 0.522f)),
                              engine::ScaleTo::create(0.066f, 0.98f),
                              engine::RotateTo::create(0.066f, -0.2f)),
        engine::Spawn::create(engine::MoveTo::create(0.066f, at(0.492f, 0.486f)),
                              engine::ScaleTo::create(0.066f, 0.99f), engine::RotateTo::create(0.066f, 0.2f)),
        engine::Spawn::create(elastic(engine::MoveTo::create(0.363f, at(0.5f, 0.5f))),
                              elastic(engine::ScaleTo::create(0.363f, 1)),
                              elastic(engine::RotateTo::create(0.363f, 0)))));
}

// --- skills -----------------------------------------------------------------------------------

void BasePlane::getSkill(Skill* skill) {
    if (!skill) return;
    // Overwrites the stored level, which getItemSkill reads to find the next one.
    _skillLevels[skill->getSkillId()] = skill->getLevel();
    const SkillEffectInfo& effect = skill->getEffectInfo();
    // Comes before the weapon loops below, so a weapon the skill brings can also receive its
    // effect. An id of 0 or less adds nothing.
    getSkill_addWeapon(effect.addWeaponId);
    // Recovery is worked out before the maximum rises, so it is a percentage of the old maximum.
    getSkill_hp_add(effect.hpRecover);
    getSkill_hpMax_add(effect.hpMaxAdd);
    getSkill_magnet_add(effect.coinMagnetAdd);
    getSkill_Exp_add(effect.coinExpAdd);
    const std::vector<int>& ids = skill->getWeaponIds();
    if (ids.empty()) return;
    // A first id of 0 addresses all weapons. Otherwise the ids are looked up one by one, and those
    // the plane doesn't carry are skipped.
    if (ids.front() != 0) {
        for (int id : ids)
            if (CommonWeapon* weapon = getWeapon(id)) weapon->getSkillEffect(effect);
        return;
    }
    // The loop runs over a copy, so it stays valid even if an effect changes _weapons.
    const engine::Vector<CommonWeapon*> weapons = _weapons;
    for (CommonWeapon* weapon : weapons)
        weapon->getSkillEffect(effect);
}

void BasePlane::getRaritySkill(int skillId) {
    // Items without a rarity skill name 0.
    if (skillId <= 0) return;
    getSkill(SkillManager::getInstance()->getSkillFromDB(skillId, 1));
}

void BasePlane::changeSkin(const Skill* skill) {
    if (!skill || !isMissileOrWinGun(skill->getEffectInfo().addWeaponId) || !_ccbNode) return;
    WqCoreLayer* skin = member(_ccbNode, "ccb_skin");
    // The node's name records the step: the base name leads to hostUp1, and the next matching
    // skill finds kSkinUp1 and plays hostUp2. It is renamed even when the skin member is missing.
    if (_ccbNode->getName() != kSkinUp1) {
        if (skin) skin->playAnimation("hostUp1");
        _ccbNode->setName(kSkinUp1);
    } else {
        if (skin) skin->playAnimation("hostUp2");
        _ccbNode->setName(kSkinUp2);
    }
}

void BasePlane::get3s1Skill(int skillId, int level) {
    onSkillLevelAdd(1);
    Skill* skill = SkillManager::getInstance()->getSkillFromDB(skillId, level);
    if (!skill) return;
    changeSkin(skill);
    getSkill(skill);
}

void BasePlane::getItemSkill(int skillId) {
    onSkillLevelAdd(1);
    const auto owned = _skillLevels.find(skillId);
    // One above the stored level: a skill not yet owned gives 1, an equipped main gun at 0 also
    // gives 1, and a stored 2 gives 3.
    const int level = owned == _skillLevels.end() ? 1 : owned->second + 1;
    _skillLevels[skillId] = level;
    Skill* skill = SkillManager::getInstance()->getSkillFromDB(skillId, level);
    if (!skill) return;
    changeSkin(skill);
    getSkill(skill);
    playTimeline(_skillEffect, "normal");
}

void BasePlane::onSkillLevelAdd(int levels) {
    _skillLevelNum += levels;
    WqCoreLayer* hpBar = member(_ccbNode, "ccb_hp");
    engine::Label* label = hpBar ? hpBar->getLabel("label_level") : nullptr;
    // Pads to two digits: 7 shows as 07, 12 as 12.
    if (label) label->setString(numbered(_skillLevelNum <= 9 ? "0" : "", _skillLevelNum));
}

// --- pickups ----------------------------------------------------------------------------------

void BasePlane::getItem(ItemType type, int skillId) {
    switch (type) {
    case ItemType::Coin:
        addCoin();
        post("coins_add");
        break;
    case ItemType::HpSmall:
        // A percentage of the maximum: with 200 hit points this restores up to 30.
        addHp(15, 0);
        break;
    case ItemType::HpLarge:
        addHp(30, 0);
        break;
    case ItemType::Silver:
        addSilver();
        post("coins_add_big");
        break;
    case ItemType::Skill:
        getItemSkill(skillId);
        break;
    case ItemType::Super:
        activeSuperState();
        break;
    case ItemType::Trigger3s1:
        if (_selectSkillCallBack) _selectSkillCallBack();
        break;
    case ItemType::BonusCoin:
        addBonusCoin();
        post("coins_add");
        break;
    }
    qx::QXAnalytics::getInstance()->onItemGet(type);
}

void BasePlane::addCoin() {
    _coin += 1;
    _exp = static_cast<int>(static_cast<float>(_exp) + 1 + _expAdd);
    playTimeline(_coinEffect, "normal");
    if (_coinCallBack) _coinCallBack();
}

void BasePlane::addSilver() {
    _coin += 5;
    // Five coins' worth, with the bonus fraction counted for each: _exp 10 and _expAdd 0.2 give 10
    // + 5 + 1 = 16.
    _exp = static_cast<int>(static_cast<float>(_exp) + 5 + 5 * _expAdd);
    playTimeline(_coinEffect, "normal");
    // Called after the totals have changed, so the listener reads the new ones.
    if (_coinCallBack) _coinCallBack();
}

void BasePlane::addBonusCoin() {
    _bonusCoin += 1;
    playTimeline(_coinEffect, "normal");
}

// --- life -------------------------------------------------------------------------------------

void BasePlane::destroy() {
    setDestroyed(true);
    float seconds = 0;
    if (auto* scene = dynamic_cast<WqCoreLayer*>(_ccbNode)) seconds = scene->playAnimation("die");
    post(numbered("main_die", getObjId() + 1));
    // Hides the plane once the death timeline has played; without a scene the delay is 0. The key
    // "die" is what onRevive uses to cancel it.
    scheduleOnce([this](float) { setVisible(false); }, seconds, "die");
    stopShot();
}

void BasePlane::onRevive() {
    // A revive taken before the death timeline ended must not be hidden by it.
    unschedule("die");
    setVisible(true);
    // The plane died at 0, so this sets the revive share itself: 20 percent of 200 gives 40.
    addHp(_reviveHpPercent, 0);
    ++_reviveNum;
    startShot();
    playTimeline(_ccbNode, "normalLoop");
    addReviveShield(kShieldSeconds);
    setDestroyed(false);
}

void BasePlane::addReviveShield(float seconds) {
    if (engine::Node* shield = WqCoreLayer::loadCCB("efx_host_rebirth")) {
        // removeReviveShield finds the node again by this name.
        shield->setName("shield");
        addChild(shield);
    }
    // Protection and timer are set even if the shield's scene didn't load, so the plane is still
    // covered for the given time.
    _invincible = true;
    scheduleOnce([this](float) { removeReviveShield(); }, seconds, "removeShield");
}

void BasePlane::removeReviveShield() {
    if (engine::Node* shield = getChildByName("shield")) removeChild(shield);
    _invincible = false;
}

void BasePlane::activeSuperState() {
    if (_superCallBack) _superCallBack();
    playTimeline(_superEffect, "normal");
    playTimeline(_skillEffect, "normal_super");
    // A second pickup while the state is active starts the full 8 seconds anew; otherwise the old
    // timer would end it early.
    unschedule("deActiveSuper");
    // Ordinary weapons rest while the super weapons shoot; deActiveSuperState starts them again.
    stopShot();
    for (CommonWeapon* weapon : _superWeapons) {
        weapon->startShot();
        weapon->setVisible(true);
    }
    scheduleOnce([this](float) { deActiveSuperState(); }, kSuperSeconds, "deActiveSuper");
}

void BasePlane::deActiveSuperState() {
    for (CommonWeapon* weapon : _superWeapons) {
        weapon->stopShot();
        weapon->setVisible(false);
    }
    startShot();
}

void BasePlane::drawCollideInfo(engine::DrawNode* drawNode) {
    QX_Object::drawCollideInfo(drawNode);
    if (!drawNode) return;
    // Yellow shows the pickup radius and cyan the magnet radius, both around the collide position.
    drawNode->drawCircle(getCollidePos(), _pickRadius, 0, 100, false, kPickColor);
    drawNode->drawCircle(getCollidePos(), _magnetRadius, 0, 100, false, kMagnetColor);
}
