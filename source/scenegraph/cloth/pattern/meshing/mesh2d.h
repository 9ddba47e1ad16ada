#pragma once

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <vector>

namespace Tessaro {

// The flat triangle mesh of a pattern piece: vertex positions in the pattern
// plane and the simulation triangles. A base of every 2D shape that carries a
// mesh.
class Mesh2D
{
public:
    Mesh2D();
    Mesh2D(const Mesh2D&) = default;
    Mesh2D& operator=(const Mesh2D&) = default;
    virtual ~Mesh2D();

    // Replaces positions and triangles (three vertex indices each); triangles
    // with an index outside the positions are dropped.
    void SetMesh2D(const std::vector<Vec2>& newPositions, const std::vector<std::uint32_t>& newTriangleIndices);

    // The triangle that contains the point and the point's weights in it. The
    // index is a hint on entry (tried first) and the result on exit: -1 when
    // no triangle contains the point within the tolerance.
    virtual void FindTriangleAtPoint(const Vec2& point, std::int32_t& triangle, Vec3& weights, float tolerance);

    // Weighted sum of the triangle's three vertices; the origin for an index
    // outside the mesh.
    Vec2 GetPointOnTriangle2D(std::int32_t triangle, const Vec3& weights) const;

    std::uint32_t GetVertexCount2D() const { return vertexCount2D; }
    std::uint32_t GetTriangleCount2D() const { return triangleCount; }
    const std::vector<Vec2>& GetPositions2D() const { return positions; }
    const std::vector<std::uint32_t>& GetTriangleIndices2D() const { return triangleIndices; }

protected:
    std::uint32_t triangleCount;
    std::vector<Vec2> positions;
    std::uint32_t vertexCount2D;
    std::vector<std::uint32_t> triangleIndices;

private:
    bool WeightsInTriangle(std::int32_t triangle, const Vec2& point, float tolerance, Vec3& weights) const;
};

} // namespace Tessaro
