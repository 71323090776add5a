/*
 * Drives the sound engine through its public calls and reads the outcome back through the harness.
 * Most engine tests take the same path: write a bank into the scratch asset folder, start the
 * engine, load the bank, post events, then render to move the audio clock until instances end. End
 * callbacks run on the engine's own thread, yet the tests read what they recorded straight after a
 * render, so a render has to return only once its callbacks are done. Asynchronous bank loads need
 * harness::drain() before their results are read.
 */
#include <string>
#include <thread>
#include <vector>

#include "support/SoundEngineFixture.h"

using namespace soundengine;
using soundtest::EndRecorder;
using soundtest::SoundEngineTest;

namespace {

// Seconds of audio time that one render adds: six renders must bring the clock to 0.1.
const double kFrame = 1.0 / 60.0;

// Moves the audio clock by n/60 s. The results are dropped, so a test that expects a render to be
// refused has to call renderAudio() itself.
void renders(int n) {
    for (int i = 0; i < n; ++i)
        renderAudio(true);
}

} // namespace

// --- ids -------------------------------------------------------------------------------------

TEST(SoundEngineIds, IdsAreTheFnv1HashOfTheLowerCasedName) {
    EXPECT_EQ(idFromName("Init"), 1355168291u);
    EXPECT_EQ(idFromName("INIT"), idFromName("init"));
    EXPECT_EQ(idFromName(""), 2166136261u); // the FNV offset basis: nothing hashed
    EXPECT_NE(idFromName("BGM"), idFromName("BGM_IG1"));
}

// --- the bank format -------------------------------------------------------------------------

TEST(SoundEngineBankFile, ReadsEventsWithDurationsAndLoops) {
    std::vector<BankEvent> events;
    std::string error;
    // The CRLF ends, the # line and the blank line must all vanish in parsing: a '\r' left on
    // "loop" or "0.25" would spoil the value. Two events remain, in file order.
    ASSERT_TRUE(
        parseBankFile("soundbank 1\r\n# music\r\nevent BGM loop\r\n\r\nevent hit 0.25\r\n", events, error))
        << error;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "BGM");
    EXPECT_TRUE(events[0].loops());
    EXPECT_EQ(events[1].name, "hit");
    EXPECT_DOUBLE_EQ(events[1].duration, 0.25);
}

TEST(SoundEngineBankFile, WrittenBanksReadBack) {
    // A duration of -1 stands for a loop, while 0 is a real length, so the two must stay distinct
    // through writing and reading.
    std::vector<BankEvent> written{{"a", 1.5}, {"b", -1}, {"c", 0}};
    std::vector<BankEvent> read;
    std::string error;
    ASSERT_TRUE(parseBankFile(writeBankFile(written), read, error)) << error;
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].name, "a");
    EXPECT_DOUBLE_EQ(read[0].duration, 1.5);
    EXPECT_TRUE(read[1].loops());
    EXPECT_DOUBLE_EQ(read[2].duration, 0);
}

// The name becomes the suffix of the generated test's name, so it must be unique and made of
// letters, digits or underscores.
struct BadBank {
    const char* name;
    const char* text;
};

class SoundEngineBadBankFile : public ::testing::TestWithParam<BadBank> {};

