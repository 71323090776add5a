#pragma once
// Serialization of the keyframed curves: a key's four words, the curve's keys and wrap rules,
// and the MinMaxCurve around two curves. The curve and MinMaxCurve bodies are compiled once
// for the four transfer classes (CurveTransfer.cpp); include this header to transfer keys.
//
// Reading either form leaves a MinMaxCurve ready to evaluate: both curves' caches are reset
// and the optimised polynomial form is rebuilt from what was read, its result the
// optimised-form flag.

#include <cstddef>

#include "particles/KeyframeTpl.h"
#include "particles/serialization/TransferObject.h"

namespace QLP {

// The fifth word of a key travels in neither form; a key that a read creates has it 0.
template <class TransferFunction> void TransferObject(KeyframeTpl<float>& key, TransferFunction& transfer) {
    transfer.TransferField(key.time, "time");
    transfer.TransferField(key.value, "value");
    transfer.TransferField(key.inSlope, "inSlope");
    transfer.TransferField(key.outSlope, "outSlope");
}

template <> struct BinaryElementSize<KeyframeTpl<float>> { static constexpr size_t value = 16; };

} // namespace QLP
