// Matrix3x3f, the rotation conversions and the space transforms.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "particles/Matrix3x3f.h"
#include "particles/SpaceTransform.h"

using engine::Mat4;
using engine::Quaternion;
using engine::Vec3;
using namespace QLP;

namespace {

constexpr float kTwoPi = 6.2831855f;

// Reads both matrices by row and column, so the check does not depend on the storage order. A
// tolerance of 0 asks for exact equality.
void ExpectMatrix(const Matrix3x3f& m, const Matrix3x3f& expected, float tolerance = 1e-5f) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(m(r, c), expected(r, c), tolerance) << "row " << r << " column " << c;
}

void ExpectVec(const Vec3& v, const Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(v.x, expected.x, tolerance);
    EXPECT_NEAR(v.y, expected.y, tolerance);
    EXPECT_NEAR(v.z, expected.z, tolerance);
}

Matrix3x3f Diagonal(float x, float y, float z) {
    Matrix3x3f m;
    m.SetScale(Vec3(x, y, z));
    return m;
}

// Compares the 16 elements in storage order, translation included, which sits in elements 12 to
// 14.
void ExpectMat4(const Mat4& m, const Mat4& expected) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.m[i], expected.m[i], 1e-5f) << "element " << i;
}

} // namespace

TEST(Matrix3x3f, IsColumnMajor) {
    const Matrix3x3f m(1, 2, 3, 4, 5, 6, 7, 8, 9); // rows
    EXPECT_EQ(m.m_Data[1], 4.0f);                  // row 1, column 0
    EXPECT_EQ(m.m_Data[3], 2.0f);                  // row 0, column 1
    // Multiplying by the x axis picks out the first column, 1, 4, 7; a mix-up of rows and columns
    // would give 1, 2, 3.
    ExpectVec(m.MultiplyVector3(Vec3(1, 0, 0)), Vec3(1, 4, 7));
    Matrix3x3f basis, inverse;
    basis.SetOrthoNormalBasis(Vec3(1, 2, 3), Vec3(4, 5, 6), Vec3(7, 8, 9));
    inverse.SetOrthoNormalBasisInverse(Vec3(1, 2, 3), Vec3(4, 5, 6), Vec3(7, 8, 9));
    // The three vectors become the columns of the basis and the rows of its inverse, so the first
    // vector's y of 2 is at (1, 0) in one and at (0, 1) in the other. These checks must come
    // before Transpose, which changes the matrix in place.
    EXPECT_EQ(basis(1, 0), 2.0f);
    EXPECT_EQ(inverse(0, 1), 2.0f);
    ExpectMatrix(basis.Transpose(), inverse);
}

TEST(Matrix3x3f, ConstantsAndIsIdentity) {
    ExpectMatrix(Matrix3x3f::identity, Diagonal(1, 1, 1), 0);
    ExpectMatrix(Matrix3x3f::zero, Diagonal(0, 0, 0), 0);
}

TEST(Matrix3x3f, IsIdentityOnlyForTheIdentityWithinTheTolerance) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A default constructed matrix is the identity, so each of these samples differs from it in a
    // single element.
    Matrix3x3f offDiagonal;
    offDiagonal(0, 2) = 0.001f;
    Matrix3x3f nearly;
    nearly(1, 1) = 1.000001f;
    // Even with a tolerance of 1 a NaN must be refused. A test for a difference greater than the
    // tolerance would let it through, because comparisons with NaN are false.
    Matrix3x3f notANumber;
    notANumber(2, 1) = nan;
    struct Row {
        const char* name;
        Matrix3x3f m;
        float tolerance;
        bool identity;
    } rows[] = {
        {"the identity", Matrix3x3f::identity, 0.00001f, true},
        {"the identity, no tolerance", Matrix3x3f::identity, 0, true},
        {"the zero matrix", Matrix3x3f::zero, 0.00001f, false},
        {"a scale of 2", Diagonal(2, 2, 2), 0.00001f, false},
        {"an element off the diagonal", offDiagonal, 0.00001f, false},
        {"the same within a wider tolerance", offDiagonal, 0.01f, true},
        {"a diagonal element within the tolerance", nearly, 0.00001f, true},
        {"a NaN element", notANumber, 1.0f, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.m.IsIdentity(row.tolerance), row.identity) << row.name;
    EXPECT_TRUE(Matrix3x3f::identity.IsIdentity()); // the default tolerance
}

