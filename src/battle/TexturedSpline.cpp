/*
 * Turns a list of control points into a textured triangle strip and draws it with the laser
 * shader. Both create functions end in initWithTexture, which checks its input, takes the texture,
 * builds the strip and then sets up blending, the per-frame update and the shader. Later changes
 * of path, stroke scale or texture run through buildGeometry, which samples the curve into _path
 * and derives _vertices and _texCoords from it. Those two arrays share one index and are replaced
 * together, and onDraw reads them when the renderer runs the queued command. The texture must be
 * set before a build, because its size gives the strip its width.
 */
#include "battle/TexturedSpline.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

using engine::Vec2;

namespace {

// The shader files and the two pictures that setGLPrograme loads; the pictures are bound to
// "u_texture1" and "u_texture2".
const char* const kVertexShader = "shader_laser.vsh";
const char* const kFragmentShader = "shader_laser.fsh";
const char* const kTrailPicture = "LA_EnergyTrail1.png";
const char* const kNoisePicture = "LA_Noise.png";

// The unit normal of a direction, to its left; none for a direction of no length (equal points).
Vec2 normalOf(const Vec2& direction) {
    // The quarter turn (x, y) to (-y, x) is taken before scaling to length 1: the direction (3, 4)
    // gives (-4, 3), then (-0.8, 0.6).
    return Vec2(-direction.y, direction.x).getNormalized();
}

bool isPowerOfTwo(int n) {
    // n & (n - 1) clears the lowest set bit, so nothing is left for a single-bit number: 64 & 63
    // is 0, while 96 & 95 is 64. The test for n > 0 shuts out 0, which would pass the bit test.
    return n > 0 && (n & (n - 1)) == 0;
}

} // namespace

TexturedSpline* TexturedSpline::create(const std::vector<Vec2>& points, unsigned int segments,
                                       const std::string& fileName, InterpolationType type) {
    // A failed init deletes the half-built node here, and the destructor then gives back a texture
    // it had already retained. On success the node is autoreleased, so a caller that wants to keep
    // it must retain it or add it to a parent.
    auto* spline = new (std::nothrow) TexturedSpline();
    if (spline && spline->init(points, segments, fileName, type)) {
        spline->autorelease();
        return spline;
    }
    delete spline;
    return nullptr;
}

TexturedSpline* TexturedSpline::create(const std::vector<Vec2>& points, unsigned int segments,
                                       engine::Texture2D* texture, InterpolationType type) {
    auto* spline = new (std::nothrow) TexturedSpline();
    if (spline && spline->initWithTexture(points, segments, texture, type)) {
        spline->autorelease();
        return spline;
    }
    delete spline;
    return nullptr;
}

TexturedSpline::TexturedSpline() = default;

TexturedSpline::~TexturedSpline() {
    engine::safeRelease(_texture);
}

bool TexturedSpline::init(const std::vector<Vec2>& points, unsigned int segments, const std::string& fileName,
                          InterpolationType type) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(fileName);
    return initWithTexture(points, segments, texture, type);
}

