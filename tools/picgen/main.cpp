// picgen: draws one sample picture as PNG: a shape that shows what the picture stands for (a
// plane's silhouette, an enemy hull, a bullet, a coin, a crate, an icon...) in the given
// colour, at the given size. The sample content's sprite sheets are packed from these, so a
// shot of a screen reads as the game even without its real art.
//
//   picgen OUT.png WIDTH HEIGHT RRGGBB[AA] [SHAPE]
//
// SHAPE is one of the names of kShapes below (default "box": a rectangle of the colour with a
// darker border). Every shape fills the picture's own size, so frame sizes and anchors are the
// same whatever the shape; the same arguments always give the same bytes.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"

namespace {

// Channels run from 0 to 1, and the default is opaque black. Alpha is straight in every colour
// handed to a shape or a paint; only the pixels inside Canvas hold colours already multiplied by
// it.
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};

// Two scales meet at k = 1. Below it the channel is multiplied, so 0.4 at k = 0.5 gives 0.2. Above
// it the channel covers that share of its distance to white, so 0.4 at k = 1.5 gives 0.4 + 0.6 *
// 0.5 = 0.7. From k = 2 on the result is white. Alpha is kept.
Colour shade(const Colour& c, float k) { // k < 1 darker, k > 1 towards white
    auto one = [k](float v) { return k <= 1 ? v * k : v + (1 - v) * std::min(1.0f, k - 1); };
    return {one(c.r), one(c.g), one(c.b), c.a};
}

Colour withAlpha(Colour c, float a) {
    c.a = a;
    return c;
}

const Colour kWhite{1, 1, 1, 1};
const Colour kInk{0.08f, 0.09f, 0.12f, 1};

// Coordinates are in pixels of the picture, x to the right and y downwards; shapes are given in
// units of the picture (u = x / width, v = y / height) unless said otherwise.
using Inside = std::function<bool(float u, float v)>;
using Paint = std::function<Colour(float u, float v)>;

// Shapes are painted one over another, so the order of fill calls is the order of the layers.
// Nothing can be erased: a fill can only cover or add alpha, which is why shapes with holes cut
// them out of the Inside test instead. Both sides must be at least 1, since aspect and fill divide
// by them.
class Canvas {
public:
    // Clear to start with: what no shape paints stays see-through, not a black square.
    Canvas(int w, int h)
        : _w(w), _h(h), _px(static_cast<size_t>(w) * static_cast<size_t>(h), Colour{0, 0, 0, 0}) {}
    int width() const { return _w; }
    int height() const { return _h; }
    // Turns a length in units of the width into units of the height. In a 200 x 100 picture the
    // aspect is 2, so a radius of 0.1 across is 20 pixels, and 0.1 * 2 = 0.2 of the height is 20
    // pixels as well. Shapes that must stay round multiply their vertical radius by it.
    float aspect() const { return static_cast<float>(_w) / static_cast<float>(_h); }

    // Paints where inside holds, antialiased with 4 x 4 samples a pixel.
    void fill(const Inside& inside, const Paint& paint) {
        // Coverage moves in steps of 1/16. A detail thinner than a quarter of a pixel can slip
        // between the samples and vanish.
        constexpr int kSamples = 4;
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // The half step puts the samples at 0.125, 0.375, 0.625 and 0.875 of the
                        // pixel, evenly about its centre, so u and v stay strictly between 0 and
                        // 1.
                        const float u =
                            (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / _w;
                        const float v =
                            (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / _h;
                        if (inside(u, v)) ++hits;
                    }
                if (!hits) continue;
                // The paint is asked once a pixel, at its centre, even where only a corner of the
                // pixel is inside. A paint must therefore give a sensible colour slightly outside
                // its shape too.
                const float u = (static_cast<float>(x) + 0.5f) / _w, v = (static_cast<float>(y) + 0.5f) / _h;
                over(_px[static_cast<size_t>(y) * static_cast<size_t>(_w) + static_cast<size_t>(x)],
                     paint(u, v), static_cast<float>(hits) / (kSamples * kSamples));
            }
    }
    // The colour is captured by value and handed to the general fill, so flat and graded shapes
    // share the same antialiasing.
    void fill(const Inside& inside, const Colour& c) {
        fill(inside, [c](float, float) { return c; });
    }

    // Gives four bytes a pixel, R, G, B, A, row by row from the top. A half-covered white pixel is
    // held as 0.5 in all four channels; dividing by alpha brings the colour back to 255 and leaves
    // the alpha at 128. Clear pixels come out as zeros, without a division by zero.
    std::vector<uint8_t> rgba() const {
        std::vector<uint8_t> out(_px.size() * 4);
        for (size_t i = 0; i < _px.size(); ++i) {
            const Colour& p = _px[i];
            const float a = p.a;
            // Stored premultiplied while painting; written straight.
            const float channels[4] = {a > 0 ? p.r / a : 0, a > 0 ? p.g / a : 0, a > 0 ? p.b / a : 0, a};
            // The clamp matters for the cast: shading and rounding can leave a channel a little
            // outside 0 to 1, and a value above 255 would wrap in a byte.
            for (int c = 0; c < 4; ++c)
                out[i * 4 + static_cast<size_t>(c)] =
                    static_cast<uint8_t>(std::lround(std::clamp(channels[c], 0.0f, 1.0f) * 255));
        }
        return out;
    }

private:
    // The usual source-over blend, with a straight source and a premultiplied destination.
    // Coverage simply scales the source's alpha, so a half-covered edge of an opaque shape acts
    // like a half-transparent one. With a source alpha from 0 to 1 the pixel's alpha never falls.
    static void over(Colour& dst, const Colour& src, float coverage) {
        const float a = src.a * coverage;
        dst.r = src.r * a + dst.r * (1 - a);
        dst.g = src.g * a + dst.g * (1 - a);
        dst.b = src.b * a + dst.b * (1 - a);
        dst.a = a + dst.a * (1 - a);
    }

    int _w, _h;
    std::vector<Colour> _px; // premultiplied
};

// --- primitives (in picture units) ------------------------------------------------------------

Inside rect(float x0, float y0, float x1, float y1) {
    return [=](float u, float v) { return u >= x0 && u <= x1 && v >= y0 && v <= y1; };
}

