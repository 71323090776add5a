/*
 * Keeps the battle's bullets in three lists (player bullets, laser segments, enemy bullets) and
 * steps those that are not destroyed. Finished player and enemy bullets stay in their lists, where
 * the getters that take a name find them for reuse; laser segments are sorted out on each data
 * step instead. updateBulletsData moves everything and records the laser's path, then
 * updateBulletsUI shows the result and draws the beam through that path, so the data step must
 * come first. The layers that hold the nodes are looked up by name in the running scene and made
 * when first needed.
 */
#include "battle/BulletManager.h"

#include <cmath>

#include "base/VktParticleSystem.h"
#include "battle/BasePlane.h"
#include "battle/LevelManager.h"
#include "battle/QX_ShotUtils.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Scene.h"
#include "ui/WqCoreLayer.h"

namespace {

// The bullets not destroyed, each stepped, their lines asked for a few ahead.
template <class Bullet, class Step> void updateEach(const engine::Vector<Bullet*>& bullets, Step step) {
    for (size_t i = 0; i < bullets.size(); ++i) {
        if (i + QX_Object::kPrefetchAhead < bullets.size())
            bullets.at(i + QX_Object::kPrefetchAhead)->prefetchCollide();
        Bullet* bullet = bullets.at(i);
        // Tested just before the step, so a bullet destroyed by an earlier step of the same pass
        // is left out.
        if (!bullet->isDestroyed()) step(bullet);
    }
}

constexpr int kPlayerBulletZ = 600;
constexpr int kEnemyBulletZ = 800;
const engine::Vec2 kOutOfSight(0, 1400);

// The running scene's bullet layer, made at the visible centre when missing; none without a
// running scene.
engine::Node* bulletLayer(const char* name, int zOrder) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    if (!running) return nullptr;
    // Looking the layer up each time, with no stored pointer, means that a new scene gets its own
    // layer at the first bullet.
    engine::Node* layer = running->getChildByName(name);
    if (layer) return layer;
    layer = engine::Node::create();
    layer->setName(name);
    const engine::Size size = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    // Puts the layer's own (0, 0) at the middle of the view, so bullet positions count from there:
    // with a 640 x 960 view and no origin offset the layer stands at (320, 480).
    layer->setPosition(size.width / 2 - origin.x, size.height / 2 - origin.y);
    running->addChild(layer, zOrder);
    return layer;
}

void addToLayer(engine::Node* bullet, const char* name, int zOrder) {
    engine::Node* layer = bulletLayer(name, zOrder);
    if (!bullet || !layer) return;
    // A reused bullet may already be in this layer and then stays there. One that hangs elsewhere
    // has to leave its old parent before it can be added.
    if (bullet->getParent() != layer) {
        bullet->removeFromParent();
        layer->addChild(bullet);
    }
    // Parked far above the centre, so the bullet does not flash up at an old position before it is
    // placed.
    bullet->setPosition(kOutOfSight);
}

// The first finished bullet of that name: destroyed and already hidden.
template <typename T> T* freeBullet(const engine::Vector<T*>& list, const std::string& name) {
    // Both tests are needed: a destroyed bullet that is still visible has not finished its ending.
    // The bullet found stays in its list and is not revived here; that is left to the caller.
    for (T* bullet : list)
        if (bullet->isDestroyed() && !bullet->isVisible() && bullet->getObjName() == name) return bullet;
    return nullptr;
}

// Fills a list the caller owns and returns that same list. It is emptied first but keeps its
// storage, so a caller that asks every frame can reuse it without new allocations.
template <typename T>
const engine::Vector<T*>& alive(const engine::Vector<T*>& list, engine::Vector<T*>& into) {
    into.clearKeepingStorage();
    for (T* bullet : list)
        if (!bullet->isDestroyed()) into.pushBack(bullet);
    return into;
}

template <typename T> engine::Vector<T*> alive(const engine::Vector<T*>& list) {
    engine::Vector<T*> result;
    alive(list, result);
    return result;
}

} // namespace

