#pragma once
// The player's plane: its weapons, hit points, experience points, coins, the super state and
// the reactions the battle director hears through its callbacks.
//
// Not built yet: the plane keeps its values and calls nothing; touch, weapons, skills and the
// super state do nothing.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/GameDefine.h"
#include "battle/CommonWeapon.h"
#include "battle/QX_Object.h"

namespace engine {
class DrawNode;
class Event;
class Touch;
} // namespace engine

class Equip;

class BasePlane : public QX_Object {
public:
    // HP and max HP are capped at 1000; the last number is not used by the plane.
    static BasePlane* createWithData(int planeType, const std::string& sceneName, float hp, float maxHp,
                                     float magnetRadius, int unused);
    using QX_Object::init;
    bool init(int planeType, const std::string& sceneName, float hp, float maxHp, float magnetRadius);
    void initTouch();
    void initWeapon();
    // The super weapons of the main gun (equipment id - 101).
    void initSuperWeapon(int mainGunIndex);

    void updateData(float dt);
    void updateUI(float dt);

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    CommonWeapon* getWeapon(int equipId);
    std::vector<int> getWeaponIdList() const;
    bool isHaveWeaponId(const std::vector<int>& ids) const;
    bool isFullWeaponCapacity(WeaponType type) const;
    int getDroneCapacity() const { return _droneCapacity; }
    int getSuperDroneCapacity() const { return _superDroneCapacity; }
    engine::Vector<CommonWeapon*> getWeaponList(WeaponType type) const;
    bool isHpFull() const { return _hp >= _maxHp; }
    bool specialMG();
    static bool isMissileOrWinGun(int id);
    // The talents' attack bonus, in percent, for the item's kind of weapon.
    int getAtkAddPercent(Equip* item);

    void startShot();
    void stopShot();
    void doBeforeSelectSkill();
    void doAfterSelectSkill();
    void playFireAnimation();
    void tool_changeCCB(const std::string& name);

    void addWeapon(CommonWeapon* weapon);
    void addDefaultWeapon(int equipId, float attack, float fireRatePercent);
    void getSkill_addWeapon(int id);

    void addHp(float percent, float flat);
    void reduceHp(float damage);
    void getSkill_hp_add(float percent);
    void getSkill_hpMax_add(float points);
    void getSkill_magnet_add(float percent);
    void getSkill_Exp_add(float percent);
    void getRaritySkill(int skillId);
    void get3s1Skill(int skillId, int level);
    void getItemSkill(int skillId);
    void onSkillLevelAdd(int levels);

    void getItem(ItemType type, int skillId);
    void addCoin();
    void addSilver();
    void addBonusCoin();

    void destroy() override;
    void onRevive();
    void addReviveShield(float seconds);
    void removeReviveShield();
    void activeSuperState();
    void deActiveSuperState();
    void playHitAnimation();
    void drawCollideInfo(engine::DrawNode* drawNode) override;

    float getHp() const { return _hp; }
    float getMaxHp() const { return _maxHp; }
    float getMagnetRadius() const { return _magnetRadius; }
    // Three-choice points of the battle.
    int getExp() const { return _exp; }
    void setExp(int points) { _exp = points; }
    int getCoin() const { return _coin; }
    void setCoin(int coins) { _coin = coins; }
    int getBonusCoin() const { return _bonusCoin; }
    void setBonusCoin(int coins) { _bonusCoin = coins; }
    const engine::Vec2& getStartPos() const { return _startPos; }
    const engine::Vec2& getMovePos() const { return _movePos; }
    void setMovePos(const engine::Vec2& movement) { _movePos = movement; }

    // Set by the battle director; called only when set.
    std::function<void(float)> _hpReduceCallBack;
    std::function<void(float)> _hpAddCallBack;
    std::function<void()> _superCallBack;
    std::function<void()> _selectSkillCallBack;
    std::function<void()> _coinCallBack;

private:
    // The fields marked maybe_unused are state the plane keeps that nothing reads yet.
    [[maybe_unused]] int _skillLevelNum = 0;
    [[maybe_unused]] bool _invincible = false;
    engine::Vector<CommonWeapon*> _weapons;
    engine::Vector<CommonWeapon*> _superWeapons;
    [[maybe_unused]] bool _followTouch = true;
    engine::Vec2 _startPos{0, -330};
    engine::Vec2 _movePos;
    std::map<int, int> _skillLevels;
    float _hp = 200;
    float _maxHp = 200;
    [[maybe_unused]] float _reviveHpPercent = 20;
    float _magnetRadius = 100;
    [[maybe_unused]] float _pickRadius = 80;
    int _exp = 0;
    int _coin = 0;
    int _bonusCoin = 0;
    [[maybe_unused]] int _reviveNum = 0;
    [[maybe_unused]] float _expAdd = 0;
    int _mainGunCapacity = 1;
    int _wingGunCapacity = 1;
    int _missileCapacity = 1;
    int _droneCapacity = 2;
    int _armourCapacity = 1;
    int _superDroneCapacity = 2;
};
