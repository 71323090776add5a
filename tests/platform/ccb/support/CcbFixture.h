/*
 * Builds scene documents in memory, runs them through the reader and records what the reader hands
 * out. A test fills the Document of a DocBuilder with records whose values are encoded by Blob;
 * DocumentWriter turns them into bytes, and CcbTest::read passes those to a new Reader and adds
 * the root to the running scene. Names and strings are interned in that one Document, so a record
 * or value belongs only to the builder it was made with. RecordingOwner and AssignerNode stand at
 * the receiving end and keep the members, custom properties and handlers they are given, mostly as
 * raw pointers for identity checks.
 */
#pragma once
// Shared pieces of the scene-reader tests: a fresh director with a running scene, a builder
// of ".ccbi" documents, and owners that record what the reader hands them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ccb/AnimationManager.h"
#include "engine/ccb/AnimationManagerDelegate.h"
#include "engine/ccb/ByteWriter.h"
#include "engine/ccb/Document.h"
#include "engine/ccb/DocumentWriter.h"
#include "engine/ccb/Format.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/NodeLoader.h"
#include "engine/ccb/NodeLoaderLibrary.h"
#include "engine/ccb/NodeLoaderListener.h"
#include "engine/ccb/Reader.h"
#include "engine/ccb/SelectorResolver.h"

namespace ccbtest {

using namespace engine;
using namespace engine::ccb;

// One step at 60 frames per second, so steps(6) advances about 0.1 s.
constexpr float kFrame = 1.0f / 60.0f;

// Value blobs, field by field.
class Blob {
public:
    // Keeps a reference to the document, which must outlive the blob because s() adds strings to
    // it.
    explicit Blob(Document& doc) : _doc(doc) {}
    // Each writer appends and returns the blob, so the order of the chained calls is the order of
    // the bytes. No field type or name is written; the chain has to match the layout the reader
    // expects for the property type.
    Blob& f(float v) {
        _out.writeF32(v);
        return *this;
    }
    Blob& b(uint8_t v) {
        _out.writeU8(v);
        return *this;
    }
    Blob& flag(bool v) {
        _out.writeBool(v);
        return *this;
    }
    Blob& i(int32_t v) {
        _out.writeVarSInt(v);
        return *this;
    }
    Blob& u(uint32_t v) {
        _out.writeVarUInt(v);
        return *this;
    }
    // Writes the index of the interned string, not its text, so the bytes make sense only together
    // with the same document.
    Blob& s(const std::string& text) {
        _out.writeVarUInt(_doc.intern(text));
        return *this;
    }
    std::vector<uint8_t> bytes() const { return _out.bytes(); }
    // Lets a chain of writes be passed straight to prop(), custom() or keyframe(). The result is a
    // copy, so writing more to the blob later does not change a value already added.
    operator std::vector<uint8_t>() const { return _out.bytes(); } // NOLINT

private:
    Document& _doc;
    ByteWriter _out;
};

// Records of a document, with names interned as they are added.
class DocBuilder {
public:
    Document doc;

