// Reading scene files into node trees: the order of notices and bindings, sub-scenes, units of
// positions and sizes, the bytes cache, and the files that must give no tree (bad version, bad
// string index, a sub-scene that includes itself, random damage) without crashing.

#include <limits>
#include <algorithm>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "scene/QORAnimationManager.h"
#include "scene/QORFile.h"
#include "scene/QORFileLoader.h"
#include "support/ReaderFixture.h"
#include "support/SceneFiles.h"

namespace {

using engine::Node;
using scenetest::Fallbacks;
using scenetest::FileBuilder;
using scenetest::RecordingLayer;
using PropertyType = QORReader::PropertyType;

// The fixtures log a loaded node by its tag, as in "loaded:4", so a tag is what identifies a node
// in these tests.
std::string tag(int t) {
    return R"({ "name": "tag", "type": "Integer", "value": { "intvalue": )" + std::to_string(t) + " } }";
}

// extra is pasted straight after the closing bracket of the properties, so it has to begin with
// its own comma. Left empty, it gives a node with a tag and nothing else.
std::string plainNode(int t, const std::string& extra = "") {
    return R"({ "className": "CCNode", "properties": [ )" + tag(t) + " ]" + extra + " }";
}

class QORReaderTest : public scenetest::SceneReaderTest {};

// --- notices and bindings ----------------------------------------------------------------------

TEST_F(QORReaderTest, LoadedNoticesArriveChildrenFirst) {
    // Node 1 holds 2 and 3, and 2 holds 4. A node is announced once its whole subtree is done, so
    // 4 comes before 2, then the childless 3, and the root last.
    putScene("Tree.lumivex",
             R"({ "root": { "className": "CCNode", "properties": [ )" + tag(1) + R"( ], "children": [ )" +
                 plainNode(2, R"(, "children": [ )" + plainNode(4) + " ]") + ", " + plainNode(3) + " ] } }");
    Fallbacks fallbacks;
    ASSERT_NE(read("Tree", nullptr, &fallbacks), nullptr);
    EXPECT_EQ(fallbacks.log.calls,
              (std::vector<std::string>{"loaded:4", "loaded:2", "loaded:3", "loaded:1"}));
}

TEST_F(QORReaderTest, ANodeThatListensHearsItsOwnNoticeAndTheFallbackDoesNot) {
    putScene("Screen.lumivex", R"({ "root": { "className": "RecordingLayer", "properties": [ )" + tag(1) +
                                   R"( ], "children": [ )" + plainNode(2) + ", " + plainNode(3) + " ] } }");
    // No owner is passed, only the fall-back. The root records its own notice because its class
    // listens; the two plain children do not, so theirs go to the fall-back, and loaded:1 is
    // absent there.
    Fallbacks fallbacks;
    auto* screen = dynamic_cast<RecordingLayer*>(read("Screen", nullptr, &fallbacks));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->log.calls, (std::vector<std::string>{"loaded:1"}));
    EXPECT_EQ(fallbacks.log.calls, (std::vector<std::string>{"loaded:2", "loaded:3"}));
}

TEST_F(QORReaderTest, TheFirstNodeBoundUnderAMemberNameStays) {
    // Assignment type 2 offers the node to the owner given to the read, where type 1, used further
    // down, means the root of the document. Both children carry the same member name.
    const std::string bound = R"(, "memberVarAssignmentType": 2, "memberVarAssignmentName": "_button")";
    putScene("Members.lumivex", R"({ "root": { "className": "CCNode", "children": [ )" + plainNode(2, bound) +
                                    ", " + plainNode(3, bound) + " ] } }");
    Fallbacks fallbacks;
    RecordingLayer* owner = RecordingLayer::create();
    ASSERT_NE(read("Members", owner, &fallbacks), nullptr);
    ASSERT_EQ(owner->members.count("_button"), 1u);
    // Children are read in file order, so the node tagged 2 is offered first; the offer of node 3
    // is still made but does not replace it.
    EXPECT_EQ(owner->members["_button"]->getTag(), 2);
    // Every offer, the second too, is followed by the class-name variant.
    EXPECT_EQ(owner->log.calls, (std::vector<std::string>{"member:_button", "memberClass:_button:CCNode",
                                                          "member:_button", "memberClass:_button:CCNode"}));
    // The owner took the node, so the fall-back assigner hears nothing.
    EXPECT_EQ(fallbacks.log.count("member:_button"), 0u);
    EXPECT_EQ(fallbacks.log.count("memberClass:_button:CCNode"), 0u);
}

