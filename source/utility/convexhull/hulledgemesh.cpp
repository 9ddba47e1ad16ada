#include "utility/convexhull/hulledgemesh.h"

namespace Tessaro {

namespace {

// Maps of old to new indices, kept dense: every key is an index into an array
// of known size. A key that was never mapped gives 0.
class IndexMap
{
public:
    explicit IndexMap(uint64_t size)
        : m_values(size, kHullNoIndex)
    {
    }
    bool Contains(uint64_t key) const { return key < m_values.size() && m_values[key] != kHullNoIndex; }
    void Set(uint64_t key, uint64_t value) { m_values[key] = value; }
    uint64_t Get(uint64_t key) const { return Contains(key) ? m_values[key] : 0; }

private:
    std::vector<uint64_t> m_values;
};

} // namespace

template <typename T>
HullEdgeMesh<T>::HullEdgeMesh(const HullWorkMesh<T>& mesh, PointCloudView<T> cloud)
{
    IndexMap faceMap(mesh.faces.size());
    IndexMap halfEdgeMap(mesh.halfEdges.size());
    IndexMap vertexMap(cloud.count);

    faces.reserve(mesh.faces.size());
    halfEdges.reserve(mesh.halfEdges.size());
    for (uint64_t i = 0; i < mesh.faces.size(); ++i) {
        if (mesh.faces[i].IsDisabled()) {
            continue;
        }
        faces.push_back(mesh.faces[i].halfEdge);
        faceMap.Set(i, faces.size() - 1);
        for (uint64_t edge : mesh.GetFaceHalfEdges(i)) {
            const uint64_t vertex = mesh.halfEdges[edge].endVertex;
            if (vertex < cloud.count && !vertexMap.Contains(vertex)) {
                vertices.push_back(cloud[vertex]);
                vertexMap.Set(vertex, vertices.size() - 1);
            }
        }
    }

    for (uint64_t i = 0; i < mesh.halfEdges.size(); ++i) {
        if (mesh.halfEdges[i].endVertex == kHullNoIndex) {
            continue;
        }
        halfEdges.push_back(mesh.halfEdges[i]);
        halfEdgeMap.Set(i, halfEdges.size() - 1);
    }

    for (uint64_t& face : faces) {
        face = halfEdgeMap.Get(face);
    }
    for (HullHalfEdge& edge : halfEdges) {
        edge.face = faceMap.Get(edge.face);
        edge.opposite = halfEdgeMap.Get(edge.opposite);
        edge.next = halfEdgeMap.Get(edge.next);
        edge.endVertex = vertexMap.Get(edge.endVertex);
    }
}

template struct HullEdgeMesh<float>;
template struct HullEdgeMesh<double>;

} // namespace Tessaro
