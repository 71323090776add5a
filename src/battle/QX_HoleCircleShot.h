#pragma once
// A ring of bullets evenly round the circle, with a gap (ends included) round the hole's centre.

#include "battle/QX_BaseShot.h"

class QX_HoleCircleShot : public QX_BaseShot {
public:
    static QX_HoleCircleShot* create();

    void Shot() override;
    void UpdateShot(float dt) override;
    void LoadData(const std::string& fileName) override;
    void LockOn() override;
    void Aiming() override;

    int getCircleBulletNum() const { return _circleBulletNum; }
    float getHoleCenterAngle() const { return _holeCenterAngle; }

private:
    void beforeVolley() override;
    void shotVolley() override;
    float centerAngle() const override;

    int _circleBulletNum = 0;
    bool _holeCircle = false;
    float _holeCenterAngle = 0;
    float _holeSize = 0;
    // The gap of the running volley, taken before its lock-on.
    float _gapLow = 0;
    float _gapHigh = 0;
};
