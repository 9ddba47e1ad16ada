#include "scenegraph/cloth/pattern/meshing/mesh2d.h"

#include "scenegraph/geometry/geometry2d.h"

namespace Tessaro {

Mesh2D::Mesh2D()
    : triangleCount(0)
    , vertexCount2D(0)
{
}

Mesh2D::~Mesh2D() = default;

void Mesh2D::SetMesh2D(const std::vector<Vec2>& newPositions, const std::vector<std::uint32_t>& newTriangleIndices)
{
    positions = newPositions;
    vertexCount2D = static_cast<std::uint32_t>(positions.size());
    triangleIndices.clear();
    for (std::size_t t = 0; t + 2 < newTriangleIndices.size(); t += 3) {
        const std::uint32_t a = newTriangleIndices[t];
        const std::uint32_t b = newTriangleIndices[t + 1];
        const std::uint32_t c = newTriangleIndices[t + 2];
        if (a < vertexCount2D && b < vertexCount2D && c < vertexCount2D) {
            triangleIndices.insert(triangleIndices.end(), {a, b, c});
        }
    }
    triangleCount = static_cast<std::uint32_t>(triangleIndices.size() / 3);
}

bool Mesh2D::WeightsInTriangle(std::int32_t triangle, const Vec2& point, float tolerance, Vec3& weights) const
{
    if (triangle < 0 || static_cast<std::uint32_t>(triangle) >= triangleCount) {
        return false;
    }
    const std::size_t base = static_cast<std::size_t>(triangle) * 3;
    Vec3 w;
    if (!ComputeBarycentricClamped2D(positions[triangleIndices[base]], positions[triangleIndices[base + 1]],
            positions[triangleIndices[base + 2]], point, tolerance, w)) {
        return false;
    }
    if (w.x < 0.0f || w.y < 0.0f || w.z < 0.0f) {
        return false;
    }
    weights = w;
    return true;
}

void Mesh2D::FindTriangleAtPoint(const Vec2& point, std::int32_t& triangle, Vec3& weights, float tolerance)
{
    if (WeightsInTriangle(triangle, point, tolerance, weights)) {
        return;
    }
    for (std::uint32_t t = 0; t < triangleCount; ++t) {
        if (WeightsInTriangle(static_cast<std::int32_t>(t), point, tolerance, weights)) {
            triangle = static_cast<std::int32_t>(t);
            return;
        }
    }
    triangle = -1;
}

Vec2 Mesh2D::GetPointOnTriangle2D(std::int32_t triangle, const Vec3& weights) const
{
    if (triangle < 0 || static_cast<std::uint32_t>(triangle) >= triangleCount) {
        return {};
    }
    const std::size_t base = static_cast<std::size_t>(triangle) * 3;
    return positions[triangleIndices[base]] * weights.x + positions[triangleIndices[base + 1]] * weights.y
        + positions[triangleIndices[base + 2]] * weights.z;
}

} // namespace Tessaro
