/*
 * Turns hits, deaths and scene data into the behaviour that the enemy kinds share. initEnemy has
 * to run once _ccbNode is loaded, since it hangs the effects on that node and collects the collide
 * parts that the shape methods read later. A hit goes from the kind's own HP subtraction to
 * reduceHp, which refreshes the label and plays timeline and sound. destroy raises the two static
 * counters, while drops are requested separately from DropManager at getDropPos.
 */
#include "battle/BaseEnemy.h"

#include <cmath>
#include <cstdio>

#include "numbertext/NumberText.h"
#include "base/PlaneConfig.h"
#include "battle/DropManager.h"
#include "battle/EnemyHpView.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "sound/QorWise.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr int kMaxCollideParts = 9;

// The hit effect's timeline for each bullet type (1 to 4).
const char* const kHitTimelines[] = {"Efx_Hit_Prism", "Efx_Hit_Lightning", "Efx_Hit_Missile",
                                     "Efx_Hit_Laser"};

void postSound(const std::string& event) {
    // A sound layer that failed to start plays nothing.
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// Gives 0 when the node is null or not a WqCoreLayer, because dynamic_cast yields null in both
// cases; callers need no check of their own.
float play(engine::Node* node, const std::string& timeline) {
    auto* layer = dynamic_cast<WqCoreLayer*>(node);
    return layer ? layer->playAnimation(timeline) : 0;
}

std::string hpText(float hp) {
    return numbertext::fixed(hp, 2);
}

} // namespace

int BaseEnemy::destroyEnemy = 0;
int BaseEnemy::destroyWaveEnemy = 0;

BaseEnemy* BaseEnemy::create() {
    return engine::createWithInit<BaseEnemy>();
}

BaseEnemy::~BaseEnemy() {
    setHpView(nullptr);
}

void BaseEnemy::setHpView(EnemyHpView* view) {
    // The new view is retained before the old one is released, so setting the view already held
    // can't drop its last reference in between. Passing null just releases, which is how the
    // destructor uses it.
    if (view) view->retain();
    if (_hpView) _hpView->release();
    _hpView = view;
}

void BaseEnemy::initEnemy() {
    engine::Node* holder = _ccbNode ? _ccbNode : this;
    _efxHit = WqCoreLayer::loadCCB("efx_hit");
    if (_efxHit) holder->addChild(_efxHit);
    _efxCritical = WqCoreLayer::loadCCB("efx_critical");
    if (_efxCritical) holder->addChild(_efxCritical);

    _collideParts.clear();
    if (auto* scene = dynamic_cast<WqCoreLayer*>(_ccbNode)) {
        for (int i = 1; i <= kMaxCollideParts; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "collide_%d", i);
            engine::Node* part = scene->getNode(name, true);
            // The numbering must run without gaps: with collide_1, collide_2 and collide_4 in the
            // scene, just the first two are kept.
            if (!part) break;
            _collideParts.pushBack(part);
        }
    }

    if (PlaneConfig::getShowEnemyHpLabel()) {
        _hpLabel = engine::Label::create();
        _hpLabel->setScale(2);
        _hpLabel->setTextColor(engine::Color4B(255, 0, 0, 255));
        _hpLabel->setString(hpText(_hp));
        holder->addChild(_hpLabel);
    }
}

float BaseEnemy::playCcbAnimation(const std::string& name) {
    return play(_ccbNode, name);
}

void BaseEnemy::reduceHp(float) {
    // Shows _hp as it stands, so the subtraction has to come before this call.
    if (_hpLabel) _hpLabel->setString(hpText(_hp));
    // A boss shows its hits through its own bar.
    if (_enemyType != kBoss) playCcbAnimation("hit");
    postSound("enemy_hit");
}

void BaseEnemy::playEfxHit(int bulletType, const std::string& name) {
    // Type 3 plays entry 2, Efx_Hit_Missile; a type outside 1 to 4 plays no effect but still posts
    // the sound.
    if (bulletType >= 1 && bulletType <= 4) play(_efxHit, kHitTimelines[bulletType - 1]);
    postSound(name + "_hit");
}

void BaseEnemy::playEfxCritical() {
    play(_efxCritical, "normal");
}

void BaseEnemy::destroy() {
    setDestroyed(true);
    // Both counters rise on each call, so one death has to reach this once.
    ++destroyEnemy;
    ++destroyWaveEnemy;
    postSound(_objName);
}

engine::Vec2 BaseEnemy::getDropPos() const {
    engine::Vec2 position = _pos;
    if (const engine::Node* parent = getParent()) position += parent->getPosition();
    return position;
}

void BaseEnemy::dropItem() {
    if (_enemyType == kBoss || _enemyType == kBonus)
        DropManager::getInstance()->dropCoins(_objName, getDropPos());
    else
        DropManager::getInstance()->dropItem(_objName, getDropPos());
}

void BaseEnemy::dropCoins(int count) {
    DropManager::getInstance()->dropCoins(_objName, count, getDropPos());
}

void BaseEnemy::dropBonusCoins(int count) {
    DropManager::getInstance()->dropBonusCoins(_objName, count, getDropPos());
}

void BaseEnemy::getCollidePartRects(std::vector<CollidePart>& parts) const {
    parts.clear();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 half(visible.width / 2, visible.height / 2);
    // The parts of a scene mostly share one parent: its transform is taken once for them.
    const engine::Node* lastParent = nullptr;
    engine::Mat4 toWorld;
    for (engine::Node* part : _collideParts) {
        const engine::Node* parent = part->getParent();
        // lastParent starts as null, so the first part with a parent fills toWorld before it is
        // used. A part without a parent takes its own position as the world position.
        if (parent && parent != lastParent) {
            toWorld = parent->getNodeToWorldTransform();
            lastParent = parent;
        }
        const engine::Vec2 world = parent ? toWorld.transformPoint(part->getPosition()) : part->getPosition();
        const engine::Size size = part->getContentSize();
        // Subtracting half the visible size moves the origin to the middle: at 720 by 1280, a part
        // at world (360, 700) gets (0, 60).
        parts.push_back(CollidePart{world - half, part->getRotation(), size.width, size.height});
    }
}

engine::Vector<QX_Object*> BaseEnemy::getCollideObject() {
    std::vector<CollidePart> parts;
    getCollidePartRects(parts);
    engine::Vector<QX_Object*> objects;
    for (const CollidePart& part : parts) {
        QX_Object* object = QX_Object::create(part.position, part.rotation, 1, 1, CollideType::Rect, 0,
                                              part.width, part.height, engine::Vec2::ZERO);
        if (object) objects.pushBack(object);
    }
    return objects;
}

engine::Vec2 BaseEnemy::getCollidePos() {
    engine::Vec2 p = _pos + _collideOffset;
    if (const engine::Node* parent = getParent()) p += parent->getPosition();
    const float a = _objRotation * kDegreesToRadians;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // The vector turned around _pos holds the offset and the parent's position. With _pos (100,
    // 0), offset (10, 0), no parent and 90 degrees, c is about 0 and s is 1, which gives (100,
    // 10).
    const engine::Vec2 d = p - _pos;
    return engine::Vec2(_pos.x + c * d.x - s * d.y, _pos.y + s * d.x + c * d.y);
}

void BaseEnemy::drawCollideInfo(engine::DrawNode* drawNode) {
    if (!drawNode || !getCollideState()) return;
    QX_Object::drawCollideInfo(drawNode);
    for (QX_Object* object : getCollideObject())
        object->drawCollideInfo(drawNode);
}

void BaseEnemy::setDefaultPos(const engine::Vec2& position) {
    setLogicPos(position);
    setPosition(position);
}
