#pragma once
// Takes the fields that a Transfer walks from a byte buffer, in the layout StreamedBinaryWrite
// gives them, advancing the read position by each value's width.
//
// The stream carries no length, so the reader guards its end. Once a value runs past the last
// byte the reader stands at the end for good: that value and every later one read as 0
// (false) and the truncated flag is set. A stored element count larger than the remaining
// bytes could hold reads the elements that fit and then stands at the end too, so a forged
// count never allocates beyond the input and no later field is read from misplaced bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "particles/serialization/TransferObject.h"

namespace QLP {

class StreamedBinaryRead {
public:
    static constexpr bool IsReading() { return true; }
    static constexpr bool IsBinary() { return true; }

    explicit StreamedBinaryRead(std::vector<uint8_t> input) : m_Input(std::move(input)) {}
    StreamedBinaryRead(const uint8_t* data, size_t size) : m_Input(data, data + size) {}

    size_t GetPosition() const { return m_Position; }
    size_t GetRemaining() const { return m_Input.size() - m_Position; }
    // Whether some value asked for more bytes than were left.
    bool IsTruncated() const { return m_Truncated; }

    template <class T> void TransferField(T& value, const char*) {
        static_assert(IsTransferScalar<T>::value, "a field is one of the scalar kinds");
        value = ScalarFromBits<T>(Take(sizeof(T)));
    }

    template <class T> void TransferDeepData(T& data, const char*) { TransferObject(data, *this); }

    template <class T> void TransferSTLStyleArray(T& array, const char*, int options = 0) {
        (void)options;
        const size_t stored = static_cast<size_t>(Take(4));
        const size_t fits = GetRemaining() / BinaryElementSize<typename T::value_type>::value;
        const size_t n = stored < fits ? stored : fits;
        ResizeForRead(array, n);
        for (size_t i = 0; i < n; ++i)
            TransferObject(array[i], *this);
        if (stored > fits) StopAtEnd();
    }

private:
    // The next width bytes, little-endian; 0 once fewer were left.
    uint64_t Take(size_t width);
    void StopAtEnd() {
        m_Position = m_Input.size();
        m_Truncated = true;
    }

    std::vector<uint8_t> m_Input;
    size_t m_Position = 0;
    bool m_Truncated = false;
};

} // namespace QLP
