#include "scenegraph/sceneobject/cutgraph.h"

namespace Tessaro {

CutGraph::CutGraph()
{
    Clear();
}

CutGraph::~CutGraph() = default;

void CutGraph::Clear()
{
    m_nodes.clear();
    m_edges.clear();
}

} // namespace Tessaro
