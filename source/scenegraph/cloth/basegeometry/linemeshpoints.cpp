#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/geometry/geometry2d.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tessaro {

namespace {

// The edge direction a -> b turned by -90 degrees, normalised; (1, 0) when a
// vertex lies outside the positions.
Vec2 LineMeshPointsEdgeNormal(const std::vector<Vec2>& positions, std::uint32_t a, std::uint32_t b)
{
    if (a >= positions.size() || b >= positions.size()) {
        return Vec2(1.0f, 0.0f);
    }
    const Vec2 d = positions[a] - positions[b];
    Vec2 normal(-d.y, d.x);
    NormalizeVec2(normal);
    return normal;
}

Vec2 LineMeshPointsAt(const std::vector<Vec2>& positions, std::uint32_t vertex)
{
    return vertex < positions.size() ? positions[vertex] : Vec2(0.0f, 0.0f);
}

// The edge direction as the unit 3D vector (dx, dy, 1), of which x and y.
Vec2 LineMeshPointsWeightedDirection(const Vec2& d)
{
    const float length = std::sqrt(d.x * d.x + d.y * d.y + 1.0f);
    return Vec2(d.x / length, d.y / length);
}

} // namespace

Vec2 Line::GetMeshPointNormal(std::uint32_t k, bool clockwise, const std::shared_ptr<Line>& previous,
                              const std::shared_ptr<Line>& next, const std::vector<Vec2>& positions,
                              bool bisectAtEnds) const
{
    const std::vector<std::uint32_t>& idx = m_meshPointIndices;
    const std::size_t n = idx.size();
    Vec2 d(1.0f, 0.0f);
    if (n >= 2 && k < n) {
        const auto at = [&positions](std::uint32_t v) { return LineMeshPointsAt(positions, v); };
        const bool hasPrevious = previous && previous->m_meshPointIndices.size() >= 2;
        const bool hasNext = next && next->m_meshPointIndices.size() >= 2;
        if (k == 0 && !hasPrevious) {
            d = at(idx[1]) - at(idx[0]);
        } else if (k == n - 1 && !hasNext) {
            d = at(idx[n - 1]) - at(idx[n - 2]);
        } else {
            const std::uint32_t c = idx[k];
            const std::uint32_t f =
                k == 0 ? previous->m_meshPointIndices[previous->m_meshPointIndices.size() - 2] : idx[k - 1];
            const std::uint32_t g = k == n - 1 ? next->m_meshPointIndices[1] : idx[k + 1];
            if (!bisectAtEnds && k == 0) {
                d = at(g) - at(c);
            } else if (!bisectAtEnds && k == n - 1) {
                d = at(c) - at(f);
            } else {
                d = LineMeshPointsWeightedDirection(at(c) - at(f)) + LineMeshPointsWeightedDirection(at(g) - at(c));
            }
        }
        NormalizeVec2(d);
    }
    return clockwise ? Vec2(d.y, -d.x) : Vec2(-d.y, d.x);
}

std::uint32_t Line::FindMeshPointIndex(std::uint32_t vertex) const
{
    const auto it = std::find(m_meshPointIndices.begin(), m_meshPointIndices.end(), vertex);
    if (it == m_meshPointIndices.end()) {
        return kNoMeshPoint;
    }
    return static_cast<std::uint32_t>(it - m_meshPointIndices.begin());
}

bool Line::GetMeshSegment(std::uint32_t k, std::uint32_t& a, std::uint32_t& b) const
{
    if (static_cast<std::size_t>(k) + 1 >= m_meshPointIndices.size()) {
        return false;
    }
    a = m_meshPointIndices[k];
    b = m_meshPointIndices[k + 1];
    return true;
}

Vec2 Line::GetFirstMeshEdgeNormal(const std::vector<Vec2>& positions) const
{
    if (m_meshPointIndices.size() < 2) {
        return Vec2(1.0f, 0.0f);
    }
    return LineMeshPointsEdgeNormal(positions, m_meshPointIndices[0], m_meshPointIndices[1]);
}

Vec2 Line::GetLastMeshEdgeNormal(const std::vector<Vec2>& positions) const
{
    const std::size_t n = m_meshPointIndices.size();
    if (n < 2) {
        return Vec2(1.0f, 0.0f);
    }
    return LineMeshPointsEdgeNormal(positions, m_meshPointIndices[n - 2], m_meshPointIndices[n - 1]);
}

