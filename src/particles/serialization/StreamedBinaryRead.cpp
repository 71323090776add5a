/*
 * Assembles scalars byte by byte, independent of the host's byte order, and prints floats for the
 * observer.
 */
#include "particles/serialization/StreamedBinaryRead.h"

#include <cstdio>
#include <cstdlib>

#include "numbertext/NumberText.h"

namespace QLP {

uint64_t StreamedBinaryRead::Take(size_t w) {
    if (m_Truncated || GetRemaining() < w) {
        StopAtEnd();
        return 0;
    }
    uint64_t bits = 0;
    // Lowest byte first: 0x34, 0x12 gives 0x34 | 0x12 << 8 = 0x1234.
    for (size_t i = 0; i < w; ++i)
        bits |= uint64_t(m_Input[m_Position + i]) << (8 * i);
    m_Position += w;
    return bits;
}

std::string StreamedBinaryRead::PrintFloat(float value) {
    return numbertext::shortest(value);
}

} // namespace QLP
