// A scene file becomes a tree bound to its owner through the owner interfaces.
#include "support/CcbFixture.h"

#include "engine/ccb/SubFileNode.h"

namespace ccbtest {
namespace {

// Gives each test a library that can build AssignerNode, an empty record of loaded nodes and an
// owner that writes down what it is offered.
class ReaderBinding : public CcbTest {
protected:
    void SetUp() override {
        CcbTest::SetUp();
        library->registerNodeLoader("AssignerNode", AssignerNodeLoader::create());
        // The record is reached through the class and so is shared by the tests. Without the
        // clearing, nodes of an earlier test would be counted in the ones that compare its length
        // or expect it to be empty.
        AssignerNode::loadedOrder().clear();
        owner = RecordingOwner::create();
        // Holds the owner for the whole test, whatever happens to the autorelease pool meanwhile.
        // TearDown gives the reference back before the base fixture is taken down, the reverse of
        // the order here.
        owner->retain();
    }
    void TearDown() override {
        owner->release();
        CcbTest::TearDown();
    }
    RecordingOwner* owner = nullptr;
};

// Follows one button through the three ways it can reach code: its node is given to the owner as a
// member, its handlers are looked up on the owner by name, and values without a handler end up in
// the node's own custom list.
TEST_F(ReaderBinding, MemberHandlerAndCustomPropertyReachTheOwner) {
    DocBuilder d;
    NodeRecord root = d.node("Layer");
    NodeRecord button = d.node("AssignerNode");
    d.member(button, "title", TargetType::Owner);
    d.prop(button, "block", PropertyType::Block, d.blob().s("onClose").b(2));
    d.prop(button, "ccControl", PropertyType::BlockControl, d.blob().s("onPress").b(2).u(0x21));
    d.prop(button, "damage", PropertyType::Float, d.blob().f(2.5f)); // no handler takes it
    d.custom(button, "reward", PropertyType::Integer, d.blob().i(40));
    root.children.push_back(button);
    d.doc.root = root;

    Node* tree = read(d, owner);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->getChildrenCount(), 1);
    auto* node = dynamic_cast<AssignerNode*>(tree->getChildren().at(0));
    ASSERT_NE(node, nullptr);

    EXPECT_EQ(owner->members, (std::vector<std::string>{"title"}));
    EXPECT_EQ(owner->targets[0], owner);
    EXPECT_EQ(owner->title, node);

