#pragma once

#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class Line;
class Segment;
class Shape2D;

// One side of a sewing connection: the section of an outline that is sewn
// to a section of another. Besides its placement it keeps its link to the
// pattern mesh: the meshing boundary segments it covers and the mesh
// vertices along it, both in seam order.
class SeamLine : public ThickParametricLine
{
public:
    SeamLine();
    ~SeamLine() override;

    // Drops both styles and the two flags; the kind becomes a seam line.
    void ResetState();
    // A fresh seam line on the section of the shape's outline from (startLine,
    // ratioStart) to (endLine, ratioEnd), forward or backward along it.
    void Initialize(std::shared_ptr<Shape2D> shape, const Vec3& color, std::shared_ptr<Line> startLine,
        std::shared_ptr<Line> endLine, float ratioStart, float ratioEnd, bool direction);
    // The source's placement, styles, mesh lists and flags; nothing for an
    // empty source.
    void CopyFrom(const std::shared_ptr<SeamLine>& source, bool copyThick = true);

    // Boundary segments of the shape's meshing (not owned).
    std::vector<Segment*>& GetBoundarySegments() { return m_boundarySegments; }
    const std::vector<Segment*>& GetBoundarySegments() const { return m_boundarySegments; }
    std::vector<std::uint32_t>& GetMeshPointIndices() { return m_meshPointIndices; }
    const std::vector<std::uint32_t>& GetMeshPointIndices() const { return m_meshPointIndices; }
    bool IsMarked() const { return m_bMarked; }
    void SetMarked(bool marked) { m_bMarked = marked; }
    bool HasSharedPoints() const { return m_bSharedPoints; }
    void SetSharedPoints(bool shared) { m_bSharedPoints = shared; }

private:
    std::vector<Segment*> m_boundarySegments;
    std::vector<std::uint32_t> m_meshPointIndices;
    bool m_bMarked = false;
    bool m_bSharedPoints = false;
};

} // namespace Tessaro
