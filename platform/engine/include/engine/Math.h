/*
 * Small value structs with public fields and mostly inline arithmetic: binary operators return new
 * values, while compound assignments, normalize() and conjugate() change the object in place. Vec2
 * and Size make up Rect, and Mat4 carries points, vectors and, through rectApplyTransform,
 * rectangles from one space to another. Angles are in radians; only the two conversion helpers
 * deal in degrees. Colours exist as bytes up to 255 and as floats where 1 is full, and converting
 * between the two forms must be spelled out. Equality compares fields exactly, with no tolerance
 * for rounding.
 */
#pragma once
// Geometry and colour value types of the engine.

#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
inline float degreesToRadians(float d) {
    return d * kPi / 180.0f;
}
inline float radiansToDegrees(float r) {
    return r * 180.0f / kPi;
}
// The lower bound is tested first, so it wins for a small v even if lo exceeds hi. A NaN fails
// both comparisons and comes back as NaN.
inline float clampf(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked, so a zero s gives infinities or NaN.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which is enough for comparing distances: (3, 4) gives 25, to be
    // compared with a squared limit.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The z part of the 3D cross product: positive when o lies counter-clockwise from this vector,
    // zero when they are parallel. (1, 0) with (0, 1) gives 1; swapped, -1.
    float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // (3, 4) has length 5 and becomes (0.6, 0.8). A zero vector is returned as it is, which avoids
    // dividing 0 by 0, so callers can't count on a unit result.
    Vec2 getNormalized() const {
        float l = length();
        return l > 0 ? Vec2(x / l, y / l) : *this;
    }
    void normalize() { *this = getNormalized(); }
    // Ranges from -pi to pi, so the value jumps on crossing the negative x axis. (0, 1) gives pi /
    // 2.
    float getAngle() const { return std::atan2(y, x); } // radians from the x axis
    Vec2 rotateByAngle(const Vec2& pivot, float radians) const;
    // The inverse of getAngle() for unit vectors: an angle of 0 gives (1, 0).
    static Vec2 forAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 ANCHOR_MIDDLE;
};
inline Vec2 operator*(float s, const Vec2& v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(const Vec3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float lengthSquared() const { return x * x + y * y + z * z; }
    float dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    // Perpendicular to both inputs by the right-hand rule: x cross y is z, so (1, 0, 0) with (0,
    // 1, 0) gives (0, 0, 1). Swapping the operands flips the sign, and parallel inputs give zero.
    Vec3 cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    // A zero vector stays zero.
    Vec3 getNormalized() const {
        const float l = length();
        return l > 0 ? Vec3(x / l, y / l, z / l) : *this;
    }
    void normalize() { *this = getNormalized(); }
    static const Vec3 ZERO;
};
inline Vec3 operator*(float s, const Vec3& v) {
    return v * s;
}

// Makes a, b and c an orthonormal set in place (Gram-Schmidt: a keeps its direction, b and c
// lose their parts along the earlier vectors).
void orthoNormalize(Vec3& a, Vec3& b, Vec3& c);

struct Vec4 {
    // Here w starts at 0, unlike in Quaternion, where it starts at 1.
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
};

// Rotation quaternion (x, y, z, w); the default is the identity.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Right-handed rotation by radians about axis (normalised here).
    static Quaternion createFromAxisAngle(const Vec3& axis, float radians);
    // The Hamilton product: the rotation o followed by this one.
    Quaternion operator*(const Quaternion& o) const {
        // Order matters, as the right operand acts first. Two quarter turns about z, each (0, 0,
        // 0.707, 0.707), give z = 0.5 + 0.5 = 1 and w = 0.5 - 0.5 = 0, which is a half turn.
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // This is the opposite rotation only for a unit quaternion; nothing here divides by the
    // squared length.
    Quaternion getConjugated() const { return {-x, -y, -z, w}; }
    void conjugate() { *this = getConjugated(); }
    // A quaternion and its negation describe the same rotation but compare as different.
    bool operator==(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }
    static const Quaternion IDENTITY;
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    // The result is not clamped, so taking away a larger size leaves negative dimensions.
    Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }
    static const Size ZERO;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    // The min and max getters assume a non-negative size. With a negative width the minimum lies
    // above the maximum, and containsPoint() is false for every point.
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }
    // All four edges count as inside, so a point on the border shared by two adjacent rectangles
    // belongs to both.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Two rectangles miss each other only if one ends strictly before the other starts on some
    // axis. Touching edges therefore intersect: x from 0 to 10 meets x from 10 to 15, since 10 <
    // 10 is false.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const;
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
    bool equals(const Rect& o) const { return *this == o; }
    static const Rect ZERO;
};

