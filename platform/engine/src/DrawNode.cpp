/*
 * Turns dots, segments, polygons, circles and lines into vertices that pile up in the node until
 * clear() is called. Filled shapes and polygon borders end in addTriangle, line shapes in addLine,
 * so there are two buffers: indexed triangles and plain pairs of line ends. draw() fills one
 * render command for each buffer that isn't empty and queues it without changing the shapes, so a
 * shape added once is submitted again on every later draw. Colours are stored per vertex, while
 * the node's opacity goes in as a uniform.
 */
#include "engine/DrawNode.h"

#include <cmath>

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
// Triangle indices are 16 bits wide.
constexpr size_t kMaxVertices = 65535;

V3F_C4B_T2F vertex(const Vec2& p, const Color4B& c, const Tex2F& t = {}) {
    V3F_C4B_T2F v;
    v.vertices = Vec3(p.x, p.y, 0);
    v.colors = c;
    v.texCoords = t;
    return v;
}

// The start point isn't repeated at the end, so callers close the loop themselves. Radius 10 at
// the origin with angle 0 and 4 segments gives about (10, 0), (0, 10), (-10, 0), (0, -10). The
// scale comes after the angle, so it stretches along the x and y axes however the circle is
// turned.
std::vector<Vec2> circlePoints(const Vec2& center, float radius, float angle, unsigned int segments,
                               float scaleX, float scaleY) {
    std::vector<Vec2> points;
    const float step = 2.0f * kPi / static_cast<float>(segments);
    for (unsigned int i = 0; i < segments; ++i) {
        const float a = angle + step * static_cast<float>(i);
        points.emplace_back(center.x + radius * std::cos(a) * scaleX,
                            center.y + radius * std::sin(a) * scaleY);
    }
    return points;
}
} // namespace

DrawNode* DrawNode::create(float defaultLineWidth) {
    DrawNode* node = createWithInit<DrawNode>();
    if (node) node->_lineWidth = defaultLineWidth;
    return node;
}

bool DrawNode::init() {
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    // A state of its own: the opacity uniform differs per node.
    setGLProgramState(GLProgramState::create(
        GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR)));
    return true;
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color, const Tex2F& ta,
                           const Tex2F& tb, const Tex2F& tc) {
    // Checked before anything is pushed, so a triangle goes in whole or not at all. The limit is
    // exactly 21845 triangles: the last starts at vertex 65532 and its highest index, 65534, still
    // fits in 16 bits.
    if (_triangles.size() + 3 > kMaxVertices) {
        log("DrawNode: vertex buffer full, shape dropped");
        return;
    }
    for (const V3F_C4B_T2F& v : {vertex(a, color, ta), vertex(b, color, tb), vertex(c, color, tc)}) {
        // The index is the vertex's position before the push, so it must be taken first. Corners
        // aren't shared between triangles, and the indices simply count up.
        _triangleIndices.push_back(static_cast<uint16_t>(_triangles.size()));
        _triangles.push_back(v);
    }
}

// The corners go row by row, not round the outline: both triangles share the edge from br to tl,
// and another order would make them overlap. A quad costs six vertices.
void DrawNode::addQuad(const Vec2& bl, const Vec2& br, const Vec2& tl, const Vec2& tr, const Color4B& color) {
    addTriangle(bl, br, tl, color);
    addTriangle(tl, br, tr, color);
}

// Lines are drawn without indices, so the 16-bit vertex limit doesn't apply here.
void DrawNode::addLine(const Vec2& a, const Vec2& b, const Color4B& color) {
    _lines.push_back(vertex(a, color));
    _lines.push_back(vertex(b, color));
}