// A refusal has two parts, the false result and a non-empty message. What the events vector holds
// afterwards is left open.
TEST_P(SoundEngineBadBankFile, IsRefusedWithAMessage) {
    std::vector<BankEvent> events;
    std::string error;
    EXPECT_FALSE(parseBankFile(GetParam().text, events, error));
    EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundEngineBadBankFile,
                         ::testing::Values(BadBank{"Empty", ""}, BadBank{"NoHeader", "event a 1\n"},
                                           BadBank{"OtherVersion", "soundbank 2\n"},
                                           BadBank{"NegativeDuration", "soundbank 1\nevent a -2\n"},
                                           BadBank{"DurationNotANumber", "soundbank 1\nevent a soon\n"},
                                           BadBank{"MissingDuration", "soundbank 1\nevent a\n"},
                                           BadBank{"UnknownEntry", "soundbank 1\nsound a 1\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- start-up ---------------------------------------------------------------------------------

TEST_F(SoundEngineTest, EachManagerNeedsTheOnesBeforeIt) {
    // SetUp() only resets the harness, so nothing is running here. Since each call below is
    // refused, none of them prepares the ground for the next one.
    StreamManagerSettings stm;
    EXPECT_EQ(streaming::create(stm), nullptr); // no memory manager
    InitSettings init;
    PlatformInitSettings platform;
    EXPECT_EQ(soundengine::init(init, platform), Result::NotInitialized);
    MusicSettings music;
    EXPECT_EQ(music::init(music), Result::NotInitialized);
    DeviceSettings dev;
    EXPECT_EQ(io.init(dev, false), Result::NotInitialized);
    EXPECT_EQ(registerGameObject(1), Result::NotInitialized);
}

TEST_F(SoundEngineTest, TheCallLogKeepsTheOrderAndTheValues) {
    startEngine("banks");
    // The list is exact, so it also pins that fetching default settings leaves no entry in the
    // log. The indices used below follow from it: 2 is the device, 4 the base path, 6 the game
    // object.
    std::vector<std::string> expected{"memory.init", "stream.create", "device.init",    "io.initAndroid",
                                      "io.basePath", "engine.init",   "object.register"};
    EXPECT_EQ(harness::callOps(), expected);
    auto calls = harness::calls();
    EXPECT_EQ(calls[2].detail, "streamCache=0 asyncOpen=0 maxConcurrentIO=8");
    EXPECT_EQ(calls[4].detail, "banks");
    EXPECT_EQ(calls[6].detail, "1 main");
    EXPECT_EQ(harness::platformSettings().activity, &fakeActivity);
}

// Takes WithParamInterface rather than TestWithParam because the fixture already derives from
// ::testing::Test, and a second Test base would be ambiguous.
class SoundEngineFailingStep : public SoundEngineTest, public ::testing::WithParamInterface<harness::Step> {};

// Walks through the whole start-up with one step set to fail. Each expectation reads "succeeds
// unless this is the failing step", so a fault that leaks into a neighbouring call shows up as
// well.
TEST_P(SoundEngineFailingStep, FailsItsCallUntilCleared) {
    using harness::Step;
    const Step step = GetParam();
    harness::failStep(step);
    MemorySettings mem;
    Result memoryResult = memory::init(mem);
    EXPECT_EQ(memoryResult == Result::Success, step != Step::MemoryInit);
    harness::failStep(step, false);
    // Without memory every later call would be refused for that reason, so this case has nothing
    // more to tell.
    if (step == Step::MemoryInit) return;

    harness::failStep(step);
    StreamManagerSettings stm;
    bool stream = streaming::create(stm) != nullptr;
    EXPECT_EQ(stream, step != Step::StreamCreate);
    // With no stream manager the following calls would fail through the missing manager rather
    // than the injected fault. The return after a failed engine init has the same reason.
    if (!stream) return;
    DeviceSettings dev;
    EXPECT_EQ(io.init(dev, false) == Result::Success, step != Step::DeviceInit);
    // Still expected to succeed when the device init just failed: the I/O calls report only their
    // own fault, and the damage surfaces at the bank load below.
    EXPECT_EQ(io.initAndroidIO(&fakeJavaVM, &fakeActivity) == Result::Success, step != Step::AndroidIO);
    EXPECT_EQ(io.setBasePath("") == Result::Success, step != Step::BasePath);
    EXPECT_EQ(streaming::setCurrentLanguage("English(US)") == Result::Success, step != Step::SetLanguage);
    InitSettings init;
    PlatformInitSettings platform;
    Result engine = soundengine::init(init, platform);
    EXPECT_EQ(engine == Result::Success, step != Step::EngineInit);
    if (engine != Result::Success) return;
    MusicSettings music;
    EXPECT_EQ(music::init(music) == Result::Success, step != Step::MusicInit);
    SpatialAudioSettings spatialSettings;
    EXPECT_EQ(spatial::init(spatialSettings) == Result::Success, step != Step::SpatialInit);
    Result reg = registerGameObject(1, "Listener");
    EXPECT_EQ(reg == Result::Success, step != Step::RegisterGameObject);
    // Object 1 exists only if its registration succeeded, so the default listener is not tried
    // otherwise.
    if (reg == Result::Success) {
        GameObjectId one = 1;
        EXPECT_EQ(setDefaultListeners(&one, 1) == Result::Success, step != Step::SetDefaultListeners);
    }
    writeBank("Init.bnk", {});
    BankId id = 0;
    Result load = loadBank("Init.bnk", id);
    // A fault in any of these three leaves the bank unreadable. Nine of the twelve steps get this
    // far, and four of them must fail the load: these three and LoadBank itself.
    bool ioBroken = step == Step::DeviceInit || step == Step::AndroidIO || step == Step::BasePath;
    EXPECT_EQ(load == Result::Success, step != Step::LoadBank && !ioBroken) << resultName(load);
}

// A new harness::Step is tested only once it is listed here, and it also needs its own expectation
// in the test body.
INSTANTIATE_TEST_SUITE_P(Steps, SoundEngineFailingStep,
                         ::testing::Values(harness::Step::MemoryInit, harness::Step::StreamCreate,
                                           harness::Step::DeviceInit, harness::Step::AndroidIO,
                                           harness::Step::BasePath, harness::Step::EngineInit,
                                           harness::Step::MusicInit, harness::Step::SpatialInit,
                                           harness::Step::SetLanguage, harness::Step::RegisterGameObject,
                                           harness::Step::SetDefaultListeners, harness::Step::LoadBank),
                         [](const auto& info) { return std::string(harness::stepName(info.param)); });

// --- banks ---------------------------------------------------------------------------------

TEST_F(SoundEngineTest, ABankLoadsOnlyWhenItsFileIsUnderTheBasePath) {
    writeBank("Init.bnk", {}, "banks");
    writeBank("Loose.bnk", {});
    startEngine("banks");
    BankId id = 0;
    EXPECT_EQ(loadBank("Init.bnk", id), Result::Success);
    // The same number as idFromName("Init"): the bank's id comes from the file name without its
    // extension.
    EXPECT_EQ(id, 1355168291u);
    // Loose.bnk lies in the asset root, one level above the base path, and the loader must not
    // fall back to it.
    EXPECT_EQ(loadBank("Loose.bnk", id), Result::FileNotFound);
    // A repeated load is reported and does not add a second entry to the list of loaded banks.
    EXPECT_EQ(loadBank("Init.bnk", id), Result::BankAlreadyLoaded);
    EXPECT_EQ(harness::loadedBanks(), std::vector<std::string>{"Init"});
}

TEST_F(SoundEngineTest, AnAbsoluteBasePathIsTakenAsItIs) {
    writeBank("Init.bnk", {}, "abs");
    // With the root pointing nowhere, the load can succeed only if the absolute path is not joined
    // to it. The fixture's assets string still names the real folder, so writing and clean-up are
    // unaffected.
    setAssetRoot("/nonexistent/");
    startEngine(assets + "abs");
    BankId id = 0;
    EXPECT_EQ(loadBank("Init.bnk", id), Result::Success);
}

TEST_F(SoundEngineTest, AFileThatIsNotABankDoesNotLoad) {
    // The file exists and can be read, which is why the answer is InvalidFile and not
    // FileNotFound.
    writeFile("Broken.bnk", "RIFF....");
    startEngine();
    BankId id = 0;
    EXPECT_EQ(loadBank("Broken.bnk", id), Result::InvalidFile);
    EXPECT_TRUE(harness::loadedBanks().empty());
}

TEST_F(SoundEngineTest, WithoutAndroidIONothingIsRead) {
    writeBank("Init.bnk", {});
    startEngine();
    // startEngine() has already set up Android I/O successfully. The refused call takes that setup
    // away again, as the failed load below shows.
    EXPECT_EQ(io.initAndroidIO(nullptr, &fakeActivity), Result::InvalidParameter);
    BankId id = 0;
    EXPECT_EQ(loadBank("Init.bnk", id), Result::FileNotFound);
}

TEST_F(SoundEngineTest, AsynchronousLoadsCallBackOnTheEngineThreadWithTheirResult) {
    writeBank("Sfx.bnk", {{"hit", 0.1}});
    startEngine();
    // Filled on the engine's thread without a lock, so the test may read it only after drain().
    // The cookie is its address, so it must also outlive every pending callback.
    struct Seen {
        std::vector<std::pair<BankId, Result>> results;
        std::vector<std::thread::id> threads;
    } seen;
    auto callback = [](BankId id, Result r, void* cookie) {
        auto* s = static_cast<Seen*>(cookie);
        s->results.push_back({id, r});
        s->threads.push_back(std::this_thread::get_id());
    };
    BankId id = 0;
    ASSERT_EQ(loadBankAsync("Sfx.bnk", callback, &seen, id), Result::Success);
    // Success here means only that the request was accepted. The missing file is reported later,
    // through the callback.
    ASSERT_EQ(loadBankAsync("Missing.bnk", callback, &seen, id), Result::Success);
    harness::drain();
    ASSERT_EQ(seen.results.size(), 2u);
    EXPECT_EQ(seen.results[0], std::make_pair(idFromName("Sfx"), Result::Success));
    EXPECT_EQ(seen.results[1], std::make_pair(idFromName("Missing"), Result::FileNotFound));
    EXPECT_EQ(seen.threads[0], harness::callbackThreadId());
    EXPECT_NE(seen.threads[0], std::this_thread::get_id());

    ASSERT_EQ(unloadBankAsync("Sfx.bnk", callback, &seen), Result::Success);
    harness::drain();
    ASSERT_EQ(seen.results.size(), 3u);
    EXPECT_EQ(seen.results[2], std::make_pair(idFromName("Sfx"), Result::Success));
    EXPECT_TRUE(harness::loadedBanks().empty());
    // The asynchronous unload has already removed the bank, so a second unload finds no such id.
    EXPECT_EQ(unloadBank("Sfx.bnk"), Result::IdNotFound);
}

// --- events ----------------------------------------------------------------------------------

TEST_F(SoundEngineTest, PostsAreRejectedWithIdZero) {
    writeBank("Sfx.bnk", {{"hit", 0.1}});
    startEngine();
    BankId id = 0;
    ASSERT_EQ(loadBank("Sfx.bnk", id), Result::Success);
    EXPECT_EQ(postEvent("nothing", 1), kInvalidPlayingId);         // no loaded bank holds it
    EXPECT_EQ(postEvent("hit", 77), kInvalidPlayingId);            // not a registered object
    EXPECT_NE(postEvent(idFromName("HIT"), 1), kInvalidPlayingId); // by id, any case
    auto posts = harness::posts();
    // Rejected posts are recorded too, while postedEventNames() lists only accepted ones. The
    // third was posted by id, yet its record carries the name as the bank spells it.
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0].eventName, "nothing");
    EXPECT_EQ(posts[2].eventName, "hit");
    EXPECT_EQ(harness::postedEventNames(), std::vector<std::string>{"hit"});
}

TEST_F(SoundEngineTest, APostWhileTheEngineIsDownIsRejected) {
    // SetUp() does not start the engine, so neither call has anything to work on.
    EXPECT_EQ(postEvent("hit", 1), kInvalidPlayingId);
    EXPECT_EQ(renderAudio(true), Result::NotInitialized);
}

TEST_F(SoundEngineTest, TheRecordsKeepTheLatestCallsAndPostsInOrderOnceTheyWrap) {
    const std::string longName = "hit_with_a_name_longer_than_a_short_text_" + std::string(20, 'x');
    writeBank("Sfx.bnk", {{"hit", 0.1}, {longName, 0.1}});
    startEngine();
    BankId id = 0;
    ASSERT_EQ(loadBank("Sfx.bnk", id), Result::Success);
    // Five more than the record holds, so the five oldest posts must drop out.
    const size_t total = harness::kKeptRecords + 5;
    auto nameOf = [&](size_t i) { return i % 2 ? longName : std::string("hit"); };
    for (size_t i = 0; i < total; ++i)
        postEvent(nameOf(i).c_str(), i % 3 ? 1 : 99); // 99: not registered, rejected
    // Counts every post made, including the rejected ones and those no longer kept.
    EXPECT_EQ(harness::postCount(), total);
    auto posts = harness::posts();
    ASSERT_EQ(posts.size(), harness::kKeptRecords);
    for (size_t k : {size_t(0), size_t(1), harness::kKeptRecords - 1}) {
        // Turns a position in the kept records into the number of the post. The oldest kept, k =
        // 0, is post 5: the long name on object 1. Reading the storage without regard to the wrap
        // could give post 0 instead, "hit" on object 99.
        const size_t i = total - harness::kKeptRecords + k;
        EXPECT_EQ(posts[k].eventName, nameOf(i)) << k;
        EXPECT_EQ(posts[k].gameObject, i % 3 ? 1u : 99u) << k;
        EXPECT_EQ(posts[k].playingId == kInvalidPlayingId, i % 3 == 0) << k;
    }
    auto calls = harness::calls();
    ASSERT_EQ(calls.size(), harness::kKeptRecords);
    EXPECT_EQ(calls.back().op, "event.post");
    EXPECT_EQ(calls.back().detail, nameOf(total - 1) + " on " + ((total - 1) % 3 ? "1" : "99"));
    EXPECT_EQ(calls.back().result, (total - 1) % 3 ? Result::Success : Result::Fail);

    // A cursor into the numbering of all posts. The call returns the accepted names from that
    // number on and moves the cursor to the total, so repeated calls deliver each post once.
    uint64_t seen = total - 4;
    std::vector<std::string> expected;
    for (size_t i = total - 4; i < total; ++i)
        if (i % 3) expected.push_back(nameOf(i));
    EXPECT_EQ(harness::postedEventNamesSince(seen), expected);
    EXPECT_EQ(seen, total);

    // A text longer than a record's own room is kept whole.
    const std::string objectName(300, 'o');
    registerGameObject(5, objectName.c_str());
    EXPECT_EQ(harness::calls().back().detail, "5 " + objectName);
    postEvent("hit", 1);
    // A short text logged after the long one must come out alone, with no remains of it.
    EXPECT_EQ(harness::calls().back().detail, "hit on 1");
}

TEST_F(SoundEngineTest, InstancesEndWhenTheirDurationHasPassedOnTheAudioClock) {
    writeBank("Sfx.bnk", {{"hit", 0.1}, {"tick", 0}});
    startEngine();
    BankId id = 0;
    ASSERT_EQ(loadBank("Sfx.bnk", id), Result::Success);
    EndRecorder recorder;
    EndRecorder::current = &recorder;
    PlayingId hit = postEvent("hit", 1, kCallbackEndOfEvent, &EndRecorder::callback, &recorder);
    // The null cookie does not matter to the recorder, which is found through
    // EndRecorder::current.
    PlayingId tick = postEvent("tick", 1, kCallbackEndOfEvent, &EndRecorder::callback, nullptr);
    PlayingId quiet = postEvent("hit", 1); // asked for no callback
    ASSERT_NE(hit, kInvalidPlayingId);
    EXPECT_TRUE(recorder.ends.empty()); // nothing ends before a render
    renders(1);
    ASSERT_EQ(recorder.ends.size(), 1u);
    // A duration of 0 has already passed at the first render, but not at the post itself.
    EXPECT_EQ(recorder.ends[0].playingId, tick);
    renders(4);
    EXPECT_EQ(recorder.ends.size(), 1u);
    // Five frames make about 0.083 s, short of 0.1, so both hits still play, including the one
    // posted without a callback.
    EXPECT_EQ(harness::playingCount("hit"), 2u);
    renders(1); // six frames of 1/60 s reach 0.1 s
    ASSERT_EQ(recorder.ends.size(), 2u);
    EXPECT_EQ(recorder.ends[1].playingId, hit);
    EXPECT_EQ(recorder.ends[1].eventId, idFromName("hit"));
    EXPECT_EQ(recorder.ends[1].gameObject, 1u);
    EXPECT_EQ(recorder.ends[1].cookie, &recorder);
    EXPECT_EQ(recorder.threads[1], harness::callbackThreadId());
    EXPECT_NE(recorder.threads[1], std::this_thread::get_id());
    // The hit without a callback has ended as well, although only tick and the first hit were
    // recorded.
    EXPECT_EQ(harness::playingCount("hit"), 0u);
    (void)quiet;
    EXPECT_NEAR(harness::audioClock(), 6 * kFrame, 1e-12);
}

TEST_F(SoundEngineTest, LoopsPlayUntilStoppedAndStoppingStillCallsBack) {
    writeBank("Music.bnk", {{"BGM", -1}});
    startEngine();
    // A second object playing the same loop shows that stopAll(1) spares the others.
    ASSERT_EQ(registerGameObject(2), Result::Success);
    BankId id = 0;
    ASSERT_EQ(loadBank("Music.bnk", id), Result::Success);
    EndRecorder recorder;
    EndRecorder::current = &recorder;
    postEvent("BGM", 1, kCallbackEndOfEvent, &EndRecorder::callback, nullptr);
    postEvent("BGM", 2, kCallbackEndOfEvent, &EndRecorder::callback, nullptr);
    // An hour of audio time does not end a loop; only a stop does.
    harness::advanceClock(3600);
    EXPECT_TRUE(recorder.ends.empty());
    EXPECT_EQ(stopAll(1), Result::Success);
    EXPECT_TRUE(recorder.ends.empty()); // the stop takes effect at the next render
    renders(1);
    ASSERT_EQ(recorder.ends.size(), 1u);
    EXPECT_EQ(recorder.ends[0].gameObject, 1u);
    EXPECT_EQ(harness::playingCount("BGM"), 1u);
}

TEST_F(SoundEngineTest, WhileSuspendedTheClockStandsStill) {
    writeBank("Sfx.bnk", {{"hit", 0.1}});
    startEngine();
    BankId id = 0;
    ASSERT_EQ(loadBank("Sfx.bnk", id), Result::Success);
    postEvent("hit", 1);
    ASSERT_EQ(suspend(false), Result::Success);
    EXPECT_TRUE(harness::isSuspended());
    // Thirty frames would be 0.5 s, five times the length of the hit, if the clock were running.
    renders(30);
    EXPECT_EQ(harness::audioClock(), 0);
    EXPECT_EQ(harness::playingCount("hit"), 1u);
    ASSERT_EQ(wakeUpFromSuspend(), Result::Success);
    EXPECT_FALSE(harness::isSuspended());
    // None of the 0.1 s was used up while suspended, so all six frames are still needed.
    renders(6);
    EXPECT_EQ(harness::playingCount("hit"), 0u);
}

TEST_F(SoundEngineTest, UnregisteringAnObjectStopsItsSoundsAndDropsItAsAListener) {
    writeBank("Sfx.bnk", {{"hum", -1}});
    startEngine();
    ASSERT_EQ(registerGameObject(9), Result::Success);
    ASSERT_EQ(addListener(9, 1), Result::Success);
    EXPECT_EQ(harness::listenersOf(9), std::vector<GameObjectId>{1});
    BankId id = 0;
    ASSERT_EQ(loadBank("Sfx.bnk", id), Result::Success);
    EndRecorder recorder;
    EndRecorder::current = &recorder;
    postEvent("hum", 9, kCallbackEndOfEvent, &EndRecorder::callback, nullptr);
    Transform t;
    t.set({0, 1, 0}, {0, 0, 1}, {3, 4, 0});
    ASSERT_EQ(setPosition(9, t), Result::Success);
    EXPECT_EQ(harness::positionOf(9).position.y, 4);
    ASSERT_EQ(removeListener(9, 1), Result::Success);
    ASSERT_EQ(unregisterGameObject(9), Result::Success);
    EXPECT_FALSE(harness::isRegistered(9));
    EXPECT_EQ(setPosition(9, t), Result::IdNotFound);
    EXPECT_EQ(unregisterGameObject(9), Result::IdNotFound);
    // Unregistering behaves like a stop: the endless sound ends, with its callback, at the next
    // render.
    renders(1);
    EXPECT_EQ(recorder.ends.size(), 1u);
}

TEST_F(SoundEngineTest, GameObjectZeroIsNoObject) {
    startEngine();
    // The reserved id gives InvalidId, unlike an ordinary id that is not registered, which gives
    // IdNotFound.
    EXPECT_EQ(registerGameObject(kInvalidGameObject), Result::InvalidId);
}

TEST_F(SoundEngineTest, SwitchesStatesAndParametersAreKept) {
    startEngine();
    EXPECT_EQ(setSwitch("Music_Scene", "InBattle", 1), Result::Success);
    // Object 5 was never registered. The refused switch must not be stored either, hence the empty
    // value read back below.
    EXPECT_EQ(setSwitch("Music_Scene", "InBattle", 5), Result::IdNotFound);
    EXPECT_EQ(setState("Game_State", "Paused"), Result::Success);
    EXPECT_EQ(setParameter("Engine_RPM", 0.5f, 1, 0, kCurveLinear, false), Result::Success);
    EXPECT_EQ(harness::switchOf(1, "Music_Scene"), "InBattle");
    EXPECT_EQ(harness::switchOf(5, "Music_Scene"), "");
    EXPECT_EQ(harness::stateOf("Game_State"), "Paused");
    EXPECT_TRUE(harness::hasParameter(1, "Engine_RPM"));
    EXPECT_FLOAT_EQ(harness::parameterOf(1, "Engine_RPM"), 0.5f);
    // Still the last entry after the reads above, so the harness queries do not log themselves.
    // The curve is logged as its number.
    EXPECT_EQ(harness::calls().back().detail, "Engine_RPM=0.5 on 1 ms=0 curve=4 bypass=0");
}

TEST_F(SoundEngineTest, TermForgetsEverythingWithoutCallingBack) {
    writeBank("Sfx.bnk", {{"hit", 0.1}});
    startEngine();
    BankId id = 0;
    ASSERT_EQ(loadBank("Sfx.bnk", id), Result::Success);
    EndRecorder recorder;
    EndRecorder::current = &recorder;
    postEvent("hit", 1, kCallbackEndOfEvent, &EndRecorder::callback, nullptr);
    // TearDown() calls term() again, so it has to accept an engine that is already down.
    soundengine::term();
    EXPECT_FALSE(isInitialized());
    EXPECT_TRUE(harness::loadedBanks().empty());
    EXPECT_TRUE(harness::registeredObjects().empty());
    // One second would outlast the 0.1 s hit, so silence here means the instance was dropped and
    // not merely still playing.
    harness::advanceClock(1);
    EXPECT_TRUE(recorder.ends.empty());
}

TEST_F(SoundEngineTest, ACallbackMayCallTheEngineAgain) {
    writeBank("Sfx.bnk", {{"hit", 0}});
    startEngine();
    BankId id = 0;
    ASSERT_EQ(loadBank("Sfx.bnk", id), Result::Success);
    // The callback is a lambda without captures, so its result has to leave through a static. It
    // is reset before use because a static keeps its value when the test is repeated in one
    // process.
    static PlayingId reposted;
    reposted = kInvalidPlayingId;
    postEvent(
        "hit", 1, kCallbackEndOfEvent,
        [](uint32_t, EventCallbackInfo* info) {
            // Posted without a callback, so the new instance does not trigger another round when
            // it ends.
            reposted = postEvent(info->eventId, info->gameObject);
            renderAudio(true); // from the callback thread: must not wait on itself
        },
        nullptr);
    // This thread is waiting in the render while the callback posts and renders. An engine that
    // held a lock across callbacks, or waited for its own thread, would hang here.
    renders(1);
    EXPECT_NE(reposted, kInvalidPlayingId);
}
