#include "scenegraph/sceneobject/cutgraph.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace Tessaro {
namespace {

// The records hold these pointers without looking through them, so any
// distinct addresses do.
struct FakeTargets
{
    alignas(8) unsigned char points[2] = {};
    alignas(8) unsigned char segments[2] = {};
    UBP* Point(int i) { return reinterpret_cast<UBP*>(&points[i]); }
    Segment* Seg(int i) { return reinterpret_cast<Segment*>(&segments[i]); }
};

TEST(CutGraphTest, EdgeDefaultsAndConstruction)
{
    const CutGraphEdge empty;
    EXPECT_EQ(empty.GetSegment(), nullptr);
    EXPECT_EQ(empty.GetNodeIndex(0), -1);
    EXPECT_EQ(empty.GetNodeIndex(1), -1);
    EXPECT_EQ(empty.GetAngle(0), 0.0f);
    EXPECT_EQ(empty.GetAngle(1), 0.0f);
    EXPECT_FALSE(empty.IsOverlapped());

    FakeTargets fake;
    CutGraphEdge edge(fake.Seg(0), 3, 5, 90.0f, 270.0f);
    EXPECT_EQ(edge.GetSegment(), fake.Seg(0));
    EXPECT_EQ(edge.GetNodeIndex(0), 3);
    EXPECT_EQ(edge.GetNodeIndex(1), 5);
    EXPECT_EQ(edge.GetAngle(0), 90.0f);
    EXPECT_EQ(edge.GetAngle(1), 270.0f);
    EXPECT_FALSE(edge.IsOverlapped());

    edge.SetNodeIndex(1, 7);
    edge.SetAngle(0, 45.0f);
    edge.SetOverlapped(true);
    const CutGraphEdge copy = edge;
    EXPECT_EQ(copy.GetNodeIndex(1), 7);
    EXPECT_EQ(copy.GetAngle(0), 45.0f);
    EXPECT_TRUE(copy.IsOverlapped());
}

TEST(CutGraphTest, EdgeEndOutsideZeroAndOneIsRefused)
{
    CutGraphEdge edge(nullptr, 3, 5, 90.0f, 270.0f);
    EXPECT_EQ(edge.GetNodeIndex(2), -1);
    EXPECT_EQ(edge.GetAngle(-1), 0.0f);
    edge.SetNodeIndex(2, 9);
    edge.SetAngle(2, 12.0f);
    EXPECT_EQ(edge.GetNodeIndex(0), 3);
    EXPECT_EQ(edge.GetNodeIndex(1), 5);
    EXPECT_EQ(edge.GetAngle(0), 90.0f);
    EXPECT_EQ(edge.GetAngle(1), 270.0f);
}

TEST(CutGraphTest, NodeCopiesItsPointAndEdgeSet)
{
    FakeTargets fake;
    const CutGraphNode empty;
    EXPECT_EQ(empty.GetPoint(), nullptr);
    EXPECT_TRUE(empty.GetEdgeSet().empty());

    CutGraphNode node(fake.Point(0));
    node.GetEdgeSet().insert(4);
    node.GetEdgeSet().insert(1);
    node.GetEdgeSet().insert(4);
    const CutGraphNode copy(node);
    node.SetPoint(fake.Point(1));
    node.GetEdgeSet().clear();
    EXPECT_EQ(copy.GetPoint(), fake.Point(0));
    EXPECT_EQ(copy.GetEdgeSet(), (std::set<std::int32_t>{1, 4}));
}

TEST(CutGraphTest, GraphHoldsItsRecordsByValue)
{
    FakeTargets fake;
    CutGraph graph;
    EXPECT_TRUE(graph.GetNodes().empty());
    EXPECT_TRUE(graph.GetEdges().empty());

    graph.GetNodes().emplace_back(fake.Point(0));
    graph.GetNodes().back().GetEdgeSet().insert(0);
    graph.GetEdges().emplace_back(fake.Seg(0), 0, 0, 0.0f, 180.0f);
    for (int i = 0; i < 100; ++i) {  // growth copies the records
        graph.GetNodes().emplace_back(fake.Point(1));
    }
    EXPECT_EQ(graph.GetNodes().front().GetPoint(), fake.Point(0));
    EXPECT_EQ(graph.GetNodes().front().GetEdgeSet(), (std::set<std::int32_t>{0}));

    const CutGraph copy = graph;
    graph.Clear();
    EXPECT_TRUE(graph.GetNodes().empty());
    EXPECT_TRUE(graph.GetEdges().empty());
    ASSERT_EQ(copy.GetNodes().size(), 101u);
    ASSERT_EQ(copy.GetEdges().size(), 1u);
    EXPECT_EQ(copy.GetEdges().front().GetSegment(), fake.Seg(0));
    EXPECT_EQ(copy.GetEdges().front().GetAngle(1), 180.0f);
}

} // namespace
} // namespace Tessaro
