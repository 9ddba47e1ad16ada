#include "scenegraph/geometry/dualquaternion.h"

#include "scenegraph/geometry/mat4.h"
#include "support/nearvectors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro {
namespace {

using Test::ExpectNear;

void ExpectNear(const DualQuaternion& actual, const DualQuaternion& expected, float tolerance = 1e-5f)
{
    const float a[8] = {actual.real.x, actual.real.y, actual.real.z, actual.real.w, actual.dual.x, actual.dual.y,
        actual.dual.z, actual.dual.w};
    const float e[8] = {expected.real.x, expected.real.y, expected.real.z, expected.real.w, expected.dual.x,
        expected.dual.y, expected.dual.z, expected.dual.w};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(a[i], e[i], tolerance) << "component " << i;
    }
}

Mat4 SampleRigid()
{
    Mat4 m;
    Quaternion::FromAxisAngle(Vec3(1.0f, -2.0f, 0.5f), 0.9f).ToMat4Rotation(m);
    m.SetTranslation(Vec3(3.0f, 1.0f, -2.0f));
    return m;
}

TEST(DualQuaternionTest, TransformMatchesTheMatrix)
{
    const Mat4 m = SampleRigid();
    DualQuaternion copy;
    const DualQuaternion dq = DualQuaternion::FromMat4(m, copy);
    EXPECT_EQ(copy, dq);
    for (const Vec3& p : {Vec3(0, 0, 0), Vec3(1, 2, 3), Vec3(-4, 0.5f, 2)}) {
        ExpectNear(dq.TransformPoint(p), m.TransformPoint(p), 1e-4f);
    }
    // The product of dual quaternions is the product of the transforms.
    const Mat4 n = SampleRigid().Multiply(SampleRigid());
    const DualQuaternion product = DualQuaternion::Multiply(dq, dq);
    ExpectNear(product.TransformPoint(Vec3(1, 1, 1)), n.TransformPoint(Vec3(1, 1, 1)), 1e-4f);
    // The inverse undoes it.
    const DualQuaternion identity = DualQuaternion::Multiply(dq, dq.Inverse());
    ExpectNear(identity, DualQuaternion::Identity());
}

TEST(DualQuaternionTest, InverseOfZeroRealPartIsZero)
{
    const DualQuaternion dq(0, 0, 0, 0, 1, 2, 3, 4);
    EXPECT_EQ(dq.Inverse(), DualQuaternion());
}

TEST(DualQuaternionTest, ScrewOfTranslationAndIdentity)
{
    const Vec3 t(3.0f, 0.0f, 4.0f);
    const DualQuaternion translation(Quaternion(), t);
    EXPECT_EQ(translation.dual, Quaternion(1.5f, 0.0f, 2.0f, 0.0f));
    float theta = -1.0f;
    float d = -1.0f;
    Vec3 l;
    Vec3 m(9, 9, 9);
    translation.ToScrew(theta, d, l, m);
    EXPECT_EQ(theta, 0.0f);
    EXPECT_NEAR(d, 5.0f, 1e-6f);
    ExpectNear(l, Vec3(0.6f, 0.0f, 0.8f));
    EXPECT_EQ(m, Vec3());

    DualQuaternion::Identity().ToScrew(theta, d, l, m);
    EXPECT_EQ(theta, 0.0f);
    EXPECT_EQ(d, 0.0f);
}

TEST(DualQuaternionTest, ExpUndoesLog)
{
    const DualQuaternion zero;
    const DualQuaternion one = zero.Exp();
    EXPECT_EQ(one.real, Quaternion());
    EXPECT_EQ(one.dual, Quaternion(0, 0, 0, 0));

    const DualQuaternion dq = DualQuaternion::FromMat4(SampleRigid());
    ExpectNear(dq.Log().Exp(), dq, 1e-4f);
    float theta = 0.0f;
    float d = 0.0f;
    Vec3 l;
    Vec3 m;
    dq.ToScrew(theta, d, l, m);
    ExpectNear(DualQuaternion::FromScrew(theta, d, l, m), dq, 1e-4f);
}

TEST(DualQuaternionTest, NormalizeMakesAUnitDualQuaternion)
{
    DualQuaternion dq = DualQuaternion::FromMat4(SampleRigid()) * 3.0f;
    dq.dual.x += 0.5f;
    dq.Normalize();
    EXPECT_NEAR(dq.real.Length(), 1.0f, 1e-6f);
    EXPECT_NEAR(Dot(dq.real, dq.dual), 0.0f, 1e-6f);
    const DualQuaternion orthogonal = (DualQuaternion::FromMat4(SampleRigid()) * 2.0f).Orthogonalize();
    EXPECT_NEAR(Dot(orthogonal.real, orthogonal.dual), 0.0f, 1e-5f);
    EXPECT_NEAR(orthogonal.ScaleToUnitReal().real.Length(), 1.0f, 1e-6f);
}

TEST(DualQuaternionTest, LinearBlendFlipsOntoThePivotHemisphere)
{
    const DualQuaternion q = DualQuaternion::FromMat4(SampleRigid());
    const float one = 1.0f;
    ExpectNear(BlendDualQuaternionsLinear(&one, &q, 1), q);
    DualQuaternion minusQ = q;
    minusQ.Negate();
    const DualQuaternion pair[2] = {q, minusQ};
    const float equal[2] = {0.5f, 0.5f};
    ExpectNear(BlendDualQuaternionsLinear(equal, pair, 2), q);
    // A heavier second input is the pivot.
    const float heavier[2] = {0.4f, 0.6f};
    ExpectNear(BlendDualQuaternionsLinear(heavier, pair, 2), minusQ);
}

TEST(DualQuaternionTest, IterativeBlend)
{
    const DualQuaternion q = DualQuaternion::FromMat4(SampleRigid());
    const DualQuaternion same[3] = {q, q, q};
    const float weights[3] = {0.2f, 0.3f, 0.5f};
    ExpectNear(BlendDualQuaternionsIterative(weights, same, 3, 1e-10f), q, 1e-5f);

    // Two rotations about one axis blend to the rotation halfway.
    const DualQuaternion a(Quaternion::FromAxisAngle(Vec3(0, 0, 1), 0.2f), Vec3(1, 0, 0));
    const DualQuaternion b(Quaternion::FromAxisAngle(Vec3(0, 0, 1), 1.0f), Vec3(1, 0, 0));
    const DualQuaternion inputs[2] = {a, b};
    const float half[2] = {0.5f, 0.5f};
    const DualQuaternion blend = BlendDualQuaternionsIterative(half, inputs, 2, 1e-12f);
    const DualQuaternion expected(Quaternion::FromAxisAngle(Vec3(0, 0, 1), 0.6f), Vec3(1, 0, 0));
    ExpectNear(blend, expected, 1e-4f);
}

} // namespace
} // namespace Tessaro
