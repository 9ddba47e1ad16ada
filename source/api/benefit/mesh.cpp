#include "api/benefit/mesh.h"

namespace Tessaro {

Mesh::~Mesh() = default;

void Mesh::SetMesh(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& triangleIndices)
{
    m_positions = positions;
    m_triangleIndices.clear();
    const std::size_t count = m_positions.size();
    for (std::size_t t = 0; t + 2 < triangleIndices.size(); t += 3) {
        const std::uint32_t a = triangleIndices[t];
        const std::uint32_t b = triangleIndices[t + 1];
        const std::uint32_t c = triangleIndices[t + 2];
        if (a < count && b < count && c < count) {
            m_triangleIndices.insert(m_triangleIndices.end(), {a, b, c});
        }
    }
}

Vec3 Mesh::InterpolateOnTriangle(std::uint32_t triangle, const Vec3& weights) const
{
    if (triangle >= GetTriangleCount()) {
        return Vec3();
    }
    const std::size_t base = static_cast<std::size_t>(triangle) * 3;
    return m_positions[m_triangleIndices[base]] * weights.x + m_positions[m_triangleIndices[base + 1]] * weights.y
        + m_positions[m_triangleIndices[base + 2]] * weights.z;
}

} // namespace Tessaro
