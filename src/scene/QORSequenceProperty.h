#pragma once
// One animated property of a node in one timeline (or a timeline's callback or sound channel,
// which has no name and type 0): its keyframes in file order.

#include <string>

#include "engine/Ref.h"
#include "engine/Vector.h"
#include "scene/QORKeyframe.h"

class QORSequenceProperty : public engine::Ref {
public:
    static QORSequenceProperty* create();
    QORSequenceProperty() = default;
    virtual bool init() { return true; }

    const std::string& getName() const { return _name; }
    void setName(const char* name) { _name = name ? name : ""; }

    int getType() const { return _type; }
    void setType(int type) { _type = type; }

    // The list itself, for appending; keyframes are retained and never sorted.
    engine::Vector<QORKeyframe*>& getKeyframes() { return _keyframes; }
    const engine::Vector<QORKeyframe*>& getKeyframes() const { return _keyframes; }

private:
    std::string _name;
    int _type = 0;
    engine::Vector<QORKeyframe*> _keyframes;
};
