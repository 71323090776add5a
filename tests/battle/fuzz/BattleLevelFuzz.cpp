// Feeds arbitrary text to the battle as its level files (the list of waves of a stage) and
// plays map level 1 for a few seconds. Seeds: the sample level files.
#include "BattleFuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static battlefuzz::Stage stage({"Level*_v3g1.json", "Level*_v3g2.json"});
    stage.play(data, size);
    return 0;
}
