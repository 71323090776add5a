#pragma once
// Reading the enemy files of a wave: the keys an enemy object must carry and its path points.

#include <initializer_list>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Math.h"

class EnemyFile {
public:
    // Logs each listed key the object lacks; the reader then takes the JSON layer's default.
    static void checkKeys(const json11::Json& data, std::initializer_list<const char*> keys,
                          const std::string& what);
    // The points of a "Pos" object: "x%d" and "y%d" for i = 0 to (number of keys / 2) - 1,
    // scaled by the factors. A missing coordinate reads 0.
    static std::vector<engine::Vec2> readPoints(const json11::Json& pos, float scaleX, float scaleY);
};
