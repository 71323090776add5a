/*
 * Turns the bytes of a .ccbi scene file into a tree of nodes with their animations. The bytes are
 * parsed into a Document, its sequences go to the animation manager, and its node records are then
 * walked depth first, each node being made by the loader registered for its class. A sub-file is
 * read by a child Reader with its own animation manager, and its root takes the place of the node
 * that referred to it. Parent and child readers share one map of document roots to managers, from
 * which the outermost call attaches the managers once the whole tree stands.
 */
#include "engine/ccb/Reader.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ccb/AnimationManager.h"
#include "engine/ccb/DocumentParser.h"
#include "engine/ccb/Format.h"
#include "engine/ccb/Keyframe.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/NodeLoader.h"
#include "engine/ccb/NodeLoaderLibrary.h"
#include "engine/ccb/NodeLoaderListener.h"
#include "engine/ccb/TimelineSequence.h"
#include "engine/ccb/SubFileNode.h"

namespace engine {
namespace ccb {
namespace {

// Shared by all readers in the process. It affects only the MultiplyResolution cases of the
// conversions at the end.
float resolutionScale = 1.0f;
// Lets getStrings() return a reference even while no document is open.
const std::vector<std::string> noStrings;
const char* const kExtension = ".ccbi";

} // namespace

// --- AnimationManagerMap ---------------------------------------------------------------------

AnimationManagerMap::~AnimationManagerMap() {
    // Each entry holds a reference on both its node and its manager, taken in set().
    for (auto& entry : _entries) {
        entry.second->release();
        entry.first->release();
    }
}

// Keeps one entry per node, and a later manager replaces the earlier one. This happens when a
// document's root is itself a sub-file reference: the inner read stores the root with the child's
// manager, then the outer read stores the same root with its own.
void AnimationManagerMap::set(Node* node, AnimationManager* manager) {
    if (!node || !manager) return;
    for (auto& entry : _entries) {
        if (entry.first == node) {
            assignRetained(entry.second, manager);
            return;
        }
    }
    node->retain();
    manager->retain();
    _entries.emplace_back(node, manager);
}

AnimationManager* AnimationManagerMap::get(Node* node) const {
    for (const auto& entry : _entries)
        if (entry.first == node) return entry.second;
    return nullptr;
}

// --- construction ------------------------------------------------------------------------------

Reader* Reader::create(NodeLoaderLibrary* library, MemberVariableAssigner* assigner,
                       SelectorResolver* resolver, NodeLoaderListener* listener) {
    auto* reader = new (std::nothrow) Reader(library, assigner, resolver, listener);
    if (reader && reader->init()) {
        // The caller gets an autoreleased reader and must retain it to keep it longer.
        reader->autorelease();
        return reader;
    }
    delete reader;
    return nullptr;
}

// Only the library is retained. The assigner, resolver and listener are plain pointers that must
// stay alive as long as the reader uses them.
Reader::Reader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
               NodeLoaderListener* listener)
    : _nodeLoaderLibrary(library), _nodeLoaderListener(listener), _memberVariableAssigner(assigner),
      _selectorResolver(resolver) {
    safeRetain(_nodeLoaderLibrary);
}

// For child readers: depth grows by one per level, while the sub-file counter is the parent's own,
// so reads anywhere in the tree count together. The owner is not copied here; readSubFile() sets
// it.
Reader::Reader(const Reader* parent)
    : _loadedSpriteSheets(parent->_loadedSpriteSheets), _nodeLoaderLibrary(parent->_nodeLoaderLibrary),
      _nodeLoaderListener(parent->_nodeLoaderListener),
      _memberVariableAssigner(parent->_memberVariableAssigner), _selectorResolver(parent->_selectorResolver),
      _rootPath(parent->_rootPath), _subFileDepth(parent->_subFileDepth + 1),
      _subFileReads(parent->_subFileReads) {
    safeRetain(_nodeLoaderLibrary);
}

Reader::~Reader() {
    safeRelease(_nodeLoaderLibrary);
    safeRelease(_owner);
    safeRelease(_animationManager);
}

bool Reader::init() {
    AnimationManager* manager = createAnimationManager();
    if (!manager) return false;
    setAnimationManager(manager);
    // A starting size only; each read replaces it with the size of its container.
    _animationManager->setRootContainerSize(Director::getInstance()->getWinSize());
    return true;
}

AnimationManager* Reader::createAnimationManager() {
    return AnimationManager::create();
}

// Unlike create(), this returns a reference the caller owns and must release, as readSubFile()
// does.
Reader* Reader::createChildReader(const std::string&) {
    auto* reader = new (std::nothrow) Reader(this);
    if (reader && reader->init()) return reader;
    delete reader;
    return nullptr;
}

void Reader::setAnimationManager(AnimationManager* manager) {
    assignRetained(_animationManager, manager);
}

// --- reading -------------------------------------------------------------------------------------

Node* Reader::readNodeGraphFromFile(const std::string& fileName) {
    return readNodeGraphFromFile(fileName, nullptr);
}

Node* Reader::readNodeGraphFromFile(const std::string& fileName, Ref* owner) {
    return readNodeGraphFromFile(fileName, owner, Director::getInstance()->getWinSize());
}

Node* Reader::readNodeGraphFromFile(const std::string& fileName, Ref* owner, const Size& parentSize) {
    if (fileName.empty()) return nullptr;
    // The extension is appended, not exchanged: "menu" becomes "menu.ccbi", but "menu.ccb" becomes
    // "menu.ccb.ccbi". Sub-file names are treated differently, see readSubFile().
    _fileName = endsWith(fileName, kExtension) ? fileName : fileName + kExtension;
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(_fileName);
    if (fullPath.empty()) {
        logRefused("file not found");
        return nullptr;
    }
    auto bytes = std::make_shared<const Data>(FileUtils::getInstance()->getDataFromFile(fullPath));
    return readNodeGraphFromData(bytes, owner, parentSize);
}

// Owner and container size must be in place before readFile(), because member binding and the
// layout of the nodes happen during that read.
Node* Reader::readNodeGraphFromData(const std::shared_ptr<const Data>& bytes, Ref* owner,
                                    const Size& parentSize) {
    _bytes = bytes;
    assignRetained(_owner, owner);
    _animationManager->setRootContainerSize(parentSize);
    _animationManager->setOwner(owner);

    auto managers = std::make_shared<AnimationManagerMap>();
    Node* root = readFile(managers);
    _bytes.reset();
    // The root must be paired with this reader's own manager, since that is the manager started
    // below.
    if (!root || managers->get(root) != _animationManager) return nullptr;

    // Covers the roots of sub-files as well as the outer one. Waiting until now means a root whose
    // manager was replaced on the way gets only the final one.
    for (const auto& entry : managers->entries()) {
        prepareDocumentRoot(entry.first, entry.second);
        entry.first->setUserObject(entry.second);
    }
    int autoPlay = _animationManager->getAutoPlaySequenceId();
    // An id of -1 means that no sequence starts by itself. A tween duration of 0 starts the
    // sequence without blending into it.
    if (autoPlay != -1) _animationManager->runAnimationsForSequenceIdTweenDuration(autoPlay, 0);
    return root;
}

// A failed read still returns a scene, only an empty one; null means that the scene itself could
// not be made.
Scene* Reader::createSceneWithNodeGraphFromFile(const std::string& fileName, Ref* owner) {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    if (Node* root = readNodeGraphFromFile(fileName, owner, Director::getInstance()->getWinSize()))
        scene->addChild(root);
    return scene;
}

Node* Reader::readFile(const std::shared_ptr<AnimationManagerMap>& managers) {
    Document document;
    std::string error;
    if (!_bytes) {
        logRefused("no bytes");
        return nullptr;
    }
    if (!DocumentParser::parse(_bytes->data(), _bytes->size(), document, error)) {
        logRefused(error);
        return nullptr;
    }
    // The document lives on this stack frame, so _document is valid only until this method
    // returns. It must be set before the sequences are read, because their names come from its
    // string table.
    _document = &document;
    readSequences(document);
    _animationManagers = managers;
    Node* root = readNodeGraph(nullptr, document.root);
    // Runs after the recursion, so the roots of sub-files enter the map before the root that
    // contains them.
    if (root) managers->set(root, _animationManager);
    _document = nullptr;
    return root;
}

// Callback and sound channels are created only for sequences that have such keyframes; the others
// are added without one.
void Reader::readSequences(const Document& document) {
    for (const SequenceRecord& record : document.sequences) {
        TimelineSequence* sequence = TimelineSequence::create();
        sequence->setDuration(record.duration);
        sequence->setName(readCachedString(record.name));
        sequence->setSequenceId(record.id);
        sequence->setChainedSequenceId(record.chainedId);
        if (!record.callbacks.empty()) {
            SequenceProperty* channel = SequenceProperty::create();
            for (const CallbackKeyframeRecord& cb : record.callbacks) {
                Keyframe* keyframe = Keyframe::create();
                keyframe->setTime(cb.time);
                // The value is a list read by position: selector name, then target. Sounds below
                // use file, pitch, pan, gain. Keep the order in step with the code that plays the
                // channels.
                keyframe->setValue(
                    Value(ValueVector{Value(readCachedString(cb.selector)), Value(int(cb.target))}));
                channel->getKeyframes().pushBack(keyframe);
            }
            sequence->setCallbackChannel(channel);
        }
        if (!record.sounds.empty()) {
            SequenceProperty* channel = SequenceProperty::create();
            for (const SoundKeyframeRecord& sound : record.sounds) {
                Keyframe* keyframe = Keyframe::create();
                keyframe->setTime(sound.time);
                keyframe->setValue(Value(ValueVector{Value(readCachedString(sound.file)), Value(sound.pitch),
                                                     Value(sound.pan), Value(sound.gain)}));
                channel->getKeyframes().pushBack(keyframe);
            }
            sequence->setSoundChannel(channel);
        }
        _animationManager->addSequence(sequence);
    }
    _animationManager->setAutoPlaySequenceId(document.autoPlaySequenceId);
}

// Makes one node and its subtree. The steps depend on each other: animations are registered first,
// then properties are parsed, a sub-file root is swapped in, members are bound, children are added
// and the listener is told last. On null the record's children are not read either.
Node* Reader::readNodeGraph(Node* parent, const NodeRecord& record) {
    std::string className = readCachedString(record.className);
    NodeLoader* loader = _nodeLoaderLibrary ? _nodeLoaderLibrary->getNodeLoader(className) : nullptr;
    if (!loader) {
        engine::log("ccb: no loader for class '%s' in %s", className.c_str(), _fileName.c_str());
        return nullptr;
    }
    Node* node = loader->loadNode(parent, this);
    if (!node) {
        engine::log("ccb: the loader of class '%s' made no node", className.c_str());
        return nullptr;
    }
    // The first node made becomes the document root. Setting it this early lets members that
    // target the document root be bound while the tree is still growing.
    if (!_animationManager->getRootNode()) _animationManager->setRootNode(node);

    // Holds the names of the properties animated on the node in hand. It is filled before
    // parseProperties() and emptied before the children, which reuse the same set through the
    // recursion.
    _animatedProperties.clear();
    AnimationManager::SequenceMap sequences;
    for (const NodeAnimationRecord& animation : record.animations) {
        AnimationManager::PropertyMap properties;
        for (const AnimatedPropertyRecord& prop : animation.properties) {
            std::string name = readCachedString(prop.name);
            SequenceProperty* property = SequenceProperty::create(name, static_cast<int>(prop.type));
            for (const KeyframeRecord& kf : prop.keyframes)
                if (Keyframe* keyframe = readKeyframe(static_cast<int>(prop.type), kf))
                    property->getKeyframes().pushBack(keyframe);
            _animatedProperties.insert(name);
            // A repeated property name within a sequence replaces the earlier one, and so does a
            // repeated sequence id below.
            properties[name] = property;
        }
        sequences[animation.sequenceId] = properties;
    }
    if (!sequences.empty()) _animationManager->addNode(node, sequences);

    loader->parseProperties(node, parent, this, record);

    bool spliced = false;
    // The host only stands in for the sub-file. If the sub-file was read, its root takes over the
    // host's placement, tag, visibility and animations, and the host never enters the tree. If the
    // read failed, the host stays as an ordinary node.
    if (auto* host = dynamic_cast<SubFileNode*>(node)) {
        if (Node* subRoot = host->getSubFileNode()) {
            subRoot->setPosition(host->getPosition());
            subRoot->setRotation(host->getRotation());
            subRoot->setScaleX(host->getScaleX());
            subRoot->setScaleY(host->getScaleY());
            subRoot->setTag(host->getTag());
            subRoot->setVisible(host->isVisible());
            _animationManager->moveAnimationsFromNode(host, subRoot);
            // Without this the manager would keep a root that is not in the tree, and
            // document-root members would be bound on the discarded host.
            if (_animationManager->getRootNode() == host) _animationManager->setRootNode(subRoot);
            subRoot->retain(); // the host lets go of it below; the tree takes it over
            host->setSubFileNode(nullptr);
            // Balances the retain above while leaving the node alive until addChild() takes its
            // own reference.
            subRoot->autorelease();
            node = subRoot;
            spliced = true;
        }
    }

    // Comes after the swap so that the variable receives the node that is really in the tree.
    if (record.memberType != 0) assignMember(node, record);

    if (auto* nodeAssigner = dynamic_cast<MemberVariableAssigner*>(node)) {
        // Copied: the loader is shared, and the children below reuse it.
        NodeLoader::CustomProperties custom = loader->getCustomProperties();
        for (const auto& entry : custom)
            assignCustomProperty(node, nodeAssigner, entry.first, entry.second);
    }
    _animatedProperties.clear();

    for (const NodeRecord& childRecord : record.children) {
        Node* child = readNodeGraph(node, childRecord);
        if (!child) continue; // logged; the parent goes on without it
        // The child already has its whole subtree here but is not yet attached to its parent.
        prepareChild(node, child);
        node->addChild(child);
    }

    // A swapped-in root was already reported by the reader of its own file, so reporting it here
    // would notify twice. Other nodes are reported after their children, and a node that is itself
    // a listener gets the call instead of the reader's listener.
    if (!spliced) {
        if (auto* listener = dynamic_cast<NodeLoaderListener*>(node))
            listener->onNodeLoaded(node, loader);
        else if (_nodeLoaderListener)
            _nodeLoaderListener->onNodeLoaded(node, loader);
    }
    return node;
}

// Strings inside the value are looked up in the current document's table, so this works only while
// readFile() is running. A type that readKeyframeValue() does not handle still gives a keyframe
// with its time and easing, but with no value.
Keyframe* Reader::readKeyframe(int propertyType, const KeyframeRecord& record) {
    Keyframe* keyframe = Keyframe::create();
    keyframe->setTime(record.time);
    keyframe->setEasingType(record.easing);
    keyframe->setEasingOpt(record.easingOption);
    ByteReader in(record.value, &getStrings());
    readKeyframeValue(propertyType, in, keyframe);
    return keyframe;
}

// Reads must follow the order of the stored bytes, since each one moves the cursor. The result is
// false for property types that have no keyframe form here.
bool Reader::readKeyframeValue(int propertyType, ByteReader& in, Keyframe* keyframe) {
    switch (static_cast<PropertyType>(propertyType)) {
    case PropertyType::Position:
    case PropertyType::ScaleLock:
    case PropertyType::FloatXY: {
        float x = in.readF32();
        float y = in.readF32();
        keyframe->setValue(Value(ValueVector{Value(x), Value(y)}));
        return true;
    }
    case PropertyType::Degrees:
        keyframe->setValue(Value(in.readF32()));
        return true;
    case PropertyType::Check:
        keyframe->setValue(Value(in.readBool()));
        return true;
    case PropertyType::Byte:
        keyframe->setValue(Value(static_cast<unsigned char>(in.readU8())));
        return true;
    case PropertyType::Color3: {
        ValueMap color;
        color["r"] = Value(static_cast<unsigned char>(in.readU8()));
        color["g"] = Value(static_cast<unsigned char>(in.readU8()));
        color["b"] = Value(static_cast<unsigned char>(in.readU8()));
        keyframe->setValue(Value(color));
        return true;
    }
    case PropertyType::SpriteFrame: {
        std::string sheet = in.readString();
        std::string frame = in.readString();
        // Frames are stored as the keyframe's object, not as its value. An empty frame name leaves
        // the object unset and still counts as read.
        if (!frame.empty()) keyframe->setObject(asObject(resolveSpriteFrame(sheet, frame)));
        return true;
    }
    default:
        return false;
    }
}

// The target itself is asked first, then the reader's assigner, and the first to return true ends
// the search.
void Reader::assignMember(Node* node, const NodeRecord& record) {
    std::string memberName = readCachedString(record.memberName);
    Ref* target = nullptr;
    if (record.memberType == static_cast<uint8_t>(TargetType::DocumentRoot))
        target = _animationManager->getRootNode();
    else if (record.memberType == static_cast<uint8_t>(TargetType::Owner))
        target = _owner;
    // With no owner given, or with another member type, there is nothing to bind to, and the
    // member is skipped without a log line.
    if (!target) return;
    bool assigned = false;
    if (auto* assigner = dynamic_cast<MemberVariableAssigner*>(target))
        assigned = assigner->onAssignMemberVariable(target, memberName, node);
    if (!assigned && _memberVariableAssigner)
        assigned = _memberVariableAssigner->onAssignMemberVariable(target, memberName, node);
    if (!assigned) engine::log("ccb: member '%s' was bound by nobody", memberName.c_str());
}

// Same order as for members, but a property nobody takes is not logged.
void Reader::assignCustomProperty(Node* node, MemberVariableAssigner* nodeAssigner, const std::string& name,
                                  const Value& value) {
    bool assigned = nodeAssigner->onAssignCustomProperty(node, name, value);
    if (!assigned && _memberVariableAssigner)
        _memberVariableAssigner->onAssignCustomProperty(node, name, value);
}

void Reader::prepareChild(Node*, Node*) {}

void Reader::prepareDocumentRoot(Node*, AnimationManager*) {}

// Reads another scene file as part of this one and returns its root, or null after logging why a
// name, limit or lookup stopped it.
Node* Reader::readSubFile(const std::string& fileName, Node*, Node* parent) {
    if (!isSafeRelativePath(fileName)) {
        engine::log("ccb: refused sub-file name '%s' in %s", fileName.c_str(), _fileName.c_str());
        return nullptr;
    }
    if (_subFileDepth + 1 > kMaxSubFileDepth) {
        engine::log("ccb: sub-file %s nested deeper than %d files", fileName.c_str(), kMaxSubFileDepth);
        return nullptr;
    }
    // Depth alone does not bound the work: with two sub-files in each file, five levels already
    // make 2+4+8+16+32 = 62 reads. This count spans the whole tree.
    if (*_subFileReads >= kMaxSubFileReads) {
        engine::log("ccb: sub-file %s is more than %d sub-files in one read", fileName.c_str(),
                    kMaxSubFileReads);
        return nullptr;
    }
    // Counted before the file is looked up, so names that are not found use up the allowance too.
    ++*_subFileReads;
    if (!FileUtils::isSafeRelativePath(fileName)) {
        engine::log("ccb: sub-file %s leaves the scene root; not read", fileName.c_str());
        return nullptr;
    }
    // Here the extension is exchanged: "ui/menu.ccb" becomes "ui/menu.ccbi" under the root path.
    std::string path = _rootPath + deletePathExtension(fileName) + kExtension;
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        engine::log("ccb: cannot read scene file %s: file not found", path.c_str());
        return nullptr;
    }
    Reader* child = createChildReader(path);
    if (!child) return nullptr;
    // The child skips readNodeGraphFromFile(), so its name, bytes, owner and container size are
    // set by hand before readFile().
    child->_fileName = path;
    child->_bytes = loadSubFileBytes(fullPath);
    assignRetained(child->_owner, _owner);
    AnimationManager* childManager = child->getAnimationManager();
    childManager->setRootContainerSize(parent ? parent->getContentSize()
                                              : _animationManager->getRootContainerSize());
    childManager->setOwner(_owner);
    // Handing over the same map lets the outermost call find this root and attach its manager.
    Node* root = child->readFile(_animationManagers);
    child->_bytes.reset();
    // Started here because the outermost call starts only its own manager's sequence.
    if (root && childManager->getAutoPlaySequenceId() != -1)
        childManager->runAnimationsForSequenceIdTweenDuration(childManager->getAutoPlaySequenceId(), 0);
    // The map has retained both the root and its manager, so they outlive the child reader.
    child->release();
    return root;
}

