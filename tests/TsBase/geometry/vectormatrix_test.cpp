#include "scenegraph/geometry/cubemaptexel.h"
#include "scenegraph/geometry/fuzzycompare.h"
#include "scenegraph/geometry/mat2.h"
#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/quaternion.h"
#include "scenegraph/geometry/symmat3.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"
#include "support/nearvectors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro {
namespace {

using Test::ExpectNear;

constexpr float kTolerance = 1e-5f;

void ExpectNear(const Mat4& actual, const Mat4& expected, float tolerance = kTolerance)
{
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
    }
}

void ExpectNear(const Mat3& actual, const Mat3& expected, float tolerance = kTolerance)
{
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
    }
}

Mat4 SampleAffine()
{
    // Rotation about a slanted axis, scale and translation.
    Mat4 m;
    Quaternion::FromAxisAngle(Vec3(1.0f, 2.0f, 3.0f), 0.7f).ToMat4Rotation(m);
    Mat4 scale;
    scale.SetScale(Vec3(2.0f, 0.5f, 3.0f));
    m = m.Multiply(scale);
    m.SetTranslation(Vec3(4.0f, -5.0f, 6.0f));
    return m;
}

TEST(VectorTest, NormalizeVec2DividesAboveTheBound)
{
    Vec2 zero;
    EXPECT_EQ(NormalizeVec2(zero), 0.0f);
    EXPECT_EQ(zero, Vec2(1.0f, 0.0f));
    Vec2 atBound(1e-5f, 0.0f);
    EXPECT_EQ(NormalizeVec2(atBound), 1e-5f);
    EXPECT_EQ(atBound, Vec2(1.0f, 0.0f));
    Vec2 above(0.0f, 2e-5f);
    NormalizeVec2(above);
    EXPECT_EQ(above, Vec2(0.0f, 1.0f));
    Vec2 v(3.0f, 4.0f);
    EXPECT_EQ(NormalizeVec2(v), 5.0f);
    EXPECT_EQ(v, Vec2(0.6f, 0.8f));
}

TEST(VectorTest, NormalizeVec3DividesFromTheBoundOn)
{
    Vec3 atBound(0.0f, 1e-5f, 0.0f);
    EXPECT_EQ(NormalizeVec3(atBound), 1e-5f);
    EXPECT_EQ(atBound, Vec3(0.0f, 1.0f, 0.0f));
    Vec3 below(0.0f, 9e-6f, 0.0f);
    NormalizeVec3(below);
    EXPECT_EQ(below, Vec3(1.0f, 0.0f, 0.0f));
}

