/*
 * Tests of the scripted run: a text given to JavaSide::runScript drives a small scene, and the
 * exit code, the recorded touches and HostProbe's answers show what it did. Code 0 means the
 * script ran through, 1 that it stopped at a failing line, 2 that it was refused before its first
 * line. The fixture sets up one running scene for each test and collects touches in delivered, so
 * an empty list proves that no touch line took effect. The director, the settings store, the file
 * utilities and the HostProbe hooks are shared objects, so a test has to undo what it changes
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HostProbe.h"
#include "engine/TouchInput.h"
#include "engine/engine.h"
#include "host_support/JavaSide.h"
#include "support/TempDir.h"

using namespace engine;
using hostsupport::JavaSide;

namespace {

// One touch point as the engine's input hook received it; an event with several points gives an
// entry for each, all with the event's phase. The location is in design points with y growing
// upwards, not in window pixels.
struct Delivered {
    TouchPhase phase;
    int id;
    Vec2 location;
};

// A running scene on a 1280 x 2560 surface (two pixels a design point), with every touch that
// reaches the engine's input hook recorded.
class HostScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        JavaSide::get().reset();
        director = Director::getInstance();
        director->reset();
        GLView* view = GLView::create("test");
        // Both ratios are 2 (1280/640 and 2560/1280), so fixing the width neither cuts the height
        // nor adds to it. Turning a pixel into a design point is then a halving and a flip of y.
        view->setFrameSize(1280, 2560);
        view->setDesignResolutionSize(640, 1280, ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        scene = Scene::create();
        director->runWithScene(scene);
        // One frame that adds no time: tests that count frames start from 1, tests that read the
        // total time start from 0.
        director->step(0);
        TouchInput::setHandler([this](TouchPhase phase, const std::vector<TouchPoint>& touches) {
            for (const auto& t : touches)
                delivered.push_back({phase, t.id, t.location});
        });
    }
    void TearDown() override {
        // The handler captures this, and each test has its own fixture object, so it must be gone
        // before the fixture is.
        TouchInput::setHandler(nullptr);
        director->reset();
        director->setOpenGLView(nullptr);
    }

    // The anchor stays at its default, the lower left corner, so the centre a tap aims at is the
    // position plus half the size: (70, 80) with 100 x 50 gives (120, 105).
    Node* add(Node* parent, const std::string& name, int z, Vec2 position, Size size = Size(100, 50)) {
        Node* node = Node::create();
        node->setName(name);
        node->setPosition(position);
        node->setContentSize(size);
        parent->addChild(node, z);
        return node;
    }

    Director* director = nullptr;
    Scene* scene = nullptr;
    std::vector<Delivered> delivered;
};

} // namespace

// Four nodes share the name. Of the two in front of the expected one, z 10 is hidden itself and
// the one under z 20 is hidden only through its parent, so visibility has to be checked up the
// whole chain. With the anchor in the middle, the centre is the position itself, (300, 400).
TEST_F(HostScriptTest, TapTouchesDownAndUpAtTheCentreOfTheFrontmostVisibleNode) {
    add(scene, "start", 0, Vec2(10, 10));
    Node* front = add(scene, "start", 5, Vec2(300, 400), Size(200, 100));
    front->setAnchorPoint(Vec2(0.5f, 0.5f));
    add(scene, "start", 10, Vec2(500, 500))->setVisible(false);
    Node* hiddenParent = add(scene, "panel", 20, Vec2(0, 0));
    hiddenParent->setVisible(false);
    add(hiddenParent, "start", 0, Vec2(600, 600));

    EXPECT_EQ(JavaSide::get().runScript("tap start\n"), 0);

    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].phase, TouchPhase::Began);
    EXPECT_EQ(delivered[1].phase, TouchPhase::Ended);
    for (const auto& d : delivered) {
        EXPECT_EQ(d.id, 0);
        EXPECT_EQ(d.location, Vec2(300, 400));
    }
}

TEST_F(HostScriptTest, FrontmostFollowsTheDrawingOrderOfZOrdersAndArrival) {
    Node* parent = add(scene, "x", 0, Vec2(0, 0));
    // A negative z puts a child behind its own parent, so the search can't simply prefer the
    // deeper node.
    add(parent, "x", -1, Vec2(1, 1)); // drawn before its parent
    EXPECT_EQ(HostProbe::findFrontmostVisible("x"), parent);

    // Added first but with the higher z: z decides before arrival does, and arrival only breaks a
    // tie between equal z.
    Node* later = add(scene, "y", 3, Vec2(0, 0));
    add(scene, "y", 2, Vec2(0, 0));
    EXPECT_EQ(HostProbe::findFrontmostVisible("y"), later);
    Node* sameZ = add(scene, "y", 3, Vec2(0, 0)); // same z, arrived later
    EXPECT_EQ(HostProbe::findFrontmostVisible("y"), sameZ);

    EXPECT_EQ(HostProbe::findFrontmostVisible("nobody"), nullptr);
}

// The script is well formed, so this is code 1 and not 2: the hidden node counts as missing only
// when the tap runs. The touch line after it shows that the run doesn't go on past a failure.
TEST_F(HostScriptTest, TappingANodeThatIsNotThereFailsTheRunAndTouchesNothing) {
    add(scene, "start", 0, Vec2(10, 10))->setVisible(false);
    EXPECT_EQ(JavaSide::get().runScript("tap start\ntouch down 1 1\n"), 1);
    EXPECT_TRUE(delivered.empty());
}

// Pixels count y from the top and design points from the bottom: (0, 2560) is the lower left
// corner (0, 0), and (1280, 0) becomes (640, 1280). The comment line and the empty line are
// skipped without failing the run.
TEST_F(HostScriptTest, TouchLinesDeliverInOrderFromWindowPixels) {
    EXPECT_EQ(
        JavaSide::get().runScript("touch down 0 2560\ntouch move 640 1280\n# a comment\n\ntouch up 1280 0\n"),
        0);
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[0].phase, TouchPhase::Began);
    EXPECT_EQ(delivered[0].location, Vec2(0, 0));
    EXPECT_EQ(delivered[1].phase, TouchPhase::Moved);
    EXPECT_EQ(delivered[1].location, Vec2(320, 640));
    EXPECT_EQ(delivered[2].phase, TouchPhase::Ended);
    EXPECT_EQ(delivered[2].location, Vec2(640, 1280));
}

TEST_F(HostScriptTest, WaitRunsFramesOnTheFixedStep) {
    // At 0.25 s a frame, 0.5 s takes two frames and a wait of 0 takes none. Both times are exact
    // in binary, so the total comes out at 0.5 without rounding.
    EXPECT_EQ(JavaSide::get().runScript("wait 0.5\nwait 0\n", 0.25f), 0);
    EXPECT_EQ(director->getTotalFrames(), 3u); // the set-up's frame and two of 0.25 s
    EXPECT_DOUBLE_EQ(director->getTotalTime(), 0.5);
}

// Each bad line follows a good touch line. Code 2 with nothing delivered shows that the whole
// script is checked before its first line runs.
TEST_F(HostScriptTest, LinesThatAreNotCommandsAreRefusedBeforeAnythingRuns) {
    for (const char* script : {"jump 3\n", "wait\n", "wait -1\n", "wait soon\n", "touch sideways 1 2\n",
                               "touch down 1\n", "dump everything\n", "tap\n", "quit now\n"}) {
        SCOPED_TRACE(script);
        EXPECT_EQ(JavaSide::get().runScript(std::string("touch down 5 5\n") + script), 2);
    }
    EXPECT_TRUE(delivered.empty());
}

// Siblings come in z order, so the title added last at -1 is listed before the start node at 2,
// yet below its parent's line although a negative z draws behind the parent. Hidden nodes are
// listed too, unlike in the searches, and quotes in names are escaped.
TEST_F(HostScriptTest, TheTreeDumpShowsClassNamePositionAndVisibilityInDrawingOrder) {
    Layer* layer = Layer::create();
    layer->setName("menu");
    scene->addChild(layer, 1);
    add(layer, "start", 2, Vec2(320.5f, 640))->setVisible(false);
    add(layer, "title \"1\"", -1, Vec2(0, -20));
    EXPECT_EQ(HostProbe::describeRunningScene(),
              "Scene name=\"\" position=(0, 0) visible=true\n"
              "  Layer name=\"menu\" position=(0, 0) visible=true\n"
              "    Node name=\"title \\\"1\\\"\" position=(0, -20) visible=true\n"
              "    Node name=\"start\" position=(320.5, 640) visible=false\n");
    // Without a running scene the dump is an empty text, not a failure.
    director->reset();
    EXPECT_EQ(HostProbe::describeRunningScene(), "");
}

TEST_F(HostScriptTest, TheSettingsDumpIsOneJsonObjectOfTexts) {
    hosttest::TempDir dir;
    FileUtils::getInstance()->configureWritablePath(dir.path());
    UserDefault* store = UserDefault::getInstance();
    // The store is shared and may hold another test's values; reloading after the path change
    // makes it start from the empty directory.
    store->reload();
    EXPECT_EQ(HostProbe::settingsJson(), "{}");
    store->setIntegerForKey("qx_b1", 2);
    store->setStringForKey("name", "a \"pilot\"\n\xE5\x88\x86");
    // The keys come out by name, not in the order they were set, and the integer is written as
    // text. Quotes and the line break are escaped, while the bytes above 0x7F pass through
    // unchanged.
    EXPECT_EQ(HostProbe::settingsJson(),
              "{\n  \"name\": \"a \\\"pilot\\\"\\n\xE5\x88\x86\",\n  \"qx_b1\": \"2\"\n}");
    store->reload();
    FileUtils::getInstance()->reset();
}

TEST_F(HostScriptTest, APathLooksInsideEachMatchAndTakesTheKthInDrawingOrder) {
    Node* bar = add(scene, "bar", 1, Vec2(0, 0));
    Node* inBar = add(bar, "btn", 0, Vec2(10, 20));
    Node* other = add(scene, "other", 2, Vec2(0, 0));
    Node* front = add(other, "btn", 0, Vec2(30, 40));
    Node* hidden = add(other, "btn", 1, Vec2(50, 60));
    hidden->setVisible(false);
    // The owner binds a member that has no node name.
    Node* member = add(bar, "", 1, Vec2(70, 80));
    HostProbe::setMemberHook([&](Node* owner) {
        std::vector<std::pair<std::string, Node*>> members;
        if (owner == bar) members.emplace_back("ccb_cell", member);
        return members;
    });
    // Plain "btn" takes the last drawn match and "#k" counts visible matches from 1 in drawing
    // order, so "btn#2" is the same node as "btn". The hidden third one is not counted, which
    // makes "btn#3" fail. A match is not inside itself ("bar/btn/btn"), a member is found only
    // under its owner, and an empty part or a bad index finds nothing.
    struct Row {
        const char* path;
        Node* found;
    } rows[] = {
        {"btn", front},
        {"bar/btn", inBar},
        {"btn#1", inBar},
        {"btn#2", front},
        {"ccb_cell", member},
        {"bar/ccb_cell", member},
        {"other/ccb_cell", nullptr},
        {"btn#3", nullptr},
        {"bar/btn/btn", nullptr},
        {"btn#0", nullptr},
        {"btn#x", nullptr},
        {"bar//btn", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        std::string why;
        EXPECT_EQ(HostProbe::findPath(r.path, &why), r.found);
        // The reason is filled in exactly when no node is found, so a caller can tell the two
        // cases apart by either result.
        EXPECT_EQ(why.empty(), r.found != nullptr) << why;
    }
    std::string why;
    HostProbe::findPath("bar/nobody", &why);
    EXPECT_EQ(why, "no visible node named \"nobody\" inside \"bar\"");
    HostProbe::findPath("btn#3", &why);
    EXPECT_EQ(why, "only 2 visible nodes named \"btn\" in the running scene");

    EXPECT_EQ(JavaSide::get().runScript("tap bar/ccb_cell\n"), 0);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].location, Vec2(120, 105)); // the member's centre
    EXPECT_EQ(JavaSide::get().runScript("tap other/ccb_cell\n"), 1);
    HostProbe::setMemberHook(nullptr);
}

TEST_F(HostScriptTest, TheTreeDumpAddsMembersLabelTextsFramesAndWhatTheGameDescribes) {
    Label* label = Label::create();
    label->setString("95/100");
    scene->addChild(label);
    Sprite* sprite = Sprite::create();
    sprite->setSpriteFrame("missing_frame.png"); // kept although the cache lacks it
    scene->addChild(sprite);
    HostProbe::setMemberHook([&](Node* owner) {
        std::vector<std::pair<std::string, Node*>> members;
        if (owner == scene) members.emplace_back("label_energy", label);
        return members;
    });
    HostProbe::setDescribeHook(
        [&](Node* node) { return node == sprite ? std::string("timeline=\"refill\"") : std::string(); });
    // The hooks capture this test's locals by reference. The one dump that needs them is taken
    // here, and they are removed before anything is checked.
    const std::string tree = HostProbe::describeRunningScene();
    HostProbe::setMemberHook(nullptr);
    HostProbe::setDescribeHook(nullptr);
    // The line break in the searched text pins the end of the line: the describe hook's empty
    // answer for the label adds nothing, not even a space.
    EXPECT_NE(tree.find("visible=true member=\"label_energy\" text=\"95/100\"\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("visible=true frame=\"missing_frame.png\" timeline=\"refill\"\n"), std::string::npos)
        << tree;
    EXPECT_EQ(sprite->getSpriteFrameName(), "missing_frame.png");
}

TEST_F(HostScriptTest, GameCommandsRunTheirHooksAndAFailureStopsTheRun) {
    std::vector<std::vector<std::string>> heard;
    // The words include the command itself at index 0, so "give equip 999" has the 999 at index 2.
    // Returning false fails the line and ends the run with code 1.
    HostProbe::setCommandHook("give", [&](const std::vector<std::string>& words, std::string& out) {
        heard.push_back(words);
        out = "no";
        return words[2] != "999";
    });
    EXPECT_EQ(JavaSide::get().runScript("give equip 101\ngive equip 102 2\ngive equip 999\ntouch down 1 1\n"),
              1);
    HostProbe::setCommandHook("give", nullptr);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1], (std::vector<std::string>{"give", "equip", "102", "2"}));
    EXPECT_TRUE(delivered.empty()) << "the run stops at the refused line";
    // Nobody answers "show" here.
    EXPECT_EQ(JavaSide::get().runScript("show hangar\n"), 1);
}

TEST_F(HostScriptTest, AdCommandsGoToTheStandInNetworksNotToTheGame) {
    bool gameHeard = false;
    // This hook would accept any line, so a run that reached it would end with 0.
    HostProbe::setCommandHook("ad", [&](const std::vector<std::string>&, std::string&) {
        gameHeard = true;
        return true;
    });
    // The network answers: no video show waits for a report.
    EXPECT_EQ(JavaSide::get().runScript("ad next defer\nad deliver reward\n"), 1);
    HostProbe::setCommandHook("ad", nullptr);
    EXPECT_FALSE(gameHeard);
}

TEST_F(HostScriptTest, SetWritesOneSettingsValueAndFlushesIt) {
    hosttest::TempDir dir;
    FileUtils::getInstance()->configureWritablePath(dir.path());
    UserDefault* store = UserDefault::getInstance();
    store->reload();
    // The value is the rest of the line, spaces included, so "a pilot" stays whole.
    EXPECT_EQ(JavaSide::get().runScript("set qx_a2 95\nset qx_name a pilot\n"), 0);
    store->reload(); // from the file
    EXPECT_EQ(store->getIntegerForKey("qx_a2", 0), 95);
    EXPECT_EQ(store->getStringForKey("qx_name", ""), "a pilot");
    FileUtils::getInstance()->reset();
}

// The same check before the run as for the older commands: missing or surplus words, a negative or
// unreadable clock and unknown choices all give 2, and the good touch line in front is not
// delivered.
TEST_F(HostScriptTest, NewCommandsWithBadWordsAreRefusedBeforeAnythingRuns) {
    for (const char* script :
         {"show\n", "show a b\n", "set qx_a2\n", "clock\n", "clock -5\n", "clock at\n", "clock at soon\n",
          "ad buyEnergy maybe\n", "ad next never\n", "ad deliver reward-close\n", "ad next\n", "dump table\n",
          "dump table a b\n", "dump everything\n"}) {
        SCOPED_TRACE(script);
        EXPECT_EQ(JavaSide::get().runScript(std::string("touch down 5 5\n") + script), 2);
    }
    EXPECT_TRUE(delivered.empty());
}
