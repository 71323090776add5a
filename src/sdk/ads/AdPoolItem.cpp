/*
 * Makes filled, autoreleased items, null when allocation fails; a caller that keeps one must
 * retain it.
 */
#include "sdk/ads/AdPoolItem.h"

#include <new>

namespace ad {

AdPoolItem* AdPoolItem::create(const std::string& adKey, const std::string& poolName, int32_t value) {
    auto* item = new (std::nothrow) AdPoolItem();
    if (!item) return nullptr;
    item->adKey = adKey;
    item->poolName = poolName;
    item->value = value;
    item->autorelease();
    return item;
}

} // namespace ad