TEST(Matrix3x3f, InvertExactlyOrZero) {
    Matrix3x3f m = Diagonal(1, 2, 4);
    EXPECT_TRUE(m.Invert());
    ExpectMatrix(m, Diagonal(1, 0.5f, 0.25f), 0);
    // This matrix has an inverse on paper, but its determinant is small enough to count as
    // singular. Callers must check the result, since the matrix is then overwritten with zeros,
    // not left alone.
    Matrix3x3f tiny = Diagonal(0.01f, 0.01f, 0.01f); // det 0.000001
    EXPECT_FALSE(tiny.Invert());
    ExpectMatrix(tiny, Matrix3x3f::zero, 0);

    const Matrix3x3f general(2, -1, 0.5f, 1, 3, -2, 0, 1, 4);
    Matrix3x3f inverse = general;
    ASSERT_TRUE(inverse.Invert());
    ExpectMatrix(general * inverse, Matrix3x3f::identity);
    Matrix3x3f invertedTransposed = general;
    ASSERT_TRUE(invertedTransposed.InvertTranspose());
    ExpectMatrix(invertedTransposed, inverse.Transpose());
    // Expansion along the first row: 2 · (3·4 + 2·1) + 1 · (1·4 - 0) + 0.5 · (1·1 - 0) = 32.5.
    EXPECT_NEAR(general.GetDeterminant(), 2 * 14 + 1 * 4 + 0.5f * 1, 1e-5f);
}

TEST(Matrix3x3f, ScaleMultiplyAndFourByFour) {
    Matrix3x3f m(1, 2, 3, 4, 5, 6, 7, 8, 9);
    // Scale multiplies columns, not rows, so the scaling acts on a vector before the matrix does.
    m.Scale(Vec3(1, 10, 100));
    ExpectMatrix(m, Matrix3x3f(1, 20, 300, 4, 50, 600, 7, 80, 900));
    m *= 0.5f;
    EXPECT_EQ(m(2, 2), 450.0f);

    Matrix3x3f a(1, 2, 0, 0, 1, 0, 0, 0, 1), b(1, 0, 0, 3, 1, 0, 0, 0, 2);
    Matrix3x3f product = a;
    product *= b;
    // The product is a · b with the argument on the right. The other order would give 1 instead of
    // 7 in the corner.
    ExpectMatrix(product, Matrix3x3f(7, 2, 0, 3, 1, 0, 0, 0, 2));

    const Mat4 four = Mat4::translation(5, 6, 7) * Mat4::rotationZ(0.3f) * Mat4::scale(2, 2, 2);
    const Matrix3x3f block(four);
    EXPECT_NEAR(block(0, 0), 2 * std::cos(0.3f), 1e-6f);
    Matrix3x3f times = Matrix3x3f::identity;
    times *= four;
    ExpectMatrix(times, block);
    Mat4 back;
    // A leftover in the x translation: the conversion has to write the whole 4x4 matrix, so the 99
    // must be gone, and so must the translation of the matrix that the block was taken from.
    back.m[12] = 99;
    converterMatrix(back, block);
    ExpectMat4(back, Mat4::rotationZ(0.3f) * Mat4::scale(2, 2, 2));
}

TEST(Matrix3x3f, EulerRoundTrips) {
    Matrix3x3f m;
    EulerToMatrix(Vec3(0, 0, 0), m);
    ExpectMatrix(m, Matrix3x3f::identity, 0);
    // Preset to 9 so that angles left unwritten would be noticed.
    Vec3 e(9, 9, 9);
    EXPECT_TRUE(MatrixToEuler(m, e));
    EXPECT_EQ(e, Vec3(0, 0, 0));

    EulerToMatrix(Vec3(0.5f, 1, 1.5f), m);
    EXPECT_TRUE(MatrixToEuler(m, e));
    ExpectVec(e, Vec3(0.5f, 1, 1.5f));
    // Ry · Rx · Rz, right-handed.
    Matrix3x3f rx, ry, rz;
    rx.SetAxisAngle(Vec3(1, 0, 0), 0.5f);
    ry.SetAxisAngle(Vec3(0, 1, 0), 1);
    rz.SetAxisAngle(Vec3(0, 0, 1), 1.5f);
    // With column vectors the z turn is applied first, then x, then y. Code that builds the same
    // rotation from single axes has to keep this order.
    ExpectMatrix(m, ry * rx * rz);
}

