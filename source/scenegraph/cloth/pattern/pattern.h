#pragma once

#include "scenegraph/cloth/pattern/shape2dlist.h"
#include "scenegraph/cloth/shape2d/fabricshape2d.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/property/patterndynamicsproperties.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Tessaro {

class Arrangement;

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

    // AngleBetweenDirections of the geometry functions, kept under the
    // pattern's name.
    static float AngleBetweenDirections(float a, float b);

    // The half-symmetry flag ("bHalfSymmetric"): set while the pattern's two
    // halves are linked. With withLinked the patterns linked to this one
    // (instances and symmetric partner) take the same flag.
    bool IsHalfSymmetry() const override { return bHalfSymmetric; }
    void EnableHalfSymmetry(bool withLinked);
    void DisableHalfSymmetry(bool withLinked);

    // The triangles of the 2D mesh that have both vertices as corners.
    std::vector<std::uint32_t> GetTrianglesOfEdge(std::uint32_t a, std::uint32_t b) const;

    // The mesh vertex of an outline point: asked of the pattern's own outline
    // and then of each inner shape; all bits set when none has it.
    std::uint32_t GetMeshIndexOfPoint(const std::shared_ptr<Point>& point) const;

    // The pattern's inner shapes, holes included, in order.
    Shape2DList& GetInnerShapes() { return m_innerShapeList; }
    const Shape2DList& GetInnerShapes() const { return m_innerShapeList; }
    // Appends the pattern itself (when a shared pointer owns it) and then its
    // inner shapes.
    void CollectShapes(Shape2DList& shapes);

    // Weights that the 3D brush tools painted on the pattern's cloth
    // vertices, by vertex index; SetBrushWeight adds the vertex when absent.
    void SetBrushWeight(int vertex, float weight) { m_brushWeights[vertex] = weight; }
    const std::unordered_map<int, float>& GetBrushWeights() const { return m_brushWeights; }

    // The shape's renumbering, then each inner shape's.
    void ReindexChildren() override;

    // Placement at an arrangement point (patternarrangement.cpp): where the
    // pattern is laid around the avatar, made on first use, and the offset
    // matrix kept with it.
    std::shared_ptr<Arrangement> GetArrangement();
    const Mat4& GetArrangementOffsetMatrix() const { return m4ArrangementOffsetMatrix; }
    void SetArrangementOffsetMatrix(const Mat4& matrix) { m4ArrangementOffsetMatrix = matrix; }

    // --- Simulation switches, read by the points fixed to the mesh.
    PatternDynamicsProperties& GetDynamicsProperties() { return m_dynamicsProperties; }
    const PatternDynamicsProperties& GetDynamicsProperties() const { return m_dynamicsProperties; }
    // The pattern takes part in the simulation: active or frozen.
    bool IsSimulated() const { return m_dynamicsProperties.IsActive() || m_dynamicsProperties.IsFreeze(); }

private:
    std::shared_ptr<Arrangement> m_pArrangement;
    Mat4 m4ArrangementOffsetMatrix;
    void SetHalfSymmetry(bool halfSymmetric, bool withLinked);

    Shape2DList m_innerShapeList;
    std::unordered_map<int, float> m_brushWeights;
    bool bHalfSymmetric = false;
    // The simulation switches (read by the points fixed to the mesh).
    PatternDynamicsProperties m_dynamicsProperties;
};

} // namespace Tessaro
