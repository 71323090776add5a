#pragma once
// Test controls of the sound engine: injected failures, the audio clock, and a readable record
// of what the engine was asked to do and what it holds. Nothing of the game includes this but
// the desktop host's "dump sounds".

#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "soundengine/Types.h"

namespace soundengine {
namespace harness {

// The calls that can be made to fail. A failing step keeps failing until cleared or reset.
enum class Step {
    MemoryInit,
    StreamCreate,
    DeviceInit,
    AndroidIO,
    BasePath,
    EngineInit,
    MusicInit,
    SpatialInit,
    SetLanguage,
    RegisterGameObject,
    SetDefaultListeners,
    LoadBank,
    PostEvent,
};
const char* stepName(Step step);

// Back to a new process: everything down and forgotten, no failures, clock at 0, the
// default audio frame and asset root. Waits for the callback thread first.
void reset();
void failStep(Step step, bool fail = true);

// One render advances the audio clock by this much (1/60 s by default).
void setRenderStep(double seconds);
double audioClock();
// Advances the clock as a render would (nothing while suspended or down) and returns once
// the end callbacks it caused have been made.
void advanceClock(double seconds);
// Waits until the callback thread has run everything queued (asynchronous bank work).
void drain();
std::thread::id callbackThreadId();

// How many of the latest calls and of the latest posts the engine keeps for these records: a
// long run keeps the same few, not every one since the start.
constexpr size_t kKeptRecords = 8192;

// The calls the engine received, in order (failed ones included): the latest kKeptRecords.
struct Call {
    std::string op;     // "memory.init", "object.register", "bank.load", ...
    std::string detail; // the values passed, as text
    Result result = Result::Success;
};
std::vector<Call> calls();
std::vector<std::string> callOps();
void clearCalls();

// The posts, accepted or rejected (playing id 0), in order: the latest kKeptRecords.
struct Post {
    PlayingId playingId = kInvalidPlayingId;
    UniqueId eventId = 0;
    std::string eventName; // "" when posted by an id that no loaded bank holds
    GameObjectId gameObject = kInvalidGameObject;
    uint32_t callbackFlags = 0;
};
std::vector<Post> posts();
// The names of the accepted posts, in order.
std::vector<std::string> postedEventNames();
void clearPosts();
// Every post made since the reset, those no longer kept (or cleared) included.
uint64_t postCount();
// The names of the accepted posts among those made after the first `seen` of postCount(),
// as far as they are still kept; `seen` becomes postCount(). A `seen` above the count (the
// engine was reset since) starts from the first post kept. Costs what is new, not what is kept.
std::vector<std::string> postedEventNamesSince(uint64_t& seen);

struct Instance {
    PlayingId playingId = kInvalidPlayingId;
    std::string eventName;
    GameObjectId gameObject = kInvalidGameObject;
};
std::vector<Instance> playing();
size_t playingCount(const std::string& eventName);

bool isRegistered(GameObjectId id);
std::string objectName(GameObjectId id);
std::vector<GameObjectId> registeredObjects();
bool hasPosition(GameObjectId id);
Transform positionOf(GameObjectId id);
std::vector<GameObjectId> defaultListeners();
std::vector<GameObjectId> listenersOf(GameObjectId emitter);

// "" when never set.
std::string switchOf(GameObjectId gameObject, const std::string& group);
std::string stateOf(const std::string& group);
bool hasParameter(GameObjectId gameObject, const std::string& name);
float parameterOf(GameObjectId gameObject, const std::string& name);

bool isSuspended();
bool isMusicInitialized();
bool isSpatialInitialized();
std::vector<std::string> loadedBanks(); // bank names without extension, in load order
std::string currentLanguage();
bool hasStreamingDevice();
DeviceSettings deviceSettings();
PlatformInitSettings platformSettings();
SpatialAudioSettings spatialSettings();

} // namespace harness
} // namespace soundengine
