/*
 * Declares the loader that turns stored scene nodes into engine nodes in two steps: loadNode
 * first, then parseProperties for the node it returned. Inside the second step handleProperties
 * sends a stored value through a parse method and on to a handler, so a derived loader can replace
 * the conversion or the effect on its own. Node, parent and reader travel as arguments, which
 * leaves the custom property map as the state shared between calls. loadNode empties that map, so
 * its contents have to be read after the properties are applied and before the same loader builds
 * another node.
 */
#pragma once
// The base of every node loader. For one node of a scene file it creates the engine node
// (createNode) and applies the node's properties: each value is converted by its property type
// (parsePropType...), the base value of an animated property is recorded in the file's timeline
// player, and the result goes to the type's handler (onHandlePropType...), which applies it by
// property name. Derived loaders override createNode and the handlers of their own names and
// pass every other name to their base; the base applies the plain node properties, keeps other
// integer, float, flag and string properties as custom properties for the owner, and logs the
// rest.
//
// One instance of each loader serves every read; the custom properties belong to the node
// built last.

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Value.h"
#include "particles/TransferData.h"
#include "scene/QORSelectorResolver.h"

namespace engine {
// Used here only through pointers, so a forward declaration is enough. A source file that calls
// members of either type has to include its full header itself.
class SpriteFrame;
class Texture2D;
} // namespace engine

namespace LumivexInfo {
// Stored messages from the scene file, not to be mixed up with engine::Node and engine::Value,
// which are the live node and the runtime value. Keep the namespace written out wherever both are
// in sight. They appear here only as const references, so users of this header do not need the
// message definitions.
class Node;
class Value;
} // namespace LumivexInfo

class QORReader;

// A resolved menu handler and its target (not retained).
struct BlockData {
    QORMenuHandler selMenuHandler;
    // Since the block holds no reference, copying or destroying it leaves the target's reference
    // count as it was. Code that stores this pointer beyond the load has to be sure that the
    // target lives at least as long.
    engine::Ref* target = nullptr;
    // An own copy of the text, so it stays valid after the stored value it came from is gone.
    std::string selectorName;
};

// A resolved control handler, its target (not retained) and the control events it is for.
struct BlockControlData {
    QORControlHandler selControlHandler;
    engine::Ref* target = nullptr;
    // Starts at 0, which names no event until parsing fills it in.
    int controlEvents = 0;
    std::string selectorName;
};

// A frame of a skeletal animation.
struct SkelFrameData {
    // The defaults describe an empty animation name at progress 0 without looping. The struct is
    // handed around by value, so it has no separate state for "absent", unlike the blocks above,
    // where a null pointer says so.
    std::string animation;
    float progress = 0;
    bool loop = false;
};

// Because one instance serves many nodes, a field added to a derived loader is shared by them too:
// reset it in loadNode, or a value from the previous node carries over to the next.
class NodeLoader : public engine::Ref {
public:
    using CustomProperties = std::unordered_map<std::string, engine::Value>;
    using FloatPair = std::array<float, 2>;             // (x, y), (value, variance), scale (x, y)
    using FloatTriple = std::array<float, 3>;           // (x, y, z)
    using FlagPair = std::array<bool, 2>;               // (flip x, flip y)
    using Color4FPair = std::array<engine::Color4F, 2>; // colour and its variance

    // A new loader, autoreleased (the registry keeps the only reference).
    static NodeLoader* loader();

    // Public, so derived loaders and direct construction both work. A pointer obtained from
    // loader() is autoreleased instead, so a caller that wants to keep it must retain it before
    // the pool drains.
    NodeLoader();
    // Overrides a virtual destructor of engine::Ref, so the last release through a Ref or
    // NodeLoader pointer also destroys the parts of a derived loader.
    ~NodeLoader() override;

