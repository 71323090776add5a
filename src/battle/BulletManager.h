#pragma once
// The bullets of a battle: the player's bullets, the segments of the player's beams and the
// enemies' bullets, each in its layer of the running scene and reused by name.
//
// The beam segments of a segmented laser are joined by one textured strip that runs from above
// the screen through the living segments down to the plane, with a hit effect where it ends.

#include <string>
#include <vector>

#include "battle/EnemyBullet.h"
#include "battle/PlayerBullet.h"
#include "battle/StepList.h"
#include "battle/TexturedSpline.h"
#include "engine/Vector.h"

namespace engine {
class DrawNode;
}

class BulletManager {
public:
    // Created on the first call, never freed.
    static BulletManager* getInstance();
    bool init() { return true; }

    // Appends the bullet to its list; the first two answer the new list size (the pool id).
    int addPlayerBullet(PlayerBullet* bullet);
    int addPlayerLaserBullet(PlayerBullet* bullet);
    void addEnemyBullet(EnemyBullet* bullet);
    void addPlayerBulletToBulletLayer(PlayerBullet* bullet);
    void addEnemyBulletToBulletLayer(EnemyBullet* bullet);

    // A destroyed, hidden bullet of that name, for reuse; none when there is none.
    PlayerBullet* getPlayerBullet(const std::string& name);
    PlayerBullet* getPlayerLaserBullet(const std::string& name);
    EnemyBullet* getEnemyBullet(const std::string& name);

    // The bullets that are not destroyed.
    engine::Vector<PlayerBullet*> getPlayerBulletList();
    engine::Vector<PlayerBullet*> getPlayerLaserBulletList();
    engine::Vector<EnemyBullet*> getEnemyBulletList();
    // The same into a list kept by the caller (emptied first, its storage kept); answers it.
    const engine::Vector<PlayerBullet*>& getPlayerBulletList(engine::Vector<PlayerBullet*>& into);
    const engine::Vector<PlayerBullet*>& getPlayerLaserBulletList(engine::Vector<PlayerBullet*>& into);
    const engine::Vector<EnemyBullet*>& getEnemyBulletList(engine::Vector<EnemyBullet*>& into);

    void updateBulletsData(float dt);
    void updateBulletsUI(float dt);
    // Every homing bullet and beam loses its target.
    void resetAllTrackNode();
    // Empties the lists (and the layers of a running scene).
    void removeAllBullets();
    void drawAllBulletCollideInfo(engine::DrawNode* drawNode);
    std::string getbulletNum();
    // The segments' collide points of the last data step.
    const std::vector<engine::Vec2>& getSegmentPath() const { return _segmentPath; }
    TexturedSpline* getLaserStrip() const { return _strip; }
    engine::Node* getLaserHit() const { return _stripHit; }

private:
    BulletManager() = default;
    void updateSegmentsData(float dt);
    void updateStrip();
    void forgetStrip();

    std::vector<engine::Vec2> _segmentPath;
    TexturedSpline* _strip = nullptr;  // the layer holds it
    engine::Node* _stripHit = nullptr; // the layer holds it

    engine::Vector<PlayerBullet*> _playerBullets;
    engine::Vector<PlayerBullet*> _laserBullets;
    engine::Vector<EnemyBullet*> _enemyBullets;
    // The copies a data step walks, kept for the next step's.
    StepList<PlayerBullet> _stepPlayerBullets;
    StepList<EnemyBullet> _stepEnemyBullets;
};
