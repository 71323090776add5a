/*
 * Implements the engine's shared constants, colour conversions, and vector, quaternion, rectangle
 * and matrix arithmetic. Matrices are stored column by column, so the element at a given row and
 * column sits at index column * 4 + row, and translation occupies indexes 12 to 14. The builders
 * start from a default-constructed identity and overwrite only the elements they need. Points are
 * treated as columns, so in a product the right-hand matrix acts first.
 */
#include "engine/Math.h"

#include <cmath>

#include <algorithm>
#include <cstring>

namespace engine {

const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ONE{1, 1};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec3 Vec3::ZERO{0, 0, 0};
const Quaternion Quaternion::IDENTITY{0, 0, 0, 1};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const Mat4 Mat4::IDENTITY{};

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4F Color4F::WHITE{1, 1, 1, 1};
const Color4F Color4F::BLACK{0, 0, 0, 1};

// Factors are listed source first, then destination. DISABLE therefore writes the source
// unchanged, while ADDITIVE keeps all of the destination and adds the alpha-weighted source to it.
const BlendFunc BlendFunc::DISABLE{gl::ONE, gl::ZERO};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{gl::ONE, gl::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{gl::SRC_ALPHA, gl::ONE};

static uint8_t toByte(float f) {
    // Converting NaN to an integer is undefined, so it is caught here and becomes 0.
    if (std::isnan(f)) return 0;
    // The fraction is cut off rather than rounded: 0.5 gives 127.5 and is stored as 127. Values
    // outside 0 to 1 are clamped first.
    return static_cast<uint8_t>(clampf(f, 0.0f, 1.0f) * 255.0f);
}

Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
Color3B::Color3B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)) {}
Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

// Rotates the offset from the pivot and adds the pivot back. Positive angles turn +x towards +y,
// so (1, 0) about the origin by a quarter turn becomes (0, 1).
Vec2 Vec2::rotateByAngle(const Vec2& pivot, float radians) const {
    Vec2 d = *this - pivot;
    float c = std::cos(radians), s = std::sin(radians);
    return pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

// Gram-Schmidt: a keeps its direction, b loses its part along a, and c loses its parts along both.
// Each vector must have unit length before it is projected onto, so the order of steps matters.
// The inputs need to be linearly independent, or a remainder with no usable direction is left.
void orthoNormalize(Vec3& a, Vec3& b, Vec3& c) {
    a.normalize();
    b -= a * a.dot(b);
    b.normalize();
    c -= a * a.dot(c);
    c -= b * b.dot(c);
    c.normalize();
}

// Half the angle goes into the quaternion: a quarter turn about z gives z and w of about 0.707.
// The axis may have any nonzero length, as it is normalized here.
Quaternion Quaternion::createFromAxisAngle(const Vec3& axis, float radians) {
    const Vec3 n = axis.getNormalized();
    const float s = std::sin(radians * 0.5f);
    return {n.x * s, n.y * s, n.z * s, std::cos(radians * 0.5f)};
}

// An empty rectangle still counts through its position, so a union with Rect::ZERO stretches the
// result to the origin.
Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void Mat4::setIdentity() {
    std::memset(m, 0, sizeof m);
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

// Compares bytes, not values: an element of -0.0 or a tiny rounding error already makes the result
// false.
bool Mat4::isIdentity() const {
    Mat4 id;
    return std::memcmp(m, id.m, sizeof m) == 0;
}

// Each result element is a row of this matrix times a column of o. For example, translation *
// scale scales a point first and then moves it.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = s;
        }
    return r;
}

