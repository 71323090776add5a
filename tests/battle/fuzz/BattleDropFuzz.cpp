// Feeds arbitrary text to the battle as its drop and loot files, and plays map level 1 for a
// few seconds. Seeds: the sample drop and loot files.
#include "BattleFuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static battlefuzz::Stage stage(
        {"LootGain_v3g2.json", "LevelDrop*_v3g2.json", "Level3S1Drop_*_v3g2.json"});
    stage.play(data, size);
    return 0;
}
