/*
 * Replays a list of recorded drawing commands through OpenGL ES into a framebuffer, and reads the
 * picture back when asked. start() hooks drawFrame() to run after the director's frames;
 * drawFrame() makes the context current, sets up the view with State::beginFrame(), sends each
 * command through State::command() and flushes the last batch. Quads and triangles sharing a draw
 * call number are gathered before drawing, so whatever else draws or changes the stencil must call
 * flush() first to keep the painting order. Plain geometry goes through drawMaterial(), which
 * picks program and texture, labels go through text(), and both end in drawWith(). getPixels()
 * reads a frame once, and getPixel() and writePNG() work from that copy.
 */
#include "engine/draw/FrameDrawer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>

#include "draw/BitmapFonts.h"
#include "draw/GlyphCache.h"
#include "draw/HeadlessGL.h"
#include "draw/ProgramLibrary.h"
#include "draw/TextureUploads.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace engine {

using draw::CompiledProgram;
using draw::ProgramLibrary;

namespace {

static_assert(sizeof(V3F_C4B_T2F) == 24, "the vertex layout handed to the GL");
constexpr GLsizei kStride = sizeof(V3F_C4B_T2F);
constexpr size_t kMaxBatchVertices = 65535; // 16-bit indices
// One layer for each bit of an 8-bit stencil value; clipBegin() gives the clip at depth n the bit
// 1 << n.
constexpr int kStencilLayers = 8;
constexpr uint64_t kSweepEvery = 120; // frames between dropping GL copies of what is gone

const Color4B kMagenta(255, 0, 255, 255);

GLenum modeOf(PrimitiveType primitive) {
    switch (primitive) {
    case PrimitiveType::TRIANGLES:
        return GL_TRIANGLES;
    case PrimitiveType::TRIANGLE_STRIP:
        return GL_TRIANGLE_STRIP;
    case PrimitiveType::TRIANGLE_FAN:
        return GL_TRIANGLE_FAN;
    case PrimitiveType::LINES:
        return GL_LINES;
    case PrimitiveType::LINE_STRIP:
        return GL_LINE_STRIP;
    case PrimitiveType::POINTS:
        return GL_POINTS;
    }
    // A value with no case above is drawn as separate triangles.
    return GL_TRIANGLES;
}

// Writes a column-major matrix, as glUniformMatrix4fv takes it untransposed, with the origin at
// the bottom left. With a width of 640, x = 0 lands on -1, 320 on 0 and 640 on 1. Depth from -1024
// to 1024 stays visible. Both sizes are divisors and must not be zero.
void ortho(float width, float height, float out[16]) {
    std::fill(out, out + 16, 0.0f);
    const float nearPlane = -1024, farPlane = 1024;
    out[0] = 2 / width;
    out[5] = 2 / height;
    out[10] = -2 / (farPlane - nearPlane);
    out[12] = -1;
    out[13] = -1;
    out[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    out[15] = 1;
}

// What a draw is made with, as recorded.
struct Material {
    uint32_t textureId = 0;
    // These pointers are borrowed from the recorded command, so a Material may be used only while
    // that command lives. A batch keeps one across several commands, which works because
    // drawFrame() flushes before it gives up the command list.
    const std::string* textureName = nullptr;
    const Texture2D::TexParams* texParams = nullptr;
    const std::string* programName = nullptr;
    const std::map<std::string, UniformValue>* uniforms = nullptr;
    BlendFunc blend;
};

Material materialOf(const RecordedCommand& c) {
    return {c.textureId, &c.textureName, &c.texParams, &c.programName, &c.uniforms, c.blend};
}

Material materialOf(const RecordedDraw& d) {
    return {d.textureId, &d.textureName, &d.texParams, &d.programName, &d.uniforms, d.blend};
}

// Where a glyph's box goes in its cell: scaled down (never up past its natural size) to fit
// each way, centred; the bitmap's rectangle in node space, inside the cell.
Rect fitGlyph(const Rect& cell, float boxWidth, float boxHeight, float x, float yTop, float width,
              float height, float unitsToNode) {
    // The two directions scale separately, so a wide box is squeezed sideways while keeping its
    // height. With a cell of 20 by 40, a box of 40 by 40 and unitsToNode 1, sx is 0.5 and sy is 1;
    // a bitmap at x = 4 and 20 wide then starts 2 from the box's left edge and is 10 wide. Box
    // sizes are divisors and must be above zero.
    const float sx = std::min(unitsToNode, cell.size.width / boxWidth);
    const float sy = std::min(unitsToNode, cell.size.height / boxHeight);
    const float left = cell.getMinX() + (cell.size.width - boxWidth * sx) / 2;
    const float top = cell.getMaxY() - (cell.size.height - boxHeight * sy) / 2;
    float x0 = left + x * sx, x1 = x0 + width * sx;
    // Node space has y going up while yTop counts down from the top of the box, hence the
    // subtraction.
    float y1 = top - yTop * sy, y0 = y1 - height * sy;
    // Only the corners are clamped. The callers keep the full texture coordinates, so a bitmap
    // reaching past its cell is pressed into it and not cut off.
    x0 = std::clamp(x0, cell.getMinX(), cell.getMaxX());
    x1 = std::clamp(x1, cell.getMinX(), cell.getMaxX());
    y0 = std::clamp(y0, cell.getMinY(), cell.getMaxY());
    y1 = std::clamp(y1, cell.getMinY(), cell.getMaxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

float distance(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

} // namespace

struct FrameDrawer::State {
    // The context is borrowed. It must be current when a State is built, used or destroyed, since
    // the constructor and destructor make GL calls themselves.
    draw::HeadlessGL* gl = nullptr;
    draw::Framebuffer framebuffer;
    ProgramLibrary programs;
    draw::TextureUploads textures;
    draw::GlyphCache glyphs;
    draw::BitmapFonts bitmapFonts;
    GLuint vertexBuffer = 0, indexBuffer = 0;
    // Texture ids already logged as having no pixels, so that each is reported once and not on
    // every frame.
    std::set<uint32_t> reportedTextures;
    bool reportedDeepClip = false;

    // The frame being drawn.
    float projection[16] = {};
    // Frame pixels to one design unit, taken from the vertical scale; line widths and glyph sizes
    // are multiplied by it.
    float pixelsPerPoint = 1;
    float time = 0;
    uint64_t frame = 0;
    struct Clip {
        // The third nested clip, for example, has bit 4 for itself and 1 and 2 for those around
        // it, so bits is 7.
        unsigned bits; // this layer and every enclosing one
        bool inverted;
        // True while the clip's shape is being written to the stencil, false once its content is
        // drawn.
        bool inStencil;
    };
    std::vector<Clip> clips;
    int skippedClips = 0; // clips nested deeper than the stencil has bits

    // Consecutive quads and triangles of one draw call, as the recorder batched them.
    int batchDrawCall = -1;
    // Valid only while batchDrawCall is not negative. After a flush, append() takes the material
    // afresh from the next command.
    Material batchMaterial;
    std::vector<V3F_C4B_T2F> vertices;
    std::vector<uint16_t> indices;

    explicit State(draw::HeadlessGL* context) : gl(context) {
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
    }
    ~State() {
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }

    void beginFrame(int width, int height);
    void command(const RecordedCommand& c);
    void flush();
    void append(const RecordedCommand& c);
    void appendQuad(const V3F_C4B_T2F_Quad& quad);
    void text(const RecordedCommand& c);
    void clipBegin(const RecordedCommand& c);
    void clipStencilEnd();
    void clipEnd();
    void applyClipState();

    // Draws with a recorded material: its program (or the plain one), its textures.
    void drawMaterial(const Material& m, GLenum mode, const V3F_C4B_T2F* vertices, size_t count,
                      const uint16_t* indices, size_t indexCount);
    // Draws with a program and a texture for unit 0 chosen already.
    void drawWith(CompiledProgram* program, GLuint texture, const BlendFunc& blend,
                  const std::map<std::string, UniformValue>* uniforms, const Color4B* solid, GLenum mode,
                  const V3F_C4B_T2F* vertices, size_t count, const uint16_t* indices, size_t indexCount);
};

// The object is never deleted, so the frame hook that captures its pointer in start() cannot
// outlive it.
FrameDrawer* FrameDrawer::getInstance() {
    static FrameDrawer* drawer = new FrameDrawer(); // lives with the process, as its GL context
    return drawer;
}

FrameDrawer::FrameDrawer() = default;
FrameDrawer::~FrameDrawer() = default;

bool FrameDrawer::start(std::string* whyNot) {
    draw::HeadlessGL* gl = draw::HeadlessGL::get(whyNot);
    if (!gl) return false;
    if (!gl->makeCurrent()) {
        if (whyNot) *whyNot = "its context cannot be made current";
        return false;
    }
    if (!_state) _state = std::make_unique<State>(gl);
    // The hook is added once and never taken off; stop() just clears _drawing, which makes it do
    // nothing. Without this check, starting again after a stop would draw each frame twice.
    if (!_hooked) {
        _hooked = true;
        Director* director = Director::getInstance();
        director->addAfterFrameHook([this, director] {
            if (_drawing && director->getRenderer())
                drawFrame(director->getRenderer()->getRecordedCommands());
        });
    }
    _drawing = true;
    // text() needs the recorded glyphs of a label, so the renderer is told to keep them while
    // drawing is on.
    if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->setRecordingText(true);
    return true;
}

void FrameDrawer::stop() {
    _drawing = false;
    if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->setRecordingText(false);
}

void FrameDrawer::reset() {
    stop();
    // The context has to be current before the State goes, because its destructor deletes GL
    // buffers. If it cannot be made current the State is kept.
    if (_state && _state->gl->makeCurrent()) _state.reset();
    _framesDrawn = 0;
    _pixels = Image::Pixels();
    _pixelsRead = false;
}

// Works without start() too: the State is made on first use. Returns false, leaving the frame
// count and the pixels read earlier as they were, when there is no usable context or the
// framebuffer cannot be bound.
bool FrameDrawer::drawFrame(const std::vector<RecordedCommand>& commands) {
    if (!_state) {
        draw::HeadlessGL* gl = draw::HeadlessGL::get();
        if (!gl || !gl->makeCurrent()) return false;
        _state = std::make_unique<State>(gl);
    }
    State& s = *_state;
    if (!s.gl->makeCurrent()) return false;
    // The frame size used when the director has no view. A view's size is rounded and kept to at
    // least 1 pixel each way.
    int width = 640, height = 1280;
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        width = std::max(1, static_cast<int>(std::lround(view->getFrameSize().width)));
        height = std::max(1, static_cast<int>(std::lround(view->getFrameSize().height)));
    }
    if (!s.framebuffer.bind(*s.gl, width, height)) return false;
    s.frame = _framesDrawn;
    s.beginFrame(width, height);
    for (const RecordedCommand& c : commands)
        s.command(c);
    // The last batch has no following command to push it out, and its material points into the
    // command list, so it must be drawn before returning.
    s.flush();
    // Clip commands that do not pair up could leave the test on and the masks closed; this puts
    // them back whatever the list held.
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ++_framesDrawn;
    // Marks the copy in _pixels as stale; the read itself waits until somebody asks, as
    // glReadPixels has to wait for the GL to finish.
    _pixelsRead = false;
    if (_framesDrawn % kSweepEvery == 0) {
        s.programs.dropUnused();
        s.textures.dropGone();
    }
    return true;
}

void FrameDrawer::finish() {
    if (_state && _state->gl->makeCurrent()) glFinish();
}

// Returns a reference to the member, which a later read overwrites, so copy it to keep a frame.
// When nothing has been drawn or the context is unavailable, it hands back whatever _pixels held
// before.
const Image::Pixels& FrameDrawer::getPixels() {
    if (_pixelsRead || !_state || _framesDrawn == 0 || !_state->gl->makeCurrent()) return _pixels;
    const int w = _state->framebuffer.getWidth(), h = _state->framebuffer.getHeight();
    std::vector<uint8_t> bottomUp(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    _state->framebuffer.bind(*_state->gl, w, h);
    // Rows are asked for without padding, matching the tight w * 4 bytes that the buffer is sized
    // for.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    _pixels.width = w;
    _pixels.height = h;
    _pixels.hasAlpha = true;
    _pixels.premultiplied = true;
    _pixels.format = Image::Format::RAW_DATA;
    _pixels.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(w) * 4;
    // The GL gives the bottom row first and the picture wants the top row first, so rows are
    // swapped over: with h = 3, row 0 is copied from row 2, row 1 from itself and row 2 from row
    // 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(h - 1 - y)), row,
                    _pixels.rgba.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(y)));
    _pixelsRead = true;
    return _pixels;
}

Color4B FrameDrawer::getPixel(int x, int y) {
    const Image::Pixels& p = getPixels();
    // Coordinates count from the top left. Outside the picture the answer is transparent black,
    // which also keeps the index below within the bytes. In a picture 640 wide, x = 2 and y = 1
    // start at byte (640 + 2) * 4 = 2568.
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return Color4B(0, 0, 0, 0);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
    return Color4B(p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]);
}

bool FrameDrawer::writePNG(const std::string& path) {
    const Image::Pixels& p = getPixels();
    if (p.rgba.empty()) {
        log("draw: no frame drawn yet; %s not written", path.c_str());
        return false;
    }
    std::vector<uint8_t> png;
    if (!Image::encodePNG(p.rgba.data(), p.width, p.height, png, false) ||
        !FileUtils::getInstance()->writeDataToFile(png, path)) {
        log("draw: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

// --- one frame -------------------------------------------------------------------------------

void FrameDrawer::State::beginFrame(int width, int height) {
    glViewport(0, 0, width, height);
    // The scissor and both write masks limit glClear, so they are opened first; otherwise what the
    // last frame left set could keep parts of its picture or stencil.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);

    // The design space onto the frame as the resolution policy puts it (centred; larger than
    // the frame for the cropping policy).
    Size win(static_cast<float>(width), static_cast<float>(height));
    float scaleX = 1, scaleY = 1;
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        if (view->getScaleX() > 0 && view->getScaleY() > 0) {
            win = view->getWinSize();
            scaleX = view->getScaleX();
            scaleY = view->getScaleY();
        }
    }
    // A design space of 640 by 960 at scale 1 in a frame of 640 by 1280 gives a viewport 960 high
    // starting at y = 160. One of 800 by 1280 in the same frame starts at x = -80, so 80 pixels
    // are lost on each side.
    const float vw = win.width * scaleX, vh = win.height * scaleY;
    glViewport(static_cast<GLint>(std::lround((static_cast<float>(width) - vw) / 2)),
               static_cast<GLint>(std::lround((static_cast<float>(height) - vh) / 2)),
               static_cast<GLsizei>(std::lround(vw)), static_cast<GLsizei>(std::lround(vh)));
    ortho(win.width, win.height, projection);
    pixelsPerPoint = scaleY;
    time = static_cast<float>(Director::getInstance()->getTotalTime());
    clips.clear();
    skippedClips = 0;
    batchDrawCall = -1;
    vertices.clear();
    indices.clear();
}

// Each case except a batched quad or triangle command flushes before doing anything, so that
// earlier geometry is drawn under the stencil state and in the order it was recorded.
void FrameDrawer::State::command(const RecordedCommand& c) {
    if (c.stencil && skippedClips > 0) return; // the stencil of a clip we could not keep
    switch (c.type) {
    case RecordedCommand::Type::QUADS:
    case RecordedCommand::Type::TRIANGLES:
        // A negative number would match the "no batch" mark of -1, and append() would then never
        // take the command's material.
        if (c.drawCall < 0) return;
        // A label is drawn from its recorded glyphs in place of its quads, and never joins a
        // batch.
        if (c.text) {
            flush();
            text(c);
            return;
        }
        if (c.drawCall != batchDrawCall) flush();
        append(c);
        return;
    case RecordedCommand::Type::LINES: {
        flush();
        if (c.vertices.empty()) return;
        GLfloat range[2] = {1, 1};
        glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, range);
        glLineWidth(std::clamp(c.lineWidth * pixelsPerPoint, range[0], range[1]));
        drawMaterial(materialOf(c), GL_LINES, c.vertices.data(), c.vertices.size(), nullptr, 0);
        return;
    }
    case RecordedCommand::Type::CUSTOM:
        flush();
        // Each draw has its own material and primitive, so they go out one by one in order,
        // without indices.
        for (const RecordedDraw& d : c.draws)
            if (!d.vertices.empty())
                drawMaterial(materialOf(d), modeOf(d.primitive), d.vertices.data(), d.vertices.size(),
                             nullptr, 0);
        return;
    case RecordedCommand::Type::CLIP_BEGIN:
        flush();
        clipBegin(c);
        return;
    case RecordedCommand::Type::CLIP_STENCIL_END:
        flush();
        clipStencilEnd();
        return;
    case RecordedCommand::Type::CLIP_END:
        flush();
        clipEnd();
        return;
    }
}

void FrameDrawer::State::append(const RecordedCommand& c) {
    // The first command of a batch sets the material for all of it; commands with the same draw
    // call number are taken to share it.
    if (batchDrawCall != c.drawCall) {
        batchDrawCall = c.drawCall;
        batchMaterial = materialOf(c);
    }
    for (const V3F_C4B_T2F_Quad& quad : c.quads)
        appendQuad(quad);
    if (c.vertices.empty()) return;
    // Indices are 16-bit, so a batch that would grow too large is drawn and a new one started.
    // flush() forgets the draw call number, which is put back so that the next command of the same
    // draw call still joins this batch.
    if (vertices.size() + c.vertices.size() > kMaxBatchVertices) {
        const int drawCall = batchDrawCall;
        flush();
        batchDrawCall = drawCall;
        batchMaterial = materialOf(c);
    }
    const size_t base = vertices.size();
    vertices.insert(vertices.end(), c.vertices.begin(), c.vertices.end());
    // A command's indices count from its own first vertex, so they are moved by the vertices
    // already gathered: with 8 in the batch, index 2 becomes 10. Indices past the command's own
    // vertices are dropped, as they would reach into another command's geometry.
    for (uint16_t index : c.indices)
        if (index < c.vertices.size()) indices.push_back(static_cast<uint16_t>(base + index));
}

void FrameDrawer::State::appendQuad(const V3F_C4B_T2F_Quad& quad) {
    if (vertices.size() + 4 > kMaxBatchVertices) {
        const int drawCall = batchDrawCall;
        const Material material = batchMaterial;
        flush();
        batchDrawCall = drawCall;
        batchMaterial = material;
    }
    const auto base = static_cast<uint16_t>(vertices.size());
    vertices.push_back(quad.tl);
    vertices.push_back(quad.bl);
    vertices.push_back(quad.tr);
    vertices.push_back(quad.br);
    // Two triangles, top-left, bottom-left, top-right and then bottom-right, top-right,
    // bottom-left, following the order the corners were just added in.
    const uint16_t corners[6] = {0, 1, 2, 3, 2, 1};
    for (uint16_t corner : corners)
        indices.push_back(static_cast<uint16_t>(base + corner));
}

// Draws what has been gathered and leaves no batch open. With nothing gathered it only resets, so
// it may be called freely.
void FrameDrawer::State::flush() {
    if (!indices.empty())
        drawMaterial(batchMaterial, GL_TRIANGLES, vertices.data(), vertices.size(), indices.data(),
                     indices.size());
    vertices.clear();
    indices.clear();
    batchDrawCall = -1;
}

// --- clipping --------------------------------------------------------------------------------
// Each clipping node owns one stencil bit: cleared (set, when inverted) at its start, written
// where its stencil draws (colour writes off), and its content passes where its bit and every
// enclosing clip's bit are set.

void FrameDrawer::State::clipBegin(const RecordedCommand& c) {
    // Once a clip is skipped, those inside it are counted as well, so that clipEnd() can pair each
    // end with its own start. Their content is still held by the eight clips that were kept.
    if (skippedClips > 0 || static_cast<int>(clips.size()) >= kStencilLayers) {
        if (!reportedDeepClip) {
            reportedDeepClip = true;
            log("draw: clipping nodes nested deeper than %d are drawn unclipped", kStencilLayers);
        }
        ++skippedClips;
        return;
    }
    const unsigned bit = 1u << clips.size();
    // bit - 1 sets every lower bit, those of the enclosing clips: for the third clip bit is 4 and
    // the stored value 4 | 3 = 7.
    clips.push_back({bit | (bit - 1), c.inverted, true});
    glEnable(GL_STENCIL_TEST);
    // glClear obeys the stencil mask, so just this clip's bit is reset and the enclosing clips'
    // shapes survive. The mask must therefore be set before the clear. A clip that used the same
    // depth earlier in the frame may have left the bit set.
    glStencilMask(bit);
    glClearStencil(c.inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glClearStencil(0);
    applyClipState();
}

void FrameDrawer::State::clipStencilEnd() {
    if (skippedClips > 0 || clips.empty()) return;
    clips.back().inStencil = false;
    applyClipState();
}

void FrameDrawer::State::clipEnd() {
    // Skipped clips are the innermost, so they end first; the GL state was not changed for them
    // and needs no restoring.
    if (skippedClips > 0) {
        --skippedClips;
        return;
    }
    if (clips.empty()) return;
    clips.pop_back();
    // Brings back the state of the enclosing clip, or turns the test off when none is left.
    applyClipState();
}

void FrameDrawer::State::applyClipState() {
    if (clips.empty()) {
        glDisable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    const Clip& clip = clips.back();
    glEnable(GL_STENCIL_TEST);
    if (clip.inStencil) {
        // Finds the clip's own bit, the highest one set: 7 + 1 = 8, halved, is 4.
        const unsigned bit = (clip.bits + 1) >> 1;
        glStencilMask(bit);
        // The test fails for every pixel, so nothing is coloured and the first operation, the one
        // for failed tests, runs wherever the shape draws. It writes 1 into the bit, or 0 for an
        // inverted clip, whose bit began as 1.
        glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
        glStencilOp(clip.inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    } else {
        // Content must not alter the stencil, or later content of the same clip would be cut
        // differently. Comparing under the mask clip.bits passes only where all those bits are
        // set.
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(clip.bits), clip.bits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
}

// --- labels ----------------------------------------------------------------------------------

void FrameDrawer::State::text(const RecordedCommand& c) {
    const RecordedText& t = *c.text;
    if (t.glyphs.empty() || c.quads.empty()) return;
    // The whole label takes the colour of its first quad's top-left corner.
    const Color4B colour = c.quads.front().tl.colors;
    const Mat4& mv = c.modelView;
    std::vector<V3F_C4B_T2F> quadVertices;
    std::vector<uint16_t> quadIndices;
    GLuint texture = 0;
    auto addQuad = [&](const Rect& r, float u0, float v0, float u1, float v1) {
        // Past 16383 quads, which make 65532 vertices, a further one would not fit 16-bit indices
        // and is left out.
        if (quadVertices.size() + 4 > kMaxBatchVertices) return;
        const auto base = static_cast<uint16_t>(quadVertices.size());
        // The cells are in node space while drawWith() hands over an identity model view, so the
        // label's transform is applied to the corners here.
        const V3F_C4B_T2F corners[4] = {
            {mv.transformPoint(Vec3(r.getMinX(), r.getMaxY(), 0)), colour, Tex2F(u0, v0)},
            {mv.transformPoint(Vec3(r.getMinX(), r.getMinY(), 0)), colour, Tex2F(u0, v1)},
            {mv.transformPoint(Vec3(r.getMaxX(), r.getMaxY(), 0)), colour, Tex2F(u1, v0)},
            {mv.transformPoint(Vec3(r.getMaxX(), r.getMinY(), 0)), colour, Tex2F(u1, v1)},
        };
        quadVertices.insert(quadVertices.end(), corners, corners + 4);
        const uint16_t order[6] = {0, 1, 2, 3, 2, 1};
        for (uint16_t i : order)
            quadIndices.push_back(static_cast<uint16_t>(base + i));
    };
    // Uses the value texture has at the time of the call, so it must run before texture is changed
    // for the next page.
    auto flushQuads = [&](CompiledProgram* program) {
        if (program && texture && !quadIndices.empty())
            drawWith(program, texture, c.blend, nullptr, nullptr, GL_TRIANGLES, quadVertices.data(),
                     quadVertices.size(), quadIndices.data(), quadIndices.size());
        quadVertices.clear();
        quadIndices.clear();
    };

    if (t.font == RecordedText::Font::BITMAP) {
        const draw::BitmapFontSheet* sheet = bitmapFonts.sheet(t.fontFile);
        if (!sheet || sheet->lineHeight <= 0) return;
        CompiledProgram* program = programs.own(ProgramLibrary::Own::TEXTURED);
        int page = -1;
        float pageWidth = 1, pageHeight = 1;
        for (const RecordedGlyph& g : t.glyphs) {
            auto found = sheet->glyphs.find(g.codePoint);
            if (found == sheet->glyphs.end()) continue;
            const draw::BitmapGlyph& b = found->second;
            // One draw can use one page picture, so a change of page draws what was gathered
            // first. If the new page cannot be found or loaded, texture stays 0 and its glyphs are
            // skipped.
            if (b.page != page) {
                flushQuads(program);
                page = b.page;
                texture = 0;
                if (page >= 0 && static_cast<size_t>(page) < sheet->pages.size())
                    if (Texture2D* picture = TextureCache::getInstance()->addImage(sheet->pages[page])) {
                        texture = textures.forTexture(picture->getName());
                        // Texture coordinates are pixels divided by the page's size; the minimum
                        // of 1 avoids dividing by zero.
                        pageWidth = static_cast<float>(std::max(1, picture->getPixelsWide()));
                        pageHeight = static_cast<float>(std::max(1, picture->getPixelsHigh()));
                    }
            }
            if (!texture || b.width <= 0 || b.height <= 0) continue;
            // The box covers both the advance and the bitmap, even one that starts left of the
            // pen. With xOffset -2, width 10 and advance 9, boxLeft is -2, boxWidth is max(9, 8) +
            // 2 = 11, and the bitmap sits at 0 in the box.
            const float boxLeft = std::min(0.0f, b.xOffset);
            const float boxWidth = std::max(std::max(b.xAdvance, b.xOffset + b.width) - boxLeft, 1.0f);
            const Rect r = fitGlyph(g.cell, boxWidth, sheet->lineHeight, b.xOffset - boxLeft, b.yOffset,
                                    b.width, b.height, g.cell.size.height / sheet->lineHeight);
            addQuad(r, b.x / pageWidth, b.y / pageHeight, (b.x + b.width) / pageWidth,
                    (b.y + b.height) / pageHeight);
        }
        flushQuads(program);
        return;
    }

    // FreeType glyphs at the size the cells have on screen.
    const RecordedGlyph& first = t.glyphs.front();
    // The first cell's height is measured after the transform, so scaling of the node counts and
    // rotation does not change the result. The one size serves the whole label.
    const float cellPixels =
        distance(mv.transformPoint(Vec3(0, first.cell.size.height, 0)), mv.transformPoint(Vec3(0, 0, 0))) *
        pixelsPerPoint;
    if (first.cell.size.height <= 0 || cellPixels < 0.5f) return;
    const float pixelsPerUnit = cellPixels / first.cell.size.height;
    // A cell 30 high that covers 60 pixels gives 2 pixels a unit, so a font size of 24 is
    // rasterised at 48. The division by pixelsPerUnit further down brings the bitmap's pixels back
    // to node units.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(t.fontSize * pixelsPerUnit)), 1, 512);
    const std::string ttf = t.font == RecordedText::Font::TTF ? t.fontFile : std::string();
    CompiledProgram* program = programs.own(ProgramLibrary::Own::GLYPH);
    // An atlas that filled up part way starts again: then take the label's glyphs once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A changed number after the pass means that quads made before the change hold outdated
        // atlas coordinates, so all are rebuilt. Two passes are the limit, which keeps the loop
        // from running on.
        const uint32_t generation = glyphs.getGeneration();
        quadVertices.clear();
        quadIndices.clear();
        for (const RecordedGlyph& g : t.glyphs) {
            draw::GlyphImage image;
            // A failure here gives up the whole label, while a glyph without a texture is merely
            // passed over.
            if (!glyphs.glyph(ttf, g.codePoint, pixelSize, image)) return;
            if (!image.texture) continue;
            // All quads go out in one draw with the last texture seen, which relies on a pass
            // getting its glyphs from a single atlas.
            texture = image.texture;
            const Rect r = fitGlyph(g.cell, image.boxWidth, image.boxHeight, image.x, image.yTop, image.width,
                                    image.height, 1.0f / pixelsPerUnit);
            addQuad(r, image.u0, image.v0, image.u1, image.v1);
        }
        if (glyphs.getGeneration() == generation) break;
    }
    flushQuads(program);
}

// --- draws -----------------------------------------------------------------------------------

void FrameDrawer::State::drawMaterial(const Material& m, GLenum mode, const V3F_C4B_T2F* vertices,
                                      size_t count, const uint16_t* indices, size_t indexCount) {
    GLuint texture = 0;
    if (m.textureId) {
        texture = textures.forTexture(m.textureId, m.texParams);
        if (!texture) {
            // insert() reports whether the id is new, so the log line appears once for each
            // texture.
            if (reportedTextures.insert(m.textureId).second)
                log("draw: texture %u \"%s\" has no pixels; drawn as a flat magenta quad", m.textureId,
                    m.textureName ? m.textureName->c_str() : "");
            drawWith(programs.own(ProgramLibrary::Own::SOLID), textures.white(), m.blend, nullptr, &kMagenta,
                     mode, vertices, count, indices, indexCount);
            return;
        }
    }
    CompiledProgram* program = nullptr;
    const std::map<std::string, UniformValue>* uniforms = nullptr;
    if (m.programName && !m.programName->empty()) {
        program = programs.forRecordedName(*m.programName);
        uniforms = m.uniforms;
    }
    if (!program) {
        // No program, or one that does not compile: plain vertex colour, or the plain textured
        // program where the command has nothing but a texture.
        const bool named = m.programName && !m.programName->empty();
        program = programs.own(texture && !named ? ProgramLibrary::Own::TEXTURED
                                                 : ProgramLibrary::Own::VERTEX_COLOUR);
        // The recorded values belong to the program that was not available, so they are not handed
        // to its replacement.
        uniforms = nullptr;
    }
    // Without a texture the white one is bound, so a program that samples unit 0 still has
    // something to read.
    drawWith(program, texture ? texture : textures.white(), m.blend, uniforms, nullptr, mode, vertices, count,
             indices, indexCount);
}

void FrameDrawer::State::drawWith(CompiledProgram* program, GLuint texture, const BlendFunc& blend,
                                  const std::map<std::string, UniformValue>* uniforms, const Color4B* solid,
                                  GLenum mode, const V3F_C4B_T2F* data, size_t count,
                                  const uint16_t* indexData, size_t indexCount) {
    if (!program || count == 0) return;
    glUseProgram(program->program);
    glBlendFunc(blend.src, blend.dst);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(V3F_C4B_T2F)), data, GL_STREAM_DRAW);
    const GLint attributes[3] = {program->position, program->color, program->texCoord};
    // The last program may have used other attribute locations; one left enabled would go on
    // reading with its old layout. Locations 0 to 7 are the ones OpenGL ES 2 guarantees.
    for (GLuint i = 0; i < 8; ++i)
        glDisableVertexAttribArray(i);
    if (attributes[0] >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(attributes[0]));
        glVertexAttribPointer(static_cast<GLuint>(attributes[0]), 3, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, vertices)));
    }
    if (attributes[1] >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(attributes[1]));
        // Colour bytes are normalised, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(static_cast<GLuint>(attributes[1]), 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                              reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, colors)));
    }
    if (attributes[2] >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(attributes[2]));
        glVertexAttribPointer(static_cast<GLuint>(attributes[2]), 2, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, texCoords)));
    }

    // What the engine hands every program.
    static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // A location below zero means that the program has no such uniform, and it is skipped.
    // glUniform calls act on the program in use, which is why glUseProgram comes first.
    GLint at = program->uniform("CC_PMatrix");
    if (at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, projection);
    // Recorded geometry is in world space already: the model view is the identity.
    if ((at = program->uniform("CC_MVPMatrix")) >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, projection);
    if ((at = program->uniform("CC_MVMatrix")) >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, identity);
    // At 10 seconds the shader gets 1, 10, 20 and 40.
    if ((at = program->uniform("CC_Time")) >= 0) glUniform4f(at, time / 10, time, time * 2, time * 4);
    if ((at = program->uniform("CC_SinTime")) >= 0)
        glUniform4f(at, std::sin(time / 8), std::sin(time / 4), std::sin(time / 2), std::sin(time));
    if ((at = program->uniform("CC_CosTime")) >= 0)
        glUniform4f(at, std::cos(time / 8), std::cos(time / 4), std::cos(time / 2), std::cos(time));
    if ((at = program->uniform("CC_Random01")) >= 0) {
        // Not the engine's random engine: drawing must not change what the game draws next.
        const float r = static_cast<float>((frame * 2654435761u) % 1000) / 1000.0f;
        glUniform4f(at, r, 1 - r, r * r, 0.5f);
    }
    if (solid && (at = program->uniform("u_color")) >= 0)
        glUniform4f(at, solid->r / 255.0f, solid->g / 255.0f, solid->b / 255.0f, solid->a / 255.0f);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if ((at = program->uniform("CC_Texture0")) >= 0) glUniform1i(at, 0);
    if (uniforms) {
        for (const auto& [name, value] : *uniforms) {
            if ((at = program->uniform(name)) < 0) continue;
            switch (value.type) {
            case UniformValue::Type::INT:
                glUniform1i(at, value.intValue);
                break;
            case UniformValue::Type::FLOAT:
                glUniform1f(at, value.floats[0]);
                break;
            case UniformValue::Type::VEC2:
                glUniform2fv(at, 1, value.floats);
                break;
            case UniformValue::Type::VEC3:
                glUniform3fv(at, 1, value.floats);
                break;
            case UniformValue::Type::VEC4:
                glUniform4fv(at, 1, value.floats);
                break;
            case UniformValue::Type::MAT4:
                glUniformMatrix4fv(at, 1, GL_FALSE, value.floats);
                break;
            case UniformValue::Type::TEXTURE: {
                // Unit 0 is kept for the main texture, so a recorded unit of 0 becomes 1 and one
                // of 9 becomes 7.
                const int unit = std::clamp(value.textureUnit, 1, 7);
                // Looked up while unit 0 is still active, so a binding made by an upload lands
                // there and is put right below, without touching another sampler's unit.
                GLuint bound = textures.forTexture(value.textureId);
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                glBindTexture(GL_TEXTURE_2D, bound ? bound : textures.magenta());
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, texture); // an upload above may have bound another
                glUniform1i(at, unit);
                break;
            }
            }
        }
    }

    if (indexData && indexCount > 0) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint16_t)),
                     indexData, GL_STREAM_DRAW);
        // With an element buffer bound, the null pointer is an offset: read the indices from its
        // start.
        glDrawElements(mode, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr);
    } else {
        glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    }
}

} // namespace engine
