#pragma once
// A fan that turns by a shift with every further volley of the shot.

#include "battle/QX_BaseShot.h"

class QX_SpreadShot : public QX_BaseShot {
public:
    static QX_SpreadShot* create();

    void Shot() override;
    void UpdateShot(float dt) override;
    void LoadData(const std::string& fileName) override;
    void LockOn() override;
    void Aiming() override;

    float getCenterAngle() const { return _centerAngle; }

private:
    void shotVolley() override;
    float centerAngle() const override;

    int _wayNum = 0;
    float _centerAngle = 0;
    float _betweenAngle = 0;
    float _shiftAngle = 0;
    float _shift = 0;
};
