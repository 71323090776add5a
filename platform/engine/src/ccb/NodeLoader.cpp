/*
 * Turns the encoded properties of a node record into calls on a live node. For each property,
 * parseProperty reads the value with the parse method for its type and hands the result to the
 * matching handler, which picks the setter by name. Derived loaders override handlers for the
 * names they add and pass the rest back here, where a name nobody knows is logged or kept as a
 * custom property. Values of animated properties are also given to the animation manager while
 * parsing. The custom property list belongs to the loader, not to the node, so loadNode has to run
 * before parseProperties for each node.
 */
#include "engine/ccb/NodeLoader.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ccb/AnimationManager.h"
#include "engine/ccb/Format.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/Reader.h"

namespace engine {
namespace ccb {
namespace {

// Packs a colour into a map keyed "r", "g" and "b", since a base value is passed on as a Value.
Value colorValue(const Color3B& color) {
    ValueMap map;
    map["r"] = Value(static_cast<unsigned char>(color.r));
    map["g"] = Value(static_cast<unsigned char>(color.g));
    map["b"] = Value(static_cast<unsigned char>(color.b));
    return Value(map);
}

// Finds the object on which a selector is looked up. Types other than the document root and the
// owner give null, which both callers treat as having no handler.
Ref* selectorTarget(Reader* reader, int targetType) {
    switch (static_cast<TargetType>(targetType)) {
    case TargetType::DocumentRoot:
        return reader->getAnimationManager()->getRootNode();
    case TargetType::Owner:
        return reader->getOwner();
    default:
        return nullptr;
    }
}

} // namespace

NodeLoader* NodeLoader::create() {
    return createWithInit<NodeLoader>();
}

// One loader serves many nodes, so the list is emptied here; otherwise a node would inherit the
// custom properties of the one before it.
Node* NodeLoader::loadNode(Node* parent, Reader* reader) {
    Node* node = createNode(parent, reader);
    _customProperties.clear();
    return node;
}

Node* NodeLoader::createNode(Node*, Reader*) {
    return Node::create();
}

// Names stay unique and keep their first position. Setting a, b and then a again leaves a with the
// new value, followed by b. The search is linear.
void NodeLoader::setCustomProperty(const std::string& name, const Value& value) {
    for (auto& entry : _customProperties) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    _customProperties.emplace_back(name, value);
}

// Ordinary properties come first, then the custom ones, and both can write to the same list. If an
// ordinary Integer "level" is 1 and a custom "level" is 5, the result is 5.
void NodeLoader::parseProperties(Node* node, Node* parent, Reader* reader, const NodeRecord& record) {
    for (const PropertyRecord& prop : record.properties) {
        std::string name = reader->readCachedString(prop.name);
        // Each property gets a reader over its own bytes, so a value that is skipped or half read
        // cannot shift the next property. The string table goes along for values that contain
        // strings.
        ByteReader in(prop.value, &reader->getStrings());
        parseProperty(node, parent, reader, name, static_cast<int>(prop.type), in);
    }
    for (const PropertyRecord& prop : record.customProperties) {
        std::string name = reader->readCachedString(prop.name);
        ByteReader in(prop.value, &reader->getStrings());
        // Custom values skip the handlers, so a custom property called "tag" is stored in the list
        // and does not change the node's tag.
        switch (static_cast<PropertyType>(prop.type)) {
        case PropertyType::Integer:
            setCustomProperty(name, Value(in.readVarSInt()));
            break;
        case PropertyType::Float:
            setCustomProperty(name, Value(in.readF32()));
            break;
        case PropertyType::Check:
            setCustomProperty(name, Value(in.readBool()));
            break;
        case PropertyType::String:
            setCustomProperty(name, Value(in.readString()));
            break;
        default:
            break; // the parser lets no other type through
        }
    }
}

// Parsing happens before the handler looks at the name, so the base value of an animated property
// is recorded even if the handler then rejects that name.
void NodeLoader::parseProperty(Node* node, Node* parent, Reader* reader, const std::string& name, int type,
                               ByteReader& in) {
    // Stops numbers outside the type table and listed types without a layout, whose bytes could
    // not be read.
    if (!valueLayout(type)) {
        engine::log("ccb: unexpected property type %d of '%s'", type, name.c_str());
        return;
    }
    switch (static_cast<PropertyType>(type)) {
    case PropertyType::Position:
        onHandlePropTypePosition(node, parent, name, parsePropTypePosition(node, parent, reader, name, in),
                                 reader);
        break;
    case PropertyType::Size:
        onHandlePropTypeSize(node, parent, name, parsePropTypeSize(node, parent, reader, in), reader);
        break;
    case PropertyType::Point:
        onHandlePropTypePoint(node, parent, name, parsePropTypePoint(node, parent, reader, in), reader);
        break;
    case PropertyType::PointLock:
        onHandlePropTypePointLock(node, parent, name, parsePropTypePointLock(node, parent, reader, in),
                                  reader);
        break;
    case PropertyType::ScaleLock:
        onHandlePropTypeScaleLock(node, parent, name, parsePropTypeScaleLock(node, parent, reader, name, in),
                                  reader);
        break;
    case PropertyType::Degrees:
        onHandlePropTypeDegrees(node, parent, name, parsePropTypeDegrees(node, parent, reader, name, in),
                                reader);
        break;
    case PropertyType::Integer:
        onHandlePropTypeInteger(node, parent, name, parsePropTypeInteger(node, parent, reader, in), reader);
        break;
    case PropertyType::Float:
        onHandlePropTypeFloat(node, parent, name, parsePropTypeFloat(node, parent, reader, in), reader);
        break;
    case PropertyType::FloatVar:
        onHandlePropTypeFloatVar(node, parent, name, parsePropTypeFloatVar(node, parent, reader, in), reader);
        break;
    case PropertyType::Check:
        onHandlePropTypeCheck(node, parent, name, parsePropTypeCheck(node, parent, reader, name, in), reader);
        break;
    case PropertyType::SpriteFrame:
        onHandlePropTypeSpriteFrame(node, parent, name,
                                    parsePropTypeSpriteFrame(node, parent, reader, name, in), reader);
        break;
    case PropertyType::Texture:
        onHandlePropTypeTexture(node, parent, name, parsePropTypeTexture(node, parent, reader, in), reader);
        break;
    case PropertyType::Byte:
        onHandlePropTypeByte(node, parent, name, parsePropTypeByte(node, parent, reader, name, in), reader);
        break;
    case PropertyType::Color3:
        onHandlePropTypeColor3(node, parent, name, parsePropTypeColor3(node, parent, reader, name, in),
                               reader);
        break;
    case PropertyType::Color4FVar:
        onHandlePropTypeColor4FVar(node, parent, name, parsePropTypeColor4FVar(node, parent, reader, in),
                                   reader);
        break;
    case PropertyType::Flip:
        onHandlePropTypeFlip(node, parent, name, parsePropTypeFlip(node, parent, reader, in), reader);
        break;
    case PropertyType::BlendFunc:
        onHandlePropTypeBlendFunc(node, parent, name, parsePropTypeBlendFunc(node, parent, reader, in),
                                  reader);
        break;
    case PropertyType::FntFile:
        onHandlePropTypeFntFile(node, parent, name, parsePropTypeFntFile(node, parent, reader, in), reader);
        break;
    case PropertyType::Text:
        onHandlePropTypeText(node, parent, name, parsePropTypeText(node, parent, reader, in), reader);
        break;
    case PropertyType::FontTTF:
        onHandlePropTypeFontTTF(node, parent, name, parsePropTypeFontTTF(node, parent, reader, in), reader);
        break;
    case PropertyType::IntegerLabeled:
        onHandlePropTypeIntegerLabeled(node, parent, name,
                                       parsePropTypeIntegerLabeled(node, parent, reader, in), reader);
        break;
    case PropertyType::Block: {
        // The storage lives until the end of this case, so a handler may use the pointer during
        // the call but must copy what it wants to keep.
        BlockData storage;
        // The handler is called even when parsing gives null, so overrides have to check the
        // pointer.
        onHandlePropTypeBlock(node, parent, name, parsePropTypeBlock(node, parent, reader, in, storage),
                              reader);
        break;
    }
    case PropertyType::Animation:
        // Read directly, without a parse method, and so no base value is recorded.
        onHandlePropTypeAnimation(node, parent, name, in.readVarSInt(), reader);
        break;
    case PropertyType::SubFile:
        // Parsing builds the whole sub-scene before the handler sees it.
        onHandlePropTypeSubFile(node, parent, name, parsePropTypeSubFile(node, parent, reader, in), reader);
        break;
    case PropertyType::String:
        onHandlePropTypeString(node, parent, name, parsePropTypeString(node, parent, reader, in), reader);
        break;
    case PropertyType::BlockControl: {
        BlockControlData storage;
        // Unlike Block, an unresolved control handler ends here, so handlers of this type receive
        // a non-null pointer.
        if (BlockControlData* data = parsePropTypeBlockControl(node, parent, reader, in, storage))
            onHandlePropTypeBlockControl(node, parent, name, data, reader);
        break;
    }
    case PropertyType::FloatScale:
        onHandlePropTypeFloatScale(node, parent, name, parsePropTypeFloatScale(node, parent, reader, in),
                                   reader);
        break;
    case PropertyType::FloatXY:
        onHandlePropTypeFloatXY(node, parent, name, parsePropTypeFloatXY(node, parent, reader, in), reader);
        break;
    case PropertyType::SkelFrame:
        onHandlePropTypeSkelFrame(node, parent, name, parsePropTypeSkelFrame(node, parent, reader, name, in),
                                  reader);
        break;
    case PropertyType::SpineSkel:
    // Both file types share one handler, which can tell them apart only by the property name. The
    // file name is passed as written, without the root path.
    case PropertyType::SpineAtlas:
        onHandlePropTypeSpineFile(node, parent, name, parsePropTypeString(node, parent, reader, in), reader);
        break;
    case PropertyType::Color4:
        onHandlePropTypeColor4(node, parent, name, parsePropTypeColor4(node, parent, reader, name, in),
                               reader);
        break;
    case PropertyType::SeparatorCheck:
        onHandlePropTypeSeparatorCheck(node, parent, name, in.readBool(), reader);
        break;
    case PropertyType::FloatXYZ:
        onHandlePropTypeFloatXYZ(node, parent, name, parsePropTypeFloatXYZ(node, parent, reader, in), reader);
        break;
    case PropertyType::MaterialFile: {
        const std::string file = in.readString();
        // The name is checked as it stands in the document, before the root path goes in front of
        // it. A rejected name skips the handler, so the node keeps its current material.
        if (!FileUtils::isSafeRelativePath(file)) {
            engine::log("ccb: file name '%s' of '%s' leaves the scene root; property skipped", file.c_str(),
                        name.c_str());
            break;
        }
        onHandlePropTypeMaterialFile(node, parent, name, reader->getRootPath() + file, reader);
        break;
    }
    // Catches a type that was given a layout in the type table but has no case here.
    default:
        engine::log("ccb: unexpected property type %d of '%s'", type, name.c_str());
        break;
    }
}

// Properties that are not animated are skipped, so the manager holds values only where an
// animation needs them. It gets the value in the form the caller passes, which for positions and
// scales is the unconverted one.
void NodeLoader::recordBaseValue(Reader* reader, Node* node, const std::string& name, const Value& value) {
    if (reader->isAnimatedProperty(name)) reader->getAnimationManager()->setBaseValue(value, node, name);
}

// Logging is the whole response: the value is dropped and loading goes on with the next property.
void NodeLoader::logUnexpectedProperty(const std::string& name) {
    engine::log("ccb: unexpected property '%s'", name.c_str());
}

// --- parsing -----------------------------------------------------------------------------------

Vec2 NodeLoader::parsePropTypePosition(Node* node, Node* parent, Reader* reader, const std::string& name,
                                       ByteReader& in) {
    // One read per statement keeps x, y and type in order. C++ does not fix the order in which
    // function arguments are evaluated, so several reads in one argument list could swap them.
    float x = in.readF32();
    float y = in.readF32();
    int type = in.readU8();
    Size container = reader->getAnimationManager()->getContainerSize(parent);
    // Records the numbers as written, with their type. For x 50, y 25 and type 1 the manager gets
    // [50, 25, 1], while the node gets the absolute position worked out from them and the
    // container size.
    recordBaseValue(reader, node, name, Value(ValueVector{Value(x), Value(y), Value(type)}));
    return Reader::getAbsolutePosition(Vec2(x, y), type, container);
}

// Converted against the parent's container size, like a position, but without a base value, even
// if the property is animated.
Size NodeLoader::parsePropTypeSize(Node*, Node* parent, Reader* reader, ByteReader& in) {
    float width = in.readF32();
    float height = in.readF32();
    int type = in.readU8();
    Size container = reader->getAnimationManager()->getContainerSize(parent);
    return Reader::getAbsoluteSize(Size(width, height), type, container);
}

Vec2 NodeLoader::parsePropTypePoint(Node*, Node*, Reader*, ByteReader& in) {
    // x is read on its own first, which leaves a single read in the argument list and so a fixed
    // order.
    float x = in.readF32();
    return Vec2(x, in.readF32());
}

Vec2 NodeLoader::parsePropTypePointLock(Node*, Node*, Reader*, ByteReader& in) {
    float x = in.readF32();
    return Vec2(x, in.readF32());
}

Vec2 NodeLoader::parsePropTypeScaleLock(Node* node, Node*, Reader* reader, const std::string& name,
                                        ByteReader& in) {
    float x = in.readF32();
    float y = in.readF32();
    int type = in.readU8();
    // Must come before the multiplication below. The type is recorded too, so the manager can tell
    // which values still need scaling.
    recordBaseValue(reader, node, name, Value(ValueVector{Value(x), Value(y), Value(type)}));
    if (type == static_cast<int>(ScaleType::MultiplyResolution)) {
        x *= Reader::getResolutionScale();
        y *= Reader::getResolutionScale();
    }
    return Vec2(x, y);
}

// Angles need no conversion, so the recorded and the returned value are the same.
float NodeLoader::parsePropTypeDegrees(Node* node, Node*, Reader* reader, const std::string& name,
                                       ByteReader& in) {
    float degrees = in.readF32();
    recordBaseValue(reader, node, name, Value(degrees));
    return degrees;
}

int NodeLoader::parsePropTypeInteger(Node*, Node*, Reader*, ByteReader& in) {
    return in.readVarSInt();
}

float NodeLoader::parsePropTypeFloat(Node*, Node*, Reader*, ByteReader& in) {
    return in.readF32();
}

// The two floats travel as a Vec2, the first as x and the second as y; it is not a point.
Vec2 NodeLoader::parsePropTypeFloatVar(Node*, Node*, Reader*, ByteReader& in) {
    float value = in.readF32();
    return Vec2(value, in.readF32());
}

// Recorded as a bool, so an animated switch such as "visible" has a base value of the same kind as
// the one applied.
bool NodeLoader::parsePropTypeCheck(Node* node, Node*, Reader* reader, const std::string& name,
                                    ByteReader& in) {
    bool value = in.readBool();
    recordBaseValue(reader, node, name, Value(value));
    return value;
}

SpriteFrame* NodeLoader::parsePropTypeSpriteFrame(Node* node, Node*, Reader* reader, const std::string& name,
                                                  ByteReader& in) {
    std::string sheet = in.readString();
    std::string frameName = in.readString();
    // An empty frame name means no frame: null is returned, the sheet is ignored and nothing is
    // recorded for animation.
    if (frameName.empty()) return nullptr;
    SpriteFrame* frame = reader->resolveSpriteFrame(sheet, frameName);
    // A frame is an object, not a plain value, so it is recorded through the reader instead of
    // recordBaseValue.
    if (reader->isAnimatedProperty(name)) reader->recordAnimatedObject(node, name, frame);
    return frame;
}

Texture2D* NodeLoader::parsePropTypeTexture(Node*, Node*, Reader* reader, ByteReader& in) {
    std::string file = in.readString();
    // An empty name gives null without asking the reader to resolve it.
    return file.empty() ? nullptr : reader->resolveTexture(file);
}

uint8_t NodeLoader::parsePropTypeByte(Node* node, Node*, Reader* reader, const std::string& name,
                                      ByteReader& in) {
    uint8_t value = in.readU8();
    recordBaseValue(reader, node, name, Value(static_cast<unsigned char>(value)));
    return value;
}

Color3B NodeLoader::parsePropTypeColor3(Node* node, Node*, Reader* reader, const std::string& name,
                                        ByteReader& in) {
    // Separate reads keep the order red, green, blue; as constructor arguments they could run in
    // another order.
    uint8_t r = in.readU8();
    uint8_t g = in.readU8();
    uint8_t b = in.readU8();
    Color3B color(r, g, b);
    recordBaseValue(reader, node, name, colorValue(color));
    return color;
}

// Reads two colours in a row: floats 0 to 3 make the first and 4 to 7 the second.
std::pair<Color4F, Color4F> NodeLoader::parsePropTypeColor4FVar(Node*, Node*, Reader*, ByteReader& in) {
    float f[8];
    for (float& v : f)
        v = in.readF32();
    return {Color4F(f[0], f[1], f[2], f[3]), Color4F(f[4], f[5], f[6], f[7])};
}

std::pair<bool, bool> NodeLoader::parsePropTypeFlip(Node*, Node*, Reader*, ByteReader& in) {
    // The first flag is read on its own line, so it is plain that x comes before y in the data.
    bool x = in.readBool();
    return {x, in.readBool()};
}

BlendFunc NodeLoader::parsePropTypeBlendFunc(Node*, Node*, Reader*, ByteReader& in) {
    BlendFunc blend;
    // The factors are stored as signed integers and converted to the unsigned type of BlendFunc;
    // source comes before destination.
    blend.src = static_cast<uint32_t>(in.readVarSInt());
    blend.dst = static_cast<uint32_t>(in.readVarSInt());
    return blend;
}

// Returns the path with the scene root in front. A rejected name gives an empty path, and the
// handler is still called with it, unlike a rejected material file, which skips its handler.
std::string NodeLoader::parsePropTypeFntFile(Node*, Node*, Reader* reader, ByteReader& in) {
    const std::string file = in.readString();
    if (!FileUtils::isSafeRelativePath(file)) {
        engine::log("ccb: font file '%s' leaves the scene root; ignored", file.c_str());
        return "";
    }
    return reader->getRootPath() + file;
}

std::string NodeLoader::parsePropTypeText(Node*, Node*, Reader*, ByteReader& in) {
    return in.readString();
}

// The name is returned as written, without the root path, because it may name a system font;
// LabelTTFLoader finds out which it is.
std::string NodeLoader::parsePropTypeFontTTF(Node*, Node*, Reader*, ByteReader& in) {
    return in.readString();
}

int NodeLoader::parsePropTypeIntegerLabeled(Node*, Node*, Reader*, ByteReader& in) {
    return in.readVarSInt();
}

// Looks up the menu handler for a selector. The result is either null or the address of the
// caller's storage, so it must not outlive that storage, which is filled only on success.
BlockData* NodeLoader::parsePropTypeBlock(Node*, Node*, Reader* reader, ByteReader& in, BlockData& storage) {
    std::string selector = in.readString();
    int targetType = in.readU8();
    Ref* target = selectorTarget(reader, targetType);
    // A missing target or an empty selector is taken as no callback and is not logged. Only a
    // named selector that nobody resolves is reported below.
    if (!target || selector.empty()) return nullptr;
    MenuHandler handler;
    // The target is asked first, if it can resolve selectors itself; the reader's resolver is the
    // fallback and is still given the same target.
    if (auto* resolver = dynamic_cast<SelectorResolver*>(target))
        handler = resolver->onResolveMenuItemSelector(target, selector);
    if (!handler && reader->getSelectorResolver())
        handler = reader->getSelectorResolver()->onResolveMenuItemSelector(target, selector);
    if (!handler) {
        engine::log("ccb: no menu handler '%s' on its target", selector.c_str());
        return nullptr;
    }
    storage.handler = handler;
    storage.target = target;
    return &storage;
}

// An empty name gives null and builds nothing. Otherwise this node goes to the reader as the place
// for the sub-scene, with the parent passed along.
Node* NodeLoader::parsePropTypeSubFile(Node* node, Node* parent, Reader* reader, ByteReader& in) {
    std::string file = in.readString();
    if (file.empty()) return nullptr;
    // The sub-file is built through the same loaders, this one included: keep what this node
    // collected so far.
    CustomProperties saved = _customProperties;
    // Nested nodes that use this loader pass through loadNode, which empties the list. Without the
    // copy, custom properties set before the sub-file would be lost.
    Node* root = reader->readSubFile(file, node, parent);
    _customProperties = std::move(saved);
    return root;
}

std::string NodeLoader::parsePropTypeString(Node*, Node*, Reader*, ByteReader& in) {
    return in.readString();
}

// Works like parsePropTypeBlock, with the same order of lookup and the same rule for storage, but
// asks for a control handler and also returns the events it is meant for.
BlockControlData* NodeLoader::parsePropTypeBlockControl(Node*, Node*, Reader* reader, ByteReader& in,
                                                        BlockControlData& storage) {
    std::string selector = in.readString();
    int targetType = in.readU8();
    // The events come last in the data, after selector and target type, as in the layout "sbu".
    auto events = static_cast<Control::EventType>(in.readVarUInt());
    Ref* target = selectorTarget(reader, targetType);
    if (!target || selector.empty()) return nullptr;
    ControlHandler handler = nullptr;
    if (auto* resolver = dynamic_cast<SelectorResolver*>(target))
        handler = resolver->onResolveControlSelector(target, selector);
    if (!handler && reader->getSelectorResolver())
        handler = reader->getSelectorResolver()->onResolveControlSelector(target, selector);
    if (!handler) {
        engine::log("ccb: no control handler '%s' on its target", selector.c_str());
        return nullptr;
    }
    storage.handler = handler;
    storage.target = target;
    storage.controlEvents = events;
    return &storage;
}

// Applies the resolution scale only to type MultiplyResolution: 12 at a resolution scale of 2
// gives 24, and with other types it stays 12. No base value is recorded.
float NodeLoader::parsePropTypeFloatScale(Node*, Node*, Reader*, ByteReader& in) {
    float value = in.readF32();
    int type = in.readU8();
    return type == static_cast<int>(ScaleType::MultiplyResolution) ? value * Reader::getResolutionScale()
                                                                   : value;
}

// Used for pairs such as the skew; both numbers are returned unscaled.
Vec2 NodeLoader::parsePropTypeFloatXY(Node*, Node*, Reader*, ByteReader& in) {
    float x = in.readF32();
    return Vec2(x, in.readF32());
}

// The same map serves as base value and as the handler's argument, so its keys have to stay the
// same for both uses.
ValueMap NodeLoader::parsePropTypeSkelFrame(Node* node, Node*, Reader* reader, const std::string& name,
                                            ByteReader& in) {
    ValueMap frame;
    // Statement order is reading order here: string, float, bool, matching the layout "sf?".
    frame["animation"] = Value(in.readString());
    frame["progress"] = Value(in.readF32());
    frame["loop"] = Value(in.readBool());
    recordBaseValue(reader, node, name, Value(frame));
    return frame;
}

// The recorded map has the keys of colorValue plus "a"; the handler gets the same four bytes as a
// Color4B.
Color4B NodeLoader::parsePropTypeColor4(Node* node, Node*, Reader* reader, const std::string& name,
                                        ByteReader& in) {
    uint8_t c[4];
    for (uint8_t& v : c)
        v = in.readU8();
    ValueMap map;
    map["r"] = Value(static_cast<unsigned char>(c[0]));
    map["g"] = Value(static_cast<unsigned char>(c[1]));
    map["b"] = Value(static_cast<unsigned char>(c[2]));
    map["a"] = Value(static_cast<unsigned char>(c[3]));
    recordBaseValue(reader, node, name, Value(map));
    return Color4B(c[0], c[1], c[2], c[3]);
}

Vec3 NodeLoader::parsePropTypeFloatXYZ(Node*, Node*, Reader*, ByteReader& in) {
    float x = in.readF32();
    // With x and y read beforehand, z is the one read left in the constructor call.
    float y = in.readF32();
    return Vec3(x, y, in.readF32());
}

// --- handlers ------------------------------------------------------------------------------------

void NodeLoader::onHandlePropTypePosition(Node* node, Node*, const std::string& name, const Vec2& value,
                                          Reader*) {
    // This is the pattern for most handlers below: set what a plain node has and log other names.
    // A derived loader should test its own names first and pass the rest on, or this base
    // behaviour is lost.
    if (name == "position")
        node->setPosition(value);
    else
        logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const std::string& name, const Size& value,
                                      Reader*) {
    // The size is already absolute; parsePropTypeSize converted it against the parent.
    if (name == "contentSize")
        node->setContentSize(value);
    else
        logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, const std::string& name, const Vec2& value,
                                       Reader*) {
    if (name == "anchorPoint")
        node->setAnchorPoint(value);
    else
        logUnexpectedProperty(name);
}

// A plain node has no property of this type, so each name is reported. The other handlers that
// only log work the same way and are there for derived loaders to override.
void NodeLoader::onHandlePropTypePointLock(Node*, Node*, const std::string& name, const Vec2&, Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeScaleLock(Node* node, Node*, const std::string& name, const Vec2& value,
                                           Reader*) {
    if (name == "scale") {
        // The axes are set separately because the document may scale them differently. Resolution
        // scaling has already been applied.
        node->setScaleX(value.x);
        node->setScaleY(value.y);
    } else {
        logUnexpectedProperty(name);
    }
}

// "rotation" turns the node as a whole, while "rotationX" and "rotationY" each set one skew
// rotation. If a document holds several of them, they are applied in document order.
void NodeLoader::onHandlePropTypeDegrees(Node* node, Node*, const std::string& name, float value, Reader*) {
    if (name == "rotation")
        node->setRotation(value);
    else if (name == "rotationX")
        node->setRotationSkewX(value);
    else if (name == "rotationY")
        node->setRotationSkewY(value);
    else
        logUnexpectedProperty(name);
}

// An unknown integer is not an error: it is kept as a custom property under its name.
void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const std::string& name, int value, Reader*) {
    if (name == "tag")
        node->setTag(value);
    else
        setCustomProperty(name, Value(value));
}

// No float name is built in, so each one becomes a custom property unless a derived loader takes
// it.
void NodeLoader::onHandlePropTypeFloat(Node*, Node*, const std::string& name, float value, Reader*) {
    setCustomProperty(name, Value(value));
}

void NodeLoader::onHandlePropTypeFloatVar(Node*, Node*, const std::string& name, const Vec2&, Reader*) {
    logUnexpectedProperty(name);
}

// As with integers, unknown switches are kept instead of logged. This is why LayerLoader filters
// out the names it wants to ignore before it calls this method.
void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const std::string& name, bool value, Reader*) {
    if (name == "visible")
        node->setVisible(value);
    else if (name == "ignoreAnchorPointForPosition")
        node->setIgnoreAnchorPointForPosition(value);
    else
        setCustomProperty(name, Value(value));
}

void NodeLoader::onHandlePropTypeSpriteFrame(Node*, Node*, const std::string& name, SpriteFrame*, Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeTexture(Node*, Node*, const std::string& name, Texture2D*, Reader*) {
    logUnexpectedProperty(name);
}

// Unlike integers, an unknown byte is logged and not kept.
void NodeLoader::onHandlePropTypeByte(Node* node, Node*, const std::string& name, uint8_t value, Reader*) {
    if (name == "opacity")
        node->setOpacity(value);
    else
        logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeColor3(Node* node, Node*, const std::string& name, const Color3B& value,
                                        Reader*) {
    if (name == "color")
        node->setColor(value);
    else
        logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeColor4FVar(Node*, Node*, const std::string& name,
                                            const std::pair<Color4F, Color4F>&, Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeFlip(Node*, Node*, const std::string& name, const std::pair<bool, bool>&,
                                      Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeBlendFunc(Node*, Node*, const std::string& name, const BlendFunc&, Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeFntFile(Node*, Node*, const std::string& name, const std::string&, Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeText(Node*, Node*, const std::string& name, const std::string&, Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeFontTTF(Node*, Node*, const std::string& name, const std::string&, Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeIntegerLabeled(Node*, Node*, const std::string& name, int, Reader*) {
    logUnexpectedProperty(name);
}

// The pointer may be null here, as unresolved blocks are passed on too.
void NodeLoader::onHandlePropTypeBlock(Node*, Node*, const std::string& name, BlockData*, Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeBlockControl(Node*, Node*, const std::string& name, BlockControlData*,
                                              Reader*) {
    logUnexpectedProperty(name);
}

// Treated as an integer property: "tag" sets the node's tag, and another name ends up as a custom
// property unless a derived loader handles it.
void NodeLoader::onHandlePropTypeAnimation(Node* node, Node* parent, const std::string& name, int value,
                                           Reader* reader) {
    onHandlePropTypeInteger(node, parent, name, value, reader);
}

// The node built from the sub-file is not attached here, so a loader that supports sub-files has
// to override this and take it.
void NodeLoader::onHandlePropTypeSubFile(Node*, Node*, const std::string& name, Node*, Reader*) {
    logUnexpectedProperty(name);
}

// Strings have no built-in names either, so each is stored, and a repeated name replaces the
// earlier value.
void NodeLoader::onHandlePropTypeString(Node*, Node*, const std::string& name, const std::string& value,
                                        Reader*) {
    setCustomProperty(name, Value(value));
}

void NodeLoader::onHandlePropTypeFloatScale(Node*, Node*, const std::string& name, float, Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeFloatXY(Node* node, Node*, const std::string& name, const Vec2& value,
                                         Reader*) {
    if (name == "skew") {
        // x and y are the two skew angles, applied as read.
        node->setSkewX(value.x);
        node->setSkewY(value.y);
    } else {
        logUnexpectedProperty(name);
    }
}

void NodeLoader::onHandlePropTypeSkelFrame(Node*, Node*, const std::string& name, const ValueMap&, Reader*) {
    logUnexpectedProperty(name);
}

// Receives both Spine file types, so an override has to go by the name.
void NodeLoader::onHandlePropTypeSpineFile(Node*, Node*, const std::string& name, const std::string&,
                                           Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeColor4(Node*, Node*, const std::string& name, const Color4B&, Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeSeparatorCheck(Node*, Node*, const std::string& name, bool, Reader*) {
    logUnexpectedProperty(name);
}

void NodeLoader::onHandlePropTypeFloatXYZ(Node*, Node*, const std::string& name, const Vec3&, Reader*) {
    logUnexpectedProperty(name);
}

// The file name arrives with the root path already in front, so an override must not add it again.
void NodeLoader::onHandlePropTypeMaterialFile(Node*, Node*, const std::string& name, const std::string&,
                                              Reader*) {
    logUnexpectedProperty(name);
}

} // namespace ccb
} // namespace engine
