#pragma once
// The engine's audio: sounds played by file name, each play with its own id. Nothing is
// decoded or heard; a play lasts its file's duration (setFileDuration, 1 s unless set) on the
// engine scheduler's clock, so finish callbacks really arrive, and every call is recorded for
// tests (getCalls).
//
// File names pass the name filter first (play, preload and uncache; with
// BuildSwitches::setAudioUsesOgg on, the extension becomes ".ogg" before the filter), then the
// file layer's search paths: a file it cannot find does not play (INVALID_AUDIO_ID, with a log
// line) and preloads as a failure.

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };

struct AudioProfile {
    std::string name;
    unsigned int maxInstances = 0;
    double minDelay = 0;
};

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr float TIME_UNKNOWN = -1.0f;
    static constexpr float kDefaultFileDuration = 1.0f;
    static constexpr int kDefaultMaxInstances = 32;

    struct Call {
        std::string action; // "play2d", "stop", "pause", "resume", "setVolume", ...
        std::string file;   // as asked (after the name filter), "" for calls without a file
        int audioID = INVALID_AUDIO_ID;
        bool loop = false;
        float volume = 0;
    };

    using FinishCallback = std::function<void(int audioID, const std::string& filePath)>;
    using FileNameFilter = std::function<std::string(const std::string&)>;

    static bool lazyInit() { return true; }
    // Stops everything (no finish callbacks) and forgets the caches.
    static void end();

    static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f,
                      const AudioProfile* profile = nullptr);
    static void stop(int audioID);
    static void stopAll();
    static void pause(int audioID);
    static void pauseAll();
    static void resume(int audioID);
    static void resumeAll();

    static void setLoop(int audioID, bool loop);
    static bool isLoop(int audioID);
    // Clamped to 0 .. 1.
    static void setVolume(int audioID, float volume);
    static float getVolume(int audioID);
    static bool setCurrentTime(int audioID, float seconds);
    static float getCurrentTime(int audioID);
    static float getDuration(int audioID);
    // ERROR for an id that is not playing or paused (never was, stopped, finished).
    static AudioState getState(int audioID);
    static int getPlayingAudioCount();
    static void setFinishCallback(int audioID, const FinishCallback& callback);
    static bool setMaxAudioInstance(int maxInstances);
    static int getMaxAudioInstance();

    // The callback gets whether the file was found, on the next engine step.
    static void preload(const std::string& filePath,
                        const std::function<void(bool isSuccess)>& callback = nullptr);
    static bool isPreloaded(const std::string& filePath);
    static void uncache(const std::string& filePath);
    static void uncacheAll();

    // --- stand-in controls ---------------------------------------------------------------
    // Rewrites every file name before it is used (null: names are used as given).
    static void setFileNameFilter(const FileNameFilter& filter);
    // By the name as played (after the filter).
    static void setFileDuration(const std::string& filePath, float seconds);
    static std::vector<Call> getCalls();
    static void clearCalls();
};

} // namespace engine
