#include "PropertyTypes.h"

#include <cstring>

namespace scenec {

namespace {

using V = LumivexInfo::Value;
constexpr ValueCase kNone = V::ATTRI_NOT_SET;

const PropertyTypeInfo kTypes[PropertyTypes::kCount] = {
    {"Position", V::kPosition, false, V::kVec2},
    {"Size", V::kSize, false, kNone},
    {"Point", V::kVec2, false, V::kVec2},
    {"PointLock", V::kVec2, false, kNone},
    {"ScaleLock", V::kVec2, false, V::kVec2},
    {"Degrees", V::kFloatvalue, false, V::kFloatvalue},
    {"Integer", V::kIntvalue, false, kNone},
    {"Float", V::kFloatvalue, false, kNone},
    {"FloatVar", V::kVec2, false, V::kVec2},
    {"Check", V::kBoolvalue, false, V::kBoolvalue},
    {"SpriteFrame", V::kSpriteframe, false, V::kSpriteframe},
    {"Texture", V::kIntvalue, true, kNone},
    {"Byte", V::kIntvalue, false, V::kIntvalue},
    {"Color3", V::kColor3, false, V::kColor3},
    // Keyframes of this type are read and their value dropped.
    {"Color4FVar", V::kColor4Fvar, false, kNone},
    {"Flip", V::kFlip, false, kNone},
    {"BlendFunc", V::kMode, false, kNone},
    {"FntFile", V::kIntvalue, true, kNone},
    {"Text", V::kIntvalue, true, kNone},
    {"FontTTF", V::kIntvalue, true, kNone},
    {"IntegerLabeled", V::kIntvalue, false, kNone},
    {"Block", V::kBlock, false, kNone},
    {"Animation", V::kIntvalue, false, V::kIntvalue},
    {"QORFile", V::kIntvalue, true, kNone},
    {"String", V::kIntvalue, true, kNone},
    {"BlockControl", V::kBlockControl, false, kNone},
    {"FloatScale", V::kFloatvalue, false, kNone},
    {"FloatXY", V::kVec2, false, V::kVec2},
    {"SkelFrame", V::kSkelframe, false, V::kSkelframe},
    {"SpineSkel", V::kIntvalue, true, kNone},
    {"SpineAtlas", V::kIntvalue, true, kNone},
    {"Color4", V::kColor4, false, kNone},
    {"SeparatorCheck", V::kBoolvalue, false, kNone},
    {"MinMaxGradientData", V::kMinmaxgradientdata, false, kNone},
    {"MinMaxCurveData", V::kMinmaxcurvedata, false, kNone},
    {"EmissionData", V::kEmissiondata, false, kNone},
    {"FloatXYZ", V::kVec3, false, kNone},
    {"MaterialFile", V::kIntvalue, true, kNone},
};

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
constexpr int kCaseCount = sizeof(kCaseNames) / sizeof(kCaseNames[0]);

} // namespace

const PropertyTypeInfo* PropertyTypes::find(int type) {
    return type >= 0 && type < kCount ? &kTypes[type] : nullptr;
}

int PropertyTypes::byName(const std::string& name) {
    for (int i = 0; i < kCount; ++i)
        if (name == kTypes[i].name) return i;
    return -1;
}

const char* PropertyTypes::caseName(ValueCase c) {
    const int n = static_cast<int>(c);
    return n >= 0 && n < kCaseCount ? kCaseNames[n] : "";
}

ValueCase PropertyTypes::caseByName(const std::string& name) {
    for (int i = 1; i < kCaseCount; ++i)
        if (name == kCaseNames[i]) return static_cast<ValueCase>(i);
    return kNone;
}

} // namespace scenec
