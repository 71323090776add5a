#pragma once
// One bullet a volley at a random angle in a range (or quarter by quarter of it), a random
// speed and a random wait before the next; the draws come from the engine's shared random
// engine.

#include "battle/QX_BaseShot.h"

class QX_RandomShot : public QX_BaseShot {
public:
    static QX_RandomShot* create();

    void Shot() override;
    void UpdateShot(float dt) override;
    void LoadData(const std::string& fileName) override;
    void LockOn() override;
    void Aiming() override;

    float getRandomCenterAngle() const { return _randomCenterAngle; }

private:
    void shotVolley() override;
    float nextVolleyWait() override;
    float centerAngle() const override;

    float _randomCenterAngle = 0;
    float _randomRangeRotation = 0;
    float _randomSpeedMin = 0;
    float _randomSpeedMax = 0;
    float _randomDelayMin = 0;
    float _randomDelayMax = 0;
    bool _evenlyDistribute = false;
};
