/*
 * Turns a scene file into a tree of engine nodes with their timelines. A top-level read resets the
 * shared read state, then parses, checks the header and string indices, reads the sequences and
 * builds nodes depth first through the loader registered for each class name. A sub-scene is read
 * by a child reader that shares the parent's ReadState and manager map, so a failure or an open
 * file is seen by both. Failure is a sticky flag, tested after steps that resolve strings, and it
 * makes the whole read return null. Timelines collect in the animation manager, and autoplay
 * starts once the file's tree is built.
 */
#include "scene/QORReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Value.h"
#include "scene/LumivexInfo.pb.h"
#include "scene/NodeLoader.h"
#include "scene/NodeLoaderLibrary.h"
#include "scene/NodeLoaderListener.h"
#include "scene/ParsedQorFile.h"
#include "scene/QORAnimationManager.h"
#include "scene/QORFile.h"
#include "scene/QORKeyframe.h"
#include "scene/QORMemberVariableAssigner.h"
#include "scene/QORSequence.h"
#include "scene/QORSequenceProperty.h"
#include "scene/QorFileParse.h"
#include "scene/SceneAssets.h"

using engine::Node;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Appended to a top-level name that lacks it, and put in place of whatever extension a sub-scene
// name carries.
const char* const kSceneFileExtension = ".lumivex";

// Keyed by full path. The map is created on first use and never deleted, so it stays usable while
// other statics are being destroyed at exit.
std::unordered_map<std::string, QORReader::Bytes>& bytesCache() {
    static auto* cache = [] {
        auto* map = new std::unordered_map<std::string, QORReader::Bytes>();
        map->max_load_factor(1.0f);
        return map;
    }();
    return *cache;
}

// One value for the whole process, not per reader; getAbsolutePosition uses it for
// MultiplyResolution.
float gResolutionScale = 1.0f;

// Wraps instead of clamping: 300 becomes 44 and -1 becomes 255.
unsigned char lowByte(int32_t v) {
    return static_cast<unsigned char>(v & 0xFF);
}

} // namespace

// --- life cycle --------------------------------------------------------------------------------

QORReader::QORReader(NodeLoaderLibrary* library, QORMemberVariableAssigner* memberVariableAssigner,
                     QORSelectorResolver* selectorResolver, NodeLoaderListener* nodeLoaderListener)
    : _nodeLoaderListener(nodeLoaderListener), _memberVariableAssigner(memberVariableAssigner),
      _selectorResolver(selectorResolver) {
    // The library is retained and released again in the destructor. The two assigners and the
    // listener are stored without a retain here, so they have to outlive the reads that use them.
    engine::assignRetained(_nodeLoaderLibrary, library);
    init();
}

QORReader::QORReader() {
    init();
}

// Makes a reader for a sub-scene: it takes over the parent's collaborators and root path, while
// init gives it an animation manager of its own. The read state from init is a placeholder that
// readSubScene replaces with the parent's. A null parent leaves the same result as the default
// constructor.
QORReader::QORReader(QORReader* parent) {
    if (parent) {
        _loadedSpriteSheets = parent->_loadedSpriteSheets;
        engine::assignRetained(_nodeLoaderLibrary, parent->_nodeLoaderLibrary);
        _memberVariableAssigner = parent->_memberVariableAssigner;
        _selectorResolver = parent->_selectorResolver;
        _nodeLoaderListener = parent->_nodeLoaderListener;
        _qorRootPath = parent->_qorRootPath;
    }
    init();
}

// Releases just the three references this class retains; the assigners and the listener are not
// touched.
QORReader::~QORReader() {
    engine::safeRelease(_owner);
    engine::safeRelease(_animationManager);
    engine::safeRelease(_nodeLoaderLibrary);
}

// Shared by the constructors. The window size is a starting value for the container, which a read
// overwrites with the size it is given.
bool QORReader::init() {
    setAnimationManager(QORAnimationManager::create());
    if (_animationManager)
        _animationManager->setRootContainerSize(engine::Director::getInstance()->getWinSize());
    _readState = std::make_shared<ReadState>();
    return true;
}

// The reference taken here is the one readTopLevel expects when it compares the manager's
// reference count with 1.
void QORReader::setAnimationManager(QORAnimationManager* manager) {
    engine::assignRetained(_animationManager, manager);
}

// --- the read road -------------------------------------------------------------------------------