TEST(VectorTest, Vec4NormalizeFallsBackToZero)
{
    Vec4 small(0.0f, 0.0f, 1e-5f, 0.0f);
    small.NormalizeOrZero();
    EXPECT_EQ(small, Vec4());
    Vec4 v(0.0f, 0.0f, 0.0f, 2.0f);
    EXPECT_EQ(v.NormalizeOrZero(), 2.0f);
    EXPECT_EQ(v, Vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(VectorTest, ProductsAndFuzzyCompares)
{
    EXPECT_EQ(Cross(Vec3(1, 0, 0), Vec3(0, 1, 0)), Vec3(0, 0, 1));
    EXPECT_EQ(Dot(Vec3(1, 2, 3), Vec3(4, 5, 6)), 32.0f);
    EXPECT_EQ(MultiplyComponents(Vec3(1, 2, 3), Vec3(4, 5, 6)), Vec3(4, 10, 18));
    Vec3 v(1, 1, 1);
    v.AddScaled(Vec3(1, 2, 3), 2.0f);
    EXPECT_EQ(v, Vec3(3, 5, 7));

    EXPECT_TRUE(IsNearlyEqual(1.0f, 1.1f, 0.1f));
    EXPECT_FALSE(IsNearlyEqual(1.0, 1.2, 0.1));
    EXPECT_TRUE(IsLessOrNearlyEqual(1.05f, 1.0f, 0.1f));
    EXPECT_TRUE(IsGreaterOrNearlyEqual(0.95f, 1.0f, 0.1f));
    EXPECT_TRUE(IsDefinitelyLess(0.8f, 1.0f, 0.1f));
    EXPECT_FALSE(IsDefinitelyLess(0.95f, 1.0f, 0.1f));
    EXPECT_TRUE(IsDefinitelyGreater(1.2, 1.0, 0.1));
    EXPECT_TRUE(IsNearlyEqualVec2(Vec2(1, 2), Vec2(1.05f, 1.95f), 0.1f));
}

TEST(MatrixTest, ColumnMajorLayoutAndProducts)
{
    Mat4 translate;
    translate.SetTranslation(Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(translate.m[12], 1.0f);
    EXPECT_EQ(translate.m[14], 3.0f);
    Mat4 rotate;
    Quaternion::FromAxisAngle(Vec3(0, 0, 1), static_cast<float>(M_PI / 2)).ToMat4Rotation(rotate);
    // parent · child applies the child first.
    const Mat4 both = translate.Multiply(rotate);
    ExpectNear(both.TransformPoint(Vec3(1, 0, 0)), Vec3(1.0f, 3.0f, 3.0f));
    ExpectNear(both.TransformVector(Vec3(1, 0, 0)), Vec3(0.0f, 1.0f, 0.0f));

    Mat3 a;
    a.m[3] = 2.0f; // row 0, column 1
    Mat3 b;
    b.m[1] = 3.0f; // row 1, column 0
    Mat3 expected = a.Multiply(b);
    MultiplyMat3(a, a, b);
    EXPECT_EQ(a, expected);
    EXPECT_EQ(expected.At(0, 0), 7.0f);

    const Mat3 affine = [] {
        Mat3 m;
        m.m[6] = 5.0f;
        m.m[7] = -1.0f;
        return m;
    }();
    EXPECT_EQ(affine.TransformPoint(Vec2(1.0f, 1.0f)), Vec2(6.0f, 0.0f));
    const Mat4 lifted = Mat4::FromMat3(affine);
    ExpectNear(lifted.TransformPoint(Vec3(1.0f, 1.0f, 7.0f)), Vec3(6.0f, 0.0f, 7.0f));
}

TEST(MatrixTest, ProjectiveTransformDividesOutsideTheWindow)
{
    Mat4 m;
    m.m[15] = 5e-6f;
    EXPECT_EQ(m.TransformPointProjective(Vec3(1.0f, 2.0f, 3.0f)), Vec3(1.0f, 2.0f, 3.0f));
    m.m[15] = -2e-5f;
    ExpectNear(m.TransformPointProjective(Vec3(1.0f, 0.0f, 0.0f)), Vec3(-50000.0f, 0.0f, 0.0f), 0.5f);
}

TEST(MatrixTest, InversesUndoTheTransform)
{
    const Mat4 m = SampleAffine();
    ExpectNear(m.Multiply(m.Inverse()), Mat4(), 1e-5f);
    Mat4 rigid;
    Quaternion::FromAxisAngle(Vec3(0.3f, -1.0f, 0.2f), 1.1f).ToMat4Rotation(rigid);
    rigid.SetTranslation(Vec3(1.0f, 2.0f, 3.0f));
    ExpectNear(rigid.Multiply(rigid.InverseRigid()), Mat4(), 1e-5f);

    const Mat3 m3 = m.ToMat3();
    ExpectNear(m3.Multiply(m3.Inverse()), Mat3(), 1e-5f);
    EXPECT_NEAR(m3.Determinant(), 3.0f, 1e-5f);

    SymMat3 s;
    s.m[0] = 4.0f;
    s.m[1] = 1.0f;
    s.m[3] = 3.0f;
    s.m[4] = 0.5f;
    s.m[5] = 2.0f;
    ExpectNear(s.ToMat3().Multiply(s.InverseToMat3()), Mat3(), 1e-5f);

    Mat2 m2;
    m2.m[0] = 2.0f;
    m2.m[2] = 1.0f;
    m2.m[3] = 4.0f;
    const Mat2 product = m2.Multiply(m2.Inverse());
    EXPECT_NEAR(product.m[0], 1.0f, 1e-6f);
    EXPECT_NEAR(product.m[2], 0.0f, 1e-6f);
}

TEST(MatrixTest, NormsAndDecomposition)
{
    Mat3 m = Mat3::Zero();
    m.At(0, 0) = 1.0f;
    m.At(0, 1) = -2.0f;
    m.At(1, 0) = 3.0f;
    m.At(2, 2) = -0.5f;
    EXPECT_EQ(m.NormInf(), 3.0f);
    EXPECT_EQ(m.Norm1(), 4.0f);

    Vec3 translation;
    Vec3 scale;
    Quaternion rotation;
    SampleAffine().Decompose(translation, scale, rotation);
    EXPECT_EQ(translation, Vec3(4.0f, -5.0f, 6.0f));
    ExpectNear(scale, Vec3(2.0f, 0.5f, 3.0f));
    const Quaternion expected = Quaternion::FromAxisAngle(Vec3(1.0f, 2.0f, 3.0f), 0.7f);
    EXPECT_NEAR(std::fabs(Dot(rotation, expected)), 1.0f, 1e-5f);
}

TEST(MatrixTest, RotationBetweenVectors)
{
    const Vec3 a(1, 0, 0);
    const Vec3 b(0, 1, 0);
    ExpectNear(Mat3::RotationBetween(a, b).Transform(a), b);
    ExpectNear(Mat3::RotationBetweenByQuaternion(a, b).Transform(a), b);

    Mat3 flip;
    flip.At(1, 1) = -1.0f;
    EXPECT_EQ(Mat3::RotationBetweenByQuaternion(a, -a), flip);
    EXPECT_EQ(Mat3::RotationBetweenByQuaternion(a, a), Mat3());
    Mat3 minusIdentity;
    minusIdentity.Negate();
    ExpectNear(Mat3::RotationBetween(a, -a), minusIdentity);
}

TEST(MatrixTest, CameraBuilders)
{
    const Vec3 eye(0.0f, 0.0f, 5.0f);
    const Mat4 view = Mat4::LookAt(eye, Vec3(0, 0, 0), Vec3(0, 1, 0));
    ExpectNear(view.TransformPoint(eye), Vec3());
    ExpectNear(view.TransformPoint(Vec3(0, 0, 0)), Vec3(0, 0, -5));

    const Mat4 frame = Mat4::FromEyeTargetUp(eye, Vec3(0, 0, 0), Vec3(0, 1, 0));
    ExpectNear(view.Multiply(frame), Mat4());

    // An up vector along the viewing direction is replaced; the frame stays
    // orthonormal.
    const Mat4 odd = Mat4::FromEyeTargetUp(Vec3(0, 5, 0), Vec3(0, 0, 0), Vec3(0, 1, 0));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(odd.Column3(i).Length(), 1.0f, 1e-5f);
        EXPECT_NEAR(Dot(odd.Column3(i), odd.Column3((i + 1) % 3)), 0.0f, 1e-5f);
    }
    ExpectNear(odd.Column3(2), Vec3(0, 1, 0));

    const Mat4 ortho = Mat4::Ortho(-1, 3, -2, 2, 1, 11);
    ExpectNear(ortho.TransformPoint(Vec3(3, 2, -11)), Vec3(1, 1, 1));
    const Mat4 perspective = Mat4::Perspective(90.0f, 2.0f, 1.0f, 10.0f);
    ExpectNear(perspective.TransformPointProjective(Vec3(2.0f, 1.0f, -1.0f)), Vec3(1.0f, 1.0f, -1.0f));
    EXPECT_EQ(perspective.m[11], -1.0f);
}

TEST(QuaternionTest, RotationAndMatrixAgree)
{
    const Quaternion q = Quaternion::FromAxisAngle(Vec3(0, 0, 2), static_cast<float>(M_PI / 2));
    ExpectNear(q.ToMat3().Transform(Vec3(1, 0, 0)), Vec3(0, 1, 0));
    const Quaternion r = Quaternion::FromAxisAngle(Vec3(1, 0, 0), 0.4f);
    // The product's matrix is the product of the matrices.
    ExpectNear(Quaternion::Multiply(q, r).ToMat3(), q.ToMat3().Multiply(r.ToMat3()));
    EXPECT_EQ(Quaternion::MultiplyReversed(q, r), Quaternion::Multiply(r, q));
    Quaternion inPlace = q;
    inPlace.MultiplyInPlace(r);
    EXPECT_EQ(inPlace, Quaternion::Multiply(q, r));

    Quaternion untouched(1, 2, 3, 4);
    EXPECT_FALSE(untouched.SetAxisAngle(Vec3(), 1.0f));
    EXPECT_EQ(untouched, Quaternion(1, 2, 3, 4));
    EXPECT_TRUE(untouched.SetAxisAngle(Vec3(0, 0, 2), static_cast<float>(M_PI / 2)));
    EXPECT_NEAR(untouched.z, q.z, 1e-6f);
}

TEST(QuaternionTest, FromMat3Branches)
{
    EXPECT_EQ(Quaternion::FromMat3(Mat3()), Quaternion(0, 0, 0, 1));
    // 180 degrees about x: the trace is -1, the diagonal branch with i = 0.
    Mat3 flipX;
    flipX.At(1, 1) = -1.0f;
    flipX.At(2, 2) = -1.0f;
    const Quaternion q = Quaternion::FromMat3(flipX);
    EXPECT_EQ(q, Quaternion(1, 0, 0, 0));
    for (const float angle : {0.3f, 2.0f, 3.0f}) {
        for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(1, -2, 0.5f)}) {
            const Quaternion expected = Quaternion::FromAxisAngle(axis, angle);
            const Quaternion back = Quaternion::FromMat3(expected.ToMat3());
            EXPECT_NEAR(std::fabs(Dot(back, expected)), 1.0f, 1e-5f) << angle;
        }
    }
}

