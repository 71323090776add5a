/*
 * Draws a rectangle of one colour, sized by the node's content size. The create overloads lead to
 * initWithColor, which sets the colour, blending and shader; without a given size they use the
 * window's. Each draw refills the four vertices from the current size, colour and opacity, so
 * later changes need no extra call.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
// Two triangles sharing the diagonal between corners 1 and 2, both wound counter-clockwise.
const uint16_t kQuadIndices[6] = {0, 1, 2, 3, 2, 1};
}

LayerColor* LayerColor::create() {
    return createWithInit<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new (std::nothrow) LayerColor();
    // A failed init deletes the layer here, since it has not yet been handed to the autorelease
    // pool.
    if (layer && layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    // Real and displayed values start out equal.
    _realColor = _displayedColor = Color3B(color.r, color.g, color.b);
    _realOpacity = _displayedOpacity = color.a;
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP));
    setContentSize(Size(width, height));
    return true;
}

// The corner order is bottom-left, bottom-right, top-left, top-right; kQuadIndices and the weights
// in LayerGradient depend on it.
void LayerColor::updateVertices() {
    const float w = _contentSize.width, h = _contentSize.height;
    _vertices[0].vertices = Vec3(0, 0, 0);
    _vertices[1].vertices = Vec3(w, 0, 0);
    _vertices[2].vertices = Vec3(0, h, 0);
    _vertices[3].vertices = Vec3(w, h, 0);
}

void LayerColor::updateColor() {
    // Not multiplied by the opacity, to match the non-premultiplied blending set in initWithColor.
    const Color4B c(_displayedColor, _displayedOpacity);
    for (V3F_C4B_T2F& v : _vertices)
        v.colors = c;
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    updateVertices();
    updateColor();
    Triangles triangles;
    triangles.verts = _vertices;
    triangles.vertCount = 4;
    triangles.indices = kQuadIndices;
    triangles.indexCount = 6;
    _command.init(_globalZOrder, nullptr, getGLProgramState(), _blendFunc, triangles, transform, flags);
    renderer->addCommand(&_command);
}

} // namespace engine
