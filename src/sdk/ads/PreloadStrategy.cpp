#include "sdk/ads/PreloadStrategy.h"

#include <new>

namespace ad {

PreloadStrategy* PreloadStrategy::create() {
    auto* strategy = new (std::nothrow) PreloadStrategy();
    if (strategy) strategy->autorelease();
    return strategy;
}

} // namespace ad
