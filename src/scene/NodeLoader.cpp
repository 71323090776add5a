/*
 * Turns the property list of a scene-file node into calls on a live node. loadNode builds the
 * node; parseProperties then walks the message, reads each name from the reader's string cache and
 * lets handleProperties pick a road by type number. A road parses the value into an engine type
 * and, if it is to be applied, calls the virtual handler, where a derived loader takes its own
 * names and passes the rest down to the base handlers. Several parsers also store a base value
 * with the animation manager. The reader holds the failure state, which is checked between steps.
 */
#include "scene/NodeLoader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "scene/LumivexInfo.pb.h"
#include "scene/QORAnimationManager.h"
#include "scene/QORFile.h"
#include "scene/QORReader.h"
#include "scene/SceneAssets.h"

using engine::Node;
using engine::Value;
using PropertyType = QORReader::PropertyType;

namespace {

// The names a document root lets a host file override: its user object while the file is read.
class ExtraPropertyNames : public engine::Ref {
public:
    // Linear and case-sensitive; a name added twice is stored twice without changing the answer.
    bool contains(const std::string& name) const {
        return std::find(_names.begin(), _names.end(), name) != _names.end();
    }
    void add(const std::string& name) { _names.push_back(name); }

private:
    std::vector<std::string> _names;
};

// Keeps the low eight bits and wraps instead of clamping: 255 stays 255, 256 becomes 0, 300
// becomes 44 and -1 becomes 255.
unsigned char lowByte(int32_t v) {
    return static_cast<unsigned char>(v & 0xFF);
}
// The same wrap for 16 bits: 65535 stays, 65536 becomes 0 and 70000 becomes 4464.
uint16_t lowHalf(uint32_t v) {
    return static_cast<uint16_t>(v & 0xFFFF);
}

engine::Color4B color4Of(const LumivexInfo::Color4& c) {
    return engine::Color4B(lowByte(c.r()), lowByte(c.g()), lowByte(c.b()), lowByte(c.a()));
}

// Copies the keyframes in file order without sorting them. The last member of each KeyframeData is
// a constant 0, not a value from the file.
QLP::AnimationCurveData curveOf(const LumivexInfo::AnimationCurveData& message) {
    QLP::AnimationCurveData curve;
    curve.keys.reserve(static_cast<size_t>(message.keyframes_size()));
    for (const auto& key : message.keyframes())
        curve.keys.push_back(QLP::KeyframeData{key.time(), key.value(), key.inslope(), key.outslope(), 0});
    curve.preInfinity = message.preinfinity();
    curve.postInfinity = message.postinfinity();
    return curve;
}

// Colour and alpha keys are separate lists, each with its own times, so their lengths may differ.
// Times and alpha keep 16 bits and colour channels 8, with the wrap of the two helpers above.
QLP::GradientNEWData gradientOf(const LumivexInfo::GradientNEWData& message) {
    QLP::GradientNEWData gradient;
    for (const auto& key : message.colorkeys())
        gradient.colorKeys.push_back(QLP::Color3BData{lowHalf(key.time()), lowByte(key.color().r()),
                                                      lowByte(key.color().g()), lowByte(key.color().b())});
    for (const auto& key : message.alphakeys())
        gradient.alphaKeys.push_back(QLP::AlphaData{lowHalf(key.time()), lowHalf(key.alpha())});
    return gradient;
}

// Converts one coordinate along its axis, where extent is the container's width or height. Units 0
// and 1 scale by the resolution, unit 1 also by mainScale; unit 2 is a percentage of extent and
// takes no resolution scale. With s = 2 and mainScale 0.5, a value of 10 gives 20 in unit 0 and 10
// in unit 1; 25 in unit 2 of an extent of 480 gives 120.
float positionUnit(float value, int unit, float mainScale, float extent) {
    const float s = QORReader::getResolutionScale();
    switch (unit) {
    case 0:
        return value * s;
    case 1:
        return mainScale * value * s;
    case 2:
        return value * extent / 100.0f;
    // An unknown unit puts the coordinate at 0 rather than failing the load.
    default:
        return 0;
    }
}

// Units 0 to 2 work as for positions. Units 3 and 4 are insets: the size is what remains of the
// container after the scaled value is taken off. With extent 320, s = 2 and mainScale 0.5, a value
// of 20 gives 280 in unit 3 (320 - 40) and 300 in unit 4 (320 - 20).
float sizeUnit(float value, int unit, float mainScale, float extent) {
    const float s = QORReader::getResolutionScale();
    switch (unit) {
    case 0:
        return value * s;
    case 1:
        return value * s * mainScale;
    case 2:
        return value * extent / 100.0f;
    case 3:
        return extent - value * s;
    case 4:
        return extent - value * s * mainScale;
    default:
        return 0;
    }
}

} // namespace

// The road of one property type: parse, then (when applying) the handler. Indexed by type.
struct NodeLoaderRoads {
    using Road = void (*)(NodeLoader& loader, Node* node, Node* parent, QORReader* reader,
                          const std::string& name, const LumivexInfo::Value& value, bool apply);
    static const Road* table();

    // The plain road: the type's parse (given the property name where it takes one), then its
    // handler, which gets strings as C strings and blocks as pointers.
    template <auto Parse, auto Handle>
    static void road(NodeLoader& l, Node* n, Node* p, QORReader* r, const std::string& name,
                     const LumivexInfo::Value& v, bool apply) {
        // Parsing runs even when apply is false, so what a parser does besides returning a value,
        // such as recording a base value, still happens; apply holds back only the handler. value
        // must outlive the call below, because handed() gives out pointers and references into it.
        const auto value = parse<Parse>(l, n, p, r, name, v);
        if (apply) (l.*Handle)(n, p, name.c_str(), handed(value), r);
    }