    ASSERT_TRUE(node->block);
    EXPECT_EQ(node->blockTarget, owner);
    // Calling the stored block must land in the owner's handler, which records the sender. That
    // proves the name was resolved to the right function and not just to some function.
    node->block(node);
    EXPECT_EQ(owner->closedBy, (std::vector<Ref*>{node}));
    ASSERT_TRUE(node->control);
    EXPECT_EQ(node->controlMask, 0x21);
    ASSERT_EQ(node->controlTarget, owner);
    // The handler is called directly through the member pointer, without event dispatch, so the
    // mask plays no part in this call. The mask was checked by itself above: 0x21 contains the
    // 0x20 that the owner records for this event.
    Ref* target = node->controlTarget;
    ControlHandler handler = node->control;
    (target->*handler)(node, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(owner->controlEvents, (std::vector<int>{0x20}));

    // "damage" is a typed property that nothing handled, so it is passed on as a custom value. It
    // stands before "reward" because here the typed properties are handed over before the custom
    // ones.
    ASSERT_EQ(node->custom.size(), 2u);
    EXPECT_EQ(node->custom[0].first, "damage");
    EXPECT_FLOAT_EQ(node->custom[0].second.asFloat(), 2.5f);
    EXPECT_EQ(node->custom[1].first, "reward");
    EXPECT_EQ(node->custom[1].second.asInt(), 40);
}

TEST_F(ReaderBinding, AMemberOfTheDocumentRootIsBoundIntoTheRoot) {
    library->registerNodeLoader("Owner", [] {
        struct Loader : NodeLoader {
            Node* createNode(Node*, Reader*) override { return RecordingOwner::create(); }
        };
        // autorelease passes the reference from new to the pool, so the test has no release of its
        // own to make.
        auto* l = new Loader();
        l->autorelease();
        return l;
    }());
    DocBuilder d;
    NodeRecord root = d.node("Owner");
    NodeRecord child = d.node("Node");
    d.member(child, "title", TargetType::DocumentRoot);
    root.children.push_back(child);
    d.doc.root = root;
    // No owner is given to this read, so the member can only have been bound through the root of
    // the document, which is itself a RecordingOwner thanks to the loader above.
    auto* tree = dynamic_cast<RecordingOwner*>(read(d));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->members, (std::vector<std::string>{"title"}));
    EXPECT_EQ(tree->title, tree->getChildren().at(0));
}

TEST_F(ReaderBinding, TheFallBackAssignerHearsWhatTheTargetRefuses) {
    RecordingOwner* fallback = RecordingOwner::create();
    // The owner still records the offer but answers that it didn't take it. That answer is what
    // sends the same name on to the fall-back, so both lists hold one entry.
    owner->takeMembers = false;
    DocBuilder d;
    NodeRecord root = d.node("Node");
    d.member(root, "title", TargetType::Owner);
    d.doc.root = root;
    ASSERT_NE(read(d, owner, fallback), nullptr);
    EXPECT_EQ(owner->members.size(), 1u);
    EXPECT_EQ(fallback->members, (std::vector<std::string>{"title"}));
    EXPECT_EQ(fallback->targets[0], owner); // the same target, told to the fall-back
}

TEST_F(ReaderBinding, CustomPropertiesGoOnlyToNodesThatAreAssigners) {
    RecordingOwner* fallback = RecordingOwner::create();
    DocBuilder d;
    NodeRecord root = d.node("Node"); // no assigner: its custom property reaches nobody
    d.custom(root, "ignored", PropertyType::Check, d.blob().flag(true));
    NodeRecord taker = d.node("AssignerNode");
    d.custom(taker, "speed", PropertyType::Float, d.blob().f(3));
    root.children.push_back(taker);
    d.doc.root = root;
    Node* tree = read(d, nullptr, fallback);
    ASSERT_NE(tree, nullptr);
    // The fall-back hears of a custom property that an assigner refused, as a later test shows,
    // but not of one whose node is no assigner. The root's "ignored" must therefore leave no trace
    // here.
    EXPECT_TRUE(fallback->customNames.empty());
    auto* child = dynamic_cast<AssignerNode*>(tree->getChildren().at(0));
    ASSERT_EQ(child->custom.size(), 1u);
    EXPECT_EQ(child->custom[0].first, "speed");
}

TEST_F(ReaderBinding, ARefusedCustomPropertyIsOfferedToTheFallBack) {
    // SetUp has already put a loader under this name; it is removed first so that the refusing one
    // takes its place.
    library->unregisterNodeLoader("AssignerNode");
    library->registerNodeLoader("AssignerNode", [] {
        struct Loader : AssignerNodeLoader {
            Node* createNode(Node* parent, Reader* reader) override {
                auto* node = static_cast<AssignerNode*>(AssignerNodeLoader::createNode(parent, reader));
                // Has to be set while the node is being created: the reader offers the custom
                // properties during the same read, and a change made after read returns would come
                // too late.
                node->acceptCustom = false;
                return node;
            }
        };
        auto* l = new Loader();
        l->autorelease();
        return l;
    }());
    RecordingOwner* fallback = RecordingOwner::create();
    DocBuilder d;
    NodeRecord root = d.node("AssignerNode");
    d.custom(root, "speed", PropertyType::Float, d.blob().f(3));
    d.doc.root = root;
    Node* tree = read(d, nullptr, fallback);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(fallback->customNames, (std::vector<std::string>{"speed"}));
    EXPECT_EQ(fallback->customTargets[0], tree);
}

// A parent is announced only when its children are, and siblings keep their order in the file.
// With two children the record is first child, second child, root.
TEST_F(ReaderBinding, NodesAreAnnouncedAfterTheirChildren) {
    DocBuilder d;
    NodeRecord root = d.node("AssignerNode");
    root.children.push_back(d.node("AssignerNode"));
    root.children.push_back(d.node("AssignerNode"));
    d.doc.root = root;
    Node* tree = read(d);
    ASSERT_NE(tree, nullptr);
    const auto& order = AssignerNode::loadedOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], tree->getChildren().at(0));
    EXPECT_EQ(order[1], tree->getChildren().at(1));
    EXPECT_EQ(order[2], tree);
}

