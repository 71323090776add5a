#pragma once
// Shows a sprite frame on a sprite at once (a "displayFrame" keyframe). Other node kinds are
// left alone.

#include "engine/ActionInstant.h"

namespace engine {
class SpriteFrame;
}

class QORSetSpriteFrame : public engine::ActionInstant {
public:
    // The frame may be none: the keyframe's frame could not be found.
    static QORSetSpriteFrame* create(engine::SpriteFrame* frame);
    bool initWithSpriteFrame(engine::SpriteFrame* frame);
    ~QORSetSpriteFrame() override;

    engine::SpriteFrame* getSpriteFrame() const { return _spriteFrame; }

    std::string getDescription() const override { return "QORSetSpriteFrame"; }
    void update(float t) override;
    QORSetSpriteFrame* clone() const override;
    QORSetSpriteFrame* reverse() const override; // a clone

protected:
    engine::SpriteFrame* _spriteFrame = nullptr;
};
