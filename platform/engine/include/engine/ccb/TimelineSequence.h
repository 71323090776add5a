#pragma once
// One timeline of a scene file: name, id, length, the sequence that follows it, and its
// callback and sound channels (none when it has no keyframes of that kind).

#include <string>

#include "engine/Ref.h"
#include "engine/ccb/SequenceProperty.h"

namespace engine {
namespace ccb {

class TimelineSequence : public Ref {
public:
    static TimelineSequence* create();
    ~TimelineSequence() override;

    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int getSequenceId() const { return _sequenceId; }
    void setSequenceId(int id) { _sequenceId = id; }
    int getChainedSequenceId() const { return _chainedSequenceId; }
    void setChainedSequenceId(int id) { _chainedSequenceId = id; }
    SequenceProperty* getCallbackChannel() const { return _callbackChannel; }
    void setCallbackChannel(SequenceProperty* channel) { assignRetained(_callbackChannel, channel); }
    SequenceProperty* getSoundChannel() const { return _soundChannel; }
    void setSoundChannel(SequenceProperty* channel) { assignRetained(_soundChannel, channel); }

private:
    float _duration = 0;
    std::string _name;
    int _sequenceId = 0;
    int _chainedSequenceId = -1;
    SequenceProperty* _callbackChannel = nullptr;
    SequenceProperty* _soundChannel = nullptr;
};

} // namespace ccb
} // namespace engine
