// The timeline player: first frames, keyframed action lists, channels, completion, chaining,
// and the hooks a derived player and reader use.
#include "engine/ActionManager.h"
#include "engine/AudioEngine.h"
#include "engine/Speed.h"
#include "engine/ccb/KeyframeTrack.h"

#include "support/CcbFixture.h"

namespace ccbtest {
namespace {

// The owner serves twice here: it catches the animated node as its "title" member, and playerOf
// makes it the delegate that records completed sequences.
class Timeline : public CcbTest {
protected:
    void SetUp() override {
        CcbTest::SetUp();
        owner = RecordingOwner::create();
        owner->retain();
    }
    void TearDown() override {
        owner->release();
        CcbTest::TearDown();
    }
    // A root with one child "mover" that sequence "slide" (id 0, 1 s) moves from x 0 to 100;
    // sequence "fade" (id 1, 0.5 s) fades it in.
    DocBuilder slideDocument(int chained = -1) {
        DocBuilder d;
        d.sequence("slide", 0, 1.0f, chained);
        d.sequence("fade", 1, 0.5f);
        NodeRecord root = d.node("Node");
        NodeRecord mover = d.node("Node");
        d.member(mover, "title", TargetType::Owner);
        // The base values, x 50 and opacity 200, differ from the first and last keyframes of both
        // sequences. A test can therefore tell a node that was reset from one that shows a
        // keyframe.
        d.prop(mover, "position", PropertyType::Position, d.blob().f(50).f(10).b(0));
        d.prop(mover, "opacity", PropertyType::Byte, d.blob().b(200));
        d.animate(mover, 0, "position", PropertyType::Position,
                  {d.keyframe(0, d.blob().f(0).f(10)), d.keyframe(1, d.blob().f(100).f(10))});
        d.animate(mover, 1, "opacity", PropertyType::Byte,
                  {d.keyframe(0, d.blob().b(0)), d.keyframe(0.5f, d.blob().b(255))});
        root.children.push_back(mover);
        d.doc.root = root;
        return d;
    }
    // Sets the delegate after the read, so a completion is recorded only if it comes later than
    // this call. EXPECT doesn't leave the function, hence the null check before the player is
    // used.
    AnimationManager* playerOf(Node* root) {
        AnimationManager* player = AnimationManager::fromNode(root);
        EXPECT_NE(player, nullptr);
        if (player) player->setDelegate(owner);
        return player;
    }
    RecordingOwner* owner = nullptr;
};

TEST_F(Timeline, ATwoKeyframeTimelinePlaysCompletesAndTellsItsDelegate) {
    Node* root = read(slideDocument(), owner);
    ASSERT_NE(root, nullptr);
    AnimationManager* player = playerOf(root);
    Node* mover = owner->title;
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->getPosition(), Vec2(50, 10)); // nothing plays before it is asked to

    player->runAnimationsForSequenceNamed("slide");
    EXPECT_EQ(mover->getPosition(), Vec2(0, 10)); // the first frame at once
    EXPECT_EQ(player->getRunningSequenceName(), "slide");
    // A step is a sixtieth of a second: after 30 the mover is halfway, after 59 nothing may be
    // reported yet, and the sixtieth step ends the sequence. Splitting the steps this way catches
    // a completion that comes too early as well as one that never comes.
    steps(30);
    EXPECT_NEAR(mover->getPositionX(), 50, 0.5f);
    steps(29);
    EXPECT_TRUE(owner->completed.empty());
    steps(1); // one second
    EXPECT_FLOAT_EQ(mover->getPositionX(), 100);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"slide"}));
    EXPECT_EQ(player->getRunningSequenceName(), "");
    EXPECT_EQ(player->getLastCompletedSequenceName(), "slide");
    // A further second without a second entry shows that the timer has ended and doesn't repeat.
    steps(60);
    EXPECT_EQ(owner->completed.size(), 1u); // once
}