// Nothing is cached: a sub-file used three times is loaded three times.
std::shared_ptr<const Data> Reader::loadSubFileBytes(const std::string& fullPath) {
    return std::make_shared<const Data>(FileUtils::getInstance()->getDataFromFile(fullPath));
}

// --- helpers -------------------------------------------------------------------------------------

std::string Reader::readCachedString(uint32_t index) const {
    const std::vector<std::string>& strings = getStrings();
    return index < strings.size() ? strings[index] : std::string();
}

const std::vector<std::string>& Reader::getStrings() const {
    return _document ? _document->strings : noStrings;
}

void Reader::logRefused(const std::string& reason) const {
    engine::log("ccb: cannot read scene file %s: %s", _fileName.empty() ? "(bytes)" : _fileName.c_str(),
                reason.c_str());
}

float Reader::getResolutionScale() {
    return resolutionScale;
}

// Nodes already placed are not recalculated, so set the scale before reading scenes.
void Reader::setResolutionScale(float scale) {
    resolutionScale = scale;
}

// Converts a stored point to bottom-left coordinates. In a 480 by 320 container, (10, 20) becomes
// (10, 300) from the top left, (470, 300) from the top right and (470, 20) from the bottom right,
// while 50 and 25 percent give (240, 80). An unlisted type yields a default Vec2.
Vec2 Reader::getAbsolutePosition(const Vec2& point, int positionType, const Size& container) {
    switch (static_cast<PositionType>(positionType)) {
    case PositionType::RelativeBottomLeft:
        return point;
    case PositionType::RelativeTopLeft:
        return Vec2(point.x, container.height - point.y);
    case PositionType::RelativeTopRight:
        return Vec2(container.width - point.x, container.height - point.y);
    case PositionType::RelativeBottomRight:
        return Vec2(container.width - point.x, point.y);
    case PositionType::Percent:
        return Vec2(container.width * point.x / 100.0f, container.height * point.y / 100.0f);
    case PositionType::MultiplyResolution:
        return Vec2(point.x * resolutionScale, point.y * resolutionScale);
    }
    return Vec2();
}

