#pragma once
// The sound engine's state, shared by the API, the file I/O and the test harness. Everything
// in it is guarded by `mutex`; callbacks are made only after it has been released.

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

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

struct PlayingInstance {
    PlayingId playingId = kInvalidPlayingId;
    UniqueId eventId = 0;
    std::string eventName;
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

    // The latest calls and posts only (harness::kKeptRecords of each), so that a long run does
    // not grow without end; postCount counts every post since the reset.
    std::deque<harness::Call> calls;
    std::deque<harness::Post> posts;
    uint64_t postCount = 0;
    std::set<harness::Step> failures;

    // Helpers for callers holding the lock.
    bool failing(harness::Step step) const { return failures.count(step) != 0; }
    Result record(const std::string& op, const std::string& detail, Result result) {
        calls.push_back({op, detail, result});
        if (calls.size() > harness::kKeptRecords) calls.pop_front();
        return result;
    }
    void keepPost(const harness::Post& post) {
        posts.push_back(post);
        if (posts.size() > harness::kKeptRecords) posts.pop_front();
        ++postCount;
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