Node* QORReader::readNodeGraphFromFile(const char* fileName, engine::Ref* owner,
                                       const engine::Size& parentSize) {
    // A null or empty name ends the call before the manager or the read state is touched.
    if (!fileName || !*fileName) return nullptr;
    std::string name = fileName;
    // So "menu" becomes "menu.lumivex", and "menu.json" becomes "menu.json.lumivex", because only
    // an exact match of the ending counts.
    if (!endsWith(name, kSceneFileExtension)) name += kSceneFileExtension;
    // Set before the lookup because later messages about this read take the file name from the
    // manager.
    _animationManager->setQORFileName(name);
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(name);
    if (fullPath.empty()) {
        // Said as such: read as empty bytes it would pass for a file of version 0.
        engine::log("QORReader: cannot read scene file %s: file not found", name.c_str());
        return nullptr;
    }
    // The full path goes along as well: it becomes the first open file, against which sub-scenes
    // are tested for inclusion of themselves.
    return readTopLevel(getBytesFromQORFileByName(fullPath), owner, parentSize, fullPath);
}

// Without a size from the caller, the window size is the root container.
Node* QORReader::readNodeGraphFromFile(const char* fileName, engine::Ref* owner) {
    return readNodeGraphFromFile(fileName, owner, engine::Director::getInstance()->getWinSize());
}

Node* QORReader::readNodeGraphFromFile(const char* fileName) {
    return readNodeGraphFromFile(fileName, nullptr);
}

// Bytes given directly have no path, so nothing is entered in openFiles for them, and the
// manager's file name is left as it was.
Node* QORReader::readNodeGraphFromData(Bytes bytes, engine::Ref* owner, const engine::Size& parentSize) {
    return readTopLevel(std::move(bytes), owner, parentSize, "");
}

// Common path of file and data reads. It sets owner, container and read state first, since
// building nodes relies on them, then reads the file and finally attaches the managers and starts
// autoplay.
Node* QORReader::readTopLevel(Bytes bytes, engine::Ref* owner, const engine::Size& parentSize,
                              const std::string& fullPath) {
    _bytes = std::move(bytes);
    // The owner stays retained after the read, until another read replaces it or the reader is
    // destroyed.
    engine::assignRetained(_owner, owner);
    _animationManager->setRootContainerSize(parentSize);
    _animationManager->setOwner(_owner);

    // A new state drops the failed flag and open files of an earlier read; without it, one failure
    // would make each later read on this reader fail too.
    _readState = std::make_shared<ReadState>();
    if (!fullPath.empty()) _readState->openFiles.push_back(fullPath);
    auto managers = std::make_shared<AnimationManagerMap>();
    Node* root = readFileWithCleanUp(true, managers);
    // Fetched after the read because readSequences is what stores this file's value in the
    // manager.
    const int autoPlaySequenceId = _animationManager->getAutoPlaySequenceId();

    // Only the reader holding its manager means no root was ever bound to it.
    if (hasFailed() || _animationManager->getReferenceCount() == 1) return nullptr;

    // This has to follow the read: cleanUpNodeGraph clears the user object of the nodes in the
    // finished tree and would wipe managers attached sooner. The map also holds the roots of
    // sub-scenes, each with its own manager.
    for (auto& entry : *managers)
        entry.first->setUserObject(entry.second.get());
    // An id of -1 means that no sequence starts by itself.
    if (root && autoPlaySequenceId != -1)
        _animationManager->runAnimationsForSequenceIdTweenDuration(autoPlaySequenceId, 0, nullptr);
    return root;
}

// A failed read still gives a scene, only without a child, so a non-null result does not prove
// that the file was loaded.
engine::Scene* QORReader::createSceneWithNodeGraphFromFile(const char* fileName, engine::Ref* owner,
                                                           const engine::Size& parentSize) {
    Node* root = readNodeGraphFromFile(fileName, owner, parentSize);
    engine::Scene* scene = engine::Scene::create();
    if (scene && root) scene->addChild(root);
    return scene;
}

engine::Scene* QORReader::createSceneWithNodeGraphFromFile(const char* fileName, engine::Ref* owner) {
    return createSceneWithNodeGraphFromFile(fileName, owner, engine::Director::getInstance()->getWinSize());
}

engine::Scene* QORReader::createSceneWithNodeGraphFromFile(const char* fileName) {
    return createSceneWithNodeGraphFromFile(fileName, nullptr);
}

