/*
 * Drives WqCoreAudio against the engine's static AudioEngine, then checks what was asked of it,
 * what the track table holds and what reaches the user store. The fixture puts three small files
 * on the search path and clears the engine's leftovers before a test begins. Settings are written
 * to the store ahead of initCoreAudio, so that the object starts from them. Fades and preload
 * callbacks advance with the director, so tests move time on by hand with step.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/EngineConfig.h"
#include "base/WqCoreAudio.h"
#include "engine/AudioEngine.h"
#include "engine/engine.h"
#include "support/AppTest.h"

namespace {

using engine::AudioEngine;
using engine::AudioState;

class WqCoreAudioTest : public apptest::AppTest {
protected:
    // AudioEngine keeps its tracks and its call record in static state, so both are reset here;
    // otherwise plays() would also count what an earlier test had played.
    void SetUp() override {
        AppTest::SetUp();
        AudioEngine::end();
        AudioEngine::clearCalls();
        files = engine::FileUtils::getInstance();
        searchPaths = files->getSearchPaths();
        for (const char* name : {"bgm.mp3", "menu.mp3", "hit.wav"})
            std::ofstream(directory + "/" + name) << "sound";
        files->addSearchPath(directory, true);
        // Initialising WqCoreAudio and switching effects both write this global flag, so its value
        // is kept here and put back in TearDown.
        sceneAudio = EngineConfig::getSceneAudioEnable();
    }
    void TearDown() override {
        EngineConfig::setSceneAudioEnable(sceneAudio);
        AudioEngine::end();
        files->setSearchPaths(searchPaths);
        AppTest::TearDown();
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // Returns a filtered copy in call order, so sizes and indices in the tests count play2d calls
    // and skip anything else the engine recorded.
    static std::vector<AudioEngine::Call> plays() {
        std::vector<AudioEngine::Call> out;
        for (const auto& c : AudioEngine::getCalls())
            if (c.action == "play2d") out.push_back(c);
        return out;
    }
    static void step(float dt) { engine::Director::getInstance()->step(dt); }

    engine::FileUtils* files = nullptr;
    std::vector<std::string> searchPaths;
    bool sceneAudio = true;
};

TEST_F(WqCoreAudioTest, WithEffectsOffPlayEFSoundAnswersZeroAndPlaysNothing) {
    // The stored flag is inverted: 1 means effects are off. It is written before the object is
    // initialised, as a later write would not show what a fresh start does.
    store()->setIntegerForKey("KEY_SOUND", 1);
    WqCoreAudio audio;
    audio.initCoreAudio();
    EXPECT_FALSE(audio.isEffectsOn());
    EXPECT_FALSE(EngineConfig::getSceneAudioEnable());
    EXPECT_EQ(audio.playEFSound("hit.wav", 0.5f), 0);
    EXPECT_TRUE(plays().empty());
}

TEST_F(WqCoreAudioTest, ANegativeVolumePlaysAtTheStoredEffectVolume) {
    store()->setFloatForKey("SOUND_V", 0.4f);
    WqCoreAudio audio;
    audio.initCoreAudio();
    EXPECT_TRUE(EngineConfig::getSceneAudioEnable());
    // With no volume given, the stored 0.4 is used. The explicit 0.8 below goes through as it
    // stands; it is not scaled by the stored volume, which would give 0.32.
    const int first = audio.playEFSound("hit.wav");
    const int second = audio.playEFSound("hit.wav", 0.8f);
    EXPECT_NE(first, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NE(second, first);
    const auto calls = plays();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.4f);
    EXPECT_FALSE(calls[0].loop);
    EXPECT_FLOAT_EQ(calls[1].volume, 0.8f);
}

TEST_F(WqCoreAudioTest, SwitchingEffectsSavesThePreviousStateAtOnce) {
    WqCoreAudio audio;
    audio.initCoreAudio();
    EXPECT_FALSE(audio.switchEFSound());
    EXPECT_FALSE(EngineConfig::getSceneAudioEnable());
    restart(); // flushed: the store file has it
    // The stored 1 is the state before the switch (on), which under the inverted flag reads as off
    // at the next start. The default of -1 tells a missing key from a stored 0 or 1.
    EXPECT_EQ(store()->getIntegerForKey("KEY_SOUND", -1), 1);
    EXPECT_TRUE(audio.switchEFSound());
    EXPECT_TRUE(EngineConfig::getSceneAudioEnable());
    restart();
    EXPECT_EQ(store()->getIntegerForKey("KEY_SOUND", -1), 0);

    audio.setEFSoundVolume(0.3f);
    restart();
    EXPECT_FLOAT_EQ(store()->getFloatForKey("SOUND_V", 1), 0.3f);
}

TEST_F(WqCoreAudioTest, MusicPlayedWhileOffIsRecordedAndStartsWhenSwitchedOn) {
    store()->setIntegerForKey("KEY_MUSIC", 1);
    store()->setFloatForKey("MUSIC_V", 0.5f);
    WqCoreAudio audio;
    audio.initCoreAudio();
    audio.playBGMusic("bgm.mp3");
    // An entry of -1 means the track was asked for but has no engine id yet. Keeping the name is
    // what lets switchBGMusic start it later.
    EXPECT_EQ(audio.getTracks().at("bgm.mp3"), -1);
    EXPECT_EQ(audio.getLastTrack(), -1);
    EXPECT_TRUE(plays().empty());

    EXPECT_TRUE(audio.switchBGMusic());
    const int id = audio.getTracks().at("bgm.mp3");
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_TRUE(plays()[0].loop);
    EXPECT_FLOAT_EQ(plays()[0].volume, 0.5f);
    restart();
    EXPECT_EQ(store()->getIntegerForKey("KEY_MUSIC", -1), 0);

    EXPECT_FALSE(audio.switchBGMusic());
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PAUSED);
    EXPECT_TRUE(audio.switchBGMusic());
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING); // resumed, not started again
    EXPECT_EQ(audio.getTracks().at("bgm.mp3"), id);
}

TEST_F(WqCoreAudioTest, MusicFadesInEveryPointOneFiveSecondsUpToTheMusicVolume) {
    store()->setFloatForKey("MUSIC_V", 0.1f);
    WqCoreAudio audio;
    audio.initCoreAudio();
    audio.playBGMusic("bgm.mp3");
    const int id = audio.getLastTrack();
    // The timer's key ends in the track id and its target is the audio object, so fades of two
    // tracks do not share a key.
    const std::string key = "WqBGMUSICIN" + std::to_string(id);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();

    audio.fadeInAudio(id);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0);
    EXPECT_TRUE(scheduler->isScheduled(key, &audio));
    // Stepped by 0.05 s, the volume moves on every third step only.
    const std::vector<float> expected = {0,     0,     0.03f, 0.03f, 0.03f, 0.06f,
                                         0.06f, 0.06f, 0.09f, 0.09f, 0.09f, 0.1f};
    // Two steps change nothing and the third completes 0.15 s and adds 0.03. Steps 3, 6 and 9 thus
    // give 0.03, 0.06 and 0.09; step 12 would reach 0.12, so it is held at the music volume of 0.1
    // and the timer is removed.
    for (size_t i = 0; i < expected.size(); ++i) {
        step(0.05f);
        EXPECT_NEAR(AudioEngine::getVolume(id), expected[i], 1e-5f) << "step " << i + 1;
    }
    EXPECT_FALSE(scheduler->isScheduled(key, &audio));
}

TEST_F(WqCoreAudioTest, MusicFadesOutEveryPointOneFiveSecondsAndPausesAtSilence) {
    store()->setFloatForKey("MUSIC_V", 0.2f);
    WqCoreAudio audio;
    audio.initCoreAudio();
    audio.playBGMusic("bgm.mp3");
    const int id = audio.getLastTrack();
    const std::string key = "WqBGMUSICOUT" + std::to_string(id);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();

    audio.fadeOutAudio(id);
    // 0.1 s is short of the interval, so nothing moves until the next 0.05 s. The volume then
    // drops by 0.07 at a time: 0.2, 0.13, 0.06, and the last step stops at 0 instead of going to
    // -0.01.
    step(0.1f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.2f);
    step(0.05f);
    EXPECT_NEAR(AudioEngine::getVolume(id), 0.13f, 1e-5f);
    step(0.15f);
    EXPECT_NEAR(AudioEngine::getVolume(id), 0.06f, 1e-5f);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
    step(0.15f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PAUSED);
    EXPECT_FALSE(scheduler->isScheduled(key, &audio));
}

TEST_F(WqCoreAudioTest, StoppingTracksAndPausingTheLastOne) {
    WqCoreAudio audio;
    audio.initCoreAudio();
    audio.playBGMusic("bgm.mp3");
    audio.playBGMusic("menu.mp3");
    const int bgm = audio.getTracks().at("bgm.mp3");
    const int menu = audio.getLastTrack();

    // Pausing and resuming act on the last track alone, while the volume set further down reaches
    // both running tracks.
    audio.onPause();
    EXPECT_EQ(AudioEngine::getState(menu), AudioState::PAUSED);
    EXPECT_EQ(AudioEngine::getState(bgm), AudioState::PLAYING);
    audio.onResum();
    EXPECT_EQ(AudioEngine::getState(menu), AudioState::PLAYING);

    audio.setBGMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(bgm), 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(menu), 0.25f);

    // Stopping one track keeps its name with -1 in place of the id, whereas stopAllBG empties the
    // table. The engine answers ERROR for an id it no longer plays.
    audio.stopBGMusic("bgm.mp3");
    EXPECT_EQ(audio.getTracks().at("bgm.mp3"), -1);
    EXPECT_EQ(AudioEngine::getState(bgm), AudioState::ERROR);
    audio.stopAllBG();
    EXPECT_TRUE(audio.getTracks().empty());
    EXPECT_EQ(AudioEngine::getState(menu), AudioState::ERROR);
}

TEST_F(WqCoreAudioTest, PreloadHandsBackTheFileNameFoundOrNot) {
    WqCoreAudio audio;
    std::vector<std::string> loaded;
    audio.preload("hit.wav", [&](const std::string& name) { loaded.push_back(name); });
    audio.preload("missing.wav", [&](const std::string& name) { loaded.push_back(name); });
    audio.preload("hit.wav", nullptr);
    // Nothing is handed back inside preload itself; a director step of zero length is enough to
    // deliver it. The missing file is reported by name just like the found one, and the null
    // callback has to be passed over without a call.
    EXPECT_TRUE(loaded.empty());
    step(0);
    EXPECT_EQ(loaded, (std::vector<std::string>{"hit.wav", "missing.wav"}));
}

} // namespace
