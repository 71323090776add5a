#pragma once
// What the particle fuzz targets add to the shared fuzz stage: a node played for a few frames,
// and the end of each input: the autorelease pool drained and the caches emptied of what
// nobody holds, so that one input's pictures do not count as leaked by the next.

#include "engine/engine.h"
#include "support/FuzzStage.h"

struct FuzzStage : fuzzsupport::Stage {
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
