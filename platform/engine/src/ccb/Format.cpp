/*
 * Describes the property types in one table, indexed by type number, that gives each a name and
 * the field layout of its encoded value. The lookups below read this table, so its order must
 * match the type numbers used in documents.
 */
#include "engine/ccb/Format.h"

#include <cstring>

namespace engine {
namespace ccb {
namespace {

// A layout has one character per field, in reading order: "ffb" is two floats and a byte, "sf?" a
// string, a float and a bool.
struct TypeInfo {
    const char* name;
    const char* layout; // null: not known to this reader
};

// Indexed by property type.
constexpr TypeInfo kTypes[kPropertyTypeCount] = {
    {"Position", "ffb"},
    {"Size", "ffb"},
    {"Point", "ff"},
    {"PointLock", "ff"},
    {"ScaleLock", "ffb"},
    {"Degrees", "f"},
    {"Integer", "i"},
    {"Float", "f"},
    {"FloatVar", "ff"},
    {"Check", "?"},
    {"SpriteFrame", "ss"},
    {"Texture", "s"},
    {"Byte", "b"},
    {"Color3", "bbb"},
    {"Color4FVar", "ffffffff"},
    {"Flip", "??"},
    {"BlendFunc", "ii"},
    {"FntFile", "s"},
    {"Text", "s"},
    {"FontTTF", "s"},
    {"IntegerLabeled", "i"},
    {"Block", "sb"},
    {"Animation", "i"},
    {"SubFile", "s"},
    {"String", "s"},
    {"BlockControl", "sbu"},
    {"FloatScale", "fb"},
    {"FloatXY", "ff"},
    {"SkelFrame", "sf?"},
    {"SpineSkel", "s"},
    {"SpineAtlas", "s"},
    {"Color4", "bbbb"},
    {"SeparatorCheck", "?"},
    {"MinMaxGradientData", nullptr},
    {"MinMaxCurveData", nullptr},
    {"EmissionData", nullptr},
    {"FloatXYZ", "fff"},
    {"MaterialFile", "s"},
};

} // namespace

// Null covers two cases: a number outside the table, and a listed type without a layout, such as
// MinMaxCurveData.
const char* valueLayout(int propertyType) {
    if (propertyType < 0 || propertyType >= kPropertyTypeCount) return nullptr;
    return kTypes[propertyType].layout;
}

// Position and ScaleLock keyframes drop the trailing type byte, so "ffb" becomes "ff". Size keeps
// its "ffb".
const char* keyframeLayout(int propertyType) {
    if (propertyType == toInt(PropertyType::Position) || propertyType == toInt(PropertyType::ScaleLock))
        return "ff";
    return valueLayout(propertyType);
}

const char* propertyTypeName(int propertyType) {
    if (propertyType < 0 || propertyType >= kPropertyTypeCount) return "";
    return kTypes[propertyType].name;
}

// Exact, case-sensitive match; a null or unknown name gives -1.
int propertyTypeFromName(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < kPropertyTypeCount; ++i)
        if (std::strcmp(kTypes[i].name, name) == 0) return i;
    return -1;
}

} // namespace ccb
} // namespace engine
