#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/avatar/avatarmanager.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/controller/clothspringrecord.h"
#include "scenegraph/geometry/cubicbezier.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/library.h"
#include "utility/tsassert.h"

#include <limits>

namespace Tessaro {

namespace {

// Maps the point to the mesh position of the vertex unless the point is
// mapped already or the vertex lies outside the positions (a point without a
// mesh vertex is all bits set).
void LineMeshRebuildMapVertex(LinePointPositionMap& map, const std::shared_ptr<Point>& point,
    const std::vector<Vec2>& positions, std::uint32_t vertex)
{
    if (point && vertex < positions.size()) {
        map.emplace(point, positions[vertex]);
    }
}

} // namespace

std::uint32_t Line::GetMeshPointNearSample(float t, const std::vector<Vec2>& positions, const Mat3& matrix) const
{
    // A line treated as its chord has no samples to look at.
    if (!IsCurved()) {
        return 0;
    }
    TS_ASSERT_RECOVER(!m_meshPointIndices.empty(), return 0);
    const std::size_t sample = GetSampleSegmentIndex(t);
    TS_ASSERT_RECOVER(sample < m_curvePoints.size() && m_curvePoints[sample], return 0);
    const Vec2 q = matrix.TransformPoint(m_curvePoints[sample]->GetLocalPosition());
    std::uint32_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k < m_meshPointIndices.size(); ++k) {
        const std::uint32_t vertex = m_meshPointIndices[k];
        if (vertex >= positions.size()) {
            continue;
        }
        const float distance = (positions[vertex] - q).Length();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint32_t>(k);
        }
    }
    return best;
}

void Line::CollectPointPositionsFromMesh(std::shared_ptr<Pattern> pattern, const std::vector<Vec2>& positions,
    LinePointPositionMap& map, const std::vector<std::vector<std::uint32_t>>& vertexTriangles, bool& isLastLine) const
{
    (void)vertexTriangles;
    const std::vector<std::uint32_t>& idx = m_meshPointIndices;
    const std::size_t n = idx.size();
    if (n < 2 || !pattern) {
        return;
    }
    LineMeshRebuildMapVertex(map, m_startPoint, positions, pattern->GetMeshIndexOfPoint(m_startPoint));

    if (GetLineType() == kBezier) {
        std::vector<Vec2> chain;
        for (std::uint32_t vertex : idx) {
            if (vertex < positions.size()) {
                chain.push_back(positions[vertex]);
            }
        }
        Vec2 fitted[4];
        TS_ASSERT_RECOVER(chain.size() == n && m_controlPoints.size() >= 2, (void)0);
        if (chain.size() == n && FitCubicBezier2D(chain, fitted)) {
            for (std::size_t i = 0; i < 2 && i < m_controlPoints.size(); ++i) {
                if (m_controlPoints[i]) {
                    map.emplace(m_controlPoints[i], fitted[i + 1]);
                }
            }
        }
    } else {
        const std::size_t count = GetControlPointCount();
        for (std::size_t i = 0; i < count && i < m_controlPoints.size(); ++i) {
            const std::shared_ptr<Point>& point = m_controlPoints[i];
            if (!point) {
                continue;
            }
            // The anchor comes from the file; it must name a chain segment.
            const std::size_t segment = point->GetMeshAnchorSegment();
            // (A recovery of continue inside TS_ASSERT_RECOVER would only leave
            // the macro's own loop.)
            if (segment + 1 >= n || idx[segment] >= positions.size() || idx[segment + 1] >= positions.size()) {
                tsAssertRecovered("mesh anchor inside the chain and the positions", __FILE__, __LINE__);
                continue;
            }
            const std::uint32_t a = idx[segment];
            const std::uint32_t b = idx[segment + 1];
            map.emplace(point, PointOnEquilateralTriangle2D(positions[a], positions[b], point->GetMeshAnchorWeights()));
        }
    }

    if (isLastLine) {
        LineMeshRebuildMapVertex(map, m_endPoint, positions, pattern->GetMeshIndexOfPoint(m_endPoint));
    }
}

void Line::ResetRubberBandSprings(std::vector<ClothSpringRecord>& records) const
{
    if (!m_bRubberBand) {
        return;
    }
    // Spring indices are read from the garment file: those past the records
    // name no spring.
    for (std::uint32_t spring : m_springIndices) {
        if (spring >= records.size()) {
            continue;
        }
        records[spring].addedStiffness = 0.0f;
        records[spring].restLengthCap = std::numeric_limits<float>::max();
    }
}

bool Line::IsValidAvatarTape() const
{
    if (m_iAvatarTapeIndex < 0) {
        return false;
    }
    AvatarManager* manager = Library::GetInstance()->GetAvatarManager();
    if (!manager) {
        return false;
    }
    std::vector<std::shared_ptr<Measure>> measures;
    manager->GetAllMeasures(measures);
    return IsValidAvatarTape(measures);
}

} // namespace Tessaro
