/*
 * Colours a layer's four corners so that it fades from a start to an end colour along a vector.
 * The start colour lives in the base layer's colour, while the end colour and both opacities are
 * kept separately, and updateColor mixes them per corner.
 */
#include "engine/LayerGradient.h"

#include <cmath>

namespace engine {

LayerGradient* LayerGradient::create() {
    return createWithInit<LayerGradient>();
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    // The default vector points down, so the start colour is at the top.
    return create(start, end, Vec2(0, -1));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
    auto* layer = new (std::nothrow) LayerGradient();
    if (layer && layer->initWithColor(start, end, vector)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerGradient::init() {
    return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end) {
    return initWithColor(start, end, Vec2(0, -1));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector) {
    _endColor = Color3B(end.r, end.g, end.b);
    _endOpacity = end.a;
    _startOpacity = start.a;
    _alongVector = vector;
    _compressedInterpolation = true;
    // The base gets full opacity because updateColor multiplies _startOpacity by the displayed
    // opacity; passing start.a here would apply it twice.
    return LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255));
}

void LayerGradient::updateColor() {
    const float opacity = _displayedOpacity / 255.0f;
    const Color4F S(_displayedColor.r / 255.0f, _displayedColor.g / 255.0f, _displayedColor.b / 255.0f,
                    _startOpacity * opacity / 255.0f);
    const Color4F E(_endColor.r / 255.0f, _endColor.g / 255.0f, _endColor.b / 255.0f,
                    _endOpacity * opacity / 255.0f);
    const float length = _alongVector.length();
    if (length == 0) { // no direction: the start colour everywhere
        for (V3F_C4B_T2F& v : _vertices)
            v.colors = Color4B(S);
        return;
    }
    const float c = std::sqrt(2.0f);
    Vec2 u = _alongVector / length;
    // Rescales u until |x| + |y| equals c, so the weights reach exactly 0 and 1. For (0, -1) the
    // top corners get 1 and the bottom ones 0; unscaled, they would get about 0.85 and 0.15.
    if (_compressedInterpolation) u = u * (c / (std::fabs(u.x) + std::fabs(u.y)));
    // Weight of S at each corner: 1 where the vector starts, 0 where it ends.
    const float weights[4] = {
        (c + u.x + u.y) / (2 * c), // bottom-left (-1, -1)
        (c - u.x + u.y) / (2 * c), // bottom-right (1, -1)
        (c + u.x - u.y) / (2 * c), // top-left (-1, 1)
        (c - u.x - u.y) / (2 * c), // top-right (1, 1)
    };
    for (int i = 0; i < 4; ++i) {
        const float w = weights[i];
        _vertices[i].colors = Color4B(Color4F(E.r + (S.r - E.r) * w, E.g + (S.g - E.g) * w,
                                              E.b + (S.b - E.b) * w, E.a + (S.a - E.a) * w));
    }
}

} // namespace engine
