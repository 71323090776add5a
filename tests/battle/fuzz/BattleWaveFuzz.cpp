// Feeds arbitrary text to the battle as the files a wave names for its enemies, rocks and
// bonus ships (lists of enemies with their paths), and plays map level 1 for a few seconds,
// its first stage with the waves of the sample stage that names every kind of enemy. Seeds:
// the sample wave files.
#include "BattleFuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static battlefuzz::Stage stage(battlefuzz::Names{"Normal_*.json", "Stone*.json", "bonus_*.json"},
                                   "Level10_v3g2.json");
    stage.play(data, size);
    return 0;
}
