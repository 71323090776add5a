#include "ui/ScreenRoutes.h"

#include "engine/Log.h"

namespace {
void take(const ScreenRoutes::Route& route, const char* name) {
    if (route)
        route();
    else
        engine::log("【界面】no screen switcher for %s", name);
}
} // namespace

ScreenRoutes::Table& ScreenRoutes::table() {
    static Table routes;
    return routes;
}

void ScreenRoutes::set(const Table& routes) {
    table() = routes;
}

void ScreenRoutes::clear() {
    table() = Table();
}

void ScreenRoutes::runMapView() {
    take(table().runMapView, "runMapView");
}
void ScreenRoutes::runUnLockTalentView() {
    take(table().runUnLockTalentView, "runUnLockTalentView");
}
void ScreenRoutes::runUnLockShopView() {
    take(table().runUnLockShopView, "runUnLockShopView");
}
void ScreenRoutes::showLightTest() {
    take(table().showLightTest, "showLightTest");
}
engine::Node* ScreenRoutes::runShopView() {
    if (table().runShopView) return table().runShopView();
    engine::log("【界面】no screen switcher for %s", "runShopView");
    return nullptr;
}
