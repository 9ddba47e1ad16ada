#include "scenegraph/cloth/pattern/meshing/mesh3d.h"

namespace Tessaro {

Mesh3D::Mesh3D()
    : triangleCount3D(0)
{
}

Mesh3D::~Mesh3D() = default;

std::uint32_t Mesh3D::GetVertexCount3D() const
{
    return static_cast<std::uint32_t>(positions3D.size());
}

const std::vector<std::uint32_t>& Mesh3D::GetTriangleIndices3D() const
{
    return triangleIndices3D;
}

std::uint32_t Mesh3D::GetTriangleCount3D() const
{
    return triangleCount3D;
}

bool Mesh3D::HasOwnTriangles3D() const
{
    return true;
}

void Mesh3D::SetPositions3DFromList(const std::vector<Vec3>& positions)
{
    positions3D = positions;
}

void Mesh3D::SetPosition3D(std::uint32_t index, const Vec3& position)
{
    if (index < positions3D.size()) {
        positions3D[index] = position;
    }
}

bool Mesh3D::GetTriangleCorners3D(std::int32_t triangle, Vec3& p0, Vec3& p1, Vec3& p2) const
{
    const std::vector<std::uint32_t>& indices = GetTriangleIndices3D();
    if (triangle < 0 || static_cast<std::uint32_t>(triangle) >= GetTriangleCount3D()) {
        return false;
    }
    const std::size_t base = static_cast<std::size_t>(triangle) * 3;
    if (base + 2 >= indices.size()) {
        return false;
    }
    const std::uint32_t a = indices[base];
    const std::uint32_t b = indices[base + 1];
    const std::uint32_t c = indices[base + 2];
    if (a >= positions3D.size() || b >= positions3D.size() || c >= positions3D.size()) {
        return false;
    }
    p0 = positions3D[a];
    p1 = positions3D[b];
    p2 = positions3D[c];
    return true;
}

Vec3 Mesh3D::GetPointOnTriangle(std::int32_t triangle, const Vec3& weights) const
{
    Vec3 p0;
    Vec3 p1;
    Vec3 p2;
    if (!GetTriangleCorners3D(triangle, p0, p1, p2)) {
        return {};
    }
    return p0 * weights.x + p1 * weights.y + p2 * weights.z;
}

} // namespace Tessaro
