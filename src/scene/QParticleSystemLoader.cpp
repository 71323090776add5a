/*
 * Creates particle nodes and hands them the settings read from a scene file. Most property
 * handlers wrap the incoming value in the setter's own type, tag it with a ValueType and pass it
 * to Apply, which finds the name in a shared static table, compares the tags and calls the bound
 * setter through an untyped pointer. The handler calls the base loader only when the name was not
 * found. Sprite frame, texture and blend function bypass the table: they are matched by a fixed
 * name after a checked cast of the node.
 */
#include "scene/QParticleSystemLoader.h"

#include <map>
#include <new>
#include <type_traits>

#include "engine/Log.h"
#include "scene/LoaderNames.h"

using engine::Node;
using QLP::QParticleSystem;
using ValueType = QParticleSystemLoader::ValueType;

namespace {

// The primary template is declared but not defined, so a pointer that is not a void member
// function with one parameter stops the build instead of entering the table.
template <class> struct SetterTraits;
template <class Owner, class Arg> struct SetterTraits<void (Owner::*)(Arg)> {
    using Class = Owner;
    using Value = std::decay_t<Arg>;
};

// Maps a setter's value type to its tag. The general form has no body, so a setter with a
// parameter of some other type, an enum for example, does not build until a specialization is
// added here. A new tag also needs a handler that passes it to Apply, and a case in TypeName if
// the log is to name it properly.
template <class T> constexpr ValueType ValueTypeOf();
template <> constexpr ValueType ValueTypeOf<float>() {
    return ValueType::Float;
}
template <> constexpr ValueType ValueTypeOf<int32_t>() {
    return ValueType::Int;
}
// Kept apart from Int although both arrive as integer properties: the setter reads a uint32_t
// object, so ApplyInteger has to convert the value before its address is taken.
template <> constexpr ValueType ValueTypeOf<uint32_t>() {
    return ValueType::UInt;
}
template <> constexpr ValueType ValueTypeOf<bool>() {
    return ValueType::Bool;
}
template <> constexpr ValueType ValueTypeOf<engine::Vec2>() {
    return ValueType::Vec2;
}
template <> constexpr ValueType ValueTypeOf<engine::Vec3>() {
    return ValueType::Vec3;
}
template <> constexpr ValueType ValueTypeOf<QLP::MinMaxCurveData>() {
    return ValueType::Curve;
}
template <> constexpr ValueType ValueTypeOf<QLP::MinMaxGradientData>() {
    return ValueType::Gradient;
}
template <> constexpr ValueType ValueTypeOf<QLP::EmissionData>() {
    return ValueType::Emission;
}
// Keys with this tag are filled by the material file handler, the one place that passes a
// std::string to Apply.
template <> constexpr ValueType ValueTypeOf<std::string>() {
    return ValueType::String;
}

// Calls one setter with a value of its own type; the node is the loader's own kind.
struct Accessor {
    // Tag of the type that apply reads. It has to be compared with the tag of the value at hand
    // before apply is called, since the pointer itself carries no type.
    ValueType type;
    // A plain function pointer, so an entry owns nothing and is cheap to copy. value must point to
    // a live object of exactly the setter's decayed type; it is only borrowed for the call.
    void (*apply)(Node* node, const void* value);

