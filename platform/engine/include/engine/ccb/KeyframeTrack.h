#pragma once
// One property's track of a timeline, for every timeline player (keyframes of any type with
// getTime()): the wait until the first keyframe, then an action per two consecutive keyframes.
// Callers decide what each segment is and whether a track of delays alone plays. A callback or
// sound channel is walked the same way: a wait before each keyframe, then its action.

#include <cstddef>

#include "engine/Action.h"
#include "engine/DelayTime.h"
#include "engine/Vector.h"

namespace engine {
namespace ccb {

// A delay of the first keyframe's time plus lead, when that is positive.
template <class Keyframe>
void appendDelayToFirstKeyframe(Vector<FiniteTimeAction*>& steps, const Vector<Keyframe*>& keyframes,
                                float lead = 0) {
    if (keyframes.empty()) return;
    const float start = keyframes.at(0)->getTime() + lead;
    if (start > 0) steps.pushBack(DelayTime::create(start));
}

// For each two consecutive keyframes in order, the action segment(from, to) makes; a null one is
// left out. Returns how many were appended.
template <class Keyframe, class Segment>
int appendSegments(Vector<FiniteTimeAction*>& steps, const Vector<Keyframe*>& keyframes, Segment segment) {
    int appended = 0;
    for (size_t i = 0; i + 1 < keyframes.size(); ++i) {
        if (FiniteTimeAction* step = segment(keyframes.at(i), keyframes.at(i + 1))) {
            steps.pushBack(step);
            ++appended;
        }
    }
    return appended;
}

// Where a channel's next wait is measured from once a keyframe comes earlier than the one before
// it (keyframes out of order): the latest time reached, or the keyframe just passed.
enum class ChannelClock { FromLatest, FromPrevious };

// For each keyframe in order, the wait from the time before it when that is positive, then the
// action step(keyframe) makes; a null one is left out. Returns how many actions were appended.
template <class Keyframe, class Step>
int appendChannelSteps(Vector<FiniteTimeAction*>& steps, const Vector<Keyframe*>& keyframes,
                       ChannelClock clock, Step step) {
    int appended = 0;
    float last = 0;
    for (Keyframe* keyframe : keyframes) {
        const float time = keyframe->getTime();
        if (time > last) steps.pushBack(DelayTime::create(time - last));
        if (time > last || clock == ChannelClock::FromPrevious) last = time;
        if (FiniteTimeAction* action = step(keyframe)) {
            steps.pushBack(action);
            ++appended;
        }
    }
    return appended;
}

} // namespace ccb
} // namespace engine
