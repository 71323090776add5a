#include "engine/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new (std::nothrow) DelayTime();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const {
    return DelayTime::create(_duration);
}
DelayTime* DelayTime::reverse() const {
    return DelayTime::create(_duration);
}

} // namespace engine
