/*
 * Lets tests look into the engine state and steer it: make chosen steps fail, move the clock,
 * reset everything and read back calls, posts, instances and objects. Each query locks the engine
 * mutex and returns copies, so results stay valid after later engine calls. Work that waits for
 * the callback thread is done without that mutex, because the tasks there take it themselves.
 */
#include "soundengine/Harness.h"

#include <algorithm>

#include "CallbackThread.h"
#include "EngineState.h"

namespace soundengine {
namespace harness {

namespace {
// Holds the engine mutex for as long as it lives. The mutex is not recursive, so a function with a
// Locked in scope must not call another that makes one.
struct Locked {
    Locked() : s(EngineState::get()), lock(s.mutex) {}
    EngineState* operator->() { return &s; }
    EngineState& s;
    std::lock_guard<std::mutex> lock;
};
} // namespace

const char* stepName(Step step) {
    switch (step) {
    case Step::MemoryInit:
        return "MemoryInit";
    case Step::StreamCreate:
        return "StreamCreate";
    case Step::DeviceInit:
        return "DeviceInit";
    case Step::AndroidIO:
        return "AndroidIO";
    case Step::BasePath:
        return "BasePath";
    case Step::EngineInit:
        return "EngineInit";
    case Step::MusicInit:
        return "MusicInit";
    case Step::SpatialInit:
        return "SpatialInit";
    case Step::SetLanguage:
        return "SetLanguage";
    case Step::RegisterGameObject:
        return "RegisterGameObject";
    case Step::SetDefaultListeners:
        return "SetDefaultListeners";
    case Step::LoadBank:
        return "LoadBank";
    case Step::PostEvent:
        return "PostEvent";
    }
    // Reached only by a value that is none of the listed steps.
    return "?";
}

} // namespace harness

// Puts the state back to its starting values. Posts and instances point into `names`, so all three
// have to be emptied under the same lock.
void EngineState::resetLocked() {
    memoryUp = streamUp = engineUp = musicUp = spatialUp = suspended = false;
    deviceOwner = resolver = nullptr;
    language.clear();
    device = DeviceSettings{};
    platform = PlatformInitSettings{};
    spatial = SpatialAudioSettings{};
    assetRoot = "assets/";
    banks.clear();
    objects.clear();
    defaultListeners.clear();
    instances.clear();
    nextPlayingId = 1;
    clock = 0;
    renderStep = 1.0 / 60.0;
    switches.clear();
    states.clear();
    parameters.clear();
    calls.clear();
    posts.clear();
    postCount = 0;
    failures.clear();
    names.clear();
}

namespace harness {

void reset() {
    // Drained before locking: queued bank work needs the engine mutex and could never finish if it
    // were held here. Draining first also keeps work queued earlier from changing the fresh state.
    CallbackThread::instance().drain();
    Locked s;
    s->resetLocked();
}

void failStep(Step step, bool fail) {
    // The mark stays until it is taken back or the state is reset, so the step fails on each call
    // and not just on the next.
    Locked s;
    if (fail)
        s->failures.insert(step);
    else
        s->failures.erase(step);
}

void setRenderStep(double seconds) {
    Locked s;
    // Used by renderAudio from its next call on; advanceClock takes its own amount instead.
    s->renderStep = seconds;
}

double audioClock() {
    Locked s;
    return s->clock;
}

void advanceClock(double seconds) {
    std::vector<std::function<void()>> callbacks;
    {
        Locked s;
        callbacks = s->advanceLocked(seconds);
    }
    // The lock is released by now, so the callbacks may call the engine. This returns after they
    // have run.
    if (!callbacks.empty()) CallbackThread::instance().runAndWait(std::move(callbacks));
}

void drain() {
    CallbackThread::instance().drain();
}

std::thread::id callbackThreadId() {
    return CallbackThread::instance().id();
}

namespace {
// Copies the name's text, since the record only points to a name that a reset would free.
Post postOf(const PostRecord& record) {
    Post post;
    post.playingId = record.playingId;
    post.eventId = record.eventId;
    if (record.eventName) post.eventName = *record.eventName;
    post.gameObject = record.gameObject;
    post.callbackFlags = record.callbackFlags;
    return post;
}
} // namespace

std::vector<Call> calls() {
    Locked s;
    std::vector<Call> out;
    out.reserve(s->calls.size());
    for (size_t i = 0; i < s->calls.size(); ++i) {
        const CallRecord& call = s->calls[i];
        out.push_back({call.op(), call.text(), call.result()});
    }
    return out;
}

std::vector<std::string> callOps() {
    Locked s;
    std::vector<std::string> ops;
    for (size_t i = 0; i < s->calls.size(); ++i)
        ops.push_back(s->calls[i].op());
    return ops;
}

void clearCalls() {
    Locked s;
    s->calls.clear();
}

std::vector<Post> posts() {
    Locked s;
    std::vector<Post> out;
    out.reserve(s->posts.size());
    for (size_t i = 0; i < s->posts.size(); ++i)
        out.push_back(postOf(s->posts[i]));
    return out;
}

std::vector<std::string> postedEventNames() {
    Locked s;
    std::vector<std::string> names;
    for (size_t i = 0; i < s->posts.size(); ++i) {
        const PostRecord& p = s->posts[i];
        // A refused post is kept with the invalid playing id; only accepted ones are listed here.
        if (p.playingId != kInvalidPlayingId) names.push_back(*p.eventName);
    }
    return names;
}

void clearPosts() {
    Locked s;
    // Leaves `postCount` alone, so positions held by callers of postedEventNamesSince remain
    // usable.
    s->posts.clear();
}

uint64_t postCount() {
    Locked s;
    return s->postCount;
}

// Lists the accepted posts made since `seen` and moves `seen` up to now. With seen 10, 15 posts in
// total and 4 kept, fresh is min(5, 4) = 4: the whole ring is read and the oldest of the five is
// lost. With 8 kept, reading starts at index 3.
std::vector<std::string> postedEventNamesSince(uint64_t& seen) {
    Locked s;
    // A count above the total comes from before a reset, so reading starts over.
    if (seen > s->postCount) seen = 0;
    const size_t kept = s->posts.size();
    const size_t fresh = static_cast<size_t>(std::min<uint64_t>(s->postCount - seen, kept));
    std::vector<std::string> names;
    for (size_t i = kept - fresh; i < kept; ++i) {
        const PostRecord& p = s->posts[i];
        if (p.playingId != kInvalidPlayingId) names.push_back(*p.eventName);
    }
    seen = s->postCount;
    return names;
}

std::vector<Instance> playing() {
    Locked s;
    std::vector<Instance> out;
    for (const auto& i : s->instances)
        out.push_back({i.playingId, *i.eventName, i.gameObject});
    return out;
}

size_t playingCount(const std::string& eventName) {
    Locked s;
    size_t n = 0;
    for (const auto& i : s->instances)
        if (*i.eventName == eventName) ++n;
    return n;
}

bool isRegistered(GameObjectId id) {
    Locked s;
    return s->objects.count(id) != 0;
}

std::string objectName(GameObjectId id) {
    Locked s;
    auto it = s->objects.find(id);
    // Empty both for an unknown object and for one registered without a name; isRegistered tells
    // them apart.
    return it == s->objects.end() ? "" : it->second.name;
}

std::vector<GameObjectId> registeredObjects() {
    Locked s;
    std::vector<GameObjectId> ids;
    // The map is ordered by id, so the ids come out ascending and not in order of registration.
    for (const auto& entry : s->objects)
        ids.push_back(entry.first);
    return ids;
}

bool hasPosition(GameObjectId id) {
    Locked s;
    auto it = s->objects.find(id);
    return it != s->objects.end() && it->second.hasPosition;
}

Transform positionOf(GameObjectId id) {
    Locked s;
    auto it = s->objects.find(id);
    // An unknown object gives the same default as one never placed; hasPosition tells whether a
    // position was set.
    return it == s->objects.end() ? Transform{} : it->second.position;
}

std::vector<GameObjectId> defaultListeners() {
    Locked s;
    return s->defaultListeners;
}

std::vector<GameObjectId> listenersOf(GameObjectId emitter) {
    Locked s;
    auto it = s->objects.find(emitter);
    return it == s->objects.end() ? std::vector<GameObjectId>{} : it->second.listeners;
}

std::string switchOf(GameObjectId gameObject, const std::string& group) {
    Locked s;
    auto it = s->switches.find({gameObject, group});
    return it == s->switches.end() ? "" : it->second;
}

std::string stateOf(const std::string& group) {
    Locked s;
    auto it = s->states.find(group);
    return it == s->states.end() ? "" : it->second;
}

bool hasParameter(GameObjectId gameObject, const std::string& name) {
    Locked s;
    return s->parameters.count({gameObject, name}) != 0;
}

float parameterOf(GameObjectId gameObject, const std::string& name) {
    Locked s;
    auto it = s->parameters.find({gameObject, name});
    // 0 may also be a value that was set; hasParameter tells the difference.
    return it == s->parameters.end() ? 0.0f : it->second;
}

bool isSuspended() {
    Locked s;
    return s->suspended;
}

bool isMusicInitialized() {
    Locked s;
    return s->musicUp;
}

bool isSpatialInitialized() {
    Locked s;
    return s->spatialUp;
}

std::vector<std::string> loadedBanks() {
    Locked s;
    std::vector<std::string> names;
    // In load order, which is also the order in which a post searches the banks.
    for (const auto& b : s->banks)
        names.push_back(b.name);
    return names;
}

std::string currentLanguage() {
    Locked s;
    return s->language;
}

bool hasStreamingDevice() {
    Locked s;
    return s->deviceOwner != nullptr;
}

DeviceSettings deviceSettings() {
    Locked s;
    return s->device;
}

PlatformInitSettings platformSettings() {
    Locked s;
    return s->platform;
}

SpatialAudioSettings spatialSettings() {
    Locked s;
    return s->spatial;
}

} // namespace harness
} // namespace soundengine
