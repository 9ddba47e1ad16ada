#pragma once

#include "utility/convexhull/pointcloudview.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Tessaro {

// All ones: marks a free half-edge (endVertex) or a free face (halfEdge).
inline constexpr uint64_t kHullNoIndex = ~uint64_t(0);

using HullIndexList = std::vector<uint64_t>;
using HullIndexListPtr = std::unique_ptr<HullIndexList>;

struct HullHalfEdge
{
    uint64_t endVertex = 0; // point the half-edge runs to; kHullNoIndex when free
    uint64_t opposite = 0;  // twin on the neighbouring face
    uint64_t face = 0;      // face it bounds
    uint64_t next = 0;      // next half-edge around the same face
};

template <typename T>
struct HullFace
{
    uint64_t halfEdge = kHullNoIndex; // first half-edge; kHullNoIndex when free
    HullPoint<T> normal{0, 0, 0};     // not normalised
    T offset = 0;
    T normalLengthSquared = 0;
    T farthestDistance = 0;
    uint64_t farthestPoint = 0;
    uint64_t visitedIteration = 0;
    uint8_t visible : 1 = 0;
    uint8_t queued : 1 = 0;
    uint8_t horizonMask : 3 = 0;
    HullIndexListPtr outsidePoints; // points in front of the face, never left empty

    bool IsDisabled() const { return halfEdge == kHullNoIndex; }
};

// (a − c) × (b − c), not normalised.
template <typename T>
HullPoint<T> TriangleNormal(const HullPoint<T>& a, const HullPoint<T>& b, const HullPoint<T>& c)
{
    const T ux = a.x - c.x, uy = a.y - c.y, uz = a.z - c.z;
    const T vx = b.x - c.x, vy = b.y - c.y, vz = b.z - c.z;
    return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

template <typename T>
T HullDot(const HullPoint<T>& a, const HullPoint<T>& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The solver's closed triangle mesh in half-edge form. Removed faces and
// half-edges stay in their arrays as free slots until they are reused.
template <typename T>
struct HullWorkMesh
{
    std::vector<HullFace<T>> faces;
    std::vector<HullHalfEdge> halfEdges;
    std::vector<uint64_t> freeFaces;
    std::vector<uint64_t> freeHalfEdges;

    HullWorkMesh() = default;
    // The tetrahedron on points a, b, c, d: four faces (b, c, a), (c, d, a),
    // (a, d, b), (b, d, c), without planes.
    HullWorkMesh(uint64_t a, uint64_t b, uint64_t c, uint64_t d);

    uint64_t AddFace();
    uint64_t AddHalfEdge();
    // Frees the slot and hands back the face's outside list (possibly null).
    HullIndexListPtr DisableFace(uint64_t index);
    void DisableHalfEdge(uint64_t index);

    std::array<uint64_t, 3> GetFaceHalfEdges(uint64_t face) const;
    std::array<uint64_t, 3> GetFaceVertices(uint64_t face) const;
    // (start, end): start is the end vertex of the twin.
    std::pair<uint64_t, uint64_t> GetEdgeVertices(uint64_t halfEdge) const;
};

extern template struct HullWorkMesh<float>;
extern template struct HullWorkMesh<double>;

} // namespace Tessaro
