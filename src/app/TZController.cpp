#include "app/TZController.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// A new scene holding the root replaces the running one (or starts the director).
void runInNewScene(engine::Node* root) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root, 0);
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

} // namespace

void TZController::runMapView() {
    engine::log("【界面】地图界面");
    // The tab bar's screen is read from its scene file once the screens can be loaded; its
    // place in the scene is held by a plain layer of the same name.
    engine::Layer* downbar = engine::Layer::create();
    downbar->setName("downbar");
    runInNewScene(downbar);
}