void DrawNode::drawDot(const Vec2& p, float radius, const Color4F& color) {
    const Color4B c(color);
    const Vec2 bl(p.x - radius, p.y - radius), br(p.x + radius, p.y - radius);
    const Vec2 tl(p.x - radius, p.y + radius), tr(p.x + radius, p.y + radius);
    // The texture coordinates run from -1 to 1 across the square, so their length at a pixel is
    // its distance from the centre divided by the radius: 1 on the circle, about 1.41 in the
    // corners.
    addTriangle(bl, br, tl, c, Tex2F(-1, -1), Tex2F(1, -1), Tex2F(-1, 1));
    addTriangle(tl, br, tr, c, Tex2F(-1, 1), Tex2F(1, -1), Tex2F(1, 1));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Vec2 along = (to - from).getNormalized();
    // Without a direction the quad would collapse to nothing. With the x axis, a segment of length
    // zero becomes a square with sides of twice the radius.
    if (along == Vec2::ZERO) along = Vec2(1, 0);
    const Vec2 across(-along.y, along.x);
    // Both ends are pushed out by the radius. From (0, 0) to (10, 0) with radius 2, the quad
    // reaches from (-2, -2) to (12, 2).
    const Vec2 a = from - along * radius, b = to + along * radius;
    const Vec2 bl = a - across * radius, tl = a + across * radius, br = b - across * radius,
               tr = b + across * radius;
    const Color4B c(color);
    addTriangle(bl, br, tl, c, Tex2F(0, -1), Tex2F(0, -1), Tex2F(0, 1));
    addTriangle(tl, br, tr, c, Tex2F(0, 1), Tex2F(0, -1), Tex2F(0, 1));
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!verts || count < 2) return;
    const Color4B fill(fillColor);
    // A fan around verts[0]: five corners give (0,1,2), (0,2,3) and (0,3,4). It fills the outline
    // exactly when the polygon is convex. Two points give no fill, only a border.
    for (int i = 1; i + 1 < count; ++i)
        addTriangle(verts[0], verts[i], verts[i + 1], fill);
    if (borderWidth <= 0 || borderColor.a <= 0) return;
    const Color4B border(borderColor);
    const float half = borderWidth / 2;
    for (int i = 0; i < count; ++i) {
        const Vec2& a = verts[i];
        // The modulo joins the last corner to the first. Each edge becomes a quad centred on it,
        // with half the border width on either side.
        const Vec2& b = verts[(i + 1) % count];
        const Vec2 along = (b - a).getNormalized();
        const Vec2 across = Vec2(-along.y, along.x) * half;
        addQuad(a - across, b - across, a + across, b + across, border);
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 verts[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPolygon(verts, 4, color, 0, Color4F());
}

void DrawNode::drawSolidPoly(const Vec2* verts, unsigned int count, const Color4F& color) {
    drawPolygon(verts, static_cast<int>(count), color, 0, Color4F());
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               float scaleX, float scaleY, const Color4F& color) {
    if (segments < 3) return;
    const std::vector<Vec2> points = circlePoints(center, radius, angle, segments, scaleX, scaleY);
    drawPolygon(points.data(), static_cast<int>(points.size()), color, 0, Color4F());
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
    drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f, color);
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    addTriangle(p1, p2, p3, Color4B(color));
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    addLine(origin, destination, Color4B(color));
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    drawRect(origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y), color);
}

void DrawNode::drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                        const Color4F& color) {
    const Vec2 verts[4] = {p1, p2, p3, p4};
    drawPoly(verts, 4, true, color);
}

void DrawNode::drawPoly(const Vec2* verts, unsigned int count, bool closePolygon, const Color4F& color) {
    if (!verts || count < 2) return;
    const Color4B c(color);
    for (unsigned int i = 0; i + 1 < count; ++i)
        addLine(verts[i], verts[i + 1], c);
    // With two points the closing edge would only repeat the line already added.
    if (closePolygon && count > 2) addLine(verts[count - 1], verts[0], c);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color) {
    // This also guarantees that points[0] exists for the line to the centre.
    if (segments < 2) return;
    const std::vector<Vec2> points = circlePoints(center, radius, angle, segments, scaleX, scaleY);
    drawPoly(points.data(), segments, true, color);
    if (drawLineToCenter) addLine(points[0], center, Color4B(color));
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, const Color4F& color) {
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1.0f, 1.0f, color);
}

// The three buffers must be emptied together, as the indices are positions in _triangles.
void DrawNode::clear() {
    _triangles.clear();
    _triangleIndices.clear();
    _lines.clear();
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // The opacity is set at draw time, so a fade needs no change to the stored vertices. A
    // displayed opacity of 128 gives about 0.5.
    if (GLProgramState* state = getGLProgramState())
        state->setUniformFloat("u_alpha", _displayedOpacity / 255.0f);
    if (!_triangles.empty()) {
        Triangles t;
        t.verts = _triangles.data();
        t.vertCount = static_cast<int>(_triangles.size());
        t.indices = _triangleIndices.data();
        t.indexCount = static_cast<int>(_triangleIndices.size());
        // The command is a member because the renderer is handed its address. It is filled with
        // pointers into this node's vectors, which adding or clearing shapes may invalidate, so
        // init runs again on every draw.
        _trianglesCommand.init(_globalZOrder, nullptr, getGLProgramState(), _blendFunc, t, transform, flags);
        renderer->addCommand(&_trianglesCommand);
    }
    if (!_lines.empty()) {
        _linesCommand.init(_globalZOrder, getGLProgramState(), _blendFunc, _lines.data(),
                           static_cast<int>(_lines.size()), _lineWidth, transform, flags);
        renderer->addCommand(&_linesCommand);
    }
}

} // namespace engine
