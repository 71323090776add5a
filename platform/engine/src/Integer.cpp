/*
 * Boxes an int in an autoreleased object, or null without memory.
 */
#include "engine/Integer.h"

#include <new>

namespace engine {

Integer* Integer::create(int value) {
    auto* box = new (std::nothrow) Integer(value);
    if (box) box->autorelease();
    return box;
}

} // namespace engine