    // Parsers come in two shapes, with and without the property name; those that record a base
    // value need the name to store it under. The choice is made at compile time from the
    // signature, so a parser of any other shape does not compile.
    template <auto Parse>
    static auto parse(NodeLoader& l, Node* n, Node* p, QORReader* r, const std::string& name,
                      const LumivexInfo::Value& v) {
        if constexpr (std::is_invocable_v<decltype(Parse), NodeLoader&, Node*, Node*, QORReader*,
                                          const std::string&, const LumivexInfo::Value&>)
            return (l.*Parse)(n, p, r, name, v);
        else
            return (l.*Parse)(n, p, r, v);
    }

    // The overload shapes the argument: a std::string becomes its C string, a unique_ptr the raw
    // pointer it owns (null when empty), and anything else passes by reference. Ownership stays
    // with the road's local value, so a handler that wants to keep a string or a block's content
    // must copy it.
    static const char* handed(const std::string& text) { return text.c_str(); }
    template <class T> static T* handed(const std::unique_ptr<T>& block) { return block.get(); }
    template <class T> static const T& handed(const T& value) { return value; }
};

const NodeLoaderRoads::Road* NodeLoaderRoads::table() {
    // The position in this array is the type number found in the scene file, so the order is tied
    // to the file format: a new type goes at the end, and an existing row keeps its place.
    static const Road roads[] = {
        // 0 Position
        road<&NodeLoader::parsePropTypePosition, &NodeLoader::onHandlePropTypePosition>,
        // 1 Size
        road<&NodeLoader::parsePropTypeSize, &NodeLoader::onHandlePropTypeSize>,
        // 2 Point
        road<&NodeLoader::parsePropTypePoint, &NodeLoader::onHandlePropTypePoint>,
        // 3 PointLock
        road<&NodeLoader::parsePropTypePointLock, &NodeLoader::onHandlePropTypePointLock>,
        // 4 ScaleLock
        road<&NodeLoader::parsePropTypeScaleLock, &NodeLoader::onHandlePropTypeScaleLock>,
        // 5 Degrees
        road<&NodeLoader::parsePropTypeDegrees, &NodeLoader::onHandlePropTypeDegrees>,
        // 6 Integer
        road<&NodeLoader::parsePropTypeInteger, &NodeLoader::onHandlePropTypeInteger>,
        // 7 Float
        road<&NodeLoader::parsePropTypeFloat, &NodeLoader::onHandlePropTypeFloat>,
        // 8 FloatVar
        road<&NodeLoader::parsePropTypeFloatVar, &NodeLoader::onHandlePropTypeFloatVar>,
        // 9 Check
        road<&NodeLoader::parsePropTypeCheck, &NodeLoader::onHandlePropTypeCheck>,
        // 10 SpriteFrame
        road<&NodeLoader::parsePropTypeSpriteFrame, &NodeLoader::onHandlePropTypeSpriteFrame>,
        // 11 Texture: a frame of that name when there is one, else the picture's texture
        [](NodeLoader& l, Node* n, Node* p, QORReader* r, const std::string& name,
           const LumivexInfo::Value& v, bool apply) {
            // The parser tries a cached frame and then a frame made from the picture; only if it
            // gives none does the value travel as a texture. Which handler runs therefore depends
            // on what is found, so a loader that takes such a property has to cover both the
            // SpriteFrame and the Texture handler.
            if (engine::SpriteFrame* frame = l.parsePropTypeTexture2(n, p, r, v)) {
                if (apply) l.onHandlePropTypeSpriteFrame(n, p, name.c_str(), frame, r);
                return;
            }
            engine::Texture2D* texture = l.parsePropTypeTexture(n, p, r, v);
            // texture may be null here, and the handler is still called.
            if (apply) l.onHandlePropTypeTexture(n, p, name.c_str(), texture, r);
        },
        // 12 Byte
        road<&NodeLoader::parsePropTypeByte, &NodeLoader::onHandlePropTypeByte>,
        // 13 Color3
        road<&NodeLoader::parsePropTypeColor3, &NodeLoader::onHandlePropTypeColor3>,
        // 14 Color4FVar
        road<&NodeLoader::parsePropTypeColor4FVar, &NodeLoader::onHandlePropTypeColor4FVar>,
        // 15 Flip
        road<&NodeLoader::parsePropTypeFlip, &NodeLoader::onHandlePropTypeFlip>,
        // 16 BlendFunc
        road<&NodeLoader::parsePropTypeBlendFunc, &NodeLoader::onHandlePropTypeBlendFunc>,
        // 17 FntFile
        road<&NodeLoader::parsePropTypeFntFile, &NodeLoader::onHandlePropTypeFntFile>,
        // 18 Text
        road<&NodeLoader::parsePropTypeText, &NodeLoader::onHandlePropTypeText>,
        // 19 FontTTF
        road<&NodeLoader::parsePropTypeFontTTF, &NodeLoader::onHandlePropTypeFontTTF>,
        // 20 IntegerLabeled
        road<&NodeLoader::parsePropTypeIntegerLabeled, &NodeLoader::onHandlePropTypeIntegerLabeled>,
        // 21 Block: the handler hears of an unresolved block too
        road<&NodeLoader::parsePropTypeBlock, &NodeLoader::onHandlePropTypeBlock>,
        // 22 Animation: read and handled as an integer
        road<&NodeLoader::parsePropTypeInteger, &NodeLoader::onHandlePropTypeInteger>,
        // 23 QORFile
        road<&NodeLoader::parsePropTypeQORFile, &NodeLoader::onHandlePropTypeQORFile>,
        // 24 String
        road<&NodeLoader::parsePropTypeString, &NodeLoader::onHandlePropTypeString>,
        // 25 BlockControl: only a resolved block reaches the handler
        [](NodeLoader& l, Node* n, Node* p, QORReader* r, const std::string& name,
           const LumivexInfo::Value& v, bool apply) {
            // A handler for this type can rely on a block that is not null and holds a handler;
            // type 21 passes null on instead.
            std::unique_ptr<BlockControlData> block = l.parsePropTypeBlockControl(n, p, r, v);
            if (apply && block) l.onHandlePropTypeBlockControl(n, p, name.c_str(), block.get(), r);
        },
        // 26 FloatScale
        road<&NodeLoader::parsePropTypeFloatScale, &NodeLoader::onHandlePropTypeFloatScale>,
        // 27 FloatXY
        road<&NodeLoader::parsePropTypeFloatXY, &NodeLoader::onHandlePropTypeFloatXY>,
        // 28 SkelFrame
        road<&NodeLoader::parsePropTypeSkelFrame, &NodeLoader::onHandlePropTypeSkelFrame>,
        // 29 SpineSkel
        road<&NodeLoader::parsePropTypeSpineSkel, &NodeLoader::onHandlePropTypeSpineSkel>,
        // 30 SpineAtlas
        road<&NodeLoader::parsePropTypeSpineAtlas, &NodeLoader::onHandlePropTypeSpineAtlas>,
        // 31 Color4
        road<&NodeLoader::parsePropTypeColor4, &NodeLoader::onHandlePropTypeColor4>,
        // 32 SeparatorCheck
        road<&NodeLoader::parsePropTypeSeparatorCheck, &NodeLoader::onHandlePropTypeSeparatorCheck>,
        // 33 MinMaxGradientData
        road<&NodeLoader::parsePropTypeMinMaxGradientData, &NodeLoader::onHandlePropTypeMinMaxGradientData>,
        // 34 MinMaxCurveData
        road<&NodeLoader::parsePropTypeMinMaxCurveData, &NodeLoader::onHandlePropTypeMinMaxCurveData>,
        // 35 EmissionData
        road<&NodeLoader::parsePropTypeEmissionData, &NodeLoader::onHandlePropTypeEmissionData>,
        // 36 FloatXYZ
        road<&NodeLoader::parsePropTypeFloatXYZ, &NodeLoader::onHandlePropTypeFloatXYZ>,
        // 37 MaterialFile
        road<&NodeLoader::parsePropTypeMaterialFile, &NodeLoader::onHandlePropTypeMaterialFile>,
    };
    // Checks the number of rows, not their order; handleProperties relies on it when it bounds the
    // index by the same constant.
    static_assert(sizeof(roads) / sizeof(roads[0]) == QORReader::kPropertyTypeCount,
                  "one road per property type");
    return roads;
}

