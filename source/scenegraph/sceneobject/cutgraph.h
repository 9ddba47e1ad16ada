#pragma once

#include "scenegraph/sceneobject/cutgraphedge.h"
#include "scenegraph/sceneobject/cutgraphnode.h"

#include <vector>

namespace Tessaro {

// The planar graph of one pattern cut: one node per distinct end point of
// the segments taking part, one edge per segment. The pattern meshing code
// fills it and walks it; it lives for one cut and holds raw pointers into
// the pattern's segments and boundary points, which must outlive it.
class CutGraph
{
public:
    // An empty graph.
    CutGraph();
    virtual ~CutGraph();

    // Removes all nodes and edges; a new graph starts this way.
    void Clear();

    std::vector<CutGraphNode>& GetNodes() { return m_nodes; }
    const std::vector<CutGraphNode>& GetNodes() const { return m_nodes; }
    std::vector<CutGraphEdge>& GetEdges() { return m_edges; }
    const std::vector<CutGraphEdge>& GetEdges() const { return m_edges; }

private:
    std::vector<CutGraphNode> m_nodes;
    std::vector<CutGraphEdge> m_edges;
};

} // namespace Tessaro