TEST(QuaternionTest, SlerpKeepsItsArc)
{
    const Quaternion a = Quaternion::FromAxisAngle(Vec3(0, 1, 0), 0.5f);
    EXPECT_EQ(Quaternion::Slerp(0.3f, a, a), a);
    EXPECT_EQ(Quaternion::SlerpDouble(0.3, a, a), a);
    const Quaternion b = Quaternion::FromAxisAngle(Vec3(0, 1, 0), 1.5f);
    const Quaternion half = Quaternion::Slerp(0.5f, a, b);
    EXPECT_NEAR(Dot(half, Quaternion::FromAxisAngle(Vec3(0, 1, 0), 1.0f)), 1.0f, 1e-5f);
    // Towards -b there is no flip to the shorter arc: halfway lies on the
    // long arc, far from a.
    const Quaternion toNegative = Quaternion::Slerp(0.5f, a, -b);
    EXPECT_LT(Dot(toNegative, a), 0.5f);
    EXPECT_TRUE(a.IsRotation());
    EXPECT_TRUE(Quaternion().IsIdentity());
}

TEST(QuaternionTest, Trackball)
{
    EXPECT_EQ(Quaternion::FromTrackball(Vec2(0.2f, 0.1f), Vec2(0.2f, 0.1f), 1.0f), Quaternion());
    EXPECT_NEAR(ProjectToTrackball(1.0f, 0.0f, 0.0f), 1.0f, 1e-6f);
    // Outside r/√2 the hyperbolic sheet: (r/√2)²/d.
    EXPECT_NEAR(ProjectToTrackball(1.0f, 2.0f, 0.0f), 0.25f, 1e-6f);
    const Quaternion q = Quaternion::FromTrackball(Vec2(0.0f, 0.0f), Vec2(0.1f, 0.0f), 1.0f);
    EXPECT_NEAR(q.Length(), 1.0f, 1e-5f);
    EXPECT_GT(q.y, 0.0f); // dragging right turns about +y
}

