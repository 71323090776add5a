/*
 * Converts the SDK clock to integer milliseconds and hit-tests touches in a node's local space.
 */
#include "sdk/ads/AdCommonUtils.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/Touch.h"
#include "sdk/core/KorvathSystem.h"

namespace ad {

int64_t AdCommonUtils::millisecondNow() {
    // Rounded to microseconds first, then cut to milliseconds: 1.2345678 s becomes 1234568, then 1
    // * 1000 + 234 = 1234.
    const int64_t micros = std::llround(KorvathSystem::wallClock() * 1e6);
    const int64_t seconds = micros / 1000000;
    return seconds * 1000 + (micros % 1000000) / 1000;
}

bool AdCommonUtils::isTouchInNode(const engine::Touch* touch, const engine::Node* node) {
    if (!touch || !node) return false;
    const engine::Vec2 local = node->convertToNodeSpace(touch->getLocation());
    const engine::Size size = node->getBoundingBox().size;
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

} // namespace ad