// rx is in units of the width and ry in units of the height, so equal radii give a circle only in
// a square picture. For a true circle callers pass ry = rx * aspect.
Inside ellipse(float cx, float cy, float rx, float ry) {
    return [=](float u, float v) {
        const float dx = (u - cx) / rx, dy = (v - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}

Inside ring(float cx, float cy, float r0, float r1, float aspect) {
    // r0, r1 in units of the width; round in pixels whatever the picture's shape
    return [=](float u, float v) {
        // Dividing by the aspect brings the vertical distance into units of the width. In a 100 x
        // 200 picture 0.1 of the height is 20 pixels, and 0.1 / 0.5 = 0.2 of the width is 20
        // pixels too.
        const float dx = u - cx, dy = (v - cy) / aspect;
        const float d = std::sqrt(dx * dx + dy * dy);
        return d >= r0 && d <= r1;
    };
}

// Even-odd test: a line from the point towards larger u is followed, and each edge it crosses
// flips the answer. The points need no closing copy of the first, because j starts at the last
// one. The lambda holds its own copy of them, so it may outlive the caller's list. Where an
// outline crosses itself, areas enclosed twice count as outside.
Inside polygon(std::vector<std::pair<float, float>> points) {
    return [points](float u, float v) {
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto& a = points[i];
            const auto& b = points[j];
            // An edge counts only if its ends lie on different sides of v. That skips horizontal
            // edges, so the division below never has a zero divisor, and it counts a corner shared
            // by two edges once where the outline passes through it.
            if ((a.second > v) != (b.second > v) &&
                u < (b.first - a.first) * (v - a.second) / (b.second - a.second) + a.first)
                in = !in;
        }
        return in;
    };
}

// Mirrored about u = 0.5: the points of the right half, top to bottom.
Inside mirrored(const std::vector<std::pair<float, float>>& right) {
    // The right half goes down and its mirror image comes back up, which makes one closed outline:
    // (0.6, 0.99) returns as (0.4, 0.99). A point on the axis appears twice, which does no harm,
    // as the edge between the copies has no height. If the list ends off the axis, the outline
    // closes with a flat edge, as the arrow's base does.
    std::vector<std::pair<float, float>> all = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        all.push_back({1 - it->first, it->second});
    return polygon(all);
}

Inside roundedRect(float x0, float y0, float x1, float y1, float radius, float aspect) {
    // radius in units of the width
    return [=](float u, float v) {
        // This test has to come first. The clamped distance below only rounds the corners, and
        // along the sides it would be no sharp limit.
        if (u < x0 || u > x1 || v < y0 || v > y1) return false;
        const float ry = radius * aspect;
        // The nearest point of the inner rectangle, the plate shrunk by the radius. Away from the
        // corners at least one of the distances is 0; in a corner both count and draw the arc.
        // std::clamp needs its lower bound to be no greater than its upper one, so the radius may
        // be at most half the width, and radius * aspect half the height.
        const float cx = std::clamp(u, x0 + radius, x1 - radius);
        const float cy = std::clamp(v, y0 + ry, y1 - ry);
        const float dx = (u - cx) / radius, dy = (v - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}

// Outer and inner corners alternate, so five points give ten corners, 36 degrees apart. The first
// stands straight up, since v grows downwards and the angle starts at minus a quarter turn.
// Scaling the sine by the aspect keeps the star regular in pixels.
Inside star(float cx, float cy, float outer, float inner, int points, float aspect) {
    std::vector<std::pair<float, float>> p;
    const float kPi = 3.14159265f;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 ? inner : outer;
        const float angle = -kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        p.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle) * aspect});
    }
    return polygon(p);
}

// The union: a point in either shape is inside. Joining parts here and filling once also keeps a
// translucent colour from being laid twice where they overlap.
Inside both(Inside a, Inside b) {
    return [a, b](float u, float v) { return a(u, v) || b(u, v); };
}

// Cuts b out of a. What lies under the hole stays as it was painted before, or clear.
Inside without(Inside a, Inside b) {
    return [a, b](float u, float v) { return a(u, v) && !b(u, v); };
}

Inside everywhere() {
    return [](float, float) { return true; };
}

// Lighter at the top, darker at the bottom: a lit volume.
Paint litFromAbove(const Colour& c, float top = 1.35f, float bottom = 0.7f) {
    // v is that of the whole picture, not of the shape being filled, so a part lower down is
    // darker from its top edge on. With the defaults the factor is 1.35 at the top, 1.025 halfway
    // and 0.7 at the bottom.
    return [=](float, float v) { return shade(c, top + (bottom - top) * v); };
}

// Blends from the centre's colour to the edge's, alpha included, by distance in units of the
// width. Beyond the radius the edge colour simply continues. An aspect of 1 measures in picture
// units instead, so the gradient stretches with the picture.
Paint radial(const Colour& centre, const Colour& edge, float cx, float cy, float radius, float aspect) {
    return [=](float u, float v) {
        const float dx = u - cx, dy = (v - cy) / aspect;
        const float t = std::clamp(std::sqrt(dx * dx + dy * dy) / radius, 0.0f, 1.0f);
        return Colour{centre.r + (edge.r - centre.r) * t, centre.g + (edge.g - centre.g) * t,
                      centre.b + (edge.b - centre.b) * t, centre.a + (edge.a - centre.a) * t};
    };
}

