#pragma once
// The screens' way to the screen switcher, which sits above them: the switcher fills in the
// routes when it is made and empties them when it goes. A route taken while none is set logs
// and does nothing. Engine thread only.

#include <functional>

namespace engine {
class Node;
}

class ScreenRoutes {
public:
    using Route = std::function<void()>;
    // A switch that answers the page it landed on (none when it could not be built).
    using PageRoute = std::function<engine::Node*()>;

    struct Table {
        Route runMapView;
        Route runUnLockTalentView;
        Route runUnLockShopView;
        Route showLightTest;
        PageRoute runShopView;
        Route runUnLockEquipView;
    };

    // The battle's ways out: the map with the reward popup, the hangar and a replay.
    struct ResultTable {
        std::function<void(int coins, int gems, int type1, int type2, int type3, int lootType)> runMapView;
        Route runHangarView;
        std::function<void(int mapLevel)> runLevelView;
    };

    static void set(const Table& table);
    static void setResults(const ResultTable& table);
    // Empties both tables.
    static void clear();

    static void runMapView();
    static void runUnLockTalentView();
    static void runUnLockShopView();
    static void showLightTest();
    static void runMapView(int coins, int gems, int type1, int type2, int type3, int lootType);
    static void runHangarView();
    static void runLevelView(int mapLevel);
    // The tab bar with its shop page; answers the shop page (a ShopView).
    static engine::Node* runShopView();
    static void runUnLockEquipView();

private:
    static Table& table();
    static ResultTable& results();
};
