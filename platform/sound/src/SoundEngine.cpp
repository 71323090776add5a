/*
 * Implements the engine's public calls on the one shared EngineState, without producing sound:
 * banks supply event names and durations, a post adds a playing instance, and the clock decides
 * when it ends. Bring-up goes memory, then streaming, then engine, then music and spatial audio; a
 * call made too early is answered with NotInitialized or null. Calls lock the state, check, change
 * it and, for most, log themselves with their result. Callbacks run on the callback thread after
 * the lock is released: bank callbacks from queued work, end-of-event callbacks from renderAudio.
 */
#include "soundengine/SoundEngine.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "CallbackThread.h"
#include "EngineState.h"
#include "soundengine/BankFile.h"

namespace soundengine {

using harness::Step;

namespace {
// Ends within this much of the clock count as reached (the clock adds up 1/60 s steps).
constexpr double kClockEpsilon = 1e-9;

// Lets the calls accept null text: std::string may not be built from a null pointer.
std::string str(const char* text) {
    return text ? text : "";
}

std::string objectText(GameObjectId id) {
    return std::to_string(id);
}

// Holds the engine mutex for its scope. In `return s->record(...)` the record is written before
// the destructor unlocks, so a change and its log entry are one step to other threads. The mutex
// is not recursive: nothing called under it may make a second Locked.
class Locked {
public:
    Locked() : _state(EngineState::get()), _lock(_state.mutex) {}
    EngineState* operator->() { return &_state; }
    EngineState& operator*() { return _state; }

private:
    EngineState& _state;
    std::lock_guard<std::mutex> _lock;
};
} // namespace

EngineState& EngineState::get() {
    // The first call creates it, also when several threads arrive at once. As it is never
    // destroyed, hooks destroyed at process exit can still lock it.
    static EngineState* state = new EngineState(); // lives as long as the process
    return *state;
}

std::string bankNameOf(const std::string& fileName) {
    const std::string ext = ".bnk";
    // Only an ending of exactly ".bnk" is cut: "Battle.bnk" becomes "Battle", "sfx/Battle.bnk"
    // keeps its folder and "Battle.BNK" stays whole.
    if (fileName.size() >= ext.size() && fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0)
        return fileName.substr(0, fileName.size() - ext.size());
    return fileName;
}

// A 32-bit FNV-1 hash of the lower-cased name: multiply, then xor, with overflow wrapping around.
// "A" and "a" both give 0x050c5d7e, so names differing only in case share an id. Null and "" both
// give the start value 2166136261. Bank and event ids both come from here.
UniqueId idFromName(const char* name) {
    uint32_t hash = 2166136261u;
    for (const char* p = name ? name : ""; *p; ++p) {
        hash *= 16777619u;
        // The cast matters: tolower is undefined for the negative values a plain char may hold.
        hash ^= static_cast<uint32_t>(std::tolower(static_cast<unsigned char>(*p)));
    }
    return hash;
}

void setAssetRoot(const std::string& directory) {
    Locked s;
    // resolveUnder joins root and path without adding a slash, so one is ensured here: "data" is
    // stored as "data/". An empty root stays empty, which leaves relative paths to the working
    // directory.
    s->assetRoot = directory.empty() || directory.back() == '/' ? directory : directory + "/";
}

std::string getAssetRoot() {
    Locked s;
    return s->assetRoot;
}

// --- memory and streaming ------------------------------------------------------------------

namespace memory {
void getDefaultSettings(MemorySettings& settings) {
    // Fields not set below go back to their defaults too, whatever the caller had in them. The
    // other default getters do the same.
    settings = MemorySettings{};
    settings.memoryArenaSize = 32u << 20;
    settings.maxAllocationSize = 8u << 20;
}
Result init(const MemorySettings& settings) {
    Locked s;
    std::string detail = "arena=" + std::to_string(settings.memoryArenaSize);
    // The failure is logged and the flag left alone, so an engine part that was already up stays
    // up.
    if (s->failing(Step::MemoryInit)) return s->record("memory.init", detail, Result::Fail);
    s->memoryUp = true;
    return s->record("memory.init", detail, Result::Success);
}
bool isInitialized() {
    Locked s;
    return s->memoryUp;
}
void term() {
    Locked s;
    s->memoryUp = false;
    s->record("memory.term", "", Result::Success);
}
} // namespace memory

namespace streaming {
// Carries no data; its address serves as the handle that says streaming is up. The state itself is
// in EngineState.
class StreamManager {};
namespace {
StreamManager theStreamManager;
}
void getDefaultSettings(StreamManagerSettings& settings) {
    settings = StreamManagerSettings{};
    settings.maxPendingRequests = 64;
}
void getDefaultDeviceSettings(DeviceSettings& settings) {
    settings = DeviceSettings{};
    settings.ioMemorySize = 2u << 20;
    settings.granularity = 16u << 10;
    settings.schedulerFlags = 1;
    settings.maxConcurrentIO = 8;
    settings.useStreamCache = false;
    settings.targetAutoStreamBufferLength = 380.0f;
}
StreamManager* create(const StreamManagerSettings& settings) {
    Locked s;
    std::string detail = "pending=" + std::to_string(settings.maxPendingRequests);
    // Null is all the caller gets in either refusal; the log tells NotInitialized from Fail.
    if (!s->memoryUp) {
        s->record("stream.create", detail, Result::NotInitialized);
        return nullptr;
    }
    if (s->failing(Step::StreamCreate)) {
        s->record("stream.create", detail, Result::Fail);
        return nullptr;
    }
    s->streamUp = true;
    s->record("stream.create", detail, Result::Success);
    // The same static object each time, so callers neither own nor delete it.
    return &theStreamManager;
}
StreamManager* get() {
    Locked s;
    return s->streamUp ? &theStreamManager : nullptr;
}
void destroy() {
    Locked s;
    s->streamUp = false;
    // Both hook pointers go with streaming. After a new create, a hook has to be initialized again
    // before banks can load.
    s->deviceOwner = nullptr;
    s->resolver = nullptr;
    s->language.clear();
    s->record("stream.destroy", "", Result::Success);
}
Result setCurrentLanguage(const char* language) {
    Locked s;
    std::string lang = str(language);
    if (!s->streamUp) return s->record("stream.language", lang, Result::NotInitialized);
    // Null text has become "" by now and is refused in the same way. The former language is kept
    // on any refusal.
    if (lang.empty()) return s->record("stream.language", lang, Result::InvalidParameter);
    if (s->failing(Step::SetLanguage)) return s->record("stream.language", lang, Result::Fail);
    s->language = lang;
    return s->record("stream.language", lang, Result::Success);
}
} // namespace streaming

// --- the sound and music engines ---------------------------------------------------------

void getDefaultInitSettings(InitSettings& settings) {
    settings = InitSettings{};
    settings.maxPlayingInstances = 256;
    settings.commandQueueSize = 256u << 10;
    settings.bufferFrames = 1024;
}

void getDefaultPlatformInitSettings(PlatformInitSettings& settings) {
    settings = PlatformInitSettings{};
    settings.sampleRate = 48000;
    settings.bufferRefillsInVoice = 4;
}

Result init(const InitSettings& settings, const PlatformInitSettings& platformSettings) {
    Locked s;
    std::ostringstream detail;
    detail << "instances=" << settings.maxPlayingInstances
           << " javaVM=" << (platformSettings.javaVM ? "set" : "null")
           << " activity=" << (platformSettings.activity ? "set" : "null");
    // The streaming device is not checked here; if no hook was initialized, that shows later, when
    // loading a bank fails.
    if (!s->memoryUp || !s->streamUp) return s->record("engine.init", detail.str(), Result::NotInitialized);
    if (s->failing(Step::EngineInit)) return s->record("engine.init", detail.str(), Result::Fail);
    s->engineUp = true;
    // A suspend left from before would otherwise keep advanceLocked from moving the clock.
    s->suspended = false;
    s->platform = platformSettings;
    return s->record("engine.init", detail.str(), Result::Success);
}

bool isInitialized() {
    Locked s;
    return s->engineUp;
}

void term() {
    Locked s;
    s->engineUp = false;
    s->spatialUp = false;
    s->suspended = false;
    // The instances are dropped at once, so their end-of-event callbacks are not made. The clock,
    // the playing ids and the kept names carry on, and posts already recorded still point to valid
    // names.
    s->instances.clear();
    s->banks.clear();
    s->objects.clear();
    s->defaultListeners.clear();
    s->switches.clear();
    s->states.clear();
    s->parameters.clear();
    s->record("engine.term", "", Result::Success);
}

namespace music {
void getDefaultSettings(MusicSettings& settings) {
    settings = MusicSettings{};
    settings.streamingLookAheadRatio = 1.0f;
}
Result init(const MusicSettings& settings) {
    Locked s;
    std::ostringstream detail;
    detail << "lookAhead=" << settings.streamingLookAheadRatio;
    // The music part can come up only on a running engine; the ratio is logged but not stored.
    if (!s->engineUp) return s->record("music.init", detail.str(), Result::NotInitialized);
    if (s->failing(Step::MusicInit)) return s->record("music.init", detail.str(), Result::Fail);
    s->musicUp = true;
    return s->record("music.init", detail.str(), Result::Success);
}
void term() {
    Locked s;
    s->musicUp = false;
    s->record("music.term", "", Result::Success);
}
} // namespace music

namespace spatial {
Result init(const SpatialAudioSettings& settings) {
    Locked s;
    std::ostringstream detail;
    detail << "depth=" << settings.maxPropagationDepth << " flags=" << settings.diffractionFlags;
    if (!s->engineUp) return s->record("spatial.init", detail.str(), Result::NotInitialized);
    if (s->failing(Step::SpatialInit)) return s->record("spatial.init", detail.str(), Result::Fail);
    s->spatialUp = true;
    // Stored only on success, so the harness sees the settings of the last init that worked.
    s->spatial = settings;
    return s->record("spatial.init", detail.str(), Result::Success);
}
} // namespace spatial

// --- game objects --------------------------------------------------------------------------

Result registerGameObject(GameObjectId id) {
    // Null means no name was given: an object registered before keeps the one it has, whereas ""
    // would replace it.
    return registerGameObject(id, nullptr);
}

Result registerGameObject(GameObjectId id, const char* name) {
    Locked s;
    std::string detail = objectText(id) + (name ? std::string(" ") + name : std::string());
    if (!s->engineUp) return s->record("object.register", detail, Result::NotInitialized);
    if (id == kInvalidGameObject) return s->record("object.register", detail, Result::InvalidId);
    if (s->failing(Step::RegisterGameObject)) return s->record("object.register", detail, Result::Fail);
    GameObject& object = s->objects[id]; // registering again keeps the object (and its name)
    if (name) object.name = name;
    return s->record("object.register", detail, Result::Success);
}

// Only marks the instances. The next advanceLocked takes them out and makes their callbacks, so a
// stopped event ends on the same path as one that ran out.
void EngineState::stopObjectLocked(GameObjectId id) {
    for (auto& instance : instances)
        if (instance.gameObject == id) instance.stopRequested = true;
}

Result unregisterGameObject(GameObjectId id) {
    Locked s;
    std::string detail = objectText(id);
    if (!s->engineUp) return s->record("object.unregister", detail, Result::NotInitialized);
    auto it = s->objects.find(id);
    if (it == s->objects.end()) return s->record("object.unregister", detail, Result::IdNotFound);
    // What the object plays is stopped and the id is taken out of the listener lists, so none of
    // them names an object that is gone. The playing instances keep the id until they end, because
    // their callbacks report it.
    s->objects.erase(it);
    s->stopObjectLocked(id);
    for (auto& entry : s->objects) {
        auto& l = entry.second.listeners;
        l.erase(std::remove(l.begin(), l.end(), id), l.end());
    }
    auto& d = s->defaultListeners;
    d.erase(std::remove(d.begin(), d.end(), id), d.end());
    return s->record("object.unregister", detail, Result::Success);
}

Result setDefaultListeners(const GameObjectId* listeners, uint32_t count) {
    Locked s;
    std::string detail;
    // The array is read for the log before any check, so it must hold `count` ids even when the
    // call is going to be refused. Null is fine only with a count of 0, which clears the list.
    for (uint32_t i = 0; i < count; ++i)
        detail += (i ? " " : "") + objectText(listeners[i]);
    if (!s->engineUp) return s->record("listeners.default", detail, Result::NotInitialized);
    if (s->failing(Step::SetDefaultListeners)) return s->record("listeners.default", detail, Result::Fail);
    // All ids are checked before the list is replaced: with 1 and 2 registered, {1, 2, 9} is
    // refused because of 9 and the former list stays whole.
    for (uint32_t i = 0; i < count; ++i)
        if (!s->objects.count(listeners[i]))
            return s->record("listeners.default", detail, Result::IdNotFound);
    s->defaultListeners.assign(listeners, listeners + count);
    return s->record("listeners.default", detail, Result::Success);
}

Result addListener(GameObjectId emitter, GameObjectId listener) {
    Locked s;
    std::string detail = objectText(emitter) + " " + objectText(listener);
    if (!s->engineUp) return s->record("listener.add", detail, Result::NotInitialized);
    auto it = s->objects.find(emitter);
    if (it == s->objects.end() || !s->objects.count(listener))
        return s->record("listener.add", detail, Result::IdNotFound);
    auto& l = it->second.listeners;
    // Adding the same listener again succeeds and leaves one entry.
    if (std::find(l.begin(), l.end(), listener) == l.end()) l.push_back(listener);
    return s->record("listener.add", detail, Result::Success);
}

Result removeListener(GameObjectId emitter, GameObjectId listener) {
    Locked s;
    std::string detail = objectText(emitter) + " " + objectText(listener);
    if (!s->engineUp) return s->record("listener.remove", detail, Result::NotInitialized);
    auto it = s->objects.find(emitter);
    if (it == s->objects.end()) return s->record("listener.remove", detail, Result::IdNotFound);
    auto& l = it->second.listeners;
    // Only the emitter has to exist; a listener that is not in the list is no error.
    l.erase(std::remove(l.begin(), l.end(), listener), l.end());
    return s->record("listener.remove", detail, Result::Success);
}

Result setPosition(GameObjectId id, const Transform& transform) {
    Locked s;
    // Positions come every frame for every emitter: kept, not logged as calls.
    if (!s->engineUp) return Result::NotInitialized;
    auto it = s->objects.find(id);
    if (it == s->objects.end()) return Result::IdNotFound;
    // Stays set as long as the object is registered, which lets the harness tell a position at the
    // default from none at all.
    it->second.hasPosition = true;
    it->second.position = transform;
    return Result::Success;
}

OutputDeviceId getOutputId(UniqueId sharesetId, uint32_t deviceId) {
    Locked s;
    s->record("output.get", "shareset=" + std::to_string(sharesetId) + " device=" + std::to_string(deviceId),
              Result::Success);
    // The device goes above bit 31 and the shareset below: device 1 with shareset 5 gives
    // 4294967296 + 5 = 4294967301. The cast has to come before the shift, as shifting a 32-bit
    // value by 32 is undefined.
    return (static_cast<OutputDeviceId>(deviceId) << 32) | sharesetId;
}

// --- banks ---------------------------------------------------------------------------------

Result EngineState::loadBankLocked(const std::string& fileName, BankId& outId) {
    // Set before the checks, so the caller gets the id the name stands for even when loading
    // fails.
    outId = idFromName(bankNameOf(fileName));
    if (!engineUp) return Result::NotInitialized;
    if (failing(Step::LoadBank)) return Result::Fail;
    if (!resolver) return Result::Fail;
    // Banks are compared by id, so "Battle.bnk", "battle.bnk" and "Battle" count as one bank.
    for (const auto& bank : banks)
        if (bank.id == outId) return Result::BankAlreadyLoaded;
    // Takes the hook's own mutex while the engine's is held. That is the locking order to keep
    // everywhere.
    std::string path = resolver->resolveUnder(assetRoot, fileName);
    if (path.empty()) return Result::FileNotFound;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result::FileNotFound;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<BankEvent> events;
    std::string error;
    // Parsed into locals first: a bad file leaves the bank list untouched.
    if (!parseBankFile(text, events, error)) return Result::InvalidFile;
    LoadedBank bank;
    bank.name = bankNameOf(fileName);
    bank.id = outId;
    // Keyed by hash, so events whose names give the same id replace each other and the last in the
    // file stays.
    for (const auto& e : events)
        bank.events[idFromName(e.name)] = EventDef{e.name, e.duration};
    banks.push_back(std::move(bank));
    return Result::Success;
}

Result EngineState::unloadBankLocked(const std::string& fileName) {
    if (!engineUp) return Result::NotInitialized;
    // The id is worked out as it was for loading, so the name may be given with or without the
    // extension.
    BankId id = idFromName(bankNameOf(fileName));
    for (auto it = banks.begin(); it != banks.end(); ++it) {
        if (it->id == id) {
            banks.erase(it); // what plays from it plays on to its end
            return Result::Success;
        }
    }
    return Result::IdNotFound;
}

Result loadBank(const char* fileName, BankId& outBankId) {
    Locked s;
    // Resolving, reading and parsing happen in this call with the engine mutex held; other
    // threads' engine calls wait until it is done.
    Result r = s->loadBankLocked(str(fileName), outBankId);
    return s->record("bank.load", str(fileName), r);
}

Result loadBankAsync(const char* fileName, BankCallback callback, void* cookie, BankId& outBankId) {
    std::string name = str(fileName);
    {
        Locked s;
        // Filled in before the work is queued, since the callback may run before this function
        // returns.
        outBankId = idFromName(bankNameOf(name));
        // Refused here, the callback is never made. Once queued, it is made whatever the outcome,
        // and Success from this function means only that the load was queued.
        if (!s->engineUp) return s->record("bank.loadAsync", name, Result::NotInitialized);
        s->record("bank.loadAsync", name, Result::Success);
    }
    // The name is captured as a string because the caller's pointer may be gone when the task
    // runs. The cookie is passed on as it is and must stay valid until the callback.
    CallbackThread::instance().post([name, callback, cookie] {
        BankId id = 0;
        Result r;
        {
            Locked s;
            // Checks everything again: an engine shut down in the meantime gives NotInitialized to
            // the callback.
            r = s->loadBankLocked(name, id);
            s->record("bank.loadAsync.done", name, r);
        }
        // Called outside the lock's scope, so the callback may load, unload or post.
        if (callback) callback(id, r, cookie);
    });
    return Result::Success;
}

Result unloadBank(const char* fileName) {
    Locked s;
    Result r = s->unloadBankLocked(str(fileName));
    return s->record("bank.unload", str(fileName), r);
}

Result unloadBankAsync(const char* fileName, BankCallback callback, void* cookie) {
    std::string name = str(fileName);
    {
        Locked s;
        if (!s->engineUp) return s->record("bank.unloadAsync", name, Result::NotInitialized);
        s->record("bank.unloadAsync", name, Result::Success);
    }
    // Goes through the same queue as asynchronous loads, so an unload queued after a load finds
    // the bank that load brought in.
    CallbackThread::instance().post([name, callback, cookie] {
        Result r;
        {
            Locked s;
            r = s->unloadBankLocked(name);
            s->record("bank.unloadAsync.done", name, r);
        }
        if (callback) callback(idFromName(bankNameOf(name)), r, cookie);
    });
    return Result::Success;
}

// --- events --------------------------------------------------------------------------------

namespace {
// Called on every hit of a battle: it copies no text and allocates nothing once the event's
// name is known and the instances have their room.
PlayingId post(UniqueId eventId, std::string_view nameGiven, GameObjectId gameObject, uint32_t flags,
               EventCallback callback, void* cookie) {
    Locked s;
    const EventDef* def = nullptr;
    // Searched in load order; if two banks hold the event, the earlier one supplies its name and
    // duration. `def` points into that bank, so it is good only while the lock is held.
    for (const auto& bank : s->banks) {
        auto it = bank.events.find(eventId);
        if (it != bank.events.end()) {
            def = &it->second;
            break;
        }
    }
    PostRecord record;
    record.eventId = eventId;
    // The bank's spelling wins over the one given, which also gives a post by id its name.
    // Elements of a std::set stay where they are when others are added, so the pointer holds until
    // the names are cleared.
    record.eventName = &s->keptName(def ? std::string_view(def->name) : nameGiven);
    record.gameObject = gameObject;
    record.callbackFlags = flags;
    // Suspension is not among the conditions: a post made while suspended is accepted and waits
    // for the clock to move again.
    bool accepted = s->engineUp && !s->failing(Step::PostEvent) && s->objects.count(gameObject) && def;
    if (accepted) {
        PlayingInstance instance;
        instance.playingId = s->nextPlayingId++;
        // When the counter comes round to the invalid id it skips to 1, so no accepted post is
        // given that id.
        if (s->nextPlayingId == kInvalidPlayingId) s->nextPlayingId = 1;
        instance.eventId = eventId;
        instance.eventName = record.eventName;
        instance.gameObject = gameObject;
        // Posted at clock 2.0 with duration 0.5, it ends at 2.5. A negative duration leaves the
        // end at infinity, so only a stop ends it, and 0 ends it at the next step.
        if (def->duration >= 0) instance.endTime = s->clock + def->duration;
        instance.callbackFlags = flags;
        instance.callback = callback;
        instance.cookie = cookie;
        record.playingId = instance.playingId;
        s->instances.push_back(instance);
    }
    // Refused posts are kept and counted as well; their playing id is still the invalid one, which
    // is also what the caller gets back.
    s->keepPost(record);
    CallRecord& call = s->calls.push();
    call.reset("event.post", accepted ? Result::Success : Result::Fail);
    call.append(*record.eventName);
    call.append(" on ");
    call.appendNumber(gameObject);
    return record.playingId;
}
} // namespace

PlayingId postEvent(UniqueId eventId, GameObjectId gameObject, uint32_t callbackFlags, EventCallback callback,
                    void* cookie) {
    // An id found in no loaded bank is therefore logged with an empty name.
    return post(eventId, "", gameObject, callbackFlags, callback, cookie);
}

PlayingId postEvent(const char* eventName, GameObjectId gameObject, uint32_t callbackFlags,
                    EventCallback callback, void* cookie) {
    // Null is turned into an empty view, because building a string_view from a null pointer is
    // undefined.
    return post(idFromName(eventName), eventName ? std::string_view(eventName) : std::string_view(),
                gameObject, callbackFlags, callback, cookie);
}

Result stopAll(GameObjectId gameObject) {
    Locked s;
    if (!s->engineUp) return s->record("event.stopAll", objectText(gameObject), Result::NotInitialized);
    // An unknown object, or one that plays nothing, is no error. The sounds end at the next step
    // of the clock.
    s->stopObjectLocked(gameObject);
    return s->record("event.stopAll", objectText(gameObject), Result::Success);
}

// --- switches, states, parameters ----------------------------------------------------------

Result setSwitch(const char* groupName, const char* switchName, GameObjectId gameObject) {
    Locked s;
    std::string detail = str(groupName) + "/" + str(switchName) + " on " + objectText(gameObject);
    if (!s->engineUp) return s->record("switch.set", detail, Result::NotInitialized);
    if (!s->objects.count(gameObject)) return s->record("switch.set", detail, Result::IdNotFound);
    // One value for each object and group: setting the group again replaces it, and other objects
    // keep theirs.
    s->switches[{gameObject, str(groupName)}] = str(switchName);
    return s->record("switch.set", detail, Result::Success);
}

Result setState(const char* groupName, const char* stateName) {
    Locked s;
    std::string detail = str(groupName) + "/" + str(stateName);
    if (!s->engineUp) return s->record("state.set", detail, Result::NotInitialized);
    // States are global, so no object is needed here, unlike for switches.
    s->states[str(groupName)] = str(stateName);
    return s->record("state.set", detail, Result::Success);
}

Result setParameter(const char* name, float value, GameObjectId gameObject, int32_t changeDurationMs,
                    int curve, bool bypassInternalInterpolation) {
    Locked s;
    std::ostringstream detail;
    detail << str(name) << "=" << value << " on " << gameObject << " ms=" << changeDurationMs
           << " curve=" << curve << " bypass=" << (bypassInternalInterpolation ? 1 : 0);
    if (!s->engineUp) return s->record("parameter.set", detail.str(), Result::NotInitialized);
    if (!s->objects.count(gameObject)) return s->record("parameter.set", detail.str(), Result::IdNotFound);
    // The value holds in full at once; duration, curve and bypass go into the log only.
    s->parameters[{gameObject, str(name)}] = value;
    return s->record("parameter.set", detail.str(), Result::Success);
}

// --- the frame -----------------------------------------------------------------------------

Result suspend(bool renderAnyway) {
    Locked s;
    std::string detail = renderAnyway ? "renderAnyway=1" : "renderAnyway=0";
    if (!s->engineUp) return s->record("engine.suspend", detail, Result::NotInitialized);
    // From here advanceLocked does nothing: the clock stands still, and instances that were
    // stopped also wait for the wake-up before they end.
    s->suspended = true;
    return s->record("engine.suspend", detail, Result::Success);
}

Result wakeUpFromSuspend() {
    Locked s;
    if (!s->engineUp) return s->record("engine.wakeUp", "", Result::NotInitialized);
    // The clock goes on from where it stood, so the time spent suspended does not shorten what is
    // playing.
    s->suspended = false;
    return s->record("engine.wakeUp", "", Result::Success);
}

// Moves the clock, takes out what has ended and returns its callbacks without calling them. The
// caller holds the lock and must release it before handing them to the callback thread, since
// callbacks may call the engine.
std::vector<std::function<void()>> EngineState::advanceLocked(double dt) {
    std::vector<std::function<void()>> callbacks;
    if (!engineUp || suspended) return callbacks;
    clock += dt;
    // The instances that play on close up in place: the list keeps its room for the next posts.
    std::vector<PlayingInstance> ended;
    size_t kept = 0;
    // `kept` never runs ahead of the element being read, so nothing is overwritten unread. Of A, B
    // and C with B ended, A stays in slot 0, C moves to slot 1 and the list shrinks to 2.
    for (PlayingInstance& instance : instances) {
        // Sixty added steps of 1/60 may come out a hair below 1.0; the margin still ends a
        // one-second event on the sixtieth.
        if (instance.stopRequested || instance.endTime <= clock + kClockEpsilon) {
            // A stopped instance ends now, or at its own end if that came earlier. This also gives
            // a looping one a finite time to sort by.
            if (instance.stopRequested) instance.endTime = std::min(instance.endTime, clock);
            ended.push_back(instance);
        } else {
            instances[kept++] = instance;
        }
    }
    instances.resize(kept);
    // Callbacks come in order of ending, even when one long step ends several: ends at 1.2 and 1.5
    // are reported in that order whichever was posted first. Equal ends go by playing id.
    std::stable_sort(ended.begin(), ended.end(), [](const PlayingInstance& a, const PlayingInstance& b) {
        return a.endTime != b.endTime ? a.endTime < b.endTime : a.playingId < b.playingId;
    });
    for (const auto& instance : ended) {
        // The instance has ended either way; without the flag or a function, it ends silently.
        if (!(instance.callbackFlags & kCallbackEndOfEvent) || !instance.callback) continue;
        EventCallbackInfo info;
        info.cookie = instance.cookie;
        info.gameObject = instance.gameObject;
        info.playingId = instance.playingId;
        info.eventId = instance.eventId;
        EventCallback callback = instance.callback;
        // The info is copied into the task, because the instance is gone when it runs. The pointer
        // the callback gets is valid only during the call, and `mutable` lets it point to
        // non-const data.
        callbacks.push_back([callback, info]() mutable { callback(kCallbackEndOfEvent, &info); });
    }
    return callbacks;
}

Result renderAudio(bool /*allowSyncRender*/) {
    std::vector<std::function<void()>> callbacks;
    {
        Locked s;
        // Like setPosition, this is called per frame and leaves no entry in the call log.
        if (!s->engineUp) return Result::NotInitialized;
        callbacks = s->advanceLocked(s->renderStep);
    }
    // Waits until the callbacks have run, so their effects are visible when the frame call
    // returns. Made from inside a callback, this runs them in place instead. A frame in which
    // nothing is to be reported does not touch the thread.
    if (!callbacks.empty()) CallbackThread::instance().runAndWait(std::move(callbacks));
    return Result::Success;
}

} // namespace soundengine