// Reads one file, top-level or sub-scene, from the bytes already set. Only the top-level caller
// asks for the clean-up, and it passes an empty manager map that the nested reads go on to fill.
Node* QORReader::readFileWithCleanUp(bool cleanUp, const AnimationManagerMapPtr& animationManagers) {
    // The messages live only as long as the read: nodes keep copies of what they take.
    struct DropFileAtEnd {
        QORReader& reader;
        // Runs on every way out, early returns included. The raw pointer is cleared before the
        // message it points into is destroyed.
        ~DropFileAtEnd() {
            reader._file = nullptr;
            reader._parsed.reset();
        }
    } dropFileAtEnd{*this};
    _parsed = std::make_unique<lumivex::ParsedQorFile>();
    // Missing bytes reach the parser as null with size 0, so that case is settled by parse like
    // other malformed input.
    const void* data = _bytes ? _bytes->data() : nullptr;
    const size_t size = _bytes ? _bytes->size() : 0;
    if (!_parsed->parse(data, size)) {
        engine::log("QORReader: '%s' is not a well-formed scene file",
                    _animationManager->getQORFileName().c_str());
        return nullptr;
    }
    _file = _parsed->file();
    // The order matters: the string table is checked before sequences resolve names from it, and
    // sequences are in place before nodes add their timelines.
    if (!readHeader() || !readSequences()) return nullptr;

    // Kept in a member so that readSubScene, reached from inside a loader, can pass the same map
    // to its child reader.
    _animationManagers = animationManagers;
    Node* root = readNodeGraph(nullptr, _file->root());
    if (root && !hasFailed()) {
        // The entry also gives the manager a further holder, which is how readTopLevel tells a
        // bound root from none.
        if (_animationManagers) (*_animationManagers)[root] = _animationManager;
        if (cleanUp) cleanUpNodeGraph(root);
    }
    return hasFailed() ? nullptr : root;
}

// Stops at the first test that does not hold, so indices are looked at only in a file of an
// accepted version.
bool QORReader::readHeader() {
    return _file && lumivex::checkQorFileVersion(*_file) && checkStringIndices();
}

namespace {

// Every string index a file holds, found before anything is built from it, so that a bad one
// fails the read before a node is bound or told it was loaded.
class StringIndexCheck {
public:
    // The count is the size of the string table: with 3 entries, indices 0 to 2 pass, while -1 and
    // 3 do not.
    explicit StringIndexCheck(int count) : _count(count) {}

    // Walks the sequences first and then the node tree. The walk is not cut short by a bad index;
    // the result is read once at the end.
    bool file(const LumivexInfo::QorFile& f) {
        for (const auto& sequence : f.sequences()) {
            index(sequence.name());
            for (const auto& callback : sequence.callbackkeyframes())
                index(callback.name());
            for (const auto& sound : sequence.soundkeyframes())
                index(sound.name());
        }
        if (f.has_root()) node(f.root());
        return _ok;
    }
    int bad() const { return _bad; }

private:
    using Type = QORReader::PropertyType;

    // Keeps the first bad index for the log message; later ones change nothing.
    void index(int i) {
        if (_ok && (i < 0 || i >= _count)) {
            _ok = false;
            _bad = i;
        }
    }
    // An integer is a string index only for the types listed here. For other types it is a plain
    // number, so a Byte of 200 passes even with a table of 10 strings. A new property type whose
    // integer is resolved as a string belongs in this list.
    void value(int type, const LumivexInfo::Value& v) {
        switch (static_cast<Type>(type)) {
        case Type::Texture:
        case Type::FntFile:
        case Type::Text:
        case Type::FontTTF:
        case Type::SubFile:
        case Type::String:
        case Type::SpineSkel:
        case Type::SpineAtlas:
        case Type::MaterialFile:
            if (v.attri_case() == LumivexInfo::Value::kIntvalue) index(v.intvalue());
            break;
        default:
            break;
        }
        // These messages carry string indices inside them, so they are tested by their presence,
        // whatever the property type says.
        if (v.has_spriteframe()) {
            index(v.spriteframe().spritesheet());
            index(v.spriteframe().spriteframename());
        }
        if (v.has_block()) index(v.block().selectorname());
        if (v.has_block_control()) index(v.block_control().selectorname());
        if (v.has_skelframe()) index(v.skelframe().animation());
    }
    // Covers a node's class name, member name, animated, plain and extra properties, then recurses
    // into its children, so the call depth follows the nesting of the file.
    void node(const LumivexInfo::Node& n) {
        index(n.classname());
        // The name index of a node without a member assignment is ignored, just as readNodeGraph
        // does not resolve it.
        if (n.membervarassignmenttype() != 0) index(n.membervarassignmentname());
        for (const auto& map : n.animatedproperties())
            for (const auto& property : map.properties()) {
                index(property.name());
                for (const auto& keyframe : property.keyframes())
                    value(property.type(), keyframe.value());
            }
        for (const auto& property : n.properties()) {
            index(property.name());
            value(property.type(), property.value());
        }
        for (const auto& property : n.extraproperties()) {
            index(property.name());
            value(property.type(), property.value());
        }
        for (const auto& child : n.children())
            node(child);
    }

    int _count;
    bool _ok = true;
    int _bad = 0;
};

} // namespace