BulletManager* BulletManager::getInstance() {
    static BulletManager* instance = new BulletManager(); // lives as long as the process
    return instance;
}

// Does not look for duplicates: a bullet added twice would be stepped twice.
// addPlayerBulletToBulletLayer only places a bullet and leaves the list alone, which suits one
// that is already listed. The count returned includes destroyed bullets.
int BulletManager::addPlayerBullet(PlayerBullet* bullet) {
    addPlayerBulletToBulletLayer(bullet);
    if (bullet) _playerBullets.pushBack(bullet);
    return static_cast<int>(_playerBullets.size());
}

int BulletManager::addPlayerLaserBullet(PlayerBullet* bullet) {
    addPlayerBulletToBulletLayer(bullet);
    if (bullet) _laserBullets.pushBack(bullet);
    return static_cast<int>(_laserBullets.size());
}

void BulletManager::addEnemyBullet(EnemyBullet* bullet) {
    addEnemyBulletToBulletLayer(bullet);
    if (bullet) _enemyBullets.pushBack(bullet);
}

void BulletManager::addPlayerBulletToBulletLayer(PlayerBullet* bullet) {
    addToLayer(bullet, "playerbulletLayer", kPlayerBulletZ);
}

void BulletManager::addEnemyBulletToBulletLayer(EnemyBullet* bullet) {
    addToLayer(bullet, "enemybulletLayer", kEnemyBulletZ);
}

PlayerBullet* BulletManager::getPlayerBullet(const std::string& name) {
    return freeBullet(_playerBullets, name);
}
PlayerBullet* BulletManager::getPlayerLaserBullet(const std::string& name) {
    return freeBullet(_laserBullets, name);
}
EnemyBullet* BulletManager::getEnemyBullet(const std::string& name) {
    return freeBullet(_enemyBullets, name);
}

engine::Vector<PlayerBullet*> BulletManager::getPlayerBulletList() {
    return alive(_playerBullets);
}
engine::Vector<PlayerBullet*> BulletManager::getPlayerLaserBulletList() {
    return alive(_laserBullets);
}
engine::Vector<EnemyBullet*> BulletManager::getEnemyBulletList() {
    return alive(_enemyBullets);
}
const engine::Vector<PlayerBullet*>& BulletManager::getPlayerBulletList(engine::Vector<PlayerBullet*>& into) {
    return alive(_playerBullets, into);
}
const engine::Vector<PlayerBullet*>&
BulletManager::getPlayerLaserBulletList(engine::Vector<PlayerBullet*>& into) {
    return alive(_laserBullets, into);
}
const engine::Vector<EnemyBullet*>& BulletManager::getEnemyBulletList(engine::Vector<EnemyBullet*>& into) {
    return alive(_enemyBullets, into);
}

void BulletManager::updateBulletsData(float dt) {
    // From the last to the first: a bullet may fire others.
    StepList<PlayerBullet>::Use playerUse(_stepPlayerBullets);
    const engine::Vector<PlayerBullet*>& bullets = playerUse.copyOf(_playerBullets);
    // The index is tested before it is lowered, so an unsigned counter works: three bullets give
    // 2, 1, 0, and an empty list gives no round.
    for (size_t i = bullets.size(); i-- > 0;) {
        // Looks ahead downwards, in the direction of the loop; the test keeps the unsigned
        // subtraction from wrapping round near the start of the list.
        if (i >= QX_Object::kPrefetchAhead) bullets.at(i - QX_Object::kPrefetchAhead)->prefetchCollide();
        if (!bullets.at(i)->isDestroyed()) bullets.at(i)->updateData(dt);
    }
    updateSegmentsData(dt);
    StepList<EnemyBullet>::Use enemyUse(_stepEnemyBullets);
    const engine::Vector<EnemyBullet*>& enemyBullets = enemyUse.copyOf(_enemyBullets);
    updateEach(enemyBullets, [dt](EnemyBullet* bullet) { bullet->updateData(dt); });
}

