/*
 * Creates autoreleased properties with their name and type already set; a caller that keeps one
 * must retain it.
 */
#include "engine/ccb/SequenceProperty.h"

namespace engine {
namespace ccb {

SequenceProperty* SequenceProperty::create(const std::string& name, int type) {
    auto* property = new (std::nothrow) SequenceProperty();
    if (!property) return nullptr;
    property->_name = name;
    property->_type = type;
    property->autorelease();
    return property;
}

} // namespace ccb
} // namespace engine