TEST_F(QORReaderTest, ARefusedBindingGoesToTheFallbackAssignerWithTheSameTarget) {
    putScene("Refused.lumivex",
             R"({ "root": { "className": "CCNode", "children": [ )" +
                 plainNode(2, R"(, "memberVarAssignmentType": 2, "memberVarAssignmentName": "_title")") +
                 " ] } }");
    Fallbacks fallbacks;
    RecordingLayer* owner = RecordingLayer::create();
    // The owner still records both offers but declines them, which is what passes them on. The
    // fall-back then hears the same two calls, once each.
    owner->acceptMembers = false;
    ASSERT_NE(read("Refused", owner, &fallbacks), nullptr);
    EXPECT_EQ(owner->log.calls, (std::vector<std::string>{"member:_title", "memberClass:_title:CCNode"}));
    EXPECT_EQ(fallbacks.log.count("member:_title"), 1u);
    EXPECT_EQ(fallbacks.log.count("memberClass:_title:CCNode"), 1u);
}

TEST_F(QORReaderTest, DocumentRootBindingsGoToTheFilesRoot) {
    putScene("RootBound.lumivex",
             R"({ "root": { "className": "RecordingLayer", "children": [ )" +
                 plainNode(5, R"(, "memberVarAssignmentType": 1, "memberVarAssignmentName": "_icon")") +
                 " ] } }");
    auto* screen = dynamic_cast<RecordingLayer*>(read("RootBound"));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->members.count("_icon"), 1u);
    EXPECT_EQ(screen->members["_icon"]->getTag(), 5);
}

TEST_F(QORReaderTest, ACustomFloatPropertyReachesTheNodeThatOwnsIt) {
    putScene("Custom.lumivex", R"({ "root": { "className": "RecordingLayer", "properties": [
        { "name": "damage", "type": "Float", "value": { "floatvalue": 0.1 } } ],
        "children": [ { "className": "CCNode", "properties": [
          { "name": "speed", "type": "Float", "value": { "floatvalue": 3 } } ] } ] } })");
    Fallbacks fallbacks;
    auto* screen = dynamic_cast<RecordingLayer*>(read("Custom", nullptr, &fallbacks));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->customProperties.count("damage"), 1u);
    EXPECT_EQ(screen->customProperties["damage"].getType(), engine::Value::Type::FLOAT);
    EXPECT_FLOAT_EQ(screen->customProperties["damage"].asFloat(), 0.1f);
    // The screen refused it, so the fall-back hears of it; a plain node's properties go nowhere.
    EXPECT_EQ(fallbacks.log.count("custom:damage"), 1u);
    EXPECT_EQ(fallbacks.log.count("custom:speed"), 0u);
}

// --- sub-scenes --------------------------------------------------------------------------------

class SubSceneTest : public QORReaderTest {
protected:
    void SetUp() override {
        QORReaderTest::SetUp();
        // Badge is the sub-scene that the tests below include. Its root is told from a host by tag
        // 5 and size 96 x 96, its child by tag 6, and it starts a sequence by itself. Opacity is
        // listed as an extra property, which is what lets a host override it.
        putScene("Badge.lumivex", R"({ "autoPlaySequenceId": 0,
          "sequences": [ { "sequenceId": 0, "name": "Pulse", "duration": 0.6 } ],
          "root": { "className": "CCNode",
            "properties": [ )" + tag(5) +
                                      R"(,
              { "name": "contentSize", "type": "Size", "value": { "size": { "width": 96, "height": 96 } } } ],
            "extraProperties": [ { "name": "opacity", "type": "Byte", "value": { "intvalue": 255 } } ],
            "children": [ )" + plainNode(6) +
                                      R"( ] } })");
    }
};

