#pragma once
// The base of every node loader: creates the engine node of one class name and applies the
// node's typed properties. Each property is parsed by its type (parsePropType...) into a value
// the engine understands (positions against the parent's size, file names under the reader's
// root path, sprite frames, resolved handlers) and handed to the type's handler
// (onHandlePropType...), which applies it by name. Derived loaders override createNode and
// the handlers of the names they know, and pass every other name to their base. The base
// handlers apply the plain node properties, keep Integer, Float, Check and String properties
// of other names as custom properties for the owner, and log any other name.
//
// One instance of each loader serves every read; all work runs on the engine thread.

#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Value.h"
#include "engine/ccb/ByteReader.h"
#include "engine/ccb/Document.h"
#include "engine/ccb/SelectorResolver.h"

namespace engine {
class SpriteFrame;
class Texture2D;
namespace ccb {

class Reader;

// A resolved "block" property: the menu handler and the target it belongs to (not retained).
struct BlockData {
    MenuHandler handler;
    Ref* target = nullptr;
};

// A resolved "ccControl" property, with the control events it listens to.
struct BlockControlData {
    ControlHandler handler = nullptr;
    Ref* target = nullptr;
    Control::EventType controlEvents = static_cast<Control::EventType>(0);
};

class NodeLoader : public Ref {
public:
    using CustomProperties = std::vector<std::pair<std::string, Value>>;

    static NodeLoader* create();
    ~NodeLoader() override = default;
    virtual bool init() { return true; }

    // Creates the node and forgets the custom properties of the previous one.
    virtual Node* loadNode(Node* parent, Reader* reader);
    // Applies the properties and custom properties of one node record.
    virtual void parseProperties(Node* node, Node* parent, Reader* reader, const NodeRecord& record);
    // Parses one property by its type and hands it to the type's handler.
    virtual void parseProperty(Node* node, Node* parent, Reader* reader, const std::string& name, int type,
                               ByteReader& value);

    // In file order; a later property of a name replaces the earlier value.
    const CustomProperties& getCustomProperties() const { return _customProperties; }
    void setCustomProperty(const std::string& name, const Value& value);

protected:
    virtual Node* createNode(Node* parent, Reader* reader);

