#include "scenegraph/cloth/basegeometry/parametriclinegroupelement.h"

#include "scenegraph/camera/camera.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/controller/clothcontroller.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneutility/mergedgraph/mergedgraph.h"

#include "TsSceneGraph/cloth/basegeometry/parametriclinetestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Tessaro {
namespace {

using Element = ParametricLineGroupElement;

TEST(ParametricLineGroupElementPick, EndsWithinSixPixelsArePicked)
{
    const Vec2 start(50.0f, 50.0f);
    const Vec2 end(80.0f, 50.0f);
    struct Case
    {
        const char* what;
        Vec2 mouse;
        Vec2 endScreen;
        float startDistance;
        float endDistance;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {"6 pixels right of the start", Vec2(56.0f, 50.0f), end, 10.0f, 10.0f, 1},
        {"7 pixels right of the start", Vec2(57.0f, 50.0f), end, 10.0f, 10.0f, 3},
        {"6 pixels above the start", Vec2(50.0f, 44.0f), end, 10.0f, 10.0f, 1},
        {"7 pixels below the start", Vec2(50.0f, 57.0f), end, 10.0f, 10.0f, 3},
        {"6 pixels left of the end", Vec2(74.0f, 50.0f), end, 10.0f, 10.0f, 2},
        {"both ends near, the end nearer the eye", Vec2(52.0f, 50.0f), Vec2(54.0f, 50.0f), 10.0f, 9.0f, 2},
        {"both ends near, the start nearer the eye", Vec2(52.0f, 50.0f), Vec2(54.0f, 50.0f), 9.0f, 10.0f, 1},
        {"both ends near at one distance", Vec2(52.0f, 50.0f), Vec2(54.0f, 50.0f), 10.0f, 10.0f, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Element::ChoosePickedEnd(start, c.startDistance, c.endScreen, c.endDistance, c.mouse))
            << c.what;
    }
}

TEST(ParametricLineGroupElementPick, EditingStyleHighlightsThePickedParts)
{
    Element::EditingTheme theme;
    theme.pointColour = Vec3(0.1f, 0.1f, 0.1f);
    theme.pointSize = 4.0f;
    theme.lineColour = Vec3(0.2f, 0.2f, 0.2f);
    theme.lineWidth = 2.0f;
    theme.selectedColour = Vec3(1.0f, 0.0f, 0.0f);
    theme.selectingColour = Vec3(0.0f, 1.0f, 0.0f);

    const Element::EditingStyle none = Element::GetEditingStyle(0, false, theme);
    EXPECT_FALSE(none.drawStart);
    EXPECT_FALSE(none.drawEnd);
    EXPECT_EQ(2.0f, none.lineWidth);

    const Element::EditingStyle all = Element::GetEditingStyle(3, false, theme);
    EXPECT_TRUE(all.drawStart && all.drawEnd);
    EXPECT_EQ(5.0f, all.startSize);
    EXPECT_EQ(5.0f, all.endSize);
    EXPECT_EQ(3.0f, all.lineWidth);
    EXPECT_EQ(1.0f, all.lineColour.x);
    EXPECT_EQ(1.0f, all.endColour.x);

    // While selecting, only the end is highlighted, in the selecting colour.
    const Element::EditingStyle end = Element::GetEditingStyle(2, true, theme);
    EXPECT_FALSE(end.drawStart);
    EXPECT_TRUE(end.drawEnd);
    EXPECT_EQ(1.0f, end.endColour.y);
    EXPECT_EQ(4.0f, end.startSize);
    EXPECT_EQ(0.2f, end.lineColour.x);
}

// The closed square pattern of side 10 meshed along its outline: line i runs
// over the vertices 2i, 2i + 1, 2i + 2 (the last back to 0), each vertex
// halfway along its line. The 3D mesh lies in the plane z = -10 with vertex
// v at (10 v, 0, -10). The pattern is the only one of the Library's cloth
// controller.
class ParametricLineGroupElementPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<Vec2> mesh2D;
        std::vector<Vec3> mesh3D;
        for (int v = 0; v < 8; ++v) {
            mesh2D.emplace_back(static_cast<float>(v), 0.0f);
            mesh3D.emplace_back(10.0f * static_cast<float>(v), 0.0f, -10.0f);
        }
        pattern->SetMesh2D(mesh2D, {});
        pattern->SetPositions3DFromList(mesh3D);
        for (std::uint32_t i = 0; i < 4; ++i) {
            Line(i).GetMeshPointIndices() = {2 * i, 2 * i + 1, (2 * i + 2) % 8};
            Line(i).GetMeshEdgeFlags() = {false, true, true};
            Line(i).GetMeshPointParams() = {0.0f, 0.5f, 1.0f};
            Line(i).GetAlternateMeshPointParams() = {0.0f, 0.5f, 1.0f};
        }
        controller->GetPatternList().push_back(pattern);
        Library::GetInstance()->SetClothController(controller);
    }

    void TearDown() override { Library::GetInstance()->SetClothController(nullptr); }

    class Line& Line(std::size_t i) { return *pattern->GetLineList()[i]; }

    // The graph over the outline vertices, vertex v as node v, edges between
    // neighbours; skip leaves one vertex out.
    MergedGraph& FillGraph(int skip = -1)
    {
        MergedGraph* graph = Library::GetInstance()->GetMergedGraph();
        EXPECT_NE(nullptr, graph);
        std::vector<std::int32_t> nodes(8, -1);
        for (int v = 0; v < 8; ++v) {
            if (v != skip) {
                nodes[v] = static_cast<std::int32_t>(graph->AddNode({PLIndex{0, v}}));
            }
        }
        for (int v = 0; v < 8; ++v) {
            const int w = (v + 1) % 8;
            if (nodes[v] >= 0 && nodes[w] >= 0) {
                graph->AddEdge(static_cast<std::uint32_t>(nodes[v]), static_cast<std::uint32_t>(nodes[w]));
            }
        }
        return *graph;
    }

    std::shared_ptr<Element> MakeItem(std::size_t ls, float rs, std::size_t le, float re, bool forward)
    {
        auto member = MakeSharedObject<ThickParametricLine>();
        member->Reinitialize(pattern, pattern->GetLineList()[ls], pattern->GetLineList()[le], rs, re, forward);
        auto item = MakeSharedObject<Element>();
        item->AddParametricLine(member);
        return item;
    }

    // The graph edges of the path as (first node, second node) pairs, the
    // lower node first.
    static std::vector<std::pair<std::uint32_t, std::uint32_t>> Edges(const MergedGraphPath& path)
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
        for (const MergedGraphEdgePart& part : path) {
            edges.emplace_back(std::min(part.edge->firstNode, part.edge->secondNode),
                std::max(part.edge->firstNode, part.edge->secondNode));
        }
        return edges;
    }

    std::shared_ptr<Pattern> pattern = ::Tessaro::Test::MakeParametricLineTestPattern();
    std::shared_ptr<ClothController> controller = MakeSharedObject<ClothController>();
};

