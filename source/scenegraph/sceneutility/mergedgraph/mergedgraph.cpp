#include "scenegraph/sceneutility/mergedgraph/mergedgraph.h"

namespace Tessaro {

MergedGraph::MergedGraph() = default;

MergedGraph::~MergedGraph()
{
    for (MergedGraphNode*& node : m_nodes) {
        delete node;
        node = nullptr;
    }
    for (MergedGraphEdge*& edge : m_edges) {
        delete edge;
        edge = nullptr;
    }
    m_nodeMap.clear();
    m_edgeMap.clear();
}

std::uint32_t MergedGraph::AddNode(const std::set<PLIndex>& members)
{
    const auto index = static_cast<std::uint32_t>(m_nodes.size());
    auto* node = new MergedGraphNode;
    node->index = static_cast<std::int32_t>(index);
    for (const PLIndex& key : members) {
        if (m_nodeMap.emplace(key, index).second) {
            node->members.insert(key);
        }
    }
    m_nodes.push_back(node);
    return index;
}

MergedGraphEdge* MergedGraph::AddEdge(std::uint32_t a, std::uint32_t b)
{
    if (a == b || a >= m_nodes.size() || b >= m_nodes.size()) {
        return nullptr;
    }
    if (MergedGraphEdge* found = FindEdge(a, b)) {
        return found;
    }
    auto* edge = new MergedGraphEdge;
    edge->firstNode = a;
    edge->secondNode = b;
    m_edges.push_back(edge);
    m_edgeMap.emplace(IndexPair<unsigned>(a, b), edge);
    m_nodes[a]->neighbours.push_back(m_nodes[b]);
    m_nodes[b]->neighbours.push_back(m_nodes[a]);
    return edge;
}

MergedGraphEdge* MergedGraph::FindEdge(std::uint32_t a, std::uint32_t b) const
{
    auto found = m_edgeMap.find(IndexPair<unsigned>(a, b));
    if (found == m_edgeMap.end()) {
        found = m_edgeMap.find(IndexPair<unsigned>(b, a));
    }
    return found == m_edgeMap.end() ? nullptr : found->second;
}

std::int32_t MergedGraph::GetNodeIndex(const PLIndex& key) const
{
    const auto found = m_nodeMap.find(key);
    return found == m_nodeMap.end() ? -1 : static_cast<std::int32_t>(found->second);
}

MergedGraphNode* MergedGraph::GetNode(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_nodes.size()) {
        return nullptr;
    }
    return m_nodes[static_cast<std::size_t>(index)];
}

} // namespace Tessaro