    // --- parsing, one per type ------------------------------------------------------------
    virtual Vec2 parsePropTypePosition(Node* node, Node* parent, Reader* reader, const std::string& name,
                                       ByteReader& in);
    virtual Size parsePropTypeSize(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual Vec2 parsePropTypePoint(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual Vec2 parsePropTypePointLock(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual Vec2 parsePropTypeScaleLock(Node* node, Node* parent, Reader* reader, const std::string& name,
                                        ByteReader& in);
    virtual float parsePropTypeDegrees(Node* node, Node* parent, Reader* reader, const std::string& name,
                                       ByteReader& in);
    virtual int parsePropTypeInteger(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual float parsePropTypeFloat(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual Vec2 parsePropTypeFloatVar(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual bool parsePropTypeCheck(Node* node, Node* parent, Reader* reader, const std::string& name,
                                    ByteReader& in);
    virtual SpriteFrame* parsePropTypeSpriteFrame(Node* node, Node* parent, Reader* reader,
                                                  const std::string& name, ByteReader& in);
    virtual Texture2D* parsePropTypeTexture(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual uint8_t parsePropTypeByte(Node* node, Node* parent, Reader* reader, const std::string& name,
                                      ByteReader& in);
    virtual Color3B parsePropTypeColor3(Node* node, Node* parent, Reader* reader, const std::string& name,
                                        ByteReader& in);
    // Colour and variance.
    virtual std::pair<Color4F, Color4F> parsePropTypeColor4FVar(Node* node, Node* parent, Reader* reader,
                                                                ByteReader& in);
    virtual std::pair<bool, bool> parsePropTypeFlip(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual BlendFunc parsePropTypeBlendFunc(Node* node, Node* parent, Reader* reader, ByteReader& in);
    // File names come back under the reader's root path.
    virtual std::string parsePropTypeFntFile(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual std::string parsePropTypeText(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual std::string parsePropTypeFontTTF(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual int parsePropTypeIntegerLabeled(Node* node, Node* parent, Reader* reader, ByteReader& in);
    // Resolved through the target (a SelectorResolver) or the reader's resolver; none when
    // the target, the name or the handler is missing.
    virtual BlockData* parsePropTypeBlock(Node* node, Node* parent, Reader* reader, ByteReader& in,
                                          BlockData& storage);
    virtual Node* parsePropTypeSubFile(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual std::string parsePropTypeString(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual BlockControlData* parsePropTypeBlockControl(Node* node, Node* parent, Reader* reader,
                                                        ByteReader& in, BlockControlData& storage);
    virtual float parsePropTypeFloatScale(Node* node, Node* parent, Reader* reader, ByteReader& in);
    virtual Vec2 parsePropTypeFloatXY(Node* node, Node* parent, Reader* reader, ByteReader& in);
    // {"animation": string, "progress": float, "loop": bool}
    virtual ValueMap parsePropTypeSkelFrame(Node* node, Node* parent, Reader* reader, const std::string& name,
                                            ByteReader& in);
    virtual Color4B parsePropTypeColor4(Node* node, Node* parent, Reader* reader, const std::string& name,
                                        ByteReader& in);
    virtual Vec3 parsePropTypeFloatXYZ(Node* node, Node* parent, Reader* reader, ByteReader& in);

    // --- handlers, one per type -------------------------------------------------------------
    virtual void onHandlePropTypePosition(Node* node, Node* parent, const std::string& name,
                                          const Vec2& value, Reader* reader);
    virtual void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                      Reader* reader);
    virtual void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Vec2& value,
                                       Reader* reader);
    virtual void onHandlePropTypePointLock(Node* node, Node* parent, const std::string& name,
                                           const Vec2& value, Reader* reader);
    virtual void onHandlePropTypeScaleLock(Node* node, Node* parent, const std::string& name,
                                           const Vec2& value, Reader* reader);
    virtual void onHandlePropTypeDegrees(Node* node, Node* parent, const std::string& name, float value,
                                         Reader* reader);
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                         Reader* reader);
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                       Reader* reader);
    virtual void onHandlePropTypeFloatVar(Node* node, Node* parent, const std::string& name,
                                          const Vec2& value, Reader* reader);
    virtual void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                       Reader* reader);
    virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                             SpriteFrame* value, Reader* reader);
    virtual void onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name, Texture2D* value,
                                         Reader* reader);
    virtual void onHandlePropTypeByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                                      Reader* reader);
    virtual void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name,
                                        const Color3B& value, Reader* reader);
    virtual void onHandlePropTypeColor4FVar(Node* node, Node* parent, const std::string& name,
                                            const std::pair<Color4F, Color4F>& value, Reader* reader);
    virtual void onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name,
                                      const std::pair<bool, bool>& value, Reader* reader);
    virtual void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                           const BlendFunc& value, Reader* reader);
    virtual void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                         const std::string& value, Reader* reader);
    virtual void onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                      const std::string& value, Reader* reader);
    virtual void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                         const std::string& value, Reader* reader);
    virtual void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                                Reader* reader);
    // Called also with none (an unresolved handler).
    virtual void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, BlockData* value,
                                       Reader* reader);
    // Called only with a resolved handler.
    virtual void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                              BlockControlData* value, Reader* reader);
    virtual void onHandlePropTypeAnimation(Node* node, Node* parent, const std::string& name, int value,
                                           Reader* reader);
    virtual void onHandlePropTypeSubFile(Node* node, Node* parent, const std::string& name, Node* value,
                                         Reader* reader);
    virtual void onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                        const std::string& value, Reader* reader);
    virtual void onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                            Reader* reader);
    virtual void onHandlePropTypeFloatXY(Node* node, Node* parent, const std::string& name, const Vec2& value,
                                         Reader* reader);
    virtual void onHandlePropTypeSkelFrame(Node* node, Node* parent, const std::string& name,
                                           const ValueMap& value, Reader* reader);
    virtual void onHandlePropTypeSpineFile(Node* node, Node* parent, const std::string& name,
                                           const std::string& value, Reader* reader);
    virtual void onHandlePropTypeColor4(Node* node, Node* parent, const std::string& name,
                                        const Color4B& value, Reader* reader);
    virtual void onHandlePropTypeSeparatorCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                Reader* reader);
    virtual void onHandlePropTypeFloatXYZ(Node* node, Node* parent, const std::string& name,
                                          const Vec3& value, Reader* reader);
    virtual void onHandlePropTypeMaterialFile(Node* node, Node* parent, const std::string& name,
                                              const std::string& value, Reader* reader);

    // The log line for a name no handler knows.
    static void logUnexpectedProperty(const std::string& name);

    // The value recorded for the timeline player when the property is animated on the node.
    static void recordBaseValue(Reader* reader, Node* node, const std::string& name, const Value& value);

private:
    CustomProperties _customProperties;
};

} // namespace ccb
} // namespace engine
