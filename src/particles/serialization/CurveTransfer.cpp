#include "particles/serialization/CurveTransfer.h"

#include "particles/AnimationCurveTpl.h"
#include "particles/MinMaxCurve.h"
#include "particles/serialization/JsonRead.h"
#include "particles/serialization/JsonWrite.h"
#include "particles/serialization/StreamedBinaryRead.h"
#include "particles/serialization/StreamedBinaryWrite.h"

namespace QLP {

template <class T>
template <class TransferFunction>
void AnimationCurveTpl<T>::Transfer(TransferFunction& transfer) {
    transfer.TransferSTLStyleArray(m_Curve, "m_Curve", 0);
    transfer.TransferField(m_PreInfinity, "m_PreInfinity");
    transfer.TransferField(m_PostInfinity, "m_PostInfinity");
    // The caches may describe a segment of the old keys, or an index beyond the new ones.
    if constexpr (TransferFunction::IsReading()) InvalidateCache();
}

template <class TransferFunction> void MinMaxCurve::Transfer(TransferFunction& transfer) {
    transfer.TransferField(scalar, "scalar");
    transfer.TransferDeepData(editorCurves.max, "maxCurve");
    transfer.TransferDeepData(editorCurves.min, "minCurve");
    transfer.TransferField(minMaxState, "minMaxState");
    // The optimised curves were built from the old keys: evaluation would otherwise follow them.
    if constexpr (TransferFunction::IsReading()) BuildCurves();
}

#define QLP_INSTANTIATE_CURVE_TRANSFER(TransferClass)                                                        \
    template void AnimationCurveTpl<float>::Transfer<TransferClass>(TransferClass&);                         \
    template void MinMaxCurve::Transfer<TransferClass>(TransferClass&);

QLP_INSTANTIATE_CURVE_TRANSFER(JsonRead)
QLP_INSTANTIATE_CURVE_TRANSFER(JsonWrite)
QLP_INSTANTIATE_CURVE_TRANSFER(StreamedBinaryRead)
QLP_INSTANTIATE_CURVE_TRANSFER(StreamedBinaryWrite)

#undef QLP_INSTANTIATE_CURVE_TRANSFER

} // namespace QLP