// In a 480 by 320 container, (20, 10) relative to the container gives 460 by 310, and (50, 40) as
// horizontal percent gives 240 by 40. An unlisted type yields a default Size.
Size Reader::getAbsoluteSize(const Size& size, int sizeType, const Size& container) {
    switch (static_cast<SizeType>(sizeType)) {
    case SizeType::Absolute:
        return size;
    case SizeType::Percent:
        return Size(container.width * size.width / 100.0f, container.height * size.height / 100.0f);
    case SizeType::RelativeContainer:
        return Size(container.width - size.width, container.height - size.height);
    case SizeType::HorizontalPercent:
        return Size(container.width * size.width / 100.0f, size.height);
    case SizeType::VerticalPercent:
        return Size(size.width, container.height * size.height / 100.0f);
    case SizeType::MultiplyResolution:
        return Size(size.width * resolutionScale, size.height * resolutionScale);
    }
    return Size();
}

// Other scale types are applied unchanged. With a resolution scale of 2, a stored 0.5 becomes 1.
void Reader::setRelativeScale(Node* node, float scaleX, float scaleY, int scaleType, const std::string&) {
    if (scaleType == static_cast<int>(ScaleType::MultiplyResolution)) {
        scaleX *= resolutionScale;
        scaleY *= resolutionScale;
    }
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
}

// The length test comes first because the unsigned subtraction would wrap for a text shorter than
// the suffix.
bool Reader::endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Reader::deletePathExtension(const std::string& path) {
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/menu" stays whole, while
    // "ui/menu.v2.ccb" loses only ".ccb".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

bool Reader::isSafeRelativePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
    // Looks for two dots anywhere, not just as a path segment, so a name like "a..b" is refused as
    // well.
    return path.find("..") == std::string::npos;
}

} // namespace ccb
} // namespace engine
