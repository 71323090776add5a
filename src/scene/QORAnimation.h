#pragma once
// Plays a timeline of a nested scene at once (an "animation" keyframe): the target is a
// document or sub-scene root and the timeline is one of its own manager's. The ids -1 and -2
// stand for the manager's autoplay sequence; when that is -1 too, the nested scene goes back to
// its base values instead.

#include "engine/ActionInstant.h"

class QORAnimation : public engine::ActionInstant {
public:
    static QORAnimation* create(int sequenceId);
    bool initWithAnimationId(int sequenceId);

    int getSequenceId() const { return _sequenceId; }

    std::string getDescription() const override { return "QORAnimation"; }
    void update(float t) override;
    QORAnimation* clone() const override;
    QORAnimation* reverse() const override; // a clone

protected:
    int _sequenceId = -1;
};
