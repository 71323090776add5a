#pragma once
// Told by a timeline player when its sequences end, chain on to the next or are stopped.

class QORAnimationManagerDelegate {
public:
    virtual ~QORAnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
    // Before completedAnimationSequenceNamed, when a chained sequence follows.
    virtual void completedAnimationAndPlayNextSequenceNamed(const char* /*name*/) {}
    virtual void stopAnimationSequenceNamed(const char* /*name*/) {}
};
