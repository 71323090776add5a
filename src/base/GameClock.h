#pragma once
// The wall clock the saved progress reads: whole seconds since 1970-01-01 UTC, from the C
// library unless a test has put its own source in.

#include <ctime>
#include <functional>

class GameClock {
public:
    using Source = std::function<time_t()>;

    static time_t now();
    // An empty source goes back to the C library clock.
    static void setSource(Source source);

private:
    static Source& source();
};