    // Creates the node and forgets the custom properties of the previous one.
    virtual engine::Node* loadNode(engine::Node* parent, QORReader* reader);
    // Applies the node's properties, then its extra properties.
    virtual void parseProperties(engine::Node* node, engine::Node* parent, QORReader* reader,
                                 const LumivexInfo::Node& nodeMessage);
    // Parses one value by its type and, when apply is set, hands it to the type's handler.
    virtual void handleProperties(engine::Node* node, engine::Node* parent, QORReader* reader,
                                  const std::string& propertyName, int propertyType,
                                  const LumivexInfo::Value& value, bool apply);
    // Returns a reference to the live map, not a snapshot. A caller that still needs the values
    // once this loader starts on another node must copy them first, and must not load nodes while
    // iterating over the map. Being virtual, it lets a derived loader answer with a different map.
    virtual const CustomProperties& getCustomProperties() const { return _customProperties; }

    // The point a stored position means in a container: units first (value times the
    // resolution scale; times mainScale too; percent of the container), then the corner it is
    // measured from. secondScale is accepted and not applied.
    static engine::Vec2 getAbsolutePosition(float mainScale, float secondScale, const engine::Vec2& pt,
                                            int referenceCorner, int xUnit, int yUnit,
                                            const engine::Size& containerSize);
    // The size a stored size means in a container (units as for positions, plus the container
    // minus the value, with or without mainScale). secondScale is not applied.
    static engine::Size getAbsoluteSize(float mainScale, float secondScale, const engine::Size& size,
                                        int widthUnit, int heightUnit, const engine::Size& containerSize);

protected:
    // A plain engine node.
    virtual engine::Node* createNode(engine::Node* parent, QORReader* reader);