// --- life cycle --------------------------------------------------------------------------------

NodeLoader* NodeLoader::loader() {
    // nothrow makes a failed allocation come back as null, so the result needs a test before use;
    // a live loader is autoreleased and must be retained to be kept.
    auto* loader = new (std::nothrow) NodeLoader();
    if (loader) loader->autorelease();
    return loader;
}

NodeLoader::NodeLoader() {
    // Allows one entry per bucket on average before the table grows.
    _customProperties.max_load_factor(1.0f);
}

NodeLoader::~NodeLoader() = default;

Node* NodeLoader::loadNode(Node* parent, QORReader* reader) {
    // createNode is the hook a derived loader overrides to build its own type; its result is
    // returned as it is, null included.
    Node* node = createNode(parent, reader);
    // The custom properties belong to the node last built. They are cleared here and filled later
    // by the handlers, so they must be read before this loader builds another node. Without the
    // clear, values of one node would show up on the next.
    if (!_customProperties.empty()) _customProperties.clear();
    return node;
}

Node* NodeLoader::createNode(Node*, QORReader*) {
    return Node::create();
}

// --- the property road ---------------------------------------------------------------------------

namespace {

// A file a scene names is looked for below the scene root only.
bool safeFileName(QORReader* reader, const std::string& name) {
    // The test works on the name alone, before the root path is put in front of it. A refusal is
    // logged together with the scene file's name and does not mark the reader as failed; the
    // callers then return null or an empty string, and the load goes on.
    if (engine::FileUtils::isSafeRelativePath(name)) return true;
    engine::log("QORReader: file name '%s' in '%s' leaves the scene root; property skipped", name.c_str(),
                reader->getAnimationManager()->getQORFileName().c_str());
    return false;
}

// An infinite or NaN base value would become the node's state and every tween's start.
bool finiteOrLogged(QORReader* reader, const std::string& name, const LumivexInfo::Value& value) {
    // Only this property is dropped; the caller goes on with the next one.
    if (QORReader::isFiniteValue(value)) return true;
    engine::log("QORReader: property '%s' of '%s' is not a finite number; skipped", name.c_str(),
                reader->getAnimationManager()->getQORFileName().c_str());
    return false;
}

} // namespace

// Applies the node's own properties first, then the extra ones, each in file order. Extra
// properties have two roles: on a document's root they declare the names a host may override, and
// on a host node they carry the overriding values for the sub-scene's root. It returns as soon as
// the reader has failed; what was applied before that stays on the node.
void NodeLoader::parseProperties(Node* node, Node* parent, QORReader* reader,
                                 const LumivexInfo::Node& message) {
    for (const auto& property : message.properties()) {
        const std::string name = reader->readCachedString(property.name());
        // Going on after a failed read would apply a value under a meaningless name.
        if (reader->hasFailed()) return;
        if (!finiteOrLogged(reader, name, property.value())) continue;
        handleProperties(node, parent, reader, name, property.type(), property.value(), true);
        // Parsing reads strings and whole sub-scenes too, so it can fail on its own.
        if (reader->hasFailed()) return;
    }

    // Asked for after the first loop, because a sub-scene is itself loaded by a plain property
    // (type 23) in that loop; earlier there would be no sub-scene root to find.
    auto* host = dynamic_cast<QORFile*>(node);
    Node* subRoot = host ? host->getQORFileNode() : nullptr;
    for (const auto& property : message.extraproperties()) {
        const std::string name = reader->readCachedString(property.name());
        if (reader->hasFailed()) return;
        if (!finiteOrLogged(reader, name, property.value())) continue;
        if (subRoot) {
            // A host overrides only what the sub-scene's root declared.
            auto* declared = dynamic_cast<ExtraPropertyNames*>(subRoot->getUserObject());
            // The value goes to the sub-scene's root, but through this loader's handlers, since
            // handleProperties runs on this object. A name the root did not declare is parsed with
            // apply false, so no handler sees it. For example, a host's "opacity" reaches
            // onHandlePropTypeByte only if the sub-scene's root lists "opacity" among its own
            // extra properties.
            handleProperties(subRoot, parent, reader, name, property.type(), property.value(),
                             declared && declared->contains(name));
        } else {
            // Only the document's root declares names, and only when it is no host itself: a
            // host's extra properties are overrides, not declarations.
            if (!host && node == reader->getAnimationManager()->getRootNode()) {
                auto* declared = dynamic_cast<ExtraPropertyNames*>(node->getUserObject());
                // A user object of some other kind is left in place, and the names are then not
                // recorded.
                if (!declared && !node->getUserObject()) {
                    declared = new ExtraPropertyNames();
                    node->setUserObject(declared);
                    // The node holds its own reference from setUserObject, so the one from new is
                    // given back; from here the list lives as long as the node keeps it.
                    declared->release();
                }
                if (declared) declared->add(name);
            }
            // A declared property is also applied here as an ordinary one, so the root starts with
            // its own file's value, which a host may replace afterwards.
            handleProperties(node, parent, reader, name, property.type(), property.value(), true);
        }
        if (reader->hasFailed()) return;
    }
}

