// Feeds arbitrary bytes to the game's ".ccbi" reader (the SDK layer's views) over the game's
// loader registry, with the build switches on that cascade opacity and colour through the
// tree: decoded, built and bound to an owner, put on the stage, every sequence played for a
// few frames. Seeds: the compiled sample views.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/EngineConfig.h"
#include "engine/engine.h"
#include "engine/ccb/TimelineSequence.h"
#include "scene/ccbi/SceneAnimationManager.h"
#include "scene/ccbi/SceneNodeLoaderLibrary.h"
#include "scene/ccbi/SceneReader.h"
#include "support/FuzzStage.h"

namespace {

using namespace engine;
using namespace engine::ccb;

struct Stage : fuzzsupport::Stage {
    ccbi::SceneNodeLoaderLibrary* library = ccbi::SceneNodeLoaderLibrary::getInstance();
    fuzzsupport::CcbOwner* owner = fuzzsupport::CcbOwner::create();

    Stage() {
        owner->retain();
        EngineConfig::setOpacitySceneEnable(true);
        EngineConfig::setColorSceneEnable(true);
        AnimationManager::setSoundPlayer([](const std::string&, float, float, float) {});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    auto bytes = std::make_shared<const Data>(data, data + size);
    ccbi::SceneReader* reader = ccbi::SceneReader::create(stage.library, stage.owner, stage.owner);
    Node* root =
        reader ? reader->readNodeGraphFromData(bytes, stage.owner, stage.director->getWinSize()) : nullptr;
    if (root)
        stage.playEverySequence<ccbi::SceneAnimationManager>(
            root, [](auto* player, int id) { player->runAnimationsForSequenceIdTweenDuration(id, 0.1f); });
    stage.director->step(0); // drains the autorelease pool
    return 0;
}
