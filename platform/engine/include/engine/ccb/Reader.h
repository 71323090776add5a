#pragma once
// The engine's older scene reader: turns one ".ccbi" file (see ccb-format.md) into a tree of
// engine nodes. The whole file is decoded and checked first (DocumentParser); then every node
// is built by the loader registered for its class name, named nodes are bound into the
// document root or the owner (MemberVariableAssigner), custom properties are offered to nodes
// that are assigners, handlers are resolved (SelectorResolver), every node is announced when
// complete (NodeLoaderListener), sub-files are spliced in where a SubFile node names one, and
// the file's timelines go to an AnimationManager that becomes the root's user object.
//
// A reader serves one top-level read. It is reference-counted and runs on the engine thread.
//
// Extension: the read is split into virtual steps so a derived reader can change one step
// (where the bytes come from, how keyframe values and sprite frames are resolved, what
// happens to a node before its parent takes it, how custom properties are offered) and keep
// the rest; createAnimationManager and createChildReader let it bring its own timeline player
// and its own kind of reader for sub-files.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Value.h"
#include "engine/ccb/ByteReader.h"
#include "engine/ccb/Document.h"

namespace engine {
class Scene;
class SpriteFrame;
class Texture2D;
namespace ccb {

class AnimationManager;
class Keyframe;
class MemberVariableAssigner;
class NodeLoader;
class NodeLoaderLibrary;
class NodeLoaderListener;
class SelectorResolver;

// Every document root of one top-level read (the file's root and each sub-file's root) with
// its timeline player, in the order they were read; holds a reference to both.
class AnimationManagerMap {
public:
    AnimationManagerMap() = default;
    AnimationManagerMap(const AnimationManagerMap&) = delete;
    AnimationManagerMap& operator=(const AnimationManagerMap&) = delete;
    ~AnimationManagerMap();

    void set(Node* node, AnimationManager* manager); // replaces an earlier entry of the node
    AnimationManager* get(Node* node) const;
    const std::vector<std::pair<Node*, AnimationManager*>>& entries() const { return _entries; }

private:
    std::vector<std::pair<Node*, AnimationManager*>> _entries;
};

class Reader : public Ref {
public:
    static Reader* create(NodeLoaderLibrary* library, MemberVariableAssigner* assigner = nullptr,
                          SelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);

    // The library is retained; assigner, resolver and listener are fall-backs for targets that
    // do not implement the interfaces themselves (kept unretained, null allowed).
    Reader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
           NodeLoaderListener* listener);
    // A reader for a sub-file of parent: same library, fall-backs, root path, loaded sheets.
    explicit Reader(const Reader* parent);
    ~Reader() override;
    // Creates the timeline player (createAnimationManager) sized to the window.
    virtual bool init();

