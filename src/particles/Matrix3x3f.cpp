#include "particles/Matrix3x3f.h"

#include <cmath>

namespace QLP {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;

Matrix3x3f MakeIdentity() {
    Matrix3x3f m;
    m.SetIdentity();
    return m;
}

Matrix3x3f MakeZero() {
    Matrix3x3f m;
    m.SetZero();
    return m;
}

// An angle brought into [0, 2π), leaving a hair below 0 alone.
float WrapAngle(float a) {
    if (a < -0.0001f) return a + kTwoPi;
    if (a > kTwoPi - 0.0001f) return a - kTwoPi;
    return a;
}

} // namespace

const Matrix3x3f Matrix3x3f::identity = MakeIdentity();
const Matrix3x3f Matrix3x3f::zero = MakeZero();

Matrix3x3f::Matrix3x3f(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                       float m22) {
    Get(0, 0) = m00;
    Get(0, 1) = m01;
    Get(0, 2) = m02;
    Get(1, 0) = m10;
    Get(1, 1) = m11;
    Get(1, 2) = m12;
    Get(2, 0) = m20;
    Get(2, 1) = m21;
    Get(2, 2) = m22;
}

Matrix3x3f& Matrix3x3f::operator=(const engine::Mat4& m) {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            Get(r, c) = m.m[c * 4 + r];
    return *this;
}

