/*
 * Emits the low width bytes of bits, lowest first: 0x1234 at width 2 gives 34 12.
 */
#include "particles/serialization/StreamedBinaryWrite.h"

namespace QLP {

void StreamedBinaryWrite::Append(uint64_t bits, size_t width) {
    for (size_t i = 0; i < width; ++i)
        m_Buffer.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

} // namespace QLP
