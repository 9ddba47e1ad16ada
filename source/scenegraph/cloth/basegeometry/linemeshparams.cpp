#include "scenegraph/cloth/basegeometry/line.h"

#include "api/benefit/deforspring.h"

#include <algorithm>

namespace Tessaro {

namespace {

constexpr float kLineMeshParamsMinLength = 1e-5f;

// Every chain vertex addresses an entry of the positions (the chain is read
// from the garment file).
template <class V>
bool LineMeshParamsChainInside(const std::vector<std::uint32_t>& chain, const std::vector<V>& positions)
{
    return std::all_of(chain.begin(), chain.end(),
        [&positions](std::uint32_t vertex) { return vertex < positions.size(); });
}

// 0, then the running length along the chain divided by the total; empty
// when the total is not above the minimum length.
template <class V>
std::vector<float> LineMeshParamsArcTable(const std::vector<std::uint32_t>& chain, const std::vector<V>& positions)
{
    std::vector<float> running;
    running.reserve(chain.size());
    float total = 0.0f;
    running.push_back(0.0f);
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        total += (positions[chain[k + 1]] - positions[chain[k]]).Length();
        running.push_back(total);
    }
    if (total <= kLineMeshParamsMinLength) {
        return {};
    }
    for (std::size_t k = 1; k < running.size(); ++k) {
        running[k] /= total;
    }
    return running;
}

} // namespace

void Line::UpdateMeshPointParams(const std::vector<Vec3>& positions3D, const std::vector<Vec2>& positions2D,
                                 const Mat3& matrix)
{
    m_meshPointParams.clear();
    m_alternateMeshPointParams.clear();
    if (m_meshPointIndices.empty()) {
        return;
    }
    if (LineMeshParamsChainInside(m_meshPointIndices, positions3D)) {
        m_meshPointParams = LineMeshParamsArcTable(m_meshPointIndices, positions3D);
    }
    if (!LineMeshParamsChainInside(m_meshPointIndices, positions2D)) {
        return;
    }
    if (IsMeshPolylineComplete(positions2D, matrix)) {
        m_alternateMeshPointParams = LineMeshParamsArcTable(m_meshPointIndices, positions2D);
        if (!m_alternateMeshPointParams.empty()) {
            return;
        }
    }
    // A chain that leaves the line (or has no length on it) is placed by the
    // line parameters of the points nearest to its vertices. The line is
    // mapped into the mesh frame here as in the along-the-line test, so that
    // both methods agree for any matrix.
    m_alternateMeshPointParams.reserve(m_meshPointIndices.size());
    for (std::uint32_t vertex : m_meshPointIndices) {
        Vec2 closest;
        float t = 0.0f;
        GetClosestPoint(positions2D[vertex], matrix, closest, t);
        m_alternateMeshPointParams.push_back(t);
    }
}

void Line::SubdivideMeshPoints(const MeshMidpointMap& midpoints)
{
    const std::size_t n = m_meshPointIndices.size();
    if (n == 0) {
        return;
    }
    std::vector<std::uint32_t> indices;
    std::vector<bool> flags(1, false);
    indices.reserve(n);
    flags.reserve(n);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const std::uint32_t a = m_meshPointIndices[k];
        const std::uint32_t b = m_meshPointIndices[k + 1];
        // A flag list shorter than the chain (an old record) counts the
        // missing edges as not on the line.
        const bool flag = k + 1 < m_meshEdgeFlags.size() && m_meshEdgeFlags[k + 1];
        indices.push_back(a);
        flags.push_back(flag);
        const auto it = midpoints.find(LineMeshEdge(std::min(a, b), std::max(a, b)));
        if (it != midpoints.end()) {
            indices.push_back(it->second);
            flags.push_back(flag);
        }
    }
    indices.push_back(m_meshPointIndices[n - 1]);
    m_meshPointIndices = std::move(indices);
    m_meshEdgeFlags = std::move(flags);
}

void Line::ApplyRubberBandK(const std::vector<Vec2>& /*positions2D*/, std::vector<DeforSpring>* springs) const
{
    if (!springs || !m_bRubberBand) {
        return;
    }
    for (std::uint32_t spring : m_springIndices) {
        if (spring < springs->size()) {
            (*springs)[spring].stiffness += m_fRubberBandK;
        }
    }
}

void Line::ApplyRubberBandRatio(const std::vector<Vec2>& positions2D, std::vector<DeforSpring>* springs) const
{
    if (!springs || !m_bRubberBand) {
        return;
    }
    // The clamp checks the edge, its vertices and its spring index and
    // skips what lies outside the arrays.
    for (std::size_t edge = 0; edge < m_springIndices.size(); ++edge) {
        ClampSpringsToRubberBand(positions2D, static_cast<std::uint32_t>(edge), m_fRubberBandRatio, springs);
    }
}

void Line::ApplyRubberBandFlag(std::vector<DeforSpring>* springs) const
{
    if (!springs || !m_bRubberBand) {
        return;
    }
    for (std::uint32_t spring : m_springIndices) {
        if (spring < springs->size()) {
            (*springs)[spring].rubberBand = 1;
        }
    }
}

} // namespace Tessaro