TEST_F(SubSceneTest, TheSubSceneRootTakesTheHostsPlacePositionScaleAndTag) {
    // The host stands between nodes 10 and 30 and has a child of its own, tagged 20. It sets tag,
    // position and scale but no size, so each value on the resulting node can be traced to the
    // host or to Badge.
    putScene("Host.lumivex", R"({ "root": { "className": "CCNode", "children": [ )" + plainNode(10) + R"(,
        { "className": "QORFile",
          "memberVarAssignmentType": 2, "memberVarAssignmentName": "_badge",
          "properties": [ )" + tag(7) +
                                 R"(,
            { "name": "position", "type": "Position", "value": { "position": { "x": 100, "y": 50 } } },
            { "name": "scale", "type": "ScaleLock", "value": { "vec2": { "x": 2, "y": 2 } } },
            { "name": "qorFile", "type": "QORFile", "value": { "intvalue": "Badge.lumivex" } } ],
          "children": [ )" + plainNode(20) +
                                 R"( ] }, )" + plainNode(30) + " ] } }");
    Fallbacks fallbacks;
    RecordingLayer* owner = RecordingLayer::create();
    Node* root = read("Host", owner, &fallbacks);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 3);
    // Index 1 is the host's place. The QORFile node itself is gone from the tree and Badge's root
    // stands there, with the host's tag 7 in place of 5 and Badge's own size, since the host gave
    // none.
    Node* badge = root->getChildren().at(1);
    EXPECT_EQ(dynamic_cast<QORFile*>(badge), nullptr);
    EXPECT_EQ(badge->getTag(), 7);
    EXPECT_EQ(badge->getPosition(), engine::Vec2(100, 50));
    EXPECT_FLOAT_EQ(badge->getScaleX(), 2);
    EXPECT_FLOAT_EQ(badge->getScaleY(), 2);
    EXPECT_EQ(badge->getContentSize(), engine::Size(96, 96));
    EXPECT_EQ(root->getChildren().at(0)->getTag(), 10);
    EXPECT_EQ(root->getChildren().at(2)->getTag(), 30);
    // Its own child first, then the host's.
    ASSERT_EQ(badge->getChildrenCount(), 2);
    EXPECT_EQ(badge->getChildren().at(0)->getTag(), 6);
    EXPECT_EQ(badge->getChildren().at(1)->getTag(), 20);
    // The host's member binding names the sub-scene root.
    EXPECT_EQ(owner->members["_badge"], badge);
    // The variant with the class name reports the class written in the host file, QORFile,
    // although the node handed over is a CCNode.
    EXPECT_EQ(owner->log.count("memberClass:_badge:QORFile"), 1u);
    // The sub-scene root was announced by its own read only, under its own tag.
    EXPECT_EQ(fallbacks.log.count("loaded:5"), 1u);
    EXPECT_EQ(fallbacks.log.count("loaded:7"), 0u);
    // Each document root holds its own timeline player; the sub-scene's autoplay has started.
    QORAnimationManager* badgeManager = QORAnimationManager::fromNode(badge);
    // Comparing the managers after the null check shows two separate players. A running name of
    // null would mean that no sequence plays, so it is asserted before the string comparison.
    ASSERT_NE(badgeManager, nullptr);
    EXPECT_NE(badgeManager, QORAnimationManager::fromNode(root));
    ASSERT_NE(badgeManager->getRunningSequenceName(), nullptr);
    EXPECT_STREQ(badgeManager->getRunningSequenceName(), "Pulse");
    EXPECT_EQ(badgeManager->getRootContainerSize(), engine::Size(0, 0)); // the host's parent has no size
}

// Badge declares opacity and no colour. The host's 128 therefore replaces the 255, while its
// colour is dropped and the root stays white.
TEST_F(SubSceneTest, AHostOverridesOnlyWhatTheSubSceneRootDeclared) {
    putScene("Override.lumivex", R"({ "root": { "className": "CCNode", "children": [
        { "className": "QORFile",
          "properties": [ { "name": "qorFile", "type": "QORFile", "value": { "intvalue": "Badge.lumivex" } } ],
          "extraProperties": [
            { "name": "opacity", "type": "Byte", "value": { "intvalue": 128 } },
            { "name": "color", "type": "Color3", "value": { "color3": { "r": 10, "g": 20, "b": 30 } } } ] } ] } })");
    Node* root = read("Override");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1);
    Node* badge = root->getChildren().at(0);
    EXPECT_EQ(badge->getOpacity(), 128);
    EXPECT_EQ(badge->getColor(), engine::Color3B::WHITE);
    // The declarations lived only during the read.
    EXPECT_NE(QORAnimationManager::fromNode(badge), nullptr);
}

// The stored name Badge.ccbi is read as Badge.lumivex. The size 96 x 96 proves that Badge's root
// was read, as the host sets no size.
TEST_F(SubSceneTest, TheStoredExtensionIsReplacedByTheSceneExtension) {
    putScene("Other.lumivex", R"({ "root": { "className": "CCNode", "children": [
        { "className": "QORFile",
          "properties": [ { "name": "qorFile", "type": "QORFile", "value": { "intvalue": "Badge.ccbi" } } ] } ] } })");
    Node* root = read("Other");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1);
    EXPECT_EQ(root->getChildren().at(0)->getContentSize(), engine::Size(96, 96));
}

TEST_F(SubSceneTest, AHostWhoseSubSceneIsMissingStaysInTheTree) {
    FileBuilder b;
    // The inner node call makes the root, the outer one adds the host under it. The property
    // stores an index into the string table, not text: b.str takes the name and returns that
    // index.
    auto* host = b.node(b.node(nullptr, "CCNode"), "QORFile");
    b.property(host, "qorFile", PropertyType::SubFile)
        ->mutable_value()
        ->set_intvalue(b.str("Nowhere.lumivex"));
    putBytes("Missing.lumivex", b.bytes());
    Node* root = read("Missing");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1);
    // With nothing to take its place the host node remains, so the cast succeeds here where it
    // gave null after a successful include.
    EXPECT_NE(dynamic_cast<QORFile*>(root->getChildren().at(0)), nullptr);
    EXPECT_TRUE(logs.contains("QORReader: cannot read scene file Nowhere.lumivex: file not found"));
}

