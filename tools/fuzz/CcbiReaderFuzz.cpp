// Feeds arbitrary bytes to the ".ccbi" reader as a downloaded view would arrive: decoded,
// built into a tree bound to an owner with handlers, put on the stage, and every sequence
// played for a few frames.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ccb/AnimationManager.h"
#include "engine/ccb/DocumentParser.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/NodeLoaderLibrary.h"
#include "engine/ccb/Reader.h"
#include "engine/ccb/SelectorResolver.h"
#include "engine/ccb/TimelineSequence.h"

namespace {

using namespace engine;
using namespace engine::ccb;

// Accepts whatever the document asks for: each assignment reports success and each selector gets a
// handler that does nothing, so names taken from the input are never turned down by the owner.
class FuzzOwner : public Node, public MemberVariableAssigner, public SelectorResolver {
public:
    static FuzzOwner* create() { return createWithInit<FuzzOwner>(); }
    bool onAssignMemberVariable(Ref*, const std::string&, Node*) override { return true; }
    bool onAssignCustomProperty(Ref*, const std::string&, const Value& value) override {
        (void)value.asString();
        return true;
    }
    MenuHandler onResolveMenuItemSelector(Ref*, const std::string&) override {
        return [](Ref*) {};
    }
    ControlHandler onResolveControlSelector(Ref*, const std::string&) override {
        return Control::handler(&FuzzOwner::onControl);
    }
    void onControl(Ref*, Control::EventType) {}
    CallFuncHandler onResolveCallFuncSelector(Ref*, const std::string&) override {
        return [](Node*) {};
    }
};

// The surroundings shared by all inputs: the constructor runs once, and the scene, library and
// owner are then reused, so an input has to take its own nodes off the scene again.
struct Stage {
    Director* director = Director::getInstance();
    Scene* scene = nullptr;
    NodeLoaderLibrary* library = nullptr;
    FuzzOwner* owner = nullptr;

    Stage() {
        // Set before anything else so that messages from the setup itself are dropped as well.
        setLogSink([](const std::string&) {});
        auto* view = GLView::create("fuzz");
        view->setFrameSize(640, 1280);
        view->setDesignResolutionSize(640, 1280, ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        scene = Scene::create();
        director->runWithScene(scene);
        director->step(0);
        library = NodeLoaderLibrary::getInstance();
        owner = FuzzOwner::create();
        // The stage's own reference keeps the owner alive across the pool drains that end each
        // input.
        owner->retain();
        // A player that does nothing lets sequences with sound run without any audio output.
        AnimationManager::setSoundPlayer([](const std::string&, float, float, float) {});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Being a function-local static, the stage is built on the first input and kept for the later
    // ones.
    static Stage stage;
    // The reader is given a shared, constant copy, so nothing it keeps points into the caller's
    // buffer, which is only lent for this call.
    auto bytes = std::make_shared<const Data>(data, data + size);
    Reader* reader = Reader::create(stage.library);
    Node* root = reader->readNodeGraphFromData(bytes, stage.owner, stage.director->getWinSize());
    if (root) {
        stage.scene->addChild(root);
        if (AnimationManager* player = AnimationManager::fromNode(root)) {
            for (TimelineSequence* sequence : player->getSequences()) {
                // Each sequence starts with a 0.1 s tween and gets three steps of 0.25 s, 0.75 s
                // in all, so the first step already goes past the tween.
                player->runAnimationsForSequenceIdTweenDuration(sequence->getSequenceId(), 0.1f);
                for (int i = 0; i < 3; ++i)
                    stage.director->step(0.25f);
            }
        }
        // Must come before the last step: the scene lets go of the tree first, and the drain then
        // releases what the pool still holds.
        root->removeFromParent();
    }
    stage.director->step(0); // drains the autorelease pool
    return 0;
}