TEST_F(Timeline, NodesTheSequenceDoesNotAnimateGoBackToTheirBaseValues) {
    Node* root = read(slideDocument(), owner);
    AnimationManager* player = playerOf(root);
    Node* mover = owner->title;
    player->runAnimationsForSequenceNamed("fade");
    EXPECT_EQ(mover->getOpacity(), 0);
    EXPECT_EQ(mover->getPosition(), Vec2(50, 10));
    // "fade" lasts 30 steps; the extra one leaves room for rounding in the summed time.
    steps(31);
    EXPECT_EQ(mover->getOpacity(), 255);
    // Neither the base position nor a keyframe, so the check below proves that starting "slide"
    // writes its first frame over whatever the node has at that moment.
    mover->setPosition(Vec2(1, 1));
    player->runAnimationsForSequenceNamed("slide");
    EXPECT_EQ(mover->getOpacity(), 200); // its property value
    EXPECT_EQ(mover->getPosition(), Vec2(0, 10));
}

// The completed sequence is reported before its successor has finished, and the successor already
// counts as running in the step that ended the first. The delegate and the callback must hear the
// same names in the same order.
TEST_F(Timeline, AChainedSequenceStartsWhenTheFirstEnds) {
    Node* root = read(slideDocument(1), owner);
    AnimationManager* player = playerOf(root);
    std::vector<std::string> callbacks;
    player->setAnimationCompletedCallback([&](const std::string& name) { callbacks.push_back(name); });
    player->runAnimationsForSequenceNamed("slide");
    steps(60);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"slide"}));
    EXPECT_EQ(player->getRunningSequenceName(), "fade");
    steps(31);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"slide", "fade"}));
    EXPECT_EQ(callbacks, owner->completed);
    EXPECT_EQ(owner->title->getOpacity(), 255);
}

TEST_F(Timeline, PlayingAnotherSequenceStopsTheRunningOneWithoutCompletion) {
    Node* root = read(slideDocument(), owner);
    AnimationManager* player = playerOf(root);
    player->runAnimationsForSequenceNamed("slide");
    steps(20);
    player->runAnimationsForSequenceNamed("fade");
    // Together with the 20 steps before, this is well past the 60 at which "slide" would have
    // ended. A timer left running would have added its name to the list.
    steps(90);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"fade"}));
}

TEST_F(Timeline, CallbackAndSoundKeyframesFireAtTheirTimes) {
    DocBuilder d = slideDocument();
    d.doc.sequences[0].callbacks.push_back(
        {0.5f, d.doc.intern("onHalf"), static_cast<uint8_t>(TargetType::Owner)});
    d.doc.sequences[0].callbacks.push_back(
        {0.6f, d.doc.intern("unknown"), static_cast<uint8_t>(TargetType::Owner)});
    d.doc.sequences[0].sounds.push_back({0.25f, d.doc.intern("click.ogg"), 1.5f, -0.5f, 0.8f});
    std::vector<std::string> played;
    // The sound player is set on the class, not on one player, and takes the place of the audio
    // engine. It checks that pitch, pan and gain arrive as stored and in this order.
    AnimationManager::setSoundPlayer([&](const std::string& file, float pitch, float pan, float gain) {
        played.push_back(file);
        EXPECT_FLOAT_EQ(pitch, 1.5f);
        EXPECT_FLOAT_EQ(pan, -0.5f);
        EXPECT_FLOAT_EQ(gain, 0.8f);
    });
    Node* root = read(d, owner);
    LogCapture log;
    playerOf(root)->runAnimationsForSequenceNamed("slide");
    // Checked before any step, although the keyframe stands at 0.6 s: the name is looked up when
    // the sequence is started, not when its time comes. The missing callback doesn't hold back the
    // others.
    EXPECT_TRUE(log.contains("ccb: no callback 'unknown' on its target"));
    // 14 steps are about 0.233 s, just short of the sound at 0.25 s, and the next one reaches it.
    // The callback at 0.5 s is closed in the same way between steps 29 and 30.
    steps(14);
    EXPECT_TRUE(played.empty());
    steps(1); // 0.25 s
    EXPECT_EQ(played, (std::vector<std::string>{"click.ogg"}));
    steps(14);
    EXPECT_TRUE(owner->callbackNodes.empty());
    steps(1); // 0.5 s
    ASSERT_EQ(owner->callbackNodes.size(), 1u);
    EXPECT_EQ(owner->callbackNodes[0], root);
    // Runs to the end of the sequence, past the unknown callback, to show that each keyframe fires
    // once.
    steps(30);
    EXPECT_EQ(owner->callbackNodes.size(), 1u);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(Timeline, TheAutoplaySequenceStartsWithTheRead) {
    DocBuilder d = slideDocument();
    d.doc.autoPlaySequenceId = 1;
    Node* root = read(d, owner);
    // The delegate is set only after the sequence has started. That is early enough, because the
    // completion comes half a second later.
    AnimationManager* player = playerOf(root);
    EXPECT_EQ(player->getRunningSequenceName(), "fade");
    steps(31);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"fade"}));
}

