/*
 * Declares the single-angle pattern: the public calls load, start and step it, and the private
 * overrides serve the base's volley cycle.
 */
#pragma once
// One bullet a volley along one angle.

#include "battle/QX_BaseShot.h"

class QX_LinearShot : public QX_BaseShot {
public:
    static QX_LinearShot* create();

    void Shot() override;
    void UpdateShot(float dt) override;
    void LoadData(const std::string& fileName) override;
    void LockOn() override;
    void Aiming() override;

    float getAngle() const { return _angle; }

private:
    void shotVolley() override;
    float centerAngle() const override;

    float _angle = 0;
};
