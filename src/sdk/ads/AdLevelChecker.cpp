/*
 * Passes when the maximum level KorvathFile reports reaches the minimum, which itself counts: a
 * minimum of 10 passes at level 10.
 */
#include "sdk/ads/AdLevelChecker.h"

#include <new>

#include "sdk/core/KorvathFile.h"

namespace ad {

AdLevelChecker* AdLevelChecker::create() {
    auto* checker = new (std::nothrow) AdLevelChecker();
    if (checker) checker->autorelease();
    return checker;
}

bool AdLevelChecker::check() {
    return KorvathFile::getInstance()->getMaxLevel() >= _minimumLevel;
}

} // namespace ad
