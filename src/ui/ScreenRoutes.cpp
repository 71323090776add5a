/*
 * Forwards screen changes to functions installed from outside, so callers need not know the
 * switcher. The routes live in two tables that are installed separately, one for general screens
 * and one for the ways out of a battle, and clear resets both. Most calls go through take, which
 * runs the route or logs its name.
 */
#include "ui/ScreenRoutes.h"

#include "engine/Log.h"

namespace {
template <typename Route, typename... Args> void take(const Route& route, const char* name, Args... args) {
    if (route)
        route(args...);
    else
        engine::log("【界面】no screen switcher for %s", name);
}
} // namespace

ScreenRoutes::Table& ScreenRoutes::table() {
    // Built on first use, so the table exists however early a route is set or taken.
    static Table routes;
    return routes;
}

ScreenRoutes::ResultTable& ScreenRoutes::results() {
    static ResultTable routes;
    return routes;
}

void ScreenRoutes::set(const Table& routes) {
    // Replaces the whole table: a route left empty in the new one is unset, even if it was set
    // before.
    table() = routes;
}

void ScreenRoutes::setResults(const ResultTable& routes) {
    results() = routes;
}

void ScreenRoutes::clear() {
    table() = Table();
    results() = ResultTable();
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

// Uses the battle table, while the overload without arguments uses the general one, so either can
// be set without the other.
void ScreenRoutes::runMapView(int coins, int gems, int type1, int type2, int type3, int lootType) {
    take(results().runMapView, "runMapView", coins, gems, type1, type2, type3, lootType);
}
void ScreenRoutes::runHangarView() {
    take(results().runHangarView, "runHangarView");
}
void ScreenRoutes::runLevelView(int mapLevel) {
    take(results().runLevelView, "runLevelView", mapLevel);
}
engine::Node* ScreenRoutes::runShopView() {
    // Written out because take returns nothing and this route must hand back the page.
    if (table().runShopView) return table().runShopView();
    engine::log("【界面】no screen switcher for %s", "runShopView");
    return nullptr;
}
void ScreenRoutes::runUnLockEquipView() {
    take(table().runUnLockEquipView, "runUnLockEquipView");
}
