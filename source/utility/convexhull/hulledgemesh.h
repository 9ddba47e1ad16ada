#pragma once

#include "utility/convexhull/hullworkmesh.h"

#include <cstdint>
#include <vector>

namespace Tessaro {

// A hull as a compact half-edge mesh with its own vertex copies and no free
// slots; every index refers to this mesh's own arrays.
template <typename T>
struct HullEdgeMesh
{
    std::vector<HullPoint<T>> vertices; // only the hull's vertices
    std::vector<uint64_t> faces;        // each face's first half-edge
    std::vector<HullHalfEdge> halfEdges;

    HullEdgeMesh() = default;
    // Keeps the order of the enabled slots; vertices in order of first use.
    HullEdgeMesh(const HullWorkMesh<T>& mesh, PointCloudView<T> cloud);
};

extern template struct HullEdgeMesh<float>;
extern template struct HullEdgeMesh<double>;

} // namespace Tessaro