    // Builds the entry for one setter. The setter is a template argument and not a captured
    // variable, which leaves the lambda without captures and lets it convert to the plain function
    // pointer above. The tag and the cast both come from the same Traits::Value, so they cannot
    // drift apart when a setter's signature changes.
    template <auto Setter> static Accessor New() {
        using Traits = SetterTraits<decltype(Setter)>;
        // The casts inside the lambda are unchecked: the node has to be of the setter's class,
        // which holds for nodes made by createNode, and the value has to match the tag.
        return {ValueTypeOf<typename Traits::Value>(), [](Node* node, const void* value) {
                    (static_cast<typename Traits::Class*>(node)->*Setter)(
                        *static_cast<const typename Traits::Value*>(value));
                }};
    }
};

using PropertyTable = std::map<std::string, Accessor>;

// Built once, on the first lookup, and constant afterwards, so iterators and references into it
// stay valid for the rest of the run. Keys are matched exactly, including case, and need not equal
// the setter's name: "EmissionModuleBurst" is bound to setEmissionModuleBurstData. If a key were
// listed twice, std::map would keep the first entry and silently drop the second. To add a
// setting, add one row; its tag follows from the setter's parameter.
const PropertyTable& Table() {
    static const PropertyTable table = {
        {"PositionZ", Accessor::New<&Node::setPositionZ>()},
        {"Rotation3D", Accessor::New<&Node::setRotation3D>()},
        {"LengthInSec", Accessor::New<&QParticleSystem::setLengthInSec>()},
        {"StartDelay", Accessor::New<&QParticleSystem::setStartDelay>()},
        {"Speed", Accessor::New<&QParticleSystem::setSpeed>()},
        {"RandomSeed", Accessor::New<&QParticleSystem::setRandomSeed>()},
        {"Looping", Accessor::New<&QParticleSystem::setLooping>()},
        {"Prewarm", Accessor::New<&QParticleSystem::setPrewarm>()},
        {"ScalingMode", Accessor::New<&QParticleSystem::setScalingMode>()},
        {"PlayOnAwake", Accessor::New<&QParticleSystem::setPlayOnAwake>()},
        {"UseLocalSpace", Accessor::New<&QParticleSystem::setUseLocalSpace>()},
        {"InitialModuleLifetime", Accessor::New<&QParticleSystem::setInitialModuleLifetime>()},
        {"InitialModuleSpeed", Accessor::New<&QParticleSystem::setInitialModuleSpeed>()},
        {"InitialModuleSize", Accessor::New<&QParticleSystem::setInitialModuleSize>()},
        {"InitialModuleRotation", Accessor::New<&QParticleSystem::setInitialModuleRotation>()},
        {"InitialModuleColor", Accessor::New<&QParticleSystem::setInitialModuleColor>()},
        {"InitialModuleGravityModifier", Accessor::New<&QParticleSystem::setInitialModuleGravityModifier>()},
        {"InitialModuleInheritVelocity", Accessor::New<&QParticleSystem::setInitialModuleInheritVelocity>()},
        {"InitialModuleMaxNumParticles", Accessor::New<&QParticleSystem::setInitialModuleMaxNumParticles>()},
        {"EmissionModuleEnabled", Accessor::New<&QParticleSystem::setEmissionModuleEnabled>()},
        {"EmissionModuleType", Accessor::New<&QParticleSystem::setEmissionModuleType>()},
        {"EmissionModuleRate", Accessor::New<&QParticleSystem::setEmissionModuleRate>()},
        {"EmissionModuleBurst", Accessor::New<&QParticleSystem::setEmissionModuleBurstData>()},
        {"ShapeModuleEnabled", Accessor::New<&QParticleSystem::setShapeModuleEnabled>()},
        {"ShapeModuleType", Accessor::New<&QParticleSystem::setShapeModuleType>()},
        {"ShapeModuleRadius", Accessor::New<&QParticleSystem::setShapeModuleRadius>()},
        {"ShapeModuleRadiusThickness", Accessor::New<&QParticleSystem::setShapeModuleRadiusThickness>()},
        {"ShapeModuleSpreadSpaceThickness",
         Accessor::New<&QParticleSystem::setShapeModuleSpreadSpaceThickness>()},
        {"ShapeModuleAngle", Accessor::New<&QParticleSystem::setShapeModuleAngle>()},
        {"ShapeModuleLength", Accessor::New<&QParticleSystem::setShapeModuleLength>()},
        {"ShapeModuleArc", Accessor::New<&QParticleSystem::setShapeModuleArc>()},
        {"ShapeModuleBoxX", Accessor::New<&QParticleSystem::setShapeModuleBoxX>()},
        {"ShapeModuleBoxY", Accessor::New<&QParticleSystem::setShapeModuleBoxY>()},
        {"ShapeModuleBoxZ", Accessor::New<&QParticleSystem::setShapeModuleBoxZ>()},
        {"ShapeModuleBurstSpread", Accessor::New<&QParticleSystem::setShapeModuleBurstSpread>()},
        {"ShapeModuleRandomDirection", Accessor::New<&QParticleSystem::setShapeModuleRandomDirection>()},
        {"VelocityModuleEnabled", Accessor::New<&QParticleSystem::setVelocityModuleEnabled>()},
        {"VelocityModuleXCurve", Accessor::New<&QParticleSystem::setVelocityModuleXCurve>()},
        {"VelocityModuleYCurve", Accessor::New<&QParticleSystem::setVelocityModuleYCurve>()},
        {"VelocityModuleZCurve", Accessor::New<&QParticleSystem::setVelocityModuleZCurve>()},
        {"VelocityModuleInWorldSpace", Accessor::New<&QParticleSystem::setVelocityModuleInWorldSpace>()},
        {"ClampVelocityModuleEnabled", Accessor::New<&QParticleSystem::setClampVelocityModuleEnabled>()},
        {"ClampVelocityModuleXCurve", Accessor::New<&QParticleSystem::setClampVelocityModuleXCurve>()},
        {"ClampVelocityModuleYCurve", Accessor::New<&QParticleSystem::setClampVelocityModuleYCurve>()},
        {"ClampVelocityModuleZCurve", Accessor::New<&QParticleSystem::setClampVelocityModuleZCurve>()},
        {"ClampVelocityModuleMagnitude", Accessor::New<&QParticleSystem::setClampVelocityModuleMagnitude>()},
        {"ClampVelocityModuleDrag", Accessor::New<&QParticleSystem::setClampVelocityModuleDrag>()},
        {"ClampVelocityModuleInWorldSpace",
         Accessor::New<&QParticleSystem::setClampVelocityModuleInWorldSpace>()},
        {"ClampVelocityModuleSeparateAxis",
         Accessor::New<&QParticleSystem::setClampVelocityModuleSeparateAxis>()},
        {"ClampVelocityModuleMultiplyDragByParticleSize",
         Accessor::New<&QParticleSystem::setClampVelocityModuleMultiplyDragByParticleSize>()},
        {"ClampVelocityModuleMultiplyDragByParticleVelocity",
         Accessor::New<&QParticleSystem::setClampVelocityModuleMultiplyDragByParticleVelocity>()},
        {"ClampVelocityModuleDampen", Accessor::New<&QParticleSystem::setClampVelocityModuleDampen>()},
        {"ForceModuleEnabled", Accessor::New<&QParticleSystem::setForceModuleEnabled>()},
        {"ForceModuleXCurve", Accessor::New<&QParticleSystem::setForceModuleXCurve>()},
        {"ForceModuleYCurve", Accessor::New<&QParticleSystem::setForceModuleYCurve>()},
        {"ForceModuleZCurve", Accessor::New<&QParticleSystem::setForceModuleZCurve>()},
        {"ForceModuleInWorldSpace", Accessor::New<&QParticleSystem::setForceModuleInWorldSpace>()},
        {"ForceModuleRandomizePerFrame", Accessor::New<&QParticleSystem::setForceModuleRandomizePerFrame>()},
        {"ColorModuleEnabled", Accessor::New<&QParticleSystem::setColorModuleEnabled>()},
        {"ColorModuleGradient", Accessor::New<&QParticleSystem::setColorModuleGradient>()},
        {"ColorBySpeedModuleEnabled", Accessor::New<&QParticleSystem::setColorBySpeedModuleEnabled>()},
        {"ColorBySpeedModuleGradient", Accessor::New<&QParticleSystem::setColorBySpeedModuleGradient>()},
        {"ColorBySpeedModuleRange", Accessor::New<&QParticleSystem::setColorBySpeedModuleRange>()},
        {"SizeModuleEnabled", Accessor::New<&QParticleSystem::setSizeModuleEnabled>()},
        {"SizeModuleCurve", Accessor::New<&QParticleSystem::setSizeModuleCurve>()},
        {"SizeBySpeedModuleEnabled", Accessor::New<&QParticleSystem::setSizeBySpeedModuleEnabled>()},
        {"SizeBySpeedModuleCurve", Accessor::New<&QParticleSystem::setSizeBySpeedModuleCurve>()},
        {"SizeBySpeedModuleRange", Accessor::New<&QParticleSystem::setSizeBySpeedModuleRange>()},
        {"RotationModuleEnabled", Accessor::New<&QParticleSystem::setRotationModuleEnabled>()},
        {"RotationModuleRate", Accessor::New<&QParticleSystem::setRotationModuleRate>()},
        {"RotationBySpeedModuleEnabled", Accessor::New<&QParticleSystem::setRotationBySpeedModuleEnabled>()},
        {"RotationBySpeedModuleCurve", Accessor::New<&QParticleSystem::setRotationBySpeedModuleCurve>()},
        {"RotationBySpeedModuleRange", Accessor::New<&QParticleSystem::setRotationBySpeedModuleRange>()},
        {"ExternalForcesModuleEnabled", Accessor::New<&QParticleSystem::setExternalForcesModuleEnabled>()},
        {"ExternalForcesModuleMultiplier",
         Accessor::New<&QParticleSystem::setExternalForcesModuleMultiplier>()},
        {"SubEmitterModuleEnabled", Accessor::New<&QParticleSystem::setSubEmitterModuleEnabled>()},
        {"SubEmitterModuleSubEmitterType",
         Accessor::New<&QParticleSystem::setSubEmitterModuleSubEmitterType>()},
        {"SubEmitterModuleInheritColor", Accessor::New<&QParticleSystem::setSubEmitterModuleInheritColor>()},
        {"SubEmitterModuleInheritSize", Accessor::New<&QParticleSystem::setSubEmitterModuleInheritSize>()},
        {"SubEmitterModuleInheritRotation",
         Accessor::New<&QParticleSystem::setSubEmitterModuleInheritRotation>()},
        {"SubEmitterModuleInheritLifetime",
         Accessor::New<&QParticleSystem::setSubEmitterModuleInheritLifetime>()},
        {"SubEmitterModuleInheritDuration",
         Accessor::New<&QParticleSystem::setSubEmitterModuleInheritDuration>()},
        {"UVModuleEnabled", Accessor::New<&QParticleSystem::setUVModuleEnabled>()},
        {"UVModuleCurve", Accessor::New<&QParticleSystem::setUVModuleCurve>()},
        {"UVModuleTilesX", Accessor::New<&QParticleSystem::setUVModuleTilesX>()},
        {"UVModuleTilesY", Accessor::New<&QParticleSystem::setUVModuleTilesY>()},
        {"UVModuleAnimationType", Accessor::New<&QParticleSystem::setUVModuleAnimationType>()},
        {"UVModuleRowIndex", Accessor::New<&QParticleSystem::setUVModuleRowIndex>()},
        {"UVModuleCycles", Accessor::New<&QParticleSystem::setUVModuleCycles>()},
        {"UVModuleRandomRow", Accessor::New<&QParticleSystem::setUVModuleRandomRow>()},
        {"RendererOrthographic", Accessor::New<&QParticleSystem::setRendererOrthographic>()},
        {"RendererScale", Accessor::New<&QParticleSystem::setRendererScale>()},
        {"RendererMaxParticleSize", Accessor::New<&QParticleSystem::setRendererMaxParticleSize>()},
        {"RendererCameraVelocityScale", Accessor::New<&QParticleSystem::setRendererCameraVelocityScale>()},
        {"RendererVelocityScale", Accessor::New<&QParticleSystem::setRendererVelocityScale>()},
        {"RendererLengthScale", Accessor::New<&QParticleSystem::setRendererLengthScale>()},
        {"RendererSortingFudge", Accessor::New<&QParticleSystem::setRendererSortingFudge>()},
        {"RendererNormalDirection", Accessor::New<&QParticleSystem::setRendererNormalDirection>()},
        {"RendererRenderMode", Accessor::New<&QParticleSystem::setRendererRenderMode>()},
        {"RendererSortMode", Accessor::New<&QParticleSystem::setRendererSortMode>()},
        {"useMaterialFile", Accessor::New<&QParticleSystem::setUseMaterialFile>()},
        {"MaterialFile", Accessor::New<&QParticleSystem::setMaterialFile>()},
    };
    return table;
}

// Words for the refusal message only. Int and UInt share one word because both come from integer
// properties, and String falls to the default as "file".
const char* TypeName(ValueType type) {
    switch (type) {
    case ValueType::Float:
        return "float";
    case ValueType::Int:
    case ValueType::UInt:
        return "integer";
    case ValueType::Bool:
        return "check";
    case ValueType::Vec2:
        return "two-float";
    case ValueType::Vec3:
        return "three-float";
    case ValueType::Curve:
        return "curve";
    case ValueType::Gradient:
        return "gradient";
    case ValueType::Emission:
        return "burst";
    default:
        return "file";
    }
}

// Tells a handler whether to go on to the base loader. Applied means that the name belongs to the
// table, even when the value was refused for its type; NotInTable means that nothing was done and
// the base loader should have its turn.
enum class Lookup { Applied, NotInTable };

// Applies value (of type given) when the name is a key of that type; a key of another type
// is refused with a log line.
template <class T> Lookup Apply(Node* node, const char* propertyName, ValueType given, const T& value) {
    const PropertyTable& table = Table();
    // The name is turned into a std::string for the search, so propertyName must not be null.
    const auto it = table.find(propertyName);
    if (it == table.end()) return Lookup::NotInTable;
    // This test is what makes the untyped call below valid. For example, a key bound to a bool
    // setter that arrives as a float property gives "takes a check value, not a float one", and
    // the setter is not run.
    if (it->second.type != given) {
        engine::log("QParticleSystemLoader: property '%s' takes a %s value, not a %s one; not applied",
                    propertyName, TypeName(it->second.type), TypeName(given));
        // Reported as Applied so that the base loader does not get a second try at a name that
        // this table owns.
        return Lookup::Applied;
    }
    // The compiler does not check that T agrees with the given tag; the caller must pair them
    // correctly, as the handlers below do. The address is that of the caller's object, which
    // outlives this call.
    it->second.apply(node, &value);
    return Lookup::Applied;
}

// Integers reach the signed keys and the one unsigned key.
Lookup ApplyInteger(Node* node, const char* propertyName, int value) {
    // Left without a value here; it is read only after propertyType has returned true and filled
    // it in.
    ValueType type;
    if (!QParticleSystemLoader::propertyType(propertyName, type)) return Lookup::NotInTable;
    // The cast wraps modulo 2^32, so -1 reaches the setter as 4294967295 and non-negative values
    // are unchanged. Passing the table's own tag back makes the check in Apply succeed.
    if (type == ValueType::UInt) return Apply(node, propertyName, type, static_cast<uint32_t>(value));
    // Any other key is offered as Int. A signed key takes it, while a float or bool key is refused
    // in Apply with the log line; an integer is not converted to fit.
    return Apply(node, propertyName, ValueType::Int, static_cast<int32_t>(value));
}

// Checked cast for the handlers that work without the table. It gives null for a node of another
// kind, and those handlers then fall through to the base loader.
QParticleSystem* systemOf(Node* node) {
    return dynamic_cast<QParticleSystem*>(node);
}

} // namespace