using EdgeList = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

TEST_F(ParametricLineGroupElementPathTest, StepMeshPointCrossesCornersAndStopsAtThinLines)
{
    const LineList& lines = pattern->GetLineList();
    std::shared_ptr<class Line> line = lines[0];
    std::int32_t index = 0;
    EXPECT_EQ(1, Element::stepMeshPoint(line, index, true, lines));
    EXPECT_EQ(0, index) << "a step inside the line leaves the index";

    index = 2;
    EXPECT_EQ(1, Element::stepMeshPoint(line, index, true, lines));
    EXPECT_EQ(lines[1], line);
    EXPECT_EQ(0, index) << "the shared corner on the next line";

    line = lines[0];
    index = 0;
    EXPECT_EQ(1, Element::stepMeshPoint(line, index, false, lines));
    EXPECT_EQ(lines[3], line) << "backward from the first line wraps to the last";
    EXPECT_EQ(2, index);

    // A neighbour of one mesh point, or none, ends the walk instead of
    // indexing past its chain.
    Line(1).GetMeshPointIndices() = {2};
    line = lines[0];
    index = 2;
    EXPECT_EQ(-1, Element::stepMeshPoint(line, index, true, lines));
    EXPECT_EQ(lines[0], line);
    Line(1).GetMeshPointIndices().clear();
    line = lines[2];
    index = 0;
    EXPECT_EQ(-1, Element::stepMeshPoint(line, index, false, lines));
}

TEST_F(ParametricLineGroupElementPathTest, PathFollowsTheMembersInEitherDirection)
{
    FillGraph();
    MergedGraphPath path;
    ASSERT_TRUE(MakeItem(0, 0.0f, 1, 1.0f, true)->ConvertToMergedGraphPath(path));
    EXPECT_EQ((EdgeList{{0, 1}, {1, 2}, {2, 3}, {3, 4}}), Edges(path));

    ASSERT_TRUE(MakeItem(1, 1.0f, 0, 0.0f, false)->ConvertToMergedGraphPath(path));
    EXPECT_EQ((EdgeList{{3, 4}, {2, 3}, {1, 2}, {0, 1}}), Edges(path));

    // The forward walk from line 3 wraps over the corner at vertex 0.
    ASSERT_TRUE(MakeItem(3, 0.5f, 0, 0.5f, true)->ConvertToMergedGraphPath(path));
    EXPECT_EQ((EdgeList{{0, 7}, {0, 1}}), Edges(path));
}

TEST_F(ParametricLineGroupElementPathTest, VertexMissingFromTheGraphSkipsItsSteps)
{
    // Vertex 2 has no node: the steps into and out of it add no edge, and
    // the walk still stops at the member's end.
    FillGraph(2);
    MergedGraphPath path;
    EXPECT_TRUE(MakeItem(0, 0.0f, 1, 1.0f, true)->ConvertToMergedGraphPath(path));
    ASSERT_EQ(2u, path.size());
    EXPECT_EQ((EdgeList{{0, 1}, {2, 3}}), Edges(path)) << "nodes 2 and 3 stand for vertices 3 and 4";
}

