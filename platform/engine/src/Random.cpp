/*
 * Draws random integers, floats and doubles from one shared engine, scaling the output of next()
 * to the requested range.
 */
#include "engine/Random.h"

namespace engine {

void seedRandomFromDevice() {
    std::random_device device;
    RandomEngine::shared().seed(static_cast<uint32_t>(device()));
}

RandomEngine& RandomEngine::shared() {
    static RandomEngine engine;
    return engine;
}

// Both ends are included, and swapped ends are accepted. Masking and redrawing avoids the bias of
// a remainder: for 1 to 6 the range is 6 and the mask 7, so a masked 6 or 7 is drawn again. The
// wider types keep the subtraction and the final sum from overflowing an int.
int RandomEngine::randomInt(int min, int max) {
    if (max < min) std::swap(min, max);
    const uint32_t range = static_cast<uint32_t>(static_cast<int64_t>(max) - min) + 1u; // 0 = all 2^32
    if (range == 1) return min;
    if (range == 0) return static_cast<int>(static_cast<int64_t>(min) + next());
    uint32_t bits = 0;
    while (bits < 32 && (uint64_t(1) << bits) < range)
        ++bits;
    // Shifting a 32-bit value by 32 is undefined, hence the separate case.
    const uint32_t mask = bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1u);
    uint32_t value;
    do {
        value = next() & mask;
    } while (value >= range);
    return static_cast<int>(static_cast<int64_t>(min) + value);
}

float RandomEngine::randomFloat(float min, float max) {
    const float unit = static_cast<float>(static_cast<double>(next()) / 4294967296.0);
    // Rounding to float can give exactly 1; keep the draw inside [0, 1).
    const float u = unit < 1.0f ? unit : 0.99999994f;
    return min + (max - min) * u;
}

double RandomEngine::randomDouble(double min, double max) {
    // Separate statements fix the order of the two draws, so a given seed yields the same result.
    const double lo = next();
    const double hi = next();
    double unit = (lo + hi * 4294967296.0) / 18446744073709551616.0;
    // A double cannot hold 64 bits exactly, so the largest draws round up to 1.
    if (unit >= 1.0) unit = 0.99999999999999989;
    return min + (max - min) * unit;
}

} // namespace engine
