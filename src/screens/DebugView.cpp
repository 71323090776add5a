/*
 * Turns the panel's buttons into calls on the player data, the plane settings and the screen
 * routes. Button names are matched to methods through one table, and the panel keeps no state of
 * its own.
 */
#include "screens/DebugView.h"

#include <cstring>

#include "base/DataManager.h"
#include "base/PlaneConfig.h"
#include "ui/ScreenRoutes.h"

DebugView* DebugView::create() {
    return engine::createWithInit<DebugView>();
}

QORControlHandler DebugView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    using Handler = void (DebugView::*)(engine::Ref*, int);
    // A new button needs a row here with the exact selector name, since the names are compared
    // letter by letter.
    static const struct {
        const char* name;
        Handler handler;
    } handlers[] = {
        {"onChangeGroup1", &DebugView::onChangeGroup1},
        {"onChangeGroup2", &DebugView::onChangeGroup2},
        {"onChangeSafe", &DebugView::onChangeSafe},
        {"onShowLightShader", &DebugView::onShowLightShader},
        {"onShowCameraShake", &DebugView::onShowCameraShake},
        {"onPlay", &DebugView::onPlay},
    };
    // Only selectors aimed at this panel are looked up; whatever finds no row goes on to the base
    // class.
    if (target == this && selectorName)
        for (const auto& h : handlers)
            if (std::strcmp(selectorName, h.name) == 0) return controlHandler(h.handler);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void DebugView::onChangeGroup1(engine::Ref*, int) {
    // DownBarView wants its map notice only in group 1.
    DataManager::getInstance()->setUsrGroup(1);
}

void DebugView::onChangeGroup2(engine::Ref*, int) {
    DataManager::getInstance()->setUsrGroup(2);
}

void DebugView::onChangeSafe(engine::Ref*, int) {
    PlaneConfig::setPlaneSafe(true);
}

void DebugView::onShowLightShader(engine::Ref*, int) {
    ScreenRoutes::showLightTest();
}

void DebugView::onShowCameraShake(engine::Ref*, int) {}

void DebugView::onPlay(engine::Ref*, int) {
    ScreenRoutes::runMapView();
}

DebugViewLoader* DebugViewLoader::loader() {
    // A failed allocation gives null instead of an exception. The new loader goes to the
    // autorelease pool, so whoever keeps it must retain it.
    auto* loader = new (std::nothrow) DebugViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

DebugViewLoader::~DebugViewLoader() = default;

engine::Node* DebugViewLoader::createNode(engine::Node*, QORReader*) {
    return DebugView::create();
}
