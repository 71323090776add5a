/*
 * Checks how the QorWise layer posts events, runs their completions and counts bank references.
 * The sound engine reports ends and finished loads from its own thread, and the layer passes them
 * to the scheduler, which runs them on the engine thread in a later frame. Tests therefore move
 * time with frames(), or finish outstanding bank work with harness::drain() and then run a frame
 * before they look at the result. A post by name loads the bank it needs, while a post by id
 * relies on a bank that is already loaded.
 */
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "support/SoundFixture.h"

using namespace soundengine;
using soundtest::kFrame;
using soundtest::SoundTest;

namespace {

// Starts a layer with a bank of three events of different length, then clears the records of the
// start-up, so that a test counts just its own posts and calls.
class SoundLayerTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        writeInit();
        writeMuteBank();
        // The number is the event's length in seconds: "tick" ends as soon as the clock moves,
        // "hit" after 6 frames and "long" after 60 frames of 1/60 s.
        writeBank("Sfx", {{"hit", 0.1}, {"tick", 0}, {"long", 1.0}});
        layer = start();
        // A fatal failure in SetUp makes googletest skip the test body, so tests may use layer
        // without checking it for null.
        ASSERT_NE(layer, nullptr);
        frames(1); // the start-up's mute events end
        harness::clearPosts();
        harness::clearCalls();
    }

    // Takes the list once into a local, so that begin and end belong to the same container.
    size_t callCount(const std::string& op, const std::string& detail) {
        auto calls = harness::calls();
        return std::count_if(calls.begin(), calls.end(),
                             [&](const harness::Call& c) { return c.op == op && c.detail == detail; });
    }

    QorWise* layer = nullptr;
};

} // namespace

TEST_F(SoundLayerTest, APostByNameLoadsItsBankOnce) {
    EXPECT_EQ(layer->postEvent("hit", true, nullptr), 1);
    EXPECT_EQ(layer->postEvent("tick", true, nullptr), 1);
    EXPECT_EQ(layer->postEvent("hit", true, nullptr), 1);
    EXPECT_EQ(callCount("bank.load", "Sfx.bnk"), 1u);
    auto& items = layer->bankCache().items();
    ASSERT_EQ(items.count("Sfx"), 1u);
    // Three posts leave the count at 1: a post whose bank is already cached does not retain it
    // again.
    EXPECT_EQ(items.at("Sfx").refCount, 1);
    EXPECT_EQ(items.at("Sfx").bankId, idFromName("Sfx"));
    EXPECT_EQ(harness::postedEventNames(), (std::vector<std::string>{"hit", "tick", "hit"}));
    for (const auto& p : harness::posts()) {
        EXPECT_EQ(p.gameObject, 1u);
        // The end-of-event flag is set even though these posts passed no function, because the
        // layer itself needs the end to update its event cache.
        EXPECT_EQ(p.callbackFlags, kCallbackEndOfEvent);
    }
}

TEST_F(SoundLayerTest, ANameNoBankHoldsPostsNothing) {
    bool called = false;
    // The result is 1 although no post is made and the function will not run, so a caller must not
    // wait for the completion on the strength of this value.
    EXPECT_EQ(layer->postEvent("nowhere", true, [&] { called = true; }), 1);
    frames(10);
    EXPECT_TRUE(harness::posts().empty());
    EXPECT_FALSE(called);
}

TEST_F(SoundLayerTest, AnUnforcedRepeatWhilePlayingIsRefused) {
    const uint32_t longId = idFromName("long");
    layer->bankCache().cacheBank("Sfx"); // posts by id need the bank loaded
    std::vector<std::string> done;
    // The three results seen here are 3 for an unforced post that is accepted, 2 for an unforced
    // post refused because the event still plays, and 1 for a forced post.
    EXPECT_EQ(layer->postEvent(longId, 1, false, [&] { done.push_back("first"); }), 3);
    EXPECT_EQ(layer->postEvent(longId, 1, false, [&] { done.push_back("refused"); }), 2);
    // Thirty frames are 0.5 s. The first post runs from 0 to 1.0 s and the forced one from 0.5 to
    // 1.5 s, so the first ends after the second block of 30 frames and the forced one after the
    // third.
    frames(30);
    EXPECT_EQ(layer->postEvent(longId, 1, true, [&] { done.push_back("forced"); }), 1);
    EXPECT_EQ(harness::playingCount("long"), 2u);
    frames(30); // the first ends after 1 s
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    EXPECT_TRUE(layer->eventCache().isPlaying(longId)); // the forced one still plays
    frames(30);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "forced"}));
    EXPECT_FALSE(layer->eventCache().isPlaying(longId));
    EXPECT_EQ(layer->postEvent(longId, 1, false, nullptr), 3);
}

