#pragma once
// An integer in a reference-counted box, for what travels as an engine object (notification
// payloads).

#include "engine/Ref.h"

namespace engine {

class Integer : public Ref {
public:
    static Integer* create(int value);
    int getValue() const { return _value; }

private:
    explicit Integer(int value) : _value(value) {}
    int _value;
};

} // namespace engine
