#pragma once

#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <vector>

namespace Tessaro {

// A triangle mesh of the collision and fitting library: 3D positions and
// three vertex indices per triangle. The avatar's collision meshes are of
// this kind; points placed on them remember the counts to notice a changed
// mesh.
class Mesh
{
public:
    Mesh() = default;
    virtual ~Mesh();

    // Replaces positions and triangles; a triangle with an index outside the
    // positions, or an incomplete one at the end, is dropped.
    void SetMesh(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& triangleIndices);

    std::uint32_t GetVertexCount() const { return static_cast<std::uint32_t>(m_positions.size()); }
    std::uint32_t GetTriangleCount() const { return static_cast<std::uint32_t>(m_triangleIndices.size() / 3); }
    const std::vector<Vec3>& GetPositions() const { return m_positions; }
    const std::vector<std::uint32_t>& GetTriangleIndices() const { return m_triangleIndices; }

    // w0 P[a] + w1 P[b] + w2 P[c] of the triangle; the origin for a triangle
    // outside the mesh.
    Vec3 InterpolateOnTriangle(std::uint32_t triangle, const Vec3& weights) const;

private:
    std::vector<Vec3> m_positions;
    std::vector<std::uint32_t> m_triangleIndices;
};

} // namespace Tessaro