TEST(MatrixTest, InterpolateBlendsScaleRotationAndTranslation)
{
    Mat4 start;
    Mat4 end;
    Quaternion::FromAxisAngle(Vec3(0, 0, 1), static_cast<float>(M_PI / 2)).ToMat4Rotation(end);
    Mat4 scale;
    scale.SetScale(Vec3(3.0f, 3.0f, 3.0f));
    end = end.Multiply(scale);
    end.SetTranslation(Vec3(2.0f, 0.0f, 0.0f));
    ExpectNear(start.Interpolate(end, 0.0), start);
    ExpectNear(start.Interpolate(end, 1.0), end, 1e-5f);
    const Mat4 half = start.Interpolate(end, 0.5);
    ExpectNear(half.GetTranslation(), Vec3(1.0f, 0.0f, 0.0f));
    const float c = 2.0f * std::cos(static_cast<float>(M_PI / 4));
    ExpectNear(half.TransformVector(Vec3(1, 0, 0)), Vec3(c, c, 0.0f));
    EXPECT_EQ(half.m[15], 1.0f);
}

TEST(CubeMapTexelTest, Directions)
{
    Vec3 out;
    CubeMapTexelDirection(0, 0, 0, 1, out);
    EXPECT_EQ(out, Vec3(1, 0, 0));
    CubeMapTexelDirection(2, 0, 0, 1, out);
    EXPECT_EQ(out, Vec3(0, 1, 0));
    out = Vec3(0, 0, 2);
    CubeMapTexelDirection(6, 0, 0, 1, out);
    EXPECT_EQ(out, Vec3(0, 0, 1));
    CubeMapTexelDirection(4, 1, 0, 2, out);
    ExpectNear(out, Vec3(0.5f, 0.5f, 1.0f) / std::sqrt(1.5f));
}

} // namespace
} // namespace Tessaro
