#pragma once
// Debug and vector drawing. Filled shapes (dots, segments, polygons, solid rectangles, circles
// and triangles) become triangles and outlines (lines, rectangles, polylines, circles) become
// line segments; each frame the node records one triangles command and one lines command (the
// line width with it) for whatever is non-empty, until clear().
//
// Geometry, in node space:
// - dot: one square of two triangles around the centre (texture coordinates -1..1 for the
//   round-dot shader);
// - segment: the rectangle around the line widened by the radius on all sides, two triangles;
// - polygon: a fan of count - 2 triangles from the first vertex, plus, with a border (width > 0
//   and border alpha > 0), one quad of two triangles per edge, centred on the edge;
// - solid circle: the polygon of `segments` points starting at `angle` (radians);
// - outline circle: `segments` lines around, plus one to the centre when asked.
// Colours are the given ones as bytes; the node's displayed opacity goes to the "u_alpha"
// uniform. The default blend is one, one minus source alpha.

#include <vector>

#include "engine/LinesCommand.h"
#include "engine/Node.h"
#include "engine/RenderTypes.h"
#include "engine/TrianglesCommand.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create(float defaultLineWidth = 2.0f);
    bool init() override;
    std::string getDescription() const override { return "DrawNode"; }

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                         const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);

    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color);
    void drawPoly(const Vec2* vertices, unsigned int count, bool closePolygon, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                    bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                    bool drawLineToCenter, const Color4F& color);

    void clear();

    void setLineWidth(float width) { _lineWidth = width; }
    float getLineWidth() const { return _lineWidth; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }

    // What has been drawn so far, in node space: triangles (three vertices each) and lines (two).
    const std::vector<V3F_C4B_T2F>& getTriangleVertices() const { return _triangles; }
    const std::vector<V3F_C4B_T2F>& getLineVertices() const { return _lines; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color, const Tex2F& ta = {},
                     const Tex2F& tb = {}, const Tex2F& tc = {});
    void addQuad(const Vec2& bl, const Vec2& br, const Vec2& tl, const Vec2& tr, const Color4B& color);
    void addLine(const Vec2& a, const Vec2& b, const Color4B& color);

    std::vector<V3F_C4B_T2F> _triangles;
    std::vector<uint16_t> _triangleIndices;
    std::vector<V3F_C4B_T2F> _lines;
    float _lineWidth = 2.0f;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    TrianglesCommand _trianglesCommand;
    LinesCommand _linesCommand;
};

} // namespace engine