// Looks at the one variant the message holds. A single infinite or NaN component rejects the
// value, as with a position of (1, NaN), while variants not listed, such as integers and booleans,
// pass.
bool QORReader::isFiniteValue(const LumivexInfo::Value& v) {
    auto finite = [](std::initializer_list<float> values) {
        for (float f : values)
            if (!std::isfinite(f)) return false;
        return true;
    };
    switch (v.attri_case()) {
    case LumivexInfo::Value::kFloatvalue:
        return finite({v.floatvalue()});
    case LumivexInfo::Value::kPosition:
        return finite({v.position().x(), v.position().y()});
    case LumivexInfo::Value::kSize:
        return finite({v.size().width(), v.size().height()});
    case LumivexInfo::Value::kVec2:
        return finite({v.vec2().x(), v.vec2().y()});
    case LumivexInfo::Value::kVec3:
        return finite({v.vec3().x(), v.vec3().y(), v.vec3().z()});
    case LumivexInfo::Value::kSkelframe:
        return finite({v.skelframe().progress()});
    case LumivexInfo::Value::kColor4Fvar: {
        const auto& c = v.color4fvar();
        return finite({c.r(), c.g(), c.b(), c.a(), c.rvar(), c.gvar(), c.bvar(), c.avar()});
    }
    default:
        return true;
    }
}

// Reports a bad index by its return value and does not set the failed flag. In a sub-scene this
// gives a null root without failing the read shared with the parent.
bool QORReader::checkStringIndices() {
    StringIndexCheck check(_file->stringcache_size());
    if (check.file(*_file)) return true;
    engine::log("QORReader: string index %d is outside the string table (%d entries) of '%s'", check.bad(),
                _file->stringcache_size(), _animationManager->getQORFileName().c_str());
    return false;
}

// --- the bytes cache -----------------------------------------------------------------------------

QORReader::Bytes QORReader::getBytesFromQORFileByName(const std::string& fullPath) {
    // The cache hands out shared pointers, so a second read of the same path uses the same bytes
    // without going to storage.
    auto& cache = bytesCache();
    auto it = cache.find(fullPath);
    if (it != cache.end()) return it->second;
    // A missing file (no full path) is cached empty too: it is not looked for again.
    auto bytes = std::make_shared<const engine::Data>(
        fullPath.empty() ? engine::Data() : engine::FileUtils::getInstance()->getDataFromFile(fullPath));
    cache.emplace(fullPath, bytes);
    return bytes;
}

// Empties the map only; a reader still holding a pointer keeps its bytes alive. The next read by
// name loads the file again.
void QORReader::releaseAllQORFileCache() {
    bytesCache().clear();
}

// --- strings and failure -------------------------------------------------------------------------

const std::string& QORReader::readCachedString(int index) {
    // A static empty string, so the returned reference stays valid when there is no entry to refer
    // to. A reference to a real entry lasts only as long as the parsed file, so callers that need
    // the text longer copy it.
    static const std::string kNone;
    if (!_file) return kNone;
    if (index < 0 || index >= _file->stringcache_size()) {
        // Only the first failure is logged; once the flag is set, further bad indices stay silent.
        if (!hasFailed())
            engine::log("QORReader: string index %d is outside the string table (%d entries) of '%s'", index,
                        _file->stringcache_size(), _animationManager->getQORFileName().c_str());
        fail();
        return kNone;
    }
    return _file->stringcache(index);
}

bool QORReader::hasFailed() const {
    return _readState && _readState->failed;
}

// The state is shared by parent and child readers, so a failure deep in a sub-scene stops the
// outer file as well. Nothing here clears the flag; readTopLevel replaces the state.
void QORReader::fail() {
    if (_readState) _readState->failed = true;
}

// --- timelines -----------------------------------------------------------------------------------

bool QORReader::readSequences() {
    // Taken by reference: the sequences are added straight to the manager's own list.
    auto& sequences = _animationManager->getSequences();
    for (const auto& message : _file->sequences()) {
        QORSequence* sequence = QORSequence::create();
        sequence->setDuration(message.duration());
        sequence->setName(readCachedString(message.name()).c_str());
        sequence->setSequenceId(message.sequenceid());
        sequence->setChainedSequenceId(message.chainedsequenceid());
        readCallbackKeyframesForSeq(message, sequence);
        readSoundKeyframesForSeq(message, sequence);
        sequences.pushBack(sequence);
        // Tested once per sequence, after its name, callbacks and sounds are resolved, so a bad
        // index in any of them ends the read here.
        if (hasFailed()) return false;
    }
    // Reached only when the sequences were read without failure; the callers of
    // readFileWithCleanUp fetch the id from the manager afterwards.
    _animationManager->setAutoPlaySequenceId(_file->autoplaysequenceid());
    return true;
}

