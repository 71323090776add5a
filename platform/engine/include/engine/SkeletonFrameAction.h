#pragma once
// The instant action that shows a frame of a skeletal animation from a timeline: on a
// skeletal-animation node it restarts the named animation from the setup pose on track 0;
// with no name (or "Null") it clears the node's animations instead. Other targets are left
// alone.

#include <string>

#include "engine/ActionInstant.h"

namespace engine {

struct SkeletonFrame {
    std::string animationName;
    float progress = 0;
    bool loop = false;
};

class SkeletonFrameAction : public ActionInstant {
public:
    static SkeletonFrameAction* create(const SkeletonFrame& frame);
    bool init(const SkeletonFrame& frame);
    std::string getDescription() const override { return "SkeletonFrameAction"; }

    void update(float t) override;
    SkeletonFrameAction* clone() const override;
    SkeletonFrameAction* reverse() const override;

    const SkeletonFrame& getFrame() const { return _frame; }

protected:
    SkeletonFrame _frame;
};

} // namespace engine