// Two siblings may include one file: a cycle is a file found again while it is still being read
// further up, not one that was read earlier in the same tree.
TEST_F(SubSceneTest, TheSameSubSceneTwiceIsNoCycle) {
    const std::string host = R"({ "className": "QORFile", "properties": [
        { "name": "qorFile", "type": "QORFile", "value": { "intvalue": "Badge.lumivex" } } ] })";
    putScene("Twice.lumivex",
             R"({ "root": { "className": "CCNode", "children": [ )" + host + ", " + host + " ] } }");
    Node* root = read("Twice");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 2);
}

// --- units -------------------------------------------------------------------------------------

struct UnitRow {
    const char* name;
    const char* property; // one property of the root, whose container is the 640 x 1280 window
    enum Kind { Position, Size, Opacity } kind;
    // What the property must come to: x and y, or width and height, in points. For Opacity only a
    // counts and b is left at 0.
    float a, b;
};

class PropertyUnits : public scenetest::SceneReaderTest, public ::testing::WithParamInterface<UnitRow> {};

TEST_P(PropertyUnits, AgainstTheDesignSize) {
    const UnitRow& row = GetParam();
    putScene("Units.lumivex",
             std::string(R"({ "root": { "className": "CCNode", "properties": [ )") + row.property + " ] } }");
    Node* node = read("Units");
    ASSERT_NE(node, nullptr);
    switch (row.kind) {
    case UnitRow::Position:
        EXPECT_NEAR(node->getPositionX(), row.a, 1e-3);
        EXPECT_NEAR(node->getPositionY(), row.b, 1e-3);
        break;
    case UnitRow::Size:
        EXPECT_NEAR(node->getContentSize().width, row.a, 1e-3);
        EXPECT_NEAR(node->getContentSize().height, row.b, 1e-3);
        break;
    case UnitRow::Opacity:
        EXPECT_EQ(node->getOpacity(), static_cast<int>(row.a));
        break;
    }
}

// The arguments are turned into text with #, so a row holds the number just as it appears in the
// file. Units: 0 points, 1 scaled, 2 percent. Corners: 0 bottom left, 1 top left, 2 top right, 3
// bottom right. Distances run inwards from the corner, so y = 20 from the top is 1280 - 20 = 1260.
#define POS(x, y, corner, xu, yu)                                                                            \
    R"({ "name": "position", "type": "Position", "value": { "position": { "x": )" #x R"(, "y": )" #y         \
    R"(, "referenceCorner": )" #corner R"(, "xUnit": )" #xu R"(, "yUnit": )" #yu " } } }"
// Sizes share units 0 to 2 and add 3, an inset from the container, and 4, the same inset scaled: a
// width of 10 in unit 3 gives 640 - 10 = 630.
#define SIZE(w, h, wu, hu)                                                                                   \
    R"({ "name": "contentSize", "type": "Size", "value": { "size": { "width": )" #w R"(, "height": )" #h     \
    R"(, "widthUnit": )" #wu R"(, "heightUnit": )" #hu " } } }"
#define BYTE(v) R"({ "name": "opacity", "type": "Byte", "value": { "intvalue": )" #v " } }"

