#pragma once
// A layer shaded from a start colour to an end colour along a direction vector. As in the
// engine, the start colour is the node's own colour (so a cascading parent colour tints it);
// the node's displayed opacity scales both opacities.
//
// Corner colours: with u the unit direction (compressed interpolation stretches it by
// sqrt(2) / (|u.x| + |u.y|), so the far corners reach the full colours even on diagonals),
// c = sqrt(2) and a corner a of (-1, -1) bottom-left, (1, -1) bottom-right, (-1, 1) top-left,
// (1, 1) top-right, the colour is E + (S - E) * (c - a.u) / (2c). Colour bytes are truncated.

#include "engine/LayerColor.h"

namespace engine {

class LayerGradient : public LayerColor {
public:
    static LayerGradient* create(); // opaque black to opaque black, downwards
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);

    bool init() override;
    bool initWithColor(const Color4B& start, const Color4B& end);
    bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector);
    std::string getDescription() const override { return "LayerGradient"; }

    void setStartColor(const Color3B& color) { setColor(color); }
    const Color3B& getStartColor() const { return _realColor; }
    void setEndColor(const Color3B& color) { _endColor = color; }
    const Color3B& getEndColor() const { return _endColor; }
    void setStartOpacity(uint8_t opacity) { _startOpacity = opacity; }
    uint8_t getStartOpacity() const { return _startOpacity; }
    void setEndOpacity(uint8_t opacity) { _endOpacity = opacity; }
    uint8_t getEndOpacity() const { return _endOpacity; }
    // The direction from the start colour to the end colour; (0, -1) runs from top to bottom.
    void setVector(const Vec2& vector) { _alongVector = vector; }
    const Vec2& getVector() const { return _alongVector; }
    void setCompressedInterpolation(bool compressed) { _compressedInterpolation = compressed; }
    bool isCompressedInterpolation() const { return _compressedInterpolation; }

protected:
    void updateColor() override;

    Color3B _endColor = Color3B::BLACK;
    uint8_t _startOpacity = 255, _endOpacity = 255;
    Vec2 _alongVector{0, -1};
    bool _compressedInterpolation = true;
};

} // namespace engine