    Blob blob() { return Blob(doc); }
    // Only the class name enters the document here. The record is returned by value, and the
    // caller has to place it in the document once its properties and animations are filled in.
    NodeRecord node(const std::string& className) {
        NodeRecord n;
        n.className = doc.intern(className);
        return n;
    }
    void member(NodeRecord& n, const std::string& name, TargetType target) {
        n.memberType = static_cast<uint8_t>(target);
        n.memberName = doc.intern(name);
    }
    // Appends without looking for an earlier entry, so adding the same name twice gives two
    // properties, in call order.
    void prop(NodeRecord& n, const std::string& name, PropertyType type, const std::vector<uint8_t>& value) {
        n.properties.push_back({doc.intern(name), static_cast<uint32_t>(type), value});
    }
    void custom(NodeRecord& n, const std::string& name, PropertyType type,
                const std::vector<uint8_t>& value) {
        n.customProperties.push_back({doc.intern(name), static_cast<uint32_t>(type), value});
    }
    // The returned reference points into doc.sequences; adding another sequence may move the
    // vector's storage, so finish with it before the next call.
    SequenceRecord& sequence(const std::string& name, int id, float duration, int chained = -1) {
        SequenceRecord s;
        s.name = doc.intern(name);
        s.id = id;
        s.duration = duration;
        s.chainedId = chained;
        doc.sequences.push_back(s);
        return doc.sequences.back();
    }
    KeyframeRecord keyframe(float time, const std::vector<uint8_t>& value,
                            EasingType easing = EasingType::Linear, float option = 0) {
        KeyframeRecord k;
        k.time = time;
        k.easing = static_cast<uint8_t>(easing);
        k.easingOption = option;
        k.value = value;
        return k;
    }
    // Groups properties by sequence: two calls with sequence 0, for a position and then a scale,
    // give one animation record holding two properties, while a call with sequence 1 starts a
    // second record.
    void animate(NodeRecord& n, int sequenceId, const std::string& name, PropertyType type,
                 const std::vector<KeyframeRecord>& keyframes) {
        NodeAnimationRecord* anim = nullptr;
        for (auto& a : n.animations)
            if (a.sequenceId == sequenceId) anim = &a;
        if (!anim) {
            n.animations.push_back({sequenceId, {}});
            // Taken after the push, since growing the vector can move the records.
            anim = &n.animations.back();
        }
        anim->properties.push_back({doc.intern(name), static_cast<uint32_t>(type), keyframes});
    }
    std::vector<uint8_t> bytes() const { return DocumentWriter::write(doc); }
    // Serializes the document as it stands at the call; the bytes are independent of later changes
    // to the builder.
    std::shared_ptr<const Data> data() const { return std::make_shared<const Data>(bytes()); }
};

class CcbTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = Director::getInstance();
        // The director is shared by all tests in the process, so state left by an earlier one is
        // dropped before the view and scene are set.
        director->reset();
        auto* view = GLView::create("test");
        view->setFrameSize(640, 1280);
        // The design size equals the frame size, so the fixed-width policy scales by 640 / 640 = 1
        // and document coordinates need no conversion.
        view->setDesignResolutionSize(640, 1280, ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        scene = Scene::create();
        director->runWithScene(scene);
        // A frame in which no time passes, so a test's own steps start counting from zero.
        director->step(0);
        library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        // Stepping the director drains the autorelease pool, so the fixture needs its own
        // reference until TearDown.
        library->retain();
    }
    void TearDown() override {
        library->release();
        // The sound player is static and would outlive the test, along with anything a test's
        // callback captured.
        AnimationManager::setSoundPlayer(nullptr);
        director->reset();
        FileUtils::getInstance()->reset();
    }
    void steps(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i)
            director->step(dt);
    }
    // Reads bytes with a fresh reader; the root (if any) is put on the stage.
    Node* read(const DocBuilder& builder, Ref* owner = nullptr, MemberVariableAssigner* assigner = nullptr,
               SelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr) {
        Reader* reader = Reader::create(library, assigner, resolver, listener);
        Node* root = reader->readNodeGraphFromData(builder.data(), owner, director->getWinSize());
        // The scene's reference keeps the tree alive when later steps drain the pool. A null root
        // is passed back, so tests can check for documents that yield none.
        if (root) scene->addChild(root);
        return root;
    }

    Director* director = nullptr;
    Scene* scene = nullptr;
    NodeLoaderLibrary* library = nullptr;
};

