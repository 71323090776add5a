#pragma once
// A battle pickup: coins, heals, skills, the super state and the three-choice trigger. A drop
// slides to its landing point, then falls with the scrolling battle; once the plane's magnet
// catches it, it flies to the plane. Pickups are reused by scene name: a destroyed one stays
// hidden in ItemManager's list until a later drop takes it again.
//
// The object id carries the skill id of a skill item; the marker flag means "double" (the coin
// drop that made it was doubled).

#include <string>

#include "base/GameDefine.h"
#include "battle/QX_Object.h"

class Item : public QX_Object {
public:
    // Units per second a caught coin flies at.
    static constexpr float kCoinFlySpeed = 750;

    static Item* create();
    // Shape from the scene's "collide_body"; placed at (0, 1000).
    static Item* createWithData(int id, ItemType type, const std::string& sceneName, float speed);
    // The scene chosen by the type; placed at the position.
    static Item* createWithData(int id, ItemType type, const engine::Vec2& position, float speed);
    using QX_Object::init;
    bool init() override { return QX_Object::init(); }
    bool initWithData(int id, ItemType type, const std::string& sceneName, float speed);
    bool initWithData(int id, ItemType type, const engine::Vec2& position, float speed);
    ~Item() override;

    // Starts a drop from one point: shown again, flags cleared, sliding to the landing point.
    void setInfo(const engine::Vec2& from, const engine::Vec2& to);
    virtual void updateData(float dt);
    virtual void updateUI(float dt);
    // Hidden and destroyed; it stays in the list for reuse.
    void destroy() override;
    // A heal the plane cannot take is pushed aside, away from the plane.
    void popOut(bool left);
    // Caught by the plane's magnet (or the win): flies to the object from now on.
    void flyToObject(QX_Object* target);

    ItemType getType() const { return _type; }
    void setType(ItemType type) { _type = type; }
    const engine::Vec2& getLandPos() const { return _landPos; }
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    bool isFlying() const { return _flying; }
    bool isBouncing() const { return _bouncing; }
    QX_Object* getTarget() const { return _target; }
    bool isDouble() const { return isMarked(); }
    void setDouble(bool doubled) { setMarked(doubled); }
    // A skill item's icon picture ("Icon_skill_<id>.png"); empty for the other kinds.
    const std::string& getIconName() const { return _iconName; }

    // The scene a kind of pickup is made from when none is named.
    static const char* sceneForType(ItemType type);

private:
    void setTarget(QX_Object* target);
    void play(const std::string& timeline);

    ItemType _type = ItemType::Coin;
    engine::Vec2 _landPos;
    float _speed = 0;
    bool _flying = false;
    bool _bouncing = false;
    QX_Object* _target = nullptr; // retained
    std::string _iconName;
};
