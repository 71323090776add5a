// Feeds arbitrary bytes to the property-list reader and to what reads property lists from
// files: the sprite-sheet description of the frame cache and the engine particle system's
// settings. Seeds: the sample content's sheet descriptions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ParticleSystemQuad.h"
#include "engine/Plist.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"
#include "support/FuzzStage.h"

namespace {

void walk(const engine::Value& value, int depth) {
    if (depth > 300) return;
    (void)value.asString();
    for (const engine::Value& item : value.asValueVector())
        walk(item, depth + 1);
    for (const auto& member : value.asValueMap())
        walk(member.second, depth + 1);
}

struct Stage : fuzzsupport::Stage {
    engine::Texture2D* sheet = new engine::Texture2D();

    Stage() {
        std::vector<uint8_t> rgba(64 * 64 * 4, 255);
        sheet->initWithData(rgba.data(), rgba.size(), 64, 64, false);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    engine::Value root;
    if (!engine::Plist::parse(reinterpret_cast<const char*>(data), size, root)) return 0;
    walk(root, 0);

    const std::string text(reinterpret_cast<const char*>(data), size);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFileContent(text, stage.sheet, "fuzz.plist");
    frames->removeSpriteFrames();

    if (root.getType() == engine::Value::Type::MAP) {
        engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create();
        particles->initWithDictionary(root.asValueMap(), fuzzsupport::sampleContent());
    }
    stage.director->step(0); // drains the autorelease pool
    return 0;
}