Matrix3x3f& Matrix3x3f::SetIdentity() {
    SetZero();
    m_Data[0] = m_Data[4] = m_Data[8] = 1;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetZero() {
    for (float& v : m_Data)
        v = 0;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetOrthoNormalBasis(const engine::Vec3& x, const engine::Vec3& y,
                                            const engine::Vec3& z) {
    const engine::Vec3* columns[3] = {&x, &y, &z};
    for (int c = 0; c < 3; ++c) {
        Get(0, c) = columns[c]->x;
        Get(1, c) = columns[c]->y;
        Get(2, c) = columns[c]->z;
    }
    return *this;
}

Matrix3x3f& Matrix3x3f::SetOrthoNormalBasisInverse(const engine::Vec3& x, const engine::Vec3& y,
                                                   const engine::Vec3& z) {
    const engine::Vec3* rows[3] = {&x, &y, &z};
    for (int r = 0; r < 3; ++r) {
        Get(r, 0) = rows[r]->x;
        Get(r, 1) = rows[r]->y;
        Get(r, 2) = rows[r]->z;
    }
    return *this;
}

Matrix3x3f& Matrix3x3f::SetScale(const engine::Vec3& scale) {
    SetZero();
    Get(0, 0) = scale.x;
    Get(1, 1) = scale.y;
    Get(2, 2) = scale.z;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetAxisAngle(const engine::Vec3& axis, float angle) {
    GetRotMatrixNormVec(m_Data, axis, angle);
    return *this;
}

Matrix3x3f& Matrix3x3f::SetFromToRotation(const engine::Vec3& from, const engine::Vec3& to) {
    float rows[3][3];
    fromToRotation(from, to, rows);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            Get(r, c) = rows[r][c];
    return *this;
}

bool Matrix3x3f::IsIdentity(float tolerance) const {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(std::fabs(Get(r, c) - (r == c ? 1.0f : 0.0f)) <= tolerance)) return false;
    return true;
}

Matrix3x3f& Matrix3x3f::Scale(const engine::Vec3& scale) {
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            Get(r, c) *= s[c];
    return *this;
}

Matrix3x3f& Matrix3x3f::operator*=(float f) {
    for (float& v : m_Data)
        v *= f;
    return *this;
}

Matrix3x3f& Matrix3x3f::operator*=(const Matrix3x3f& m) {
    *this = *this * m;
    return *this;
}

Matrix3x3f& Matrix3x3f::operator*=(const engine::Mat4& m) {
    return *this *= Matrix3x3f(m);
}

Matrix3x3f operator*(const Matrix3x3f& a, const Matrix3x3f& b) {
    Matrix3x3f out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.Get(r, c) = a.Get(r, 0) * b.Get(0, c) + a.Get(r, 1) * b.Get(1, c) + a.Get(r, 2) * b.Get(2, c);
    return out;
}

float Matrix3x3f::GetDeterminant() const {
    const Matrix3x3f& m = *this;
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

Matrix3x3f& Matrix3x3f::Transpose() {
    const Matrix3x3f m = *this;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            Get(r, c) = m.Get(c, r);
    return *this;
}

bool Matrix3x3f::Invert() {
    const float det = GetDeterminant();
    if (std::fabs(det) <= 0.00001f) {
        SetZero();
        return false;
    }
    const Matrix3x3f m = *this;
    // Adjugate (transposed cofactors) over the determinant.
    Get(0, 0) = (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) / det;
    Get(0, 1) = (m(0, 2) * m(2, 1) - m(0, 1) * m(2, 2)) / det;
    Get(0, 2) = (m(0, 1) * m(1, 2) - m(0, 2) * m(1, 1)) / det;
    Get(1, 0) = (m(1, 2) * m(2, 0) - m(1, 0) * m(2, 2)) / det;
    Get(1, 1) = (m(0, 0) * m(2, 2) - m(0, 2) * m(2, 0)) / det;
    Get(1, 2) = (m(0, 2) * m(1, 0) - m(0, 0) * m(1, 2)) / det;
    Get(2, 0) = (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0)) / det;
    Get(2, 1) = (m(0, 1) * m(2, 0) - m(0, 0) * m(2, 1)) / det;
    Get(2, 2) = (m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0)) / det;
    return true;
}

bool Matrix3x3f::InvertTranspose() {
    const bool inverted = Invert();
    Transpose();
    return inverted;
}

engine::Vec3 Matrix3x3f::MultiplyVector3(const engine::Vec3& v) const {
    return {Get(0, 0) * v.x + Get(0, 1) * v.y + Get(0, 2) * v.z,
            Get(1, 0) * v.x + Get(1, 1) * v.y + Get(1, 2) * v.z,
            Get(2, 0) * v.x + Get(2, 1) * v.y + Get(2, 2) * v.z};
}

void QuaternionToMatrix(const engine::Quaternion& q, Matrix3x3f& m) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    m(0, 0) = 1 - 2 * y * y - 2 * z * z;
    m(0, 1) = 2 * x * y - 2 * z * w;
    m(0, 2) = 2 * x * z + 2 * y * w;
    m(1, 0) = 2 * x * y + 2 * z * w;
    m(1, 1) = 1 - 2 * x * x - 2 * z * z;
    m(1, 2) = 2 * y * z - 2 * x * w;
    m(2, 0) = 2 * x * z - 2 * y * w;
    m(2, 1) = 2 * y * z + 2 * x * w;
    m(2, 2) = 1 - 2 * x * x - 2 * y * y;
}

void EulerToMatrix(const engine::Vec3& e, Matrix3x3f& m) {
    const float cx = std::cos(e.x), sx = std::sin(e.x);
    const float cy = std::cos(e.y), sy = std::sin(e.y);
    const float cz = std::cos(e.z), sz = std::sin(e.z);
    m(0, 0) = cy * cz + sx * sy * sz;
    m(0, 1) = sx * sy * cz - cy * sz;
    m(0, 2) = cx * sy;
    m(1, 0) = cx * sz;
    m(1, 1) = cx * cz;
    m(1, 2) = -sx;
    m(2, 0) = sx * cy * sz - sy * cz;
    m(2, 1) = sy * sz + sx * cy * cz;
    m(2, 2) = cx * cy;
}

