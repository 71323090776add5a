/*
 * Holds the fan and wave settings that LoadData() fills and shotVolley() hands to each bullet.
 */
#pragma once
// A fan of bullets that each wave round their flight angle.

#include "battle/QX_BaseShot.h"

class QX_SinWaveShot : public QX_BaseShot {
public:
    static QX_SinWaveShot* create();

    void Shot() override;
    void UpdateShot(float dt) override;
    void LoadData(const std::string& fileName) override;
    void LockOn() override;
    void Aiming() override;

    float getCenterAngle() const { return _centerAngle; }

private:
    void shotVolley() override;
    float centerAngle() const override;

    // Bullets per volley; at 0 a volley fires nothing, and only at 1 do LockOn() and Aiming() act
    // on the centre angle.
    int _wayNum = 0;
    float _centerAngle = 0;
    float _waveRangeSize = 0;
    float _waveSpeed = 0;
    bool _waveInverse = false;
    float _betweenAngle = 0;
};
