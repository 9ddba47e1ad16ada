#pragma once

#include "scenegraph/cloth/shape2d/fabricshape2d.h"
#include "scenegraph/geometry/mat4.h"

namespace Tessaro {

// A garment piece: a closed 2D outline with everything it carries into the
// 2D editor, the simulation and the saved garment.
class Pattern : public FabricShape2D
{
public:
    Pattern();
    ~Pattern() override;

    // The rigid matrix from world coordinates into the frame of 3D mesh
    // triangle t at weights w (TriangleFrameInverse); identity for a triangle
    // outside the mesh.
    Mat4 GetTriangleFrameInverse3D(std::int32_t triangle, const Vec3& weights) const;
};

} // namespace Tessaro
