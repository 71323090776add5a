/*
 * Checks how the sound layer turns switch, state and parameter names into engine calls and posts
 * of owner events, and how it ties 3-D emitters to scene nodes. SwitchTest writes one bank with a
 * hand-made info text, starts the layer and clears the harness records; EmitterTest adds a scene
 * on top. The tests call the layer, move time on with frames() of 1/60 s and read the outcome back
 * through the harness. An event of 0.5 s therefore ends on the 30th frame after its post.
 */
#include <string>
#include <vector>

#include "support/SoundFixture.h"

using namespace soundengine;
using soundtest::infoEvents;
using soundtest::infoGroups;
using soundtest::infoMembers;
using soundtest::SoundTest;

namespace {

// A bank whose groups and parameters name their owner events.
class SwitchTest : public SoundTest {
protected:
    // The base class makes the scratch folder that the write helpers fill, so it runs first, and
    // both banks are written before the layer starts.
    void SetUp() override {
        SoundTest::SetUp();
        writeInit();
        writeMuteBank();
        // A group's owners are one comma-separated text: "Stage" has two, while "Silent_Group" and
        // "Unowned" have none. Switches and states refer to their group by name, which is how a
        // bare "Stage_Battle" can lead to "Stage" and on to "music".
        std::string info = infoEvents({"music", "ambience", "engine", "boom"}) +
                           infoGroups("Switch Group", {{"Stage", "music,ambience"}, {"Silent_Group", ""}}) +
                           infoMembers("Switch", {{"Stage", "Stage_Menu"},
                                                  {"Stage", "Stage_Battle"},
                                                  {"Stage", "Level_-3"},
                                                  {"Stage", "Level_0"},
                                                  {"Silent_Group", "Quiet"}}) +
                           infoGroups("State Group", {{"Pause", "ambience"}}) +
                           infoMembers("State", {{"Pause", "Pause_On"}}) +
                           infoGroups("Game Parameter", {{"RPM", "engine"}, {"Unowned", ""}});
        // "music" and "engine" have the length -1 and play on, while "ambience" and "boom" last
        // 0.5 s.
        writeBank("World", {{"music", -1}, {"ambience", 0.5}, {"engine", -1}, {"boom", 0.5}}, info);
        layer = start();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use layer
        // without checking it again.
        ASSERT_NE(layer, nullptr);
        frames(1);
        // Drops what the start-up posted and called, so that a later check for an empty record
        // speaks of the test's own actions.
        harness::clearPosts();
        harness::clearCalls();
    }

    QorWise* layer = nullptr;
};

} // namespace

TEST_F(SwitchTest, SettingASwitchSetsItAndPostsTheGroupsFirstOwner) {
    EXPECT_EQ(layer->setSwitch("Stage_Battle", true), 1);
    // The switch is set on object 1, the same id that the emitters get as their listener.
    EXPECT_EQ(harness::switchOf(1, "Stage"), "Stage_Battle");
    // "Stage" lists "music,ambience", and the expected post is the first name alone.
    EXPECT_EQ(harness::postedEventNames(), std::vector<std::string>{"music"});
    EXPECT_EQ(layer->bankCache().items().count("World"), 1u);
}

TEST_F(SwitchTest, TheSameSwitchTwicePostsTwiceWhenForcedAndOnceUnforced) {
    layer->setSwitch("Stage_Menu", true);
    layer->setSwitch("Stage_Menu", true);
    // With true, the second call posts although "music" already plays, which leaves two instances.
    // With false, the running instance holds the post back.
    EXPECT_EQ(harness::playingCount("music"), 2u);
    harness::clearPosts();
    layer->setSwitch("Stage_Menu", false); // the looping music still plays
    EXPECT_TRUE(harness::postedEventNames().empty());
    EXPECT_EQ(harness::switchOf(1, "Stage"), "Stage_Menu");
}

