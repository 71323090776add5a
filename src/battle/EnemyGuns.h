#pragma once
// The pattern guns of an elite or a boss, built from its file's "gunList": each entry names the
// gun's scene inside the enemy's scene ("ccb_gun", with the members "gun" and "gunPoint") and
// the gun file ("shotCtrlPath" without ".json"). The enemy holds its guns for its own life.

#include <string>
#include <utility>
#include <vector>

#include <json11.hpp>

#include "battle/QX_ShotCtrl.h"
#include "engine/Vector.h"

namespace engine {
class Node;
}
class WqCoreLayer;

class EnemyGuns {
public:
    // Entries whose gun scene is missing are logged and left out.
    void load(WqCoreLayer* enemyScene, const json11::Json& gunList, const std::string& owner);
    // Every gun fires and is registered, in gun order.
    void startAll();
    // Every gun is unregistered.
    void removeAll();

    // The turning "gun" member of each gun with its controller, and the controllers in order.
    const std::vector<std::pair<engine::Node*, QX_ShotCtrl*>>& getGuns() const { return _guns; }
    const engine::Vector<QX_ShotCtrl*>& getShotCtrls() const { return _shotCtrls; }
    int size() const { return static_cast<int>(_shotCtrls.size()); }

private:
    std::vector<std::pair<engine::Node*, QX_ShotCtrl*>> _guns; // held by the scene and below
    engine::Vector<QX_ShotCtrl*> _shotCtrls;
};