TEST_F(Timeline, AnUnknownNameStartsNothing) {
    Node* root = read(slideDocument(), owner);
    AnimationManager* player = playerOf(root);
    LogCapture log;
    player->runAnimationsForSequenceNamed("nothing");
    EXPECT_TRUE(log.contains("ccb: no sequence named 'nothing'"));
    EXPECT_EQ(player->getRunningSequenceName(), "");
    // The failed start leaves the table of sequences intact: durations and ids can still be asked
    // for by name.
    EXPECT_EQ(player->getSequenceDuration("slide"), 1.0f);
    EXPECT_EQ(player->getSequenceId("fade"), 1);
}

TEST_F(Timeline, EachSegmentTakesTheEasingOfItsFirstKeyframe) {
    DocBuilder d;
    d.sequence("turn", 0, 2.0f);
    NodeRecord root = d.node("Node");
    d.member(root, "title", TargetType::Owner);
    // Three keyframes make two segments: the first takes Instant and the second Linear. The
    // CubicIn of the last keyframe has no segment after it and must have no effect.
    d.animate(root, 0, "rotation", PropertyType::Degrees,
              {d.keyframe(0, d.blob().f(350), EasingType::Instant),
               d.keyframe(1, d.blob().f(10), EasingType::Linear),
               d.keyframe(2, d.blob().f(20), EasingType::CubicIn)});
    d.doc.root = root;
    Node* tree = read(d, owner);
    playerOf(tree)->runAnimationsForSequenceNamed("turn");
    steps(1);
    EXPECT_FLOAT_EQ(tree->getRotation(), 10); // instant: the end value at the first step
    steps(59);
    EXPECT_FLOAT_EQ(tree->getRotation(), 10);
    // 90 steps are 1.5 s, the middle of the second segment, so linear gives 15. Had the easing of
    // the end keyframe been taken, cubic would give 10 + 10 x 0.125 = 11.25, far outside the
    // tolerance.
    steps(30);
    EXPECT_NEAR(tree->getRotation(), 15, 0.2f); // the straight way from 10 to 20, linear
}

TEST_F(Timeline, ColorVisibilityAndScaleKeyframesAnimateTheirNode) {
    DocBuilder d;
    d.sequence("show", 0, 1.0f);
    NodeRecord root = d.node("Node");
    d.member(root, "title", TargetType::Owner);
    // The node starts hidden and its first keyframe hides it as well, so it can only become
    // visible through the keyframe at 0.5 s, which the 35 steps below pass.
    d.prop(root, "visible", PropertyType::Check, d.blob().flag(false));
    d.animate(root, 0, "color", PropertyType::Color3,
              {d.keyframe(0, d.blob().b(0).b(0).b(0)), d.keyframe(1, d.blob().b(255).b(128).b(0))});
    d.animate(root, 0, "visible", PropertyType::Check,
              {d.keyframe(0, d.blob().flag(false)), d.keyframe(0.5f, d.blob().flag(true))});
    d.animate(root, 0, "scale", PropertyType::ScaleLock,
              {d.keyframe(0, d.blob().f(1).f(1)), d.keyframe(1, d.blob().f(2).f(3))});
    d.doc.root = root;
    Node* tree = read(d, owner);
    playerOf(tree)->runAnimationsForSequenceNamed("show");
    EXPECT_FALSE(tree->isVisible());
    steps(35);
    EXPECT_TRUE(tree->isVisible());
    steps(25);
    EXPECT_EQ(tree->getColor(), Color3B(255, 128, 0));
    EXPECT_FLOAT_EQ(tree->getScaleY(), 3);
}

// The hooks a derived reader and player use: a player that wraps every property list in a
// speed action, and a reader that decodes point keyframes and sees children and roots.
class FastPlayer : public AnimationManager {
public:
    Action* wrapPropertyAction(ActionInterval* actions, Node*) override {
        Speed* speed = Speed::create(actions, 2.0f);
        // The tag lets the test find the wrapped action in the action manager.
        speed->setTag(101);
        return speed;
    }
    // The timer needs the same factor as the property actions. With only those sped up, the mover
    // would arrive after half a second while the completion would still come after a full one.
    Action* wrapCompletionAction(ActionInterval* timer) override { return Speed::create(timer, 2.0f); }
};

