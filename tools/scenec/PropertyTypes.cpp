/*
 * Joins the engine's property type numbers to the value alternatives that scene files must use for
 * them. A constant table holds the rules, and a check at compile time ties its rows to the
 * engine's order. On first use the rows are combined with the type names into the table that find
 * and byName read. A second table translates between value alternatives and their source names.
 */
#include "PropertyTypes.h"

#include <array>
#include <cstring>

namespace scenec {

namespace {

using V = LumivexInfo::Value;
using T = engine::ccb::PropertyType;
constexpr ValueCase kNone = V::ATTRI_NOT_SET;

// Scene sources name the sub-scene type after its host; every other type keeps the engine's
// name.
constexpr const char* kQORFileName = "QORFile";

// Holds the rules without the type's name, which types() adds. The index flag has a meaning only
// where the property alternative is kIntvalue.
struct Alternatives {
    T type;
    ValueCase property;
    bool intIsIndex;
    ValueCase keyframe;
};

// One row per type, in the engine's order.
constexpr Alternatives kAlternatives[] = {
    {T::Position, V::kPosition, false, V::kVec2},
    {T::Size, V::kSize, false, kNone},
    {T::Point, V::kVec2, false, V::kVec2},
    {T::PointLock, V::kVec2, false, kNone},
    {T::ScaleLock, V::kVec2, false, V::kVec2},
    {T::Degrees, V::kFloatvalue, false, V::kFloatvalue},
    {T::Integer, V::kIntvalue, false, kNone},
    {T::Float, V::kFloatvalue, false, kNone},
    {T::FloatVar, V::kVec2, false, V::kVec2},
    {T::Check, V::kBoolvalue, false, V::kBoolvalue},
    {T::SpriteFrame, V::kSpriteframe, false, V::kSpriteframe},
    {T::Texture, V::kIntvalue, true, kNone},
    {T::Byte, V::kIntvalue, false, V::kIntvalue},
    {T::Color3, V::kColor3, false, V::kColor3},
    // Keyframes of this type are read and their value dropped.
    {T::Color4FVar, V::kColor4Fvar, false, kNone},
    {T::Flip, V::kFlip, false, kNone},
    {T::BlendFunc, V::kMode, false, kNone},
    {T::FntFile, V::kIntvalue, true, kNone},
    {T::Text, V::kIntvalue, true, kNone},
    {T::FontTTF, V::kIntvalue, true, kNone},
    {T::IntegerLabeled, V::kIntvalue, false, kNone},
    {T::Block, V::kBlock, false, kNone},
    {T::Animation, V::kIntvalue, false, V::kIntvalue},
    {T::SubFile, V::kIntvalue, true, kNone},
    {T::String, V::kIntvalue, true, kNone},
    {T::BlockControl, V::kBlockControl, false, kNone},
    {T::FloatScale, V::kFloatvalue, false, kNone},
    {T::FloatXY, V::kVec2, false, V::kVec2},
    {T::SkelFrame, V::kSkelframe, false, V::kSkelframe},
    {T::SpineSkel, V::kIntvalue, true, kNone},
    {T::SpineAtlas, V::kIntvalue, true, kNone},
    {T::Color4, V::kColor4, false, kNone},
    {T::SeparatorCheck, V::kBoolvalue, false, kNone},
    {T::MinMaxGradientData, V::kMinmaxgradientdata, false, kNone},
    {T::MinMaxCurveData, V::kMinmaxcurvedata, false, kNone},
    {T::EmissionData, V::kEmissiondata, false, kNone},
    {T::FloatXYZ, V::kVec3, false, kNone},
    {T::MaterialFile, V::kIntvalue, true, kNone},
};

// Lookups go by position, so a row in the wrong place would give its rules to another type. The
// count is compared first, which keeps the loop inside the array.
constexpr bool alternativesInOrder() {
    if (sizeof(kAlternatives) / sizeof(kAlternatives[0]) != PropertyTypes::kCount) return false;
    for (int i = 0; i < PropertyTypes::kCount; ++i)
        if (engine::ccb::toInt(kAlternatives[i].type) != i) return false;
    return true;
}
static_assert(alternativesInOrder(), "one row per property type, in the engine's order");

// The table is built on the first call and lives until the program ends, so pointers to its
// entries may be kept.
const PropertyTypeInfo* types() {
    static const auto table = [] {
        std::array<PropertyTypeInfo, PropertyTypes::kCount> t{};
        for (int i = 0; i < PropertyTypes::kCount; ++i) {
            const Alternatives& a = kAlternatives[i];
            // As byName searches these names, "QORFile" is what finds SubFile.
            const char* name = a.type == T::SubFile ? kQORFileName : engine::ccb::propertyTypeName(i);
            t[i] = PropertyTypeInfo{name, a.property, a.intIsIndex, a.keyframe};
        }
        return t;
    }();
    return table.data();
}

// Indexed by field number of the alternative.
const char* const kCaseNames[] = {
    "",
    "intvalue",
    "floatvalue",
    "boolvalue",
    "bytesvalue",
    "position",
    "size",
    "spriteframe",
    "color3",
    "color4fvar",
    "flip",
    "mode",
    "block",
    "block_control",
    "vec2",
    "skelframe",
    "vec3",
    "color4",
    "minmaxgradientdata",
    "minmaxcurvedata",
    "emissiondata",
};
// The position in the list is the field number in both directions, so a new alternative needs its
// name at exactly that index: "floatvalue" at 2 stands for field 2.
constexpr int kCaseCount = sizeof(kCaseNames) / sizeof(kCaseNames[0]);

} // namespace

// The range test comes before the indexing, so type numbers taken straight from a file may be
// passed in.
const PropertyTypeInfo* PropertyTypes::find(int type) {
    return type >= 0 && type < kCount ? &types()[type] : nullptr;
}

int PropertyTypes::byName(const std::string& name) {
    for (int i = 0; i < kCount; ++i)
        if (name == types()[i].name) return i;
    return -1;
}

// A number beyond the name list gives "", just like an unset value.
const char* PropertyTypes::caseName(ValueCase c) {
    const int n = static_cast<int>(c);
    return n >= 0 && n < kCaseCount ? kCaseNames[n] : "";
}

ValueCase PropertyTypes::caseByName(const std::string& name) {
    // Starts at 1 because entry 0 is the unset case; an empty or unknown name ends at kNone.
    for (int i = 1; i < kCaseCount; ++i)
        if (name == kCaseNames[i]) return static_cast<ValueCase>(i);
    return kNone;
}

} // namespace scenec