bool MatrixToEuler(const Matrix3x3f& m, engine::Vec3& e) {
    const float s = m(1, 2);
    bool regular = false;
    if (s > -0.999f && s < 0.999f) {
        e.x = std::asin(-s);
        e.y = std::atan2(m(0, 2), m(2, 2));
        e.z = WrapAngle(std::atan2(m(1, 0), m(1, 1)));
        regular = true;
    } else if (s <= -0.999f) {
        e.x = kHalfPi;
        e.y = std::atan2(m(0, 1), m(0, 0));
        e.z = 0;
    } else {
        e.x = -kHalfPi;
        e.y = std::atan2(-m(0, 1), m(0, 0));
        e.z = 0;
    }
    e.x = WrapAngle(e.x);
    e.y = WrapAngle(e.y);
    return regular;
}

void fromToRotation(const engine::Vec3& from, const engine::Vec3& to, float out[3][3]) {
    const float e = from.dot(to);
    if (static_cast<double>(e) > 0.999999) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                out[r][c] = r == c ? 1.0f : 0.0f;
        return;
    }
    if (static_cast<double>(e) < -0.999999) {
        // Nearly opposite: half a turn about an axis at right angles to from.
        engine::Vec3 left(0, from.z, -from.y);
        if (static_cast<double>(left.dot(left)) < 0.000001) left = engine::Vec3(-from.z, 0, from.x);
        left.normalize();
        const engine::Vec3 up = left.cross(from);
        const float u[3] = {up.x, up.y, up.z};
        const float f[3] = {from.x, from.y, from.z};
        const float l[3] = {left.x, left.y, left.z};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                out[r][c] = u[r] * u[c] - f[r] * f[c] - l[r] * l[c];
        return;
    }
    const engine::Vec3 v = from.cross(to);
    const float h = (1.0f - e) / v.dot(v);
    out[0][0] = e + h * v.x * v.x;
    out[0][1] = h * v.x * v.y - v.z;
    out[0][2] = h * v.x * v.z + v.y;
    out[1][0] = h * v.x * v.y + v.z;
    out[1][1] = e + h * v.y * v.y;
    out[1][2] = h * v.y * v.z - v.x;
    out[2][0] = h * v.x * v.z - v.y;
    out[2][1] = h * v.y * v.z + v.x;
    out[2][2] = e + h * v.z * v.z;
}

void GetRotMatrixNormVec(float out[9], const engine::Vec3& axis, float angle) {
    const float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    auto at = [out](int row, int column) -> float& { return out[row + column * 3]; };
    at(0, 0) = c + t * x * x;
    at(1, 1) = c + t * y * y;
    at(2, 2) = c + t * z * z;
    at(1, 0) = t * x * y + z * s;
    at(0, 1) = t * x * y - z * s;
    at(2, 0) = t * x * z - y * s;
    at(0, 2) = t * x * z + y * s;
    at(2, 1) = t * y * z + x * s;
    at(1, 2) = t * y * z - x * s;
}

bool LookRotationToMatrix(const engine::Vec3& view, const engine::Vec3& up, Matrix3x3f* m) {
    const float viewLength = view.length();
    if (viewLength < 0.00001f) {
        m->SetIdentity();
        return false;
    }
    const engine::Vec3 z = view / viewLength;
    engine::Vec3 x = up.cross(z);
    const float xLength = x.length();
    if (xLength < 0.00001f) {
        m->SetIdentity();
        return false;
    }
    x = x / xLength;
    const engine::Vec3 y = z.cross(x);
    if (std::fabs(y.lengthSquared() - 1.0f) < 0.000001f) {
        m->SetOrthoNormalBasis(x, y, z);
        return true;
    }
    return false;
}

void OrthoNormalize(Matrix3x3f& m) {
    engine::Vec3 x(m(0, 0), m(1, 0), m(2, 0));
    engine::Vec3 y(m(0, 1), m(1, 1), m(2, 1));
    engine::Vec3 z(m(0, 2), m(1, 2), m(2, 2));
    engine::orthoNormalize(x, y, z);
    m.SetOrthoNormalBasis(x, y, z);
}

void converterMatrix(engine::Mat4& out, const Matrix3x3f& m) {
    out.setIdentity();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            out.m[c * 4 + r] = m(r, c);
}

} // namespace QLP
