#pragma once

#include "utility/convexhull/hullworkmesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

// A hull as a flat triangle list, three indices per triangle, over either the
// caller's points or a compact copy of the hull's vertices.
template <typename T>
struct HullTriangles
{
    // Compact vertex copy; null when the caller asked for input indices.
    std::unique_ptr<std::vector<HullPoint<T>>> ownVertices;
    // The points that `indices` refer to: the caller's cloud or *ownVertices.
    PointCloudView<T> vertices;
    std::vector<uint64_t> indices;

    HullTriangles() = default;
    // Walks the enabled faces depth first from the lowest one. Without
    // reverseWinding every triangle runs counter-clockwise seen from outside.
    HullTriangles(const HullWorkMesh<T>& mesh, PointCloudView<T> cloud, bool reverseWinding, bool keepInputIndices);
};

extern template struct HullTriangles<float>;
extern template struct HullTriangles<double>;

} // namespace Tessaro
