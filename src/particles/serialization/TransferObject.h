#pragma once
// What the four transfer classes share: how a nested value walks its fields, how an array is
// resized before it is read, and the fewest bytes one array element takes in the binary form.
//
// A data class walks its fields in its member Transfer; values that cannot carry a member
// (colours, Vector2, curve keys) get a TransferObject overload here or beside their class.
// The transfer classes call TransferObject unqualified, so an overload declared in QLP before
// the call is instantiated is found.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/Math.h"

namespace QLP {

// The scalar kinds a field may have. Enumerations travel as the integer their class stores.
template <class T> struct IsTransferScalar : std::false_type {};
template <> struct IsTransferScalar<bool> : std::true_type {};
template <> struct IsTransferScalar<float> : std::true_type {};
template <> struct IsTransferScalar<int32_t> : std::true_type {};
template <> struct IsTransferScalar<uint32_t> : std::true_type {};
template <> struct IsTransferScalar<int16_t> : std::true_type {};
template <> struct IsTransferScalar<uint16_t> : std::true_type {};
template <> struct IsTransferScalar<uint8_t> : std::true_type {};

// A scalar as the binary form carries it: a bool 1 or 0, a float its binary32 word, an
// integer its two's-complement bits.
template <class T> uint64_t ScalarToBits(T value) {
    if constexpr (std::is_same<T, bool>::value) {
        return value ? 1 : 0;
    } else if constexpr (std::is_same<T, float>::value) {
        uint32_t word;
        std::memcpy(&word, &value, sizeof word);
        return word;
    } else {
        return static_cast<typename std::make_unsigned<T>::type>(value);
    }
}

// The scalar from the low bits of its width (any non-zero bits make a bool true).
template <class T> T ScalarFromBits(uint64_t bits) {
    if constexpr (std::is_same<T, bool>::value) {
        return bits != 0;
    } else if constexpr (std::is_same<T, float>::value) {
        const uint32_t word = static_cast<uint32_t>(bits);
        float value;
        std::memcpy(&value, &word, sizeof value);
        return value;
    } else {
        return static_cast<T>(static_cast<typename std::make_unsigned<T>::type>(bits));
    }
}

template <class T, class TransferFunction> void TransferObject(T& value, TransferFunction& transfer) {
    value.Transfer(transfer);
}

template <class TransferFunction> void TransferObject(engine::Color4B& color, TransferFunction& transfer) {
    transfer.TransferField(color.r, "r");
    transfer.TransferField(color.g, "g");
    transfer.TransferField(color.b, "b");
    transfer.TransferField(color.a, "a");
}

template <class TransferFunction> void TransferObject(engine::Vec2& vector, TransferFunction& transfer) {
    transfer.TransferField(vector.x, "x");
    transfer.TransferField(vector.y, "y");
}

// Elements keep their place; new ones start as a value-initialised element (every word that
// no stream form carries is 0); a shorter size drops the rest. Growing takes exactly n.
template <class Array> void ResizeForRead(Array& array, size_t n) {
    array.resize_initialized(n, typename Array::value_type());
}

// The binary reader cuts a stored element count to what the remaining input could hold at
// this many bytes an element, so a forged count cannot allocate more than the input fills.
template <class T> struct BinaryElementSize { static constexpr size_t value = 1; };

} // namespace QLP
