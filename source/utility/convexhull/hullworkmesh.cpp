#include "utility/convexhull/hullworkmesh.h"

namespace Tessaro {

template <typename T>
HullWorkMesh<T>::HullWorkMesh(uint64_t a, uint64_t b, uint64_t c, uint64_t d)
{
    halfEdges = {
        {b, 6, 0, 1},  {c, 9, 0, 2},  {a, 3, 0, 0},  // face 0: (b, c, a)
        {c, 2, 1, 4},  {d, 11, 1, 5}, {a, 7, 1, 3},  // face 1: (c, d, a)
        {a, 0, 2, 7},  {d, 5, 2, 8},  {b, 10, 2, 6}, // face 2: (a, d, b)
        {b, 1, 3, 10}, {d, 8, 3, 11}, {c, 4, 3, 9},  // face 3: (b, d, c)
    };
    faces.resize(4);
    for (uint64_t i = 0; i < 4; ++i) {
        faces[i].halfEdge = 3 * i;
    }
}

template <typename T>
uint64_t HullWorkMesh<T>::AddFace()
{
    if (!freeFaces.empty()) {
        const uint64_t index = freeFaces.back();
        freeFaces.pop_back();
        faces[index].farthestDistance = 0;
        return index;
    }
    faces.emplace_back();
    return faces.size() - 1;
}

template <typename T>
uint64_t HullWorkMesh<T>::AddHalfEdge()
{
    if (!freeHalfEdges.empty()) {
        const uint64_t index = freeHalfEdges.back();
        freeHalfEdges.pop_back();
        return index;
    }
    halfEdges.push_back(HullHalfEdge{});
    return halfEdges.size() - 1;
}

template <typename T>
HullIndexListPtr HullWorkMesh<T>::DisableFace(uint64_t index)
{
    HullFace<T>& face = faces[index];
    face.halfEdge = kHullNoIndex;
    freeFaces.push_back(index);
    return std::move(face.outsidePoints);
}

template <typename T>
void HullWorkMesh<T>::DisableHalfEdge(uint64_t index)
{
    halfEdges[index].endVertex = kHullNoIndex;
    freeHalfEdges.push_back(index);
}

template <typename T>
std::array<uint64_t, 3> HullWorkMesh<T>::GetFaceHalfEdges(uint64_t face) const
{
    const uint64_t first = faces[face].halfEdge;
    const uint64_t second = halfEdges[first].next;
    return {first, second, halfEdges[second].next};
}

template <typename T>
std::array<uint64_t, 3> HullWorkMesh<T>::GetFaceVertices(uint64_t face) const
{
    const std::array<uint64_t, 3> edges = GetFaceHalfEdges(face);
    return {halfEdges[edges[0]].endVertex, halfEdges[edges[1]].endVertex, halfEdges[edges[2]].endVertex};
}

template <typename T>
std::pair<uint64_t, uint64_t> HullWorkMesh<T>::GetEdgeVertices(uint64_t halfEdge) const
{
    const HullHalfEdge& edge = halfEdges[halfEdge];
    return {halfEdges[edge.opposite].endVertex, edge.endVertex};
}

template struct HullWorkMesh<float>;
template struct HullWorkMesh<double>;

} // namespace Tessaro
