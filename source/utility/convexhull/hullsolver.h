#pragma once

#include "utility/convexhull/hulledgemesh.h"
#include "utility/convexhull/hulltriangles.h"
#include "utility/convexhull/hullworkmesh.h"
#include "utility/convexhull/pointcloudview.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Tessaro {

struct HullDiagnostics
{
    // Horizons that could not be closed into a loop during the last build;
    // each one skipped a point and wrote one line to the standard error stream.
    uint64_t failedHorizons = 0;
    // Points of the last build's cloud with a coordinate that is not a finite
    // number; such a cloud is refused and gives an empty hull.
    uint64_t nonFinitePoints = 0;
};

// Free index lists kept for reuse between the steps of a build.
using IndexListPool = std::vector<HullIndexListPtr>;

// QuickHull over a 3D point cloud. A solver builds one hull at a time and may
// build any number in turn; it is used by one thread at a time.
template <typename T>
class HullSolver
{
public:
    // Builds the hull of the cloud into GetMesh(). The tolerance is relative to
    // the cloud's extent from the origin; callers usually pass 0.0001.
    void BuildHull(PointCloudView<T> cloud, T tolerance);
    const HullDiagnostics& GetDiagnostics() const { return m_diagnostics; }

    // Build and convert in one call.
    HullTriangles<T> GetHullTriangles(PointCloudView<T> points, bool reverseWinding, bool keepInputIndices,
                                      T tolerance);
    HullTriangles<T> GetHullTriangles(const std::vector<HullPoint<T>>& points, bool reverseWinding,
                                      bool keepInputIndices, T tolerance);
    HullTriangles<T> GetHullTriangles(const T* xyz, uint64_t count, bool reverseWinding, bool keepInputIndices,
                                      T tolerance);
    HullEdgeMesh<T> GetHullEdgeMesh(const T* xyz, uint64_t count, T tolerance);

    const HullWorkMesh<T>& GetMesh() const { return m_mesh; }
    PointCloudView<T> GetCloud() const { return m_cloud; }
    bool IsPlanar() const { return m_planar; }
    T GetScale() const { return m_scale; }
    T GetEpsilon() const { return m_epsilon; }
    const std::array<uint64_t, 6>& GetExtremePoints() const { return m_extremePoints; }

    // The steps of a build, on the current cloud.
    std::array<uint64_t, 6> FindExtremePoints() const;
    T ComputeScale(const std::array<uint64_t, 6>& extremes) const;
    HullWorkMesh<T> CreateInitialTetrahedron();
    void ExpandHull();
    bool AssignPointToFace(uint64_t face, uint64_t pointIndex);
    bool OrderHorizon(std::vector<uint64_t>& horizon) const;
    HullIndexListPtr TakeIndexList();
    void ReturnIndexList(HullIndexListPtr list);

private:
    const HullPoint<T>& Point(uint64_t index) const { return m_cloud.points[index]; }
    void SetFacePlane(uint64_t face, uint64_t throughVertex);
    void HandleHorizonFailure(uint64_t face, uint64_t activePoint);

    T m_epsilon = 0;
    T m_epsilonSquared = 0;
    T m_scale = 0;
    bool m_planar = false;
    std::vector<HullPoint<T>> m_planarCloud;
    PointCloudView<T> m_cloud;
    HullWorkMesh<T> m_mesh;
    std::array<uint64_t, 6> m_extremePoints{};
    HullDiagnostics m_diagnostics;
    std::vector<uint64_t> m_newFaces;
    std::vector<uint64_t> m_newHalfEdges;
    std::vector<HullIndexListPtr> m_detachedLists;
    IndexListPool m_listPool;
};

extern template class HullSolver<float>;
extern template class HullSolver<double>;

} // namespace Tessaro
