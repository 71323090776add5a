#pragma once
// The sound engine's state, shared by the API, the file I/O and the test harness. Everything
// in it is guarded by `mutex`; callbacks are made only after it has been released.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CallRecord.h"
#include "RecordRing.h"
#include "soundengine/FilePackageIO.h"
#include "soundengine/Harness.h"
#include "soundengine/Types.h"

namespace soundengine {

struct EventDef {
    std::string name;
    double duration = 0; // below 0: loops
};

struct LoadedBank {
    std::string name; // without extension
    BankId id = 0;
    std::map<UniqueId, EventDef> events;
};

struct GameObject {
    std::string name;
    bool hasPosition = false;
    Transform position;
    std::vector<GameObjectId> listeners;
};

// One kept post; its name is one of the engine's kept names.
struct PostRecord {
    PlayingId playingId = kInvalidPlayingId;
    UniqueId eventId = 0;
    const std::string* eventName = nullptr;
    GameObjectId gameObject = kInvalidGameObject;
    uint32_t callbackFlags = 0;
};

struct PlayingInstance {
    PlayingId playingId = kInvalidPlayingId;
    UniqueId eventId = 0;
    const std::string* eventName = nullptr; // one of the engine's kept names
    GameObjectId gameObject = kInvalidGameObject;
    double endTime = std::numeric_limits<double>::infinity();
    bool stopRequested = false;
    uint32_t callbackFlags = 0;
    EventCallback callback = nullptr;
    void* cookie = nullptr;
};

struct EngineState {
    static EngineState& get();

    std::mutex mutex;

    // Up or down.
    bool memoryUp = false;
    bool streamUp = false;
    bool engineUp = false;
    bool musicUp = false;
    bool spatialUp = false;
    bool suspended = false;
    const FilePackageIO* deviceOwner = nullptr; // the hook that created the streaming device
    const FilePackageIO* resolver = nullptr;    // the hook that reads files
    std::string language;
    DeviceSettings device;
    PlatformInitSettings platform;
    SpatialAudioSettings spatial;
    std::string assetRoot = "assets/";

    std::vector<LoadedBank> banks; // in load order
    std::map<GameObjectId, GameObject> objects;
    std::vector<GameObjectId> defaultListeners;
    std::vector<PlayingInstance> instances;
    PlayingId nextPlayingId = 1;
    double clock = 0;
    double renderStep = 1.0 / 60.0;

    std::map<std::pair<GameObjectId, std::string>, std::string> switches;
    std::map<std::string, std::string> states;
    std::map<std::pair<GameObjectId, std::string>, float> parameters;

    // The latest calls and posts only (harness::kKeptRecords of each), in rings made once, so
    // that a long run does not grow without end and keeping a post allocates nothing;
    // postCount counts every post since the reset.
    RecordRing<CallRecord, harness::kKeptRecords> calls;
    RecordRing<PostRecord, harness::kKeptRecords> posts;
    uint64_t postCount = 0;
    std::set<harness::Step> failures;
    // The event names the records and instances point to: each name once, kept until the
    // reset, so a post of a known name copies no text.
    std::set<std::string, std::less<>> names;

    // Helpers for callers holding the lock.
    bool failing(harness::Step step) const { return failures.count(step) != 0; }
    Result record(const char* op, std::string_view detail, Result result) {
        CallRecord& call = calls.push();
        call.reset(op, result);
        call.append(detail);
        return result;
    }
    void keepPost(const PostRecord& post) {
        posts.push() = post;
        ++postCount;
    }
    const std::string& keptName(std::string_view name) {
        auto it = names.find(name);
        if (it == names.end()) it = names.emplace(name).first;
        return *it;
    }
    Result loadBankLocked(const std::string& fileName, BankId& outId);
    Result unloadBankLocked(const std::string& fileName);
    // Ends what is due after the clock moved by dt; returns the callbacks to make.
    std::vector<std::function<void()>> advanceLocked(double dt);
    void stopObjectLocked(GameObjectId id);
    void resetLocked();
};

// The name a bank file is known by: the file name without its ".bnk" extension.
std::string bankNameOf(const std::string& fileName);

} // namespace soundengine
