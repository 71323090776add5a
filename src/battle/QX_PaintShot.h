#pragma once
// A picture drawn in bullets: a text file whose lines are the volleys, "*" a bullet and any
// other character a space, spread round the centre angle at a fixed spacing. The file is read
// again at every shot.

#include <vector>

#include "battle/QX_BaseShot.h"

class QX_PaintShot : public QX_BaseShot {
public:
    static QX_PaintShot* create();

    void Shot() override;
    void UpdateShot(float dt) override;
    void LoadData(const std::string& fileName) override;
    void LockOn() override;
    void Aiming() override {}
    // The picture's rows, the last line of the file first and each row's cells mirrored; at
    // most the first 100 lines, and a last line without its line end is left out.
    void LoadPaintData();

    void setPaintDataText(const std::string& fileName) { _paintDataText = fileName; }
    const std::vector<std::vector<int>>& getPaintData() const { return _paintData; }
    int getPaintRowNum() const { return _paintRowNum; }
    float getStartAngle() const { return _startAngle; }
    float getPaintCenterAngle() const { return _paintCenterAngle; }

private:
    std::string _paintDataText = "paint_shot_data_0001.txt";
    float _paintCenterAngle = 0;
    float _betweenAngle = 0;
    std::vector<std::vector<int>> _paintData;
    float _startAngle = 0;
    int _paintRowNum = 0;
};
