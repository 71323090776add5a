#pragma once
// A textured band along a smooth curve through control points: the laser's beam. The curve is
// sampled into a path, the path widened into a strip (a left and a right vertex per point) and
// drawn as one triangle strip with the laser's own shader.
//
// Texture coordinates: v is 0 on the left edge and 1 on the right; u runs along the strip by
// length, 0 to 1, or, with the texture repeated, 0 to the number of stroke widths the strip is
// long (to the nearest whole number).

#include <string>
#include <vector>

#include "engine/CustomCommand.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/RenderTypes.h"

namespace engine {
class Texture2D;
}

class TexturedSpline : public engine::Node {
public:
    enum InterpolationType : int {
        CatmullRom = 0,
        BSpline = 1, // uniform cubic B-spline
        Linear = 2,
    };

    // None when the texture cannot be had or initialisation fails.
    static TexturedSpline* create(const std::vector<engine::Vec2>& points, unsigned int segments,
                                  const std::string& fileName, InterpolationType type);
    static TexturedSpline* create(const std::vector<engine::Vec2>& points, unsigned int segments,
                                  engine::Texture2D* texture, InterpolationType type);

    TexturedSpline();
    ~TexturedSpline() override;
    std::string getDescription() const override { return "TexturedSpline"; }

    using engine::Node::init;
    bool init(const std::vector<engine::Vec2>& points, unsigned int segments, const std::string& fileName,
              InterpolationType type);
    // Fails without a texture, for a texture whose pixel height is not a power of two, and for
    // fewer than 4 control points.
    bool initWithTexture(const std::vector<engine::Vec2>& points, unsigned int segments,
                         engine::Texture2D* texture, InterpolationType type);

    virtual engine::Texture2D* getTexture() const { return _texture; }
    // While the texture is repeated it is set to linear filters, repeat along u and clamp along
    // v. Rebuilds a strip of at least 5 control points.
    virtual void setTexture(engine::Texture2D* texture);
    virtual void setBlendFunc(const engine::BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    virtual const engine::BlendFunc& getBlendFunc() const { return _blendFunc; }
    virtual float getStrokeScale() const { return _strokeScale; }
    virtual void setStrokeScale(float scale);
    virtual bool getIsTextureRepeated() const { return _isTextureRepeated; }
    virtual void setIsTextureRepeated(bool repeated);

    // New control points; the same points again change nothing (the beam hands its path over
    // every frame). Fewer than 2 points keep the strip as it is.
    void changePath(const std::vector<engine::Vec2>& points);
    // The shader's "maxPosY" is the highest point's y; the lowest point is not used.
    void setMaxAndMinPos(const engine::Vec2& lowest, const engine::Vec2& highest);
    // The first path point below y, from the start of the path; the last point when none is.
    engine::Vec2 getLastPos(float y) const;
    // Hands the shader its "time", then counts on.
    void update(float dt) override;

    // The curve from p1 (t = 0) to p2 (t = 1).
    static engine::Vec2 GetInterpolation(InterpolationType type, float t, const engine::Vec2& p0,
                                         const engine::Vec2& p1, const engine::Vec2& p2,
                                         const engine::Vec2& p3);
    // The point of segment i (from control point i to i + 1) at t.
    engine::Vec2 GetInterpolation(float t, unsigned int segment) const;
    // (n - 1) x segments + 1 points through the n control points (segments 0 counts as 1).
    std::vector<engine::Vec2> GetInterpolatedPath(unsigned int segments) const;
    // Takes the points as control points and builds path, vertices, texture coordinates and the
    // content size (the vertices' bounding box). False, keeping everything, for fewer than 2
    // points or without a texture.
    bool buildGeometry(const std::vector<engine::Vec2>& points, unsigned int segments);
    // The laser's program ("shader_laser.vsh", "shader_laser.fsh") with its two pictures.
    void setGLPrograme();

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    void onDraw(engine::Renderer* renderer, const engine::Mat4& transform);

    void setOpacityModifyRGB(bool modify) override { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

    const std::vector<engine::Vec2>& getControlPoints() const { return _controlPoints; }
    const std::vector<engine::Vec2>& getPath() const { return _path; }
    // Left and right edge points interleaved along the path.
    const std::vector<engine::Vec2>& getVertices() const { return _vertices; }
    const std::vector<engine::Tex2F>& getTexCoords() const { return _texCoords; }
    unsigned int getSegments() const { return _segments; }
    InterpolationType getInterpolationType() const { return _interpolationType; }
    float getShaderTime() const { return _shaderTime; }
    // How many times the strip has been built.
    int getBuildCount() const { return _buildCount; }

private:
    void setShaderFloat(const std::string& name, float value);

    float _strokeScale = 1.0f;
    bool _isTextureRepeated = true;
    float _shaderTime = 0;
    engine::Texture2D* _texture = nullptr; // retained
    engine::BlendFunc _blendFunc = engine::BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<engine::Vec2> _controlPoints;
    std::vector<engine::Vec2> _vertices;
    std::vector<engine::Tex2F> _texCoords;
    unsigned int _segments = 0;
    std::vector<engine::Vec2> _path;
    InterpolationType _interpolationType = CatmullRom;
    engine::CustomCommand _customCommand;
    bool _opacityModifyRGB = false;
    int _buildCount = 0;
};