// Returns null if the allocation fails, since nothrow new is used. Otherwise the loader is already
// autoreleased, so a caller that wants to keep it must retain it.
QParticleSystemLoader* QParticleSystemLoader::loader() {
    auto* loader = new (std::nothrow) QParticleSystemLoader();
    if (loader) loader->autorelease();
    return loader;
}

QParticleSystemLoader::~QParticleSystemLoader() = default;

// Leaves type untouched when the name is not found. ApplyInteger relies on this lookup to choose
// between the signed and the unsigned path.
bool QParticleSystemLoader::propertyType(const std::string& name, ValueType& type) {
    const auto it = Table().find(name);
    if (it == Table().end()) return false;
    type = it->second.type;
    return true;
}

size_t QParticleSystemLoader::propertyCount() {
    return Table().size();
}

// Takes nothing from the parent or the reader. The kind of node made here is what the unchecked
// casts in Accessor depend on, so an override that returns another kind would break the table's
// setters.
Node* QParticleSystemLoader::createNode(Node*, QORReader*) {
    return QParticleSystem::create();
}

// The float is passed with its own type and no conversion. Only keys whose setter takes a float
// accept it; an integer key sent as a float is refused, not rounded.
void QParticleSystemLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName,
                                                  float value, QORReader* reader) {
    if (Apply(node, propertyName, ValueType::Float, value) == Lookup::NotInTable)
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void QParticleSystemLoader::onHandlePropTypeInteger(Node* node, Node* parent, const char* propertyName,
                                                    int value, QORReader* reader) {
    // The conversion to signed or unsigned happens inside ApplyInteger; the base loader is given
    // the original int.
    if (ApplyInteger(node, propertyName, value) == Lookup::NotInTable)
        NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, value, reader);
}

