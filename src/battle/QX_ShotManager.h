#pragma once
// The enemies' running shot patterns.
//
// Not built yet: the step and the removal do nothing.

class QX_ShotManager {
public:
    // Created on the first call, never freed.
    static QX_ShotManager* getInstance();

    void UpdateShots(float dt);
    void RemoveAllShot();

private:
    QX_ShotManager() = default;
};
