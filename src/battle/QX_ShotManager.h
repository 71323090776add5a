#pragma once
// The enemies' running shot patterns.
//
// Not built yet: the registration, the step and the removal do nothing.

// An enemy's gun: its shot patterns in turn.
class QX_ShotCtrl;

class QX_ShotManager {
public:
    // Created on the first call, never freed.
    static QX_ShotManager* getInstance();
    bool init() { return true; }

    // A gun is registered once, while its enemy fires.
    void AddShot(QX_ShotCtrl* gun);
    void RemoveShot(QX_ShotCtrl* gun);
    void UpdateShots(float dt);
    void RemoveAllShot();

private:
    QX_ShotManager() = default;
};