TEST_F(SwitchTest, ASwitchWhoseGroupHasNoOwnerIsSetAndPostsNothing) {
    bool done = false;
    // The result 1 says that the switch was found, not that a sound began. The completion belongs
    // to the owner's post, and without an owner there is none, so it is still uncalled after 60
    // frames.
    EXPECT_EQ(layer->postEventBySwitch("Quiet", true, [&] { done = true; }), 1);
    EXPECT_EQ(harness::switchOf(1, "Silent_Group"), "Quiet");
    EXPECT_TRUE(harness::posts().empty());
    frames(60);
    EXPECT_FALSE(done);
}

TEST_F(SwitchTest, APostByStateHandsItsCompletionToTheOwnerEvent) {
    int done = 0;
    EXPECT_EQ(layer->postEventByState("Pause_On", true, [&] { ++done; }), 1);
    // 29 frames make about 0.483 s, just short of the end, and the 30th reaches 0.5 s. The
    // counter, unlike a flag, would also show a completion that ran twice.
    frames(29);
    EXPECT_EQ(done, 0);
    frames(1); // the owner "ambience" lasts 0.5 s
    EXPECT_EQ(done, 1);
}

TEST_F(SwitchTest, UnknownOrEmptySwitchNamesReachNothing) {
    EXPECT_EQ(layer->setSwitch("No_Switch", true), 0);
    EXPECT_EQ(layer->setSwitch("", true), 0);
    EXPECT_EQ(layer->postEventBySwitch("", true, nullptr), 0);
    // Looks at all recorded engine calls and not just at posts, since a switch that was set
    // without a post would leave posts() empty too.
    EXPECT_TRUE(harness::calls().empty());
}

// One case: the name becomes the last part of the generated test's name, the number is passed to
// the layer, and expectedSwitch is the full switch name it must produce.
struct SerialNumber {
    const char* name;
    long number;
    const char* expectedSwitch;
};

class SwitchSerialNumber : public SwitchTest, public ::testing::WithParamInterface<SerialNumber> {};

TEST_P(SwitchSerialNumber, AppendsTheNumberInDecimal) {
    // "Level_" and -3 join to "Level_-3", with the minus sign kept. Both expected names are
    // members of "Stage" in the info text, so a new case needs its switch listed there as well.
    EXPECT_EQ(layer->setSwitchBySerialNum("Level_", GetParam().number), 1);
    EXPECT_EQ(harness::switchOf(1, "Stage"), GetParam().expectedSwitch);
}

