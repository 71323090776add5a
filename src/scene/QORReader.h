#pragma once
// Builds a tree of engine nodes from one scene file (".lumivex"). The reader checks the file's
// version, records its timelines in a timeline player, builds every node through the loader
// registered for its class name, binds named nodes, custom properties and the loaded notice
// into the scene's owner, and splices other scene files in where a QORFile host asks for one.
//
// A reader serves one top-level read: create it, read one file, release it. The read fails as
// a whole (no tree) for a file that does not parse, a version other than 2, a string-table
// index outside the table, or a sub-scene that includes itself; each logs a line.
//
// Engine thread only; the bytes cache and the resolution scale are process-wide.

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ccb/Format.h"
#include "scene/RefPtr.h"

namespace engine {
class Scene;
} // namespace engine

namespace LumivexInfo {
class QorFile;
class Node;
class Keyframe;
class Sequences;
class Value;
} // namespace LumivexInfo

namespace lumivex {
class ParsedQorFile;
} // namespace lumivex

class NodeLoader;
class NodeLoaderLibrary;
class NodeLoaderListener;
class QORAnimationManager;
class QORKeyframe;
class QORMemberVariableAssigner;
class QORSelectorResolver;
class QORSequence;

class QORReader : public engine::Ref {
public:
    // The type of a scene-file property: which value it holds and how it is read. Scene files
    // number their property and position types as the engine's ".ccbi" files do; type 23
    // (SubFile) is the QORFile host's scene file.
    using PropertyType = engine::ccb::PropertyType;
    static constexpr int kPropertyTypeCount = engine::ccb::kPropertyTypeCount;

    // Position types of getAbsolutePosition.
    using PositionType = engine::ccb::PositionType;

    // To whom a node is bound as a named member, and where a block's handler is resolved.
    enum TargetType : int {
        kTargetNone = 0,
        kTargetDocumentRoot = 1,
        kTargetOwner = 2,
    };

    using Bytes = std::shared_ptr<const engine::Data>;
    using AnimationManagerMap = std::unordered_map<engine::Node*, lumivex::RefPtr<QORAnimationManager>>;
    using AnimationManagerMapPtr = std::shared_ptr<AnimationManagerMap>;

    // Retains the library; the other three are fall-backs for targets that do not implement
    // the interface themselves, kept unretained (may be null).
    QORReader(NodeLoaderLibrary* library, QORMemberVariableAssigner* memberVariableAssigner = nullptr,
              QORSelectorResolver* selectorResolver = nullptr,
              NodeLoaderListener* nodeLoaderListener = nullptr);
    QORReader();
    // A reader for a sub-scene of the parent's file: same library, fall-backs, root path and
    // loaded sheets.
    explicit QORReader(QORReader* parent);
    ~QORReader() override;
    QORReader(const QORReader&) = delete;
    QORReader& operator=(const QORReader&) = delete;

    bool init();

    // --- reading ------------------------------------------------------------------------------
    // ".lumivex" is appended unless the name ends in it. Null for an empty name or a failed read.
    engine::Node* readNodeGraphFromFile(const char* fileName, engine::Ref* owner,
                                        const engine::Size& parentSize);
    engine::Node* readNodeGraphFromFile(const char* fileName, engine::Ref* owner);
    engine::Node* readNodeGraphFromFile(const char* fileName);
    engine::Node* readNodeGraphFromData(Bytes bytes, engine::Ref* owner, const engine::Size& parentSize);
    // The file's root in a new scene; an empty scene when the read fails.
    engine::Scene* createSceneWithNodeGraphFromFile(const char* fileName, engine::Ref* owner,
                                                    const engine::Size& parentSize);
    engine::Scene* createSceneWithNodeGraphFromFile(const char* fileName, engine::Ref* owner);
    engine::Scene* createSceneWithNodeGraphFromFile(const char* fileName);

    // Parses, checks and builds the bytes the reader holds; the document root joins the map.
    engine::Node* readFileWithCleanUp(bool cleanUp, const AnimationManagerMapPtr& animationManagers);

    // The cached whole-file read by full path: storage is read once per path and process.
    static Bytes getBytesFromQORFileByName(const std::string& fullPath);
    static void releaseAllQORFileCache();

