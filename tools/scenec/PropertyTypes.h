#pragma once
// The property types 0 to 37 of scene files (the engine's list): their names, the Value
// alternative a node property of the type must carry, and the one a keyframe of the type must
// carry (none when the reader takes no value from such keyframes).

#include <string>

#include "engine/ccb/Format.h"
#include "scene/LumivexInfo.pb.h"

namespace scenec {

using ValueCase = LumivexInfo::Value::AttriCase;

struct PropertyTypeInfo {
    const char* name;
    ValueCase property; // alternative a node property of this type must hold
    bool intIsIndex;    // intvalue names a string-table entry rather than a number
    ValueCase keyframe; // alternative a keyframe must hold; ATTRI_NOT_SET: any, or none
};

class PropertyTypes {
public:
    static constexpr int kCount = engine::ccb::kPropertyTypeCount;
    static constexpr int kQORFile =
        engine::ccb::toInt(engine::ccb::PropertyType::SubFile); // names a sub-scene file

    // Null for a number outside 0 to 37.
    static const PropertyTypeInfo* find(int type);
    // The type named name (exact, case-sensitive), or -1.
    static int byName(const std::string& name);
    // Source-form name of a Value alternative ("intvalue", "vec2", ...), or "" for none.
    static const char* caseName(ValueCase c);
    static ValueCase caseByName(const std::string& name);
};

} // namespace scenec