// Worked rows: 25 percent from the top left is 1280 - 320 = 960; mixed units give 640 x 50 / 100 =
// 320 and 1280 - 80 = 1200. The scale is 1 here, so scaled rows equal the unscaled ones. An
// unknown unit gives 0 on its own axis only, and an unknown corner counts as bottom left. Bytes
// keep their low eight bits: 300 - 256 = 44, 256 gives 0 and -1 gives 255.
INSTANTIATE_TEST_SUITE_P(
    Table, PropertyUnits,
    ::testing::Values(UnitRow{"PercentOfTheWindow", POS(50, 25, 0, 2, 2), UnitRow::Position, 320, 320},
                      UnitRow{"PercentKeepsFractions", POS(33.3, 10, 0, 2, 2), UnitRow::Position, 213.12f,
                              128},
                      UnitRow{"BottomLeft", POS(10, 20, 0, 0, 0), UnitRow::Position, 10, 20},
                      UnitRow{"TopLeft", POS(10, 20, 1, 0, 0), UnitRow::Position, 10, 1260},
                      UnitRow{"TopRight", POS(10, 20, 2, 0, 0), UnitRow::Position, 630, 1260},
                      UnitRow{"BottomRight", POS(10, 20, 3, 0, 0), UnitRow::Position, 630, 20},
                      UnitRow{"UnknownCornerIsBottomLeft", POS(10, 20, 7, 0, 0), UnitRow::Position, 10, 20},
                      UnitRow{"PercentFromTheTopLeft", POS(50, 25, 1, 2, 2), UnitRow::Position, 320, 960},
                      UnitRow{"ScaledUnit", POS(10, 20, 0, 1, 1), UnitRow::Position, 10, 20},
                      UnitRow{"UnknownUnitIsZero", POS(10, 20, 0, 9, 0), UnitRow::Position, 0, 20},
                      UnitRow{"SizeInPoints", SIZE(100, 200, 0, 0), UnitRow::Size, 100, 200},
                      UnitRow{"SizeScaled", SIZE(100, 200, 1, 1), UnitRow::Size, 100, 200},
                      UnitRow{"SizeInPercent", SIZE(10, 50, 2, 2), UnitRow::Size, 64, 640},
                      UnitRow{"SizeInsetFromTheContainer", SIZE(10, 20, 3, 3), UnitRow::Size, 630, 1260},
                      UnitRow{"SizeInsetScaled", SIZE(10, 20, 4, 4), UnitRow::Size, 630, 1260},
                      UnitRow{"SizeUnknownUnitIsZero", SIZE(10, 20, 5, 0), UnitRow::Size, 0, 20},
                      UnitRow{"SizeMixedUnits", SIZE(50, 80, 2, 3), UnitRow::Size, 320, 1200},
                      UnitRow{"ByteAbove255KeepsItsLowBits", BYTE(300), UnitRow::Opacity, 44, 0},
                      UnitRow{"Byte256IsZero", BYTE(256), UnitRow::Opacity, 0, 0},
                      UnitRow{"ByteMinusOneIs255", BYTE(-1), UnitRow::Opacity, 255, 0}),
    [](const ::testing::TestParamInfo<UnitRow>& info) { return std::string(info.param.name); });

// These position types are handled by a static function of their own, and its percentages lose
// their fraction: 33.3 percent of 100 gives 33, while the percent units in the table above keep
// 213.12.
TEST(QORReaderPositionTypes, PercentIsTruncatedAndOtherTypesMeasureFromTheirCorner) {
    const engine::Size window(640, 1280);
    using P = QORReader::PositionType;
    EXPECT_EQ(QORReader::getAbsolutePosition({50, 25}, P::Percent, window), engine::Vec2(320, 320));
    EXPECT_EQ(QORReader::getAbsolutePosition({33.3f, 0}, P::Percent, engine::Size(100, 100)),
              engine::Vec2(33, 0));
    EXPECT_EQ(QORReader::getAbsolutePosition({10, 20}, P::RelativeTopLeft, window), engine::Vec2(10, 1260));
    EXPECT_EQ(QORReader::getAbsolutePosition({10, 20}, P::RelativeTopRight, window), engine::Vec2(630, 1260));
    EXPECT_EQ(QORReader::getAbsolutePosition({10, 20}, P::RelativeBottomRight, window),
              engine::Vec2(630, 20));
    // The scale is static and outlives this test. At 2 the point (10, 20) becomes (20, 40); it is
    // put back to 1 because other unit checks count on it.
    QORReader::setResolutionScale(2);
    EXPECT_EQ(QORReader::getAbsolutePosition({10, 20}, P::MultiplyResolution, window), engine::Vec2(20, 40));
    QORReader::setResolutionScale(1);
    EXPECT_EQ(QORReader::getAbsolutePosition({10, 20}, static_cast<P>(9), window), engine::Vec2(0, 0));
}

// --- files and failures ------------------------------------------------------------------------

TEST_F(QORReaderTest, ReadingAFileTwiceReadsStorageOnce) {
    // putScene returns the full path, and the hook counts reads of that path alone. Both spellings
    // of the name lead to the same file, so the second read must be served from the bytes already
    // held.
    const std::string full = putScene("Twice.lumivex", R"({ "root": )" + plainNode(1) + " }");
    int reads = 0;
    engine::FileUtils::getInstance()->setReadHook([&](const std::string& path, engine::Data&) {
        if (path == full) ++reads;
    });
    EXPECT_NE(read("Twice"), nullptr);
    EXPECT_NE(read("Twice.lumivex"), nullptr);
    EXPECT_EQ(reads, 1);
}

// The extension is compared with regard to case: .LUMIVEX is not taken for .lumivex, so the reader
// looks for Caps.LUMIVEX.lumivex, the name the manager then reports.
TEST_F(QORReaderTest, ANameEndingInTheExtensionInCapitalsGetsItAppended) {
    putScene("Caps.LUMIVEX.lumivex", R"({ "root": )" + plainNode(4) + " }");
    Node* root = read("Caps.LUMIVEX");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 4);
    EXPECT_EQ(lastReader()->getAnimationManager()->getQORFileName(), "Caps.LUMIVEX.lumivex");
}

