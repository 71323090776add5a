#pragma once
// The particle library's 3×3 matrix: nine floats, column-major (element (row r, column c) at
// index 3c + r), so the columns are the images of the x, y and z axes. Angles are radians.

#include "engine/Math.h"

namespace QLP {

class Matrix3x3f {
public:
    float m_Data[9];

    // The identity.
    Matrix3x3f() { SetIdentity(); }
    Matrix3x3f(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
               float m22);
    // The upper-left 3×3 block of a 4×4 matrix.
    explicit Matrix3x3f(const engine::Mat4& m) { *this = m; }
    Matrix3x3f& operator=(const engine::Mat4& m);

    float& Get(int row, int column) { return m_Data[row + column * 3]; }
    float Get(int row, int column) const { return m_Data[row + column * 3]; }
    float& operator()(int row, int column) { return Get(row, column); }
    float operator()(int row, int column) const { return Get(row, column); }
    float* GetPtr() { return m_Data; }
    const float* GetPtr() const { return m_Data; }

    Matrix3x3f& SetIdentity();
    Matrix3x3f& SetZero();
    Matrix3x3f& SetOrthoNormalBasis(const engine::Vec3& x, const engine::Vec3& y,
                                    const engine::Vec3& z); // columns
    Matrix3x3f& SetOrthoNormalBasisInverse(const engine::Vec3& x, const engine::Vec3& y,
                                           const engine::Vec3& z); // rows
    Matrix3x3f& SetScale(const engine::Vec3& scale);
    Matrix3x3f& SetAxisAngle(const engine::Vec3& axis, float angle); // axis of unit length
    Matrix3x3f& SetFromToRotation(const engine::Vec3& from, const engine::Vec3& to);
    // True when every element is within tolerance of the identity's (NaN never is).
    bool IsIdentity(float tolerance = 0.00001f) const;

    // Column c multiplied by component c of scale (this × diag(scale)).
    Matrix3x3f& Scale(const engine::Vec3& scale);
    Matrix3x3f& operator*=(float f);
    Matrix3x3f& operator*=(const Matrix3x3f& m); // this = this × m
    Matrix3x3f& operator*=(const engine::Mat4& m);
    float GetDeterminant() const;
    Matrix3x3f& Transpose();
    // The exact inverse; a matrix with |det| ≤ 0.00001 becomes zero and answers false.
    bool Invert();
    bool InvertTranspose();

    engine::Vec3 MultiplyVector3(const engine::Vec3& v) const;
    engine::Vec3 MultiplyPoint3(const engine::Vec3& v) const { return MultiplyVector3(v); }

    static const Matrix3x3f identity;
    static const Matrix3x3f zero;
};

Matrix3x3f operator*(const Matrix3x3f& a, const Matrix3x3f& b);

void QuaternionToMatrix(const engine::Quaternion& q, Matrix3x3f& m);
// m = Ry(e.y) · Rx(e.x) · Rz(e.z).
void EulerToMatrix(const engine::Vec3& euler, Matrix3x3f& m);
// The inverse of EulerToMatrix, angles in [0, 2π); false at the poles, where z is 0.
bool MatrixToEuler(const Matrix3x3f& m, engine::Vec3& euler);
// The rotation turning the unit vector from into the unit vector to, row-major.
void fromToRotation(const engine::Vec3& from, const engine::Vec3& to, float out[3][3]);
// The right-handed rotation by angle about the unit axis, column-major.
void GetRotMatrixNormVec(float out[9], const engine::Vec3& axis, float angle);
// The basis looking along view with up; false (m identity, or unchanged when the basis comes
// out not orthonormal) for a zero view or an up along the view.
bool LookRotationToMatrix(const engine::Vec3& view, const engine::Vec3& up, Matrix3x3f* m);
void OrthoNormalize(Matrix3x3f& m);
// The 4×4 matrix with m as its upper-left block and no translation.
void converterMatrix(engine::Mat4& out, const Matrix3x3f& m);

} // namespace QLP