// Shares ApplyInteger with the plain integer handler, so an integer key accepts its value in
// either property type.
void QParticleSystemLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* propertyName,
                                                           int value, QORReader* reader) {
    if (ApplyInteger(node, propertyName, value) == Lookup::NotInTable)
        NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, value, reader);
}

void QParticleSystemLoader::onHandlePropTypeFloatXY(Node* node, Node* parent, const char* propertyName,
                                                    const FloatPair& floatXY, QORReader* reader) {
    // Index 0 becomes x and index 1 becomes y. The temporary Vec2 lives until the end of the full
    // expression, so the address that Apply takes from it is still valid while the setter runs.
    if (Apply(node, propertyName, ValueType::Vec2, engine::Vec2(floatXY[0], floatXY[1])) ==
        Lookup::NotInTable)
        NodeLoader::onHandlePropTypeFloatXY(node, parent, propertyName, floatXY, reader);
}

void QParticleSystemLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName,
                                                  bool check, QORReader* reader) {
    // A bool key is written the same way from here and from the separator check handler below; the
    // two differ only in the base method that receives an unknown name.
    if (Apply(node, propertyName, ValueType::Bool, check) == Lookup::NotInTable)
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}

void QParticleSystemLoader::onHandlePropTypeSeparatorCheck(Node* node, Node* parent, const char* propertyName,
                                                           bool check, QORReader* reader) {
    if (Apply(node, propertyName, ValueType::Bool, check) == Lookup::NotInTable)
        NodeLoader::onHandlePropTypeSeparatorCheck(node, parent, propertyName, check, reader);
}

