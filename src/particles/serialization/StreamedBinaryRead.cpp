#include "particles/serialization/StreamedBinaryRead.h"

#include <cstdio>
#include <cstdlib>

namespace QLP {

uint64_t StreamedBinaryRead::Take(size_t w) {
    if (m_Truncated || GetRemaining() < w) {
        StopAtEnd();
        return 0;
    }
    uint64_t bits = 0;
    for (size_t i = 0; i < w; ++i)
        bits |= uint64_t(m_Input[m_Position + i]) << (8 * i);
    m_Position += w;
    return bits;
}

std::string StreamedBinaryRead::PrintFloat(float value) {
    char text[32];
    for (int digits = 6; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) return text;
    }
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

} // namespace QLP
