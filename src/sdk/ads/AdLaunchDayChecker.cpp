/*
 * Compares the launch day, asked for at each check, with a minimum: 3 fails on days 1 and 2.
 */
#include "sdk/ads/AdLaunchDayChecker.h"

#include <new>

#include "sdk/Tool/KorvathTool.h"

namespace ad {

AdLaunchDayChecker* AdLaunchDayChecker::create() {
    auto* checker = new (std::nothrow) AdLaunchDayChecker();
    if (checker) checker->autorelease();
    return checker;
}

bool AdLaunchDayChecker::check() {
    return KorvathTool::getIntervalDayForFirstLaunch() >= _minimumDay;
}

} // namespace ad
