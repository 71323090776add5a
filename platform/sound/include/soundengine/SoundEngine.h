#pragma once
// The sound engine: memory and stream managers, the sound and music engines, 3-D propagation,
// game objects and listeners, banks, events, switches, states and game parameters.
//
// Playing instances last as long as their event's duration on the engine's audio clock, which
// each render call advances by one audio frame. When an instance ends, the end-of-event
// callback it asked for is called on the engine's own callback thread; the render call that
// ended it returns once those callbacks have been made. Asynchronous bank loads and unloads
// run, and call back, on that same thread.
//
// Every call may be made from any thread; callbacks are never made while the engine holds its
// own lock, so they may call the engine again.

#include <string>

#include "soundengine/Types.h"

namespace soundengine {

// The id of a name: 32-bit FNV-1 over the name's lower-cased bytes.
UniqueId idFromName(const char* name);
inline UniqueId idFromName(const std::string& name) {
    return idFromName(name.c_str());
}

// Where relative bank paths are read from (the app's asset folder; "assets/" by default).
void setAssetRoot(const std::string& directory);
std::string getAssetRoot();

namespace memory {
void getDefaultSettings(MemorySettings& settings);
Result init(const MemorySettings& settings);
bool isInitialized();
void term();
} // namespace memory

namespace streaming {
class StreamManager; // opaque
void getDefaultSettings(StreamManagerSettings& settings);
void getDefaultDeviceSettings(DeviceSettings& settings);
// Null when the memory manager is down or the stream manager cannot start.
StreamManager* create(const StreamManagerSettings& settings);
StreamManager* get(); // null when none exists
void destroy();
Result setCurrentLanguage(const char* language);
} // namespace streaming

void getDefaultInitSettings(InitSettings& settings);
void getDefaultPlatformInitSettings(PlatformInitSettings& settings);
// Needs the memory and stream managers.
Result init(const InitSettings& settings, const PlatformInitSettings& platformSettings);
bool isInitialized();
// Stops everything without callbacks, unloads every bank, forgets every game object.
void term();

namespace music {
void getDefaultSettings(MusicSettings& settings);
Result init(const MusicSettings& settings);
void term();
} // namespace music

namespace spatial {
Result init(const SpatialAudioSettings& settings);
} // namespace spatial

// --- game objects, listeners, positions, outputs ------------------------------------------
Result registerGameObject(GameObjectId id);
Result registerGameObject(GameObjectId id, const char* name);
// Its playing instances stop at the next render; their end callbacks still come.
Result unregisterGameObject(GameObjectId id);
Result setDefaultListeners(const GameObjectId* listeners, uint32_t count);
Result addListener(GameObjectId emitter, GameObjectId listener);
Result removeListener(GameObjectId emitter, GameObjectId listener);
Result setPosition(GameObjectId id, const Transform& transform);
OutputDeviceId getOutputId(UniqueId sharesetId, uint32_t deviceId);

// --- banks (file names such as "Init.bnk", read through the registered file I/O) ---------
Result loadBank(const char* fileName, BankId& outBankId);
// Success means the load was queued; the callback then reports the load's own result.
Result loadBankAsync(const char* fileName, BankCallback callback, void* cookie, BankId& outBankId);
Result unloadBank(const char* fileName);
Result unloadBankAsync(const char* fileName, BankCallback callback, void* cookie);

// --- events ------------------------------------------------------------------------------
// 0 when the engine is down, the game object is not registered or no loaded bank holds the
// event.
PlayingId postEvent(UniqueId eventId, GameObjectId gameObject, uint32_t callbackFlags = 0,
                    EventCallback callback = nullptr, void* cookie = nullptr);
PlayingId postEvent(const char* eventName, GameObjectId gameObject, uint32_t callbackFlags = 0,
                    EventCallback callback = nullptr, void* cookie = nullptr);
// The instances of the game object stop at the next render (their end callbacks still come).
Result stopAll(GameObjectId gameObject);

// --- switches, states, game parameters (by names) ----------------------------------------
Result setSwitch(const char* groupName, const char* switchName, GameObjectId gameObject);
Result setState(const char* groupName, const char* stateName);
Result setParameter(const char* name, float value, GameObjectId gameObject, int32_t changeDurationMs,
                    int curve, bool bypassInternalInterpolation);

// --- the frame -----------------------------------------------------------------------------
// While suspended the audio clock stands still and nothing ends.
Result suspend(bool renderAnyway);
Result wakeUpFromSuspend();
Result renderAudio(bool allowSyncRender);

} // namespace soundengine