void QParticleSystemLoader::onHandlePropTypeFloatXYZ(Node* node, Node* parent, const char* propertyName,
                                                     const FloatTriple& floatXYZ, QORReader* reader) {
    // The triple has to become a real Vec3 first, because the setter reads the object behind the
    // pointer as a Vec3. The base loader still gets the original triple.
    const engine::Vec3 value(floatXYZ[0], floatXYZ[1], floatXYZ[2]);
    if (Apply(node, propertyName, ValueType::Vec3, value) == Lookup::NotInTable)
        NodeLoader::onHandlePropTypeFloatXYZ(node, parent, propertyName, floatXYZ, reader);
}

void QParticleSystemLoader::onHandlePropTypeMinMaxCurveData(Node* node, Node* parent,
                                                            const char* propertyName,
                                                            const QLP::MinMaxCurveData& data,
                                                            QORReader* reader) {
    // The curve data is already of the setter's type, so it goes through by reference, and no copy
    // is made on the way to the setter call.
    if (Apply(node, propertyName, ValueType::Curve, data) == Lookup::NotInTable)
        NodeLoader::onHandlePropTypeMinMaxCurveData(node, parent, propertyName, data, reader);
}

void QParticleSystemLoader::onHandlePropTypeMinMaxGradientData(Node* node, Node* parent,
                                                               const char* propertyName,
                                                               const QLP::MinMaxGradientData& data,
                                                               QORReader* reader) {
    // Same direct path as for curves, under the Gradient tag; a curve sent to a gradient key is
    // refused even though both are min-max data.
    if (Apply(node, propertyName, ValueType::Gradient, data) == Lookup::NotInTable)
        NodeLoader::onHandlePropTypeMinMaxGradientData(node, parent, propertyName, data, reader);
}

