/*
 * Plays looping music and one-shot effects through AudioEngine, and writes each change of a switch
 * or volume to UserDefault at once. _tracks maps a music file to its current audio id, while
 * _lastTrack holds the id from the latest playBGMusic call, which onPause and onResum act on.
 * Saved settings count only after initCoreAudio; until then both switches are on at full volume.
 * Fades are scheduler callbacks that read the current volume back from the engine at each step.
 */
#include "base/WqCoreAudio.h"

#include <algorithm>

#include "base/EngineConfig.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"

using engine::AudioEngine;
using engine::AudioState;

namespace {

const char* const kKeySound = "KEY_SOUND";
const char* const kKeySoundVolume = "SOUND_V";
const char* const kKeyMusic = "KEY_MUSIC";
const char* const kKeyMusicVolume = "MUSIC_V";
const char* const kFadeInKey = "WqBGMUSICIN";
const char* const kFadeOutKey = "WqBGMUSICOUT";

constexpr float kFadeInterval = 0.15f;
constexpr float kFadeInStep = 0.03f;
constexpr float kFadeOutStep = 0.07f;

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

WqCoreAudio::~WqCoreAudio() {
    // The fade callbacks capture this, so one left scheduled would run on a destroyed object. All
    // of them use this as their target, so one call removes them.
    scheduler()->unscheduleAllForTarget(this);
}

engine::UserDefault* WqCoreAudio::store() {
    // Fetched on first use, so the setters also work before initCoreAudio.
    if (!_store) _store = engine::UserDefault::getInstance();
    return _store;
}

void WqCoreAudio::initCoreAudio() {
    _store = engine::UserDefault::getInstance();
    // A missing key reads as 0, so a first run starts with sound on; any other number means off.
    _effectsOn = _store->getIntegerForKey(kKeySound, 0) == 0;
    _effectVolume = _store->getFloatForKey(kKeySoundVolume, 1.0f);
    _musicOn = _store->getIntegerForKey(kKeyMusic, 0) == 0;
    _musicVolume = _store->getFloatForKey(kKeyMusicVolume, 1.0f);
    EngineConfig::setSceneAudioEnable(_effectsOn);
}

// --- effects -------------------------------------------------------------------------------

bool WqCoreAudio::switchEFSound() {
    const bool wasOn = _effectsOn;
    // Effects already playing run on; the switch is looked at only when playEFSound starts a new
    // one.
    _effectsOn = !_effectsOn;
    store()->setIntegerForKey(kKeySound, wasOn ? 1 : 0);
    store()->flush();
    EngineConfig::setSceneAudioEnable(_effectsOn);
    return _effectsOn;
}

int WqCoreAudio::playEFSound(const std::string& file, float volume) {
    if (!_effectsOn) return 0;
    // Volume 0 is a valid request for silence, so only values below 0 select the stored volume.
    if (volume < 0) volume = _effectVolume;
    return AudioEngine::play2d(file, false, volume);
}

void WqCoreAudio::stopEFSound(int audioID) {
    AudioEngine::stop(audioID);
}

void WqCoreAudio::setEFSoundVolume(float volume) {
    // Counts for effects started later, unlike setBGMusicVolume, which also reaches the recorded
    // tracks. The value is kept as given, without clamping.
    _effectVolume = volume;
    store()->setFloatForKey(kKeySoundVolume, volume);
    store()->flush();
}

// --- music ---------------------------------------------------------------------------------

void WqCoreAudio::playBGMusic(const std::string& file) {
    // Recording the file even while music is off lets switchBGMusic start it later by its name.
    const int id = _musicOn ? AudioEngine::play2d(file, true, _musicVolume) : AudioEngine::INVALID_AUDIO_ID;
    _tracks[file] = id;
    _lastTrack = id;
}

void WqCoreAudio::stopBGMusic(const std::string& file) {
    auto it = _tracks.find(file);
    if (it == _tracks.end()) return;
    AudioEngine::stop(it->second);
    // The entry stays, so turning music on later can start this file again; stopAllBG forgets the
    // files altogether.
    it->second = AudioEngine::INVALID_AUDIO_ID;
}

void WqCoreAudio::stopAllBG() {
    for (const auto& track : _tracks)
        AudioEngine::stop(track.second);
    _tracks.clear();
}

bool WqCoreAudio::switchBGMusic() {
    const bool wasOn = _musicOn;
    _musicOn = !_musicOn;
    store()->setIntegerForKey(kKeyMusic, wasOn ? 1 : 0);
    store()->flush();
    for (auto& track : _tracks) {
        const AudioState state = AudioEngine::getState(track.second);
        if (_musicOn) {
            // A paused track goes on where it stopped under its old id. Other named tracks start
            // from the beginning, and the new id must replace the old one so that later stop,
            // pause and volume calls reach the right sound.
            if (state == AudioState::PAUSED)
                AudioEngine::resume(track.second);
            else if (!track.first.empty())
                track.second = AudioEngine::play2d(track.first, true, _musicVolume);
        } else if (state == AudioState::PLAYING) {
            AudioEngine::pause(track.second);
        }
    }
    return _musicOn;
}

void WqCoreAudio::setBGMusicVolume(float volume) {
    _musicVolume = volume;
    store()->setFloatForKey(kKeyMusicVolume, volume);
    store()->flush();
    for (const auto& track : _tracks)
        AudioEngine::setVolume(track.second, volume);
}

void WqCoreAudio::stopFade(const std::string& key) {
    scheduler()->unschedule(key, this);
}

void WqCoreAudio::fadeInAudio(int audioID) {
    // fadeOutAudio leaves its track paused, so it has to be resumed before the volume can rise.
    AudioEngine::resume(audioID);
    AudioEngine::setVolume(audioID, 0);
    // The id in the key gives each track its own timer, so several can fade at once.
    const std::string key = kFadeInKey + std::to_string(audioID);
    scheduler()->schedule(
        [this, audioID, key](float) {
            // Read at each step, so changing the music volume during the fade moves its goal. With
            // a goal of 0.1 the steps give 0.03, 0.06 and 0.09; the fourth would reach 0.12, so it
            // sets 0.1 and ends the fade.
            const float top = std::min(_musicVolume, 1.0f);
            const float volume = AudioEngine::getVolume(audioID) + kFadeInStep;
            if (volume >= top) {
                AudioEngine::setVolume(audioID, top);
                stopFade(key);
                return;
            }
            AudioEngine::setVolume(audioID, volume);
        },
        this, kFadeInterval, false, key);
}

void WqCoreAudio::fadeOutAudio(int audioID) {
    const std::string key = kFadeOutKey + std::to_string(audioID);
    scheduler()->schedule(
        [audioID, key, this](float) {
            // From 0.2 the steps give 0.13 and 0.06; the third falls below 0 and ends the fade.
            // The track is paused and not stopped, so its id stays usable for fadeInAudio.
            const float volume = AudioEngine::getVolume(audioID) - kFadeOutStep;
            if (volume <= 0) {
                AudioEngine::setVolume(audioID, 0);
                AudioEngine::pause(audioID);
                stopFade(key);
                return;
            }
            AudioEngine::setVolume(audioID, volume);
        },
        this, kFadeInterval, false, key);
}

void WqCoreAudio::fadeInAllMusic() {
    for (const auto& track : _tracks)
        fadeInAudio(track.second);
}

void WqCoreAudio::fadeOutAllMusic() {
    for (const auto& track : _tracks)
        fadeOutAudio(track.second);
}

void WqCoreAudio::onPause() {
    AudioEngine::pause(_lastTrack);
}

void WqCoreAudio::onResum() {
    // Music that was switched off stays silent on return.
    if (_musicOn) AudioEngine::resume(_lastTrack);
}

void WqCoreAudio::preload(const std::string& file, const std::function<void(const std::string&)>& loaded) {
    // File name and function are captured by copy because the engine may answer after this method
    // has returned. The success flag is ignored, and an empty function is skipped.
    AudioEngine::preload(file, [file, loaded](bool) {
        if (loaded) loaded(file);
    });
}
