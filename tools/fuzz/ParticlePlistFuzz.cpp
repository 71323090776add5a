// Feeds arbitrary bytes to the particle property-list reader as a downloaded effect would
// arrive: parsed, turned into the engine's particle node and the game's forked one, each put on
// the stage for a few frames and drawn.
#include <cstddef>
#include <cstdint>

#include "FuzzStage.h"
#include "base/VktParticleSystemQuad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzStage stage;
    const engine::ValueMap list =
        engine::FileUtils::getInstance()->getValueMapFromData(reinterpret_cast<const char*>(data), size);
    auto* engineNode = new engine::ParticleSystemQuad();
    if (engineNode->initWithDictionary(list)) {
        engineNode->autorelease();
        stage.play(engineNode, 3, 0.1f);
    } else {
        delete engineNode;
    }
    stage.play(VktParticleSystemQuad::create(list), 3, 0.1f);
    stage.endInput();
    return 0;
}
