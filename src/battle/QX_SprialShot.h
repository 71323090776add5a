#pragma once
// Arms evenly round the circle, each a fan, turning by a shift with every volley.

#include "battle/QX_BaseShot.h"

class QX_SprialShot : public QX_BaseShot {
public:
    static QX_SprialShot* create();

    void Shot() override;
    void UpdateShot(float dt) override;
    void LoadData(const std::string& fileName) override;
    void LockOn() override;
    void Aiming() override;

    float getStartAngle() const { return _startAngle; }

private:
    void turnGunForVolley() override {}
    void shotVolley() override;
    float centerAngle() const override;

    int _wayNum = 0;
    int _spiralWayNum = 0;
    float _startAngle = 0;
    float _shiftAngle = 0;
    float _betweenAngle = 0;
    int _shotBulletCount = 0;
};
