#pragma once
// What the SDK layer reads of the machine: the wall clock, the processor clock, the local time
// zone and the seeds of its two random generators. By default each is the real one; a test
// puts its own in (and an empty value takes the real one back), so days, stopwatches and drawn
// values can be checked exactly.

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>

class KorvathSystem {
public:
    // Seconds since 1970-01-01 00:00 UTC with their fraction (microseconds).
    static double wallClock();
    // Processor time used by the process, in clock() ticks.
    static std::clock_t processorClock();
    // The moment in local time (the C library's, or UTC shifted by the fixed offset).
    static std::tm localTime(std::time_t moment);

    // The seed of the C library's 48-bit generator: the current second unless fixed.
    static long lrand48Seed();
    // Seeds the C library's 48-bit generator with lrand48Seed(), as every SDK singleton that
    // draws with it does when it is created.
    static void seedLrand48();
    // The starting state of a minimal-standard generator (1 to 2^31 - 2): a mix of the
    // millisecond clock and process addresses unless fixed.
    static uint32_t minStdSeed(const void* owner);

    static void setWallClock(std::function<double()> clock);
    static void setProcessorClock(std::function<std::clock_t()> clock);
    // Local time = UTC + the offset in seconds; nullopt takes the C library's zone back.
    static void setLocalTimeOffset(std::optional<int> offsetSeconds);
    static void setLrand48Seed(std::optional<long> seed);
    static void setMinStdSeed(std::optional<uint32_t> seed);
    // Everything back to the real machine.
    static void reset();
};
