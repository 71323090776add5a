/*
 * Creates named pools and manages the one reference each keeps to its preloader.
 */
#include "sdk/ads/AdPool.h"

#include <new>

#include "sdk/ads/AdPoolPreloader.h"

namespace ad {

AdPool* AdPool::create(const std::string& name) {
    auto* pool = new (std::nothrow) AdPool();
    if (!pool) return nullptr;
    pool->name = name;
    pool->autorelease();
    return pool;
}

AdPool::~AdPool() {
    if (preloader) preloader->release();
}

void AdPool::setPreloader(AdPoolPreloader* newPreloader) {
    // Retaining first keeps the preloader alive when the same one is set again.
    if (newPreloader) newPreloader->retain();
    if (preloader) preloader->release();
    preloader = newPreloader;
}

} // namespace ad
