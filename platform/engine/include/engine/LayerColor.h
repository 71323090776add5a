#pragma once
// A layer filled with one colour: two triangles over its content rectangle, coloured with the
// displayed colour and opacity (not premultiplied; the default blend is source alpha, one minus
// source alpha).

#include "engine/RenderTypes.h"
#include "engine/Scene.h"
#include "engine/TrianglesCommand.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create();                     // transparent black, window size
    static LayerColor* create(const Color4B& color); // window size
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    std::string getDescription() const override { return "LayerColor"; }

    void changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }
    void changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }

    // Vertices in node space: bottom-left, bottom-right, top-left, top-right.
    const V3F_C4B_T2F* getVertices() const { return _vertices; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    // Fills the four vertex colours.
    virtual void updateColor();
    void updateVertices();

    V3F_C4B_T2F _vertices[4];
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    TrianglesCommand _command;
};

} // namespace engine
