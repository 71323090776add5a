#pragma once
// The screens' way to the screen switcher, which sits above them: the switcher fills in the
// routes when it is made and empties them when it goes. A route taken while none is set logs
// and does nothing. Engine thread only.

#include <functional>

class ScreenRoutes {
public:
    using Route = std::function<void()>;

    struct Table {
        Route runMapView;
        Route runUnLockTalentView;
        Route runUnLockShopView;
        Route showLightTest;
    };

    static void set(const Table& table);
    static void clear();

    static void runMapView();
    static void runUnLockTalentView();
    static void runUnLockShopView();
    static void showLightTest();

private:
    static Table& table();
};