TEST_F(SoundLayerTest, CompletionsRunOnTheEngineThreadAfterThePostHasReturned) {
    bool returned = false;
    bool ranAfterReturn = false;
    std::thread::id ranOn;
    layer->postEvent("tick", true, [&] {
        ranAfterReturn = returned;
        ranOn = std::this_thread::get_id();
    });
    returned = true;

    // The sound engine ends it on its own thread; the completion waits for the engine thread.
    harness::advanceClock(kFrame);
    // A default thread id means that the completion has not run. Moving the clock alone ends the
    // event and leaves one function waiting in the scheduler.
    EXPECT_EQ(ranOn, std::thread::id());
    EXPECT_EQ(director->getScheduler()->pendingFunctionCount(), 1u);
    frames(1);
    EXPECT_TRUE(ranAfterReturn);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_NE(ranOn, harness::callbackThreadId());
    EXPECT_FALSE(layer->eventCache().isPlaying(idFromName("tick")));
}

TEST_F(SoundLayerTest, AnUnforcedRepostFromItsOwnCompletionIsRefused) {
    const uint32_t tickId = idFromName("tick");
    layer->bankCache().cacheBank("Sfx");
    int repost = -1;
    // The completion runs before the event's record is removed, so the unforced post inside it
    // meets its own event as still playing.
    layer->postEvent(tickId, 1, false, [&] { repost = layer->postEvent(tickId, 1, false, nullptr); });
    frames(1);
    EXPECT_EQ(repost, 2); // the event still counts as playing while its completion runs
    EXPECT_FALSE(layer->eventCache().isPlaying(tickId));
    EXPECT_EQ(harness::postedEventNames(), std::vector<std::string>{"tick"});
}

TEST_F(SoundLayerTest, AForcedRepostFromItsOwnCompletionPlaysAgain) {
    const uint32_t tickId = idFromName("tick");
    layer->bankCache().cacheBank("Sfx");
    int runs = 0;
    // The function refers to itself by reference, so it has to outlive the posts that use it. It
    // is a named std::function because a lambda cannot name itself.
    std::function<void()> again = [&] {
        // Runs 1 and 2 post again and run 3 stops, which gives the first post and two reposts,
        // three in all.
        if (++runs < 3) layer->postEvent(tickId, 1, true, again);
    };
    layer->postEvent(tickId, 1, true, again);
    frames(5);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(harness::postedEventNames().size(), 3u);
    EXPECT_FALSE(layer->eventCache().isPlaying(tickId));
}

TEST_F(SoundLayerTest, ARejectedPostIsNotRecordedAndNeverCompletes) {
    // The info file names the event but its bank cannot load.
    writeAsset("Ghost.bnk", "not a bank");
    writeAsset("Ghost.txt", soundtest::infoEvents({"ghost"}));
    // The layer is made anew so that it starts with the Ghost files already in place.
    QorWise::destroyInstance();
    layer = start();
    ASSERT_NE(layer, nullptr);
    harness::clearPosts();

    bool called = false;
    layer->postEvent("ghost", false, [&] { called = true; });
    EXPECT_FALSE(layer->eventCache().isPlaying(idFromName("ghost")));
    EXPECT_EQ(layer->bankCache().items().count("Ghost"), 0u);
    layer->postEvent("ghost", false, nullptr); // tried again, not refused
    frames(10);
    auto posts = harness::posts();
    // Both posts reached the sound engine and got the invalid playing id. Had the first been
    // recorded as playing, the second unforced one would have been refused and the count would be
    // 1.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].playingId, kInvalidPlayingId);
    EXPECT_EQ(posts[1].playingId, kInvalidPlayingId);
    EXPECT_FALSE(called);
    EXPECT_FALSE(layer->eventCache().isPlaying(idFromName("ghost")));
}