TEST_F(ParametricLineGroupElementPathTest, PathWithoutGraphOrMeshPoints)
{
    const auto item = MakeItem(0, 0.0f, 1, 1.0f, true);
    MergedGraphPath path;
    path.emplace_back(nullptr);
    // An empty graph gives an empty path and success.
    EXPECT_TRUE(item->ConvertToMergedGraphPath(path));
    EXPECT_TRUE(path.empty());

    Library::GetInstance()->SetClothController(nullptr);
    EXPECT_TRUE(item->ConvertToMergedGraphPath(path));
    EXPECT_TRUE(path.empty());

    Library::GetInstance()->SetClothController(controller);
    FillGraph();
    Line(0).GetMeshPointIndices().clear();
    EXPECT_FALSE(item->ConvertToMergedGraphPath(path)) << "a start line without mesh points";
}

TEST_F(ParametricLineGroupElementPathTest, BoundaryNodesAndPickedEnds)
{
    const auto item = MakeItem(0, 0.4f, 1, 0.9f, true);
    PLIndex start;
    PLIndex end;
    item->GetBoundaryNodes(start, end);
    EXPECT_EQ((PLIndex{0, 1}), start);
    EXPECT_EQ((PLIndex{0, 4}), end);

    // The path's 3D ends: (8, 0, -10) and (38, 0, -10). An orthographic
    // camera at the origin shows x from -50 to 50 over 100 pixels, so they
    // lie at pixels (58, 50) and (88, 50).
    auto camera = MakeSharedObject<Camera>();
    camera->SetViewport(0, 0, 100, 100);
    camera->SetOrthoExtents(50.0f, 50.0f);
    EXPECT_EQ(0, item->GetPickedEnd(nullptr, Vec2(54.0f, 50.0f)));
    EXPECT_EQ(1, item->GetPickedEnd(camera, Vec2(64.0f, 50.0f)));
    EXPECT_EQ(3, item->GetPickedEnd(camera, Vec2(65.0f, 50.0f)));
    EXPECT_EQ(2, item->GetPickedEnd(camera, Vec2(88.0f, 44.0f)));

    item->SelectWithPick(camera, Vec2(88.0f, 50.0f));
    EXPECT_TRUE(item->IsSelected());
    EXPECT_EQ(2, item->GetSelectState());
}

TEST(MergedGraphTest, EdgesAreFoundEitherWayAndNeverAdded)
{
    MergedGraph graph;
    const std::uint32_t a = graph.AddNode({PLIndex{0, 1}, PLIndex{1, 5}});
    const std::uint32_t b = graph.AddNode({PLIndex{0, 2}});
    const std::uint32_t c = graph.AddNode({PLIndex{0, 3}});
    MergedGraphEdge* ab = graph.AddEdge(a, b);
    ASSERT_NE(nullptr, ab);
    EXPECT_EQ(ab, graph.FindEdge(b, a));
    EXPECT_EQ(ab, graph.AddEdge(b, a)) << "one edge per node pair";
    EXPECT_EQ(nullptr, graph.FindEdge(a, c));
    EXPECT_EQ(1u, graph.GetEdgeCount()) << "FindEdge adds nothing";
    EXPECT_EQ(nullptr, graph.AddEdge(a, a));
    EXPECT_EQ(nullptr, graph.AddEdge(a, 9));

    EXPECT_EQ(static_cast<std::int32_t>(a), graph.GetNodeIndex(PLIndex{1, 5}));
    EXPECT_EQ(-1, graph.GetNodeIndex(PLIndex{0, 4}));
    EXPECT_EQ(nullptr, graph.GetNode(PLIndex{0, 4}));
    EXPECT_EQ(nullptr, graph.GetNode(3));
    ASSERT_NE(nullptr, graph.GetNode(b));
    EXPECT_EQ(1u, graph.GetNode(b)->neighbours.size());
}

TEST(MergedGraphTest, LibraryKeepsOneGraphPerClothController)
{
    Library* library = Library::GetInstance();
    library->SetClothController(nullptr);
    bool rebuilt = true;
    EXPECT_EQ(nullptr, library->GetMergedGraph(rebuilt));
    EXPECT_FALSE(rebuilt);

    library->SetClothController(MakeSharedObject<ClothController>());
    MergedGraph* first = library->GetMergedGraph(rebuilt);
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(rebuilt);
    first->AddNode({PLIndex{0, 0}});
    EXPECT_EQ(first, library->GetMergedGraph(rebuilt));
    EXPECT_FALSE(rebuilt);
    EXPECT_FALSE(first->IsEmpty());

    // A new garment makes a new graph.
    library->SetClothController(MakeSharedObject<ClothController>());
    MergedGraph* second = library->GetMergedGraph(rebuilt);
    ASSERT_NE(nullptr, second);
    EXPECT_TRUE(rebuilt);
    EXPECT_TRUE(second->IsEmpty());
    library->SetClothController(nullptr);
}

} // namespace
} // namespace Tessaro
