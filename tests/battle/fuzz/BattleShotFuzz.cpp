// Feeds arbitrary text to the battle as its shot files (the player's weapons, the enemies'
// guns and their bullet patterns, the painted patterns), and plays map level 1 for a few
// seconds, its first stage with the waves of the sample stage that names every kind of enemy.
// Seeds: the sample shot files.
#include "BattleFuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static battlefuzz::Stage stage(
        battlefuzz::Names{"weapon_*.json", "gun_*.json", "shot_*.json", "paint_shot_data_*.txt"},
        "Level10_v3g2.json");
    stage.play(data, size);
    return 0;
}
