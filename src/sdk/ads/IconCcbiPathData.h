#pragma once
// Where one in-house ad's icon lives: its sprite sheet and its scene inside the creative's
// folder, and the ad index it belongs to (-1: no icon).

#include <string>

struct IconCcbiPathData {
    std::string iconPlistPath;
    std::string iconCcbiPath;
    int adIndex = -1;
};
