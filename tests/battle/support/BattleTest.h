#pragma once
// Tests of the battle's objects: the screens' fixture (a resource root of its own, scene files
// compiled from source text, a running scene) on a 640 x 1280 visible screen, with the render
// recorder and the shader programs as a new process has them.

#include <string>

#include "engine/engine.h"
#include "support/ScreenTest.h"

namespace battletest {

class BattleTest : public apptest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto* view = engine::GLView::create("battle");
        view->setFrameSize(640, 1280);
        view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
        engine::Director::getInstance()->setOpenGLView(view);
        engine::Director::getInstance()->getRenderer()->reset();
    }
    void TearDown() override {
        engine::Director::getInstance()->setOpenGLView(nullptr);
        ScreenTest::TearDown();
        engine::GLProgramState::removeUnusedGLProgramStates();
        engine::GLProgramCache::getInstance()->reset();
    }

    // A scene whose root binds a "collide_body" member with the given shape.
    static std::string sceneWithCollideBody(float x, float y, float width, float height, float anchorX,
                                            float anchorY, float rotation) {
        auto number = [](float v) { return std::to_string(v); };
        return R"({ "root": { "className": "WqCoreLayer", "children": [ { "className": "CCNode",
            "memberVarAssignmentType": 1, "memberVarAssignmentName": "collide_body", "properties": [
            { "name": "position", "type": "Position", "value": { "position": { "x": )" +
               number(x) + R"(, "y": )" + number(y) + R"( } } },
            { "name": "contentSize", "type": "Size", "value": { "size": { "width": )" +
               number(width) + R"(, "height": )" + number(height) + R"( } } },
            { "name": "anchorPoint", "type": "Point", "value": { "vec2": { "x": )" +
               number(anchorX) + R"(, "y": )" + number(anchorY) + R"( } } },
            { "name": "rotation", "type": "Degrees", "value": { "floatvalue": )" +
               number(rotation) + R"( } } ] } ] } })";
    }
    // A scene with a plain child and no "collide_body".
    static std::string sceneWithoutCollideBody() {
        return apptest::sceneSource("WqCoreLayer", {}, {apptest::memberNode("CCNode", "img_body")});
    }
    // One frame; the commands it recorded.
    const std::vector<engine::RecordedCommand>& frame() {
        engine::Director::getInstance()->step(1.0f / 60.0f);
        return engine::Director::getInstance()->getRenderer()->getRecordedCommands();
    }
};

} // namespace battletest