// Counts the calls of its hooks, and sets a flag on each node it is shown that can be read back
// from the finished tree.
class HookedReader : public Reader {
public:
    using Reader::Reader;
    static HookedReader* create(NodeLoaderLibrary* library) {
        auto* reader = new HookedReader(library, nullptr, nullptr, nullptr);
        reader->init();
        reader->autorelease();
        return reader;
    }
    int children = 0;
    int roots = 0;

protected:
    // Replaces the player for the whole document: the reader asks here instead of making an
    // AnimationManager itself.
    AnimationManager* createAnimationManager() override {
        auto* player = new FastPlayer();
        player->autorelease();
        return player;
    }
    bool readKeyframeValue(int type, ByteReader& in, Keyframe* keyframe) override {
        // Types other than Point go to the base class, so the position and opacity keyframes are
        // decoded as usual. For a point, x and y are taken from the stream in stored order and
        // kept as a list of two values.
        if (type != toInt(PropertyType::Point)) return Reader::readKeyframeValue(type, in, keyframe);
        float x = in.readF32();
        float y = in.readF32();
        keyframe->setValue(Value(ValueVector{Value(x), Value(y)}));
        return true;
    }
    // Called for the one child and not for the root, which goes to prepareDocumentRoot instead;
    // the test expects one call of each.
    void prepareChild(Node*, Node* child) override {
        ++children;
        child->setCascadeColorEnabled(true);
    }
    void prepareDocumentRoot(Node* root, AnimationManager*) override {
        ++roots;
        root->setCascadeOpacityEnabled(true);
    }
};

TEST_F(Timeline, ADerivedPlayerAndReaderChangeTheirSteps) {
    DocBuilder d = slideDocument();
    // The document owns its copy of the tree, so the extra keyframes are added to the child inside
    // it and are written out with the rest.
    d.animate(d.doc.root.children[0], 0, "anchorPoint", PropertyType::Point,
              {d.keyframe(0, d.blob().f(0).f(0)), d.keyframe(1, d.blob().f(1).f(1))});
    HookedReader* reader = HookedReader::create(library);
    Node* root = reader->readNodeGraphFromData(d.data(), owner, director->getWinSize());
    ASSERT_NE(root, nullptr);
    // This test calls the reader itself, so it also has to put the tree on the stage, where the
    // actions of its nodes run.
    scene->addChild(root);
    EXPECT_EQ(reader->roots, 1);
    EXPECT_EQ(reader->children, 1);
    EXPECT_TRUE(root->isCascadeOpacityEnabled());
    EXPECT_TRUE(root->getChildren().at(0)->isCascadeColorEnabled());

    AnimationManager* player = playerOf(root);
    auto& table = player->getNodeSequences();
    // The count comes first because the square brackets below would add an empty entry for a node
    // that is missing from the table.
    ASSERT_EQ(table.count(owner->title), 1u);
    SequenceProperty* anchor = table[owner->title][0]["anchorPoint"];
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->getKeyframes().at(1)->getValue().asValueVector().size(), 2u);

    player->runAnimationsForSequenceNamed("slide");
    EXPECT_EQ(director->getActionManager()->getActionsByTag(101, owner->title).size(), 1u);
    // 30 steps are half a second, which at twice the rate covers the full second of "slide", for
    // the movement and the completion timer alike.
    steps(30); // half the time at twice the rate
    EXPECT_FLOAT_EQ(owner->title->getPositionX(), 100);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"slide"}));
}

TEST_F(Timeline, APlayerFreedWhileItsSequenceRunsLeavesNothingBehind) {
    Node* root = read(slideDocument(), owner);
    AnimationManager* player = playerOf(root);
    player->runAnimationsForSequenceNamed("slide");
    // The root holds its player as user object, so this frees the player in the middle of the
    // sequence while the tree and the delegate live on. The 90 steps pass the time at which the
    // completion would have been reported.
    root->setUserObject(nullptr); // the only reference
    steps(90);
    EXPECT_TRUE(owner->completed.empty());
}