TEST(Matrix3x3f, EulerAnglesWrapIntoOneTurn) {
    // Negative angles get a full turn added: -2 comes back as about 4.283. Angles within a small
    // margin below zero are left alone, so rounding noise around 0 does not jump to nearly a full
    // turn.
    struct Row {
        const char* name;
        float z, expected;
    } rows[] = {
        {"a hair below zero stays", -0.00005f, -0.00005f},
        {"below the hair goes round", -0.001f, kTwoPi - 0.001f},
        {"a negative angle", -2.0f, kTwoPi - 2.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Matrix3x3f m;
        EulerToMatrix(Vec3(0, 0, row.z), m);
        Vec3 e;
        EXPECT_TRUE(MatrixToEuler(m, e));
        EXPECT_NEAR(e.z, row.expected, 1e-5f);
    }
}

TEST(Matrix3x3f, EulerAtThePolesReportsNoZ) {
    // With x at a quarter turn, the y and z turns share one axis and cannot be told apart. The
    // conversion returns false and puts all of it into y: 0.4 - 0.3 = 0.1 at the positive pole,
    // 0.4 + 0.3 = 0.7 at the negative one.
    for (float x : {1.5707964f, -1.5707964f}) {
        SCOPED_TRACE(x);
        Matrix3x3f m;
        EulerToMatrix(Vec3(x, 0.4f, 0.3f), m);
        Vec3 e;
        EXPECT_FALSE(MatrixToEuler(m, e));
        EXPECT_EQ(e.z, 0.0f);
        Matrix3x3f back;
        EulerToMatrix(e, back);
        ExpectMatrix(back, m, 1e-4f); // the same rotation, its z folded into y
    }
}

TEST(Matrix3x3f, QuaternionAndAxisAngleAgree) {
    const Vec3 axis = Vec3(1, 2, 2).getNormalized();
    Matrix3x3f fromAxis, fromQuaternion;
    fromAxis.SetAxisAngle(axis, 0.8f);
    QuaternionToMatrix(Quaternion::createFromAxisAngle(axis, 0.8f), fromQuaternion);
    ExpectMatrix(fromAxis, fromQuaternion);
    // A rotation leaves its own axis where it is. The quarter turn below fixes the direction of
    // positive angles: x goes to y.
    ExpectVec(fromAxis.MultiplyVector3(axis), axis);
    Matrix3x3f quarter;
    quarter.SetAxisAngle(Vec3(0, 0, 1), 1.5707964f);
    ExpectVec(quarter.MultiplyVector3(Vec3(1, 0, 0)), Vec3(0, 1, 0));
}

TEST(Matrix3x3f, FromToRotation) {
    // For opposite vectors the cross product is zero and gives no axis, so one has to be chosen.
    // Both x and y are tried, because a fixed helper axis would fail for a vector lying along it.
    struct Row {
        const char* name;
        Vec3 from, to;
    } rows[] = {
        {"the same vector", Vec3(0, 0.6f, 0.8f), Vec3(0, 0.6f, 0.8f)},
        {"x onto y", Vec3(1, 0, 0), Vec3(0, 1, 0)},
        {"a general pair", Vec3(0.6f, 0, 0.8f), Vec3(0, -0.8f, 0.6f)},
        {"opposite, x", Vec3(1, 0, 0), Vec3(-1, 0, 0)},
        {"opposite, y", Vec3(0, 1, 0), Vec3(0, -1, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Matrix3x3f m;
        m.SetFromToRotation(row.from, row.to);
        ExpectVec(m.MultiplyVector3(row.from), row.to);
        EXPECT_NEAR(m.GetDeterminant(), 1.0f, 1e-5f); // a rotation, not a reflection
        Matrix3x3f transposed = m;
        // Transposes the copy in place; for a rotation the transpose is also the inverse, so the
        // product must be the identity.
        transposed.Transpose();
        ExpectMatrix(m * transposed, Matrix3x3f::identity);
    }
    float rows3[3][3];
    fromToRotation(Vec3(0, 0, 1), Vec3(0, 0, 1), rows3);
    EXPECT_EQ(rows3[0][0], 1.0f);
    EXPECT_EQ(rows3[0][1], 0.0f);
}

TEST(Matrix3x3f, LookRotation) {
    Matrix3x3f m = Matrix3x3f::zero;
    // The view need not have unit length: 5 along z gives the same basis as 1 would.
    EXPECT_TRUE(LookRotationToMatrix(Vec3(0, 0, 5), Vec3(0, 1, 0), &m));
    ExpectMatrix(m, Matrix3x3f::identity);
    EXPECT_TRUE(LookRotationToMatrix(Vec3(1, 0, 0), Vec3(0, 1, 0), &m));
    // The rotation carries the z axis onto the view direction.
    ExpectVec(m.MultiplyVector3(Vec3(0, 0, 1)), Vec3(1, 0, 0));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        Vec3 view, up;
        bool identity; // else unchanged
    } rows[] = {
        {"zero view", Vec3(0, 0, 0), Vec3(0, 1, 0), true},
        {"up along the view", Vec3(0, 2, 0), Vec3(0, 1, 0), true},
        // Up so nearly along the view that the rounding in up × view bends the basis.
        {"up a hair off the view", Vec3(0.3f, 0.5f, 0.8f),
         Vec3(0x1.cccddep-1f, 0x1.7fffap+0f, 0x1.333348p+1f), false},
        {"an up that is not a number", Vec3(0, 0, 1), Vec3(nan, 1, 0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The numbers 1 to 9 tell an untouched output from one that was set to the identity.
        Matrix3x3f out(1, 2, 3, 4, 5, 6, 7, 8, 9);
        EXPECT_FALSE(LookRotationToMatrix(row.view, row.up, &out));
        ExpectMatrix(out, row.identity ? Matrix3x3f::identity : Matrix3x3f(1, 2, 3, 4, 5, 6, 7, 8, 9), 0);
    }
}

TEST(Matrix3x3f, OrthoNormalizeGivesAnOrthonormalBasis) {
    // Three independent columns, neither perpendicular nor of unit length.
    Matrix3x3f m(2, 1, 0, 0, 3, 1, 0, 0.5f, 4);
    OrthoNormalize(m);
    Matrix3x3f transposed = m;
    transposed.Transpose();
    // The transpose times the matrix holds the dot products of its columns: ones on the diagonal
    // mean unit length, zeros elsewhere mean right angles.
    ExpectMatrix(transposed * m, Matrix3x3f::identity);
}

TEST(SpaceTransform, EqualFlagsNeedNoConversion) {
    const Mat4 M = Mat4::translation(1, 2, 3) * Mat4::rotationZ(0.5f);
    for (bool flag : {false, true}) {
        // Starting from M instead of the identity shows that the outputs are written even though
        // the functions return false, so a caller may use them without testing the result.
        Mat4 out = M, out1 = M, out2 = M;
        EXPECT_FALSE(GetTransformationMatrix(out, flag, flag, M));
        EXPECT_TRUE(out.isIdentity());
        EXPECT_FALSE(GetTransformationMatrices(out1, out2, flag, flag, M));
        EXPECT_TRUE(out1.isIdentity());
        EXPECT_TRUE(out2.isIdentity());
    }
}

TEST(SpaceTransform, TheMatrixOrItsInverse) {
    // Translation and scale are both present, so a plain transpose could not pass for the inverse,
    // as it would for a pure rotation.
    const Mat4 M = Mat4::translation(1, 2, 3) * Mat4::rotationZ(0.5f) * Mat4::scale(2, 2, 2);
    const Mat4 inverse = M.getInversed();
    Mat4 out, out1, out2;
    EXPECT_TRUE(GetTransformationMatrix(out, true, false, M));
    ExpectMat4(out, M);
    EXPECT_TRUE(GetTransformationMatrix(out, false, true, M));
    ExpectMat4(out, inverse);
    EXPECT_TRUE(GetTransformationMatrices(out1, out2, true, false, M));
    ExpectMat4(out1, M);
    // The second output is the way back, so the pair always holds M and its inverse, and
    // exchanging the flags exchanges the two.
    ExpectMat4(out2, inverse);
    EXPECT_TRUE(GetTransformationMatrices(out1, out2, false, true, M));
    ExpectMat4(out1, inverse);
    ExpectMat4(out2, M);
}