// Builds the callback channel. Each keyframe value is a list read by position: the callback name,
// then its target type.
bool QORReader::readCallbackKeyframesForSeq(const LumivexInfo::Sequences& message, QORSequence* sequence) {
    if (message.callbackkeyframes_size() == 0) return true; // no channel at all, not an empty one
    QORSequenceProperty* channel = QORSequenceProperty::create();
    for (const auto& callback : message.callbackkeyframes()) {
        QORKeyframe* keyframe = QORKeyframe::create();
        keyframe->setTime(callback.time());
        keyframe->setValue(
            Value(ValueVector{Value(readCachedString(callback.name())), Value(callback.targettype())}));
        channel->getKeyframes().pushBack(keyframe);
    }
    sequence->setCallbackChannel(channel);
    return !hasFailed();
}

// Builds the sound channel in the same way, with the sound name first and its three effect
// parameters after it in order. A sequence without sounds gets no channel.
bool QORReader::readSoundKeyframesForSeq(const LumivexInfo::Sequences& message, QORSequence* sequence) {
    if (message.soundkeyframes_size() == 0) return true;
    QORSequenceProperty* channel = QORSequenceProperty::create();
    for (const auto& sound : message.soundkeyframes()) {
        QORKeyframe* keyframe = QORKeyframe::create();
        keyframe->setTime(sound.time());
        keyframe->setValue(
            Value(ValueVector{Value(readCachedString(sound.name())), Value(sound.effectparam1()),
                              Value(sound.effectparam2()), Value(sound.effectparam3())}));
        channel->getKeyframes().pushBack(keyframe);
    }
    sequence->setSoundChannel(channel);
    return !hasFailed();
}

// Converts one keyframe: time, easing, then a value whose shape depends on the property type. The
// caller has already dropped keyframes with a time or value that is not finite; the easing
// parameters are not part of that test.
QORKeyframe* QORReader::readKeyframe(int propertyType, const LumivexInfo::Keyframe& message) {
    QORKeyframe* keyframe = QORKeyframe::create();
    keyframe->setTime(message.time());

    const auto& easing = message.easing();
    const int easingType = easing.type();
    keyframe->setEasingType(easingType);
    // Starts at zero, so an easing whose parameter message is absent or of the other kind gets
    // defined options instead of leftover memory.
    float opt[QORKeyframe::kEasingOptCount] = {0, 0, 0, 0};
    // This is a range test on the enum, so a new easing with one parameter has to lie between
    // these two. A parameter of 2.5 gives the options 2.5, 0, 0, 0. Types outside this range and
    // other than BEZIER get no options set.
    if (easingType >= QORKeyframe::EASE_IN && easingType <= QORKeyframe::ELASTIC_INOUT) {
        if (easing.opt().attri_case() == LumivexInfo::EasingOpt::kEasing1Fopt)
            opt[0] = easing.opt().easing1fopt().param();
        keyframe->setEasingOpt(opt);
    } else if (easingType == QORKeyframe::BEZIER) {
        if (easing.opt().attri_case() == LumivexInfo::EasingOpt::kEasing4Fopt) {
            const auto& four = easing.opt().easing4fopt();
            opt[0] = four.param1();
            opt[1] = four.param2();
            opt[2] = four.param3();
            opt[3] = four.param4();
        }
        keyframe->setEasingOpt(opt);
    }

    const auto& value = message.value();
    // The type picks the field to read. A field the message does not hold reads as its protobuf
    // default, so a Position without a vec2 becomes (0, 0).
    switch (static_cast<PropertyType>(propertyType)) {
    case PropertyType::Position:
    case PropertyType::Point:
    case PropertyType::ScaleLock:
    case PropertyType::FloatVar:
    case PropertyType::FloatXY:
        keyframe->setValue(Value(ValueVector{Value(value.vec2().x()), Value(value.vec2().y())}));
        break;
    case PropertyType::Degrees:
        keyframe->setValue(Value(value.floatvalue()));
        break;
    case PropertyType::Check:
        keyframe->setValue(Value(value.boolvalue()));
        break;
    case PropertyType::Byte:
    case PropertyType::Animation:
        keyframe->setValue(Value(value.intvalue()));
        break;
    // Channels are stored by key and reduced to one byte each.
    case PropertyType::Color3: {
        const auto& c = value.color3();
        keyframe->setValue(Value(ValueMap{
            {"r", Value(lowByte(c.r()))}, {"g", Value(lowByte(c.g()))}, {"b", Value(lowByte(c.b()))}}));
        break;
    }
    case PropertyType::SkelFrame: {
        const auto& frame = value.skelframe();
        keyframe->setValue(Value(ValueMap{{"animation", Value(readCachedString(frame.animation()))},
                                          {"progress", Value(frame.progress())},
                                          {"loop", Value(frame.loop())}}));
        break;
    }
    case PropertyType::SpriteFrame: {
        const std::string sheet = readCachedString(value.spriteframe().spritesheet());
        const std::string name = readCachedString(value.spriteframe().spriteframename());
        // On a failed index the names are empty strings, so the lookup is skipped; the caller sees
        // the flag and drops the keyframe.
        if (hasFailed()) break;
        // A frame is an object, so it goes into the keyframe's object slot and not into its value.
        keyframe->setObject(SceneAssets::resolveSpriteFrame(sheet, name, _qorRootPath, _loadedSpriteSheets));
        break;
    }
    default:
        break; // Color4FVar and every other type carry no keyframe value
    }
    return keyframe;
}