TEST_F(QORReaderTest, AnEmptyNameGivesNoTreeAndNoLogLine) {
    EXPECT_EQ(read(""), nullptr);
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(QORReaderTest, AFileOfVersionThreeGivesNoTreeAndTheVersionWarning) {
    FileBuilder b;
    b.file().set_version(3);
    b.node(nullptr, "CCNode");
    putBytes("Three.lumivex", b.bytes());
    EXPECT_EQ(read("Three"), nullptr);
    EXPECT_TRUE(logs.contains("WARNING! Incompatible ccbi file version (file: 3 reader: 2)"));
}

TEST_F(QORReaderTest, AMissingFileIsSaidToBeMissingNotOfAnotherVersion) {
    EXPECT_EQ(read("NoSuchScreen"), nullptr);
    EXPECT_TRUE(logs.contains("QORReader: cannot read scene file NoSuchScreen.lumivex: file not found"));
    EXPECT_FALSE(logs.contains("Incompatible ccbi file version"));
}

TEST_F(QORReaderTest, AnEmptyFileStillGetsTheVersionWarning) {
    // The file exists but holds no bytes; its version then reads as 0, which is why the warning is
    // about the version and not about a missing file.
    putBytes("Empty.lumivex", "");
    EXPECT_EQ(read("Empty"), nullptr);
    EXPECT_TRUE(logs.contains("WARNING! Incompatible ccbi file version (file: 0 reader: 2)"));
    EXPECT_FALSE(logs.contains("file not found"));
}

// The node of the unknown class is left out with its whole subtree, so node 9 does not move up to
// the root, whose one child is 3. The log has one such line, as only Mystery lacks a loader.
TEST_F(QORReaderTest, AnUnknownClassIsLoggedAndTheReadGoesOn) {
    putScene("Unknown.lumivex", R"({ "root": { "className": "CCNode", "children": [
        { "className": "Mystery", "children": [ )" +
                                    plainNode(9) + R"( ] }, )" + plainNode(3) + " ] } }");
    Node* root = read("Unknown");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1);
    EXPECT_EQ(root->getChildren().at(0)->getTag(), 3);
    EXPECT_EQ(logs.count("no corresponding node loader for Mystery"), 1u);
}

TEST_F(QORReaderTest, ARootOfAnUnknownClassGivesNoTree) {
    putScene("UnknownRoot.lumivex", R"({ "root": { "className": "Mystery" } })");
    EXPECT_EQ(read("UnknownRoot"), nullptr);
    EXPECT_TRUE(logs.contains("no corresponding node loader for Mystery"));
}

TEST_F(QORReaderTest, TheRootHoldsItsTimelinePlayerAndTheAutoplaySequenceRuns) {
    // autoPlaySequenceId refers to the sequenceId and not to a position in the list: the one
    // sequence is at position 0 and is found by its id 3.
    putScene("Auto.lumivex", R"({ "autoPlaySequenceId": 3,
        "sequences": [ { "sequenceId": 3, "name": "Intro", "duration": 1 } ], "root": )" +
                                 plainNode(1) + " }");
    Node* root = read("Auto");
    ASSERT_NE(root, nullptr);
    QORAnimationManager* manager = QORAnimationManager::fromNode(root);
    ASSERT_EQ(manager, lastReader()->getAnimationManager());
    EXPECT_EQ(manager->getRootNode(), root);
    EXPECT_EQ(manager->getRootContainerSize(), engine::Size(640, 1280));
    ASSERT_NE(manager->getRunningSequenceName(), nullptr);
    EXPECT_STREQ(manager->getRunningSequenceName(), "Intro");
    EXPECT_TRUE(root->isCascadeOpacityEnabled());
}

TEST_F(QORReaderTest, WithoutAutoplayNothingRuns) {
    putScene("Still.lumivex", R"({ "sequences": [ { "sequenceId": 0, "name": "Intro", "duration": 1 } ],
        "root": )" + plainNode(1) +
                                  " }");
    Node* root = read("Still");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(QORAnimationManager::fromNode(root)->getRunningSequenceName(), nullptr);
}

struct BadIndexRow {
    const char* name;
    // Spoils one index in a file that is otherwise valid. A plain function pointer is enough
    // because the lambdas in the table capture nothing.
    void (*damage)(FileBuilder&);
};

class OutOfRangeStringIndex : public scenetest::SceneReaderTest,
                              public ::testing::WithParamInterface<BadIndexRow> {};

