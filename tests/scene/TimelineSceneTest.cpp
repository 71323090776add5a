// Timelines of an authored scene file (tests/scene/timeline), read by the scene reader and
// played in a running scene: timing with a tween, callback and sound keyframes, chaining with a
// Bézier-eased segment, base values, and a keyframe that plays a nested scene's timeline.

#include <memory>
#include <string>
#include <vector>

#include "scene/QORAnimationManager.h"
#include "support/ReaderFixture.h"
#include "support/SceneFiles.h"
#include "support/TimelineFixture.h"

using namespace engine;
using timelinetest::PlayLog;
using timelinetest::RecordingDelegate;
using timelinetest::RecordingSound;

namespace {

// The sound test registers its listener under this name and TearDown removes it by the same name,
// so both must keep using this constant.
const char* const kCallbackEvent = "QORAnimationManager_ActionForCallbackChannel_QorWiseEvent";

std::string timelineSource(const std::string& name) {
    return scenetest::readText(std::string(MERIVAND_SOURCE_DIR) + "/tests/scene/timeline/" + name);
}

// Loads the showcase scene, with its badge scene, into a running director, so each test starts a
// sequence through the manager and moves time only by stepping frames. Time is counted in steps,
// 60 to the second: the 2.5 seconds of the first test are 150 steps. Results are read from the
// nodes or from the log that the callbacks fill.
class TimelineScene : public scenetest::SceneReaderTest {
protected:
    void SetUp() override {
        SceneReaderTest::SetUp();
        // Both scenes are put in place before the read below, the JSON text going in under
        // .lumivex names.
        putScene("TimelineBadge.lumivex", timelineSource("TimelineBadge.json"));
        putScene("TimelineShowcase.lumivex", timelineSource("TimelineShowcase.json"));
        Node* node = read("TimelineShowcase");
        // A failed ASSERT in SetUp keeps the test body from running, which is why the tests use
        // these pointers unchecked.
        ASSERT_NE(node, nullptr);
        layer = dynamic_cast<scenetest::RecordingLayer*>(node);
        ASSERT_NE(layer, nullptr);
        manager = QORAnimationManager::fromNode(layer);
        ASSERT_NE(manager, nullptr);
        panel = layer->members["_panel"];
        mover = layer->members["_mover"];
        badge = layer->members["_badge"];
        ASSERT_TRUE(panel && mover && badge);

        director = Director::getInstance();
        Scene* scene = Scene::create();
        scene->addChild(layer);
        director->runWithScene(scene);
        // A zero-length step runs one frame on the new scene without using up any timeline time.
        director->step(0);
    }
    void TearDown() override {
        manager->setDelegate(nullptr);
        // The listener of the sound test captures that test's locals by reference, and they are
        // gone by now, so it is removed before the director is reset.
        director->getEventDispatcher()->removeCustomEventListeners(kCallbackEvent);
        QorWise::destroyInstance();
        director->reset();
        SceneReaderTest::TearDown();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            director->step(timelinetest::kFrame);
    }

    Director* director = nullptr;
    scenetest::RecordingLayer* layer = nullptr;
    QORAnimationManager* manager = nullptr;
    Node* panel = nullptr;
    Node* mover = nullptr;
    Node* badge = nullptr;
    PlayLog log;
};

TEST_F(TimelineScene, IntroWithAHalfSecondTweenCompletesAtTwoAndAHalfSeconds) {
    manager->runAnimationsForSequenceNamedTweenDuration("intro", 0.5f, log.callback());
    steps(149);
    EXPECT_TRUE(log.calls.empty());
    steps(1);
    // The number tells how the run ended: 1 at the end with nothing chained, 0 when a chained
    // sequence follows, 2 when another sequence cuts it off.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"callback 1"}));
}

TEST_F(TimelineScene, IntroPostsItsSoundAndRaisesItsCallbackEventAtTheirTimes) {
    RecordingSound* sound = RecordingSound::install();
    std::vector<std::pair<std::string, uint64_t>> raised;
    director->getEventDispatcher()->addCustomEventListener(kCallbackEvent, [&](EventCustom* event) {
        raised.emplace_back(*static_cast<std::string*>(event->getUserData()), director->getTotalFrames());
    });
    const uint64_t start = director->getTotalFrames();
    manager->runAnimationsForSequenceNamed("intro");

    // Checking after 14 and 16 steps brackets a sound at about step 15, a quarter of a second,
    // with a frame of slack on each side.
    steps(14);
    EXPECT_TRUE(sound->posts.empty());
    steps(2);
    EXPECT_EQ(sound->posts, (std::vector<std::string>{"hit"}));
    steps(20);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, "introHalfway");
    EXPECT_NEAR(static_cast<double>(raised[0].second - start), 30, 1);
}

