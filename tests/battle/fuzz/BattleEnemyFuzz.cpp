// Feeds arbitrary text to the battle as its elite and boss files (one enemy each, with its
// parts and guns), and plays map level 1 for a few seconds, its first stage with the waves of
// the sample stage that names every kind of enemy. Seeds: the sample elite and boss files.
#include "BattleFuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static battlefuzz::Stage stage(battlefuzz::Names{"Elite_*.json", "boss_*.json"}, "Level10_v3g2.json");
    stage.play(data, size);
    return 0;
}
