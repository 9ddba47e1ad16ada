#include "scenegraph/cloth/shape2d/shape2d.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace Tessaro {
namespace {

// A 10 x 10 square (lines 0..3 counter-clockwise from the origin), closed or
// open (the last line then ends at a point of its own), with list ranges.
std::shared_ptr<Shape2D> LineLookupSquare(bool closed)
{
    const auto shape = MakeSharedObject<Shape2D>();
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)};
    for (const Vec2& corner : corners) {
        auto point = LineTestSupport::MakePoint(corner);
        point->SetParent(shape);
        shape->GetPointList().push_back(point);
    }
    if (!closed) {
        auto end = LineTestSupport::MakePoint(Vec2(0, 0));
        end->SetParent(shape);
        shape->GetPointList().push_back(end);
    }
    const PointList& points = shape->GetPointList();
    for (std::size_t i = 0; i < 4; ++i) {
        auto line = MakeSharedObject<Line>();
        line->SetStartPoint(points[i]);
        line->SetEndPoint(points[(i + 1) % points.size()]);
        line->SetParent(shape);
        line->Update();
        shape->GetLineList().push_back(line);
    }
    shape->GetLineList().UpdateLineIndices();
    shape->GetLineList().UpdateLineListParams(shape->GetGlobalMatrix());
    return shape;
}

void LineLookupSelect(const std::shared_ptr<Shape2D>& shape, std::initializer_list<int> indices)
{
    for (const int i : indices) {
        shape->GetLineList()[i]->Select();
    }
}

TEST(Shape2DLineLookupTest, SelectedRunRange)
{
    const struct
    {
        bool closed;
        std::initializer_list<int> selected;
        std::int32_t first;
        std::int32_t extent;
    } cases[] = {
        {true, {3, 0}, 3, 1},   // the run wraps over the seam
        {true, {0, 2}, 2, -1},  // two runs: no extent
        {true, {1, 2}, 1, 1},
        {true, {0, 1, 2, 3}, 0, 3},
        {true, {}, -1, -1},
        {false, {3, 0}, 0, -1}, // an open outline does not wrap
        {false, {2, 3}, 2, 1},
        {false, {0}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto shape = LineLookupSquare(c.closed);
        ASSERT_EQ(shape->IsClosed(), c.closed);
        LineLookupSelect(shape, c.selected);
        std::int32_t first = 7;
        std::int32_t extent = 7;
        shape->GetSelectedRunRange(first, extent, false);
        EXPECT_EQ(first, c.first) << "closed " << c.closed << ", first selected " << *c.selected.begin();
        EXPECT_EQ(extent, c.extent) << "closed " << c.closed << ", first selected " << *c.selected.begin();
    }
}

TEST(Shape2DLineLookupTest, SelectedRunRangeCountsLinesSelectedThroughTheirCopies)
{
    const auto shape = LineLookupSquare(true);
    const auto copy = LineLookupSquare(true);
    for (std::size_t i = 0; i < 4; ++i) {
        shape->GetLineList()[i]->LinkInstance(copy->GetLineList()[i]);
    }
    LineLookupSelect(copy, {1, 2});
    std::int32_t first = 0;
    std::int32_t extent = 0;
    shape->GetSelectedRunRange(first, extent, false);
    EXPECT_EQ(first, -1);
    shape->GetSelectedRunRange(first, extent, true);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(extent, 1);
}

TEST(Shape2DLineLookupTest, FindLineAtParamAnswersInsideTheUnitRangeOnly)
{
    const auto shape = LineLookupSquare(true);
    const LineList& lines = shape->GetLineList();
    const struct
    {
        float x;
        int line; // -1: none
        float local;
    } cases[] = {
        {0.0f, 0, 0.0f}, {0.125f, 0, 0.5f}, {0.25f, 0, 1.0f} /* a border: the earlier line */,
        {0.6f, 2, 0.4f}, {1.0f, 3, 1.0f},   {-0.01f, -1, 0.0f},
        {1.01f, -1, 0.0f},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Line> line = lines[1];
        float local = 0.5f;
        shape->FindLineAtParam(c.x, line, local, false);
        EXPECT_EQ(line, c.line < 0 ? nullptr : lines[c.line]) << "x " << c.x;
        EXPECT_NEAR(local, c.local, 1e-5f) << "x " << c.x;
    }

    // The segment ranges; a line of empty outline range holds its segment
    // start only.
    lines[0]->SetAlternateRange(0.0f, 0.5f);
    lines[1]->SetAlternateRange(0.5f, 1.0f);
    lines[1]->SetListRange(0.25f, 0.25f);
    std::shared_ptr<Line> line;
    float local = 0.0f;
    shape->FindLineAtParam(0.25f, line, local, true);
    EXPECT_EQ(line, lines[0]);
    EXPECT_NEAR(local, 0.5f, 1e-6f);
    shape->FindLineAtParam(0.5f, line, local, true);
    EXPECT_EQ(line, lines[0]);
    shape->FindLineAtParam(0.75f, line, local, true);
    EXPECT_EQ(line, nullptr) << "line 1's segment range shrank to its start";
}

TEST(Shape2DLineLookupTest, LinesBetweenWalksEitherWayAndWraps)
{
    const auto shape = LineLookupSquare(true);
    const LineList& lines = shape->GetLineList();
    const struct
    {
        bool forward;
        int first;
        int last;
        std::vector<int> expected;
    } cases[] = {
        {false, 2, 0, {2, 1, 0}},
        {true, 2, 0, {2, 3, 0}},
        {true, 1, 1, {1}},
        {false, 0, 1, {0, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<Line>> out(1, lines[3]);
        shape->GetLinesBetween(c.forward, lines[c.first], lines[c.last], out);
        std::vector<int> got;
        for (const auto& line : out) {
            got.push_back(shape->GetLineIndex(line));
        }
        EXPECT_EQ(got, c.expected) << "forward " << c.forward << " from " << c.first << " to " << c.last;
    }
    // A last line outside the outline: from first through the second pass.
    std::vector<std::shared_ptr<Line>> out;
    shape->GetLinesBetween(true, lines[2], MakeSharedObject<Line>(), out);
    EXPECT_EQ(out.size(), 6u);
    EXPECT_EQ(out.back(), lines[3]);
    EXPECT_EQ(shape->GetLineIndex(MakeSharedObject<Line>()), -1);
}

TEST(Shape2DLineLookupTest, PerimeterAndOutlineMeshPoints)
{
    const auto shape = LineLookupSquare(true);
    Mat3 scale;
    scale[0] = 2.0f;
    scale[4] = 2.0f;
    shape->SetLocalMatrix(scale);
    shape->UpdateGlobalMatrix();
    EXPECT_NEAR(shape->GetPerimeter(), 80.0f, 1e-3f) << "under the global matrix";

    // Eight mesh points around the outline, each line end shared with the
    // next line, the last line closing onto the first point.
    LineList& lines = shape->GetLineList();
    lines[0]->GetMeshPointIndices() = {0, 1, 2, 3};
    lines[1]->GetMeshPointIndices() = {3, 4, 5};
    lines[2]->GetMeshPointIndices() = {5, 6};
    lines[3]->GetMeshPointIndices() = {6, 7, 0};
    EXPECT_EQ(shape->GetOutlineMeshPointCount(), 8);
    // A line with a single mesh point counts nothing, and shares nothing.
    lines[3]->GetMeshPointIndices() = {9};
    EXPECT_EQ(shape->GetOutlineMeshPointCount(), 3 + 2 + 2);
}

} // namespace
} // namespace Tessaro
