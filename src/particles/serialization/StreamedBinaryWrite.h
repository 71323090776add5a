#pragma once
// Appends the fields that a Transfer walks to a byte buffer: each value little-endian at its
// own width, with no keys, tags, alignment or padding. A nested value is its fields inline; an
// array is a 4-byte element count, then the elements. Transfers in a row concatenate.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "particles/serialization/TransferObject.h"

namespace QLP {

class StreamedBinaryWrite {
public:
    static constexpr bool IsReading() { return false; }
    static constexpr bool IsBinary() { return true; }

    const std::vector<uint8_t>& GetBuffer() const { return m_Buffer; }
    std::vector<uint8_t> TakeBuffer() { return std::move(m_Buffer); }

    // The key is not written.
    template <class T> void TransferField(T& value, const char*) {
        static_assert(IsTransferScalar<T>::value, "a field is one of the scalar kinds");
        Append(ScalarToBits(value), sizeof(T));
    }

    template <class T> void TransferDeepData(T& data, const char*) { TransferObject(data, *this); }

    // An array longer than a 4-byte count can say writes its first 2^32 - 1 elements.
    template <class T> void TransferSTLStyleArray(T& array, const char*, int options = 0) {
        (void)options;
        const size_t n = array.size() < UINT32_MAX ? array.size() : UINT32_MAX;
        Append(n, 4);
        for (size_t i = 0; i < n; ++i)
            TransferObject(array[i], *this);
    }

private:
    void Append(uint64_t bits, size_t width);

    std::vector<uint8_t> m_Buffer;
};

} // namespace QLP
