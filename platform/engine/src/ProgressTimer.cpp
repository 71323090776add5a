/*
 * Shows part of a sprite, either as a pie slice swept around a midpoint or as a bar that grows
 * from it. updateShape() works out the visible outline as points in a unit square, with (0, 0) at
 * the sprite's bottom left and (1, 1) at its top right, and vertexAt() maps those points onto the
 * sprite's quad. The setters only store values; the shape is rebuilt whenever it is read or drawn.
 * Colour and opacity are passed on to the sprite, since the vertices take their colour from its
 * quad.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

namespace {

// Blends four corner values by the position a in the unit square. The weights add up to 1: a =
// (0.25, 0.5) gives 0.375 for each left corner and 0.125 for each right one.
template <typename T> T bilinear(const T& bl, const T& br, const T& tl, const T& tr, const Vec2& a);

template <> Vec3 bilinear(const Vec3& bl, const Vec3& br, const Vec3& tl, const Vec3& tr, const Vec2& a) {
    const float wbl = (1 - a.x) * (1 - a.y), wbr = a.x * (1 - a.y), wtl = (1 - a.x) * a.y, wtr = a.x * a.y;
    return Vec3(bl.x * wbl + br.x * wbr + tl.x * wtl + tr.x * wtr,
                bl.y * wbl + br.y * wbr + tl.y * wtl + tr.y * wtr,
                bl.z * wbl + br.z * wbr + tl.z * wtl + tr.z * wtr);
}

template <>
Tex2F bilinear(const Tex2F& bl, const Tex2F& br, const Tex2F& tl, const Tex2F& tr, const Vec2& a) {
    const float wbl = (1 - a.x) * (1 - a.y), wbr = a.x * (1 - a.y), wtl = (1 - a.x) * a.y, wtr = a.x * a.y;
    return Tex2F(bl.u * wbl + br.u * wbr + tl.u * wtl + tr.u * wtr,
                 bl.v * wbl + br.v * wbr + tl.v * wtl + tr.v * wtr);
}

// Where a ray from a point inside the unit square leaves it.
Vec2 exitPoint(const Vec2& from, const Vec2& direction) {
    float t = FLT_MAX;
    if (direction.x > 0) t = std::min(t, (1 - from.x) / direction.x);
    if (direction.x < 0) t = std::min(t, -from.x / direction.x);
    if (direction.y > 0) t = std::min(t, (1 - from.y) / direction.y);
    if (direction.y < 0) t = std::min(t, -from.y / direction.y);
    if (t == FLT_MAX) t = 0;
    return Vec2(clampf(from.x + direction.x * t, 0, 1), clampf(from.y + direction.y * t, 0, 1));
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new (std::nothrow) ProgressTimer();
    if (timer && timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

ProgressTimer::~ProgressTimer() {
    safeRelease(_sprite);
}

// A null sprite is accepted: the timer then draws nothing until setSprite() supplies one.
bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setPercentage(0);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _type = Type::RADIAL;
    _reverseDirection = false;
    _midpoint = Vec2(0.5f, 0.5f);
    _barChangeRate = Vec2(1, 1);
    setSprite(sprite);
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = clampf(percentage, 0, 100);
}

// The timer holds a reference to its sprite, which the destructor gives up. Setting null drops the
// sprite but leaves the content size as it was.
void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == _sprite) return;
    assignRetained(_sprite, sprite);
    if (_sprite) setContentSize(_sprite->getContentSize());
}

// updateShape() relies on the midpoint lying in the unit square, because exitPoint() expects to
// start from inside it.
void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    _midpoint = Vec2(clampf(midpoint.x, 0, 1), clampf(midpoint.y, 0, 1));
}

void ProgressTimer::setSpriteFrame(SpriteFrame* frame) {
    if (!_sprite) return;
    _sprite->setSpriteFrame(frame);
}

// Both the sprite and the node get the value. Changing the node alone would leave the vertices as
// they were, since they copy the colour of the sprite's quad.
void ProgressTimer::setOpacity(uint8_t opacity) {
    if (_sprite) _sprite->setOpacity(opacity);
    Node::setOpacity(opacity);
}

void ProgressTimer::setColor(const Color3B& color) {
    if (_sprite) _sprite->setColor(color);
    Node::setColor(color);
}

void ProgressTimer::setCascadeOpacityEnabled(bool enabled) {
    if (_sprite) _sprite->setCascadeOpacityEnabled(enabled);
    Node::setCascadeOpacityEnabled(enabled);
}

// The displayed values derived from the parent are handed on for the same reason as the node's
// own.
void ProgressTimer::updateDisplayedOpacity(uint8_t parentOpacity) {
    if (_sprite) _sprite->updateDisplayedOpacity(parentOpacity);
    Node::updateDisplayedOpacity(parentOpacity);
}

void ProgressTimer::updateDisplayedColor(const Color3B& parentColor) {
    if (_sprite) _sprite->updateDisplayedColor(parentColor);
    Node::updateDisplayedColor(parentColor);
}

// Needs a sprite; updateShape() calls it only after checking for one. The bottom left colour
// serves for the whole shape, so a quad with differing corner colours is drawn in that one colour.
V3F_C4B_T2F ProgressTimer::vertexAt(const Vec2& a) const {
    const V3F_C4B_T2F_Quad& q = _sprite->getQuad();
    V3F_C4B_T2F v;
    v.vertices = bilinear(q.bl.vertices, q.br.vertices, q.tl.vertices, q.tr.vertices, a);
    v.texCoords = bilinear(q.bl.texCoords, q.br.texCoords, q.tl.texCoords, q.tr.texCoords, a);
    v.colors = q.bl.colors;
    return v;
}

// Leaves the three lists empty when there is no sprite, no texture or no progress, which draw()
// takes as nothing to draw.
void ProgressTimer::updateShape() {
    _alphaPoints.clear();
    _indices.clear();
    _vertexData.clear();
    const float alpha = _percentage / 100.0f;
    if (!_sprite || !_sprite->getTexture() || alpha <= 0) return;

    if (_type == Type::RADIAL) {
        const Vec2 m = _midpoint;
        const float sweep = 2 * kPi * alpha;
        const float side = _reverseDirection ? -1.0f : 1.0f;
        // Angle of a point seen from the midpoint, from straight up in the sweep's direction.
        auto angleOf = [&](const Vec2& p) {
            // The arguments are swapped from the usual y, x so that zero points straight up and
            // angles grow clockwise; side mirrors x for the reverse direction. From the centre,
            // corner (1, 0) gives 3/4 pi, and corner (0, 1) gives -1/4 pi, which becomes 7/4 pi.
            float a = std::atan2(side * (p.x - m.x), p.y - m.y);
            return a < 0 ? a + 2 * kPi : a;
        };
        const Vec2 start(m.x, 1);
        std::vector<std::pair<float, Vec2>> corners;
        for (const Vec2& c : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
            // With the midpoint's x at 0 or 1 the start is itself a corner, and adding it twice
            // would make a triangle without area.
            if (c == start) continue;
            const float a = angleOf(c);
            if (a < sweep) corners.emplace_back(a, c);
        }
        // The sweep meets the corners in an order that depends on the direction and the midpoint,
        // and the fan needs them in that order to follow the outline.
        std::sort(corners.begin(), corners.end(),
                  [](const std::pair<float, Vec2>& x, const std::pair<float, Vec2>& y) {
                      return x.first < y.first;
                  });
        // The fan's centre comes first, then the outline. At 25 percent from the centre the points
        // are (0.5, 0.5), (0.5, 1), (1, 1) and (1, 0.5), which make two triangles.
        _alphaPoints.push_back(m);
        _alphaPoints.push_back(start);
        for (const auto& c : corners)
            _alphaPoints.push_back(c.second);
        // A full circle ends exactly on the start point, so rounding in the sine and cosine cannot
        // leave a gap or an overlap.
        _alphaPoints.push_back(alpha >= 1 ? start
                                          : exitPoint(m, Vec2(side * std::sin(sweep), std::cos(sweep))));
        for (size_t i = 1; i + 1 < _alphaPoints.size(); ++i) {
            _indices.push_back(0);
            _indices.push_back(static_cast<uint16_t>(i));
            _indices.push_back(static_cast<uint16_t>(i + 1));
        }
    } else {
        // Reversing mirrors the midpoint, so a bar that grows from the left edge grows from the
        // right one instead.
        const Vec2 m = _reverseDirection ? Vec2(1 - _midpoint.x, 1 - _midpoint.y) : _midpoint;
        const Vec2 rate(clampf(_barChangeRate.x, 0, 1), clampf(_barChangeRate.y, 0, 1));
        // A rate of 0 keeps that axis at full size and a rate of 1 scales it with the progress; at
        // 25 percent, rate (1, 0) gives an extent of (0.25, 1).
        const Vec2 extent((1 - rate.x) + alpha * rate.x, (1 - rate.y) + alpha * rate.y);
        Vec2 lo = m - extent * 0.5f, hi = m + extent * 0.5f;
        // A bar that sticks out over one edge is shifted back inside rather than cut, which keeps
        // its size. With midpoint x = 0 and extent 0.25 it runs from -0.125 to 0.125 and becomes 0
        // to 0.25.
        if (lo.x < 0) {
            hi.x -= lo.x;
            lo.x = 0;
        }
        if (hi.x > 1) {
            lo.x -= hi.x - 1;
            hi.x = 1;
        }
        if (lo.y < 0) {
            hi.y -= lo.y;
            lo.y = 0;
        }
        if (hi.y > 1) {
            lo.y -= hi.y - 1;
            hi.y = 1;
        }
        lo = Vec2(clampf(lo.x, 0, 1), clampf(lo.y, 0, 1));
        _alphaPoints = {Vec2(lo.x, lo.y), Vec2(hi.x, lo.y), Vec2(lo.x, hi.y), Vec2(hi.x, hi.y)};
        // The points are bottom left, bottom right, top left and top right; the two triangles
        // share the diagonal between points 1 and 2.
        _indices = {0, 1, 2, 3, 2, 1};
    }
    for (const Vec2& a : _alphaPoints)
        _vertexData.push_back(vertexAt(a));
}

const std::vector<Vec2>& ProgressTimer::getAlphaPoints() {
    updateShape();
    return _alphaPoints;
}

const std::vector<V3F_C4B_T2F>& ProgressTimer::getVertexData() {
    updateShape();
    return _vertexData;
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    updateShape();
    if (_vertexData.empty()) return;
    // The triangles point into _vertexData and _indices, which the next updateShape() clears.
    // Renderer::addCommand() copies both during the call, so the record does not depend on them
    // afterwards.
    Triangles triangles;
    triangles.verts = _vertexData.data();
    triangles.vertCount = static_cast<int>(_vertexData.size());
    triangles.indices = _indices.data();
    triangles.indexCount = static_cast<int>(_indices.size());
    _command.init(_globalZOrder, _sprite->getTexture(), getGLProgramState(), _sprite->getBlendFunc(),
                  triangles, transform, flags);
    renderer->addCommand(&_command);
}

} // namespace engine