INSTANTIATE_TEST_SUITE_P(Numbers, SwitchSerialNumber,
                         ::testing::Values(SerialNumber{"Negative", -3, "Level_-3"},
                                           SerialNumber{"Zero", 0, "Level_0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchTest, SettingAStateLoadsItsBankSetsItAndPostsTheOwner) {
    EXPECT_EQ(layer->setState("Pause_On", true), 1);
    // A state holds for the whole sound engine, so no object id is given here, unlike with
    // switchOf.
    EXPECT_EQ(harness::stateOf("Pause"), "Pause_On");
    EXPECT_EQ(harness::postedEventNames(), std::vector<std::string>{"ambience"});
    EXPECT_EQ(layer->bankCache().items().count("World"), 1u);
}

TEST_F(SwitchTest, AnUnknownStateStillReachesTheSoundEngineWithAnEmptyGroup) {
    // States differ from switches here: setSwitch returns 0 for an unknown name, while setState
    // passes the name on with "" as its group and returns 1. An empty state name does give 0.
    EXPECT_EQ(layer->setState("Nowhere", false), 1);
    EXPECT_EQ(harness::stateOf(""), "Nowhere");
    EXPECT_TRUE(harness::posts().empty());
    EXPECT_EQ(layer->setState("", true), 0);
    EXPECT_EQ(layer->postEventByState("", true, nullptr), 0);
}

TEST_F(SwitchTest, TheGroupFormsOfSwitchAndStateGoStraightToTheSoundEngine) {
    // The group "Any" is in no info text, so these forms do no lookup: both names are passed on as
    // given and no owner is posted.
    EXPECT_EQ(layer->setSwitch(std::string("Any"), std::string("Thing"), 1), 1);
    EXPECT_EQ(layer->setState("Any", "Other"), 1);
    EXPECT_EQ(harness::switchOf(1, "Any"), "Thing");
    EXPECT_EQ(harness::stateOf("Any"), "Other");
    EXPECT_TRUE(harness::posts().empty());
}

TEST_F(SwitchTest, AParameterPostsItsOwnerOnlyTheFirstTime) {
    // The first call posts the owner "engine" and leaves "RPM" in preparedParameters. The second
    // call changes the value alone, which is why one post stands beside the final 0.75.
    EXPECT_EQ(layer->setParameter("RPM", 0.25f), 1);
    EXPECT_EQ(layer->setParameter("RPM", 0.75f), 1);
    EXPECT_EQ(harness::postedEventNames(), std::vector<std::string>{"engine"});
    EXPECT_FLOAT_EQ(harness::parameterOf(1, "RPM"), 0.75f);
    // Compares the whole recorded text of the last call, so a change to the object id or to a
    // trailing argument fails here too.
    EXPECT_EQ(harness::calls().back().detail, "RPM=0.75 on 1 ms=0 curve=4 bypass=0");
    EXPECT_EQ(layer->preparedParameters().count("RPM"), 1u);
}

TEST_F(SwitchTest, AParameterNoBankHoldsIsStillSet) {
    // Two separate cases: "Unknown" is in no info text, and "Unowned" is listed there with an
    // empty owner list.
    EXPECT_EQ(layer->setParameter("Unknown", 3.0f), 1);
    EXPECT_EQ(layer->setParameter("Unowned", 1.0f), 1);
    EXPECT_TRUE(harness::posts().empty());
    EXPECT_FLOAT_EQ(harness::parameterOf(1, "Unknown"), 3.0f);
    EXPECT_EQ(layer->setParameter("", 1.0f), 0);
}

// --- 3-D emitters --------------------------------------------------------------------------

class EmitterTest : public SwitchTest {
protected:
    void SetUp() override {
        SwitchTest::SetUp();
        scene = engine::Scene::create();
        // addNode clears the autorelease pool, which would free the scene if the fixture did not
        // hold a reference of its own.
        scene->retain();
    }
    void TearDown() override {
        // The scene goes while director and layer still exist; the base class then takes both
        // down.
        scene->release();
        SwitchTest::TearDown();
    }
    // The returned pointer is borrowed. Once the pool is cleared, the scene's reference keeps the
    // node alive, so a test that needs the node for longer has to retain it.
    engine::Node* addNode(float x, float y) {
        auto* node = engine::Node::create();
        node->setPosition(x, y);
        scene->addChild(node);
        engine::AutoreleasePool::getInstance()->clear(); // counts below are the tree's and the layer's
        return node;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(EmitterTest, AnEmitterFollowsItsNodeRelativeToTheWindowCentre) {
    // Half of the 640 x 1280 window is (320, 640), so a node placed here maps to the origin.
    engine::Node* node = addNode(320, 640);
    node->retain();
    // Read after the test's own retain, so the one extra reference expected below is the
    // emitter's.
    unsigned int refs = node->getReferenceCount();
    EXPECT_EQ(layer->post3DEvent("boom", node, nullptr), 1);
    // The id depends on the event name and the node alone, so a test can work it out without
    // asking the layer for it.
    uint64_t id = QorWise::gameObjectIdFor("boom", node);
    EXPECT_TRUE(harness::isRegistered(id));
    EXPECT_EQ(harness::listenersOf(id), std::vector<GameObjectId>{1});
    EXPECT_EQ(node->getReferenceCount(), refs + 1);
    EXPECT_FALSE(harness::hasPosition(id)); // nothing until the next frame

    frames(1);
    Transform t = harness::positionOf(id);
    EXPECT_FLOAT_EQ(t.position.x, 0);
    EXPECT_FLOAT_EQ(t.position.y, 0);
    EXPECT_FLOAT_EQ(t.position.z, 0);
    EXPECT_FLOAT_EQ(t.front.y, 1);
    EXPECT_FLOAT_EQ(t.top.z, 1);

    node->setPosition(0, 0); // the window's lower left corner
    frames(1);
    t = harness::positionOf(id);
    EXPECT_FLOAT_EQ(t.position.x, -320);
    EXPECT_FLOAT_EQ(t.position.y, -640);
    node->release();
}

TEST_F(EmitterTest, AnEmitterInsideAMovedParentUsesTheWorldPosition) {
    // The offsets add up to (120, 230) in the world. Less half the window, that gives (-200,
    // -410); the child's own position alone would give (-300, -610).
    engine::Node* parent = addNode(100, 200);
    auto* child = engine::Node::create();
    child->setPosition(20, 30);
    parent->addChild(child);
    layer->post3DEvent("boom", child, nullptr);
    frames(1);
    Transform t = harness::positionOf(QorWise::gameObjectIdFor("boom", child));
    EXPECT_FLOAT_EQ(t.position.x, 120 - 320);
    EXPECT_FLOAT_EQ(t.position.y, 230 - 640);
}

TEST_F(EmitterTest, AtItsEndTheEmitterIsUnregisteredAndTheNodeReleased) {
    engine::Node* node = addNode(10, 10);
    node->retain();
    unsigned int refs = node->getReferenceCount();
    int completions = 0;
    // The completion may still use the node, so the layer must give up its reference after the
    // call and not before it.
    layer->post3DEvent("boom", node, [&] {
        ++completions;
        EXPECT_EQ(node->getReferenceCount(), refs + 1); // still held while the completion runs
    });
    uint64_t id = QorWise::gameObjectIdFor("boom", node);
    frames(29);
    EXPECT_TRUE(harness::isRegistered(id));
    frames(1); // 0.5 s
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(harness::isRegistered(id));
    EXPECT_EQ(node->getReferenceCount(), refs);
    EXPECT_TRUE(layer->emitterCache().items().empty());
    node->release();
}

TEST_F(EmitterTest, TheSameEventOnTheSameNodeWhilePlayingDoesNothing) {
    engine::Node* a = addNode(0, 0);
    engine::Node* b = addNode(5, 5);
    // The callback of the refused second post would add 100, so a final 2 means one completion for
    // each node and none for the repeat.
    int completions = 0;
    layer->post3DEvent("boom", a, [&] { ++completions; });
    layer->post3DEvent("boom", a, [&] { completions += 100; });
    EXPECT_EQ(harness::playingCount("boom"), 1u);
    layer->post3DEvent("boom", b, [&] { ++completions; });
    EXPECT_EQ(harness::playingCount("boom"), 2u);
    EXPECT_EQ(layer->emitterCache().items().size(), 2u);
    frames(30);
    EXPECT_EQ(completions, 2);
}

TEST_F(EmitterTest, ARejectedPostUndoesTheEmitterAtOnce) {
    engine::Node* node = addNode(0, 0);
    unsigned int refs = node->getReferenceCount();
    // The bank is already cached, so the call can get as far as the engine's post, where the
    // injected failure waits. What was set up for the emitter must then be undone: the
    // registration, the node reference and the cache entry.
    layer->bankCache().cacheBank("World");
    harness::failStep(harness::Step::PostEvent);
    bool called = false;
    // The result is 1 even though the post is refused, and the completion is not run, so neither
    // tells the caller about the failure.
    EXPECT_EQ(layer->post3DEvent("boom", node, [&] { called = true; }), 1);
    uint64_t id = QorWise::gameObjectIdFor("boom", node);
    EXPECT_FALSE(harness::isRegistered(id));
    EXPECT_EQ(node->getReferenceCount(), refs);
    EXPECT_TRUE(layer->emitterCache().items().empty());
    frames(60);
    EXPECT_FALSE(called);
}

TEST_F(EmitterTest, AnUnknownEventOrNoNodePostsNothing) {
    engine::Node* node = addNode(0, 0);
    EXPECT_EQ(layer->post3DEvent("nothing", node, nullptr), 1);
    EXPECT_EQ(layer->post3DEvent("boom", nullptr, nullptr), 1);
    EXPECT_TRUE(harness::posts().empty());
    EXPECT_TRUE(layer->emitterCache().items().empty());
}

TEST_F(EmitterTest, TheHalfWindowSizeIsTakenOnce) {
    engine::Vec3 out;
    // Half the window is known from this call at the latest. It is taken off x and y, while z
    // passes through unchanged.
    layer->EngineWorldPosToAkWorldPos(engine::Vec3(320, 640, 7), out);
    EXPECT_EQ(out, engine::Vec3(0, 0, 7));
    auto* bigger = engine::GLView::create("bigger");
    bigger->setFrameSize(800, 1600);
    bigger->setDesignResolutionSize(800, 1600, engine::ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(bigger);
    layer->EngineWorldPosToAkWorldPos(engine::Vec3(400, 800, 0), out);
    // The old half size still counts: 400 - 320 = 80 and 800 - 640 = 160. Half of the new view
    // would have given (0, 0).
    EXPECT_EQ(out, engine::Vec3(80, 160, 0));
}

TEST(SoundEmitterIds, AreStablePerNameAndNodeAndDifferAcrossThem) {
    int a = 0, b = 0;
    // There is no Node behind these pointers. They serve as two distinct addresses, so
    // gameObjectIdFor must use the pointer's value and never read through it.
    auto* nodeA = reinterpret_cast<const engine::Node*>(&a);
    auto* nodeB = reinterpret_cast<const engine::Node*>(&b);
    EXPECT_EQ(QorWise::gameObjectIdFor("boom", nodeA), QorWise::gameObjectIdFor("boom", nodeA));
    EXPECT_NE(QorWise::gameObjectIdFor("boom", nodeA), QorWise::gameObjectIdFor("boom", nodeB));
    EXPECT_NE(QorWise::gameObjectIdFor("boom", nodeA), QorWise::gameObjectIdFor("bang", nodeA));
}

// The node hash that makes the combined id come out as `target` for a given name hash.
static uint32_t nodeHashGiving(uint32_t nameHash, uint32_t target) {
    // The value after the first combining step, which starts from zero and so has no shifted terms
    // to add.
    uint32_t s = nameHash + 0x9E3779B9u;
    uint32_t needed = target ^ s; // what the second combining step must add up to
    // Takes off what the second step adds to the node hash. Unsigned arithmetic wraps modulo 2^32,
    // so the subtraction undoes the addition exactly, even when it goes below zero.
    return needed - 0x9E3779B9u - (s << 6) - (s >> 2);
}

TEST(SoundEmitterIds, NeverComeOutAsNoObjectOrTheListener) {
    const uint32_t nameHash = 0x12345678u;
    // The results 0 and 1 are moved out of the 32-bit range by setting bit 32, giving 4294967296
    // and 4294967297, while 2 comes back unchanged.
    EXPECT_EQ(QorWise::combineGameObjectId(nameHash, nodeHashGiving(nameHash, 0)), uint64_t(1) << 32);
    EXPECT_EQ(QorWise::combineGameObjectId(nameHash, nodeHashGiving(nameHash, 1)), (uint64_t(1) << 32) | 1);
    EXPECT_EQ(QorWise::combineGameObjectId(nameHash, nodeHashGiving(nameHash, 2)), 2u);
}
