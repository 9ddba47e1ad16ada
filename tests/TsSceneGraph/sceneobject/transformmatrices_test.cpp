#include "scenegraph/sceneobject/transformmatrices.h"

#include "scenegraph/geometry/mat4.h"
#include "scenegraph/sceneobject/transformer3d.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

void ExpectMatrix(const Mat4& actual, const Mat4& expected)
{
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual.m[i], expected.m[i], 1e-6f) << "element " << i;
    }
}

TEST(TransformMatricesTest, AxisScale)
{
    struct Case
    {
        int axis;
        float x, y, z;
    };
    const Case cases[] = {{0, 2.5f, 1, 1}, {1, 1, 2.5f, 1}, {2, 1, 1, 2.5f}, {3, 2.5f, 2.5f, 2.5f}, {7, 1, 1, 1},
                          {-1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        Mat4 matrix = Mat4::Zero();
        const Mat4& result = MakeAxisScaleMatrix(matrix, 2.5f, c.axis);
        EXPECT_EQ(&result, &matrix);
        Mat4 expected;
        expected.m[0] = c.x;
        expected.m[5] = c.y;
        expected.m[10] = c.z;
        ExpectMatrix(matrix, expected);
    }
}

TEST(TransformMatricesTest, ParentInverseWithoutParentIsIdentity)
{
    Mat4 matrix = Mat4::Zero();
    MakeParentInverseMatrix(matrix, nullptr, 0.01f);
    ExpectMatrix(matrix, Mat4());
    const auto node = MakeSharedObject<Transformer3D>();
    matrix = Mat4::Zero();
    MakeParentInverseMatrix(matrix, node, 0.01f);
    ExpectMatrix(matrix, Mat4());
}

TEST(TransformMatricesTest, ParentInverseScalesTranslation)
{
    const auto parent = MakeSharedObject<Transformer3D>();
    const auto child = MakeSharedObject<Transformer3D>();
    parent->AddChild(child);
    Mat4 local;
    local.m[5] = 2.0f;
    local.m[12] = 10.0f;
    local.m[13] = 4.0f;
    parent->SetMatrix(local);
    parent->PropagateGlobalMatrix(Mat4());
    ASSERT_FLOAT_EQ(parent->GetGlobalMatrix().m[12], 10.0f);

    Mat4 matrix;
    MakeParentInverseMatrix(matrix, child, 0.01f);
    Mat4 expected;
    expected.m[5] = 0.5f;
    expected.m[12] = -0.1f;
    expected.m[13] = -0.02f;
    ExpectMatrix(matrix, expected);
}

} // namespace
} // namespace Tessaro
