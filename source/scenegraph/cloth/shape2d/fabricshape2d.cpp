#include "scenegraph/cloth/shape2d/fabricshape2d.h"

namespace Tessaro {

FabricShape2D::FabricShape2D() = default;

FabricShape2D::~FabricShape2D() = default;

std::uint32_t FabricShape2D::GetVertexCount3D() const
{
    return HasOwnTriangles3D() ? Mesh3D::GetVertexCount3D() : vertexCount2D;
}

const std::vector<std::uint32_t>& FabricShape2D::GetTriangleIndices3D() const
{
    return HasOwnTriangles3D() ? Mesh3D::GetTriangleIndices3D() : triangleIndices;
}

std::uint32_t FabricShape2D::GetTriangleCount3D() const
{
    return HasOwnTriangles3D() ? Mesh3D::GetTriangleCount3D() : triangleCount;
}

bool FabricShape2D::HasOwnTriangles3D() const
{
    return false;
}

Vec2 FabricShape2D::GetMesh2DPosition(std::int32_t triangle, const Vec3& weights) const
{
    return GetPointOnTriangle2D(triangle, weights);
}

} // namespace Tessaro