TEST_F(SoundLayerTest, StopEventStopsTheMainObjectAndItsCompletionsRun) {
    bool done = false;
    layer->postEvent("long", true, [&] { done = true; });
    // The completion is not expected inside stopEvent() but after the next frame, like that of an
    // event which ends by itself.
    EXPECT_EQ(layer->stopEvent(), Result::Success);
    frames(1);
    EXPECT_TRUE(done);
    // The music from the start plays on the same object, so it is stopped together with "long".
    EXPECT_EQ(harness::playingCount("BGM"), 0u);
    EXPECT_TRUE(layer->eventCache().items().empty());
}

TEST_F(SoundLayerTest, TheLayerRendersTheSoundEngineEveryFrame) {
    EXPECT_TRUE(director->getScheduler()->isUpdateScheduled(layer));
    double before = harness::audioClock();
    frames(6);
    // Six frames of 1/60 s make 0.1 s of audio, so the layer renders once a frame.
    EXPECT_NEAR(harness::audioClock() - before, 0.1, 1e-9);
    EXPECT_EQ(layer->setApplicationName("Merivand"), 10);
}

TEST_F(SoundLayerTest, BackgroundSavesAndSuspendsForegroundWakesUp) {
    EXPECT_EQ(layer->applicationDidEnterBackground(), Result::Success);
    EXPECT_TRUE(harness::isSuspended());
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("_2021_02_27_QorWise"),
              "{\"1\": 1, \"2\": 1}");
    // "tick" has length 0 and would normally be gone after one frame. It still counts as playing
    // after five, and ends in the first frame after the wake-up.
    layer->postEvent("tick", true, nullptr);
    frames(5);
    EXPECT_EQ(harness::playingCount("tick"), 1u); // nothing moves while suspended
    EXPECT_EQ(layer->applicationWillEnterForeground(), Result::Success);
    EXPECT_FALSE(harness::isSuspended());
    frames(1);
    EXPECT_EQ(harness::playingCount("tick"), 0u);
}

// --- bank reference counts -----------------------------------------------------------------

TEST_F(SoundLayerTest, TwoRetainsNeedTwoReleases) {
    EXPECT_EQ(layer->retainBank("Sfx", nullptr), 0);
    EXPECT_EQ(layer->retainBank("Sfx", nullptr), 0);
    EXPECT_EQ(layer->bankCache().items().at("Sfx").refCount, 2);
    EXPECT_EQ(layer->releaseBank("Sfx", nullptr), 0);
    EXPECT_EQ(layer->bankCache().items().count("Sfx"), 1u);
    EXPECT_EQ(callCount("bank.unload", "Sfx.bnk"), 0u);
    // The second release brings the count from 1 to 0, and only then is the bank unloaded and its
    // item removed.
    EXPECT_EQ(layer->releaseBank("Sfx", nullptr), 0);
    EXPECT_EQ(layer->bankCache().items().count("Sfx"), 0u);
    EXPECT_EQ(callCount("bank.unload", "Sfx.bnk"), 1u);
    auto banks = harness::loadedBanks();
    EXPECT_EQ(std::count(banks.begin(), banks.end(), "Sfx"), 0);
}

TEST_F(SoundLayerTest, AnAsynchronousLoadCallsItsFunctionOnTheEngineThread) {
    std::thread::id ranOn;
    // Passing a function makes the load asynchronous. The item is in the cache at once and keeps
    // the function in loaded until the load is done.
    EXPECT_EQ(layer->retainBank("Sfx", [&] { ranOn = std::this_thread::get_id(); }), 0);
    ASSERT_TRUE(static_cast<bool>(layer->bankCache().items().at("Sfx").loaded));
    // Releasing the last reference while the load waits puts the count back.
    EXPECT_EQ(layer->releaseBank("Sfx", nullptr), 0);
    EXPECT_EQ(layer->bankCache().items().at("Sfx").refCount, 1);
    // Draining finishes the load on the sound engine's side. The function is then queued and still
    // needs a frame to run, hence the empty thread id in between.
    harness::drain();
    EXPECT_EQ(ranOn, std::thread::id());
    frames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(static_cast<bool>(layer->bankCache().items().at("Sfx").loaded));
    // A retain of a cached bank never calls its function.
    bool second = false;
    layer->retainBank("Sfx", [&] { second = true; });
    harness::drain();
    frames(1);
    EXPECT_FALSE(second);
    // The retain still counts although its function is not called, so it needs a release of its
    // own.
    EXPECT_EQ(layer->bankCache().items().at("Sfx").refCount, 2);
}

