#pragma once
// A fan whose centre sways on a sine of the steps since the shot began.

#include "battle/QX_BaseShot.h"

class QX_WavingShot : public QX_BaseShot {
public:
    static QX_WavingShot* create();

    void Shot() override;
    void UpdateShot(float dt) override;
    void LoadData(const std::string& fileName) override;
    void LockOn() override;
    void Aiming() override;

    float getWaveCenterAngle() const { return _waveCenterAngle; }

private:
    void onCyclePass() override;
    void beforeVolley() override;
    void shotVolley() override;
    float centerAngle() const override;

    int _wayNum = 0;
    float _waveCenterAngle = 0;
    float _waveRangeSize = 0;
    float _waveSpeed = 0;
    float _betweenAngle = 0;
    int _stepCount = 0;
};
