#pragma once
// The skeletal-animation node. Nothing is parsed or drawn: the node keeps the names of its
// skeleton and atlas files and plays animations by name on numbered tracks, with the timing
// a skeleton runtime would give them, so code that waits for an animation sees it end.
//
// Timing: an animation lasts getAnimationDuration(name) seconds (1 s unless set). The node
// advances every frame by dt times the node's time scale times the entry's time scale.
// - complete fires each time the entry's time passes its duration (once for a one-shot
//   entry, every loop for a looping one); a one-shot entry then holds its last pose and stays
//   current.
// - A queued entry (addAnimation) takes over when the current one's time reaches its start:
//   the delay when it is above 0, otherwise the end of the current loop (or of the one-shot
//   entry) plus the delay. An entry added to an empty track waits out its delay first.
// - An empty animation (setEmptyAnimation) lasts its mix duration and then leaves its track.
// - end fires when an entry leaves its track: replaced, taken over, cleared, or done empty.
// - start fires at the first update an entry is current.
// Listeners may change the tracks from inside their calls.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class SkeletonAnimation : public Node {
public:
    SkeletonAnimation() = default;
    static constexpr float kDefaultAnimationDuration = 1.0f;
    static const char* const EMPTY_ANIMATION; // the name of empty animations

    struct TrackEntry {
        int trackIndex = 0;
        std::string animationName;
        bool loop = false;
        float time = 0;     // seconds played, across loops
        float delay = 0;    // an entry that started a track waits this long first
        float duration = 0; // of one pass
        float timeScale = 1;
        float startAt = 0;   // a queued entry: the time of the entry before it at which it takes over
        int completions = 0; // passes finished and told
        bool started = false;
        bool empty = false;
    };
    using TrackListener = std::function<void(TrackEntry*)>;

    static SkeletonAnimation* create();
    // Keeps the names; the files are neither opened nor parsed.
    static SkeletonAnimation* createWithFile(const std::string& skeletonDataFile,
                                             const std::string& atlasFile, float scale = 1.0f);
    bool init() override;
    bool initWithFile(const std::string& skeletonDataFile, const std::string& atlasFile, float scale);
    ~SkeletonAnimation() override;
    std::string getDescription() const override { return "SkeletonAnimation"; }

    void setSkeletonDataFile(const std::string& file) { _skeletonDataFile = file; }
    const std::string& getSkeletonDataFile() const { return _skeletonDataFile; }
    void setAtlasFile(const std::string& file) { _atlasFile = file; }
    const std::string& getAtlasFile() const { return _atlasFile; }
    // Builds the skeleton again from the two files: every track is cleared.
    void reloadSkeleton(float scale);
    float getSkeletonScale() const { return _skeletonScale; }

    // How long one pass of an animation lasts.
    void setAnimationDuration(const std::string& name, float seconds);
    float getAnimationDuration(const std::string& name) const;

    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
    TrackEntry* setEmptyAnimation(int trackIndex, float mixDuration);
    void setEmptyAnimations(float mixDuration); // on every track that has an entry
    TrackEntry* getCurrent(int trackIndex = 0) const;
    size_t getQueuedCount(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    void setStartListener(const TrackListener& listener) { _startListener = listener; }
    void setCompleteListener(const TrackListener& listener) { _completeListener = listener; }
    void setEndListener(const TrackListener& listener) { _endListener = listener; }

    // Advances the tracks (scheduled every frame from init).
    void update(float dt) override;

    // What the node was asked, one line a call: "setAnimation 0 run loop",
    // "addAnimation 1 hit once 0.5", "setEmptyAnimations 0", "setToSetupPose", "clearTracks",
    // "clearTrack 1", "reloadSkeleton hero.skel hero.atlas 1".
    const std::vector<std::string>& getCallLog() const { return _callLog; }
    void clearCallLog() { _callLog.clear(); }

protected:
    std::unique_ptr<TrackEntry> newEntry(int trackIndex, const std::string& name, bool loop) const;
    // Ends the current entry of a track and drops its queue.
    void endTrack(int trackIndex);
    void retire(std::unique_ptr<TrackEntry> entry);
    void fire(const TrackListener& listener, TrackEntry* entry);
    void record(const std::string& line) { _callLog.push_back(line); }
    void updateTrack(int trackIndex, float dt);

    std::string _skeletonDataFile, _atlasFile;
    float _skeletonScale = 1.0f;
    float _timeScale = 1.0f;
    std::map<std::string, float> _durations;
    std::map<int, std::unique_ptr<TrackEntry>> _current;
    std::map<int, std::deque<std::unique_ptr<TrackEntry>>> _queued;
    // Entries that left their track stay alive until no listener call can still hold them.
    std::vector<std::unique_ptr<TrackEntry>> _retired;
    int _updating = 0;
    TrackListener _startListener, _completeListener, _endListener;
    std::vector<std::string> _callLog;
};

} // namespace engine