// A number from the picture's name, so that pictures of one kind differ a little.
uint32_t hashOf(const std::string& text) {
    // Each byte is mixed in by xor and a multiplication that wraps at 32 bits, so the order of the
    // letters counts and the same name always gives the same number. Reading the bytes as unsigned
    // char keeps the result the same whether or not plain char is signed.
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

// Moves the state on and returns the next number of the sequence, at least 0 and always below 1.
// Only the upper 24 bits are used, as many as a float holds exactly. The sequence depends on the
// state alone, so adding, removing or reordering calls in a shape changes all that it draws
// afterwards.
float unit(uint32_t& state) { // 0 to 1
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

// What every shape function receives. The canvas is borrowed and must outlive the Picture. Shapes
// that draw random numbers copy the seed first, so the one here stays as it was.
struct Picture {
    Canvas& canvas;
    Colour colour;
    uint32_t seed;
};

// --- the shapes -------------------------------------------------------------------------------

void box(Picture& p) {
    const float w = static_cast<float>(p.canvas.width()), h = static_cast<float>(p.canvas.height());
    // Below 8 pixels on either side the border is dropped, as it would take up half the picture or
    // more.
    const float border = (w >= 8 && h >= 8) ? 2 : 0;
    // Halves the byte value, not the fraction, and rounds down: 255 becomes 127, and dividing by
    // 255 makes it come out of rgba as exactly 127.
    auto half = [](float c) { return static_cast<float>(std::lround(c * 255) / 2) / 255; };
    const Colour edge{half(p.colour.r), half(p.colour.g), half(p.colour.b), p.colour.a};
    // Painted at each pixel's centre, so every pixel is exactly the colour or its border's.
    p.canvas.fill(everywhere(), [&](float u, float v) {
        // u * w is the pixel's centre, such as 0.5 or 1.5. In a picture 10 wide, pixels 0 and 1
        // lie below 2, and pixels 8 and 9, at 8.5 and 9.5, above 8, so both borders are exactly
        // two pixels.
        const float x = u * w, y = v * h;
        return x < border || y < border || x > w - border || y > h - border ? edge : p.colour;
    });
}

// The player's plane, nose up: fuselage, swept wings, tail planes, canopy, engine glow.
void plane(Picture& p) {
    const Colour c = p.colour;
    const Colour dark = shade(c, 0.55f);
    Canvas& k = p.canvas;
    // Painted from the back to the front. Tail and wings reach in to the axis, and the fuselage
    // painted after them hides where they join.
    k.fill(mirrored({{0.5f, 0.86f}, {0.6f, 0.99f}, {0.72f, 0.99f}, {0.56f, 0.8f}}), dark); // tail
    k.fill(mirrored({{0.5f, 0.36f}, {0.58f, 0.42f}, {0.98f, 0.66f}, {0.98f, 0.74f}, {0.56f, 0.68f}}),
           litFromAbove(shade(c, 0.85f))); // wings
    // The shade depends on the distance from the axis, which makes the body look round: 1.45 in
    // the middle and 1.45 - 0.085 * 6 = 0.94 at its widest, u = 0.585.
    k.fill(mirrored({{0.5f, 0.0f}, {0.55f, 0.1f}, {0.585f, 0.3f}, {0.58f, 0.86f}, {0.54f, 0.94f}}),
           [c](float u, float) { return shade(c, 1.45f - std::abs(u - 0.5f) * 6); }); // fuselage
    k.fill(ellipse(0.5f, 0.3f, 0.04f, 0.1f), Colour{0.75f, 0.92f, 1.0f, 1});          // canopy
    k.fill(ellipse(0.5f, 0.95f, 0.05f, 0.05f), Colour{1.0f, 0.75f, 0.3f, 0.9f});      // engine
    k.fill(rect(0.9f, 0.62f, 0.93f, 0.72f), shade(c, 0.4f));                          // wing tips
    k.fill(rect(0.07f, 0.62f, 0.1f, 0.72f), shade(c, 0.4f));
}

// An enemy hull, nose down, a little different for each name.
void enemy(Picture& p) {
    uint32_t s = p.seed;
    const Colour c = p.colour;
    // Three draws from the name's sequence: sweep from 0.15 to 0.35, span from 0.85 to 1 and body
    // from 0.12 to 0.2. With the largest span the wing ends at 0.5 + 0.5 = 1, so the hull never
    // leaves the picture. Separate declarators are evaluated in order; inside one argument list
    // the order of the draws would be open.
    const float sweep = 0.15f + 0.2f * unit(s), span = 0.85f + 0.15f * unit(s),
                body = 0.12f + 0.08f * unit(s);
    Canvas& k = p.canvas;
    k.fill(mirrored({{0.5f, 0.12f},
                     {0.5f + body * 0.6f, 0.08f},
                     {0.5f + span / 2, 0.18f + sweep},
                     {0.5f + span / 2 - 0.06f, 0.42f + sweep},
                     {0.5f + body, 0.5f}}),
           litFromAbove(shade(c, 0.8f), 1.1f, 0.55f)); // wings
    // Goes over the wings so that their inner ends disappear under it. Its widest point is 1.1
    // times body from the axis, at most 0.22, where the shade has fallen to 0.25.
    k.fill(mirrored({{0.5f, 0.02f},
                     {0.5f + body, 0.12f},
                     {0.5f + body * 1.1f, 0.6f},
                     {0.5f + body * 0.5f, 0.92f},
                     {0.5f, 1.0f}}),
           [c](float u, float) { return shade(c, 1.35f - std::abs(u - 0.5f) * 5); }); // hull
    k.fill(ellipse(0.5f, 0.68f, body * 0.55f, 0.1f), Colour{1.0f, 0.3f, 0.2f, 1});    // cockpit, to the front
    k.fill(ellipse(0.5f, 0.68f, body * 0.25f, 0.04f), Colour{1.0f, 0.85f, 0.6f, 1});
    // The pair is mirrored by hand and moves with span and sweep, so the engines stay on the wings
    // whatever the name gives.
    k.fill(ellipse(0.5f + span / 2 - 0.1f, 0.3f + sweep, 0.05f, 0.06f), shade(c, 0.4f)); // engines
    k.fill(ellipse(0.5f - span / 2 + 0.1f, 0.3f + sweep, 0.05f, 0.06f), shade(c, 0.4f));
}

// An elite: a broad armoured hull with twin booms and a turret.
void elite(Picture& p) {
    const Colour c = p.colour;
    Canvas& k = p.canvas;
    k.fill(mirrored({{0.5f, 0.05f},
                     {0.74f, 0.05f},
                     {1.0f, 0.3f},
                     {0.96f, 0.62f},
                     {0.78f, 0.7f},
                     {0.66f, 0.95f},
                     {0.5f, 0.88f}}),
           litFromAbove(shade(c, 0.85f), 1.15f, 0.55f));
    // Each boom is centred on x, 0.14 wide, and the two stand evenly about the axis. They cover
    // the hull, and the turret covers them where they meet.
    for (float x : {0.3f, 0.7f})
        k.fill(roundedRect(x - 0.07f, 0.15f, x + 0.07f, 0.95f, 0.06f, k.aspect()),
               litFromAbove(shade(c, 1.1f)));
    k.fill(ellipse(0.5f, 0.45f, 0.16f, 0.16f * k.aspect()), shade(c, 0.45f));
    k.fill(ellipse(0.5f, 0.45f, 0.09f, 0.09f * k.aspect()), Colour{1.0f, 0.35f, 0.25f, 1});
    k.fill(rect(0.47f, 0.5f, 0.53f, 0.8f), shade(c, 0.35f)); // gun
}

// A boss: a wide mothership with a core, turrets and plates.
void boss(Picture& p) {
    const Colour c = p.colour;
    Canvas& k = p.canvas;
    k.fill(mirrored({{0.5f, 0.0f},
                     {0.66f, 0.02f},
                     {0.84f, 0.16f},
                     {1.0f, 0.42f},
                     {0.94f, 0.66f},
                     {0.74f, 0.72f},
                     {0.62f, 1.0f},
                     {0.5f, 0.9f}}),
           litFromAbove(shade(c, 0.95f), 1.2f, 0.5f));
    k.fill(mirrored({{0.5f, 0.12f}, {0.64f, 0.2f}, {0.7f, 0.55f}, {0.5f, 0.75f}}), shade(c, 1.3f));
    // The gradient's radius equals the disc's, so the colour runs from pale yellow at the centre
    // to red exactly at the rim.
    k.fill(ellipse(0.5f, 0.44f, 0.09f, 0.09f * k.aspect()),
           radial(Colour{1, 1, 0.8f, 1}, Colour{1, 0.3f, 0.1f, 1}, 0.5f, 0.44f, 0.09f, k.aspect()));
    // Four turrets in two mirrored pairs. The barrel starts at the turret's centre and is painted
    // after it, so it seems to come out of the middle. At 0.024 of the width it is only 2.4 pixels
    // wide in a picture of 100.
    for (float x : {0.18f, 0.34f, 0.66f, 0.82f}) {
        k.fill(ellipse(x, 0.5f, 0.045f, 0.045f * k.aspect()), shade(c, 0.4f));
        k.fill(rect(x - 0.012f, 0.5f, x + 0.012f, 0.72f), shade(c, 0.3f));
    }
}

// A gun barrel and its mount, pointing down.
void gun(Picture& p) {
    Canvas& k = p.canvas;
    // The mount reaches from 0.01 to 0.49 of the height and the barrel starts at 0.3 on top of it,
    // so no gap can show between them.
    k.fill(ellipse(0.5f, 0.25f, 0.48f, 0.24f), litFromAbove(p.colour));
    k.fill(rect(0.36f, 0.3f, 0.64f, 1.0f), litFromAbove(shade(p.colour, 0.8f)));
}

// A long bullet: a capsule with a white-hot core.
void bullet(Picture& p) {
    Canvas& k = p.canvas;
    // The body takes 85% of the colour's own alpha, so a translucent colour stays translucent. The
    // core keeps the colour's alpha in full and is mixed 70% towards white.
    k.fill(roundedRect(0.05f, 0.02f, 0.95f, 0.98f, 0.45f, k.aspect()),
           withAlpha(p.colour, 0.85f * p.colour.a));
    k.fill(roundedRect(0.3f, 0.1f, 0.7f, 0.9f, 0.2f, k.aspect()), shade(p.colour, 1.7f));
}

// A round glow: bright at its centre, fading out (round bullets, glows, sparks).
void orb(Picture& p) {
    // The edge keeps the colour and loses only its alpha, so the glow thins out instead of turning
    // dark. An aspect of 1 below makes the fade reach zero exactly on the ellipse, also in a
    // picture that isn't square.
    const Colour edge = withAlpha(p.colour, 0);
    p.canvas.fill(ellipse(0.5f, 0.5f, 0.5f, 0.5f), radial(shade(p.colour, 1.8f), edge, 0.5f, 0.5f, 0.5f, 1));
    p.canvas.fill(ellipse(0.5f, 0.5f, 0.18f, 0.18f), withAlpha(shade(p.colour, 1.9f), p.colour.a));
}

// A coin: a disc with a rim and a star struck in it.
void coin(Picture& p) {
    Canvas& k = p.canvas;
    const float a = k.aspect();
    // A dark disc under a smaller, lighter face that sits a little higher. In a square picture the
    // rim shows 0.47 - 0.42 - 0.02 = 0.03 at the top and 0.98 - 0.89 = 0.09 at the bottom, which
    // gives the coin its thickness.
    k.fill(ellipse(0.5f, 0.5f, 0.48f, 0.48f * a), shade(p.colour, 0.6f));
    k.fill(ellipse(0.5f, 0.47f, 0.42f, 0.42f * a), litFromAbove(p.colour, 1.4f, 0.85f));
    k.fill(star(0.5f, 0.48f, 0.25f, 0.11f, 5, a), shade(p.colour, 0.7f));
    k.fill(ellipse(0.36f, 0.3f, 0.08f, 0.05f * a), withAlpha(kWhite, 0.6f));
}

// A pile of coins (the shop's coin packs).
void coins(Picture& p) {
    Canvas& k = p.canvas;
    const float a = k.aspect();
    // Listed from the bottom row upwards, and later coins cover earlier ones, so the single top
    // coin lies over the two below it. Another order would change which coin seems to be in front.
    const float places[][2] = {{0.3f, 0.68f}, {0.7f, 0.68f}, {0.5f, 0.72f},
                               {0.4f, 0.48f}, {0.6f, 0.48f}, {0.5f, 0.3f}};
    for (const auto& at : places) {
        k.fill(ellipse(at[0], at[1], 0.22f, 0.22f * a), shade(p.colour, 0.55f));
        k.fill(ellipse(at[0], at[1] - 0.02f, 0.19f, 0.19f * a), litFromAbove(p.colour, 1.4f, 0.9f));
        k.fill(star(at[0], at[1] - 0.02f, 0.1f, 0.045f, 5, a), shade(p.colour, 0.7f));
    }
}

// A bubble of the colour with a mark inside: what a pickup shows while it falls.
void bubble(Picture& p, const Inside& mark, const Colour& markColour) {
    Canvas& k = p.canvas;
    const float a = k.aspect();
    // Nearly clear in the middle and dense at the rim, so the background shows through. These
    // alphas replace the colour's own.
    k.fill(ellipse(0.5f, 0.5f, 0.5f, 0.5f),
           radial(withAlpha(p.colour, 0.25f), withAlpha(shade(p.colour, 1.2f), 0.9f), 0.5f, 0.5f, 0.5f, a));
    k.fill(ring(0.5f, 0.5f, 0.44f, 0.49f, a), shade(p.colour, 1.3f));
    k.fill(mark, markColour);
    // The shine comes last, over the mark as well, so that the mark seems to be inside the bubble.
    k.fill(ellipse(0.34f, 0.26f, 0.1f, 0.06f), withAlpha(kWhite, 0.7f));
}

// arm and thick are half measures in units of the width: 0.26 and 0.09 make two bars of 0.52 by
// 0.18. The aspect goes on the vertical measures only, so both bars have the same size in pixels.
Inside crossMark(float cx, float cy, float arm, float thick, float aspect) {
    return both(rect(cx - thick, cy - arm * aspect, cx + thick, cy + arm * aspect),
                rect(cx - arm, cy - thick * aspect, cx + arm, cy + thick * aspect));
}

Inside boltMark(float x0, float y0, float x1, float y1) {
    // Places points of a unit square in the box x0, y0 to x1, y1, so one outline serves the
    // pickup, the icon and the full-size bolt. In the box 0.28, 0.2 to 0.72, 0.82 the point (0.1,
    // 0.58) lands at about (0.324, 0.56). The bolt stretches with its box, as no aspect is
    // applied.
    auto at = [=](float u, float v) { return std::make_pair(x0 + (x1 - x0) * u, y0 + (y1 - y0) * v); };
    return polygon(
        {at(0.6f, 0), at(0.1f, 0.58f), at(0.45f, 0.58f), at(0.35f, 1), at(0.9f, 0.4f), at(0.55f, 0.4f)});
}

void heal(Picture& p) {
    bubble(p, crossMark(0.5f, 0.5f, 0.26f, 0.09f, p.canvas.aspect()), kWhite);
}

void pickupStar(Picture& p) {
    bubble(p, star(0.5f, 0.52f, 0.3f, 0.13f, 5, p.canvas.aspect()), Colour{1, 0.95f, 0.5f, 1});
}

void pickupBolt(Picture& p) {
    bubble(p, boltMark(0.28f, 0.2f, 0.72f, 0.82f), Colour{1, 0.95f, 0.6f, 1});
}

void pickupCoin(Picture& p) {
    bubble(p, ellipse(0.5f, 0.5f, 0.24f, 0.24f * p.canvas.aspect()), Colour{1, 0.85f, 0.3f, 1});
}

// A crate: a box with a lid, bands and a latch.
void crate(Picture& p) {
    Canvas& k = p.canvas;
    const Colour c = p.colour;
    // The lid overlaps the top of the box, the bands run over both, and the seam crosses the
    // bands. The latch and its slot come last, over the seam.
    k.fill(rect(0.06f, 0.3f, 0.94f, 0.95f), litFromAbove(c, 1.1f, 0.6f));
    k.fill(rect(0.02f, 0.16f, 0.98f, 0.36f), litFromAbove(shade(c, 1.25f)));
    for (float x : {0.16f, 0.84f})
        k.fill(rect(x - 0.05f, 0.16f, x + 0.05f, 0.95f), shade(c, 0.5f));
    k.fill(rect(0.06f, 0.34f, 0.94f, 0.38f), shade(c, 0.45f));
    k.fill(roundedRect(0.41f, 0.3f, 0.59f, 0.52f, 0.05f, k.aspect()), Colour{1, 0.85f, 0.35f, 1});
    k.fill(rect(0.48f, 0.38f, 0.52f, 0.46f), shade(c, 0.3f));
}

// A rock: an irregular stone with craters.
void stone(Picture& p) {
    uint32_t s = p.seed;
    std::vector<std::pair<float, float>> outline;
    const float kPi = 3.14159265f;
    // Eleven corners at equal angles, each 0.38 to 0.49 from the middle, so the outline can't
    // cross itself and stays inside the picture.
    for (int i = 0; i < 11; ++i) {
        const float angle = static_cast<float>(i) * 2 * kPi / 11;
        const float r = 0.38f + 0.11f * unit(s);
        outline.push_back({0.5f + r * std::cos(angle), 0.5f + r * std::sin(angle)});
    }
    Canvas& k = p.canvas;
    // The light centre is up and to the left of the middle, so the lower right side falls into
    // shadow.
    k.fill(polygon(outline), radial(shade(p.colour, 1.3f), shade(p.colour, 0.55f), 0.4f, 0.38f, 0.6f, 1));
    for (int i = 0; i < 3; ++i) {
        const float x = 0.3f + 0.4f * unit(s), y = 0.3f + 0.4f * unit(s), r = 0.05f + 0.05f * unit(s);
        k.fill(ellipse(x, y, r, r), shade(p.colour, 0.6f));
    }
}

void shield(Picture& p) {
    Canvas& k = p.canvas;
    // Almost clear at the centre and rising to the colour's own alpha at the rim, so that what
    // lies under the shield stays visible.
    k.fill(ellipse(0.5f, 0.5f, 0.5f, 0.5f),
           radial(withAlpha(p.colour, 0.05f), withAlpha(p.colour, p.colour.a), 0.5f, 0.5f, 0.5f, k.aspect()));
    k.fill(ring(0.5f, 0.5f, 0.45f, 0.49f, k.aspect()), withAlpha(shade(p.colour, 1.5f), 0.9f));
}

// A burst: the flash of a hit or an explosion.
void burst(Picture& p) {
    Canvas& k = p.canvas;
    k.fill(star(0.5f, 0.5f, 0.5f, 0.2f, 8, k.aspect()),
           radial(shade(p.colour, 1.8f), withAlpha(p.colour, 0.2f), 0.5f, 0.5f, 0.5f, k.aspect()));
    k.fill(ellipse(0.5f, 0.5f, 0.2f, 0.2f), withAlpha(kWhite, 0.9f));
}

// A beam, along the picture's longer side: a white core in a glow of the colour.
void laser(Picture& p) {
    Canvas& k = p.canvas;
    // A square picture counts as upright, so its beam runs from top to bottom.
    const bool upright = k.height() >= k.width();
    // Capturing by reference is fine here and in the other shapes, because fill calls the lambda
    // only while it runs and keeps no copy.
    k.fill(everywhere(), [&](float u, float v) {
        const float d = std::abs((upright ? u : v) - 0.5f) * 2; // 0 at the core, 1 at the edge
        Colour c = d < 0.3f ? shade(p.colour, 1.8f) : p.colour;
        // Full strength up to d = 0.2, then falling evenly to 0.2 of the colour's alpha at the
        // edge. The glow therefore ends in a faint step and not at zero.
        c.a = p.colour.a * std::clamp(1.2f - d, 0.0f, 1.0f);
        return c;
    });
}

// A flame trail: a teardrop fading towards its end (down).
void flame(Picture& p) {
    Canvas& k = p.canvas;
    // The factor 1.7 - v is light at the nose, passes the plain colour at v = 0.7 and goes darker
    // below it, while the alpha falls evenly to 0 at the tip.
    k.fill(mirrored({{0.5f, 0.0f}, {0.8f, 0.08f}, {0.95f, 0.22f}, {0.5f, 1.0f}}), [&](float, float v) {
        Colour c = shade(p.colour, 1.7f - v);
        c.a = p.colour.a * (1 - v);
        return c;
    });
}

// A background of space: a deep gradient and a field of stars.
void space(Picture& p) {
    Canvas& k = p.canvas;
    k.fill(everywhere(), [&](float, float v) { return shade(p.colour, 1.15f - 0.5f * v); });
    uint32_t s = p.seed;
    for (int i = 0; i < 90; ++i) {
        // The radius is drawn in pixels, 0.6 to 2.2, and then divided by the width. Stars keep
        // that size in a picture of whatever size, while their places scale with it.
        const float x = unit(s), y = unit(s), r = (0.6f + 1.6f * unit(s)) / static_cast<float>(k.width());
        k.fill(ellipse(x, y, r, r * k.aspect()), withAlpha(kWhite, 0.4f + 0.6f * unit(s)));
    }
}

// Ground seen from high above: fields, woods and a river, for the battle to scroll over.
void ground(Picture& p) {
    Canvas& k = p.canvas;
    uint32_t s = p.seed;
    k.fill(everywhere(), shade(p.colour, 1.2f));
    // w and h are half sizes about the centre x, y, so a field is 0.2 to 0.6 of the width across.
    // Fields may run over the edge; the part outside is never sampled.
    for (int i = 0; i < 14; ++i) {
        const float x = unit(s), y = unit(s), w = 0.1f + 0.2f * unit(s), h = 0.04f + 0.08f * unit(s);
        k.fill(roundedRect(x - w, y - h, x + w, y + h, 0.03f, k.aspect()),
               shade(p.colour, 0.8f + 0.8f * unit(s)));
    }
    for (int i = 0; i < 40; ++i) {
        const float x = unit(s), y = unit(s), r = 0.015f + 0.03f * unit(s);
        k.fill(ellipse(x, y, r, r * k.aspect()), shade(p.colour, 0.6f));
    }
    // The river is painted last and crosses fields and woods. v * 6.2832 is one full turn over the
    // height, so the sine is 0 at the top and again at the bottom, and the river meets itself when
    // the picture is repeated downwards.
    const float bend = 0.15f + 0.1f * unit(s), at = 0.3f + 0.4f * unit(s);
    k.fill([=](float u, float v) { return std::abs(u - (at + bend * std::sin(v * 6.2832f))) < 0.03f; },
           Colour{0.25f, 0.4f, 0.6f, 1});
}

// A land for the level map: a green-brown land with patches.
void land(Picture& p) {
    // The same drawing as ground: with equal name, size and colour the two give equal pictures.
    ground(p);
}

// A sky or a screen's backdrop: a vertical gradient with soft bands.
void sky(Picture& p) {
    p.canvas.fill(everywhere(), [&](float, float v) {
        // The sine's factor of 40 gives a little more than six bands over the height. They change
        // the shade by at most 0.05 either way, on top of a fall from 1.3 to 0.7.
        return shade(p.colour, 1.3f - 0.6f * v + 0.05f * std::sin(v * 40));
    });
}

// A panel: a rounded plate with a lighter rim.
void panel(Picture& p) {
    Canvas& k = p.canvas;
    // Corners are 8% of the width but at most 12 pixels: 100 pixels wide gives 8, and 300 wide
    // gives 12 / 300 = 0.04. Wide panels thus keep small corners.
    const float radius = std::min(0.08f, 12.0f / static_cast<float>(k.width()));
    k.fill(roundedRect(0, 0, 1, 1, radius, k.aspect()), shade(p.colour, 1.4f));
    // The rim is three pixels on each side, so each direction is divided by its own size.
    const float bx = 3.0f / static_cast<float>(k.width()), by = 3.0f / static_cast<float>(k.height());
    k.fill(roundedRect(bx, by, 1 - bx, 1 - by, radius, k.aspect()), litFromAbove(p.colour, 1.1f, 0.85f));
}

// A button: a rounded, raised plate with a light upper half.
void button(Picture& p) {
    Canvas& k = p.canvas;
    // The second limit holds the corner to a quarter of the height. At 400 x 100 the aspect is 4
    // and the radius 0.0625, which is 25 pixels.
    const float radius = std::min(0.2f, 0.25f / k.aspect());
    // The dark plate reaches the bottom while the face above it stops at 0.9. The strip left
    // between them looks like the button's raised side.
    k.fill(roundedRect(0, 0.04f, 1, 1, radius, k.aspect()), shade(p.colour, 0.5f));
    k.fill(roundedRect(0.02f, 0, 0.98f, 0.9f, radius, k.aspect()), litFromAbove(p.colour, 1.35f, 0.9f));
    k.fill(roundedRect(0.08f, 0.08f, 0.92f, 0.4f, radius * 0.7f, k.aspect()), withAlpha(kWhite, 0.18f));
}

// A bar: a capsule, lighter at its top.
void bar(Picture& p) {
    Canvas& k = p.canvas;
    // Half the shorter side, whichever it is, so the ends are full half circles. At 400 x 40 the
    // radius is 0.5 / 10 = 0.05, or 20 pixels, half of the height.
    const float radius = std::min(0.5f, 0.5f / k.aspect());
    k.fill(roundedRect(0, 0, 1, 1, radius, k.aspect()), litFromAbove(p.colour, 1.35f, 0.75f));
}

// A small badge: a rounded tag.
void badge(Picture& p) {
    Canvas& k = p.canvas;
    const float radius = std::min(0.5f, 0.45f / k.aspect());
    k.fill(roundedRect(0, 0, 1, 1, radius, k.aspect()), shade(p.colour, 0.6f));
    // The inner plate is smaller, so its radius shrinks too. In a wide badge the corner takes 0.45
    // * 0.85 = 0.3825 of the height, just under half of the plate's 0.78.
    k.fill(roundedRect(0.06f, 0.1f, 0.94f, 0.88f, radius * 0.85f, k.aspect()), litFromAbove(p.colour));
}

// A disc with a rim (dots, notices, map nodes).
void disc(Picture& p) {
    // Built like the coin, with the face set above the middle of the dark rim. closeShape and
    // check draw this first and put their white marks on it.
    Canvas& k = p.canvas;
    const float a = k.aspect();
    k.fill(ellipse(0.5f, 0.5f, 0.48f, 0.48f * a), shade(p.colour, 0.55f));
    k.fill(ellipse(0.5f, 0.47f, 0.4f, 0.4f * a), litFromAbove(p.colour));
}

// A level-map point: a disc in a ring with a flag.
void marker(Picture& p) {
    Canvas& k = p.canvas;
    const float a = k.aspect();
    // The ring starts at 0.38 and the disc ends at 0.36, so a thin see-through gap separates them.
    k.fill(ring(0.5f, 0.5f, 0.38f, 0.48f, a), shade(p.colour, 1.4f));
    k.fill(ellipse(0.5f, 0.5f, 0.36f, 0.36f * a), litFromAbove(p.colour));
    k.fill(rect(0.44f, 0.25f, 0.5f, 0.72f), kInk);
    k.fill(polygon({{0.5f, 0.25f}, {0.72f, 0.34f}, {0.5f, 0.44f}}), kWhite);
}

// A hollow frame (rarity frames, a cell's highlight).
void frame(Picture& p) {
    Canvas& k = p.canvas;
    const float radius = 0.12f;
    // The frame is 6% of the width but at least three pixels thick: 6 pixels at a width of 100,
    // and 3 instead of 2.4 at a width of 40. Multiplying by the aspect gives the top and bottom
    // the same thickness in pixels.
    const float bx = std::max(3.0f, 0.06f * static_cast<float>(k.width())) / static_cast<float>(k.width());
    const float by = bx * k.aspect();
    // The middle has to be cut from the test, because painting over it could not make it clear
    // again.
    k.fill(without(roundedRect(0, 0, 1, 1, radius, k.aspect()),
                   roundedRect(bx, by, 1 - bx, 1 - by, radius * 0.8f, k.aspect())),
           litFromAbove(p.colour, 1.5f, 0.8f));
}

// A rounded tile (an icon's ground, a cell).
void tile(Picture& p) {
    Canvas& k = p.canvas;
    k.fill(roundedRect(0, 0, 1, 1, 0.16f, k.aspect()), shade(p.colour, 0.55f));
    k.fill(roundedRect(0.05f, 0.05f, 0.95f, 0.95f, 0.13f, k.aspect()), litFromAbove(p.colour, 1.25f, 0.8f));
}

void starShape(Picture& p) {
    Canvas& k = p.canvas;
    const float a = k.aspect();
    // The centre is below the middle because a five-pointed star reaches further up than down. In
    // a square picture it spans from 0.03 to about 0.93.
    k.fill(star(0.5f, 0.53f, 0.5f, 0.22f, 5, a), shade(p.colour, 0.6f));
    k.fill(star(0.5f, 0.53f, 0.42f, 0.18f, 5, a), litFromAbove(p.colour, 1.4f, 0.9f));
}

void gem(Picture& p) {
    Canvas& k = p.canvas;
    // The whole stone goes down dark first; the light upper facet and the small glint are then
    // laid on it. Both facets share the side corners at 0.38, so their outer edges agree.
    k.fill(polygon({{0.5f, 0.02f}, {0.95f, 0.38f}, {0.5f, 0.98f}, {0.05f, 0.38f}}), shade(p.colour, 0.7f));
    k.fill(polygon({{0.5f, 0.02f}, {0.95f, 0.38f}, {0.5f, 0.45f}, {0.05f, 0.38f}}), shade(p.colour, 1.4f));
    k.fill(polygon({{0.5f, 0.12f}, {0.62f, 0.36f}, {0.5f, 0.4f}, {0.38f, 0.36f}}), withAlpha(kWhite, 0.6f));
}

void key(Picture& p) {
    Canvas& k = p.canvas;
    const float a = k.aspect();
    k.fill(ring(0.32f, 0.32f, 0.12f, 0.26f, a), litFromAbove(p.colour));
    k.fill(polygon({{0.45f, 0.38f}, {0.55f, 0.3f}, {0.95f, 0.76f}, {0.85f, 0.86f}}), litFromAbove(p.colour));
    k.fill(polygon({{0.7f, 0.6f}, {0.78f, 0.52f}, {0.92f, 0.6f}, {0.84f, 0.68f}}), shade(p.colour, 0.7f));
}

void bolt(Picture& p) {
    p.canvas.fill(boltMark(0.05f, 0.02f, 0.95f, 0.98f), litFromAbove(p.colour, 1.4f, 0.85f));
}

void gear(Picture& p) {
    Canvas& k = p.canvas;
    const float a = k.aspect();
    // The gear is a star with shallow notches, 0.48 outside and 0.36 inside, with the axle hole
    // cut out so that the background shows through it.
    k.fill(without(star(0.5f, 0.5f, 0.48f, 0.36f, 8, a), ellipse(0.5f, 0.5f, 0.14f, 0.14f * a)),
           litFromAbove(p.colour));
}

void closeShape(Picture& p) {
    Canvas& k = p.canvas;
    disc(p);
    // A sign of 1 gives the line from top left to bottom right, where u and v move together, and
    // -1 gives the other. The 0.07 is measured along u, so in a square picture a stroke is about
    // 0.1 thick across.
    auto diagonal = [](float sign) {
        return [sign](float u, float v) { return std::abs((u - 0.5f) - sign * (v - 0.5f)) < 0.07f; };
    };
    k.fill(
        [&](float u, float v) {
            // The diagonals have no ends of their own; this square about the middle cuts them off
            // before they reach the rim.
            return std::abs(u - 0.5f) < 0.24f && std::abs(v - 0.5f) < 0.24f &&
                   (diagonal(1)(u, v) || diagonal(-1)(u, v));
        },
        kWhite);
}

void check(Picture& p) {
    disc(p);
    // The two strokes overlap at the corner (0.42, 0.7), and as one shape they are painted there
    // once.
    p.canvas.fill(both(polygon({{0.22f, 0.5f}, {0.32f, 0.4f}, {0.46f, 0.56f}, {0.42f, 0.7f}}),
                       polygon({{0.42f, 0.7f}, {0.36f, 0.6f}, {0.7f, 0.26f}, {0.8f, 0.36f}})),
                  kWhite);
}

void arrow(Picture& p) {
    p.canvas.fill(mirrored({{0.5f, 0.02f}, {0.96f, 0.5f}, {0.68f, 0.5f}, {0.68f, 0.98f}}),
                  litFromAbove(p.colour));
}

void flag(Picture& p) {
    Canvas& k = p.canvas;
    k.fill(rect(0.1f, 0.04f, 0.22f, 1.0f), shade(p.colour, 0.5f));
    k.fill(polygon({{0.22f, 0.06f}, {0.98f, 0.24f}, {0.22f, 0.5f}}), litFromAbove(p.colour));
}

void finger(Picture& p) {
    Canvas& k = p.canvas;
    // The finger runs on to 0.7 while the hand starts at 0.4 and is painted over it, so the
    // finger's lower end is hidden.
    k.fill(roundedRect(0.3f, 0.0f, 0.6f, 0.7f, 0.15f, k.aspect()), litFromAbove(p.colour, 1.1f, 0.85f));
    k.fill(roundedRect(0.1f, 0.4f, 0.95f, 1.0f, 0.25f, k.aspect()), litFromAbove(p.colour, 1.05f, 0.8f));
}

// Pips along the width, one every 16 pixels (a skill's level).
void pips(Picture& p) {
    Canvas& k = p.canvas;
    // One cell of 16 pixels in units of the width. A picture 48 wide gives a step of a third and
    // so three pips; a width that isn't a multiple of 16 ends in a cut pip.
    const float step = 16.0f / static_cast<float>(k.width());
    k.fill(
        [step](float u, float v) {
            // Place within the cell, from 0 to 1. The sum of the two distances makes a diamond
            // 0.84 of the cell wide, about 13 pixels. Its upper and lower tips fall just outside
            // the picture and are cut off.
            const float local = std::fmod(u, step) / step;
            return std::abs(local - 0.5f) + std::abs(v - 0.5f) * 0.8f < 0.42f;
        },
        litFromAbove(p.colour));
}

// Dots down the height (the path between map points).
void dots(Picture& p) {
    Canvas& k = p.canvas;
    // Cells are 1.2 widths high, expressed in units of the height. At 20 x 120 the step is 24 /
    // 120 = 0.2, which gives five dots.
    const float step = static_cast<float>(k.width()) * 1.2f / static_cast<float>(k.height());
    k.fill(
        [&](float u, float v) {
            const float local = std::fmod(v, step) / step;
            const float dx = (u - 0.5f) * 2.0f, dy = (local - 0.5f) * 2.0f;
            return dx * dx + dy * dy < 0.45f;
        },
        p.colour);
}

// Warning stripes across a band.
void stripes(Picture& p) {
    Canvas& k = p.canvas;
    const float w = static_cast<float>(k.width()), h = static_cast<float>(k.height());
    k.fill(everywhere(), [&](float u, float v) {
        // Counted in pixels, so stripes are equally wide in every picture. Along a falling
        // diagonal the sum grows, along a rising one it stays the same, which makes the stripes
        // slant. The 1000 only shifts the pattern: 1000 leaves 40 in a cycle of 60, so the top
        // left corner starts in the plain colour.
        const bool dark = std::fmod(u * w + v * h + 1000, 60) < 30;
        return dark ? withAlpha(kInk, p.colour.a) : p.colour;
    });
}

// Rays around a glow (the shop's light).
void rays(Picture& p) {
    Canvas& k = p.canvas;
    k.fill(
        [](float u, float v) {
            // The angle runs from minus to plus half a turn. Adding five full turns makes it
            // positive, since fmod keeps the sign of its argument and negative angles would all
            // pass the test. 0.6283 is a tenth of a turn, so there are ten rays, each filling
            // about 40% of its share.
            const float angle = std::atan2(v - 0.5f, u - 0.5f);
            return std::fmod(angle + 10 * 3.14159265f, 0.6283f) < 0.25f;
        },
        radial(withAlpha(p.colour, 0.9f), withAlpha(p.colour, 0), 0.5f, 0.5f, 0.5f, k.aspect()));
    k.fill(ellipse(0.5f, 0.5f, 0.2f, 0.2f * k.aspect()),
           radial(withAlpha(kWhite, 0.9f), withAlpha(p.colour, 0), 0.5f, 0.5f, 0.2f, k.aspect()));
}

// Soft noise (the laser's flicker).
void noise(Picture& p) {
    uint32_t s = p.seed;
    // One brightness for each cell of an 8 x 8 grid, all drawn before painting starts, so that
    // every pixel of a cell reads the same value.
    std::vector<float> values(64);
    for (float& v : values)
        v = unit(s);
    p.canvas.fill(everywhere(), [&](float u, float v) {
        // Column plus eight times the row: u = 0.3 and v = 0.6 give 2 + 8 * 4 = 34. The cells are
        // flat, with no blending between neighbours, and shades run from 0.6 up to 1.4.
        const int i = static_cast<int>(u * 8) % 8 + 8 * (static_cast<int>(v * 8) % 8);
        return shade(p.colour, 0.6f + 0.8f * values[static_cast<size_t>(i)]);
    });
}

// Icons: a tile of the colour with a light glyph.
void iconWith(Picture& p, const std::function<void(Canvas&, const Colour&)>& glyph) {
    // The tile must go first, since it fills nearly the whole picture and would hide the glyph.
    // The glyph's colour is the tile's own, mixed 80% towards white, so it stands out on dark and
    // medium colours alike.
    tile(p);
    glyph(p.canvas, shade(p.colour, 1.8f));
}

void glyphPlane(Canvas& k, const Colour& c) {
    k.fill(mirrored({{0.5f, 0.15f},
                     {0.56f, 0.3f},
                     {0.84f, 0.56f},
                     {0.84f, 0.64f},
                     {0.56f, 0.58f},
                     {0.56f, 0.74f},
                     {0.66f, 0.84f},
                     {0.5f, 0.8f}}),
           c);
}

void glyphGun(Canvas& k, const Colour& c) {
    // Barrel and grip overlap between 0.5 and 0.52 and are joined into one fill; the muzzle piece
    // is laid on the barrel's end.
    k.fill(both(rect(0.2f, 0.4f, 0.82f, 0.52f), rect(0.22f, 0.5f, 0.38f, 0.76f)), c);
    k.fill(rect(0.72f, 0.34f, 0.84f, 0.58f), c);
}

void glyphMissile(Canvas& k, const Colour& c) {
    k.fill(mirrored({{0.5f, 0.14f}, {0.58f, 0.28f}, {0.58f, 0.66f}, {0.7f, 0.84f}, {0.5f, 0.78f}}), c);
}

void glyphDrone(Canvas& k, const Colour& c) {
    const float a = k.aspect();
    k.fill(ellipse(0.5f, 0.5f, 0.14f, 0.14f * a), c);
    for (float x : {0.26f, 0.74f})
        for (float y : {0.26f, 0.74f})
            k.fill(ring(x, y, 0.06f, 0.11f, a), c);
}

void glyphShield(Canvas& k, const Colour& c) {
    k.fill(mirrored({{0.5f, 0.16f}, {0.76f, 0.26f}, {0.74f, 0.54f}, {0.5f, 0.84f}}), c);
}

void glyphStar(Canvas& k, const Colour& c) {
    k.fill(star(0.5f, 0.53f, 0.32f, 0.14f, 5, k.aspect()), c);
}

void glyphBolt(Canvas& k, const Colour& c) {
    k.fill(boltMark(0.28f, 0.16f, 0.72f, 0.84f), c);
}

void glyphCross(Canvas& k, const Colour& c) {
    k.fill(crossMark(0.5f, 0.5f, 0.28f, 0.09f, k.aspect()), c);
}

void glyphPin(Canvas& k, const Colour& c) {
    const float a = k.aspect();
    // A disc and a triangle pointing down make the pin. The hole is cut from both together, so the
    // tile painted before shows through it.
    k.fill(without(both(ellipse(0.5f, 0.4f, 0.2f, 0.2f * a),
                        polygon({{0.33f, 0.5f}, {0.67f, 0.5f}, {0.5f, 0.86f}})),
                   ellipse(0.5f, 0.4f, 0.08f, 0.08f * a)),
           c);
}

void glyphBag(Canvas& k, const Colour& c) {
    const float a = k.aspect();
    k.fill(roundedRect(0.24f, 0.38f, 0.76f, 0.84f, 0.08f, a), c);
    // The handle is a full ring centred on the bag's upper edge. Its lower half falls on the body
    // in the same colour, so with an opaque colour only the arch above is seen.
    k.fill(ring(0.5f, 0.38f, 0.1f, 0.15f, a), c);
}

void glyphLock(Canvas& k, const Colour& c) {
    const float a = k.aspect();
    k.fill(roundedRect(0.28f, 0.46f, 0.72f, 0.82f, 0.06f, a), c);
    // Everything from the body's upper edge down is cut from the ring, leaving just the arch of
    // the shackle.
    k.fill(without(ring(0.5f, 0.46f, 0.11f, 0.17f, a), rect(0, 0.46f, 1, 1)), c);
}

void glyphWave(Canvas& k, const Colour& c) { // bullets in a fan: a skill's shot pattern
    const float a = k.aspect();
    // The outer bullets sit higher than the middle one: at x = 0.3 the centre is 0.5 - 0.2 * 0.6 =
    // 0.38.
    for (float x : {0.3f, 0.5f, 0.7f})
        k.fill(ellipse(x, 0.5f - std::abs(x - 0.5f) * 0.6f, 0.06f, 0.16f * a), c);
}

void glyphRing(Canvas& k, const Colour& c) {
    k.fill(ring(0.5f, 0.5f, 0.18f, 0.28f, k.aspect()), c);
}

void glyphDiamond(Canvas& k, const Colour& c) {
    k.fill(polygon({{0.5f, 0.18f}, {0.8f, 0.5f}, {0.5f, 0.82f}, {0.2f, 0.5f}}), c);
}

// A skill icon: a tile with a glyph picked by the picture's name.
void icon(Picture& p) {
    using Glyph = void (*)(Canvas&, const Colour&);
    // The seed picks by position, so adding, removing or reordering entries changes the glyph that
    // existing picture names get.
    const Glyph glyphs[] = {glyphStar,    glyphBolt, glyphWave,  glyphRing,    glyphCross,
                            glyphDiamond, glyphGun,  glyphDrone, glyphMissile, glyphShield};
    iconWith(p, glyphs[p.seed % (sizeof glyphs / sizeof glyphs[0])]);
}

void drone(Picture& p) {
    Canvas& k = p.canvas;
    const float a = k.aspect();
    for (float x : {0.2f, 0.8f})
        for (float y : {0.22f, 0.78f}) {
            // min and max order the corners for all four rotors, as rect holds nothing when its
            // bounds are swapped. Each piece fills the area between a rotor's centre and the
            // middle, and together they make one dark plate from 0.2 to 0.8.
            k.fill(rect(std::min(x, 0.5f), std::min(y, 0.5f) - 0.02f, std::max(x, 0.5f),
                        std::max(y, 0.5f) + 0.02f),
                   shade(p.colour, 0.5f));
            k.fill(ring(x, y, 0.08f, 0.17f, a), withAlpha(shade(p.colour, 1.3f), 0.8f));
        }
    k.fill(ellipse(0.5f, 0.5f, 0.2f, 0.2f * a), litFromAbove(p.colour));
    k.fill(ellipse(0.5f, 0.5f, 0.07f, 0.07f * a), Colour{0.5f, 0.9f, 1, 1});
}

using Shape = void (*)(Picture&);

// The table holds plain function pointers that take only a Picture, so each glyph needs a small
// function of its own that passes it to iconWith.
#define GLYPH_ICON(fn, glyph)                                                                                \
    void fn(Picture& p) {                                                                                    \
        iconWith(p, glyph);                                                                                  \
    }
GLYPH_ICON(iconPlane, glyphPlane)
GLYPH_ICON(iconGun, glyphGun)
GLYPH_ICON(iconMissile, glyphMissile)
GLYPH_ICON(iconDrone, glyphDrone)
GLYPH_ICON(iconShield, glyphShield)
GLYPH_ICON(iconStar, glyphStar)
GLYPH_ICON(iconBolt, glyphBolt)
GLYPH_ICON(iconCross, glyphCross)
GLYPH_ICON(iconMap, glyphPin)
GLYPH_ICON(iconShop, glyphBag)
GLYPH_ICON(iconLock, glyphLock)
#undef GLYPH_ICON

const std::map<std::string, Shape> kShapes = {
    {"box", box},
    {"plane", plane},
    {"enemy", enemy},
    {"elite", elite},
    {"boss", boss},
    {"gun", gun},
    {"drone", drone},
    {"bullet", bullet},
    {"orb", orb},
    {"coin", coin},
    {"coins", coins},
    {"heal", heal},
    {"pickup-star", pickupStar},
    {"pickup-bolt", pickupBolt},
    {"pickup-coin", pickupCoin},
    {"crate", crate},
    {"stone", stone},
    {"shield", shield},
    {"burst", burst},
    {"laser", laser},
    {"flame", flame},
    {"space", space},
    {"ground", ground},
    {"land", land},
    {"sky", sky},
    {"panel", panel},
    {"button", button},
    {"bar", bar},
    {"badge", badge},
    {"disc", disc},
    {"marker", marker},
    {"frame", frame},
    {"tile", tile},
    {"star", starShape},
    {"gem", gem},
    {"key", key},
    {"bolt", bolt},
    {"gear", gear},
    {"close", closeShape},
    {"check", check},
    {"arrow", arrow},
    {"flag", flag},
    {"finger", finger},
    {"pips", pips},
    {"dots", dots},
    {"stripes", stripes},
    {"rays", rays},
    {"noise", noise},
    {"icon", icon},
    {"icon-plane", iconPlane},
    {"icon-gun", iconGun},
    {"icon-missile", iconMissile},
    {"icon-drone", iconDrone},
    {"icon-shield", iconShield},
    {"icon-star", iconStar},
    {"icon-bolt", iconBolt},
    {"icon-cross", iconCross},
    {"icon-map", iconMap},
    {"icon-shop", iconShop},
    {"icon-lock", iconLock},
};

// The names come from the table itself, in the map's sorted order, so a new shape shows up here
// without further work. The 2 returned marks wrong arguments; a picture that can't be written
// gives 1.
int usage(const std::string& why) {
    std::string names;
    for (const auto& entry : kShapes)
        names += (names.empty() ? "" : " ") + entry.first;
    std::fprintf(stderr, "picgen: %s\nusage: picgen OUT.png WIDTH HEIGHT RRGGBB[AA] [SHAPE]\nshapes: %s\n",
                 why.c_str(), names.c_str());
    return 2;
}

bool parseSize(const char* text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // *end refuses trailing text such as 12px. Empty text reads as 0, and a number too large for
    // long comes back as the largest or smallest long, so the range test refuses both. out is
    // touched only on success. At the upper limit the canvas takes 4096 * 4096 * 16 bytes, or 256
    // MiB.
    if (!end || *end || v < 1 || v > 4096) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseColour(const std::string& text, Colour& out) {
    if (text.size() != 6 && text.size() != 8) return false;
    // With the length and every digit checked first, stoi below always gets two hexadecimal digits
    // and can't throw.
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    // Alpha starts at 1 and is replaced only if there is a fourth pair. FF8000 gives 1, 128 / 255
    // and 0, opaque.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 < text.size(); ++i)
        channels[i] = static_cast<float>(std::stoi(text.substr(i * 2, 2), nullptr, 16)) / 255.0f;
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Only the part after the last slash feeds the seed, so the same file name draws the same picture
// in whichever folder it is written. The extension stays in and counts.
std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv) {
    // argc counts the program's name too, so 5 is the form without a shape and 6 the one with it.
    if (argc != 5 && argc != 6) return usage("four or five arguments are needed");
    int w = 0, h = 0;
    Colour colour;
    if (!parseSize(argv[2], w) || !parseSize(argv[3], h)) return usage("sizes are 1 to 4096 pixels");
    if (!parseColour(argv[4], colour)) return usage("the colour is RRGGBB or RRGGBBAA in hexadecimal");
    const std::string shapeName = argc == 6 ? argv[5] : "box";
    const auto shape = kShapes.find(shapeName);
    // The last of the argument checks. Nothing is drawn and no file is touched until all of them
    // have passed.
    if (shape == kShapes.end()) return usage("no shape named '" + shapeName + "'");
    Canvas canvas(w, h);
    // Renaming the output changes the seed, and with it the shapes that draw from it, such as
    // enemy, stone or icon.
    Picture picture{canvas, colour, hashOf(baseName(argv[1]))};
    shape->second(picture);
    std::vector<uint8_t> png;
    const std::vector<uint8_t> rgba = canvas.rgba();
    // The second call runs only if the encoding succeeded, so a failed encoding never reaches the
    // output file.
    if (!engine::Image::encodePNG(rgba.data(), w, h, png) ||
        !engine::FileUtils::getInstance()->writeDataToFile(png, argv[1])) {
        std::fprintf(stderr, "picgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