// Also shows that a name or a type the loader can't use costs one log line and nothing else: the
// properties stored before the two odd ones keep their values and the tree is returned.
TEST_F(ReaderBinding, PlainPropertiesApplyByNameAndUnknownNamesAreLogged) {
    DocBuilder d;
    NodeRecord root = d.node("Node");
    d.prop(root, "contentSize", PropertyType::Size, d.blob().f(50).f(25).b(1)); // percent of 640 x 1280
    d.prop(root, "anchorPoint", PropertyType::Point, d.blob().f(0.5f).f(0.5f));
    d.prop(root, "scale", PropertyType::ScaleLock, d.blob().f(2).f(3).b(0));
    d.prop(root, "rotation", PropertyType::Degrees, d.blob().f(45));
    d.prop(root, "skew", PropertyType::FloatXY, d.blob().f(5).f(6));
    d.prop(root, "opacity", PropertyType::Byte, d.blob().b(128));
    d.prop(root, "color", PropertyType::Color3, d.blob().b(255).b(128).b(0));
    d.prop(root, "tag", PropertyType::Integer, d.blob().i(7));
    d.prop(root, "visible", PropertyType::Check, d.blob().flag(false));
    d.prop(root, "mystery", PropertyType::Color3, d.blob().b(1).b(2).b(3));
    d.prop(root, "curve", PropertyType::MinMaxCurveData, {1, 2});
    d.doc.root = root;
    // The capture must exist before the read, since the messages are logged while the properties
    // are applied.
    LogCapture log;
    Node* tree = read(d);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getContentSize(), Size(320, 320));
    EXPECT_EQ(tree->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(tree->getScaleX(), 2);
    EXPECT_FLOAT_EQ(tree->getScaleY(), 3);
    EXPECT_FLOAT_EQ(tree->getRotation(), 45);
    EXPECT_FLOAT_EQ(tree->getSkewY(), 6);
    EXPECT_EQ(tree->getOpacity(), 128);
    EXPECT_EQ(tree->getColor(), Color3B(255, 128, 0));
    EXPECT_EQ(tree->getTag(), 7);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_TRUE(log.contains("ccb: unexpected property 'mystery'"));
    EXPECT_TRUE(log.contains("ccb: unexpected property type 34 of 'curve'"));
}

struct PositionCase {
    const char* name;
    Vec2 stored;
    PositionType type;
    Vec2 expected;
};

TEST_F(ReaderBinding, PositionsAreMadeAbsoluteInTheParentsSize) {
    // The parent is 200 x 100. From the top, a stored y of 20 becomes 100 - 20 = 80; from the
    // right, a stored x of 10 becomes 200 - 10 = 190. In percent, 50 and 25 become half of 200 and
    // a quarter of 100, so 100 and 25.
    const PositionCase cases[] = {
        {"bottom left", {10, 20}, PositionType::RelativeBottomLeft, {10, 20}},
        {"top left", {10, 20}, PositionType::RelativeTopLeft, {10, 80}},
        {"top right", {10, 20}, PositionType::RelativeTopRight, {190, 80}},
        {"bottom right", {10, 20}, PositionType::RelativeBottomRight, {190, 20}},
        {"percent", {50, 25}, PositionType::Percent, {100, 25}},
    };
    for (const PositionCase& c : cases) {
        DocBuilder d;
        NodeRecord root = d.node("Node");
        // The child's position is worked out from this size, so the root's size has to be in place
        // before the child's properties are applied.
        d.prop(root, "contentSize", PropertyType::Size, d.blob().f(200).f(100).b(0));
        NodeRecord child = d.node("Node");
        d.prop(child, "position", PropertyType::Position,
               d.blob().f(c.stored.x).f(c.stored.y).b(static_cast<uint8_t>(c.type)));
        root.children.push_back(child);
        d.doc.root = root;
        Node* tree = read(d);
        ASSERT_NE(tree, nullptr) << c.name;
        EXPECT_EQ(tree->getChildren().at(0)->getPosition(), c.expected) << c.name;
    }
}