TEST_F(SoundLayerTest, AFailedAsynchronousLoadDropsTheItemWithoutCallingBack) {
    bool called = false;
    layer->retainBank("Missing", [&] { called = true; });
    // The item is cached before the outcome is known. It goes away in the frame that handles the
    // failure, so a cached item is no proof of a loaded bank.
    EXPECT_EQ(layer->bankCache().items().count("Missing"), 1u);
    harness::drain();
    frames(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(layer->bankCache().items().count("Missing"), 0u);
}

TEST_F(SoundLayerTest, AnAsynchronousUnloadWaitsAndRetainsMeanwhileAreLost) {
    layer->retainBank("Sfx", nullptr);
    bool unloaded = false;
    layer->releaseBank("Sfx", [&] { unloaded = true; });
    ASSERT_EQ(layer->bankCache().items().count("Sfx"), 1u);
    // With a function the unload is asynchronous, and the item stays with a count of 0 until it is
    // done. A retain in that time does not raise the count and does not stop the unload.
    EXPECT_EQ(layer->bankCache().items().at("Sfx").refCount, 0);
    layer->retainBank("Sfx", nullptr); // lost
    EXPECT_EQ(layer->bankCache().items().at("Sfx").refCount, 0);
    harness::drain();
    frames(1);
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(layer->bankCache().items().count("Sfx"), 0u);
}

TEST_F(SoundLayerTest, ABankLoadedByLoadBankIsNeverFoundByItsUnload) {
    layer->loadBank("Sfx");
    ASSERT_EQ(layer->bankCache().items().count("Sfx"), 1u);
    // loadBank caches its item with bank id 0, whereas a bank loaded by a post holds the id of its
    // name. The unload does not match such an item, so it stays cached and the function is not
    // called.
    EXPECT_EQ(layer->bankCache().items().at("Sfx").bankId, 0u);
    bool unloaded = false;
    layer->releaseBank("Sfx", [&] { unloaded = true; });
    harness::drain();
    frames(1);
    EXPECT_FALSE(unloaded);
    EXPECT_EQ(layer->bankCache().items().count("Sfx"), 1u);
}

TEST_F(SoundLayerTest, EmptyBankNamesChangeNothing) {
    // An empty name gives 13, while the release of a name that is not cached gives 0. None of
    // these calls, loadBank("") included, reaches the sound engine.
    EXPECT_EQ(layer->retainBank("", nullptr), 13);
    EXPECT_EQ(layer->releaseBank("", nullptr), 13);
    EXPECT_EQ(layer->releaseBank("NotCached", nullptr), 0);
    layer->loadBank("");
    EXPECT_TRUE(harness::calls().empty());
}

TEST_F(SoundLayerTest, ClearingTheBankCacheReleasesEveryBankCompletely) {
    layer->retainBank("Sfx", nullptr);
    layer->retainBank("Sfx", nullptr);
    // Brings in the Mute bank through a post, so the cache holds banks from both routes when it is
    // cleared.
    layer->postEvent("unmuteSFX", true, nullptr);
    ASSERT_GE(layer->bankCache().items().size(), 2u);
    layer->bankCache().clear();
    EXPECT_TRUE(layer->bankCache().items().empty());
    // The count was 2, yet clear() unloads the bank once and does not wait for matching releases.
    EXPECT_EQ(callCount("bank.unload", "Sfx.bnk"), 1u);
    EXPECT_EQ(callCount("bank.unload", "Mute.bnk"), 1u);
}

TEST_F(SoundLayerTest, DestroyingTheLayerDropsPendingCompletionsAndShutsDown) {
    bool called = false;
    layer->postEvent("long", true, [&] { called = true; });
    QorWise::destroyInstance();
    // A hundred frames are about 1.67 s, well past the 1 s length of "long", so a completion that
    // had survived the layer would have run by now.
    frames(100);
    EXPECT_FALSE(called);
    EXPECT_FALSE(isInitialized());
    EXPECT_FALSE(director->getScheduler()->isUpdateScheduled(layer));
}