void BulletManager::updateBulletsUI(float dt) {
    updateEach(_playerBullets, [dt](PlayerBullet* bullet) { bullet->updateUI(dt); });
    for (PlayerBullet* segment : _laserBullets)
        if (!segment->isDestroyed()) segment->updateUI(dt);
    // Needs the path that updateSegmentsData recorded.
    updateStrip();
    updateEach(_enemyBullets, [dt](EnemyBullet* bullet) { bullet->updateUI(dt); });
}
void BulletManager::updateSegmentsData(float dt) {
    // A copy, because _laserBullets is emptied and refilled below while the old order is still
    // being read.
    const engine::Vector<PlayerBullet*> segments = _laserBullets;
    // Segments before the last one destroyed behind a living one are spent.
    size_t cut = 0;
    bool living = false;
    // Segments are listed oldest first, from the far end of the beam to the plane. With living,
    // destroyed, living, living, cut becomes 1: segment 0 is dropped although it lives, and the
    // beam now begins at the break. Destroyed segments with no living one before them do not move
    // the cut.
    for (size_t i = 0; i < segments.size(); ++i) {
        if (!segments.at(i)->isDestroyed())
            living = true;
        else if (living)
            cut = i;
    }
    _laserBullets.clear();
    _segmentPath.clear();
    bool hitShown = false;
    for (size_t i = 0; i < segments.size(); ++i) {
        PlayerBullet* segment = segments.at(i);
        bool keep = false;
        if (i >= cut && !segment->isDestroyed()) {
            // A segment destroyed by its own step is still kept for this frame; the next call
            // sorts it out.
            segment->updateData(dt);
            keep = true;
        } else if (i >= cut && i + 1 < segments.size()) {
            // A spent segment still shows where the laser stops while the next one lies below it.
            PlayerBullet* next = segments.at(i + 1);
            // The next segment has not been stepped yet in this pass, so its position is still
            // that of the previous step.
            if (!next->isDestroyed() && next->getLogicPos().y < segment->getLogicPos().y) {
                keep = true;
                if (QX_ShotUtils::inScreen(segment)) hitShown = true;
            }
        }
        if (keep) {
            _laserBullets.pushBack(segment);
            // Pushed together with the segment, so path and list have equal length and order when
            // this method ends.
            _segmentPath.push_back(segment->getCollidePos());
        } else {
            segment->removeFromParent();
        }
    }
    // updateStrip reads this visibility to decide whether the hit particles run.
    if (_stripHit) _stripHit->setVisible(hitShown);
}

