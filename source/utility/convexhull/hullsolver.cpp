#include "utility/convexhull/hullsolver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <utility>

namespace Tessaro {

namespace {

template <typename T>
T SquaredDistance(const HullPoint<T>& a, const HullPoint<T>& b)
{
    const T dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

template <typename T>
bool SamePoint(const HullPoint<T>& a, const HullPoint<T>& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

template <typename T>
bool IsFinitePoint(const HullPoint<T>& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

} // namespace

template <typename T>
void HullSolver<T>::BuildHull(PointCloudView<T> cloud, T tolerance)
{
    if (cloud.count == 0) {
        m_mesh = HullWorkMesh<T>();
        return;
    }

    // A coordinate that is not a finite number would give planes of NaN; the
    // cloud is refused as a whole and gives an empty hull.
    uint64_t nonFinite = 0;
    for (uint64_t i = 0; i < cloud.count; ++i) {
        if (!IsFinitePoint(cloud[i])) {
            ++nonFinite;
        }
    }
    if (nonFinite > 0) {
        std::fputs("Hull input holds a coordinate that is not a finite number.\n", stderr);
        m_mesh = HullWorkMesh<T>();
        m_cloud = cloud;
        m_planar = false;
        m_diagnostics = HullDiagnostics{0, nonFinite};
        return;
    }

    m_cloud = cloud;
    m_extremePoints = FindExtremePoints();
    m_scale = ComputeScale(m_extremePoints);
    m_diagnostics = HullDiagnostics{};
    m_planar = false;
    m_epsilon = tolerance * m_scale;
    m_epsilonSquared = m_epsilon * m_epsilon;

    m_mesh = CreateInitialTetrahedron();
    ExpandHull();

    if (m_planar) {
        // The extra point lifted the flat cloud into a solid; the first input
        // point takes its place in the result.
        const uint64_t extraPoint = m_planarCloud.size() - 1;
        for (HullHalfEdge& edge : m_mesh.halfEdges) {
            if (edge.endVertex == extraPoint) {
                edge.endVertex = 0;
            }
        }
        m_cloud = cloud;
        m_planarCloud.clear();
        m_planarCloud.shrink_to_fit();
    }
}

template <typename T>
HullTriangles<T> HullSolver<T>::GetHullTriangles(PointCloudView<T> points, bool reverseWinding,
                                                 bool keepInputIndices, T tolerance)
{
    BuildHull(points, tolerance);
    return HullTriangles<T>(m_mesh, m_cloud, reverseWinding, keepInputIndices);
}

template <typename T>
HullTriangles<T> HullSolver<T>::GetHullTriangles(const std::vector<HullPoint<T>>& points, bool reverseWinding,
                                                 bool keepInputIndices, T tolerance)
{
    return GetHullTriangles(PointCloudView<T>(points.data(), points.size()), reverseWinding, keepInputIndices,
                            tolerance);
}

template <typename T>
HullTriangles<T> HullSolver<T>::GetHullTriangles(const T* xyz, uint64_t count, bool reverseWinding,
                                                 bool keepInputIndices, T tolerance)
{
    return GetHullTriangles(PointCloudView<T>(xyz, count), reverseWinding, keepInputIndices, tolerance);
}

template <typename T>
HullEdgeMesh<T> HullSolver<T>::GetHullEdgeMesh(const T* xyz, uint64_t count, T tolerance)
{
    BuildHull(PointCloudView<T>(xyz, count), tolerance);
    return HullEdgeMesh<T>(m_mesh, m_cloud);
}

template <typename T>
std::array<uint64_t, 6> HullSolver<T>::FindExtremePoints() const
{
    std::array<uint64_t, 6> extremes{};
    const HullPoint<T>& first = Point(0);
    T largest[3] = {first.x, first.y, first.z};
    T smallest[3] = {first.x, first.y, first.z};
    for (uint64_t i = 1; i < m_cloud.count; ++i) {
        const HullPoint<T>& p = Point(i);
        const T coordinates[3] = {p.x, p.y, p.z};
        for (int axis = 0; axis < 3; ++axis) {
            if (coordinates[axis] > largest[axis]) {
                largest[axis] = coordinates[axis];
                extremes[2 * axis] = i;
            } else if (coordinates[axis] < smallest[axis]) {
                smallest[axis] = coordinates[axis];
                extremes[2 * axis + 1] = i;
            }
        }
    }
    return extremes;
}

template <typename T>
T HullSolver<T>::ComputeScale(const std::array<uint64_t, 6>& extremes) const
{
    T scale = 0;
    const T values[6] = {Point(extremes[0]).x, Point(extremes[1]).x, Point(extremes[2]).y,
                         Point(extremes[3]).y, Point(extremes[4]).z, Point(extremes[5]).z};
    for (T value : values) {
        const T magnitude = std::abs(value);
        if (magnitude > scale) {
            scale = magnitude;
        }
    }
    return scale;
}

template <typename T>
void HullSolver<T>::SetFacePlane(uint64_t face, uint64_t throughVertex)
{
    HullFace<T>& f = m_mesh.faces[face];
    const std::array<uint64_t, 3> corners = m_mesh.GetFaceVertices(face);
    f.normal = TriangleNormal(Point(corners[0]), Point(corners[1]), Point(corners[2]));
    f.offset = -HullDot(f.normal, Point(throughVertex));
    f.normalLengthSquared = HullDot(f.normal, f.normal);
}

template <typename T>
HullWorkMesh<T> HullSolver<T>::CreateInitialTetrahedron()
{
    const uint64_t n = m_cloud.count;

    if (n <= 4) {
        uint64_t a = 0;
        uint64_t b = std::min<uint64_t>(1, n - 1);
        const uint64_t c = std::min<uint64_t>(2, n - 1);
        const uint64_t d = std::min<uint64_t>(3, n - 1);
        const HullPoint<T> normal = TriangleNormal(Point(a), Point(b), Point(c));
        const T offset = -HullDot(normal, Point(a));
        if (HullDot(normal, Point(d)) + offset >= 0) {
            std::swap(a, b);
        }
        return HullWorkMesh<T>(a, b, c, d);
    }

    // The most distant pair among the extreme points.
    T best = m_epsilonSquared;
    uint64_t first = 0;
    uint64_t second = 0;
    for (int i = 0; i < 6; ++i) {
        for (int j = i + 1; j < 6; ++j) {
            const T d = SquaredDistance(Point(m_extremePoints[i]), Point(m_extremePoints[j]));
            if (d > best) {
                best = d;
                first = m_extremePoints[i];
                second = m_extremePoints[j];
            }
        }
    }
    if (best == m_epsilonSquared) {
        return HullWorkMesh<T>(0, 1, 2, 3);
    }

    // The point farthest from the line through first and second.
    const HullPoint<T> p0 = Point(first);
    const HullPoint<T> dir{Point(second).x - p0.x, Point(second).y - p0.y, Point(second).z - p0.z};
    const T dirLengthSquared = HullDot(dir, dir);
    best = m_epsilonSquared;
    uint64_t third = 0;
    for (uint64_t i = 0; i < n; ++i) {
        const HullPoint<T>& p = Point(i);
        const HullPoint<T> s{p.x - p0.x, p.y - p0.y, p.z - p0.z};
        const T along = HullDot(s, dir);
        const T d = HullDot(s, s) - along * along / dirLengthSquared;
        if (d > best) {
            best = d;
            third = i;
        }
    }
    if (best == m_epsilonSquared) {
        // All points lie on one line: a flat mesh that is never expanded.
        third = first;
        for (uint64_t i = 0; i < n; ++i) {
            if (!SamePoint(Point(i), Point(first)) && !SamePoint(Point(i), Point(second))) {
                third = i;
                break;
            }
        }
        uint64_t fourth = first;
        for (uint64_t i = 0; i < n; ++i) {
            if (!SamePoint(Point(i), Point(first)) && !SamePoint(Point(i), Point(second))
                && !SamePoint(Point(i), Point(third))) {
                fourth = i;
                break;
            }
        }
        return HullWorkMesh<T>(first, second, third, fourth);
    }

    // The point farthest from the base plane (unnormalised distance).
    const HullPoint<T> baseNormal = TriangleNormal(Point(first), Point(second), Point(third));
    const T baseOffset = -HullDot(baseNormal, Point(first));
    T bestPlane = m_epsilon;
    uint64_t fourth = 0;
    for (uint64_t i = 0; i < n; ++i) {
        const T d = std::abs(HullDot(baseNormal, Point(i)) + baseOffset);
        if (d > bestPlane) {
            bestPlane = d;
            fourth = i;
        }
    }
    if (bestPlane == m_epsilon) {
        // A flat cloud: lift it with an extra point above the base plane.
        m_planar = true;
        const HullPoint<T> lift = TriangleNormal(Point(second), Point(third), Point(first));
        m_planarCloud.assign(m_cloud.points, m_cloud.points + n);
        const HullPoint<T>& origin = m_cloud.points[0];
        m_planarCloud.push_back({lift.x + origin.x, lift.y + origin.y, lift.z + origin.z});
        fourth = n;
        m_cloud = PointCloudView<T>(m_planarCloud.data(), m_planarCloud.size());
    }

    if (HullDot(baseNormal, Point(fourth)) + baseOffset >= 0) {
        std::swap(first, second);
    }

    // m_mesh is built in place so that the plane and assignment helpers can
    // reach it; the caller takes it over.
    m_mesh = HullWorkMesh<T>(first, second, third, fourth);
    for (uint64_t face = 0; face < 4; ++face) {
        SetFacePlane(face, m_mesh.GetFaceVertices(face)[0]);
    }
    for (uint64_t i = 0; i < n; ++i) {
        for (uint64_t face = 0; face < 4; ++face) {
            if (AssignPointToFace(face, i)) {
                break;
            }
        }
    }
    return std::move(m_mesh);
}

template <typename T>
bool HullSolver<T>::AssignPointToFace(uint64_t face, uint64_t pointIndex)
{
    HullFace<T>& f = m_mesh.faces[face];
    const T d = HullDot(f.normal, Point(pointIndex)) + f.offset;
    if (!(d > 0 && d * d > m_epsilonSquared * f.normalLengthSquared)) {
        return false;
    }
    if (!f.outsidePoints) {
        f.outsidePoints = TakeIndexList();
    }
    f.outsidePoints->push_back(pointIndex);
    if (d > f.farthestDistance) {
        f.farthestDistance = d;
        f.farthestPoint = pointIndex;
    }
    return true;
}

template <typename T>
bool HullSolver<T>::OrderHorizon(std::vector<uint64_t>& horizon) const
{
    if (horizon.empty()) {
        return false;
    }
    const uint64_t m = horizon.size();
    for (uint64_t i = 1; i < m; ++i) {
        const uint64_t previousEnd = m_mesh.halfEdges[horizon[i - 1]].endVertex;
        uint64_t j = i;
        while (j < m && m_mesh.GetEdgeVertices(horizon[j]).first != previousEnd) {
            ++j;
        }
        if (j == m) {
            return false;
        }
        std::swap(horizon[i], horizon[j]);
    }
    return true;
}

template <typename T>
HullIndexListPtr HullSolver<T>::TakeIndexList()
{
    if (m_listPool.empty()) {
        return std::make_unique<HullIndexList>();
    }
    HullIndexListPtr list = std::move(m_listPool.back());
    m_listPool.pop_back();
    list->clear();
    return list;
}

template <typename T>
void HullSolver<T>::ReturnIndexList(HullIndexListPtr list)
{
    if (!list) {
        return;
    }
    // Large lists of the first steps are not kept.
    if (list->capacity() > 128 * (list->size() + 1)) {
        return;
    }
    m_listPool.push_back(std::move(list));
}

template <typename T>
void HullSolver<T>::HandleHorizonFailure(uint64_t face, uint64_t activePoint)
{
    ++m_diagnostics.failedHorizons;
    std::fputs("Failed to solve horizon edge.\n", stderr);
    HullFace<T>& f = m_mesh.faces[face];
    HullIndexList& list = *f.outsidePoints;
    const auto found = std::find(list.begin(), list.end(), activePoint);
    if (found != list.end()) {
        list.erase(found);
    }
    if (list.empty()) {
        ReturnIndexList(std::move(f.outsidePoints));
    }
}

template <typename T>
void HullSolver<T>::ExpandHull()
{
    std::deque<uint64_t> queue;
    for (uint64_t face = 0; face < 4 && face < m_mesh.faces.size(); ++face) {
        if (m_mesh.faces[face].outsidePoints) {
            queue.push_back(face);
            m_mesh.faces[face].queued = 1;
        }
    }

    std::vector<uint64_t> horizon;
    std::vector<uint64_t> visibleFaces;
    std::vector<std::pair<uint64_t, uint64_t>> stack;
    uint64_t iteration = 0;

    // Every processed step takes its active point out of all outside lists
    // for good, so there are at most as many processed steps as points; the
    // limit only guards against a mesh made inconsistent by rounding.
    const uint64_t stepLimit = m_cloud.count + 1;
    uint64_t processedSteps = 0;

    while (!queue.empty()) {
        iteration = (iteration == kHullNoIndex - 1) ? 0 : iteration + 1;
        const uint64_t current = queue.front();
        queue.pop_front();
        m_mesh.faces[current].queued = 0;
        if (!m_mesh.faces[current].outsidePoints || m_mesh.faces[current].IsDisabled()) {
            continue;
        }
        if (++processedSteps > stepLimit) {
            break;
        }

        const uint64_t active = m_mesh.faces[current].farthestPoint;
        const HullPoint<T> activePosition = Point(active);

        // Faces visible from the active point, found by an explicit depth-first
        // walk; the edges where it meets invisible faces form the horizon.
        horizon.clear();
        visibleFaces.clear();
        stack.clear();
        stack.emplace_back(current, kHullNoIndex);
        while (!stack.empty()) {
            const auto [faceIndex, entered] = stack.back();
            stack.pop_back();
            HullFace<T>& face = m_mesh.faces[faceIndex];
            if (face.visitedIteration != iteration) {
                face.visitedIteration = iteration;
                const T d = HullDot(face.normal, activePosition) + face.offset;
                if (d > 0) {
                    face.visible = 1;
                    face.horizonMask = 0;
                    visibleFaces.push_back(faceIndex);
                    for (uint64_t edge : m_mesh.GetFaceHalfEdges(faceIndex)) {
                        const uint64_t twin = m_mesh.halfEdges[edge].opposite;
                        if (twin != entered) {
                            stack.emplace_back(m_mesh.halfEdges[twin].face, edge);
                        }
                    }
                    continue;
                }
            } else if (face.visible) {
                continue;
            }
            face.visible = 0;
            if (entered == kHullNoIndex) {
                continue; // the queued face itself is not visible: no horizon
            }
            horizon.push_back(entered);
            const uint64_t owner = m_mesh.halfEdges[entered].face;
            const std::array<uint64_t, 3> ownerEdges = m_mesh.GetFaceHalfEdges(owner);
            for (uint8_t j = 0; j < 3; ++j) {
                if (ownerEdges[j] == entered) {
                    m_mesh.faces[owner].horizonMask |= static_cast<uint8_t>(1u << j);
                }
            }
        }

        if (!OrderHorizon(horizon)) {
            HandleHorizonFailure(current, active);
            continue;
        }

        m_newFaces.clear();
        m_newHalfEdges.clear();
        m_detachedLists.clear();

        // Recycle the visible faces' inner half-edges for the new fan.
        const uint64_t horizonLength = horizon.size();
        const uint64_t neededEdges = 2 * horizonLength;
        uint64_t taken = 0;
        for (uint64_t visible : visibleFaces) {
            const std::array<uint64_t, 3> edges = m_mesh.GetFaceHalfEdges(visible);
            const uint8_t mask = m_mesh.faces[visible].horizonMask;
            for (uint8_t j = 0; j < 3; ++j) {
                if (mask & (1u << j)) {
                    continue;
                }
                if (taken < neededEdges) {
                    m_newHalfEdges.push_back(edges[j]);
                    ++taken;
                } else {
                    m_mesh.DisableHalfEdge(edges[j]);
                }
            }
            HullIndexListPtr list = m_mesh.DisableFace(visible);
            if (list) {
                m_detachedLists.push_back(std::move(list));
            }
        }
        while (taken < neededEdges) {
            m_newHalfEdges.push_back(m_mesh.AddHalfEdge());
            ++taken;
        }

        // A fan of new faces from the active point to the horizon.
        for (uint64_t i = 0; i < horizonLength; ++i) {
            const uint64_t ab = horizon[i];
            const auto [a, b] = m_mesh.GetEdgeVertices(ab);
            const uint64_t f = m_mesh.AddFace();
            m_newFaces.push_back(f);
            const uint64_t ca = m_newHalfEdges[2 * i];
            const uint64_t bc = m_newHalfEdges[2 * i + 1];
            std::vector<HullHalfEdge>& edges = m_mesh.halfEdges;
            edges[ab].next = bc;
            edges[bc].next = ca;
            edges[ca].next = ab;
            edges[ab].face = f;
            edges[bc].face = f;
            edges[ca].face = f;
            edges[ca].endVertex = a;
            edges[bc].endVertex = active;
            edges[ca].opposite = m_newHalfEdges[i > 0 ? 2 * i - 1 : neededEdges - 1];
            edges[bc].opposite = m_newHalfEdges[(2 * i + 2) % neededEdges];

            HullFace<T>& face = m_mesh.faces[f];
            face.halfEdge = ab;
            face.normal = TriangleNormal(Point(a), Point(b), activePosition);
            face.offset = -HullDot(face.normal, activePosition);
            face.normalLengthSquared = HullDot(face.normal, face.normal);
        }

        // Points of the removed faces go to the first new face that accepts
        // them; the rest lie inside and are dropped.
        for (HullIndexListPtr& list : m_detachedLists) {
            for (uint64_t point : *list) {
                if (point == active) {
                    continue;
                }
                for (uint64_t f : m_newFaces) {
                    if (AssignPointToFace(f, point)) {
                        break;
                    }
                }
            }
            ReturnIndexList(std::move(list));
        }
        m_detachedLists.clear();

        for (uint64_t f : m_newFaces) {
            HullFace<T>& face = m_mesh.faces[f];
            if (face.outsidePoints && !face.queued) {
                queue.push_back(f);
                face.queued = 1;
            }
        }
    }

    m_listPool.clear();
    m_listPool.shrink_to_fit();
}

template class HullSolver<float>;
template class HullSolver<double>;

} // namespace Tessaro
