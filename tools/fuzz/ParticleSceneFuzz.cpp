// Feeds arbitrary bytes to the scene reader with the particle library's loader in its library,
// as a scene file of particle effects: read, put on the stage, stepped and drawn a few frames.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/engine.h"
#include "scene/NodeLoaderLibrary.h"
#include "scene/QORReader.h"

namespace {

using namespace engine;

struct Stage {
    Director* director = Director::getInstance();
    Scene* scene = nullptr;

    Stage() {
        setLogSink([](const std::string&) {});
        auto* view = GLView::create("fuzz");
        view->setFrameSize(640, 1280);
        view->setDesignResolutionSize(640, 1280, ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        scene = Scene::create();
        director->runWithScene(scene);
        director->step(0);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    auto bytes = std::make_shared<const Data>(data, data + size);
    auto* reader = new QORReader(NodeLoaderLibrary::getInstance());
    reader->autorelease();
    Node* root = reader->readNodeGraphFromData(bytes, nullptr, stage.director->getWinSize());
    if (root) {
        stage.scene->addChild(root);
        for (int i = 0; i < 5; ++i)
            stage.director->step(0.05f);
        root->removeFromParent();
    }
    stage.director->step(0); // drains the autorelease pool
    // The caches keep what an input loaded; emptied, so that one input's pictures do not
    // count as leaked by the next.
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
    return 0;
}
