#include "scenegraph/cloth/basegeometry/line.h"

#include "linegltestsupport.h"
#include "linetestsupport.h"

#include "scenegraph/geometry/mat4.h"

#include <GL/glew.h>

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;

// A line whose chain runs through the mesh indices with the edge flags.
std::shared_ptr<Line> LineMeshDrawingChain(const std::vector<std::uint32_t>& indices, const std::vector<bool>& flags)
{
    auto line = MakeLine(Vec2(0, 0), Vec2(100, 0));
    line->GetMeshPointIndices() = indices;
    line->GetMeshEdgeFlags() = flags;
    return line;
}

// Position k lies at x = 10 k.
std::vector<Vec3> LineMeshDrawingPositions(std::size_t count)
{
    std::vector<Vec3> positions;
    for (std::size_t k = 0; k < count; ++k) {
        positions.emplace_back(10.0f * static_cast<float>(k), 0.0f, 0.0f);
    }
    return positions;
}

TEST(LineMeshDrawing, LengthLabelAnchorsAtTheMiddleOfTheChain)
{
    const std::vector<Vec3> positions = LineMeshDrawingPositions(8);
    Vec3 anchor;
    // Five entries: entry 2 (mesh index 5), not index 2.
    EXPECT_TRUE(LineMeshDrawingChain({7, 1, 5, 2, 0}, {}).get()->GetLengthLabelAnchor(positions, anchor));
    EXPECT_EQ(50.0f, anchor.x);
    // Four entries: the midpoint of entries 1 and 2.
    EXPECT_TRUE(LineMeshDrawingChain({7, 1, 6, 2}, {})->GetLengthLabelAnchor(positions, anchor));
    EXPECT_EQ(35.0f, anchor.x);
    // Too short, or an index the positions do not reach.
    EXPECT_FALSE(LineMeshDrawingChain({3}, {})->GetLengthLabelAnchor(positions, anchor));
    EXPECT_FALSE(LineMeshDrawingChain({1, 9, 2}, {})->GetLengthLabelAnchor(positions, anchor));
}

TEST(LineMeshDrawing, DrawnEdgesAndPickNamesFollowTheFlags)
{
    const auto line = LineMeshDrawingChain({4, 5, 6, 7}, {false, true, false, true});
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    line->GetDrawnMeshEdges(edges);
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expectedEdges {{4, 5}, {6, 7}};
    EXPECT_EQ(expectedEdges, edges);
    std::vector<std::int32_t> names;
    line->GetMeshEdgePickNames(100, names);
    EXPECT_EQ((std::vector<std::int32_t> {101, 102}), names);

    // One entry has no edge, whatever its flag.
    edges.clear();
    LineMeshDrawingChain({4}, {true})->GetDrawnMeshEdges(edges);
    EXPECT_TRUE(edges.empty());
}

TEST(LineMeshDrawing, ClothVerticesComeFromTheFacingSideAndMoveTowardTheEye)
{
    // Two front vertices and their back copies (offset 2); the eye at the
    // origin of the identity view.
    const std::vector<Vec3> positions {{0, 0, 10}, {5, 0, 10}, {0, 0, 20}, {5, 0, 20}};
    const std::vector<Vec3> normals {{0, 0, 1}, {0, 0, -1}};
    Vec3 out;
    ASSERT_TRUE(Line::GetClothEdgeVertex(0, positions, normals, Mat4(), true, 2, out));
    EXPECT_NEAR(9.0f, out.z, 1e-5f);
    // Facing away: the back copy.
    ASSERT_TRUE(Line::GetClothEdgeVertex(1, positions, normals, Mat4(), true, 2, out));
    EXPECT_GT(out.z, 19.0f);
    // One-sided cloth keeps the front vertex.
    ASSERT_TRUE(Line::GetClothEdgeVertex(1, positions, normals, Mat4(), false, 2, out));
    EXPECT_LT(out.z, 10.0f);
    // An offset past the positions is refused, not read.
    EXPECT_FALSE(Line::GetClothEdgeVertex(1, positions, normals, Mat4(), true, 5, out));
    // At the eye itself the vertex moves along x.
    const Vec3 moved = Line::MoveTowardEye(Vec3(1, 2, 3), Vec3(1, 2, 3));
    EXPECT_EQ(2.0f, moved.x);
}

TEST(LineMeshDrawing, LengthLabelTextInTheDocumentUnit)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(100, 0));
    Line::MeshDrawContext context;
    context.unitScale = 0.1f;
    context.unitDecimals = 1;
    EXPECT_EQ(QStringLiteral("10.0"), line->FormatLengthLabel(Mat3(), context));
    context.unitScale = 1.0f / 25.4f;
    context.unitDecimals = 2;
    EXPECT_EQ(QStringLiteral("3.94"), line->FormatLengthLabel(Mat3(), context));
}

class LineMeshDrawingGL : public ::Tessaro::Test::LineGLTest
{
protected:
    static constexpr int kSize = 64;

    LineMeshDrawingGL()
        : LineGLTest(kSize)
    {
    }

};

TEST_F(LineMeshDrawingGL, FlaggedEdgesDrawAndThePaletteHighlightStaysOff)
{
    // Chain 0-1-2 along row 20: only the edge 1-2 is flagged.
    const std::vector<Vec3> positions {{4.0f, 20.5f, 0}, {30.0f, 20.5f, 0}, {60.0f, 20.5f, 0}};
    const auto line = LineMeshDrawingChain({0, 1, 2}, {false, false, true});
    line->DrawMeshEdgesWithStyle(positions, {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f);
    std::vector<unsigned char> pixels = Pixels();
    EXPECT_EQ(0, At(pixels, 15, 20, 0));
    EXPECT_EQ(255, At(pixels, 45, 20, 0));

    // While the palette dialog runs its highlight draws nothing; the plain
    // highlight draws in the selected colour.
    glClear(GL_COLOR_BUFFER_BIT);
    Line::MeshDrawContext context;
    context.paletteDialogRunning = true;
    context.selected = {0.0f, 1.0f, 0.0f, 1.0f};
    line->DrawHighlightedMeshEdges(positions, false, false, true, context);
    pixels = Pixels();
    EXPECT_EQ(0, At(pixels, 45, 20, 0));
    EXPECT_EQ(0, At(pixels, 45, 20, 1));
    line->DrawHighlightedMeshEdges(positions, false, false, false, context);
    pixels = Pixels();
    EXPECT_EQ(255, At(pixels, 45, 20, 1));
    EXPECT_EQ(0, At(pixels, 45, 20, 0));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

} // namespace
} // namespace Tessaro
