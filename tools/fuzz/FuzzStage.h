#pragma once
// What the particle fuzz targets share: a director with a 640 x 1280 view and a running scene,
// the log silenced, and the end of each input: the autorelease pool drained and the caches
// emptied of what nobody holds, so that one input's pictures do not count as leaked by the
// next.

#include "engine/engine.h"

struct FuzzStage {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = nullptr;

    FuzzStage() {
        engine::setLogSink([](const std::string&) {});
        auto* view = engine::GLView::create("fuzz");
        view->setFrameSize(640, 1280);
        view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->step(0);
    }
    // Puts node on the stage for frames steps of dt, then takes it off.
    void play(engine::Node* node, int frames, float dt) {
        if (!node) return;
        scene->addChild(node);
        for (int i = 0; i < frames; ++i)
            director->step(dt);
        node->removeFromParent();
    }
    void endInput() {
        director->step(0);
        engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        engine::TextureCache::getInstance()->removeUnusedTextures();
    }
};