void NodeLoader::handleProperties(Node* node, Node* parent, QORReader* reader,
                                  const std::string& propertyName, int propertyType,
                                  const LumivexInfo::Value& value, bool apply) {
    // The type number comes from the file and is used as an array index, so both ends are checked
    // first. An unknown type is logged and skipped without failing the reader.
    if (propertyType < 0 || propertyType >= QORReader::kPropertyTypeCount) {
        engine::log("Unexpected property type: '%d'!\n", propertyType);
        return;
    }
    NodeLoaderRoads::table()[propertyType](*this, node, parent, reader, propertyName, value, apply);
}

void NodeLoader::recordBaseValue(QORReader* reader, Node* node, const std::string& propertyName,
                                 const Value& value) {
    // Base values are stored only for properties in the reader's animated set; a null set means
    // that nothing is animated. The stored value need not look like the one the node gets: a
    // position, for instance, is kept with its units and corner, while the handler receives the
    // resolved point.
    const auto* animated = reader->getAnimatedProperties();
    if (animated && animated->count(propertyName))
        reader->getAnimationManager()->setBaseValue(value, node, propertyName);
}

void NodeLoader::logUnexpectedProperty(const char* propertyName) {
    // Only logs: the value is dropped and loading goes on.
    engine::log("Unexpected property: '%s'!\n", propertyName);
}

// --- units ---------------------------------------------------------------------------------------

engine::Vec2 NodeLoader::getAbsolutePosition(float mainScale, float /*secondScale*/, const engine::Vec2& pt,
                                             int referenceCorner, int xUnit, int yUnit,
                                             const engine::Size& containerSize) {
    const float w = containerSize.width;
    const float h = containerSize.height;
    // Offsets are converted first and then measured from the named corner. In a 320 x 480
    // container with resolution scale 1, the point (10, 25) with x in unit 0 and y in unit 2
    // becomes the offset (10, 120): corner 0 gives (10, 120), corner 1 (10, 360), corner 2 (310,
    // 360) and corner 3 (310, 120).
    const float x = positionUnit(pt.x, xUnit, mainScale, w);
    const float y = positionUnit(pt.y, yUnit, mainScale, h);
    switch (referenceCorner) {
    case 1:
        return engine::Vec2(x, h - y);
    case 2:
        return engine::Vec2(w - x, h - y);
    case 3:
        return engine::Vec2(w - x, y);
    // Corner 0 and any unknown number leave the offset as it is, measured from the origin.
    default:
        return engine::Vec2(x, y);
    }
}

engine::Size NodeLoader::getAbsoluteSize(float mainScale, float /*secondScale*/, const engine::Size& size,
                                         int widthUnit, int heightUnit, const engine::Size& containerSize) {
    // Width and height are converted apart, each with its own unit and its own side of the
    // container, so a width of 100 percent can go with a fixed height.
    return engine::Size(sizeUnit(size.width, widthUnit, mainScale, containerSize.width),
                        sizeUnit(size.height, heightUnit, mainScale, containerSize.height));
}

// --- parsing -------------------------------------------------------------------------------------

engine::Vec2 NodeLoader::parsePropTypePosition(Node* node, Node* parent, QORReader* reader,
                                               const std::string& propertyName,
                                               const LumivexInfo::Value& value) {
    const auto& p = value.position();
    // Percentages and corners refer to the parent's container size, not to the node's own size.
    const engine::Size container = reader->getAnimationManager()->getContainerSize(parent);
    // mainScale is 1 here, so unit 1 gives the same result as unit 0.
    const engine::Vec2 position = getAbsolutePosition(1.0f, 1.0f, engine::Vec2(p.x(), p.y()),
                                                      p.referencecorner(), p.xunit(), p.yunit(), container);
    // Stored unresolved, as x, y, corner, x unit and y unit, which keeps the value independent of
    // the container size used above. The order of the five entries is part of the value.
    recordBaseValue(reader, node, propertyName,
                    Value(engine::ValueVector{Value(p.x()), Value(p.y()), Value(p.referencecorner()),
                                              Value(p.xunit()), Value(p.yunit())}));
    return position;
}

// Raw numbers without units, as an anchor point needs: 0.5 stays 0.5 whatever the resolution
// scale.
engine::Vec2 NodeLoader::parsePropTypePoint(Node*, Node*, QORReader*, const LumivexInfo::Value& value) {
    return engine::Vec2(value.vec2().x(), value.vec2().y());
}

engine::Vec2 NodeLoader::parsePropTypePointLock(Node*, Node*, QORReader*, const LumivexInfo::Value& value) {
    return engine::Vec2(value.vec2().x(), value.vec2().y());
}