// --- building nodes ------------------------------------------------------------------------------

Node* QORReader::readNodeGraph(Node* parent, const LumivexInfo::Node& nodeMessage) {
    // Both names are resolved before the loader runs, so a bad index ends the call before a node
    // exists.
    const std::string className = readCachedString(nodeMessage.classname());
    const int memberType = nodeMessage.membervarassignmenttype();
    const std::string memberName =
        memberType != kTargetNone ? readCachedString(nodeMessage.membervarassignmentname()) : std::string();
    if (hasFailed()) return nullptr;

    NodeLoader* loader = _nodeLoaderLibrary ? _nodeLoaderLibrary->getNodeLoader(className.c_str()) : nullptr;
    if (!loader) {
        engine::log("no corresponding node loader for %s", className.c_str());
        return nullptr;
    }

    Node* node = loader->loadNode(parent, this);
    if (!node) return nullptr;
    // The first node created is the document root. It is set before bindMember runs, so even the
    // root can be bound to a member of itself.
    if (!_animationManager->getRootNode()) _animationManager->setRootNode(node);

    // Comes before parseProperties so that the set of animated property names is complete while
    // the plain values are being applied.
    readAnimatedProperties(node, nodeMessage);
    if (!hasFailed()) loader->parseProperties(node, parent, this, nodeMessage);
    if (hasFailed()) {
        _animatedProps.reset();
        return nullptr;
    }

    // From here on the node may be the sub-scene's root instead of its host, so opacity, binding,
    // custom properties and children go to the node that ends up in the tree.
    Node* subSceneRoot = takeSubSceneRoot(node);
    if (subSceneRoot) node = subSceneRoot;

    node->setCascadeOpacityEnabled(true);
    if (memberType != kTargetNone) bindMember(node, memberType, memberName, className);
    if (!loader->getCustomProperties().empty()) offerCustomProperties(node, loader);
    // Dropped before the children are read, because each child fills a set of its own in the same
    // member.
    _animatedProps.reset();

    for (const auto& childMessage : nodeMessage.children()) {
        // A child is attached after its own subtree is finished. While it is being built it knows
        // the parent only through the argument.
        Node* child = readNodeGraph(node, childMessage);
        if (hasFailed()) return nullptr;
        if (child) node->addChild(child);
    }

    // A spliced sub-scene root had its notice from its own read.
    if (!subSceneRoot) {
        // The node itself has precedence; the reader's listener is told only when the node is not
        // a listener. Children were handled above, so their notices come before their parent's.
        if (auto* listener = dynamic_cast<NodeLoaderListener*>(node))
            listener->onNodeLoaded(node, loader);
        else if (_nodeLoaderListener)
            _nodeLoaderListener->onNodeLoaded(node, loader);
    }
    return node;
}

// Collects a node's timelines by sequence id and then by property name, and hands them to the
// manager in one call. A failure returns before that call, so no partial set is registered.
void QORReader::readAnimatedProperties(Node* node, const LumivexInfo::Node& nodeMessage) {
    _animatedProps = std::make_unique<std::unordered_set<std::string>>();
    QORAnimationManager::SequencePropertyMaps sequences;
    for (const auto& map : nodeMessage.animatedproperties()) {
        QORAnimationManager::PropertyMap properties;
        for (const auto& message : map.properties()) {
            const std::string name = readCachedString(message.name());
            if (hasFailed()) return;
            QORSequenceProperty* property = QORSequenceProperty::create();
            property->setType(message.type());
            property->setName(name.c_str());
            // Entered before the keyframes are read, so a property counts as animated even if all
            // its keyframes are skipped.
            _animatedProps->insert(name);
            for (const auto& keyframe : message.keyframes()) {
                // A tween toward or lasting an infinite or NaN amount never ends well: skipped.
                if (!std::isfinite(keyframe.time()) || !isFiniteValue(keyframe.value())) {
                    engine::log("QORReader: a keyframe of '%s' in '%s' is not a finite number; skipped",
                                name.c_str(), _animationManager->getQORFileName().c_str());
                    continue;
                }
                property->getKeyframes().pushBack(readKeyframe(message.type(), keyframe));
            }
            if (hasFailed()) return;
            properties[name] = property; // a later property of the same name wins
        }
        sequences[map.sequenceid()] = std::move(properties); // a later map of the same id wins
    }
    // A node without timelines is not registered with the manager.
    if (!sequences.empty()) _animationManager->addNode(node, sequences);
}