    // Reads a file by name (".ccbi" appended unless given). Null, with a log line, when the
    // file is missing or malformed.
    Node* readNodeGraphFromFile(const std::string& fileName);
    Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner);
    virtual Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner, const Size& parentSize);
    virtual Node* readNodeGraphFromData(const std::shared_ptr<const Data>& bytes, Ref* owner,
                                        const Size& parentSize);
    // A new scene holding the file's root; an empty scene when the read failed.
    Scene* createSceneWithNodeGraphFromFile(const std::string& fileName, Ref* owner = nullptr);

    // --- state seen by loaders and the timeline player ---------------------------------------
    // String of the file being read ("" outside the table).
    std::string readCachedString(uint32_t index) const;
    const std::vector<std::string>& getStrings() const;
    AnimationManager* getAnimationManager() const { return _animationManager; }
    void setAnimationManager(AnimationManager* manager);
    const std::shared_ptr<AnimationManagerMap>& getAnimationManagers() const { return _animationManagers; }
    void setAnimationManagers(const std::shared_ptr<AnimationManagerMap>& managers) {
        _animationManagers = managers;
    }
    Ref* getOwner() const { return _owner; }
    NodeLoaderLibrary* getNodeLoaderLibrary() const { return _nodeLoaderLibrary; }
    MemberVariableAssigner* getMemberVariableAssigner() const { return _memberVariableAssigner; }
    SelectorResolver* getSelectorResolver() const { return _selectorResolver; }
    NodeLoaderListener* getNodeLoaderListener() const { return _nodeLoaderListener; }
    // Names animated on the node being built.
    const std::set<std::string>& getAnimatedProperties() const { return _animatedProperties; }
    bool isAnimatedProperty(const std::string& name) const { return _animatedProperties.count(name) > 0; }
    // Sheet paths this reader (and its parents) have added to the sprite-frame cache.
    std::set<std::string>& getLoadedSpriteSheets() { return _loadedSpriteSheets; }
    // Prefixed to every file name the reader resolves (sheets, pictures, fonts, sub-files).
    const std::string& getRootPath() const { return _rootPath; }
    void setRootPath(const std::string& path) { _rootPath = path; }
    // The name the top-level file was read under ("" for bytes given directly).
    const std::string& getFileName() const { return _fileName; }
    // 0 for a top-level reader, 1 for its sub-files, and so on.
    int getSubFileDepth() const { return _subFileDepth; }

    // Process-wide scale for positions, sizes and scales of the "multiply resolution" kind.
    static float getResolutionScale();
    static void setResolutionScale(float scale);

    // Position and size of a stored value of the given type inside a container.
    static Vec2 getAbsolutePosition(const Vec2& point, int positionType, const Size& containerSize);
    static Size getAbsoluteSize(const Size& size, int sizeType, const Size& containerSize);
    // Sets scale X and Y; the "multiply resolution" type scales both by the resolution scale.
    virtual void setRelativeScale(Node* node, float scaleX, float scaleY, int scaleType,
                                  const std::string& propertyName);

    static bool endsWith(const std::string& text, const std::string& suffix);
    static std::string deletePathExtension(const std::string& path);
    // A name that stays below the directory it is resolved in: not absolute, no "..".
    static bool isSafeRelativePath(const std::string& path);

    // --- steps a loader calls ---------------------------------------------------------------
    // Reads a sub-file (its stored extension replaced by ".ccbi") under the root path with a
    // child reader that shares owner and document roots; its autoplay sequence is started.
    // Null for a refused name, a file nested too deep, or a failed read.
    virtual Node* readSubFile(const std::string& fileName, Node* host, Node* parent);
    // A sprite frame by sheet and frame name (sheet loaded once per read); none when missing.
    virtual SpriteFrame* resolveSpriteFrame(const std::string& sheet, const std::string& frameName);
    // A picture under the root path through the texture cache; none when missing.
    virtual Texture2D* resolveTexture(const std::string& fileName);
    // Records the sprite frame (or none) of an animated property as the node's base object.
    void recordAnimatedObject(Node* node, const std::string& propertyName, SpriteFrame* frame);

protected:
    virtual AnimationManager* createAnimationManager();
    virtual Reader* createChildReader(const std::string& subFilePath);
    // Where the bytes of a sub-file come from (the whole file through the file utilities).
    virtual std::shared_ptr<const Data> loadSubFileBytes(const std::string& fullPath);

    // Decodes the bytes, fills the timeline player's sequences and builds the tree; the root
    // joins the document roots.
    virtual Node* readFile(const std::shared_ptr<AnimationManagerMap>& managers);
    virtual void readSequences(const Document& document);
    virtual Node* readNodeGraph(Node* parent, const NodeRecord& record);
    virtual Keyframe* readKeyframe(int propertyType, const KeyframeRecord& record);
    // Decodes a keyframe value of a type into the keyframe; false for types without a value.
    virtual bool readKeyframeValue(int propertyType, ByteReader& in, Keyframe* keyframe);
    // Binds a named node into the document root or the owner.
    virtual void assignMember(Node* node, const NodeRecord& record);
    // Offers one custom property to a node that is an assigner, then to the fall-back.
    virtual void assignCustomProperty(Node* node, MemberVariableAssigner* nodeAssigner,
                                      const std::string& name, const Value& value);
    // A child whose subtree is complete, just before its parent adds it.
    virtual void prepareChild(Node* parent, Node* child);
    // Each document root, just before its timeline player becomes its user object.
    virtual void prepareDocumentRoot(Node* root, AnimationManager* manager);

    void logRefused(const std::string& reason) const;
    static Ref* asObject(SpriteFrame* frame);

    std::shared_ptr<const Data> _bytes;
    const Document* _document = nullptr; // while a file is built
    Ref* _owner = nullptr;               // retained
    AnimationManager* _animationManager = nullptr;
    std::shared_ptr<AnimationManagerMap> _animationManagers;
    std::set<std::string> _animatedProperties;
    std::set<std::string> _loadedSpriteSheets;
    NodeLoaderLibrary* _nodeLoaderLibrary = nullptr;
    NodeLoaderListener* _nodeLoaderListener = nullptr;
    MemberVariableAssigner* _memberVariableAssigner = nullptr;
    SelectorResolver* _selectorResolver = nullptr;
    std::string _rootPath;
    std::string _fileName;
    int _subFileDepth = 0;
    std::shared_ptr<int> _subFileReads = std::make_shared<int>(0); // shared by the child readers
};

} // namespace ccb
} // namespace engine