void QParticleSystemLoader::onHandlePropTypeEmissionData(Node* node, Node* parent, const char* propertyName,
                                                         const QLP::EmissionData& data, QORReader* reader) {
    // Burst data reaches only keys tagged Emission. The rate and the type of the emission module
    // are separate keys with tags of their own.
    if (Apply(node, propertyName, ValueType::Emission, data) == Lookup::NotInTable)
        NodeLoader::onHandlePropTypeEmissionData(node, parent, propertyName, data, reader);
}

void QParticleSystemLoader::onHandlePropTypeMaterialFile(Node* node, Node* parent, const char* propertyName,
                                                         const char* materialFile, QORReader* reader) {
    // Building a std::string from a null pointer is undefined, so null becomes an empty string and
    // the setter is still called with it. For a name outside the table, the base loader receives
    // the original pointer, null included.
    if (Apply(node, propertyName, ValueType::String, std::string(materialFile ? materialFile : "")) ==
        Lookup::NotInTable)
        NodeLoader::onHandlePropTypeMaterialFile(node, parent, propertyName, materialFile, reader);
}

// Has no table entry because sprite frames have no ValueType. Both the node's kind and the name
// must match; if either fails, the base loader handles the property. The frame is handed on as
// received, with no null check here.
void QParticleSystemLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName,
                                                        engine::SpriteFrame* spriteFrame, QORReader* reader) {
    QParticleSystem* system = systemOf(node);
    if (system && isPropertyName(propertyName, "displayFrame")) {
        system->setDisplayFrame(spriteFrame);
        return;
    }
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
}

void QParticleSystemLoader::onHandlePropTypeTexture(Node* node, Node* parent, const char* propertyName,
                                                    engine::Texture2D* texture, QORReader* reader) {
    QParticleSystem* system = systemOf(node);
    // The cast is tested first, so system is not null when setTexture is called. The return keeps
    // the base loader from handling the same property again.
    if (system && isPropertyName(propertyName, "texture")) {
        system->setTexture(texture);
        return;
    }
    NodeLoader::onHandlePropTypeTexture(node, parent, propertyName, texture, reader);
}

// Same pattern as the two handlers above: a match on kind and name sets the blend function on the
// node directly, and anything else goes to the base loader with its arguments unchanged.
void QParticleSystemLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* propertyName,
                                                      const engine::BlendFunc& blendFunc, QORReader* reader) {
    QParticleSystem* system = systemOf(node);
    if (system && isPropertyName(propertyName, "blendFunc")) {
        system->setBlendFunc(blendFunc);
        return;
    }
    NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}