// Swaps a host node for the root of the scene it loaded. Null means the node is no host or its
// file gave no root; the host then stays in the tree.
Node* QORReader::takeSubSceneRoot(Node* node) {
    auto* host = dynamic_cast<QORFile*>(node);
    Node* root = host ? host->getQORFileNode() : nullptr;
    if (!root) return nullptr;
    // The host's placement in the outer file replaces the root's own. Values not copied here, such
    // as the content size, remain the root's.
    root->setPosition(host->getPosition());
    root->setRotation(host->getRotation());
    root->setScaleX(host->getScaleX());
    root->setScaleY(host->getScaleY());
    root->setTag(host->getTag());
    root->setVisible(host->isVisible());
    // The outer file's timelines were registered for the host; without the move they would drive a
    // node that is no longer in the tree.
    _animationManager->moveAnimationsFromNode(host, root);
    // A host that is its file's root must not stay the document root once it is gone.
    if (_animationManager->getRootNode() == host) _animationManager->setRootNode(root);
    // The root stays alive through the autorelease pool until the parent adds it.
    host->setQORFileNode(nullptr);
    return root;
}

// Offers the node to the target as a named member, and to the reader's assigner if the target does
// not take it. Without a target, as for an owner binding in a read with no owner, nothing is
// called.
void QORReader::bindMember(Node* node, int assignmentType, const std::string& memberName,
                           const std::string& className) {
    engine::Ref* target = nullptr;
    if (assignmentType == kTargetDocumentRoot)
        target = _animationManager->getRootNode();
    else if (assignmentType == kTargetOwner)
        target = _owner;
    if (!target) return;

    bool bound = false;
    if (auto* assigner = dynamic_cast<QORMemberVariableAssigner*>(target)) {
        // Only this result decides whether the fall-back is asked; the call with the class name
        // follows in either case and its result is not used.
        bound = assigner->onAssignQORMemberVariable(target, memberName.c_str(), node);
        assigner->onAssignQORMemberVariableWithClass(target, memberName.c_str(), node, className);
    }
    if (!bound && _memberVariableAssigner) {
        _memberVariableAssigner->onAssignQORMemberVariable(target, memberName.c_str(), node);
        _memberVariableAssigner->onAssignQORMemberVariableWithClass(target, memberName.c_str(), node,
                                                                    className);
    }
}

void QORReader::offerCustomProperties(Node* node, NodeLoader* loader) {
    auto* assigner = dynamic_cast<QORMemberVariableAssigner*>(node);
    if (!assigner) return; // not even the fall-back assigner hears of them
    // A copy: the node may read scene files of its own, which reuses the loader.
    const NodeLoader::CustomProperties properties = loader->getCustomProperties();
    // The fall-back is decided per property, so a node may accept some and leave the others to the
    // reader's assigner.
    for (const auto& property : properties) {
        if (!assigner->onAssignQORCustomProperty(node, property.first.c_str(), property.second) &&
            _memberVariableAssigner)
            _memberVariableAssigner->onAssignQORCustomProperty(node, property.first.c_str(), property.second);
    }
}

// Clears the user object through the whole subtree, spliced sub-scenes included, before
// readTopLevel sets the managers there.
void QORReader::cleanUpNodeGraph(Node* node) {
    if (!node) return;
    node->setUserObject(nullptr);
    for (Node* child : node->getChildren())
        cleanUpNodeGraph(child);
}

// --- sub-scenes ----------------------------------------------------------------------------------

