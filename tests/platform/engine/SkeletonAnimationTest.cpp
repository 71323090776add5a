/*
 * Plays named animations on numbered tracks and checks which one each track holds, how its time
 * runs and which listener calls come in what order. Time passes only through stepped frames. The
 * fixture's listeners write their lines into one shared list, so comparing that list checks the
 * order as well. The animation also keeps its own log of the requests made to it. A name without a
 * set duration counts as 1 s; "attack" is set to 0.5 s.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;
using namespace enginetest;

namespace {

using Lines = std::vector<std::string>;

class SkeletonAnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        hero = SkeletonAnimation::createWithFile("hero.skel", "hero.atlas");
        hero->setAnimationDuration("attack", 0.5f);
        // Builds a listener for one kind of event. `what` points to a string literal, so the
        // stored listener can use it after SetUp has returned.
        auto note = [this](const char* what) {
            return [this, what](SkeletonAnimation::TrackEntry* e) {
                events.push_back(std::string(what) + " " + e->animationName);
            };
        };
        hero->setStartListener(note("start"));
        hero->setCompleteListener(note("complete"));
        hero->setEndListener(note("end"));
        scene->addChild(hero);
        director->runWithScene(scene);
        steps(1);
    }
    // Whole seconds of frames (60 a second).
    void seconds(float s) { steps(static_cast<int>(s * 60 + 0.5f)); }

    Scene* scene = nullptr;
    SkeletonAnimation* hero = nullptr;
    Lines events;
};

} // namespace

TEST_F(SkeletonAnimationTest, KeepsItsFileNamesWithoutReadingThem) {
    EXPECT_EQ(hero->getSkeletonDataFile(), "hero.skel");
    EXPECT_EQ(hero->getAtlasFile(), "hero.atlas");
    EXPECT_EQ(hero->getCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(hero->getAnimationDuration("anything"), 1.0f);
}

TEST_F(SkeletonAnimationTest, ATrackRecordsItsAnimationLoopAndTime) {
    SkeletonAnimation::TrackEntry* entry = hero->setAnimation(1, "run", true);
    ASSERT_EQ(hero->getCurrent(1), entry);
    seconds(0.5f);
    EXPECT_EQ(entry->animationName, "run");
    EXPECT_TRUE(entry->loop);
    EXPECT_NEAR(entry->time, 0.5f, 1e-4f);
    EXPECT_EQ(hero->getCurrent(0), nullptr);

    // Half speed from here on: 0.5 s so far plus 1 s at 0.5 gives 1.0. The looping track's time is
    // not wrapped back to 0.
    hero->setTimeScale(0.5f);
    seconds(1);
    EXPECT_NEAR(entry->time, 1.0f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, CompletionComesWhenTheDurationPasses) {
    hero->setAnimation(0, "attack", false); // 0.5 s
    hero->setAnimation(1, "run", true);     // 1 s a loop
    seconds(0.4f);
    EXPECT_EQ(events, (Lines{"start attack", "start run"}));
    seconds(0.2f);
    EXPECT_EQ(events, (Lines{"start attack", "start run", "complete attack"}));
    seconds(1.5f); // 2.1 s in all
    EXPECT_EQ(events,
              (Lines{"start attack", "start run", "complete attack", "complete run", "complete run"}));
    // A one-shot animation holds its end and stays on its track.
    ASSERT_NE(hero->getCurrent(0), nullptr);
    EXPECT_EQ(hero->getCurrent(0)->animationName, "attack");
}

// A delay of 0 waits for the end at 0.5 s, a positive one counts from the current animation's
// start, and a negative one counts back from its end: 0.5 - 0.25 = 0.25. Each row looks two frames
// before and two frames after the change.
TEST_F(SkeletonAnimationTest, AQueuedAnimationTakesOverAfterTheCurrentOneOrItsDelay) {
    struct Row {
        const char* name;
        float delay;
        float takesOverAt;
    };
    const Row rows[] = {
        {"after the one-shot", 0, 0.5f},
        {"a delay above 0", 0.2f, 0.2f},
        {"a negative delay overlaps the end", -0.25f, 0.25f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        hero->setAnimation(0, "attack", false);
        hero->addAnimation(0, "idle", true, row.delay);
        EXPECT_EQ(hero->getQueuedCount(0), 1u);
        // Removes lines from the row before, whose "end attack" would otherwise satisfy the search
        // below.
        events.clear();

        seconds(row.takesOverAt - 1.0f / 30);
        EXPECT_EQ(hero->getCurrent(0)->animationName, "attack");
        seconds(1.0f / 15);
        EXPECT_EQ(hero->getCurrent(0)->animationName, "idle");
        EXPECT_EQ(hero->getQueuedCount(0), 0u);
        EXPECT_NE(std::find(events.begin(), events.end(), "end attack"), events.end());
    }
}

TEST_F(SkeletonAnimationTest, AListenerMayStartTheNextAnimationFromItsCall) {
    hero->setCompleteListener([this](SkeletonAnimation::TrackEntry* e) {
        events.push_back("complete " + e->animationName);
        // Replaces the animation whose completion is being reported. The line above is pushed
        // first because this call itself adds "end attack" and "start idle".
        if (e->animationName == "attack") hero->setAnimation(0, "idle", true);
    });
    hero->setAnimation(0, "attack", false);
    seconds(0.6f);
    ASSERT_NE(hero->getCurrent(0), nullptr);
    EXPECT_EQ(hero->getCurrent(0)->animationName, "idle");
    EXPECT_EQ(events, (Lines{"start attack", "complete attack", "end attack", "start idle"}));
}

// No frame is stepped, so no start has been reported, yet clearing reports both ends at once. That
// includes "blink", which was still waiting for its delay.
TEST_F(SkeletonAnimationTest, ClearingEndsEveryTrackAndTheCallsAreRecorded) {
    hero->setAnimation(0, "run", true);
    hero->addAnimation(1, "blink", false, 0.5f);
    hero->setToSetupPose();
    hero->clearTracks();

    EXPECT_EQ(hero->getCurrent(0), nullptr);
    EXPECT_EQ(hero->getCurrent(1), nullptr);
    EXPECT_EQ(events, (Lines{"end run", "end blink"}));
    EXPECT_EQ(hero->getCallLog(), (Lines{"setAnimation 0 run loop", "addAnimation 1 blink once 0.5",
                                         "setToSetupPose", "clearTracks"}));
}

// A named action clears every track first, so "wave" on track 2 goes although "fly" plays on track
// 0. The name "Null" empties the tracks instead of playing anything.
TEST_F(SkeletonAnimationTest, TheSkeletonFrameActionRestartsTheNamedAnimationOrClearsTheTracks) {
    hero->setAnimation(2, "wave", true);
    hero->clearCallLog();
    hero->runAction(SkeletonFrameAction::create({"fly", 0, true}));
    steps(1);
    EXPECT_EQ(hero->getCallLog(), (Lines{"clearTracks", "setToSetupPose", "setAnimation 0 fly loop"}));
    ASSERT_NE(hero->getCurrent(0), nullptr);
    EXPECT_EQ(hero->getCurrent(2), nullptr);

    hero->clearCallLog();
    hero->runAction(SkeletonFrameAction::create({"Null", 0, false}));
    steps(1);
    EXPECT_EQ(hero->getCallLog(), (Lines{"setEmptyAnimations 0"}));
    EXPECT_EQ(hero->getCurrent(0), nullptr); // an empty animation of no length is gone at once
}

TEST_F(SkeletonAnimationTest, ReloadingTheSkeletonDropsTheTracks) {
    hero->setAnimation(0, "run", true);
    hero->reloadSkeleton(1.0f);
    EXPECT_EQ(hero->getCurrent(0), nullptr);
    EXPECT_EQ(hero->getCallLog().back(), "reloadSkeleton hero.skel hero.atlas 1");
}