TEST_P(OutOfRangeStringIndex, GivesNoTreeAndALogLine) {
    // The root gets a property and a child first, so that the damage functions find an entry 0 of
    // each to change.
    FileBuilder b;
    auto* root = b.node(nullptr, "CCNode");
    b.property(root, "tag", PropertyType::Integer)->mutable_value()->set_intvalue(1);
    b.node(root, "CCNode");
    GetParam().damage(b);
    EXPECT_EQ(readData(b.bytes()), nullptr);
    EXPECT_TRUE(logs.contains("is outside the string table"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutOfRangeStringIndex,
    ::testing::Values(BadIndexRow{"RootClassName", [](FileBuilder& b) { b.root()->set_classname(99); }},
                      BadIndexRow{"ChildClassName",
                                  [](FileBuilder& b) { b.root()->mutable_children(0)->set_classname(-1); }},
                      BadIndexRow{"PropertyName",
                                  [](FileBuilder& b) { b.root()->mutable_properties(0)->set_name(1000); }},
                      BadIndexRow{"MemberName",
                                  [](FileBuilder& b) {
                                      // The assignment type is set too, so that the node really
                                      // asks for a binding under the bad name.
                                      b.root()->set_membervarassignmenttype(1);
                                      b.root()->set_membervarassignmentname(12);
                                  }},
                      BadIndexRow{"TextValue",
                                  [](FileBuilder& b) {
                                      auto* p = b.property(b.root(), "title", PropertyType::String);
                                      // The boundary case: the table's size is read after the
                                      // title property has been added, and being one past the last
                                      // entry it is the smallest index that must be refused.
                                      p->mutable_value()->set_intvalue(b.file().stringcache_size());
                                  }},
                      BadIndexRow{"SequenceName",
                                  [](FileBuilder& b) {
                                      auto* s = b.file().add_sequences();
                                      s->set_name(40);
                                  }},
                      BadIndexRow{"AnimatedPropertyName",
                                  [](FileBuilder& b) {
                                      auto* p = b.root()->add_animatedproperties()->add_properties();
                                      p->set_type(static_cast<int>(PropertyType::Degrees));
                                      p->set_name(77);
                                  }}),
    [](const ::testing::TestParamInfo<BadIndexRow>& info) { return std::string(info.param.name); });

// A bad index deep in the tree is found before the first node is built: nobody is bound or told
// a node was loaded from a file that is then refused.
TEST_F(QORReaderTest, ABadStringIndexLateInTheTreeStopsTheReadBeforeAnyNodeIsBound) {
    // The order matters here: first has a proper binding to the owner and is read ahead of last,
    // which lies two levels down and holds index 500. Were strings checked while building, first
    // would be bound before the refusal.
    FileBuilder b;
    auto* root = b.node(nullptr, "CCNode");
    auto* first = b.node(root, "CCNode");
    first->set_membervarassignmenttype(2);
    first->set_membervarassignmentname(b.str("_first"));
    auto* last = b.node(b.node(root, "CCNode"), "CCNode");
    b.property(last, "title", PropertyType::String)->mutable_value()->set_intvalue(500);
    lumivex::RefPtr<RecordingLayer> owner(RecordingLayer::create());
    EXPECT_EQ(readData(b.bytes(), owner.get()), nullptr);
    EXPECT_TRUE(logs.contains("string index 500 is outside the string table"));
    EXPECT_TRUE(owner->members.empty());
    EXPECT_TRUE(owner->log.calls.empty());
}

// Infinite or NaN numbers (a damaged or hostile download) never reach a node or a tween: the
// keyframe or the property is skipped and the rest of the file is read.
TEST_F(QORReaderTest, NonFiniteKeyframesAndPropertiesAreSkipped) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    FileBuilder b;
    // Neither the sequence nor the animated properties get an id, so both stay at 0 and belong
    // together; that is the 0 looked up below.
    b.file().add_sequences()->set_name(b.str("Intro"));
    auto* root = b.node(nullptr, "CCNode");
    b.property(root, "rotation", PropertyType::Degrees)->mutable_value()->set_floatvalue(nan);
    b.property(root, "tag", PropertyType::Integer)->mutable_value()->set_intvalue(3);
    auto* animated = root->add_animatedproperties()->add_properties();
    animated->set_type(static_cast<int>(PropertyType::Degrees));
    animated->set_name(b.str("rotation"));
    struct Key {
        float time, value;
    };
    // Two of the four keys are bad, one by its time and one by its value. (0, 0) and (2, 45)
    // remain, so index 1 holds time 2.
    for (Key k : {Key{0, 0}, Key{inf, 90}, Key{1, nan}, Key{2, 45}}) {
        auto* keyframe = animated->add_keyframes();
        keyframe->set_time(k.time);
        keyframe->mutable_value()->set_floatvalue(k.value);
    }
    Node* node = readData(b.bytes());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getRotation(), 0.0f);
    EXPECT_EQ(node->getTag(), 3);
    EXPECT_TRUE(logs.contains("property 'rotation' of"));
    const auto& sequences = QORAnimationManager::fromNode(node)->getNodeSequences().at(node);
    const auto& keyframes = sequences.at(0).at("rotation")->getKeyframes();
    ASSERT_EQ(keyframes.size(), 2u);
    EXPECT_EQ(keyframes.at(1)->getTime(), 2.0f);
    EXPECT_TRUE(logs.contains("a keyframe of 'rotation'"));
}

