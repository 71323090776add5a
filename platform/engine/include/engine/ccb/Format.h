#pragma once
// Numbers of the ".ccbi" encoding (the whole encoding is described in ccb-format.md next to
// the engine's sources).

#include <cstdint>

namespace engine {
namespace ccb {

constexpr uint8_t kMagic[4] = {0x89, 'S', 'C', 'B'};
constexpr uint32_t kVersion = 1;

// Outside input may be deep or self-including; both are cut off well before the stack is.
constexpr int kMaxNodeDepth = 64;
constexpr int kMaxSubFileDepth = 8;
// Sub-files one top-level read may open in all (a file that names itself many times would
// otherwise multiply at every level).
constexpr int kMaxSubFileReads = 128;

// Property types, numbered as in the encoding.
enum class PropertyType : int {
    Position = 0,
    Size = 1,
    Point = 2,
    PointLock = 3,
    ScaleLock = 4,
    Degrees = 5,
    Integer = 6,
    Float = 7,
    FloatVar = 8,
    Check = 9,
    SpriteFrame = 10,
    Texture = 11,
    Byte = 12,
    Color3 = 13,
    Color4FVar = 14,
    Flip = 15,
    BlendFunc = 16,
    FntFile = 17,
    Text = 18,
    FontTTF = 19,
    IntegerLabeled = 20,
    Block = 21,
    Animation = 22,
    SubFile = 23,
    String = 24,
    BlockControl = 25,
    FloatScale = 26,
    FloatXY = 27,
    SkelFrame = 28,
    SpineSkel = 29,
    SpineAtlas = 30,
    Color4 = 31,
    SeparatorCheck = 32,
    MinMaxGradientData = 33,
    MinMaxCurveData = 34,
    EmissionData = 35,
    FloatXYZ = 36,
    MaterialFile = 37,
};
constexpr int kPropertyTypeCount = 38;

inline constexpr int toInt(PropertyType type) {
    return static_cast<int>(type);
}

// Field layout of a value blob: one letter per field. 'f' f32, 'b' u8, '?' bool, 'i' sint,
// 'u' uint, 's' string index. Null for types this reader does not know.
const char* valueLayout(int propertyType);
// The same for keyframe values (Position and ScaleLock keyframes carry no unit byte).
const char* keyframeLayout(int propertyType);
// The type's name as the JSON sources spell it ("Position", "SpriteFrame", ...); "" if unknown.
const char* propertyTypeName(int propertyType);
// The number of a type name, or -1.
int propertyTypeFromName(const char* name);

enum class PositionType : int {
    RelativeBottomLeft = 0,
    RelativeTopLeft = 1,
    RelativeTopRight = 2,
    RelativeBottomRight = 3,
    Percent = 4,
    MultiplyResolution = 5,
};

enum class SizeType : int {
    Absolute = 0,
    Percent = 1,
    RelativeContainer = 2,
    HorizontalPercent = 3,
    VerticalPercent = 4,
    MultiplyResolution = 5,
};

enum class ScaleType : int { Absolute = 0, MultiplyResolution = 1 };

// Who receives a named node (member type) or resolves a handler (selector target).
enum class TargetType : int { None = 0, DocumentRoot = 1, Owner = 2 };

// Keyframe easings. Types 2 to 7 carry one option float in the file.
enum class EasingType : int {
    Instant = 0,
    Linear = 1,
    RateIn = 2,
    RateOut = 3,
    RateInOut = 4,
    ElasticIn = 5,
    ElasticOut = 6,
    ElasticInOut = 7,
    BounceIn = 8,
    BounceOut = 9,
    BounceInOut = 10,
    BackIn = 11,
    BackOut = 12,
    BackInOut = 13,
    SineIn = 14,
    SineOut = 15,
    SineInOut = 16,
    ExponentialIn = 17,
    ExponentialOut = 18,
    ExponentialInOut = 19,
    CircleIn = 20,
    CircleOut = 21,
    CircleInOut = 22,
    QuadraticIn = 23,
    QuadraticOut = 24,
    QuadraticInOut = 25,
    CubicIn = 26,
    CubicOut = 27,
    CubicInOut = 28,
    QuarticIn = 29,
    QuarticOut = 30,
    QuarticInOut = 31,
    QuinticIn = 32,
    QuinticOut = 33,
    QuinticInOut = 34,
};
inline constexpr bool easingHasOption(int easing) {
    return easing >= 2 && easing <= 7;
}

} // namespace ccb
} // namespace engine
