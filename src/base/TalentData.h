#pragma once
// One node of the talent tree, filled from a row of the talent-tree tables.

#include <string>

#include "base/GameDefine.h"

struct TalentData {
    int idx = 1; // place in the tree order, 1 to 240
    int talent_id = 1;
    int unlockCoin = 0;
    int unlockLevel = 1; // lowest player level that may learn it
    std::string title;
    std::string info;
    std::string icon;
    TalentType type = TalentType::None;
};
