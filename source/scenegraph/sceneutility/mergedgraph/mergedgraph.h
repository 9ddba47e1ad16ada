#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <set>
#include <vector>

namespace Tessaro {

class Line;

// A vertex of the simulated garment: the pattern's position in the cloth
// controller's pattern list and the vertex index in that pattern's mesh.
// Ordered by pattern index, then vertex index.
struct PLIndex
{
    std::int32_t pattern = -1;
    std::int32_t vertex = -1;

    friend bool operator==(const PLIndex& a, const PLIndex& b)
    {
        return a.pattern == b.pattern && a.vertex == b.vertex;
    }
    friend bool operator<(const PLIndex& a, const PLIndex& b)
    {
        return a.pattern != b.pattern ? a.pattern < b.pattern : a.vertex < b.vertex;
    }
};

// Two values; the edge map orders them by (first, second).
template <typename T>
struct IndexPair
{
    IndexPair() = default;
    IndexPair(const T& a, const T& b)
        : first(a)
        , second(b)
    {
    }
    virtual ~IndexPair() = default;

    T first{};
    T second{};

    friend bool operator<(const IndexPair& a, const IndexPair& b)
    {
        if (a.first < b.first) {
            return true;
        }
        if (b.first < a.first) {
            return false;
        }
        return a.second < b.second;
    }
};

// One mesh edge of one pattern lying on a pattern line; it keeps the line
// alive.
struct MeshEdge
{
    MeshEdge(const IndexPair<PLIndex>& edgeEnds, std::shared_ptr<Line> onLine)
        : ends(edgeEnds)
        , line(std::move(onLine))
    {
    }
    virtual ~MeshEdge() = default;

    IndexPair<PLIndex> ends;
    std::shared_ptr<Line> line;
};

struct MergedGraphNode
{
    virtual ~MergedGraphNode() = default;

    std::set<PLIndex> members;
    std::vector<MergedGraphNode*> neighbours;
    std::int32_t index = -1;
    bool terminal = false;
};

struct MergedGraphEdge
{
    virtual ~MergedGraphEdge() = default;

    std::vector<MeshEdge> meshEdges;
    std::uint32_t firstNode = 0;
    std::uint32_t secondNode = 0;
    bool enabled = true;
    float length2D = -1.0f;
    float length3D = -1.0f;
    std::int32_t representative = -1;
    bool marked = false;
};

// The garment-wide graph over the vertices on pattern lines: sewn vertices
// share one node, edges follow the lines from mesh vertex to mesh vertex.
// So far it is filled through AddNode and AddEdge; the build from the cloth
// controller's patterns and seams comes with the 3D path tools.
class MergedGraph
{
public:
    MergedGraph();
    MergedGraph(const MergedGraph&) = delete;
    MergedGraph& operator=(const MergedGraph&) = delete;
    virtual ~MergedGraph();

    bool IsEmpty() const { return m_nodes.empty(); }
    std::size_t GetNodeCount() const { return m_nodes.size(); }
    std::size_t GetEdgeCount() const { return m_edges.size(); }

    // A node standing for the given vertices; a vertex already in the graph
    // keeps its node. Returns the node's index.
    std::uint32_t AddNode(const std::set<PLIndex>& members);
    // The edge between two existing, different nodes, created when absent;
    // null for a node out of range or a == b.
    MergedGraphEdge* AddEdge(std::uint32_t a, std::uint32_t b);

    // The edge whose key is (a, b) or else (b, a); never adds one.
    MergedGraphEdge* FindEdge(std::uint32_t a, std::uint32_t b) const;
    // The node of the vertex; -1 when it is not in the graph.
    std::int32_t GetNodeIndex(const PLIndex& key) const;
    MergedGraphNode* GetNode(std::int32_t index) const;
    MergedGraphNode* GetNode(const PLIndex& key) const { return GetNode(GetNodeIndex(key)); }

private:
    std::vector<MergedGraphNode*> m_nodes;
    std::vector<MergedGraphEdge*> m_edges;
    std::map<PLIndex, std::uint32_t> m_nodeMap;
    std::map<IndexPair<unsigned>, MergedGraphEdge*> m_edgeMap;
};

// One entry of a path through the merged graph: a whole graph edge.
struct MergedGraphEdgePart
{
    explicit MergedGraphEdgePart(MergedGraphEdge* graphEdge)
        : edge(graphEdge)
    {
    }
    virtual ~MergedGraphEdgePart() = default;

    MergedGraphEdge* edge = nullptr;
};

// An ordered list of edge parts.
class MergedGraphPath : public std::vector<MergedGraphEdgePart>
{
public:
    virtual ~MergedGraphPath() = default;
};

} // namespace Tessaro