bool TexturedSpline::initWithTexture(const std::vector<Vec2>& points, unsigned int segments,
                                     engine::Texture2D* texture, InterpolationType type) {
    // Stored before the strip is built, because buildGeometry samples the curve with this type.
    _interpolationType = type;
    if (!texture) {
        engine::log("TexturedSpline: no texture");
        return false;
    }
    if (!isPowerOfTwo(texture->getPixelsHigh())) {
        engine::log("TexturedSpline: texture height %d is not a power of two", texture->getPixelsHigh());
        return false;
    }
    // Stricter than changePath and buildGeometry, which accept 2 points: a spline starts with 4 or
    // more and may be given a shorter path later.
    if (points.size() < 4) {
        engine::log("TexturedSpline: %zu control points, 4 are needed", points.size());
        return false;
    }
    _controlPoints = points;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTexture(texture); // no segment count yet: the strip is built next
    if (!buildGeometry(_controlPoints, segments)) return false;

    // With premultiplied alpha the texture's colours already contain their alpha, so the blend
    // function must not multiply by it again. The opacity flag follows the same choice.
    const bool premultiplied = texture->hasPremultipliedAlpha();
    _blendFunc =
        premultiplied ? engine::BlendFunc::ALPHA_PREMULTIPLIED : engine::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setOpacityModifyRGB(premultiplied);

    // The built-in program is set first as a fallback: when setGLPrograme below cannot make the
    // laser's program, it returns early and this state stays in use.
    setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(
        engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
    // From here on update runs every frame and feeds the shader its "time".
    scheduleUpdate();
    setGLPrograme();
    return true;
}

void TexturedSpline::setTexture(engine::Texture2D* texture) {
    // Retained before the old one is let go: the texture may be the same.
    if (texture) texture->retain();
    engine::safeRelease(_texture);
    _texture = texture;
    // Without a texture the old vertices stay, but onDraw skips them and buildGeometry refuses to
    // run until a texture is set again.
    if (!texture) return;
    // These parameters belong to the texture object, so whatever else draws with the same object
    // gets them too. REPEAT along u is what lets u run past 1; CLAMP_TO_EDGE along v keeps one
    // edge of the band from bleeding into the other.
    if (_isTextureRepeated) {
        engine::Texture2D::TexParams params;
        params.minFilter = engine::gl::LINEAR;
        params.magFilter = engine::gl::LINEAR;
        params.wrapS = engine::gl::REPEAT;
        params.wrapT = engine::gl::CLAMP_TO_EDGE;
        texture->setTexParameters(params);
    }
    // The stroke width and height come from the texture's size, so a new texture needs a new
    // strip. During initWithTexture the segment count is still 0, which avoids building twice.
    if (_controlPoints.size() >= 5 && _segments != 0) buildGeometry(_controlPoints, _segments);
}

void TexturedSpline::setStrokeScale(float scale) {
    // An equal scale returns early to spare a rebuild. If the build below is refused, the new
    // scale is still stored and the next build uses it.
    if (scale == _strokeScale) return;
    _strokeScale = scale;
    buildGeometry(_controlPoints, _segments);
}

void TexturedSpline::setIsTextureRepeated(bool repeated) {
    if (repeated == _isTextureRepeated) return;
    _isTextureRepeated = repeated;
    // Handing the current texture back applies the wrap parameters for the new setting. It
    // survives because setTexture retains before it releases.
    setTexture(_texture);
}

void TexturedSpline::changePath(const std::vector<Vec2>& points) {
    // Compares the points by value, which costs far less than sampling and widening the curve
    // again.
    if (points == _controlPoints) return;
    if (points.size() < 2) {
        engine::log("TexturedSpline: a path of %zu points keeps the strip as it was", points.size());
        return;
    }
    _controlPoints = points;
    // Keeps the segment count of the last build, so the number of samples changes with the number
    // of control points alone.
    buildGeometry(_controlPoints, _segments);
}

void TexturedSpline::setMaxAndMinPos(const Vec2&, const Vec2& highest) {
    // The value goes straight to the current program state and is not kept here, so it has to be
    // sent again if that state is replaced.
    setShaderFloat("maxPosY", highest.y);
}

Vec2 TexturedSpline::getLastPos(float y) const {
    // Searches in path order with a strict comparison: for points at y 10, 6 and 2 and a limit of
    // 6, the result is the point at 2.
    for (const Vec2& point : _path)
        if (point.y < y) return point;
    return _path.empty() ? Vec2::ZERO : _path.back();
}

void TexturedSpline::update(float dt) {
    // Sent before dt is added, so the first frame sees time 0. The clock also advances when the
    // current program has no "time" uniform.
    setShaderFloat("time", _shaderTime);
    _shaderTime += dt;
}

// Only the laser's own program declares these; the shared built-in state is left alone.
void TexturedSpline::setShaderFloat(const std::string& name, float value) {
    engine::GLProgramState* state = getGLProgramState();
    if (state && state->getGLProgram() && state->getGLProgram()->hasUniform(name))
        state->setUniformFloat(name, value);
}

// Evaluates one cubic span, weighting four neighbouring points by powers of t. Catmull-Rom meets
// p1 and p2 exactly, while the B-spline is only drawn towards them: for the values 0, 6, 0 at p0,
// p1, p2 it starts at (0 + 24 + 0) / 6 = 4, not at 6. An unknown type is treated as Catmull-Rom.
Vec2 TexturedSpline::GetInterpolation(InterpolationType type, float t, const Vec2& p0, const Vec2& p1,
                                      const Vec2& p2, const Vec2& p3) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    switch (type) {
    case Linear:
        return p1 + (p2 - p1) * t;
    case BSpline:
        return ((p0 + p1 * 4 + p2) + (p2 * 3 - p0 * 3) * t + (p0 * 3 - p1 * 6 + p2 * 3) * t2 +
                (p0 * -1 + p1 * 3 - p2 * 3 + p3) * t3) *
               0.16666667f;
    case CatmullRom:
    default:
        return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                (p0 * -1 + p1 * 3 - p2 * 3 + p3) * t3) *
               0.5f;
    }
}

