#pragma once

#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <vector>

namespace Tessaro {

// The 3D shape of a pattern piece: one 3D position per vertex and, for shapes
// with a 3D topology of their own, their own triangles. An ordinary pattern
// uses its 2D mesh's triangles.
class Mesh3D
{
public:
    Mesh3D();
    Mesh3D(const Mesh3D&) = default;
    Mesh3D& operator=(const Mesh3D&) = default;
    virtual ~Mesh3D();

    virtual std::uint32_t GetVertexCount3D() const;
    virtual const std::vector<std::uint32_t>& GetTriangleIndices3D() const;
    virtual std::uint32_t GetTriangleCount3D() const;
    virtual bool HasOwnTriangles3D() const;

    const std::vector<Vec3>& GetPositions3D() const { return positions3D; }
    void SetPositions3DFromList(const std::vector<Vec3>& positions);
    // Writes the position when the index is below the count.
    void SetPosition3D(std::uint32_t index, const Vec3& position);

    // w0 P[a] + w1 P[b] + w2 P[c] of triangle t; the origin for a triangle or
    // vertex outside the mesh.
    Vec3 GetPointOnTriangle(std::int32_t triangle, const Vec3& weights) const;
    // The three corners of triangle t; false when it is outside the mesh.
    bool GetTriangleCorners3D(std::int32_t triangle, Vec3& p0, Vec3& p1, Vec3& p2) const;

protected:
    std::vector<std::uint32_t> triangleIndices3D;
    std::vector<Vec3> positions3D;
    std::uint32_t triangleCount3D;
};

} // namespace Tessaro