void BulletManager::updateStrip() {
    if (_segmentPath.empty() || _laserBullets.empty()) return;
    BasePlane* plane = LevelManager::getInstance()->getPlayerPlane();
    // Without a plane the beam ends at (0, 0), the centre of the view.
    const engine::Vec2 planePos = plane ? plane->getCollidePos() : engine::Vec2();
    std::vector<engine::Vec2> path = _segmentPath;
    // Short paths are filled up so that, with the plane's own point, the curve has at least four
    // points. One segment at y 270 and the plane at y -330 give d = 200, so the points lie at 270,
    // 70, -130 and -330.
    if (path.size() == 1) {
        const float d = std::fabs(planePos.y - path[0].y) / 3;
        path.emplace_back(planePos.x, planePos.y + 2 * d);
        path.emplace_back(planePos.x, planePos.y + d);
    } else if (path.size() == 2) {
        path.emplace_back(planePos.x, planePos.y + std::fabs(planePos.y - path[1].y) / 3);
    }
    path.push_back(planePos);
    engine::Director* director = engine::Director::getInstance();
    const engine::Size size = director->getVisibleSize();
    const engine::Vec2 half(size.width / 2, size.height / 2);
    // Moves the points from centre-based to corner-based coordinates; the hit position below takes
    // the same half off again.
    for (engine::Vec2& point : path)
        point += half;
    // Carries the beam straight up from its far end to 1300 above the centre. It also shifts the
    // indices: from here on path[1] is the first segment, not path[0].
    path.insert(path.begin(), engine::Vec2(path.front().x, size.height / 2 + 1300));
    const float stroke = _laserBullets.at(0)->getObjScaleX();
    engine::Node* layer = bulletLayer("playerbulletLayer", kPlayerBulletZ);
    if (!_strip) {
        _strip =
            TexturedSpline::create(path, 30, "LA_bullet.png", TexturedSpline::InterpolationType::BSpline);
        // Forgetting the strip when there is no layer for it makes the next call try again.
        if (!_strip || !layer) {
            _strip = nullptr;
            return;
        }
        _strip->setStrokeScale(stroke);
        _strip->setAnchorPoint(engine::Vec2(0, 0));
        layer->addChild(_strip);
        _stripHit = WqCoreLayer::loadCCB("laser_hit");
        if (_stripHit) layer->addChild(_stripHit);
        // The new strip already has this path and width; the hit particles are first handled on
        // the next call.
        return;
    }
    _strip->changePath(path);
    _strip->setMaxAndMinPos(path.back(), path[1]);
    auto* hit = dynamic_cast<WqCoreLayer*>(_stripHit);
    auto* first = hit ? dynamic_cast<VktParticleSystem*>(hit->getNode("node_1")) : nullptr;
    auto* second = hit ? dynamic_cast<VktParticleSystem*>(hit->getNode("node_2")) : nullptr;
    if (_stripHit && _stripHit->isVisible()) {
        const engine::Vec2 p = _strip->getLastPos(path[1].y) - half;
        // Only systems that have stopped are restarted; a reset on every frame would begin the
        // effect anew each time.
        for (VktParticleSystem* system : {first, second})
            if (system && !system->isActive()) system->resetSystem();
        // The second system is moved as a whole node, while the first only gets a new source
        // position.
        if (second) second->setPosition(p);
        if (first) first->setSourcePosition(p);
    } else {
        for (VktParticleSystem* system : {first, second})
            if (system) system->stopSystem();
    }
    _strip->setStrokeScale(stroke);
}

void BulletManager::forgetStrip() {
    if (_strip) _strip->removeFromParent();
    if (_stripHit) _stripHit->removeFromParent();
    // Cleared along with the removal, because updateStrip takes a set _strip as one that is still
    // in the layer. The next laser then builds a new pair.
    _strip = nullptr;
    _stripHit = nullptr;
}

void BulletManager::resetAllTrackNode() {
    // Player bullets in flight stay listed and only have their track node reset, while the laser
    // starts over with empty lists and no strip.
    for (PlayerBullet* bullet : _playerBullets)
        bullet->resetTrackNode();
    _laserBullets.clear();
    _segmentPath.clear();
    forgetStrip();
}

void BulletManager::removeAllBullets() {
    // The layers themselves stay in the scene for the next bullets. Without a running scene only
    // the lists and pointers are cleared.
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
        for (const char* name : {"playerbulletLayer", "enemybulletLayer"})
            if (engine::Node* layer = running->getChildByName(name)) layer->removeAllChildren();
    }
    _playerBullets.clear();
    _laserBullets.clear();
    _enemyBullets.clear();
    _segmentPath.clear();
    _strip = nullptr; // the layers let them go
    _stripHit = nullptr;
}

void BulletManager::drawAllBulletCollideInfo(engine::DrawNode* drawNode) {
    for (PlayerBullet* bullet : alive(_playerBullets))
        bullet->drawCollideInfo(drawNode);
    for (PlayerBullet* bullet : alive(_laserBullets))
        bullet->drawCollideInfo(drawNode);
    for (EnemyBullet* bullet : alive(_enemyBullets))
        bullet->drawCollideInfo(drawNode);
}

std::string BulletManager::getbulletNum() {
    // Counts player bullets alone, including destroyed ones kept for reuse, so the number can be
    // higher than what is on screen.
    return "子弹 : " + std::to_string(_playerBullets.size()) + " ";
}
