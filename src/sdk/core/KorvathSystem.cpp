/*
 * Gives clocks, local time and random seeds from the real machine unless an override is set. The
 * overrides sit in one process-wide struct that the setters change and each read consults. Seeds
 * that are not fixed derive from wallClock(), so replacing that clock affects them too.
 */
#include "sdk/core/KorvathSystem.h"

#include <sys/time.h>

#include <cstdlib>
#include <utility>

namespace {

struct Overrides {
    std::function<double()> wallClock;
    std::function<std::clock_t()> processorClock;
    std::optional<int> localTimeOffset;
    std::optional<long> lrand48Seed;
    std::optional<uint32_t> minStdSeed;
};

// Never deleted, so code that reads a clock while static objects are being destroyed still finds
// it.
Overrides& overrides() {
    static Overrides* current = new Overrides(); // lives with the process
    return *current;
}

constexpr uint32_t kMinStdModulus = 2147483647u; // 2^31 - 1

// A multiplicative generator would stay at 0 for ever, so 0 becomes 1. For example 2147483647
// gives 0 and then 1, while 2147483648 gives 1 directly.
uint32_t toMinStdState(uint32_t value) {
    const uint32_t state = value % kMinStdModulus;
    return state == 0 ? 1 : state;
}

} // namespace

double KorvathSystem::wallClock() {
    if (overrides().wallClock) return overrides().wallClock();
    struct timeval now;
    gettimeofday(&now, nullptr);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_usec) / 1000000.0;
}

std::clock_t KorvathSystem::processorClock() {
    if (overrides().processorClock) return overrides().processorClock();
    return std::clock();
}

std::tm KorvathSystem::localTime(std::time_t moment) {
    std::tm result{};
    if (overrides().localTimeOffset) {
        const std::time_t shifted = moment + *overrides().localTimeOffset;
        // gmtime_r adds no zone of its own, so the fixed offset is the only shift: moment 0 with
        // offset 3600 reads 01:00 on 1 January 1970.
        gmtime_r(&shifted, &result);
    } else {
        localtime_r(&moment, &result);
    }
    return result;
}

long KorvathSystem::lrand48Seed() {
    if (overrides().lrand48Seed) return *overrides().lrand48Seed;
    // The fraction is dropped, so two calls within the same second give the same seed.
    return static_cast<long>(static_cast<int32_t>(wallClock()));
}

void KorvathSystem::seedLrand48() {
    srand48(lrand48Seed());
}

uint32_t KorvathSystem::minStdSeed(const void* owner) {
    if (overrides().minStdSeed) return toMinStdState(*overrides().minStdSeed);
    // Only needs to differ between runs: the millisecond clock folded with where this process
    // put the owner and its own code.
    const uint64_t msec = static_cast<uint64_t>(wallClock() * 1000.0);
    const uint64_t where = reinterpret_cast<uintptr_t>(owner) ^ reinterpret_cast<uintptr_t>(&overrides);
    const uint64_t mixed = msec ^ (where >> 4) ^ (where << 13);
    // XORs the upper half into the lower, so that all 64 bits can influence the 32 that are kept.
    const int32_t folded = static_cast<int32_t>(static_cast<uint32_t>(mixed ^ (mixed >> 32)));
    // Negated in 64 bits because -2147483648 has no positive counterpart in 32; its magnitude
    // 2147483648 then becomes state 1.
    const uint32_t magnitude =
        folded < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(folded)) : static_cast<uint32_t>(folded);
    return toMinStdState(magnitude);
}

void KorvathSystem::setWallClock(std::function<double()> clock) {
    overrides().wallClock = std::move(clock);
}

void KorvathSystem::setProcessorClock(std::function<std::clock_t()> clock) {
    overrides().processorClock = std::move(clock);
}

void KorvathSystem::setLocalTimeOffset(std::optional<int> offsetSeconds) {
    overrides().localTimeOffset = offsetSeconds;
}

void KorvathSystem::setLrand48Seed(std::optional<long> seed) {
    overrides().lrand48Seed = seed;
}

void KorvathSystem::setMinStdSeed(std::optional<uint32_t> seed) {
    overrides().minStdSeed = seed;
}

void KorvathSystem::reset() {
    // Assigning a new struct clears all five overrides at once, including any added to it later.
    overrides() = Overrides();
}
