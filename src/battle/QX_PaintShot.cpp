/*
 * Fires a text picture one row per volley, reading the rows anew at each shot that starts. Shot()
 * fixes the angle of a row's first cell and resets the counter and the waits; UpdateShot() then
 * steps through the rows, turning cell numbers into angles, until the last row ends the shot.
 * LoadData() stores the settings and the picture's path, so it has to run before the shot that is
 * to use them.
 */
#include "battle/QX_PaintShot.h"

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

constexpr size_t kMaxPaintRows = 100;

} // namespace

QX_PaintShot* QX_PaintShot::create() {
    return engine::createWithInit<QX_PaintShot>();
}

void QX_PaintShot::LoadData(const std::string& fileName) {
    const json11::Json json = readFile(fileName);
    if (json.is_null()) return;
    LoadBaseData(readObject(json, "Base"));
    const json11::Json& paint = readObject(json, "Paint");
    _paintDataText = readString(paint, "paintDataText");
    _paintCenterAngle = readFloat(paint, "paintCenterAngle");
    _betweenAngle = readFloat(paint, "betweenAngle");
}

void QX_PaintShot::LoadPaintData() {
    _paintData.clear();
    _paintRowNum = 0;
    if (_paintDataText.empty()) {
        engine::log("未设置读取路径");
        _paintData.assign(2, std::vector<int>(1, 0));
        _paintRowNum = 2;
        return;
    }
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(_paintDataText);
    std::vector<int> row;
    for (const char c : text) {
        // Dropping the carriage return keeps Windows line ends from adding an empty cell to every
        // row.
        if (c == '\r') continue;
        if (c == '\n') {
            // Only the first lines are kept; a longer picture is cut.
            if (_paintData.size() < kMaxPaintRows) _paintData.push_back(row);
            row.clear();
            continue;
        }
        row.push_back(c == '*' ? 1 : 0);
    }
    std::reverse(_paintData.begin(), _paintData.end());
    for (std::vector<int>& cells : _paintData)
        std::reverse(cells.begin(), cells.end());
    _paintRowNum = static_cast<int>(_paintData.size());
}

void QX_PaintShot::Shot() {
    if (_paintDataText.empty()) {
        engine::log("路径不对");
        return;
    }
    // Has to come before the reload, since UpdateShot() holds a reference into _paintData while it
    // fires a row.
    if (_shooting) return;
    LoadPaintData();
    if (_paintData.empty()) {
        engine::log("读取文件失败");
        return;
    }
    beforeShotRotateGun();
    if (_lockOn && _lockOnPending) LockOn(); // pending only from the end of the first shot on
    // The first row to fire sets the start angle for the whole picture, whatever the length of the
    // others. With 5 cells, a spacing of 10 and the centre at 180, the half width is 20 and the
    // cells lie at 160 to 200.
    const int n = static_cast<int>(_paintData.front().size());
    const float s = _betweenAngle;
    const float halfWidth =
        n % 2 == 1 ? std::floor(n * 0.5f) * s : s * 0.5f + s * static_cast<float>(n) * 0.5f;
    _startAngle = _paintCenterAngle - halfWidth;
    _shooting = true;
    _lockOnPending = true;
    _shotCount = 0;
    _volleyWait = 0;
    _rotateWait = _gunRotateTime;
}

void QX_PaintShot::UpdateShot(float dt) {
    for (;;) {
        // Tested on each pass; the row count also guards the modulo below against zero.
        if (!_shooting || _paintRowNum <= 0) return;
        if (waitHolds(_rotateWait, dt)) return;
        if (waitHolds(_volleyWait, dt)) return;
        const std::vector<int>& cells = _paintData[static_cast<size_t>(_shotCount % _paintRowNum)];
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i] == 1) ShotBullet(_startAngle + static_cast<float>(i) * _betweenAngle);
        FiredShot();
        ++_shotCount;
        if (_shotCount >= _paintRowNum) {
            FinishedShot();
            return;
        }
        _volleyWait = _shotPerIntervalTime;
        // Without an interval the loop goes straight on to the next row, so one call can fire
        // several.
        if (_volleyWait > 0) return;
    }
}

void QX_PaintShot::LockOn() {
    lockOnAngle(_paintCenterAngle);
}
