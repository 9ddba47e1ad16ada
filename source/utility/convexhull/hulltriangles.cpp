#include "utility/convexhull/hulltriangles.h"


namespace Tessaro {

template <typename T>
HullTriangles<T>::HullTriangles(const HullWorkMesh<T>& mesh, PointCloudView<T> cloud, bool reverseWinding,
                                bool keepInputIndices)
{
    // Old to new vertex index, dense over the cloud; kHullNoIndex when unmapped.
    std::vector<uint64_t> newIndex;
    if (!keepInputIndices) {
        ownVertices = std::make_unique<std::vector<HullPoint<T>>>();
    }

    uint64_t firstFace = kHullNoIndex;
    for (uint64_t i = 0; i < mesh.faces.size(); ++i) {
        if (!mesh.faces[i].IsDisabled()) {
            firstFace = i;
            break;
        }
    }
    if (firstFace == kHullNoIndex) {
        return;
    }
    if (!keepInputIndices) {
        newIndex.assign(cloud.count, kHullNoIndex);
    }

    // Each face is processed once and pushes at most three neighbours, so the
    // walk ends after at most 3 × faces + 1 pops.
    std::vector<bool> processed(mesh.faces.size(), false);
    std::vector<uint64_t> stack{firstFace};
    while (!stack.empty()) {
        const uint64_t face = stack.back();
        stack.pop_back();
        if (processed[face]) {
            continue;
        }
        processed[face] = true;
        const std::array<uint64_t, 3> edges = mesh.GetFaceHalfEdges(face);
        for (uint64_t edge : edges) {
            const uint64_t neighbour = mesh.halfEdges[mesh.halfEdges[edge].opposite].face;
            if (!processed[neighbour] && !mesh.faces[neighbour].IsDisabled()) {
                stack.push_back(neighbour);
            }
        }
        std::array<uint64_t, 3> corners = mesh.GetFaceVertices(face);
        if (!keepInputIndices) {
            for (uint64_t& corner : corners) {
                if (newIndex[corner] == kHullNoIndex) {
                    ownVertices->push_back(cloud[corner]);
                    newIndex[corner] = ownVertices->size() - 1;
                }
                corner = newIndex[corner];
            }
        }
        indices.push_back(corners[0]);
        if (reverseWinding) {
            indices.push_back(corners[2]);
            indices.push_back(corners[1]);
        } else {
            indices.push_back(corners[1]);
            indices.push_back(corners[2]);
        }
    }

    vertices = keepInputIndices ? cloud : PointCloudView<T>(ownVertices->data(), ownVertices->size());
}

template struct HullTriangles<float>;
template struct HullTriangles<double>;

} // namespace Tessaro
