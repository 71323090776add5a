#pragma once
// Each engine test starts from a fresh director: no scene, empty scheduler, clock at zero,
// a 640 x 1280 fixed-width view.

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace enginetest {

constexpr float kFrame = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = engine::Director::getInstance();
        director->reset();
        auto* view = engine::GLView::create("test");
        view->setFrameSize(640, 1280);
        view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
    }
    void TearDown() override { director->reset(); }

    void steps(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i)
            director->step(dt);
    }

    engine::Director* director = nullptr;
};

// An engine test with an empty scene already running (one frame stepped).
class RunningSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        steps(1);
    }

    engine::Scene* scene = nullptr;
};

// The same with one plain node in the running scene.
class RunningNodeTest : public RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        node = engine::Node::create();
        scene->addChild(node);
    }

    engine::Node* node = nullptr;
};

// Counts live instances so tests can see when the tree is freed.
class CountedNode : public engine::Node {
public:
    static int alive;
    static CountedNode* create() { return engine::createWithInit<CountedNode>(); }
    CountedNode() { ++alive; }
    ~CountedNode() override { --alive; }
};

} // namespace enginetest
