// Feeds arbitrary bytes to the particle property-list reader as a downloaded effect would
// arrive: parsed, turned into the engine's particle node and the game's forked one, each put on
// the stage for a few frames and drawn.
#include <cstddef>
#include <cstdint>

#include "base/VktParticleSystemQuad.h"
#include "engine/engine.h"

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
    void play(Node* node) {
        if (!node) return;
        scene->addChild(node);
        for (int i = 0; i < 3; ++i)
            director->step(0.1f);
        node->removeFromParent();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    const ValueMap list =
        FileUtils::getInstance()->getValueMapFromData(reinterpret_cast<const char*>(data), size);
    auto* engineNode = new ParticleSystemQuad();
    if (engineNode->initWithDictionary(list)) {
        engineNode->autorelease();
        stage.play(engineNode);
    } else {
        delete engineNode;
    }
    stage.play(VktParticleSystemQuad::create(list));
    stage.director->step(0); // drains the autorelease pool
    // The caches keep what an input loaded; emptied, so that one input's pictures do not
    // count as leaked by the next.
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
    return 0;
}