Vec2 TexturedSpline::GetInterpolation(float t, unsigned int segment) const {
    const std::vector<Vec2>& p = _controlPoints;
    const size_t n = p.size();
    const size_t i = segment;
    // Must come before the next test: n is unsigned, so n - 1 would wrap round to a huge number
    // for an empty list.
    if (n == 0) return Vec2::ZERO;
    if (i >= n - 1) return p[n - 1];
    // Two points make one straight segment: the curve would read a third.
    if (n < 3) return GetInterpolation(Linear, t, p[i], p[i], p[i + 1], p[i + 1]);
    // The first span has no point before it, so p[0] stands in for its own neighbour. At t = 0 the
    // point is returned directly, because a B-spline with a doubled end would start at (5 * p[0] +
    // p[1]) / 6, away from the control point.
    if (i == 0) return t == 0 ? p[0] : GetInterpolation(_interpolationType, t, p[0], p[0], p[1], p[2]);
    // The last span doubles its end point in the same way. Index n - 3 is valid, since n is at
    // least 3 here.
    if (i == n - 2) return GetInterpolation(_interpolationType, t, p[n - 3], p[n - 2], p[n - 1], p[n - 1]);
    return GetInterpolation(_interpolationType, t, p[i - 1], p[i], p[i + 1], p[i + 2]);
}

std::vector<Vec2> TexturedSpline::GetInterpolatedPath(unsigned int segments) const {
    std::vector<Vec2> path;
    if (_controlPoints.empty()) return path;
    const unsigned int s = segments == 0 ? 1 : segments;
    const size_t n = _controlPoints.size();
    path.reserve((n - 1) * s + 1);
    // t stops short of 1 in every span, because the next span's t = 0 supplies that point; the
    // final control point is added after the loops. With 4 control points and 10 segments this
    // gives 3 * 10 + 1 = 31 points.
    for (size_t i = 0; i + 1 < n; ++i)
        for (unsigned int j = 0; j < s; ++j)
            path.push_back(GetInterpolation(static_cast<float>(j) / static_cast<float>(s),
                                            static_cast<unsigned int>(i)));
    path.push_back(_controlPoints.back());
    return path;
}