// Takes no property name and records no base value; the size is resolved once, against the
// parent's container size at the time of the call.
engine::Size NodeLoader::parsePropTypeSize(Node*, Node* parent, QORReader* reader,
                                           const LumivexInfo::Value& value) {
    const auto& s = value.size();
    const engine::Size container = reader->getAnimationManager()->getContainerSize(parent);
    return getAbsoluteSize(1.0f, 1.0f, engine::Size(s.width(), s.height()), s.widthunit(), s.heightunit(),
                           container);
}

NodeLoader::FloatPair NodeLoader::parsePropTypeScaleLock(Node* node, Node*, QORReader* reader,
                                                         const std::string& propertyName,
                                                         const LumivexInfo::Value& value) {
    const float x = value.vec2().x();
    const float y = value.vec2().y();
    // The third entry matches the 0 passed to setRelativeScale below; change both together.
    recordBaseValue(reader, node, propertyName, Value(engine::ValueVector{Value(x), Value(y), Value(0)}));
    QORReader::setRelativeScale(node, x, y, 0, propertyName);
    // Returns the raw x and y; for "scale" the base handler then sets them on the node.
    return FloatPair{x, y};
}

float NodeLoader::parsePropTypeFloat(Node*, Node*, QORReader*, const LumivexInfo::Value& value) {
    return value.floatvalue();
}

float NodeLoader::parsePropTypeDegrees(Node* node, Node*, QORReader* reader, const std::string& propertyName,
                                       const LumivexInfo::Value& value) {
    const float degrees = value.floatvalue();
    recordBaseValue(reader, node, propertyName, Value(degrees));
    return degrees;
}

float NodeLoader::parsePropTypeFloatScale(Node*, Node*, QORReader*, const LumivexInfo::Value& value) {
    return value.floatvalue();
}

// Also the parser of type 22, so an animation number ends up in onHandlePropTypeInteger.
int NodeLoader::parsePropTypeInteger(Node*, Node*, QORReader*, const LumivexInfo::Value& value) {
    return value.intvalue();
}

int NodeLoader::parsePropTypeIntegerLabeled(Node*, Node*, QORReader*, const LumivexInfo::Value& value) {
    return value.intvalue();
}

NodeLoader::FloatPair NodeLoader::parsePropTypeFloatVar(Node*, Node*, QORReader*,
                                                        const LumivexInfo::Value& value) {
    // The same vec2 field also carries points, scale locks and FloatXY; only the type number tells
    // them apart.
    return FloatPair{value.vec2().x(), value.vec2().y()};
}

bool NodeLoader::parsePropTypeCheck(Node* node, Node*, QORReader* reader, const std::string& propertyName,
                                    const LumivexInfo::Value& value) {
    const bool check = value.boolvalue();
    recordBaseValue(reader, node, propertyName, Value(check));
    return check;
}

engine::SpriteFrame* NodeLoader::parsePropTypeSpriteFrame(Node* node, Node*, QORReader* reader,
                                                          const std::string& propertyName,
                                                          const LumivexInfo::Value& value) {
    const std::string sheet = reader->readCachedString(value.spriteframe().spritesheet());
    const std::string name = reader->readCachedString(value.spriteframe().spriteframename());
    // An empty frame name means that no picture is set: null goes to the handler, without a lookup
    // and without a base object.
    if (name.empty()) return nullptr;
    engine::SpriteFrame* frame = SceneAssets::resolveSpriteFrame(sheet, name, reader->getQORRootPath(),
                                                                 reader->getLoadedSpriteSheet());
    // A frame is an object and not a Value, so it goes to setObject instead of through
    // recordBaseValue; the test for an animated property is the same.
    const auto* animated = reader->getAnimatedProperties();
    if (animated && animated->count(propertyName))
        reader->getAnimationManager()->setObject(frame, node, propertyName);
    return frame;
}

engine::Texture2D* NodeLoader::parsePropTypeTexture(Node*, Node*, QORReader* reader,
                                                    const LumivexInfo::Value& value) {
    // intvalue is an index into the reader's string cache here, not a number of its own; the same
    // holds for the other parsers that pass it to readCachedString.
    const std::string name = reader->readCachedString(value.intvalue());
    // A refused name yields null, which the texture road hands on to the handler.
    if (!safeFileName(reader, name)) return nullptr;
    const std::string path = reader->getQORRootPath() + name;
    // Empty only when both the root path and the name are.
    if (path.empty()) return nullptr;
    return engine::TextureCache::getInstance()->addImage(path);
}

engine::SpriteFrame* NodeLoader::parsePropTypeTexture2(Node*, Node*, QORReader* reader,
                                                       const LumivexInfo::Value& value) {
    const std::string name = reader->readCachedString(value.intvalue());
    if (name.empty()) return nullptr;
    // The cache is asked by the bare name before the path test, as a name in the cache is no path;
    // a frame found there wins over a picture file of the same name.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return frame;
    if (!safeFileName(reader, name)) return nullptr;
    // Without a cached frame the name is taken as a picture file below the scene root.
    return SceneAssets::frameFromPicture(reader->getQORRootPath() + name);
}

unsigned char NodeLoader::parsePropTypeByte(Node* node, Node*, QORReader* reader,
                                            const std::string& propertyName,
                                            const LumivexInfo::Value& value) {
    // Cut to a byte before it is recorded, so the base value and the handler agree: a file value
    // of 300 gives 44 to both.
    const unsigned char byte = lowByte(value.intvalue());
    recordBaseValue(reader, node, propertyName, Value(byte));
    return byte;
}

engine::Color3B NodeLoader::parsePropTypeColor3(Node* node, Node*, QORReader* reader,
                                                const std::string& propertyName,
                                                const LumivexInfo::Value& value) {
    const auto& c = value.color3();
    const engine::Color3B color(lowByte(c.r()), lowByte(c.g()), lowByte(c.b()));
    // A map with the keys r, g and b, each already cut to a byte; parsePropTypeColor4 adds the key
    // a.
    recordBaseValue(
        reader, node, propertyName,
        Value(engine::ValueMap{{"r", Value(color.r)}, {"g", Value(color.g)}, {"b", Value(color.b)}}));
    return color;
}