// An owner that takes members, custom properties and handlers by name, and hears about
// completed sequences.
class RecordingOwner : public Node,
                       public MemberVariableAssigner,
                       public SelectorResolver,
                       public AnimationManagerDelegate {
public:
    static RecordingOwner* create() { return createWithInit<RecordingOwner>(); }

    bool onAssignMemberVariable(Ref* target, const std::string& name, Node* node) override {
        // Recorded before the answer is given, so offers refused through takeMembers = false are
        // listed too.
        members.push_back(name);
        targets.push_back(target);
        if (name == "title") title = node;
        return takeMembers;
    }
    bool onAssignCustomProperty(Ref* target, const std::string& name, const Value& value) override {
        customNames.push_back(name);
        customValues.push_back(value);
        customTargets.push_back(target);
        return true;
    }
    MenuHandler onResolveMenuItemSelector(Ref*, const std::string& name) override {
        // Resolves a single name; a null handler for the others lets tests see what happens with
        // an unresolved selector.
        if (name != "onClose") return nullptr;
        // Captures the owner as a raw pointer, so the owner must still exist when the handler is
        // called.
        return [this](Ref* sender) { closedBy.push_back(sender); };
    }
    ControlHandler onResolveControlSelector(Ref*, const std::string& name) override {
        if (name != "onPress") return nullptr;
        return Control::handler(&RecordingOwner::onPress);
    }
    void onPress(Ref*, Control::EventType event) { controlEvents.push_back(static_cast<int>(event)); }
    CallFuncHandler onResolveCallFuncSelector(Ref*, const std::string& name) override {
        if (name != "onHalf") return nullptr;
        return [this](Node* node) { callbackNodes.push_back(node); };
    }
    void completedAnimationSequenceNamed(const std::string& name) override { completed.push_back(name); }

    bool takeMembers = true;
    std::vector<std::string> members;
    // Runs parallel to members: entry i of both comes from the same call. The three custom vectors
    // below are paired in the same way.
    std::vector<Ref*> targets;
    Node* title = nullptr;
    std::vector<std::string> customNames;
    std::vector<Value> customValues;
    std::vector<Ref*> customTargets;
    std::vector<Ref*> closedBy;
    std::vector<int> controlEvents;
    std::vector<Node*> callbackNodes;
    std::vector<std::string> completed;
};

// A node kind of the tests: takes custom properties itself and keeps a resolved block.
class AssignerNode : public Node, public MemberVariableAssigner, public NodeLoaderListener {
public:
    static AssignerNode* create() { return createWithInit<AssignerNode>(); }
    bool onAssignMemberVariable(Ref*, const std::string&, Node*) override { return false; }
    bool onAssignCustomProperty(Ref*, const std::string& name, const Value& value) override {
        // Kept even when acceptCustom is false and the property is then refused.
        custom.emplace_back(name, value);
        return acceptCustom;
    }
    void onNodeLoaded(Node* node, NodeLoader*) override { loadedOrder().push_back(node); }

    // Shared by every AssignerNode and kept between tests, so a test that compares the order
    // should clear it first.
    static std::vector<Node*>& loadedOrder() {
        static std::vector<Node*> order;
        return order;
    }
    bool acceptCustom = true;
    std::vector<std::pair<std::string, Value>> custom;
    MenuHandler block;
    Ref* blockTarget = nullptr;
    // Tells a block property that arrived without a value from one that never arrived.
    bool blockCalled = false;
    ControlHandler control = nullptr;
    Ref* controlTarget = nullptr;
    int controlMask = 0;
};

class AssignerNodeLoader : public NodeLoader {
public:
    static AssignerNodeLoader* create() { return createWithInit<AssignerNodeLoader>(); }

protected:
    // The handlers below cast the node to AssignerNode without a check and rely on this being the
    // type created.
    Node* createNode(Node*, Reader*) override { return AssignerNode::create(); }
    void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, BlockData* value,
                               Reader* reader) override {
        // Other names go to the base loader, so the standard block properties keep their normal
        // handling.
        if (name != "block") return NodeLoader::onHandlePropTypeBlock(node, parent, name, value, reader);
        auto* n = static_cast<AssignerNode*>(node);
        n->blockCalled = true;
        if (value) {
            n->block = value->handler;
            n->blockTarget = value->target;
        }
    }
    void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                      BlockControlData* value, Reader* reader) override {
        if (name != "ccControl")
            return NodeLoader::onHandlePropTypeBlockControl(node, parent, name, value, reader);
        auto* n = static_cast<AssignerNode*>(node);
        n->control = value->handler;
        n->controlTarget = value->target;
        n->controlMask = static_cast<int>(value->controlEvents);
    }
};

} // namespace ccbtest