bool TexturedSpline::buildGeometry(const std::vector<Vec2>& points, unsigned int segments) {
    // Both refusals come before anything is written, so a failed build leaves the old strip ready
    // to draw.
    if (points.size() < 2) return false;
    if (!_texture) return false;
    // Callers in this class pass _controlPoints itself; the address test skips copying the list
    // onto itself.
    if (&points != &_controlPoints) _controlPoints = points;
    const engine::Size texSize = _texture->getContentSize();
    // The texture's width is one tile's length along the beam, and its height is the beam's
    // thickness.
    const float strokeWidth = texSize.width * _strokeScale;
    const float strokeHeight = texSize.height * _strokeScale;
    _segments = segments;
    _path = GetInterpolatedPath(segments);
    ++_buildCount;

    const std::vector<Vec2>& q = _path;
    const size_t m = q.size();
    std::vector<Vec2> left(m), right(m);
    for (size_t k = 0; k < m; ++k) {
        Vec2 normal;
        if (k == 0) {
            normal = normalOf(q[1] - q[0]);
        } else if (k + 1 < m) {
            // An inner point uses the normalised sum of its two neighbours' normals, so both
            // triangles at a bend share one edge. The offset keeps its length at a bend, so the
            // band gets thinner there: at a right angle it measures about 0.71 of the stroke
            // height across each arm.
            normal = (normalOf(q[k] - q[k - 1]) + normalOf(q[k + 1] - q[k])).getNormalized();
        } else if (_controlPoints.size() >= 3) {
            // With 3 or more control points the path has at least 3 samples, so m - 3 is a valid
            // index.
            normal = normalOf(q[m - 2] - q[m - 3]); // the segment before the last
        } else {
            // A straight path of two control points may have no segment before the last.
            normal = normalOf(q[m - 1] - q[m - 2]);
        }
        // Half the stroke goes to each side: a texture 64 high at scale 0.5 gives a stroke of 32,
        // with edges 16 from the path.
        left[k] = q[k] + normal * (strokeHeight / 2);
        right[k] = q[k] - normal * (strokeHeight / 2);
    }

    std::vector<float> lengths(m, 0.0f);
    float total = 0;
    for (size_t k = 1; k < m; ++k) {
        // Lengths are measured along the left edge, and the right vertex of each pair takes the
        // same u.
        lengths[k] = left[k - 1].distance(left[k]);
        total += lengths[k];
    }
    float repeats = 1;
    if (_isTextureRepeated && strokeWidth > 0 && total > 0) {
        // A whole number of tiles makes the picture end on a tile's edge: a length of 530 with
        // tiles of 100 gives 5 repeats. A strip shorter than half a tile rounds to 0 and keeps the
        // single repeat.
        const float widths = std::round(total / strokeWidth);
        if (widths > 1) repeats = widths;
    }

    _vertices.assign(2 * m, Vec2::ZERO);
    _texCoords.assign(2 * m, engine::Tex2F());
    float running = 0;
    for (size_t k = 0; k < m; ++k) {
        running += lengths[k];
        // When the left edge has no length at all, u stays 0 instead of dividing by zero.
        const float u = total > 0 ? running / total * repeats : 0.0f;
        _vertices[2 * k] = left[k];
        _vertices[2 * k + 1] = right[k];
        _texCoords[2 * k] = engine::Tex2F(u, 0);
        _texCoords[2 * k + 1] = engine::Tex2F(u, 1);
    }

    // The box starts from a real vertex; starting from (0, 0) would stretch it to the origin for a
    // strip lying elsewhere.
    Vec2 low = _vertices[0], high = _vertices[0];
    for (const Vec2& v : _vertices) {
        low.x = std::min(low.x, v.x);
        low.y = std::min(low.y, v.y);
        high.x = std::max(high.x, v.x);
        high.y = std::max(high.y, v.y);
    }
    setContentSize(engine::Size(high.x - low.x, high.y - low.y));
    return true;
}

void TexturedSpline::setGLPrograme() {
    engine::GLProgram* program = engine::GLProgram::createWithFilenames(kVertexShader, kFragmentShader);
    // A new state for this spline, not a shared one, so its time and textures do not reach other
    // nodes that use the same program.
    engine::GLProgramState* state = program ? engine::GLProgramState::create(program) : nullptr;
    if (!state) {
        engine::log("TexturedSpline: no laser program, drawing with the plain one");
        return;
    }
    setGLProgramState(state);
    // The sprite supplies the trail texture and is also shown itself: it joins the running scene
    // and shares this state, so the uniforms sent for the beam act on it as well. The noise sprite
    // below serves just to load its texture.
    engine::Sprite* trail = engine::Sprite::create(kTrailPicture);
    if (trail) state->setUniformTexture("u_texture1", trail->getTexture());
    if (engine::Sprite* noise = engine::Sprite::create(kNoisePicture))
        state->setUniformTexture("u_texture2", noise->getTexture());
    if (!trail) return;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(trail);
    trail->setGLProgramState(state);
}

void TexturedSpline::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (!renderer) return;
    _customCommand.init(getGlobalZOrder(), transform, flags);
    // The renderer gets a pointer to the command and runs it later, so the command is a member and
    // the transform is captured by value. The node itself must still exist when the function runs.
    _customCommand.func = [this, renderer, transform] { onDraw(renderer, transform); };
    renderer->addCommand(&_customCommand);
}

void TexturedSpline::onDraw(engine::Renderer* renderer, const engine::Mat4& transform) {
    if (!_texture || _vertices.empty()) return;
    // Interleaves the arrays into the renderer's vertex format on each draw. Every vertex is
    // white, so the strip's colour comes from the texture and the shader.
    std::vector<engine::V3F_C4B_T2F> strip(_vertices.size());
    for (size_t i = 0; i < strip.size(); ++i) {
        strip[i].vertices = engine::Vec3(_vertices[i].x, _vertices[i].y, 0);
        strip[i].colors = engine::Color4B::WHITE;
        strip[i].texCoords = _texCoords[i];
    }
    if (engine::GLProgramState* state = getGLProgramState()) state->apply(transform);
    renderer->recordDraw(engine::PrimitiveType::TRIANGLE_STRIP, strip.data(), strip.size(), transform,
                         _texture, getGLProgramState(), _blendFunc);
}
