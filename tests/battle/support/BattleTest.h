#pragma once
// Tests of the battle's objects: the screens' fixture (a resource root of its own, scene files
// compiled from source text, a running scene) on a 640 x 1280 visible screen, with the render
// recorder and the shader programs as a new process has them.

#include <filesystem>
#include <string>
#include <vector>

#include "numbertext/NumberText.h"
#include "SceneTool.h"
#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "base/PlaneConfig.h"
#include "battle/LevelManager.h"
#include "engine/engine.h"
#include "scene/QORAnimationManager.h"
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
        PlaneConfig::setGroundMoveSpd(60);
        PlaneConfig::setMaskMoveSpd(30);
        PlaneConfig::setShowCollide(false);
        LevelManager::getInstance()->setState(BattleState::None);
        engine::Director::getInstance()->setOpenGLView(nullptr);
        ScreenTest::TearDown();
        engine::GLProgramState::removeUnusedGLProgramStates();
        engine::GLProgramCache::getInstance()->reset();
    }

    // A scene whose root binds a "collide_body" member with the given shape.
    static std::string sceneWithCollideBody(float x, float y, float width, float height, float anchorX,
                                            float anchorY, float rotation) {
        auto number = [](float v) { return numbertext::fixed(v); };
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
    // The battle's scene files as the sample content has them, with the overlays the battle
    // opens, its background pictures (a ground tile 128 high) and the super timer's frame.
    // Scene files of the sample content compiled into the resource root (sub-scenes first).
    void putContentScenes(const std::vector<std::string>& names) {
        const std::filesystem::path scenes =
            std::filesystem::path(MERIVAND_SOURCE_DIR) / "content" / "scenes";
        for (const std::string& name : names) {
            scenec::Diagnostics diag;
            scenec::CompileOptions options;
            options.sceneDirs = {scenes};
            ASSERT_TRUE(scenec::SceneTool::compileFile(scenes / (name + ".json"), root + name + ".lumivex",
                                                       options, diag))
                << name << ": " << diag.text();
        }
    }
    void putBattleContent() {
        putContentScenes({"inGame_UI_topbar", "inGame_UI_percent", "inGame_UI_3s1Percent", "inGame_UI_bossHp",
                          "inGame_UI_sBar", "inGame_number", "topbar", "inGame_start", "inGame_jet_in",
                          "loading", "outGame_ADbackgame", "outGame_save"});
        putScene("outGame_pause", apptest::sceneSource("GamePauseView", {}));
        putScene("inGame_3s1_tech", apptest::sceneSource("inGameSelectTechView", {{"anim_1", 0.5f}}));
        putScene("v3_inGame_3s1", apptest::sceneSource("InGameSelectSkillView", {}));
        for (const std::string& picture :
             {PlaneConfig::getMap1(1), PlaneConfig::getMap2(1), PlaneConfig::getMap1(5),
              PlaneConfig::getMap2(5), PlaneConfig::getMapMask()})
            put(picture, png(64, 128, engine::Color4B(40, 60, 80, 255)));
        put("ingame_maxtime_2.png", png(96, 96, engine::Color4B(240, 160, 32, 255)));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("ingame_maxtime_2.png", engine::Rect(0, 0, 96, 96)),
            "ingame_maxtime_2.png");
        analytics::AnalyticsKit::getInstance()->reset();
    }
    // A normal-enemy file "<file>.json" of one enemy (scene "<file>_enemy") that loops its path
    // for ever: its wave lasts until the test ends it.
    void putStayingEnemy(const std::string& file) {
        putScene(file + "_enemy", apptest::sceneSource("WqCoreLayer", {{"normalloop", 1}, {"die", 0.5f}},
                                                       {apptest::memberNode("CCNode", "collide_1")}));
        put(file + ".json", R"({"normal": [{"common": {"type": 3, "ccb": ")" + file + R"(_enemy", "hp": 10},
            "fire": {"fire": false, "fire_delay": 0, "fire_loop": false, "fire_loopTime": 0, "bullet_spd": 5},
            "attack": {"hit_attack": false, "attack": false, "attack_delay": 0, "attack_loopTime": 0},
            "path": {"isCuver": false, "loopPath": true, "durationMove": 4, "delayTimeStart": 0, "totalPaths": 2,
                     "x0": -2, "y0": 4, "x1": 2, "y1": 4}}]})");
    }
    // A battle of the map level with the battle scene running; the state as a wave start
    // leaves it.
    LevelManager* startBattle(int mapLevel = 1) {
        LevelManager* director = LevelManager::getInstance();
        director->startGame(0, mapLevel, 1);
        engine::Director::getInstance()->step(0);
        director->setState(BattleState::Fighting);
        return director;
    }
    // The name of the timeline a layer plays ("" when none).
    static std::string playing(WqCoreLayer* layer) {
        const char* name = layer && layer->getAnimationManager()
                               ? layer->getAnimationManager()->getRunningSequenceName()
                               : nullptr;
        return name ? name : "";
    }
    // The battle scene's child at that z-order whose class is T (none when there is none).
    template <typename T> static T* childAt(engine::Node* parent, int zOrder) {
        if (!parent) return nullptr;
        for (engine::Node* child : parent->getChildren())
            if (child->getLocalZOrder() == zOrder)
                if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    static size_t eventCount(const std::string& name) {
        return analytics::AnalyticsKit::getInstance()->getEvents(name).size();
    }

    // One frame; the commands it recorded.
    const std::vector<engine::RecordedCommand>& frame() {
        engine::Director::getInstance()->step(1.0f / 60.0f);
        return engine::Director::getInstance()->getRenderer()->getRecordedCommands();
    }
};

} // namespace battletest