// The point's fourth coordinate is taken as 1 and the matrix's bottom row is ignored, so there is
// no perspective divide. Use this for affine matrices only.
Vec3 Mat4::transformPoint(const Vec3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec2 Mat4::transformPoint(const Vec2& p) const {
    Vec3 r = transformPoint(Vec3(p.x, p.y, 0));
    return {r.x, r.y};
}

// Leaves out the translation column, as directions and offsets do not move with the origin.
Vec3 Mat4::transformVector(const Vec3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::getInversed() const {
    // Cofactor expansion in double precision.
    double a[16], inv[16];
    for (int i = 0; i < 16; ++i)
        a[i] = m[i];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands the determinant along the first row, reusing the cofactors already computed. For
    // scale(2, 1, 1) it is 2 and inv[0] is 1, so the inverse gets 0.5 there.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A singular matrix yields the identity, so callers cannot tell from the result alone that no
    // inverse exists. Only an exact zero is caught; nearly singular matrices are still divided.
    if (det == 0) return r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = static_cast<float>(inv[i] / det);
    return r;
}

Mat4 Mat4::translation(float x, float y, float z) {
    Mat4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Mat4 Mat4::scale(float x, float y, float z) {
    Mat4 r;
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

// Positive angles turn +x towards +y, matching Vec2::rotateByAngle.
Mat4 Mat4::rotationZ(float radians) {
    Mat4 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

// Positive angles turn +y towards +z.
Mat4 Mat4::rotationX(float radians) {
    Mat4 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[5] = c;
    r.m[6] = s;
    r.m[9] = -s;
    r.m[10] = c;
    return r;
}

// Positive angles turn +z towards +x, which is why the minus sign sits at index 2 here rather than
// on the later column as in the other two.
Mat4 Mat4::rotationY(float radians) {
    Mat4 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[0] = c;
    r.m[2] = -s;
    r.m[8] = s;
    r.m[10] = c;
    return r;
}

// Expects a unit quaternion; nothing is normalized here. With z and w at 0.707, zz and wz are both
// 1, so m[0] is 0 and m[1] is 1, the same as rotationZ of a quarter turn.
Mat4 Mat4::rotation(const Quaternion& q) {
    const float x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Mat4 r;
    r.m[0] = 1 - yy - zz;
    r.m[1] = xy + wz;
    r.m[2] = xz - wy;
    r.m[4] = xy - wz;
    r.m[5] = 1 - xx - zz;
    r.m[6] = yz + wx;
    r.m[8] = xz + wy;
    r.m[9] = yz - wx;
    r.m[10] = 1 - xx - yy;
    return r;
}

// Any output pointer may be null. The result is false only when a rotation is asked for and an
// axis is too short to give a direction; scale and translation are filled in even then.
bool Mat4::decompose(Vec3* scale, Quaternion* rotation, Vec3* translation) const {
    if (translation) *translation = getTranslation();
    Vec3 axis[3] = {{m[0], m[1], m[2]}, {m[4], m[5], m[6]}, {m[8], m[9], m[10]}};
    Vec3 s(axis[0].length(), axis[1].length(), axis[2].length());
    // A negative determinant means the matrix mirrors, which no rotation can express, so the sign
    // is moved to the z scale. scale(-1, 1, 1) thus comes back as (1, 1, -1) with a half turn
    // about y: the product is the same although the factors differ.
    if (axis[0].dot(axis[1].cross(axis[2])) < 0) s.z = -s.z;
    if (scale) *scale = s;
    if (!rotation) return true;
    constexpr float kTiny = 1e-6f;
    if (std::fabs(s.x) < kTiny || std::fabs(s.y) < kTiny || std::fabs(s.z) < kTiny) {
        *rotation = Quaternion::IDENTITY;
        return false;
    }
    axis[0] = axis[0] / s.x;
    axis[1] = axis[1] / s.y;
    axis[2] = axis[2] / s.z;
    // Element (row r, column c) of the pure rotation is axis[c] component r.
    const float m00 = axis[0].x, m10 = axis[0].y, m20 = axis[0].z;
    const float m01 = axis[1].x, m11 = axis[1].y, m21 = axis[1].z;
    const float m02 = axis[2].x, m12 = axis[2].y, m22 = axis[2].z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The component with a reliably large magnitude is computed first and the others are divided
    // by it, which avoids dividing by something near zero. A positive trace means that w is large
    // enough. A half turn about y has trace -1 and m11 of 1, so it takes the third branch, where k
    // is 4 and y is 1.
    if (trace > 0) {
        const float k = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * k, (m02 - m20) * k, (m10 - m01) * k, 0.25f / k};
    } else if (m00 > m11 && m00 > m22) {
        const float k = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * k, (m01 + m10) / k, (m02 + m20) / k, (m21 - m12) / k};
    } else if (m11 > m22) {
        const float k = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / k, 0.25f * k, (m12 + m21) / k, (m02 - m20) / k};
    } else {
        const float k = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / k, (m12 + m21) / k, 0.25f * k, (m10 - m01) / k};
    }
    // Normalizing absorbs rounding and the error left when sheared axes are not quite
    // perpendicular.
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    *rotation = {q.x / len, q.y / len, q.z / len, q.w / len};
    return true;
}

// Builds a view matrix, mapping world space into the camera's space. The up vector must not be
// parallel to the viewing direction, or the cross product vanishes and x and y collapse to zero.
Mat4 Mat4::createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
    auto normalized = [](const Vec3& v) {
        const float l = v.length();
        return l > 0 ? Vec3(v.x / l, v.y / l, v.z / l) : v;
    };
    auto cross = [](const Vec3& a, const Vec3& b) {
        return Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    };
    auto dot = [](const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    const Vec3 z = normalized(eye - target); // the camera looks down its -z
    const Vec3 x = normalized(cross(up, z));
    // Already of unit length, because z and x are perpendicular unit vectors.
    const Vec3 y = cross(z, x);
    Mat4 r;
    // The axes are written along rows, which transposes and so inverts the camera's rotation. The
    // eye is then projected onto each axis and negated: with the eye at (0, 0, 5) looking at the
    // origin, m[14] is -5 and the origin lands at z = -5.
    r.m[0] = x.x;
    r.m[4] = x.y;
    r.m[8] = x.z;
    r.m[12] = -dot(x, eye);
    r.m[1] = y.x;
    r.m[5] = y.y;
    r.m[9] = y.z;
    r.m[13] = -dot(y, eye);
    r.m[2] = z.x;
    r.m[6] = z.y;
    r.m[10] = z.z;
    r.m[14] = -dot(z, eye);
    return r;
}

// Returns the axis-aligned bounds of the four transformed corners, since a rotated rectangle is no
// longer a Rect. A unit square turned by 45 degrees gives a box about 1.414 wide and high.
Rect rectApplyTransform(const Rect& rect, const Mat4& t) {
    Vec2 p[4] = {t.transformPoint(Vec2(rect.getMinX(), rect.getMinY())),
                 t.transformPoint(Vec2(rect.getMaxX(), rect.getMinY())),
                 t.transformPoint(Vec2(rect.getMinX(), rect.getMaxY())),
                 t.transformPoint(Vec2(rect.getMaxX(), rect.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace engine
