#pragma once
// Two general helpers of the ad layer: the wall clock in milliseconds and a touch's hit test on
// a node.

#include <cstdint>

namespace engine {
class Node;
class Touch;
} // namespace engine

namespace ad {

class AdCommonUtils {
public:
    // Milliseconds since the epoch on the SDK's wall clock: whole seconds x 1000 plus the
    // microseconds / 1000.
    static int64_t millisecondNow();
    // Whether the touch lies inside the node's own rectangle, (0, 0) to the size of its
    // bounding box, in the node's local space.
    static bool isTouchInNode(const engine::Touch* touch, const engine::Node* node);
};

} // namespace ad
