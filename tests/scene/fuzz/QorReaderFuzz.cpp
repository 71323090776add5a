// Feeds arbitrary bytes to the scene reader as a ".lumivex" file: parsed, checked and built
// through the scene's loaders, with sub-scenes, sheets and pictures found in the sample
// content, bound into an owner, put on the stage, and every sequence played and drawn for a
// few frames. The screen classes of the game are built as plain layers (their own loaders
// are the screens' business, not the reader's). Seeds: the compiled sample scenes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <google/protobuf/stubs/logging.h>

#include "app/GameClassLoaders.h"
#include "engine/engine.h"
#include "scene/LayerLoader.h"
#include "scene/NodeLoaderLibrary.h"
#include "scene/NodeLoaderListener.h"
#include "scene/QORAnimationManager.h"
#include "scene/QORMemberVariableAssigner.h"
#include "scene/QORReader.h"
#include "scene/QORSelectorResolver.h"
#include "scene/QORSequence.h"
#include "scene/RefPtr.h"
#include "support/FuzzStage.h"

namespace {

using engine::Node;
using engine::Ref;

class FuzzOwner : public engine::Layer,
                  public QORSelectorResolver,
                  public QORMemberVariableAssigner,
                  public NodeLoaderListener {
public:
    static FuzzOwner* create() { return engine::createWithInit<FuzzOwner>(); }
    QORMenuHandler onResolveQORCCMenuItemSelector(Ref*, const char*) override {
        return [](Ref*) {};
    }
    QORControlHandler onResolveQORCCControlSelector(Ref*, const char*) override {
        return [](Ref*, int) {};
    }
    bool onAssignQORMemberVariable(Ref*, const char*, Node*) override { return true; }
    void onAssignQORMemberVariableWithClass(Ref*, const char*, Node*, std::string) override {}
    bool onAssignQORCustomProperty(Ref*, const char*, const engine::Value& value) override {
        (void)value.asString();
        return true;
    }
    void onNodeLoaded(Node*, NodeLoader*) override {}
};

struct Stage : fuzzsupport::Stage {
    lumivex::RefPtr<NodeLoaderLibrary> library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lumivex::RefPtr<FuzzOwner> owner = FuzzOwner::create();

    Stage() {
        // A damaged file makes the message parser log too; the reader's own log says enough.
        google::protobuf::SetLogHandler(
            [](google::protobuf::LogLevel, const char*, int, const std::string&) {});
        for (const WqClassLoader& screen : gameClassLoaders())
            library->registerNodeLoader(screen.className, LayerLoader::loader());
        director->step(0); // the screens' own loaders were autoreleased
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    auto bytes = std::make_shared<const engine::Data>(data, data + size);
    auto reader = lumivex::RefPtr<QORReader>::adopt(
        new QORReader(stage.library.get(), stage.owner.get(), stage.owner.get(), stage.owner.get()));
    Node* root = reader->readNodeGraphFromData(bytes, stage.owner.get(), stage.director->getWinSize());
    if (root)
        stage.playEverySequence<QORAnimationManager>(
            root, [](auto* player, int id) { player->runAnimations(id, 0.1f); });
    reader.reset();
    stage.director->step(0); // drains the autorelease pool
    return 0;
}