bool Line::IsMeshPolylineComplete(const std::vector<Vec2>& positions, const Mat3& matrix) const
{
    for (std::size_t i = 1; i < m_meshEdgeFlags.size(); ++i) {
        if (!m_meshEdgeFlags[i]) {
            return false;
        }
    }
    const Vec2 start = matrix.TransformPoint(LinePointPosition(m_startPoint));
    const Vec2 end = matrix.TransformPoint(LinePointPosition(m_endPoint));
    bool startCovered = false;
    bool endCovered = false;
    for (std::uint32_t vertex : m_meshPointIndices) {
        if (vertex >= positions.size()) {
            continue;
        }
        startCovered = startCovered || (positions[vertex] - start).Length() < 1e-5f;
        endCovered = endCovered || (positions[vertex] - end).Length() < 1e-5f;
    }
    return startCovered && endCovered;
}

void Line::GetMeshRunStartParam(const std::vector<std::uint32_t>& vertices, std::uint32_t& count, float& out) const
{
    out = -1.0f;
    const std::vector<std::uint32_t>& idx = m_meshPointIndices;
    const std::size_t n = idx.size();
    const std::size_t c = count;
    if (n < 2 || n < c) {
        return;
    }
    // The chain's vertices that the set names, in chain order, each as often
    // as the set names it.
    std::vector<std::uint32_t> run;
    for (std::uint32_t vertex : idx) {
        const auto times = std::count(vertices.begin(), vertices.end(), vertex);
        run.insert(run.end(), static_cast<std::size_t>(times), vertex);
    }
    if (run.size() != c || c == 0) {
        return;
    }
    const auto inRun = [&run](std::uint32_t vertex) { return std::find(run.begin(), run.end(), vertex) != run.end(); };
    std::size_t j = 0;
    while (j < n && !inRun(idx[j])) {
        ++j;
    }
    if (j == n || j + c > n) {
        return;
    }
    for (std::size_t i = j + 1; i < j + c; ++i) {
        if (!inRun(idx[i])) {
            return;
        }
    }
    if (j < m_meshPointParams.size()) {
        out = m_meshPointParams[j];
    }
}

void Line::ClearMeshPoints()
{
    m_meshPointIndices.clear();
    m_meshEdgeFlags.clear();
    m_springIndices.clear();
}

Vec2 Line::ComputeMeshStretch(const std::shared_ptr<Pattern>& pattern, const std::vector<Vec2>& positions) const
{
    const Vec2 none(1.0f, 1.0f);
    if (!pattern || m_meshPointIndices.size() < 2) {
        return none;
    }
    const std::vector<Vec2>& reference = pattern->GetPositions2D();
    const std::vector<std::uint32_t>& corners = pattern->GetTriangleIndices2D();
    const auto known = [&](std::uint32_t v) { return v < positions.size() && v < reference.size(); };
    double alongSum = 0.0;
    double acrossSum = 0.0;
    std::size_t counted = 0;
    for (std::size_t i = 0; i + 1 < m_meshPointIndices.size(); ++i) {
        const std::uint32_t a = m_meshPointIndices[i];
        const std::uint32_t b = m_meshPointIndices[i + 1];
        if (!known(a) || !known(b)) {
            continue;
        }
        Vec2 direction = positions[b] - positions[a];
        NormalizeVec2(direction);
        for (std::uint32_t triangle : pattern->GetTrianglesOfEdge(a, b)) {
            const std::uint32_t* t = &corners[static_cast<std::size_t>(triangle) * 3];
            if (!known(t[0]) || !known(t[1]) || !known(t[2])) {
                continue;
            }
            const std::array<Vec2, 3> now = {positions[t[0]], positions[t[1]], positions[t[2]]};
            const std::array<Vec2, 3> rest = {reference[t[0]], reference[t[1]], reference[t[2]]};
            float along = 1.0f;
            float across = 1.0f;
            // A collapsed triangle has no logarithm: it is left out.
            if (!ComputeTriangleStretch2D(now, rest, direction, along, across) || !(along > 0.0f) ||
                !(across > 0.0f)) {
                continue;
            }
            alongSum += std::log(along);
            acrossSum += std::log(across);
            ++counted;
        }
    }
    if (counted == 0) {
        return none;
    }
    return Vec2(static_cast<float>(std::exp(alongSum / static_cast<double>(counted))),
                static_cast<float>(std::exp(acrossSum / static_cast<double>(counted))));
}

} // namespace Tessaro
