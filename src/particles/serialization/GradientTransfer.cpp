// Serialization of the gradients, compiled once for the four transfer classes.
//
// A JSON read repairs a gradient with fewer than two colour or alpha keys (two keys of the
// first key's value at the start and end); a binary read keeps the counts it finds. Counts
// above eight are kept as read: the gradient's own code uses at most its eight slots.
#include "particles/GradientNEW.h"
#include "particles/MinMaxGradient.h"
#include "particles/serialization/JsonRead.h"
#include "particles/serialization/JsonWrite.h"
#include "particles/serialization/StreamedBinaryRead.h"
#include "particles/serialization/StreamedBinaryWrite.h"

namespace QLP {

namespace {

const char* const kKeyNames[GradientNEW::kMaxKeys] = {"key0", "key1", "key2", "key3",
                                                      "key4", "key5", "key6", "key7"};
const char* const kColorTimeNames[GradientNEW::kMaxKeys] = {"ctime0", "ctime1", "ctime2", "ctime3",
                                                            "ctime4", "ctime5", "ctime6", "ctime7"};
const char* const kAlphaTimeNames[GradientNEW::kMaxKeys] = {"atime0", "atime1", "atime2", "atime3",
                                                            "atime4", "atime5", "atime6", "atime7"};

} // namespace

template <class TransferFunction> void GradientNEW::Transfer(TransferFunction& transfer) {
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.TransferDeepData(m_Keys[i], kKeyNames[i]);
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.TransferField(m_ColorTimes[i], kColorTimeNames[i]);
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.TransferField(m_AlphaTimes[i], kAlphaTimeNames[i]);
    transfer.TransferField(m_NumColorKeys, "m_NumColorKeys");
    transfer.TransferField(m_NumAlphaKeys, "m_NumAlphaKeys");
    if constexpr (TransferFunction::IsReading() && !TransferFunction::IsBinary()) {
        ValidateColorKeys();
        ValidateAlphaKeys();
    }
}

template <class TransferFunction> void MinMaxGradient::Transfer(TransferFunction& transfer) {
    transfer.TransferDeepData(maxGradient, "maxGradient");
    transfer.TransferDeepData(minGradient, "minGradient");
    transfer.TransferDeepData(minColor, "minColor");
    transfer.TransferDeepData(maxColor, "maxColor");
    transfer.TransferField(minMaxState, "minMaxState");
}

#define QLP_INSTANTIATE_GRADIENT_TRANSFER(TransferClass)                                                     \
    template void GradientNEW::Transfer<TransferClass>(TransferClass&);                                      \
    template void MinMaxGradient::Transfer<TransferClass>(TransferClass&);

QLP_INSTANTIATE_GRADIENT_TRANSFER(JsonRead)
QLP_INSTANTIATE_GRADIENT_TRANSFER(JsonWrite)
QLP_INSTANTIATE_GRADIENT_TRANSFER(StreamedBinaryRead)
QLP_INSTANTIATE_GRADIENT_TRANSFER(StreamedBinaryWrite)

#undef QLP_INSTANTIATE_GRADIENT_TRANSFER

} // namespace QLP