NodeLoader::Color4FPair NodeLoader::parsePropTypeColor4FVar(Node*, Node*, QORReader*,
                                                            const LumivexInfo::Value& value) {
    const auto& c = value.color4fvar();
    // The channels stay floats, with no cut to bytes: first the plain colour, then the one built
    // from the var fields.
    return Color4FPair{engine::Color4F(c.r(), c.g(), c.b(), c.a()),
                       engine::Color4F(c.rvar(), c.gvar(), c.bvar(), c.avar())};
}

NodeLoader::FlagPair NodeLoader::parsePropTypeFlip(Node*, Node*, QORReader*,
                                                   const LumivexInfo::Value& value) {
    return FlagPair{value.flip().flipx(), value.flip().flipy()};
}

engine::BlendFunc NodeLoader::parsePropTypeBlendFunc(Node*, Node*, QORReader*,
                                                     const LumivexInfo::Value& value) {
    engine::BlendFunc blend;
    // The factors are passed on as the numbers in the file, not translated.
    blend.src = static_cast<uint32_t>(value.mode().src());
    blend.dst = static_cast<uint32_t>(value.mode().dst());
    return blend;
}

std::string NodeLoader::parsePropTypeFntFile(Node*, Node*, QORReader* reader,
                                             const LumivexInfo::Value& value) {
    const std::string name = reader->readCachedString(value.intvalue());
    // The empty string stands for a refused name. Otherwise the handler gets the path with the
    // root in front, unlike the TTF font, spine and material parsers, which return the bare name.
    if (!safeFileName(reader, name)) return "";
    return reader->getQORRootPath() + name;
}

std::string NodeLoader::parsePropTypeString(Node*, Node*, QORReader* reader,
                                            const LumivexInfo::Value& value) {
    return reader->readCachedString(value.intvalue());
}

std::string NodeLoader::parsePropTypeText(Node*, Node*, QORReader* reader, const LumivexInfo::Value& value) {
    return reader->readCachedString(value.intvalue());
}

std::string NodeLoader::parsePropTypeFontTTF(Node*, Node*, QORReader* reader,
                                             const LumivexInfo::Value& value) {
    const std::string name = reader->readCachedString(value.intvalue());
    // The name is returned without the root path, because it may also be that of a system font,
    // which is no file below that root.
    return safeFileName(reader, name) ? name : "";
}

namespace {
// The target a block names: 1 the document root, 2 the file's owner; none otherwise.
engine::Ref* blockTarget(QORReader* reader, int selectorTarget) {
    switch (selectorTarget) {
    case 1:
        return reader->getAnimationManager()->getRootNode();
    case 2:
        return reader->getOwner();
    default:
        return nullptr;
    }
}
} // namespace

// Looks for the handler in two places: the target itself, if it can resolve selectors, and then
// the reader's own resolver. The result is null when there is no target, no name or no handler,
// and nothing is logged here.
std::unique_ptr<BlockData> NodeLoader::parsePropTypeBlock(Node*, Node*, QORReader* reader,
                                                          const LumivexInfo::Value& value) {
    const std::string name = reader->readCachedString(value.block().selectorname());
    engine::Ref* target = blockTarget(reader, value.block().selectortarget());
    if (!target || name.empty()) return nullptr;
    QORMenuHandler handler;
    // A target that is no resolver leaves handler empty, and so the fallback below runs.
    if (auto* resolver = dynamic_cast<QORSelectorResolver*>(target))
        handler = resolver->onResolveQORCCMenuItemSelector(target, name.c_str());
    // The target has the first say; this resolver is asked only when it gave no answer, but it
    // still gets the target as an argument.
    if (!handler && reader->getQORSelectorResolver())
        handler = reader->getQORSelectorResolver()->onResolveQORCCMenuItemSelector(target, name.c_str());
    if (!handler) return nullptr;
    auto block = std::make_unique<BlockData>();
    // handler is moved from here on, so the test for an empty one has to come before this.
    block->selMenuHandler = std::move(handler);
    block->target = target;
    return block;
}

// Works like parsePropTypeBlock, with the control selector in place of the menu selector and the
// file's event number added. A change to the search order in one belongs in the other too.
std::unique_ptr<BlockControlData> NodeLoader::parsePropTypeBlockControl(Node*, Node*, QORReader* reader,
                                                                        const LumivexInfo::Value& value) {
    const auto& b = value.block_control();
    const std::string name = reader->readCachedString(b.selectorname());
    engine::Ref* target = blockTarget(reader, b.selectortarget());
    if (!target || name.empty()) return nullptr;
    QORControlHandler handler;
    if (auto* resolver = dynamic_cast<QORSelectorResolver*>(target))
        handler = resolver->onResolveQORCCControlSelector(target, name.c_str());
    if (!handler && reader->getQORSelectorResolver())
        handler = reader->getQORSelectorResolver()->onResolveQORCCControlSelector(target, name.c_str());
    if (!handler) return nullptr;
    auto block = std::make_unique<BlockControlData>();
    block->selControlHandler = std::move(handler);
    block->target = target;
    block->controlEvents = b.controlevents();
    return block;
}

Node* NodeLoader::parsePropTypeQORFile(Node*, Node* parent, QORReader* reader,
                                       const LumivexInfo::Value& value) {
    const std::string name = reader->readCachedString(value.intvalue());
    // A failed read of the name must stop here, or a sub-scene would be looked up under a
    // meaningless name. parseProperties sees the failure when handleProperties returns.
    if (reader->hasFailed()) return nullptr;
    // The sub-scene is read during parsing, with the host's parent as its parent, so the handler
    // receives the outcome and not a name.
    return reader->readSubScene(name, parent);
}

NodeLoader::FloatPair NodeLoader::parsePropTypeFloatXY(Node*, Node*, QORReader*,
                                                       const LumivexInfo::Value& value) {
    return FloatPair{value.vec2().x(), value.vec2().y()};
}

