#pragma once
// The battle's registry of firing guns, stepped every battle step: each gun, then every one of
// its patterns, running or not. A gun is held while registered.

#include "battle/QX_ShotCtrl.h"
#include "engine/Vector.h"

class QX_ShotManager {
public:
    // Created on the first call, never freed.
    static QX_ShotManager* getInstance();
    bool init() { return true; }

    // A gun is registered once.
    void AddShot(QX_ShotCtrl* gun);
    // Ends the gun's patterns and lets it go.
    void RemoveShot(QX_ShotCtrl* gun);
    void UpdateShots(float dt);
    // Lets every gun go; their patterns are left as they are.
    void RemoveAllShot();
    const engine::Vector<QX_ShotCtrl*>& getShots() const { return _shots; }

private:
    QX_ShotManager() = default;

    engine::Vector<QX_ShotCtrl*> _shots;
};
