// Feeds arbitrary bytes to the engine's ".ccbi" reader as a downloaded view would arrive:
// decoded, built into a tree bound to an owner with handlers, put on the stage, and every
// sequence played for a few frames. Seeds: the compiled sample views.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ccb/AnimationManager.h"
#include "engine/ccb/DocumentParser.h"
#include "engine/ccb/NodeLoaderLibrary.h"
#include "engine/ccb/Reader.h"
#include "engine/ccb/TimelineSequence.h"
#include "support/FuzzStage.h"

namespace {

using namespace engine;
using namespace engine::ccb;

struct Stage : fuzzsupport::Stage {
    NodeLoaderLibrary* library = NodeLoaderLibrary::getInstance();
    fuzzsupport::CcbOwner* owner = fuzzsupport::CcbOwner::create();

    Stage() {
        owner->retain();
        AnimationManager::setSoundPlayer([](const std::string&, float, float, float) {});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    auto bytes = std::make_shared<const Data>(data, data + size);
    Reader* reader = Reader::create(stage.library);
    Node* root = reader->readNodeGraphFromData(bytes, stage.owner, stage.director->getWinSize());
    if (root)
        stage.playEverySequence<AnimationManager>(
            root, [](auto* player, int id) { player->runAnimationsForSequenceIdTweenDuration(id, 0.1f); });
    stage.director->step(0); // drains the autorelease pool
    return 0;
}
