#pragma once
// The minimal-standard linear congruential generator (multiplier 48271, modulus 2^31 - 1, no
// increment) that KorvathTool and GameToolNet each keep for their randomIntEx.

#include <cstdint>

struct KorvathMinStd {
    uint32_t state = 1; // 1 to 2^31 - 2

    uint32_t next() {
        state = static_cast<uint32_t>(static_cast<uint64_t>(state) * 48271u % 2147483647u);
        return state;
    }

    // min + next() mod (max - min + 1), the remainder taken unsigned, no rejection step.
    int between(int min, int max) {
        const uint32_t value = next();
        const uint32_t range = static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1u;
        if (range == 0) return static_cast<int>(static_cast<uint32_t>(min) + value); // the whole int range
        return static_cast<int>(static_cast<uint32_t>(min) + value % range);
    }
};
