#pragma once
// One item drawn from a crate: its equipment id and rarity.

struct EquipData {
    int equipId = 0;
    int rarity = 0;
};