std::string NodeLoader::parsePropTypeSpineSkel(Node*, Node*, QORReader* reader,
                                               const LumivexInfo::Value& value) {
    const std::string name = reader->readCachedString(value.intvalue());
    // A refused name becomes empty; the handler is still called and has to cope with an empty
    // string.
    return safeFileName(reader, name) ? name : "";
}

std::string NodeLoader::parsePropTypeSpineAtlas(Node*, Node*, QORReader* reader,
                                                const LumivexInfo::Value& value) {
    const std::string name = reader->readCachedString(value.intvalue());
    return safeFileName(reader, name) ? name : "";
}

SkelFrameData NodeLoader::parsePropTypeSkelFrame(Node* node, Node*, QORReader* reader,
                                                 const std::string& propertyName,
                                                 const LumivexInfo::Value& value) {
    SkelFrameData frame;
    frame.animation = reader->readCachedString(value.skelframe().animation());
    frame.progress = value.skelframe().progress();
    frame.loop = value.skelframe().loop();
    // One map under one property name, so animation, progress and loop flag are stored and
    // replaced together.
    recordBaseValue(reader, node, propertyName,
                    Value(engine::ValueMap{{"animation", Value(frame.animation)},
                                           {"progress", Value(frame.progress)},
                                           {"loop", Value(frame.loop)}}));
    return frame;
}

engine::Color4B NodeLoader::parsePropTypeColor4(Node* node, Node*, QORReader* reader,
                                                const std::string& propertyName,
                                                const LumivexInfo::Value& value) {
    // Each of the four channels is cut to a byte before both the base value and the handler get
    // it.
    const engine::Color4B color = color4Of(value.color4());
    recordBaseValue(
        reader, node, propertyName,
        Value(engine::ValueMap{
            {"r", Value(color.r)}, {"g", Value(color.g)}, {"b", Value(color.b)}, {"a", Value(color.a)}}));
    return color;
}

// Parses like a check but is a type of its own, with its own handler, whose base version logs the
// name instead of keeping it as a custom property.
bool NodeLoader::parsePropTypeSeparatorCheck(Node* node, Node*, QORReader* reader,
                                             const std::string& propertyName,
                                             const LumivexInfo::Value& value) {
    const bool check = value.boolvalue();
    recordBaseValue(reader, node, propertyName, Value(check));
    return check;
}

QLP::MinMaxGradientData NodeLoader::parsePropTypeMinMaxGradientData(Node*, Node*, QORReader*,
                                                                    const std::string&,
                                                                    const LumivexInfo::Value& value) {
    const auto& m = value.minmaxgradientdata();
    // Both gradients and both colours are filled whatever the mode says; the mode number only
    // travels with them, and no part is dropped on its account.
    QLP::MinMaxGradientData data;
    data.maxGradient = gradientOf(m.maxgradient());
    data.minGradient = gradientOf(m.mingradient());
    data.minColor = color4Of(m.mincolor());
    data.maxColor = color4Of(m.maxcolor());
    data.mode = m.minmaxstate();
    return data;
}

QLP::MinMaxCurveData NodeLoader::parsePropTypeMinMaxCurveData(Node*, Node*, QORReader*, const std::string&,
                                                              const LumivexInfo::Value& value) {
    const auto& m = value.minmaxcurvedata();
    QLP::MinMaxCurveData data;
    // scalar is copied beside the curves and not multiplied into their keys here.
    data.scalar = m.scalar();
    data.maxCurve = curveOf(m.maxcurve());
    data.minCurve = curveOf(m.mincurve());
    data.mode = m.minmaxstate();
    return data;
}

QLP::EmissionData NodeLoader::parsePropTypeEmissionData(Node*, Node*, QORReader*, const std::string&,
                                                        const LumivexInfo::Value& value) {
    QLP::EmissionData data;
    // A burst count keeps 16 bits, so 65536 would become 0; times are copied as they are. No
    // bursts gives an empty list.
    for (const auto& burst : value.emissiondata().bursts())
        data.bursts.push_back(QLP::BurstData{burst.time(), lowHalf(burst.count())});
    return data;
}

NodeLoader::FloatTriple NodeLoader::parsePropTypeFloatXYZ(Node*, Node*, QORReader*,
                                                          const LumivexInfo::Value& value) {
    return FloatTriple{value.vec3().x(), value.vec3().y(), value.vec3().z()};
}

std::string NodeLoader::parsePropTypeMaterialFile(Node*, Node*, QORReader* reader,
                                                  const LumivexInfo::Value& value) {
    const std::string name = reader->readCachedString(value.intvalue());
    // As with the spine files, the handler gets the bare name, or an empty string for a refused
    // one.
    return safeFileName(reader, name) ? name : "";
}

// --- base handlers -------------------------------------------------------------------------------

namespace {
// Both strings must be non-null; the road takes property names from a std::string, which ensures
// it.
bool is(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}
} // namespace

// The last stop of the handler chain for this type: a name that no derived loader took is either
// the node's own property or is logged and dropped. The other base handlers follow the same
// pattern, except that floats, integers, checks and strings keep unknown names as custom
// properties instead of logging them.
void NodeLoader::onHandlePropTypePosition(Node* node, Node*, const char* propertyName,
                                          const engine::Vec2& position, QORReader*) {
    if (is(propertyName, "position"))
        node->setPosition(position);
    else
        logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, const char* propertyName, const engine::Vec2& point,
                                       QORReader*) {
    if (is(propertyName, "anchorPoint"))
        node->setAnchorPoint(point);
    else
        logUnexpectedProperty(propertyName);
}

