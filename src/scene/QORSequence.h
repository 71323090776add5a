#pragma once
// One timeline of a scene file: its name and id, its length, the timeline that follows it, and
// its callback and sound channels (none when the file gives the timeline no such keyframes).

#include <string>

#include "engine/Ref.h"
#include "scene/QORSequenceProperty.h"

class QORSequence : public engine::Ref {
public:
    static QORSequence* create();
    QORSequence() = default;
    ~QORSequence() override;

    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    const std::string& getName() const { return _name; }
    void setName(const char* name) { _name = name ? name : ""; }

    int getSequenceId() const { return _sequenceId; }
    void setSequenceId(int sequenceId) { _sequenceId = sequenceId; }

    // -1: nothing follows.
    int getChainedSequenceId() const { return _chainedSequenceId; }
    void setChainedSequenceId(int chainedSequenceId) { _chainedSequenceId = chainedSequenceId; }

    QORSequenceProperty* getCallbackChannel() const { return _callbackChannel; }
    void setCallbackChannel(QORSequenceProperty* channel);
    QORSequenceProperty* getSoundChannel() const { return _soundChannel; }
    void setSoundChannel(QORSequenceProperty* channel);

private:
    float _duration = 0;
    std::string _name;
    int _sequenceId = 0;
    int _chainedSequenceId = 0;
    QORSequenceProperty* _callbackChannel = nullptr;
    QORSequenceProperty* _soundChannel = nullptr;
};