TEST_F(QORReaderTest, ASubSceneThatIncludesItselfGivesNoTreeAndALogLine) {
    FileBuilder b;
    // A host inside Loop names Loop itself. Unlike a missing sub-scene, which leaves the host in
    // place, a cycle refuses the whole tree.
    auto* host = b.node(b.node(nullptr, "CCNode"), "QORFile");
    b.property(host, "qorFile", PropertyType::SubFile)->mutable_value()->set_intvalue(b.str("Loop.lumivex"));
    putBytes("Loop.lumivex", b.bytes());
    EXPECT_EQ(read("Loop"), nullptr);
    EXPECT_TRUE(logs.contains("QORReader: scene file 'Loop.lumivex' includes itself"));
}

TEST_F(QORReaderTest, SubScenesThatIncludeEachOtherGiveNoTreeAndALogLine) {
    // Each file names the other with the extension ccbi, so the cycle only shows once the stored
    // extension has been replaced and the names are compared in the form used for reading.
    for (auto [name, other] : {std::pair<std::string, std::string>{"Ping.lumivex", "Pong.ccbi"},
                               std::pair<std::string, std::string>{"Pong.lumivex", "Ping.ccbi"}}) {
        FileBuilder b;
        auto* host = b.node(b.node(nullptr, "CCNode"), "QORFile");
        b.property(host, "qorFile", PropertyType::SubFile)->mutable_value()->set_intvalue(b.str(other));
        putBytes(name, b.bytes());
    }
    EXPECT_EQ(read("Ping"), nullptr);
    EXPECT_TRUE(logs.contains("includes itself"));
    // The same from bytes that are not read by name: caught one level further down.
    logs.clear();
    // root is the fixture's directory here. Bytes handed over directly carry no file name, so the
    // chain is Ping's bytes, Pong, Ping, and only the second Pong repeats a known name.
    EXPECT_EQ(readData(scenetest::readText(root + "Ping.lumivex")), nullptr);
    EXPECT_TRUE(logs.contains("includes itself"));
}

TEST_F(QORReaderTest, RandomDamageToAValidFileNeverCrashes) {
    // The sample that uses every property type, with its sub-scene in place.
    putScene("ShowcaseBadge.lumivex", scenetest::readText(scenetest::sampleScene("ShowcaseBadge.json")));
    const std::string valid = scenetest::compileOrFail(
        scenetest::readText(scenetest::sampleScene("FormatShowcase.json")), root + "FormatShowcase.json");
    ASSERT_FALSE(valid.empty());
    // The undamaged file has to read first; otherwise the failures counted below would say nothing
    // about the damage.
    ASSERT_NE(readData(valid), nullptr);

    // The seed is fixed, so each run makes the same 400 damages and a reported number can be
    // reproduced. Each damage uses up numbers of the same generator, so the earlier ones have to
    // run as well.
    std::mt19937 random(20240611);
    int failures = 0;
    for (int i = 0; i < 400; ++i) {
        std::string bytes = valid;
        switch (random() % 3) {
        case 0: // a few bytes changed
            for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            break;
        case 1: // cut short
            // The new length is 0 to size - 1, so at least one byte is lost, and the file may end
            // up empty.
            bytes.resize(random() % bytes.size());
            break;
        default: // a byte inserted
            bytes.insert(bytes.begin() + static_cast<long>(random() % bytes.size()),
                         static_cast<char>(random()));
            break;
        }
        logs.clear();
        Node* tree = readData(bytes);
        // Either result is allowed, as damage may miss anything that matters. A null tree has to
        // leave at least one log line, though, and the log was cleared just before so that the
        // line belongs to this round.
        if (!tree) {
            ++failures;
            EXPECT_FALSE(logs.lines().empty()) << "damage " << i << " failed silently";
        }
        // Objects left to the autorelease pool are let go after each round; without this the trees
        // of the 400 rounds would pile up.
        engine::AutoreleasePool::getInstance()->clear();
    }
    // If no damage were refused, the check for silent failures would have had nothing to check.
    EXPECT_GT(failures, 0);
}

} // namespace
