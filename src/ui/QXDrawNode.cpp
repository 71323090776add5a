/*
 * Turns a caller's polyline into a textured triangle strip. setInfo stores the count, width and a
 * pointer to the points; update, scheduled at initialisation, builds vertices, colours and texture
 * coordinates from them; draw queues a command whose callback, onDraw, packs the arrays and
 * submits them. _builtCount records how many points the arrays really hold, so drawing relies on
 * the last build and not on the latest setInfo.
 */
#include "ui/QXDrawNode.h"

#include <new>

#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/LineToPolygon.h"
#include "engine/Log.h"
#include "engine/RenderTypes.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

using engine::Vec2;

QXDrawNode* QXDrawNode::create(float width, const engine::Color3B& color, const std::string& textureFile) {
    QXDrawNode* node = new (std::nothrow) QXDrawNode();
    if (node && node->initWithFade(width, color, textureFile)) {
        node->autorelease();
        return node;
    }
    // A node that failed to initialise was never autoreleased, so it is deleted directly.
    delete node;
    return nullptr;
}

QXDrawNode::~QXDrawNode() {
    engine::safeRelease(_texture);
}

bool QXDrawNode::initWithFade(float width, const engine::Color3B& color, const std::string& textureFile) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(textureFile);
    return initWithFade(width, color, texture);
}

bool QXDrawNode::initWithFade(float width, const engine::Color3B& color, engine::Texture2D* texture) {
    setPosition(Vec2::ZERO);
    setAnchorPoint(Vec2::ZERO);
    setIgnoreAnchorPointForPosition(true);
    _width = width;
    _capacity = kCapacity;
    _pointCount = 0;
    // Each point needs a left and a right vertex, so 62 points take 124 entries. The arrays are
    // sized once and update writes into them without growing them, which is why setInfo must limit
    // the count.
    _vertices.assign(2 * kCapacity, Vec2::ZERO);
    _colors.assign(2 * kCapacity, engine::Color4B::WHITE);
    _texCoords.assign(2 * kCapacity, Vec2::ZERO);
    _blendFunc = engine::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(
        engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
    setTexture(texture);
    setColor(color);
    scheduleUpdate();
    return true;
}

void QXDrawNode::setInfo(int count, const Vec2* points, float width) {
    // The vertex arrays have room for kCapacity points only.
    if (count > _capacity) {
        engine::log("QXDrawNode::setInfo: %d points, keeping the first %d", count, _capacity);
        count = _capacity;
    }
    // A negative count, or points promised without a pointer, becomes an empty line, so update
    // never follows a null pointer.
    if (count < 0 || (count > 0 && !points)) {
        engine::log("QXDrawNode::setInfo: no points (count %d)", count);
        count = 0;
    }
    _pointCount = count;
    // Only the pointer is kept: update reads the points again on each run, so changes the caller
    // makes in place show up without another setInfo.
    _points = points;
    _width = width;
}

void QXDrawNode::setTexture(engine::Texture2D* texture) {
    engine::assignRetained(_texture, texture);
}

void QXDrawNode::update(float) {
    const int n = _pointCount;
    // Cleared before the early return, so a line reduced to fewer than two points is no longer
    // drawn from old arrays.
    _builtCount = 0;
    if (n < 2) return;
    engine::vertexLineToPolygon(_points, _width, _vertices.data(), 0, static_cast<unsigned int>(n));
    const engine::Color4B color(getDisplayedColor(), getDisplayedOpacity());
    for (int i = 0; i < n; ++i) {
        // For four points v runs 0, 0.25, 0.5, 0.75; both vertices of a point share it.
        const float v = static_cast<float>(i) / static_cast<float>(n);
        _texCoords[2 * i] = Vec2(0, v);
        _texCoords[2 * i + 1] = Vec2(1, v);
        _colors[2 * i] = color;
        _colors[2 * i + 1] = color;
    }
    _builtCount = n;
}

void QXDrawNode::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (_pointCount < 2 || _builtCount < 2 || !renderer) return;
    _customCommand.init(getGlobalZOrder(), transform, flags);
    // The command runs later in the frame, so the transform is captured by value. The node itself
    // is captured as a bare pointer.
    _customCommand.func = [this, renderer, transform] { onDraw(renderer, transform); };
    renderer->addCommand(&_customCommand);
}

void QXDrawNode::onDraw(engine::Renderer* renderer, const engine::Mat4& transform) {
    // Counts the points built, since setInfo may have changed _pointCount after the last update.
    const size_t count = 2 * static_cast<size_t>(_builtCount);
    std::vector<engine::V3F_C4B_T2F> strip(count);
    for (size_t i = 0; i < count; ++i) {
        strip[i].vertices = engine::Vec3(_vertices[i].x, _vertices[i].y, 0);
        strip[i].colors = _colors[i];
        strip[i].texCoords = engine::Tex2F(_texCoords[i].x, _texCoords[i].y);
    }
    if (engine::GLProgramState* state = getGLProgramState()) state->apply(transform);
    renderer->recordDraw(engine::PrimitiveType::TRIANGLE_STRIP, strip.data(), count, transform, _texture,
                         getGLProgramState(), _blendFunc);
}
