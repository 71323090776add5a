/*
 * Drives the sound engine's start-up, update and shutdown through hmq::wwise, HmqWwise and the
 * QorWise layer, against a harness that records the calls made as op, detail and result. A test
 * first writes its bank files and sets the Java provider or a failing step, then starts, then
 * compares the recorded calls, the log and the engine state. That order matters, because the start
 * reads those settings while it runs. Two parameterised suites cover failed steps and error buffer
 * lengths, and the last tests cover shutdown order, rendering and the default Java provider.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "host_support/JavaSide.h"
#include "support/SoundFixture.h"

using namespace soundengine;
using harness::Step;
using soundtest::SoundTest;

namespace {

// The list is compared as a whole with the recorded ops, so an extra, missing or swapped call
// fails the test. A new start-up step therefore needs its op added here at the right place.
std::vector<std::string> startUpOps() {
    return {"io.initAndroid", "memory.init",     "stream.create",   "device.init",       "engine.init",
            "music.init",     "spatial.init",    "object.register", "listeners.default", "output.get",
            "io.basePath",    "stream.language", "bank.load"};
}

// Returns a copy of the first recorded call with this op. If an op is recorded twice, the later
// one is not seen.
harness::Call callNamed(const std::string& op) {
    for (const auto& c : harness::calls())
        if (c.op == op) return c;
    // With no match the result is an empty Call, so a comparison of its detail shows up as an
    // ordinary failed check instead of a crash.
    return {};
}

} // namespace

TEST_F(SoundTest, StartUpReachesTheSoundEngineInOrderWithItsValues) {
    writeInit();
    // The folder is passed without the last character of assets, and the io.basePath check below
    // expects exactly that shortened text. The temporary string lives until the whole check has
    // run, so the pointer from c_str() stays valid during initialize.
    ASSERT_EQ(hmq::wwise::initialize(nullptr, assets.substr(0, assets.size() - 1).c_str()),
              hmq::wwise::kInitStarted);

    EXPECT_EQ(harness::callOps(), startUpOps());
    EXPECT_EQ(callNamed("io.initAndroid").detail, "javaVM=set activity=set");
    EXPECT_EQ(callNamed("device.init").detail, "streamCache=1 asyncOpen=0 maxConcurrentIO=8");
    EXPECT_EQ(callNamed("object.register").detail, "1 Listener (Default)");
    EXPECT_EQ(callNamed("listeners.default").detail, "1");
    // The shareset is recorded as the decimal id of the name "System", not as the name.
    EXPECT_EQ(callNamed("output.get").detail,
              "shareset=" + std::to_string(idFromName("System")) + " device=0");
    EXPECT_EQ(callNamed("io.basePath").detail, assets.substr(0, assets.size() - 1));
    EXPECT_EQ(callNamed("stream.language").detail, "English(US)");
    EXPECT_EQ(callNamed("bank.load").detail, "Init.bnk");
    // Results are checked one by one because the order check above compares op names and would
    // pass even if a step had failed. The op is added to the message to tell which one did.
    for (const auto& c : harness::calls())
        EXPECT_EQ(c.result, Result::Success) << c.op;

    EXPECT_EQ(harness::platformSettings().javaVM, &fakeJavaVM);
    EXPECT_EQ(harness::platformSettings().activity, &fakeActivity);
    EXPECT_TRUE(harness::deviceSettings().useStreamCache);
    SpatialAudioSettings spatial = harness::spatialSettings();
    EXPECT_EQ(spatial.maxPropagationDepth, 8u);
    // 0xB is binary 1011, so bits 0, 1 and 3 are set and bit 2 is clear.
    EXPECT_EQ(spatial.diffractionFlags, 0xBu);
    EXPECT_FLOAT_EQ(spatial.diffractionShadowAttenuation, 1.0f);
    EXPECT_FLOAT_EQ(spatial.diffractionShadowDegrees, 30.0f);
    EXPECT_FLOAT_EQ(spatial.movementThreshold, 1.0f);
    EXPECT_EQ(spatial.primaryRays, 100u);
    EXPECT_EQ(spatial.maxReflectionOrder, 1u);
    EXPECT_FLOAT_EQ(spatial.maxPathLength, 10000.0f);
    EXPECT_TRUE(spatial.enableDiffractionOnReflectors && spatial.enableDirectPathDiffraction &&
                spatial.enableTransmission);
    EXPECT_EQ(harness::defaultListeners(), std::vector<GameObjectId>{1});
    EXPECT_EQ(harness::objectName(1), "Listener (Default)");
    EXPECT_EQ(harness::currentLanguage(), "English(US)");
    EXPECT_EQ(harness::loadedBanks(), std::vector<std::string>{"Init"});
    // The stored device id must equal the one computed from the same shareset and device 0 that
    // output.get recorded.
    EXPECT_EQ(HmqWwise::GetInstance()->outputDeviceId(), getOutputId(idFromName("System"), 0));
}

TEST_F(SoundTest, TheSoundLayerHandsTheInitBankFolderToTheStartUp) {
    writeInit();
    // Here the start goes through the layer, not through initialize, so the base path checked next
    // is the one the layer worked out itself.
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(callNamed("io.basePath").detail, assets.substr(0, assets.size() - 1));
    EXPECT_TRUE(isInitialized());
    EXPECT_TRUE(logs->contains("getResourceDirForWwiseAndroidIO:" + assets.substr(0, assets.size() - 1)));
}

// One failing start-up step with its expected traces. The step made to fail and the op that
// reports it can differ: with Step::AndroidIO the start goes on until bank.load, which then fails
// for Init.bnk.
struct FailingStart {
    const char* name;
    Step step;
    const char* lastOp; // the call that failed
    const char* logged; // the step named in the log
};

class SoundStartFailure : public SoundTest, public ::testing::WithParamInterface<FailingStart> {};

TEST_P(SoundStartFailure, LeavesTheEngineDownTheLayerNoneAndTheProcessAlive) {
    writeInit();
    // With the mute bank in place, the empty event list checked further down comes from the failed
    // start and not from missing content.
    writeMuteBank();
    // Must come before start(), which runs the steps at once.
    harness::failStep(GetParam().step);

    EXPECT_EQ(start(), nullptr);
    EXPECT_EQ(QorWise::QW, nullptr);
    auto ops = harness::callOps();
    // An empty list stops the test here, before the search and the index taken from it.
    ASSERT_FALSE(ops.empty());
    auto failed = std::find(ops.begin(), ops.end(), GetParam().lastOp);
    ASSERT_NE(failed, ops.end()) << GetParam().lastOp;
    // callOps() and calls() list the same calls in the same order, so the position found in one is
    // used as the index into the other.
    EXPECT_NE(harness::calls()[failed - ops.begin()].result, Result::Success);
    EXPECT_TRUE(logs->contains(std::string("【Wwise】start-up failed at ") + GetParam().logged))
        << GetParam().logged;

    // Down again: nothing stays started.
    EXPECT_FALSE(isInitialized());
    EXPECT_EQ(streaming::get(), nullptr);
    EXPECT_FALSE(memory::isInitialized());
    EXPECT_FALSE(harness::isMusicInitialized());
    EXPECT_FALSE(harness::hasStreamingDevice());
    EXPECT_TRUE(harness::postedEventNames().empty());

    // Later asks neither start it again nor crash.
    harness::failStep(GetParam().step, false);
    // The step works again by now, so a second attempt to start would succeed and add calls. An
    // unchanged count shows that getInstance() did not try.
    size_t callsBefore = harness::calls().size();
    EXPECT_EQ(QorWise::getInstance(), nullptr);
    EXPECT_EQ(harness::calls().size(), callsBefore);
    // Frames still run after a failed start, so nothing scheduled may depend on the missing layer.
    frames(3);
}

// The name field becomes the last part of the test name, so it must be unique in the list and hold
// only characters that googletest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Steps, SoundStartFailure,
    ::testing::Values(FailingStart{"MemoryManager", Step::MemoryInit, "memory.init", "the memory manager"},
                      FailingStart{"StreamManager", Step::StreamCreate, "stream.create",
                                   "the stream manager"},
                      FailingStart{"IODevice", Step::DeviceInit, "device.init", "the I/O device"},
                      FailingStart{"SoundEngine", Step::EngineInit, "engine.init", "the sound engine"},
                      FailingStart{"MusicEngine", Step::MusicInit, "music.init", "the music engine"},
                      FailingStart{"SpatialAudio", Step::SpatialInit, "spatial.init", "spatial audio"},
                      FailingStart{"Listener", Step::RegisterGameObject, "object.register", "the listener"},
                      FailingStart{"DefaultListener", Step::SetDefaultListeners, "listeners.default",
                                   "the default listener"},
                      FailingStart{"Language", Step::SetLanguage, "stream.language", "the language"},
                      FailingStart{"InitBank", Step::LoadBank, "bank.load", "Init.bnk"},
                      // The file I/O without Android access or base path cannot read Init.bnk.
                      FailingStart{"AndroidIO", Step::AndroidIO, "bank.load", "Init.bnk"},
                      FailingStart{"BasePath", Step::BasePath, "bank.load", "Init.bnk"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, AMissingInitBankLeavesTheEngineDownAndTheLayerNone) {
    writeMuteBank(); // no Init.bnk
    EXPECT_EQ(start(), nullptr);
    // The log line carries the step and the result name, which tells a missing file from other
    // failures of the same step.
    EXPECT_TRUE(logs->contains("【Wwise】start-up failed at Init.bnk: FileNotFound"));
    EXPECT_FALSE(isInitialized());
    EXPECT_FALSE(memory::isInitialized());
}

TEST_F(SoundTest, WithoutAJavaSideNothingStartsAndTheLayerStillExists) {
    writeInit();
    writeMuteBank();
    // An empty JavaSide makes initialize return its own code before the first engine call. This is
    // not treated like a failed step: the layer still comes into being below, while a failed step
    // leaves it null.
    hmq::wwise::setJavaSideProvider([] { return hmq::wwise::JavaSide{}; });
    EXPECT_EQ(hmq::wwise::initialize(nullptr, ""), hmq::wwise::kInitNoJavaSide);
    EXPECT_TRUE(harness::calls().empty()); // nothing reached the sound engine

    QorWise* layer = start();
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(isInitialized());
    // The return value is 1 even though no event reaches the engine, so callers cannot use it to
    // tell whether something plays.
    EXPECT_EQ(layer->postEvent("unmuteSFX", true, nullptr), 1);
    EXPECT_TRUE(harness::postedEventNames().empty());
    EXPECT_FALSE(layer->eventCache().isPlaying(idFromName("BGM"))); // rejected posts are not recorded
    frames(3);
}

TEST_F(SoundTest, ANullActivityMeansNoJavaSide) {
    writeInit();
    // The Java VM alone is not enough: with a null activity the start is given up before the
    // engine is called.
    hmq::wwise::setJavaSideProvider([this] { return hmq::wwise::JavaSide{&fakeJavaVM, nullptr}; });
    EXPECT_EQ(hmq::wwise::initialize(nullptr, ""), hmq::wwise::kInitNoJavaSide);
    EXPECT_TRUE(harness::calls().empty());
    EXPECT_TRUE(logs->contains("【Wwise】no activity object from the Java side"));
    EXPECT_FALSE(isInitialized());
}

TEST_F(SoundTest, GetInstanceIsOneInstanceWhoseListenerIsAlwaysOne) {
    HmqWwise* first = HmqWwise::GetInstance();
    EXPECT_EQ(HmqWwise::GetInstance(), first);
    EXPECT_EQ(first->listenerId(), 1u);
    EXPECT_EQ(first->GetDefaultAudioDeviceSharesetId(), idFromName("System"));
    EXPECT_EQ(first->GetDefaultAudioDeviceId(), 0u);
    EXPECT_EQ(first->GetSupportedAudioDeviceSharesets().size(), 1u);
    EXPECT_STREQ(first->GetSupportedAudioDeviceSharesets()[0], "System");
}

// A buffer length passed to innerInit and the text expected in the buffer afterwards.
struct ErrorBuffer {
    const char* name;
    unsigned int length;
    const char* expected;
};

class SoundStreamError : public SoundTest, public ::testing::WithParamInterface<ErrorBuffer> {};

TEST_P(SoundStreamError, TheMessageIsCutToTheBufferAndToThirtyOneCharacters) {
    harness::failStep(Step::StreamCreate);
    char buffer[64];
    // The filler tells an untouched buffer from one that was set to an empty string. The zero in
    // the last byte keeps the string comparison inside the array if nothing else ends the text.
    std::memset(buffer, 'x', sizeof buffer);
    buffer[63] = '\0';
    MemorySettings mem;
    StreamManagerSettings stm;
    DeviceSettings dev;
    InitSettings init;
    PlatformInitSettings platform;
    MusicSettings music;
    HmqWwise* wwise = HmqWwise::GetInstance();
    wwise->GetDefaultSettings(mem, stm, dev, init, platform, music);
    // The length counts the ending zero. With 10, nine characters fit and the text is "AK::Strea";
    // with 1 only the zero fits; with 64 the 30 characters of the message fit whole.
    EXPECT_EQ(wwise->innerInit(mem, stm, dev, init, platform, music, buffer, GetParam().length), 0);
    // A length of 0 means that not even an ending zero may be written, so the filler must still be
    // there.
    if (GetParam().length == 0)
        EXPECT_EQ(buffer[0], 'x');
    else
        EXPECT_STREQ(buffer, GetParam().expected);
    // The memory manager starts before the stream manager, so it was already up when the stream
    // step failed. The explicit terminate ends this partial start before the next case.
    wwise->TerminateWwise();
}

INSTANTIATE_TEST_SUITE_P(Lengths, SoundStreamError,
                         ::testing::Values(ErrorBuffer{"None", 0, ""}, ErrorBuffer{"One", 1, ""},
                                           ErrorBuffer{"Ten", 10, "AK::Strea"},
                                           ErrorBuffer{"Large", 64, "AK::StreamMgr::Create() failed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, TerminateShutsEverythingDownInOrder) {
    writeInit();
    ASSERT_EQ(hmq::wwise::initialize(nullptr, assets.c_str()), hmq::wwise::kInitStarted);
    // Drops the start-up calls, so that the comparison below sees the shutdown alone.
    harness::clearCalls();
    hmq::wwise::terminate();
    // Users go down before what they rely on: music before the engine, the device before the
    // stream manager, and memory last because it was the first to start.
    std::vector<std::string> expected{"music.term",  "engine.term",    "io.unloadPackages", "device.destroy",
                                      "device.term", "stream.destroy", "memory.term"};
    EXPECT_EQ(harness::callOps(), expected);
    EXPECT_FALSE(isInitialized());
    EXPECT_EQ(streaming::get(), nullptr);
}

TEST_F(SoundTest, UpdateRendersTheSoundEngine) {
    writeInit();
    ASSERT_EQ(hmq::wwise::initialize(nullptr, assets.c_str()), hmq::wwise::kInitStarted);
    EXPECT_EQ(hmq::wwise::update(), Result::Success);
    EXPECT_EQ(HmqWwise::GetInstance()->UpdateWwise(), Result::Success);
    // Both ways to update render one frame of 1/60 s, so two calls move the audio clock by 2/60,
    // about 0.033 s.
    EXPECT_NEAR(harness::audioClock(), 2.0 / 60.0, 1e-12);
}

// The default provider asks the app's activity class over real JNI.
TEST_F(SoundTest, TheDefaultJavaSideIsTheActivityOfTheAppsJavaClass) {
    hostsupport::JavaSide& java = hostsupport::JavaSide::get();
    writeInit();
    // A null provider selects the default one, which replaces whatever the fixture had set.
    hmq::wwise::setJavaSideProvider(nullptr);
    const std::string root = assets.substr(0, assets.size() - 1);
    EXPECT_EQ(hmq::wwise::initialize(nullptr, root.c_str()), hmq::wwise::kInitStarted);
    EXPECT_TRUE(isInitialized());
    hmq::wwise::terminate();

    // The engine was terminated just before, so this second initialize is a fresh start and has to
    // ask for the activity again.
    java.setActivityPresent(false);
    EXPECT_EQ(hmq::wwise::initialize(nullptr, root.c_str()), hmq::wwise::kInitNoJavaSide);
    EXPECT_TRUE(logs->contains("【Wwise】no activity object from the Java side"));
    // The Java side is shared through get(), so the missing activity would carry over into later
    // tests. The checks before this line are EXPECTs, which go on after a failure and so still
    // reach the reset.
    java.reset();
}
