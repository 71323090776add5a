/*
 * Reads enemy JSON leniently: absent keys are logged or read as defaults, and no error is
 * returned.
 */
#include "battle/EnemyFile.h"

#include <cstdio>

#include "engine/Log.h"

void EnemyFile::checkKeys(const json11::Json& data, std::initializer_list<const char*> keys,
                          const std::string& what) {
    // json11 yields a null value for an absent key, so a key written as null is logged too.
    for (const char* key : keys)
        if (data[key].is_null())
            engine::log("【战斗】%s has no \"%s\"; the default is used", what.c_str(), key);
}

std::vector<engine::Vec2> EnemyFile::readPoints(const json11::Json& pos, float scaleX, float scaleY) {
    std::vector<engine::Vec2> points;
    // Integer division drops an odd key: five keys give two points, from x0, y0, x1 and y1.
    const int count = static_cast<int>(pos.object_items().size()) / 2;
    for (int i = 0; i < count; ++i) {
        char x[16];
        char y[16];
        std::snprintf(x, sizeof x, "x%d", i);
        std::snprintf(y, sizeof y, "y%d", i);
        points.emplace_back(static_cast<float>(pos[x].number_value()) * scaleX,
                            static_cast<float>(pos[y].number_value()) * scaleY);
    }
    return points;
}
