// The sample SDK views, compiled from their sources: each root is the class its SDK view
// registers, and the named nodes the view binds reach the reader's assigner.
#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "CcbCompiler.h"
#include "engine/engine.h"
#include "engine/ccb/AnimationManager.h"
#include "engine/ccb/LayerLoader.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/NodeLoader.h"
#include "engine/ccb/NodeLoaderLibrary.h"
#include "engine/ccb/Reader.h"

namespace {

using namespace engine;

// Stands in for a view's owner: it keeps each name offered with the kind of node behind it, in the
// order the reader offers them.
class ViewOwner : public Node, public ccb::MemberVariableAssigner {
public:
    static ViewOwner* create() { return createWithInit<ViewOwner>(); }
    // The target is ignored, so bindings meant for the root are recorded just like those for the
    // owner; true reports the member as taken.
    bool onAssignMemberVariable(Ref*, const std::string& name, Node* node) override {
        members.emplace_back(name, node->getDescription());
        return true;
    }
    std::vector<std::pair<std::string, std::string>> members;
};

// A file that cannot be opened reads as empty text, so it shows up as a failed compile under the
// sample's name.
std::vector<uint8_t> compileSample(const std::string& name) {
    std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/ccbi/" + name + ".json");
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> bytes;
    std::vector<std::string> errors;
    EXPECT_TRUE(ccbc::CcbCompiler::compileToBytes(source, bytes, errors)) << name;
    return bytes;
}

struct Sample {
    const char* name;                                         // the file and its root's class
    // The order is part of the expectation, as the whole list is compared at once.
    std::vector<std::pair<std::string, std::string>> members; // name, node kind; parents first
    const char* sequence;                                     // "" for none
};

TEST(SampleViews, EachViewBindsItsNamedNodesIntoItsOwner) {
    Director* director = Director::getInstance();
    director->reset();
    auto* view = GLView::create("test");
    view->setFrameSize(640, 1280);
    view->setDesignResolutionSize(640, 1280, ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    // A step of no time lets the director take up the scene without moving the clock on.
    director->step(0);

    const Sample samples[] = {
        {"QorInterstitialAd",
         {{"ndBg", "LayerColor"},
          {"layerWrapper", "Layer"},
          {"nodeTableView", "Node"},
          {"btnDownload", "ControlButton"},
          {"btnClose", "ControlButton"}},
         "close"},
        {"KorvathTableViewLayer", {{"nodeSlide", "Node"}}, "open"},
        {"KorvathTableViewCell", {{"nodeIconAd", "Node"}}, ""},
    };
    for (const Sample& sample : samples) {
        ViewOwner* owner = ViewOwner::create();
        // A new library for each sample, with the three root classes added to the default loaders:
        // two load as layers, the cell as a plain node.
        ccb::NodeLoaderLibrary* library = ccb::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->registerNodeLoader("QorInterstitialAd", ccb::LayerLoader::create());
        library->registerNodeLoader("KorvathTableViewLayer", ccb::LayerLoader::create());
        library->registerNodeLoader("KorvathTableViewCell", ccb::NodeLoader::create());
        // The views bind their members on the root, the reader's assigner hears them here.
        auto* reader = ccb::Reader::create(library, owner);
        auto bytes = std::make_shared<const Data>(compileSample(sample.name));
        Node* root = reader->readNodeGraphFromData(bytes, nullptr, director->getWinSize());
        ASSERT_NE(root, nullptr) << sample.name;
        // Exact equality, so an extra binding, a missing one, a different node kind or a changed
        // order all fail.
        EXPECT_EQ(owner->members, sample.members) << sample.name;
        // An empty name has the terminator as its first character, so a view without a sequence
        // skips the animation part.
        if (*sample.sequence) {
            // The root joins the running scene so that the director's steps drive its animation.
            scene->addChild(root);
            ccb::AnimationManager* player = ccb::AnimationManager::fromNode(root);
            ASSERT_NE(player, nullptr);
            player->runAnimationsForSequenceNamed(sample.sequence);
            // Thirty frames make half a second, within which the named sequence has to finish for
            // the check below to pass.
            for (int i = 0; i < 30; ++i)
                director->step(1.0f / 60);
            EXPECT_EQ(player->getLastCompletedSequenceName(), sample.sequence) << sample.name;
        }
    }
    // Clears the view and scene set up above, so the next test does not inherit them.
    director->reset();
}

} // namespace
