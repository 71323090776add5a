#pragma once
// Where the Java side's touches enter the engine. The bridge converts each touch from window
// pixels (origin at the top left, y down) to the design space (origin at the bottom left, y up)
// and hands it to the one handler that the engine's touch dispatcher installs. Without a
// handler touches are dropped.

#include <functional>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchPoint {
    int id = 0;
    Vec2 location; // design space
};

class TouchInput {
public:
    using Handler = std::function<void(TouchPhase, const std::vector<TouchPoint>&)>;

    // Returns the previous handler.
    static Handler setHandler(Handler handler);
    static bool hasHandler();

    static void deliver(TouchPhase phase, const std::vector<TouchPoint>& touches);

    // Between window pixels and the design space of the director's GL view (identity without
    // a view).
    static Vec2 windowToDesign(const Vec2& pixels);
    static Vec2 designToWindow(const Vec2& point);
};

} // namespace engine