// Column-major 4x4 matrix (m[column * 4 + row]), as the graphics library takes it.
struct Mat4 {
    // Index 12 is column 3, row 0, so the translation sits in m[12], m[13] and m[14], where
    // getTranslation() reads it.
    float m[16];
    // A new matrix is the identity, never uninitialised, so it can be multiplied or applied at
    // once.
    Mat4() { setIdentity(); }
    void setIdentity();
    bool isIdentity() const;
    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(const Vec3& p) const;
    Vec2 transformPoint(const Vec2& p) const;
    Vec3 transformVector(const Vec3& v) const; // ignores translation
    Mat4 getInversed() const;                  // identity when not invertible
    static Mat4 translation(float x, float y, float z);
    static Mat4 scale(float x, float y, float z);
    static Mat4 rotationZ(float radians); // counter-clockwise
    static Mat4 rotationX(float radians);
    static Mat4 rotationY(float radians);
    static Mat4 rotation(const Quaternion& q); // q of unit length
    Vec3 getTranslation() const { return {m[12], m[13], m[14]}; }
    // Splits an affine transform into translation · rotation · scale. A negative determinant
    // shows as a negative z scale. Answers false (rotation identity) when an axis has no length.
    bool decompose(Vec3* scale, Quaternion* rotation, Vec3* translation) const;
    // The view matrix of a camera at eye looking at target, with up pointing up.
    static Mat4 createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up);
    static const Mat4 IDENTITY;
};

Rect rectApplyTransform(const Rect& rect, const Mat4& transform);

// Declared ahead because Color3B's constructors take references to these types, which are defined
// after it.
struct Color4B;
struct Color4F;

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    // Explicit because alpha has no place in the result and is lost.
    explicit Color3B(const Color4B& c);
    explicit Color3B(const Color4F& c);
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

struct Color4B {
    // The default is opaque white, which leaves a colour unchanged when multiplied with it.
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    explicit Color4B(const Color4F& c);
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Dividing by 255 maps 0 to 0, 255 to 1 and 128 to about 0.502. The alpha is already a float
    // and is stored without scaling or clamping.
    explicit Color4F(const Color3B& c, float a_ = 1.0f)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(a_) {}
    explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }
    static const Color4F WHITE, BLACK;
};

// Blend factors carry the graphics library's numbers so recorded commands match a real GPU's.
namespace gl {
constexpr uint32_t ZERO = 0;
constexpr uint32_t ONE = 1;
constexpr uint32_t SRC_COLOR = 0x0300;
constexpr uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
constexpr uint32_t SRC_ALPHA = 0x0302;
constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr uint32_t DST_ALPHA = 0x0304;
constexpr uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
constexpr uint32_t DST_COLOR = 0x0306;
constexpr uint32_t ONE_MINUS_DST_COLOR = 0x0307;
} // namespace gl

// With additive blending the result is source * src + destination * dst. The default pair expects
// premultiplied colour: half-opaque red is stored as (0.5, 0, 0, 0.5), and over white its green
// becomes 0 + 1 * (1 - 0.5) = 0.5. Colours that are not premultiplied need SRC_ALPHA as src, or
// they come out too bright.
struct BlendFunc {
    uint32_t src = gl::ONE;
    uint32_t dst = gl::ONE_MINUS_SRC_ALPHA;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    static const BlendFunc DISABLE;                 // ONE, ZERO
    static const BlendFunc ALPHA_PREMULTIPLIED;     // ONE, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ALPHA_NON_PREMULTIPLIED; // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ADDITIVE;                // SRC_ALPHA, ONE
};

} // namespace engine
