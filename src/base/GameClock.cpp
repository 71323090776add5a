/*
 * Returns the time from a replaceable source; the function-local static makes it ready at first
 * use.
 */
#include "base/GameClock.h"

#include <utility>

GameClock::Source& GameClock::source() {
    static Source current;
    return current;
}

time_t GameClock::now() {
    const Source& current = source();
    return current ? current() : std::time(nullptr);
}

void GameClock::setSource(Source source) {
    GameClock::source() = std::move(source);
}
