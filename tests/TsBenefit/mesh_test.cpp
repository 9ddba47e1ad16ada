#include "api/benefit/mesh.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(MeshTest, InterpolatesOnItsTrianglesAndDropsBrokenOnes)
{
    Mesh mesh;
    // The second triangle names a vertex that does not exist; the trailing
    // two indices make no triangle.
    mesh.SetMesh({Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(0, 8, 0), Vec3(0, 0, 2)}, {0, 1, 2, 1, 2, 9, 1, 3, 2, 0, 1});
    EXPECT_EQ(mesh.GetVertexCount(), 4u);
    EXPECT_EQ(mesh.GetTriangleCount(), 2u);
    EXPECT_EQ(mesh.InterpolateOnTriangle(0, Vec3(0.5f, 0.25f, 0.25f)), Vec3(1, 2, 0));
    // The kept second triangle is (1, 3, 2).
    EXPECT_EQ(mesh.InterpolateOnTriangle(1, Vec3(0, 0.5f, 0.5f)), Vec3(0, 4, 1));
    EXPECT_EQ(mesh.InterpolateOnTriangle(2, Vec3(1, 0, 0)), Vec3());
}

} // namespace
} // namespace Tessaro