TEST_F(Timeline, AnIdNoSequenceHasStopsTheRunningOneAndKeepsItsRecord) {
    Node* root = read(slideDocument(), owner);
    AnimationManager* player = playerOf(root);
    player->runAnimationsForSequenceNamed("slide");
    steps(10);
    LogCapture log;
    // The running sequence is stopped and its nodes are reset before the id turns out to be
    // unknown. The result is mixed on purpose in the checks below: the name stays "slide", while
    // the mover is back at x 50 and no completion follows.
    player->runAnimationsForSequenceIdTweenDuration(42, 0);
    EXPECT_TRUE(log.contains("ccb: no sequence with id 42"));
    EXPECT_EQ(player->getRunningSequenceName(), "slide");
    EXPECT_EQ(owner->title->getPosition(), Vec2(50, 10)); // back to its base value
    steps(90);
    EXPECT_TRUE(owner->completed.empty()); // its timer was stopped
}

// The player resets its nodes whenever a sequence starts, so it has to keep them alive itself,
// even after they have left the tree.
TEST_F(Timeline, AnAnimatedNodeTakenOutOfTheTreeIsStillSafeToReset) {
    Node* root = read(slideDocument(), owner);
    AnimationManager* player = playerOf(root);
    Node* mover = owner->title;
    mover->removeFromParent();
    steps(2); // the pool is drained: only the player still holds it
    player->runAnimationsForSequenceNamed("slide");
    // The first frame is written directly, so x becomes 0, but the movement waits because the
    // mover isn't on the stage. The completion still arrives, as its timer doesn't depend on this
    // node.
    steps(60);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 0); // off the stage its actions wait
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"slide"}));
}

TEST_F(Timeline, WithoutASoundPlayerSoundKeyframesPlayThroughTheAudioEngine) {
    DocBuilder d = slideDocument();
    d.doc.sequences[0].sounds.push_back({0.1f, d.doc.intern("click.ogg"), 1.0f, 0.0f, 0.5f});
    Node* root = read(d, owner);
    // The list of calls is shared through the class, so entries from before the start are dropped
    // and can't be taken for this sound.
    AudioEngine::clearCalls();
    playerOf(root)->runAnimationsForSequenceNamed("slide");
    // Ten steps are about 0.167 s, enough to pass the sound at 0.1 s.
    steps(10);
    bool played = false;
    for (const AudioEngine::Call& call : AudioEngine::getCalls())
        played = played ||
                 (call.action == "play2d" && call.file == "click.ogg" && call.volume == 0.5f && !call.loop);
    EXPECT_TRUE(played);
}

// Tests the building of the action list alone, without a document or a player. The two clocks
// differ only in the time from which the next wait is counted once a keyframe has gone backwards.
TEST_F(CcbTest, AChannelOutOfOrderWaitsFromTheLatestTimeOrFromTheKeyframeJustPassed) {
    // Keyframes at 1, 3, 2, 4 s; the one at 2 s makes no action.
    Vector<Keyframe*> keyframes;
    for (float time : {1.0f, 3.0f, 2.0f, 4.0f}) {
        Keyframe* keyframe = Keyframe::create();
        keyframe->setTime(time);
        keyframes.pushBack(keyframe);
    }
    struct Row {
        const char* name;
        ChannelClock clock;
        std::vector<float> waits;
    };
    // Both start with waits of 1 and 3 - 1 = 2, and the keyframe at 2 s adds none. For the last
    // one, the latest time gives 4 - 3 = 1, while the keyframe just passed gives 4 - 2 = 2, even
    // though it made no action.
    const Row rows[] = {
        {"from the latest", ChannelClock::FromLatest, {1, 2, 1}},
        {"from the previous", ChannelClock::FromPrevious, {1, 2, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Vector<FiniteTimeAction*> steps;
        const int made =
            appendChannelSteps(steps, keyframes, row.clock, [](Keyframe* k) -> FiniteTimeAction* {
                return k->getTime() == 2.0f ? nullptr : CallFunc::create([] {});
            });
        // The result counts the actions made by the function passed in, not the waits put between
        // them: four keyframes less the one that returned null.
        EXPECT_EQ(made, 3);
        std::vector<float> waits;
        // The list mixes waits and actions, so only the DelayTime entries are picked out for the
        // comparison.
        for (FiniteTimeAction* step : steps)
            if (auto* wait = dynamic_cast<DelayTime*>(step)) waits.push_back(wait->getDuration());
        EXPECT_EQ(waits, row.waits);
    }
}

} // namespace
} // namespace ccbtest