    // --- parsing, one per property type -------------------------------------------------------
    virtual engine::Vec2 parsePropTypePosition(engine::Node* node, engine::Node* parent, QORReader* reader,
                                               const std::string& propertyName,
                                               const LumivexInfo::Value& value);
    // Parsing also happens when handleProperties is called with apply unset, so a parse method
    // should only compute a value and leave visible changes to the handler. No property name is
    // passed here, unlike for positions, and recordBaseValue needs one.
    virtual engine::Vec2 parsePropTypePoint(engine::Node* node, engine::Node* parent, QORReader* reader,
                                            const LumivexInfo::Value& value);
    // Gives the same Vec2 type as a plain point but leads to its own handler, so overriding the
    // point handler does not catch these values.
    virtual engine::Vec2 parsePropTypePointLock(engine::Node* node, engine::Node* parent, QORReader* reader,
                                                const LumivexInfo::Value& value);
    // Sizes carry a unit per axis, so width and height may be measured differently. By the rules
    // of getAbsoluteSize, 50 percent of a container 200 wide is 100, while a value of 10 under
    // "container minus value" is 190.
    virtual engine::Size parsePropTypeSize(engine::Node* node, engine::Node* parent, QORReader* reader,
                                           const LumivexInfo::Value& value);
    // Index 0 is the x scale and index 1 the y scale. The same array type also carries value and
    // variance, so the compiler will not notice if the two meanings are swapped.
    virtual FloatPair parsePropTypeScaleLock(engine::Node* node, engine::Node* parent, QORReader* reader,
                                             const std::string& propertyName,
                                             const LumivexInfo::Value& value);
    virtual float parsePropTypeFloat(engine::Node* node, engine::Node* parent, QORReader* reader,
                                     const LumivexInfo::Value& value);
    // Takes the property name, which a plain float does not, so the base value of an animated
    // angle can be recorded under that name.
    virtual float parsePropTypeDegrees(engine::Node* node, engine::Node* parent, QORReader* reader,
                                       const std::string& propertyName, const LumivexInfo::Value& value);
    // Kept apart from the plain float although both return one float: the result goes to
    // onHandlePropTypeFloatScale, and a loader has to override that handler to receive it.
    virtual float parsePropTypeFloatScale(engine::Node* node, engine::Node* parent, QORReader* reader,
                                          const LumivexInfo::Value& value);
    virtual int parsePropTypeInteger(engine::Node* node, engine::Node* parent, QORReader* reader,
                                     const LumivexInfo::Value& value);
    virtual int parsePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, QORReader* reader,
                                            const LumivexInfo::Value& value);
    // Index 0 is the value and index 1 its variance: {5, 2} means 5 with a variance of 2, not a
    // point at x 5, y 2.
    virtual FloatPair parsePropTypeFloatVar(engine::Node* node, engine::Node* parent, QORReader* reader,
                                            const LumivexInfo::Value& value);
    virtual bool parsePropTypeCheck(engine::Node* node, engine::Node* parent, QORReader* reader,
                                    const std::string& propertyName, const LumivexInfo::Value& value);
    virtual engine::SpriteFrame* parsePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                          QORReader* reader, const std::string& propertyName,
                                                          const LumivexInfo::Value& value);
    virtual engine::Texture2D* parsePropTypeTexture(engine::Node* node, engine::Node* parent,
                                                    QORReader* reader, const LumivexInfo::Value& value);
    // Yields a sprite frame, not a texture, despite its name. No handler bears the matching name;
    // the one handler here that accepts a sprite frame is onHandlePropTypeSpriteFrame.
    virtual engine::SpriteFrame* parsePropTypeTexture2(engine::Node* node, engine::Node* parent,
                                                       QORReader* reader, const LumivexInfo::Value& value);
    // The result holds 0 to 255. Converting a larger integer to unsigned char wraps modulo 256, so
    // 256 becomes 0 and 300 becomes 44; an override that can meet such values must limit them
    // before returning.
    virtual unsigned char parsePropTypeByte(engine::Node* node, engine::Node* parent, QORReader* reader,
                                            const std::string& propertyName, const LumivexInfo::Value& value);
    // Three channels without alpha. A colour that has to keep its alpha goes through
    // parsePropTypeColor4 and the handler of that name.
    virtual engine::Color3B parsePropTypeColor3(engine::Node* node, engine::Node* parent, QORReader* reader,
                                                const std::string& propertyName,
                                                const LumivexInfo::Value& value);
    // Index 0 is the colour and index 1 the variance of its channels, the same order as in
    // parsePropTypeFloatVar.
    virtual Color4FPair parsePropTypeColor4FVar(engine::Node* node, engine::Node* parent, QORReader* reader,
                                                const LumivexInfo::Value& value);
    virtual FlagPair parsePropTypeFlip(engine::Node* node, engine::Node* parent, QORReader* reader,
                                       const LumivexInfo::Value& value);
    virtual engine::BlendFunc parsePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                     QORReader* reader, const LumivexInfo::Value& value);
    virtual std::string parsePropTypeFntFile(engine::Node* node, engine::Node* parent, QORReader* reader,
                                             const LumivexInfo::Value& value);
    virtual std::string parsePropTypeString(engine::Node* node, engine::Node* parent, QORReader* reader,
                                            const LumivexInfo::Value& value);
    virtual std::string parsePropTypeText(engine::Node* node, engine::Node* parent, QORReader* reader,
                                          const LumivexInfo::Value& value);
    virtual std::string parsePropTypeFontTTF(engine::Node* node, engine::Node* parent, QORReader* reader,
                                             const LumivexInfo::Value& value);
    // The result is null when no handler was resolved, and the menu handler is still called in
    // that case. The unique_ptr owns the block, so the handler merely borrows it for the call.
    virtual std::unique_ptr<BlockData> parsePropTypeBlock(engine::Node* node, engine::Node* parent,
                                                          QORReader* reader, const LumivexInfo::Value& value);
    // Null here as well when nothing was resolved, but then the control handler is not called at
    // all. A control loader therefore cannot rely on its handler to learn that a block was
    // missing.
    virtual std::unique_ptr<BlockControlData> parsePropTypeBlockControl(engine::Node* node,
                                                                        engine::Node* parent,
                                                                        QORReader* reader,
                                                                        const LumivexInfo::Value& value);
    // Returns the node built from another scene file. Since loader instances are shared between
    // reads, building it can bring this same loader into use again while the outer node is
    // unfinished, so an override should not count on per-node fields keeping their values across
    // the call.
    virtual engine::Node* parsePropTypeQORFile(engine::Node* node, engine::Node* parent, QORReader* reader,
                                               const LumivexInfo::Value& value);
    virtual FloatPair parsePropTypeFloatXY(engine::Node* node, engine::Node* parent, QORReader* reader,
                                           const LumivexInfo::Value& value);
    // Only the file name is produced here. The atlas arrives as a separate property, so the
    // skeleton cannot be built from this value alone.
    virtual std::string parsePropTypeSpineSkel(engine::Node* node, engine::Node* parent, QORReader* reader,
                                               const LumivexInfo::Value& value);
    virtual std::string parsePropTypeSpineAtlas(engine::Node* node, engine::Node* parent, QORReader* reader,
                                                const LumivexInfo::Value& value);
    virtual SkelFrameData parsePropTypeSkelFrame(engine::Node* node, engine::Node* parent, QORReader* reader,
                                                 const std::string& propertyName,
                                                 const LumivexInfo::Value& value);
    // Four byte channels including alpha, in contrast to the float channels of
    // parsePropTypeColor4FVar.
    virtual engine::Color4B parsePropTypeColor4(engine::Node* node, engine::Node* parent, QORReader* reader,
                                                const std::string& propertyName,
                                                const LumivexInfo::Value& value);
    virtual bool parsePropTypeSeparatorCheck(engine::Node* node, engine::Node* parent, QORReader* reader,
                                             const std::string& propertyName,
                                             const LumivexInfo::Value& value);
    // Returned by value, so the result does not depend on the stored message staying alive.
    virtual QLP::MinMaxGradientData parsePropTypeMinMaxGradientData(engine::Node* node, engine::Node* parent,
                                                                    QORReader* reader,
                                                                    const std::string& propertyName,
                                                                    const LumivexInfo::Value& value);
    virtual QLP::MinMaxCurveData parsePropTypeMinMaxCurveData(engine::Node* node, engine::Node* parent,
                                                              QORReader* reader,
                                                              const std::string& propertyName,
                                                              const LumivexInfo::Value& value);
    virtual QLP::EmissionData parsePropTypeEmissionData(engine::Node* node, engine::Node* parent,
                                                        QORReader* reader, const std::string& propertyName,
                                                        const LumivexInfo::Value& value);
    // Indices 0, 1 and 2 are x, y and z.
    virtual FloatTriple parsePropTypeFloatXYZ(engine::Node* node, engine::Node* parent, QORReader* reader,
                                              const LumivexInfo::Value& value);
    virtual std::string parsePropTypeMaterialFile(engine::Node* node, engine::Node* parent, QORReader* reader,
                                                  const LumivexInfo::Value& value);

    // --- handlers: (node, parent, property name, parsed value, reader) ------------------------
    virtual void onHandlePropTypePosition(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          const engine::Vec2& position, QORReader* reader);
    // Names reach the handlers as C strings, so compare them with strcmp: == between two const
    // char pointers compares addresses, not text. An override should pass a name it does not know
    // to its direct base, so that the loaders in between get their turn.
    virtual void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                                       const engine::Vec2& point, QORReader* reader);
    virtual void onHandlePropTypePointLock(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           const engine::Vec2& pointLock, QORReader* reader);
    virtual void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      const engine::Size& size, QORReader* reader);
    virtual void onHandlePropTypeScaleLock(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           const FloatPair& scaleLock, QORReader* reader);
    // Unknown floats end up as custom properties in the base. An override that drops an unknown
    // name loses that value for the owner, and one that also forwards a name it has already
    // applied adds an unwanted custom entry.
    virtual void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                                       float value, QORReader* reader);
    virtual void onHandlePropTypeDegrees(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         float degrees, QORReader* reader);
    virtual void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, float floatScale, QORReader* reader);
    // As with floats, a name that no loader claims becomes a custom property, so it has to be
    // forwarded up to the base to be kept.
    virtual void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         int value, QORReader* reader);
    virtual void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, int value, QORReader* reader);
    virtual void onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          const FloatPair& floatVar, QORReader* reader);
    virtual void onHandlePropTypeFloatXY(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         const FloatPair& floatXY, QORReader* reader);
    // Flags that no loader claims are kept as custom properties too. A separator check has its own
    // handler and does not arrive here.
    virtual void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                       bool check, QORReader* reader);
    // The frame comes as a raw pointer. A handler that stores it, instead of passing it to an
    // object that retains it, has to take a reference itself.
    virtual void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, engine::SpriteFrame* spriteFrame,
                                             QORReader* reader);
    // Has no parse method of its own name; the animation arrives as a plain integer.
    virtual void onHandlePropTypeAnimation(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           int animation, QORReader* reader);
    virtual void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         engine::Texture2D* texture, QORReader* reader);
    // Bytes are not among the types kept as custom properties, so an unknown name that reaches the
    // base is logged and its value is not stored.
    virtual void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      unsigned char byte, QORReader* reader);
    virtual void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        const engine::Color3B& color, QORReader* reader);
    virtual void onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, const Color4FPair& colorVar,
                                            QORReader* reader);
    virtual void onHandlePropTypeFlip(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      const FlagPair& flip, QORReader* reader);
    virtual void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           const engine::BlendFunc& blendFunc, QORReader* reader);
    // The parse method returns a std::string while the handler receives a bare pointer, so treat
    // the text as valid only during the call and copy it if it is needed later. The same goes for
    // the other handlers that take text.
    virtual void onHandlePropTypeFntFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         const char* fntFile, QORReader* reader);
    // Strings with names that no loader claims are stored as custom properties by the base, so
    // forward them instead of ignoring them.
    virtual void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        const char* string, QORReader* reader);
    virtual void onHandlePropTypeText(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      const char* text, QORReader* reader);
    virtual void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         const char* fontTTF, QORReader* reader);
    // Also called without a block (none resolved).
    virtual void onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const char* propertyName,
                                       BlockData* blockData, QORReader* reader);
    // Called only with a resolved block.
    virtual void onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent,
                                              const char* propertyName, BlockControlData* blockControlData,
                                              QORReader* reader);
    // The nested node is already built when it gets here. What remains is to attach it or
    // otherwise take a reference; a bare pointer kept in a field does not keep the node alive.
    virtual void onHandlePropTypeQORFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         engine::Node* qorFileNode, QORReader* reader);
    // Skeleton and atlas come in two separate calls, and nothing in this interface fixes which is
    // first. A loader that needs both should remember the first and build when the second has
    // arrived, then clear what it remembered before the next node.
    virtual void onHandlePropTypeSpineSkel(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           const char* skeletonFile, QORReader* reader);
    virtual void onHandlePropTypeSpineAtlas(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, const char* atlasFile,
                                            QORReader* reader);
    // The struct is passed by reference for the duration of the call; copy it if the animation is
    // to start later.
    virtual void onHandlePropTypeSkelFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           const SkelFrameData& skelFrame, QORReader* reader);
    virtual void onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        const engine::Color4B& color, QORReader* reader);
    virtual void onHandlePropTypeSeparatorCheck(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, bool check, QORReader* reader);
    // The particle data handlers get const references to parsed results, so an override that keeps
    // the data must copy it, not store its address.
    virtual void onHandlePropTypeMinMaxGradientData(engine::Node* node, engine::Node* parent,
                                                    const char* propertyName,
                                                    const QLP::MinMaxGradientData& data, QORReader* reader);
    virtual void onHandlePropTypeMinMaxCurveData(engine::Node* node, engine::Node* parent,
                                                 const char* propertyName, const QLP::MinMaxCurveData& data,
                                                 QORReader* reader);
    virtual void onHandlePropTypeEmissionData(engine::Node* node, engine::Node* parent,
                                              const char* propertyName, const QLP::EmissionData& data,
                                              QORReader* reader);
    virtual void onHandlePropTypeFloatXYZ(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          const FloatTriple& floatXYZ, QORReader* reader);
    virtual void onHandlePropTypeMaterialFile(engine::Node* node, engine::Node* parent,
                                              const char* propertyName, const char* materialFile,
                                              QORReader* reader);

    // Records a base value of an animated property (a name in the reader's animated set).
    static void recordBaseValue(QORReader* reader, engine::Node* node, const std::string& propertyName,
                                const engine::Value& value);
    // Receives just the property name, so the message cannot say which node or file it concerns.
    // It returns nothing, and the caller carries on with the load.
    static void logUnexpectedProperty(const char* propertyName);

    // Keyed by property name, so a name has at most one entry for a node, and iteration order is
    // unspecified. Protected, so derived loaders can add entries directly.
    CustomProperties _customProperties;

private:
    // Gives this struct access to the protected parse methods and handlers as declared here.
    // Friendship is not inherited: protected or private members that a derived loader adds stay
    // closed to it, though calls through a NodeLoader pointer still reach the derived overrides.
    friend struct NodeLoaderRoads;
};
