// The sample SDK views, compiled from their sources, read into an owner that takes their
// named nodes.
#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "CcbCompiler.h"
#include "engine/engine.h"
#include "engine/ccb/AnimationManager.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/NodeLoaderLibrary.h"
#include "engine/ccb/Reader.h"

namespace {

using namespace engine;

class ViewOwner : public Node, public ccb::MemberVariableAssigner {
public:
    static ViewOwner* create() { return createWithInit<ViewOwner>(); }
    bool onAssignMemberVariable(Ref*, const std::string& name, Node* node) override {
        members.emplace_back(name, node->getDescription());
        return true;
    }
    std::vector<std::pair<std::string, std::string>> members;
};

std::vector<uint8_t> compileSample(const std::string& name) {
    std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/ccbi/" + name + ".json");
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> bytes;
    std::vector<std::string> errors;
    EXPECT_TRUE(ccbc::CcbCompiler::compileToBytes(source, bytes, errors)) << name;
    return bytes;
}

struct Sample {
    const char* name;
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
    director->step(0);

    const Sample samples[] = {
        {"QorInterstitialAd",
         {{"_background", "LayerColor"},
          {"_panel", "Node"},
          {"_adImage", "Sprite"},
          {"_title", "Label"},
          {"_installButton", "ControlButton"},
          {"_closeButton", "ControlButton"}},
         "Show"},
        {"KorvathTableViewLayer",
         {{"_frame", "Scale9Sprite"},
          {"_title", "Label"},
          {"_tableContainer", "Node"},
          {"_closeButton", "ControlButton"}},
         "Show"},
        {"KorvathTableViewCell",
         {{"_icon", "Sprite"}, {"_name", "Label"}, {"_desc", "Label"}, {"_installButton", "ControlButton"}},
         ""},
    };
    for (const Sample& sample : samples) {
        ViewOwner* owner = ViewOwner::create();
        auto* reader = ccb::Reader::create(ccb::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
        auto bytes = std::make_shared<const Data>(compileSample(sample.name));
        Node* root = reader->readNodeGraphFromData(bytes, owner, director->getWinSize());
        ASSERT_NE(root, nullptr) << sample.name;
        EXPECT_EQ(owner->members, sample.members) << sample.name;
        if (*sample.sequence) {
            scene->addChild(root);
            ccb::AnimationManager* player = ccb::AnimationManager::fromNode(root);
            ASSERT_NE(player, nullptr);
            player->runAnimationsForSequenceNamed(sample.sequence);
            for (int i = 0; i < 30; ++i)
                director->step(1.0f / 60);
            EXPECT_EQ(player->getLastCompletedSequenceName(), sample.sequence) << sample.name;
        }
    }
    director->reset();
}

} // namespace