TEST_F(ReaderBinding, AClassWithoutLoaderIsLeftOutWithALogLine) {
    DocBuilder d;
    NodeRecord root = d.node("Node");
    root.children.push_back(d.node("Unheard"));
    root.children.push_back(d.node("Node"));
    d.doc.root = root;
    LogCapture log;
    Node* tree = read(d);
    ASSERT_NE(tree, nullptr);
    // Only the unknown child is dropped; the sibling after it is still built, which leaves one of
    // two.
    EXPECT_EQ(tree->getChildrenCount(), 1);
    EXPECT_TRUE(log.contains("ccb: no loader for class 'Unheard'"));

    // An unknown class at the root leaves nothing to hang the rest on, so the result is no tree at
    // all.
    DocBuilder lone;
    lone.doc.root = lone.node("Unheard");
    EXPECT_EQ(read(lone), nullptr);
}

// The file holds a member, a custom property and an animation, all things that would leave a mark
// on the owner or on the record of loaded nodes. As the bytes are parsed in full before anything
// is built, even a cut one byte before the end leaves none.
TEST_F(ReaderBinding, EveryCutOfAValidFileGivesNoTreeAndBindsNothing) {
    DocBuilder d;
    d.sequence("intro", 0, 1);
    NodeRecord root = d.node("Layer");
    NodeRecord child = d.node("AssignerNode");
    d.member(child, "title", TargetType::Owner);
    d.custom(child, "reward", PropertyType::Integer, d.blob().i(40));
    d.animate(child, 0, "opacity", PropertyType::Byte,
              {d.keyframe(0, d.blob().b(0)), d.keyframe(1, d.blob().b(255))});
    root.children.push_back(child);
    d.doc.root = root;
    std::vector<uint8_t> bytes = d.bytes();
    for (size_t length = 0; length < bytes.size(); ++length) {
        auto cut =
            std::make_shared<const Data>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        LogCapture log;
        Reader* reader = Reader::create(library);
        EXPECT_EQ(reader->readNodeGraphFromData(cut, owner, director->getWinSize()), nullptr) << length;
        EXPECT_TRUE(log.contains("ccb: cannot read scene file")) << length;
    }
    // Checked once after the loop, because one stray binding from any of the cuts would still be
    // in these lists.
    EXPECT_TRUE(owner->members.empty());
    EXPECT_TRUE(AssignerNode::loadedOrder().empty());
}

TEST_F(ReaderBinding, AMissingFileGivesNoTree) {
    LogCapture log;
    Reader* reader = Reader::create(library);
    // The name has no extension, and the message names the file with ".ccbi" added, so the
    // extension is completed before the file is looked for.
    EXPECT_EQ(reader->readNodeGraphFromFile("nowhere"), nullptr);
    EXPECT_TRUE(log.contains("ccb: cannot read scene file nowhere.ccbi: file not found"));
    EXPECT_EQ(reader->readNodeGraphFromFile(""), nullptr);
}

// These are static functions that work on text alone, so the test needs no fixture.
// "icons/../../x.ccbi" goes down one directory and up two, which is why looking only at the start
// of a name wouldn't be enough.
TEST(ReaderPaths, SubFileNamesMustStayBelowTheirDirectory) {
    EXPECT_TRUE(Reader::isSafeRelativePath("icons/ad.ccbi"));
    EXPECT_FALSE(Reader::isSafeRelativePath("/etc/passwd"));
    EXPECT_FALSE(Reader::isSafeRelativePath("../secret.ccbi"));
    EXPECT_FALSE(Reader::isSafeRelativePath("icons/../../x.ccbi"));
    EXPECT_FALSE(Reader::isSafeRelativePath(""));
    // The dot in "dir.v2" belongs to a directory. Only a dot after the last slash starts an
    // extension, so the second name comes back as it was.
    EXPECT_EQ(Reader::deletePathExtension("dir.v2/cell.ccb"), "dir.v2/cell");
    EXPECT_EQ(Reader::deletePathExtension("dir.v2/cell"), "dir.v2/cell");
    EXPECT_TRUE(Reader::endsWith("a.ccbi", ".ccbi"));
    EXPECT_FALSE(Reader::endsWith("a.CCBI", ".ccbi"));
}

} // namespace
} // namespace ccbtest
