#pragma once
// One bullet a volley, fired at the plane and homing on it; the gun does not turn.

#include "battle/QX_BaseShot.h"

class QX_HomingShot : public QX_BaseShot {
public:
    static QX_HomingShot* create();

    void Shot() override;
    void UpdateShot(float dt) override;
    void LoadData(const std::string& fileName) override;

    float getHomingAngleSpeed() const { return _homingAngleSpeed; }

private:
    float _homingAngleSpeed = 0;
};