// The base has no property of this type, so a name that gets here was taken by no override; the
// same is true of the other handlers that only log.
void NodeLoader::onHandlePropTypePointLock(Node*, Node*, const char* propertyName, const engine::Vec2&,
                                           QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const char* propertyName, const engine::Size& size,
                                      QORReader*) {
    if (is(propertyName, "contentSize"))
        node->setContentSize(size);
    else
        logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeScaleLock(Node* node, Node*, const char* propertyName,
                                           const FloatPair& scaleLock, QORReader*) {
    if (is(propertyName, "scale")) {
        // Set axis by axis, so the two factors may differ.
        node->setScaleX(scaleLock[0]);
        node->setScaleY(scaleLock[1]);
    } else {
        logUnexpectedProperty(propertyName);
    }
}

void NodeLoader::onHandlePropTypeFloat(Node*, Node*, const char* propertyName, float value, QORReader*) {
    // The base has no float property of its own, so every name that gets here is kept. The map is
    // shared by floats, integers, checks and strings: a name that comes again, even with another
    // type, replaces the earlier entry.
    _customProperties[propertyName] = Value(value);
}

void NodeLoader::onHandlePropTypeDegrees(Node* node, Node*, const char* propertyName, float degrees,
                                         QORReader*) {
    // Three names share this type. "rotationX" and "rotationY" set one axis each through the
    // rotation skew setters, which are not the setSkewX and setSkewY that "skew" uses.
    if (is(propertyName, "rotation"))
        node->setRotation(degrees);
    else if (is(propertyName, "rotationX"))
        node->setRotationSkewX(degrees);
    else if (is(propertyName, "rotationY"))
        node->setRotationSkewY(degrees);
    else
        logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFloatScale(Node*, Node*, const char* propertyName, float, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const char* propertyName, int value, QORReader*) {
    // Animation numbers come this way too, as type 22 shares this handler, and are kept as custom
    // properties unless a derived loader takes them.
    if (is(propertyName, "tag"))
        node->setTag(value);
    else
        _customProperties[propertyName] = Value(value);
}

void NodeLoader::onHandlePropTypeIntegerLabeled(Node*, Node*, const char* propertyName, int, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFloatVar(Node*, Node*, const char* propertyName, const FloatPair&,
                                          QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFloatXY(Node* node, Node*, const char* propertyName,
                                         const FloatPair& floatXY, QORReader*) {
    if (is(propertyName, "skew")) {
        node->setSkewX(floatXY[0]);
        node->setSkewY(floatXY[1]);
    } else {
        logUnexpectedProperty(propertyName);
    }
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const char* propertyName, bool check, QORReader*) {
    // Unknown flags are kept and not logged, so a misspelt "visible" shows up among the custom
    // properties and not in the log.
    if (is(propertyName, "visible"))
        node->setVisible(check);
    else if (is(propertyName, "ignoreAnchorPointForPosition"))
        node->setIgnoreAnchorPointForPosition(check);
    else if (is(propertyName, "cascadeOpacityEnabled"))
        node->setCascadeOpacityEnabled(check);
    else if (is(propertyName, "cascadeColorEnabled"))
        node->setCascadeColorEnabled(check);
    else
        _customProperties[propertyName] = Value(check);
}

// The frame may come from a Texture property as well, when the name given there led to a frame.
void NodeLoader::onHandlePropTypeSpriteFrame(Node*, Node*, const char* propertyName, engine::SpriteFrame*,
                                             QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeAnimation(Node*, Node*, const char* propertyName, int, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeTexture(Node*, Node*, const char* propertyName, engine::Texture2D*,
                                         QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeByte(Node* node, Node*, const char* propertyName, unsigned char byte,
                                      QORReader*) {
    // The parser has already cut the value to 0..255, so there is nothing to clamp here.
    if (is(propertyName, "opacity"))
        node->setOpacity(byte);
    else
        logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeColor3(Node* node, Node*, const char* propertyName,
                                        const engine::Color3B& color, QORReader*) {
    if (is(propertyName, "color"))
        node->setColor(color);
    else
        logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeColor4FVar(Node*, Node*, const char* propertyName, const Color4FPair&,
                                            QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFlip(Node*, Node*, const char* propertyName, const FlagPair&, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeBlendFunc(Node*, Node*, const char* propertyName, const engine::BlendFunc&,
                                           QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFntFile(Node*, Node*, const char* propertyName, const char*, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeString(Node*, Node*, const char* propertyName, const char* string,
                                        QORReader*) {
    // The Value has to be built now: the C string belongs to the road's local std::string and is
    // gone once the road returns.
    _customProperties[propertyName] = Value(string);
}

void NodeLoader::onHandlePropTypeText(Node*, Node*, const char* propertyName, const char*, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFontTTF(Node*, Node*, const char* propertyName, const char*, QORReader*) {
    logUnexpectedProperty(propertyName);
}

// Also called for a block that could not be resolved, so an override must test the pointer for
// null.
void NodeLoader::onHandlePropTypeBlock(Node*, Node*, const char* propertyName, BlockData*, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeBlockControl(Node*, Node*, const char* propertyName, BlockControlData*,
                                              QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeQORFile(Node*, Node*, const char* propertyName, Node*, QORReader*) {
    // The sub-scene has already been read by the time this runs; here its name is only logged and
    // the node is attached to nothing.
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeSpineSkel(Node*, Node*, const char* propertyName, const char*, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeSpineAtlas(Node*, Node*, const char* propertyName, const char*, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeSkelFrame(Node*, Node*, const char* propertyName, const SkelFrameData&,
                                           QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeColor4(Node*, Node*, const char* propertyName, const engine::Color4B&,
                                        QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeSeparatorCheck(Node*, Node*, const char* propertyName, bool, QORReader*) {
    logUnexpectedProperty(propertyName);
}

// The data is a reference to the road's local value, so an override that wants to keep it must
// copy it; the curve and emission handlers below work the same way.
void NodeLoader::onHandlePropTypeMinMaxGradientData(Node*, Node*, const char* propertyName,
                                                    const QLP::MinMaxGradientData&, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeMinMaxCurveData(Node*, Node*, const char* propertyName,
                                                 const QLP::MinMaxCurveData&, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeEmissionData(Node*, Node*, const char* propertyName,
                                              const QLP::EmissionData&, QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFloatXYZ(Node*, Node*, const char* propertyName, const FloatTriple&,
                                          QORReader*) {
    logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeMaterialFile(Node*, Node*, const char* propertyName, const char*,
                                              QORReader*) {
    logUnexpectedProperty(propertyName);
}
