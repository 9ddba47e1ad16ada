#pragma once

#include "scenegraph/cloth/pattern/meshing/mesh2d.h"
#include "scenegraph/cloth/pattern/meshing/mesh3d.h"
#include "scenegraph/cloth/shape2d/shape2d.h"

#include <memory>

namespace Tessaro {

class MatShape;

// A 2D shape cut from a fabric: the base of patterns, graphic overlays and
// button styles. Its 2D and 3D meshes share the 2D mesh's triangles unless a
// kind keeps 3D triangles of its own.
class FabricShape2D : public Shape2D, public Mesh2D, public Mesh3D
{
public:
    FabricShape2D();
    ~FabricShape2D() override;

    // The 3D mesh follows the 2D mesh's topology.
    std::uint32_t GetVertexCount3D() const override;
    const std::vector<std::uint32_t>& GetTriangleIndices3D() const override;
    std::uint32_t GetTriangleCount3D() const override;
    bool HasOwnTriangles3D() const override;

    // The point of the 2D mesh at the triangle and weights.
    Vec2 GetMesh2DPosition(std::int32_t triangle, const Vec3& weights) const;

    // The render mesh built for the shape; empty when none was built or it
    // is gone (the 3D scene owns it).
    std::shared_ptr<MatShape> GetMatShape() const { return wpMatShape.lock(); }
    void SetMatShape(const std::shared_ptr<MatShape>& shape) { wpMatShape = shape; }

protected:
    std::weak_ptr<MatShape> wpMatShape;
};

} // namespace Tessaro