TEST_F(TimelineScene, ChainedSequencesReportInOrderAndTheSecondRunsItsBezierSegment) {
    RecordingDelegate delegate(&log);
    // The guard below relies on shared_ptr running its deleter even for a null pointer, which
    // unique_ptr would not do. Being declared after the delegate, it is destroyed first.
    manager->setDelegate(&delegate);
    // The delegate lives on this stack frame: let go of it before the frame ends.
    std::shared_ptr<void> forgetDelegate(nullptr, [this](void*) { manager->setDelegate(nullptr); });
    manager->runAnimationsForSequenceNamedTweenDuration("first", 0, log.callback());
    // From the top-left corner of the 640 x 1280 layer.
    EXPECT_EQ(mover->getPosition(), Vec2(0, 1280));

    steps(30);
    // The callback was passed once, for "first", yet it is called again when the chained "second"
    // ends.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"callback 0", "next first", "completed first"}));
    EXPECT_STREQ(manager->getRunningSequenceName(), "second");
    EXPECT_EQ(mover->getPosition(), Vec2(100, 1280));

    steps(15); // half of the second: (0.42, 0, 0.58, 1) at 0.5 is 0.5
    // Halfway from 1280 down to 1080 is 1180.
    EXPECT_NEAR(mover->getPositionY(), 1180, 1);
    steps(15);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"callback 0", "next first", "completed first",
                                                   "callback 1", "completed second"}));
    EXPECT_EQ(mover->getPosition(), Vec2(100, 1080));
}

TEST_F(TimelineScene, PanelReturnsToItsBaseOpacityWhenASequenceThatDoesNotAnimateItStarts) {
    EXPECT_EQ(panel->getOpacity(), 200);
    manager->runAnimationsForSequenceNamed("intro");
    EXPECT_EQ(panel->getOpacity(), 255);
    steps(30);
    // Half a second into the fade, 255 has dropped to about half, 127.
    EXPECT_NEAR(panel->getOpacity(), 127, 2);

    manager->runAnimationsForSequenceNamed("first");
    // "intro" was cut off with the panel near 127, so 200 can only come from restoring the base
    // value, and it must show before any step.
    EXPECT_EQ(panel->getOpacity(), 200);
    steps(30);
    EXPECT_EQ(panel->getOpacity(), 200);
}

TEST_F(TimelineScene, BadgeKeyframePlaysTheNestedScenesTimeline) {
    // The nested scene has a manager of its own, so its running sequence is tracked apart from the
    // outer one.
    QORAnimationManager* nested = QORAnimationManager::fromNode(badge);
    ASSERT_NE(nested, nullptr);
    ASSERT_NE(nested, manager);
    EXPECT_EQ(nested->getRunningSequenceName(), nullptr); // no autoplay

    manager->runAnimationsForSequenceNamed("badge");
    // The keyframe falls at about step 30: nothing plays after 29 steps, and "spin" is running
    // after 31.
    steps(29);
    EXPECT_EQ(nested->getRunningSequenceName(), nullptr);
    steps(2);
    EXPECT_STREQ(nested->getRunningSequenceName(), "spin");
    steps(60);
    EXPECT_FLOAT_EQ(badge->getRotation(), 90);
    EXPECT_EQ(nested->getLastCompletedSequenceName(), "spin");
}

TEST_F(TimelineScene, StoppingReportsTheStopBeforeTheNextSequenceStarts) {
    manager->runAnimationsForSequenceNamedTweenDuration("intro", 0, log.callback());
    steps(10);
    manager->runAnimationsForSequenceNamedTweenDuration("badge", 0, log.callback("badge"));
    // Only the stopped "intro" has reported; the callback labelled "badge" stays silent while its
    // sequence runs.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"callback 2"}));
    // An unknown name leaves the running sequence in place.
    manager->runAnimationsForSequenceNamed("no such sequence");
    EXPECT_STREQ(manager->getRunningSequenceName(), "badge");
}

} // namespace
