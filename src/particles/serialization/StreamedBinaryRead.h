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
#include <string>
#include <type_traits>
#include <vector>

#include "particles/serialization/TransferObject.h"

namespace QLP {

class StreamedBinaryRead {
public:
    static constexpr bool IsReading() { return true; }
    static constexpr bool IsBinary() { return true; }

    // Told of every value as it is taken, with its key and place (a listing of the bytes); the
    // reader has none unless given one.
    class Observer {
    public:
        virtual ~Observer() = default;
        // A scalar, printed; for a value past the end, the 0 it read as.
        virtual void OnField(const char* key, size_t offset, size_t width, const std::string& value) = 0;
        // A nested value or an array (whose "count" comes first, then one "[i]" per element).
        virtual void OnEnter(const std::string& key, size_t offset) = 0;
        virtual void OnLeave(size_t offset) = 0;
    };

    explicit StreamedBinaryRead(std::vector<uint8_t> input) : m_Input(std::move(input)) {}
    StreamedBinaryRead(const uint8_t* data, size_t size) : m_Input(data, data + size) {}

    size_t GetPosition() const { return m_Position; }
    size_t GetRemaining() const { return m_Input.size() - m_Position; }
    // Whether some value asked for more bytes than were left.
    bool IsTruncated() const { return m_Truncated; }
    void SetObserver(Observer* observer) { m_Observer = observer; }

    template <class T> void TransferField(T& value, const char* key) {
        static_assert(IsTransferScalar<T>::value, "a field is one of the scalar kinds");
        const size_t offset = m_Position;
        value = ScalarFromBits<T>(Take(sizeof(T)));
        if (m_Observer) m_Observer->OnField(key, offset, sizeof(T), Print(value));
    }

    template <class T> void TransferDeepData(T& data, const char* key) {
        if (m_Observer) m_Observer->OnEnter(key, m_Position);
        TransferObject(data, *this);
        if (m_Observer) m_Observer->OnLeave(m_Position);
    }

    template <class T> void TransferSTLStyleArray(T& array, const char* key, int options = 0) {
        (void)options;
        if (m_Observer) m_Observer->OnEnter(key, m_Position);
        uint32_t stored = 0;
        TransferField(stored, "count");
        const size_t fits = GetRemaining() / BinaryElementSize<typename T::value_type>::value;
        const size_t n = stored < fits ? stored : fits;
        ResizeForRead(array, n);
        for (size_t i = 0; i < n; ++i) {
            if (m_Observer) m_Observer->OnEnter("[" + std::to_string(i) + "]", m_Position);
            TransferObject(array[i], *this);
            if (m_Observer) m_Observer->OnLeave(m_Position);
        }
        if (stored > fits) StopAtEnd();
        if (m_Observer) m_Observer->OnLeave(m_Position);
    }

private:
    template <class T> static std::string Print(T value) {
        if constexpr (std::is_same<T, bool>::value)
            return value ? "true" : "false";
        else if constexpr (std::is_same<T, float>::value)
            return PrintFloat(value);
        else
            return std::to_string(value);
    }
    // The shortest text that reads back as the same float.
    static std::string PrintFloat(float value);

    // The next width bytes, little-endian; 0 once fewer were left.
    uint64_t Take(size_t width);
    void StopAtEnd() {
        m_Position = m_Input.size();
        m_Truncated = true;
    }

    std::vector<uint8_t> m_Input;
    size_t m_Position = 0;
    bool m_Truncated = false;
    Observer* m_Observer = nullptr;
};

} // namespace QLP
