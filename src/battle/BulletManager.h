#pragma once
// The bullets of a battle: the player's bullets, the segments of the player's beams and the
// enemies' bullets, each in its layer of the running scene and reused by name.
//
// Not built yet: the lists are kept, the steps do nothing.

#include <string>

#include "battle/EnemyBullet.h"
#include "battle/PlayerBullet.h"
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

    void updateBulletsData(float dt);
    void updateBulletsUI(float dt);
    // Every homing bullet and beam loses its target.
    void resetAllTrackNode();
    // Empties the lists (and the layers of a running scene).
    void removeAllBullets();
    void drawAllBulletCollideInfo(engine::DrawNode* drawNode);
    std::string getbulletNum();

private:
    BulletManager() = default;

    engine::Vector<PlayerBullet*> _playerBullets;
    engine::Vector<PlayerBullet*> _laserBullets;
    engine::Vector<EnemyBullet*> _enemyBullets;
};
