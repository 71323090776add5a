/*
 * Copies keyframes, curves and gradients field by field between the plain records and the
 * library's own types, in both directions. The curve functions build on the keyframe ones, while
 * gradients pack colour and alpha keys into one shared array.
 */
#include "particles/TransferData.h"

#include <algorithm>

namespace QLP {

// Must set every field, as the curve loader hands it keys whose memory has not been initialised.
void TransferKeyframeFromData(Keyframe& key, const KeyframeData& data) {
    key.time = data.time;
    key.value = data.value;
    key.inSlope = data.inSlope;
    key.outSlope = data.outSlope;
    key.reserved = data.reserved;
}

void TransferKeyframeToData(const Keyframe& key, KeyframeData& data) {
    data.time = key.time;
    data.value = key.value;
    data.inSlope = key.inSlope;
    data.outSlope = key.outSlope;
    data.reserved = key.reserved;
}

void TransferAnimationCurveFromData(AnimationCurve& curve, const AnimationCurveData& data) {
    curve.SetPreInfinity(data.preInfinity);
    curve.SetPostInfinity(data.postInfinity);
    AnimationCurve::KeyframeContainer& keys = curve.GetArray();
    keys.resize_uninitialized(data.keys.size());
    for (size_t i = 0; i < data.keys.size(); ++i)
        TransferKeyframeFromData(keys[i], data.keys[i]);
    // The keys were written straight into the array, so anything cached from the previous ones has
    // to be dropped, and only once the new ones are in place.
    curve.InvalidateCache();
}

void TransferAnimationCurveToData(const AnimationCurve& curve, AnimationCurveData& data) {
    data.preInfinity = curve.GetPreInfinity();
    data.postInfinity = curve.GetPostInfinity();
    data.keys.clear();
    for (int i = 0; i < curve.GetKeyCount(); ++i) {
        KeyframeData key;
        TransferKeyframeToData(curve.GetKey(i), key);
        data.keys.push_back(key);
    }
}

void TransferGradientNEWFromData(GradientNEW& gradient, const GradientNEWData& data) {
    // Keys past the limit are dropped from the end; the limit also keeps the count within the
    // uint8_t it is stored in.
    const size_t colors = std::min(data.colorKeys.size(), static_cast<size_t>(GradientNEW::kMaxKeys));
    gradient.m_NumColorKeys = static_cast<uint8_t>(colors);
    for (size_t i = 0; i < colors; ++i) {
        const Color3BData& key = data.colorKeys[i];
        engine::Color4B& entry = gradient.m_Keys[i];
        entry.r = key.r;
        entry.g = key.g;
        entry.b = key.b;
        // Colour and alpha keys with the same index share an entry though they have separate
        // times. This clears the alpha, so the alpha loop has to come second or its values would
        // be wiped.
        entry.a = 0;
        gradient.m_ColorTimes[i] = key.time;
    }
    const size_t alphas = std::min(data.alphaKeys.size(), static_cast<size_t>(GradientNEW::kMaxKeys));
    gradient.m_NumAlphaKeys = static_cast<uint8_t>(alphas);
    for (size_t i = 0; i < alphas; ++i) {
        // Only the low byte is kept: 255 stays 255, and 300 becomes 44.
        gradient.m_Keys[i].a = static_cast<uint8_t>(data.alphaKeys[i].alpha & 0xFF);
        gradient.m_AlphaTimes[i] = data.alphaKeys[i].time;
    }
}

void TransferGradientNEWToData(const GradientNEW& gradient, GradientNEWData& data) {
    data.colorKeys.clear();
    // Each kind is read back by its own count, so the unused half of a shared entry never reaches
    // the record.
    for (int i = 0; i < gradient.ColorKeyCount(); ++i) {
        const engine::Color4B& entry = gradient.m_Keys[i];
        data.colorKeys.push_back(Color3BData{gradient.m_ColorTimes[i], entry.r, entry.g, entry.b});
    }
    data.alphaKeys.clear();
    for (int i = 0; i < gradient.AlphaKeyCount(); ++i)
        data.alphaKeys.push_back(AlphaData{gradient.m_AlphaTimes[i], gradient.m_Keys[i].a});
}

} // namespace QLP
