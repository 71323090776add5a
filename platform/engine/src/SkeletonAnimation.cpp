/*
 * Keeps the timing of skeleton animations per track, without posing any bones. A track has at most
 * one current entry plus a queue of followers; update advances each current entry, fires the
 * start, complete and end listeners, and moves to the next queued entry when its start time is
 * reached. Listeners may change tracks while this runs, so replaced entries are parked in _retired
 * and freed only once _updating is back to zero. Commands such as setAnimation also pass a line of
 * text describing the call to record.
 */
#include "engine/SkeletonAnimation.h"

#include <cmath>
#include <cstdio>

#include "numbertext/NumberText.h"
namespace engine {

namespace {
std::string number(float v) {
    return numbertext::general(static_cast<double>(v));
}
const char* loopWord(bool loop) {
    return loop ? "loop" : "once";
}
} // namespace

const char* const SkeletonAnimation::EMPTY_ANIMATION = "<empty>";

SkeletonAnimation* SkeletonAnimation::create() {
    return createWithInit<SkeletonAnimation>();
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonDataFile,
                                                     const std::string& atlasFile, float scale) {
    auto* node = new (std::nothrow) SkeletonAnimation();
    if (node && node->initWithFile(skeletonDataFile, atlasFile, scale)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool SkeletonAnimation::init() {
    if (!Node::init()) return false;
    scheduleUpdate(); // waits, paused, until the node enters a running scene
    return true;
}

bool SkeletonAnimation::initWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                     float scale) {
    if (!init()) return false;
    _skeletonDataFile = skeletonDataFile;
    _atlasFile = atlasFile;
    _skeletonScale = scale;
    return true;
}

SkeletonAnimation::~SkeletonAnimation() = default;

// Unlike clearTracks, this drops the entries without calling the end listener.
void SkeletonAnimation::reloadSkeleton(float scale) {
    record("reloadSkeleton " + _skeletonDataFile + " " + _atlasFile + " " + number(scale));
    _skeletonScale = scale;
    // A new skeleton comes with a new animation state: the old entries just vanish.
    for (auto& entry : _current)
        retire(std::move(entry.second));
    _current.clear();
    _queued.clear();
}

// Negative lengths are stored as zero. Entries copy the length when they are made, so a change
// here reaches only entries created afterwards.
void SkeletonAnimation::setAnimationDuration(const std::string& name, float seconds) {
    _durations[name] = seconds < 0 ? 0 : seconds;
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    auto it = _durations.find(name);
    return it == _durations.end() ? kDefaultAnimationDuration : it->second;
}

std::unique_ptr<SkeletonAnimation::TrackEntry>
SkeletonAnimation::newEntry(int trackIndex, const std::string& name, bool loop) const {
    auto entry = std::make_unique<TrackEntry>();
    entry->trackIndex = trackIndex;
    entry->animationName = name;
    entry->loop = loop;
    entry->duration = getAnimationDuration(name);
    return entry;
}

void SkeletonAnimation::fire(const TrackListener& listener, TrackEntry* entry) {
    if (!listener || !entry) return;
    TrackListener call = listener; // the listener may replace itself
    // While the count is above zero, retire keeps entries allocated, so the listener can replace
    // the very entry it was handed and still read it.
    ++_updating;
    call(entry);
    --_updating;
}

void SkeletonAnimation::retire(std::unique_ptr<TrackEntry> entry) {
    if (entry) _retired.push_back(std::move(entry));
    // Outside any update or listener nothing can still be using a parked entry, so the list is
    // emptied at once.
    if (_updating == 0) _retired.clear();
}

void SkeletonAnimation::endTrack(int trackIndex) {
    _queued.erase(trackIndex);
    auto it = _current.find(trackIndex);
    if (it == _current.end()) return;
    // The entry leaves the map before the listener runs, so the listener finds the track empty,
    // while this local pointer keeps the old entry alive for the call.
    std::unique_ptr<TrackEntry> old = std::move(it->second);
    _current.erase(it);
    ++_updating;
    fire(_endListener, old.get());
    --_updating;
    retire(std::move(old));
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name,
                                                               bool loop) {
    record("setAnimation " + std::to_string(trackIndex) + " " + name + " " + loopWord(loop));
    endTrack(trackIndex);
    auto& slot = _current[trackIndex];
    slot = newEntry(trackIndex, name, loop);
    return slot.get();
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name,
                                                               bool loop, float delay) {
    record("addAnimation " + std::to_string(trackIndex) + " " + name + " " + loopWord(loop) + " " +
           number(delay));
    auto entry = newEntry(trackIndex, name, loop);
    TrackEntry* current = getCurrent(trackIndex);
    if (!current) {
        // With nothing playing, the entry becomes current at once and a positive delay is counted
        // down in updateTrack; zero or less starts it at the next update.
        entry->delay = delay > 0 ? delay : 0;
        auto& slot = _current[trackIndex];
        slot = std::move(entry);
        return slot.get();
    }
    auto& queue = _queued[trackIndex];
    const TrackEntry* before = queue.empty() ? current : queue.back().get();
    // startAt is measured on the clock of the entry just before this one, not from now or from the
    // start of the queue.
    float startAt = delay;
    // Zero or a negative delay counts from the end of a pass of the previous entry. For a looping
    // current entry of length 2 at time 5, floor(2.5) + 1 gives 3 passes, so delay -0.5 yields 3 *
    // 2 - 0.5 = 5.5.
    if (delay <= 0) {
        const float d = before->duration;
        // After the pass that is playing when the entry comes up.
        const float passes =
            before == current && before->loop && d > 0 ? std::floor(before->time / d) + 1 : 1;
        startAt = d * passes + delay;
    }
    entry->startAt = startAt > 0 ? startAt : 0;
    queue.push_back(std::move(entry));
    return queue.back().get();
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::setEmptyAnimation(int trackIndex, float mixDuration) {
    record("setEmptyAnimation " + std::to_string(trackIndex) + " " + number(mixDuration));
    endTrack(trackIndex);
    auto entry = newEntry(trackIndex, EMPTY_ANIMATION, false);
    entry->empty = true;
    // For an empty entry the mix time serves as its length: updateTrack ends the track once that
    // has passed, unless something is queued.
    entry->duration = mixDuration > 0 ? mixDuration : 0;
    auto& slot = _current[trackIndex];
    slot = std::move(entry);
    return slot.get();
}

void SkeletonAnimation::setEmptyAnimations(float mixDuration) {
    record("setEmptyAnimations " + number(mixDuration));
    // The track numbers are copied first because endTrack erases from _current, which would
    // invalidate an iterator over it.
    std::vector<int> tracks;
    for (const auto& entry : _current)
        tracks.push_back(entry.first);
    for (int track : tracks) {
        endTrack(track);
        auto entry = newEntry(track, EMPTY_ANIMATION, false);
        entry->empty = true;
        entry->duration = mixDuration > 0 ? mixDuration : 0;
        _current[track] = std::move(entry);
    }
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    auto it = _current.find(trackIndex);
    return it == _current.end() ? nullptr : it->second.get();
}

size_t SkeletonAnimation::getQueuedCount(int trackIndex) const {
    auto it = _queued.find(trackIndex);
    return it == _queued.end() ? 0 : it->second.size();
}

void SkeletonAnimation::clearTracks() {
    record("clearTracks");
    std::vector<int> tracks;
    for (const auto& entry : _current)
        tracks.push_back(entry.first);
    for (int track : tracks)
        endTrack(track);
    _queued.clear();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    record("clearTrack " + std::to_string(trackIndex));
    endTrack(trackIndex);
}

void SkeletonAnimation::setToSetupPose() {
    record("setToSetupPose");
}
void SkeletonAnimation::setBonesToSetupPose() {
    record("setBonesToSetupPose");
}
void SkeletonAnimation::setSlotsToSetupPose() {
    record("setSlotsToSetupPose");
}

void SkeletonAnimation::update(float dt) {
    ++_updating;
    // Works from a snapshot, since listeners may add or remove tracks. One removed meanwhile is
    // skipped by updateTrack, and a newly used track number waits for the next update.
    std::vector<int> tracks;
    for (const auto& entry : _current)
        tracks.push_back(entry.first);
    const float scaled = dt * _timeScale;
    for (int track : tracks)
        updateTrack(track, scaled);
    --_updating;
    if (_updating == 0) _retired.clear();
}

void SkeletonAnimation::updateTrack(int trackIndex, float dt) {
    TrackEntry* e = getCurrent(trackIndex);
    if (!e) return;
    // Comparing addresses is reliable here because a replaced entry stays allocated until the
    // update ends, so a new entry can't reuse its address.
    auto stillCurrent = [&] { return getCurrent(trackIndex) == e; };
    float delta = dt * e->timeScale;
    if (e->delay > 0) {
        e->delay -= delta;
        if (e->delay > 0) return;
        // Time left over after the delay goes to the animation: delay 0.3 with a step of 0.5
        // leaves -0.2, so the entry starts 0.2 in.
        delta = -e->delay;
        e->delay = 0;
    }
    if (!e->started) {
        e->started = true;
        fire(_startListener, e);
        if (!stillCurrent()) return;
    }
    e->time += delta;

    if (!e->empty) {
        // Passes finished so far; a zero-length animation finishes at its first update.
        const float d = e->duration;
        // For a loop of length 0.5 at time 1.2 this is floor(2.4) = 2, and the loop below fires
        // once for each pass not yet reported, even if one step covered several.
        const int finished = d <= 0    ? 1
                             : e->loop ? static_cast<int>(std::floor(e->time / d))
                                       : (e->time >= d ? 1 : 0);
        while (e->completions < finished) {
            ++e->completions;
            fire(_completeListener, e);
            if (!stillCurrent()) return;
        }
    }

    auto q = _queued.find(trackIndex);
    const bool hasNext = q != _queued.end() && !q->second.empty();
    if (e->empty && !hasNext) {
        if (e->time >= e->duration) endTrack(trackIndex);
        return;
    }
    if (hasNext && e->time >= q->second.front()->startAt) {
        // The overshoot is in the old entry's scaled time, so it is divided by that scale before
        // the next entry applies its own. An overshoot of 0.5 at scale 2 passes on 0.25. A scale
        // of zero is replaced by 1 to avoid dividing by zero.
        const float overflow = e->time - q->second.front()->startAt;
        const float oldScale = e->timeScale != 0 ? e->timeScale : 1.0f;
        std::unique_ptr<TrackEntry> next = std::move(q->second.front());
        q->second.pop_front();
        if (q->second.empty()) _queued.erase(q);
        std::unique_ptr<TrackEntry> old = std::move(_current[trackIndex]);
        _current[trackIndex] = std::move(next);
        fire(_endListener, old.get());
        retire(std::move(old));
        // Recursing lets one long step run through several short queued entries without losing
        // time.
        updateTrack(trackIndex, overflow / oldScale);
    }
}

} // namespace engine
