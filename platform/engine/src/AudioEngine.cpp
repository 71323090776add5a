/*
 * Does the bookkeeping of an audio player without producing sound. A play is a map entry with its
 * file, volume, state and position, and a scheduler callback moves the position on by dt. The
 * entry goes away when the play finishes, is stopped or has its file uncached; after that its id
 * finds nothing and the getters answer with defaults. Commands such as play2d and stop are also
 * recorded for getCalls, even when they fail.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/BuildSwitches.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {

// A play in the map is either playing or paused; a finished one is erased instead of getting a
// state of its own.
struct Play {
    std::string file;
    bool loop = false;
    float volume = 1;
    float time = 0;
    float duration = 0;
    AudioState state = AudioState::PLAYING;
    AudioEngine::FinishCallback finish;
};

struct State {
    std::map<int, Play> plays;
    // Counts on even after end, so a new sound does not get the id of an old one.
    int nextID = 0;
    int maxInstances = AudioEngine::kDefaultMaxInstances;
    std::set<std::string> preloaded;
    std::map<std::string, float> durations;
    AudioEngine::FileNameFilter filter;
    std::vector<AudioEngine::Call> calls;
};

// Built on first use, so it does not depend on the order in which static objects are initialized.
State& state() {
    static State s;
    return s;
}

// The scheduler target of the audio clock.
int gClockTarget;

void record(const std::string& action, const std::string& file, int id, bool loop = false, float volume = 0) {
    state().calls.push_back({action, file, id, loop, volume});
}

// NaN becomes full volume; otherwise 1.7 gives 1 and -0.2 gives 0.
float clampVolume(float v) {
    return std::isnan(v) ? 1.0f : clampf(v, 0.0f, 1.0f);
}

// This build's ".ogg" switch first, then the stand-in's filter.
std::string filtered(const std::string& name) {
    const std::string named = BuildSwitches::audioFileName(name);
    const auto& filter = state().filter;
    return filter ? filter(named) : named;
}

// The pointer is good until this play is erased; adding or erasing other plays does not move it,
// as a map keeps its elements in place.
Play* find(int id) {
    auto it = state().plays.find(id);
    return it == state().plays.end() ? nullptr : &it->second;
}

void advance(float dt) {
    // Sounds that end in this step are told after the walk: a callback may play or stop others.
    std::vector<std::pair<int, Play>> finished;
    for (auto it = state().plays.begin(); it != state().plays.end();) {
        Play& play = it->second;
        if (play.state == AudioState::PLAYING) {
            play.time += dt;
            if (play.time >= play.duration) {
                // A loop keeps the time it ran over: with a duration of 2, a position of 2.5 goes
                // on at 0.5. A loop of zero length has to finish like a plain play, since fmod by
                // zero gives NaN.
                if (play.loop && play.duration > 0) {
                    play.time = std::fmod(play.time, play.duration);
                } else {
                    // Moved out with its callback, because the erase destroys the entry.
                    finished.emplace_back(it->first, std::move(play));
                    it = state().plays.erase(it);
                    continue;
                }
            }
        }
        ++it;
    }
    // The id is already gone from the map here, so a callback that asks for its state gets ERROR.
    for (auto& done : finished)
        if (done.second.finish) done.second.finish(done.first, done.second.file);
}

// Runs after every successful play2d. The check keeps advance from being scheduled twice, and sets
// it up again if the scheduler no longer has it.
void ensureClock() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler && !scheduler->isUpdateScheduled(&gClockTarget))
        scheduler->scheduleUpdate(advance, &gClockTarget, Scheduler::PRIORITY_NON_SYSTEM_MIN, false);
}

} // namespace

// Drops the plays without running their finish callbacks. The file durations, the name filter, the
// recorded calls and the clock stay.
void AudioEngine::end() {
    record("end", "", INVALID_AUDIO_ID);
    state().plays.clear();
    state().preloaded.clear();
    state().maxInstances = kDefaultMaxInstances;
}

// A refused play is still recorded, with INVALID_AUDIO_ID, whether the file is missing or the
// limit is reached. The profile argument is ignored.
int AudioEngine::play2d(const std::string& filePath, bool loop, float volume, const AudioProfile*) {
    const std::string file = filtered(filePath);
    volume = clampVolume(volume);
    if (file.empty() || !FileUtils::getInstance()->isFileExist(file)) {
        log("AudioEngine: no such audio file: %s", file.c_str());
        record("play2d", file, INVALID_AUDIO_ID, loop, volume);
        return INVALID_AUDIO_ID;
    }
    // Paused plays count towards the limit too, since they stay in the map.
    if (static_cast<int>(state().plays.size()) >= state().maxInstances) {
        log("AudioEngine: %d sounds already playing, %s not played", state().maxInstances, file.c_str());
        record("play2d", file, INVALID_AUDIO_ID, loop, volume);
        return INVALID_AUDIO_ID;
    }
    const int id = state().nextID++;
    Play play;
    play.file = file;
    play.loop = loop;
    play.volume = volume;
    auto d = state().durations.find(file);
    // The play keeps its own copy of the duration, so a later setFileDuration affects new plays
    // alone.
    play.duration = d == state().durations.end() ? kDefaultFileDuration : d->second;
    state().plays[id] = play;
    state().preloaded.insert(file);
    record("play2d", file, id, loop, volume);
    ensureClock();
    return id;
}

void AudioEngine::stop(int audioID) {
    Play* play = find(audioID);
    // Recorded before the erase, while the file name can still be read; an unknown id is recorded
    // with an empty one. The finish callback does not run for a stopped play.
    record("stop", play ? play->file : "", audioID);
    if (play) state().plays.erase(audioID);
}

void AudioEngine::stopAll() {
    record("stopAll", "", INVALID_AUDIO_ID);
    state().plays.clear();
}

void AudioEngine::pause(int audioID) {
    Play* play = find(audioID);
    record("pause", play ? play->file : "", audioID);
    if (play && play->state == AudioState::PLAYING) play->state = AudioState::PAUSED;
}

void AudioEngine::pauseAll() {
    record("pauseAll", "", INVALID_AUDIO_ID);
    for (auto& entry : state().plays)
        if (entry.second.state == AudioState::PLAYING) entry.second.state = AudioState::PAUSED;
}

void AudioEngine::resume(int audioID) {
    Play* play = find(audioID);
    record("resume", play ? play->file : "", audioID);
    if (play && play->state == AudioState::PAUSED) play->state = AudioState::PLAYING;
}

void AudioEngine::resumeAll() {
    record("resumeAll", "", INVALID_AUDIO_ID);
    for (auto& entry : state().plays)
        if (entry.second.state == AudioState::PAUSED) entry.second.state = AudioState::PLAYING;
}

void AudioEngine::setLoop(int audioID, bool loop) {
    Play* play = find(audioID);
    record("setLoop", play ? play->file : "", audioID, loop);
    if (play) play->loop = loop;
}

bool AudioEngine::isLoop(int audioID) {
    Play* play = find(audioID);
    return play && play->loop;
}

void AudioEngine::setVolume(int audioID, float volume) {
    Play* play = find(audioID);
    volume = clampVolume(volume);
    // The recorded volume is the clamped one, not the one asked for.
    record("setVolume", play ? play->file : "", audioID, play && play->loop, volume);
    if (play) play->volume = volume;
}

float AudioEngine::getVolume(int audioID) {
    Play* play = find(audioID);
    return play ? play->volume : 0.0f;
}

bool AudioEngine::setCurrentTime(int audioID, float seconds) {
    Play* play = find(audioID);
    // Both ends are allowed. Set to the very end, a playing sound finishes, or starts its loop
    // again, in the next step.
    if (!play || seconds < 0 || seconds > play->duration) return false;
    play->time = seconds;
    return true;
}

float AudioEngine::getCurrentTime(int audioID) {
    Play* play = find(audioID);
    return play ? play->time : 0.0f;
}

float AudioEngine::getDuration(int audioID) {
    Play* play = find(audioID);
    return play ? play->duration : TIME_UNKNOWN;
}

AudioState AudioEngine::getState(int audioID) {
    Play* play = find(audioID);
    return play ? play->state : AudioState::ERROR;
}

// Paused plays are included, as only finished, stopped or uncached ones leave the map.
int AudioEngine::getPlayingAudioCount() {
    return static_cast<int>(state().plays.size());
}

void AudioEngine::setFinishCallback(int audioID, const FinishCallback& callback) {
    if (Play* play = find(audioID)) play->finish = callback;
}

bool AudioEngine::setMaxAudioInstance(int maxInstances) {
    // A limit below the number of current plays stops none of them; it just holds back new ones.
    if (maxInstances <= 0) return false;
    state().maxInstances = maxInstances;
    return true;
}

int AudioEngine::getMaxAudioInstance() {
    return state().maxInstances;
}

void AudioEngine::preload(const std::string& filePath, const std::function<void(bool)>& callback) {
    const std::string file = filtered(filePath);
    const bool found = !file.empty() && FileUtils::getInstance()->isFileExist(file);
    record("preload", file, INVALID_AUDIO_ID);
    if (found)
        state().preloaded.insert(file);
    else
        log("AudioEngine: no such audio file to preload: %s", file.c_str());
    if (!callback) return;
    // A real decoder answers later, never inside the call.
    Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [callback, found] { callback(found); });
}

// Also true for a file that was just played, since play2d marks it as preloaded.
bool AudioEngine::isPreloaded(const std::string& filePath) {
    return state().preloaded.count(filtered(filePath)) > 0;
}

// The stopped plays go without their finish callbacks, as they do in uncacheAll.
void AudioEngine::uncache(const std::string& filePath) {
    const std::string file = filtered(filePath);
    record("uncache", file, INVALID_AUDIO_ID);
    // Plays of the file stop with its data.
    for (auto it = state().plays.begin(); it != state().plays.end();)
        it = it->second.file == file ? state().plays.erase(it) : std::next(it);
    state().preloaded.erase(file);
}

void AudioEngine::uncacheAll() {
    record("uncacheAll", "", INVALID_AUDIO_ID);
    state().plays.clear();
    state().preloaded.clear();
}

void AudioEngine::setFileNameFilter(const FileNameFilter& filter) {
    state().filter = filter;
}

void AudioEngine::setFileDuration(const std::string& filePath, float seconds) {
    // Stored under the name as given, while play2d looks it up after filtering, so pass the
    // filtered name. A negative length becomes 0, and such a play finishes in the next step.
    state().durations[filePath] = seconds < 0 ? 0 : seconds;
}

// Returns a copy, which a later clearCalls does not touch.
std::vector<AudioEngine::Call> AudioEngine::getCalls() {
    return state().calls;
}
void AudioEngine::clearCalls() {
    state().calls.clear();
}

} // namespace engine