Node* QORReader::readSubScene(const std::string& storedName, Node* hostParent) {
    if (!engine::FileUtils::isSafeRelativePath(storedName)) {
        engine::log("QORReader: sub-scene '%s' of '%s' leaves the scene root; not read", storedName.c_str(),
                    _animationManager->getQORFileName().c_str());
        return nullptr;
    }
    // With the root path "ui/", the stored name "popup.old" becomes "ui/popup.lumivex".
    const std::string path = deletePathExtension(_qorRootPath + storedName) + kSceneFileExtension;
    auto* files = engine::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    // The full path matches the form readTopLevel enters, so an include of the top file is
    // recognised too. The plain path stands in when the lookup finds nothing.
    const std::string key = fullPath.empty() ? path : fullPath;

    auto& openFiles = _readState->openFiles;
    // Only files still being read are listed. A including B including A is refused, but A may
    // include B twice side by side, since B is taken off the list after each read.
    if (std::find(openFiles.begin(), openFiles.end(), key) != openFiles.end()) {
        engine::log("QORReader: scene file '%s' includes itself", path.c_str());
        fail();
        return nullptr;
    }
    if (fullPath.empty()) {
        // The host keeps its place in the tree, empty.
        engine::log("QORReader: cannot read scene file %s: file not found", path.c_str());
        return nullptr;
    }
    // Sub-scenes are read from storage every time, past the bytes cache.
    Bytes bytes = std::make_shared<const engine::Data>(files->getDataFromFile(fullPath));

    // The reader lives for this call only; adopt takes over the reference from new, so it is
    // released on return.
    auto child = lumivex::RefPtr<QORReader>::adopt(new QORReader(this));
    QORAnimationManager* childManager = child->getAnimationManager();
    // The sub-scene is laid out against the content size of the host's parent, or against this
    // file's own container when there is no parent.
    childManager->setRootContainerSize(hostParent ? hostParent->getContentSize()
                                                  : _animationManager->getRootContainerSize());
    childManager->setQORFileName(path);
    child->_bytes = std::move(bytes);
    engine::assignRetained(child->_owner, _owner);
    childManager->setOwner(_owner);
    // Replaces the state the child made in init; from here both readers see the same failed flag
    // and open files.
    child->_readState = _readState;

    openFiles.push_back(key);
    // No clean-up here: the top-level read clears the whole tree once, after the sub-scenes have
    // been spliced in.
    Node* root = child->readFileWithCleanUp(false, _animationManagers);
    openFiles.pop_back();

    // A sub-scene's autoplay runs on its own manager, independent of the sequence the outer file
    // starts.
    if (root && childManager->getAutoPlaySequenceId() != -1)
        childManager->runAnimationsForSequenceIdTweenDuration(childManager->getAutoPlaySequenceId(), 0,
                                                              nullptr);
    return root;
}

// --- helpers -------------------------------------------------------------------------------------

float QORReader::getResolutionScale() {
    return gResolutionScale;
}
// Affects positions computed afterwards; nodes already placed are not moved.
void QORReader::setResolutionScale(float scale) {
    gResolutionScale = scale;
}

// Converts a stored point to bottom-left coordinates. In a 200 by 100 container, (10, 20) becomes
// (10, 80) from the top left, (190, 80) from the top right and (190, 20) from the bottom right.
engine::Vec2 QORReader::getAbsolutePosition(const engine::Vec2& pt, PositionType type,
                                            const engine::Size& containerSize) {
    const float w = containerSize.width;
    const float h = containerSize.height;
    switch (type) {
    case PositionType::RelativeBottomLeft:
        return pt;
    case PositionType::RelativeTopLeft:
        return engine::Vec2(pt.x, h - pt.y);
    case PositionType::RelativeTopRight:
        return engine::Vec2(w - pt.x, h - pt.y);
    case PositionType::RelativeBottomRight:
        return engine::Vec2(w - pt.x, pt.y);
    case PositionType::Percent:
        // Percentages are cut to whole units toward zero: 50 percent of a width of 333 is 166.5
        // and gives 166.
        return engine::Vec2(std::trunc(w * pt.x / 100.0f), std::trunc(h * pt.y / 100.0f));
    case PositionType::MultiplyResolution:
        return pt * gResolutionScale;
    }
    // Reached by a type value outside the cases above.
    return engine::Vec2::ZERO;
}

// The scale is applied as given; type and property name have no effect on it.
void QORReader::setRelativeScale(Node* node, float scaleX, float scaleY, int /*type*/,
                                 const std::string& /*propName*/) {
    if (!node) return;
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
}

bool QORReader::endsWith(const std::string& text, const std::string& ending) {
    // The length is compared first because the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Cuts at the last dot, so "a.b.c" gives "a.b"; a path without a dot comes back unchanged.
std::string QORReader::deletePathExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

// Gives "b.png" for "a/b.png", and an empty string for a path that ends in a slash.
std::string QORReader::lastPathComponent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string QORReader::toLowerCase(const std::string& text) {
    std::string lower = text;
    // Works byte by byte; the unsigned char parameter is needed because tolower is undefined for
    // negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}