    // Entry of the string table of the file being read. An index outside the table fails the
    // read (logged once) and gives "".
    const std::string& readCachedString(int index);
    // Builds one node and its subtree; null when its class has no loader or the read failed.
    engine::Node* readNodeGraph(engine::Node* parent, const LumivexInfo::Node& nodeMessage);
    bool readHeader();
    // No float of the value (numbers, points, sizes, colour ranges, frame progress) is infinite
    // or NaN. Curve and gradient records are the particle loaders' to judge.
    static bool isFiniteValue(const LumivexInfo::Value& value);
    // Every string index of the file lies inside its string table.
    bool checkStringIndices();
    bool readSequences();
    bool readCallbackKeyframesForSeq(const LumivexInfo::Sequences& message, QORSequence* sequence);
    bool readSoundKeyframesForSeq(const LumivexInfo::Sequences& message, QORSequence* sequence);
    // A new autoreleased keyframe decoded by the property type.
    QORKeyframe* readKeyframe(int propertyType, const LumivexInfo::Keyframe& message);
    // Clears the user object of the node and all its descendants.
    void cleanUpNodeGraph(engine::Node* node);

    // Reads the scene file a QORFile host names (the stored extension replaced by ".lumivex")
    // with a child reader sharing owner and managers; null when it fails. A file that is
    // already being read further up fails the whole read.
    engine::Node* readSubScene(const std::string& storedName, engine::Node* hostParent);
    // True once the read has failed for good (bad string index, self-including sub-scene).
    bool hasFailed() const;

    // --- accessors ------------------------------------------------------------------------------
    QORAnimationManager* getAnimationManager() const { return _animationManager; }
    void setAnimationManager(QORAnimationManager* manager);
    const AnimationManagerMapPtr& getAnimationManagers() const { return _animationManagers; }
    void setAnimationManagers(const AnimationManagerMapPtr& managers) { _animationManagers = managers; }
    engine::Ref* getOwner() const { return _owner; }
    QORMemberVariableAssigner* getQORMemberVariableAssigner() const { return _memberVariableAssigner; }
    QORSelectorResolver* getQORSelectorResolver() const { return _selectorResolver; }
    NodeLoaderListener* getNodeLoaderListener() const { return _nodeLoaderListener; }
    NodeLoaderLibrary* getNodeLoaderLibrary() const { return _nodeLoaderLibrary; }
    // Names animated on the node being built; null outside a node.
    const std::unordered_set<std::string>* getAnimatedProperties() const { return _animatedProps.get(); }
    std::set<std::string>& getLoadedSpriteSheet() { return _loadedSpriteSheets; }
    const std::string& getQORRootPath() const { return _qorRootPath; }
    void setQORRootPath(const char* rootPath) { _qorRootPath = rootPath ? rootPath : ""; }
    static float getResolutionScale();
    static void setResolutionScale(float scale);

    // --- helpers --------------------------------------------------------------------------------
    static engine::Vec2 getAbsolutePosition(const engine::Vec2& pt, PositionType type,
                                            const engine::Size& containerSize);
    // Scale X, then scale Y; the scale type is not applied.
    static void setRelativeScale(engine::Node* node, float scaleX, float scaleY, int type,
                                 const std::string& propName);
    static bool endsWith(const std::string& text, const std::string& ending);
    static std::string deletePathExtension(const std::string& path);
    static std::string lastPathComponent(const std::string& path);
    static std::string toLowerCase(const std::string& text);

private:
    // What a top-level read and its sub-scene reads share.
    struct ReadState {
        bool failed = false;
        std::vector<std::string> openFiles; // full paths being read, outermost first
    };

    engine::Node* readTopLevel(Bytes bytes, engine::Ref* owner, const engine::Size& parentSize,
                               const std::string& fullPath);
    void fail();
    void bindMember(engine::Node* node, int assignmentType, const std::string& memberName,
                    const std::string& className);
    void offerCustomProperties(engine::Node* node, NodeLoader* loader);
    void readAnimatedProperties(engine::Node* node, const LumivexInfo::Node& nodeMessage);
    engine::Node* takeSubSceneRoot(engine::Node* node);

    Bytes _bytes;
    // The file of the read in progress, on its own arena (null outside a read).
    std::unique_ptr<lumivex::ParsedQorFile> _parsed;
    const LumivexInfo::QorFile* _file = nullptr;
    std::set<std::string> _loadedSpriteSheets;
    engine::Ref* _owner = nullptr;                    // retained
    QORAnimationManager* _animationManager = nullptr; // retained
    AnimationManagerMapPtr _animationManagers;
    std::unique_ptr<std::unordered_set<std::string>> _animatedProps;
    NodeLoaderLibrary* _nodeLoaderLibrary = nullptr; // retained
    NodeLoaderListener* _nodeLoaderListener = nullptr;
    QORMemberVariableAssigner* _memberVariableAssigner = nullptr;
    QORSelectorResolver* _selectorResolver = nullptr;
    std::string _qorRootPath;
    std::shared_ptr<ReadState> _readState;
};
