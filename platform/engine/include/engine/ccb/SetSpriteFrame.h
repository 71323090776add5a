#pragma once
// A "displayFrame" keyframe: shows its sprite frame on the sprite it runs on.

#include "engine/ActionInstant.h"

namespace engine {
class SpriteFrame;
namespace ccb {

class SetSpriteFrame : public ActionInstant {
public:
    static SetSpriteFrame* create(SpriteFrame* frame); // the frame may be none: nothing shows
    ~SetSpriteFrame() override;

    std::string getDescription() const override { return "SetSpriteFrame"; }
    void update(float t) override;
    SetSpriteFrame* clone() const override;
    SetSpriteFrame* reverse() const override;

private:
    SpriteFrame* _frame = nullptr; // retained
};

} // namespace ccb
} // namespace engine
