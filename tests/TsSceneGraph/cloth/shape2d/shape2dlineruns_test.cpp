#include "scenegraph/cloth/shape2d/shape2d.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

// A hexagon-like outline of six lines, closed or open.
std::shared_ptr<Shape2D> MakeRunShape(bool closed, const std::vector<int>& selected)
{
    auto shape = Tessaro::Test::MakeOutlineTestShape(
        {Vec2(0, 0), Vec2(10, 0), Vec2(20, 5), Vec2(20, 15), Vec2(10, 20), Vec2(0, 15), Vec2(-5, 8)}, closed);
    if (closed) {
        // Six lines: drop the seventh corner's two lines and close on it.
        shape = Tessaro::Test::MakeOutlineTestShape(
            {Vec2(0, 0), Vec2(10, 0), Vec2(20, 5), Vec2(20, 15), Vec2(10, 20), Vec2(0, 15)}, true);
    }
    // Selected in reverse order: the runs must still follow the list.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        shape->GetLineList()[static_cast<std::size_t>(*it)]->Select();
    }
    return shape;
}

std::vector<int> LineRunIndices(const Shape2D& shape, const LineList& run)
{
    std::vector<int> indices;
    for (const std::shared_ptr<Line>& line : run) {
        indices.push_back(shape.GetLineList().FindLineIndex(line));
    }
    return indices;
}

TEST(Shape2DLineRunsTest, RunsFollowTheOutlineAcrossTheListEnd)
{
    struct Case
    {
        const char* name;
        bool closed;
        std::vector<int> selected;
        std::vector<std::vector<int>> runs;
        bool single;
        std::vector<int> singleRun;
        int firstLine;
    };
    const std::vector<Case> cases = {
        {"wrap 5, 0, 1", true, {5, 0, 1}, {{5, 0, 1}}, true, {5, 0, 1}, 5},
        {"two runs", true, {0, 2, 5}, {{5, 0}, {2}}, false, {}, 5},
        {"open ends", false, {0, 5}, {{0}, {5}}, false, {}, 0},
        {"middle", true, {2, 3}, {{2, 3}}, true, {2, 3}, 2},
        {"nothing", true, {}, {}, false, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shape = MakeRunShape(c.closed, c.selected);
        ASSERT_EQ(shape->GetLineList().size(), 6u);
        std::vector<LineList> runs;
        std::vector<Mat3> matrices;
        shape->GetSelectedLineRuns(runs, matrices);
        ASSERT_EQ(runs.size(), c.runs.size());
        EXPECT_EQ(matrices.size(), runs.size());
        for (std::size_t r = 0; r < runs.size(); ++r) {
            EXPECT_EQ(LineRunIndices(*shape, runs[r]), c.runs[r]) << r;
        }
        LineList run;
        EXPECT_EQ(shape->GetSelectedLineRun(run, true), c.single);
        if (c.single) {
            EXPECT_EQ(LineRunIndices(*shape, run), c.singleRun);
        }
        const std::shared_ptr<Line> first = shape->GetSelectedRunFirstLine();
        EXPECT_EQ(first ? shape->GetLineList().FindLineIndex(first) : -1, c.firstLine);
    }
}

TEST(Shape2DLineRunsTest, SecondShapeMergesItsOwnWrapAround)
{
    const auto earlier = MakeRunShape(true, {2});
    Mat3 moved;
    moved[6] = 40.0f;
    const auto later = MakeRunShape(true, {5, 0, 3});
    later->SetLocalMatrix(moved);
    std::vector<LineList> runs;
    std::vector<Mat3> matrices;
    earlier->GetSelectedLineRuns(runs, matrices);
    later->GetSelectedLineRuns(runs, matrices);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(LineRunIndices(*earlier, runs[0]), (std::vector<int> {2}));
    EXPECT_EQ(LineRunIndices(*later, runs[1]), (std::vector<int> {5, 0}));
    EXPECT_EQ(LineRunIndices(*later, runs[2]), (std::vector<int> {3}));
    EXPECT_EQ(matrices[1][6], 40.0f);
    EXPECT_EQ(matrices[0][6], 0.0f);
}

TEST(Shape2DLineRunsTest, WholeClosedOutline)
{
    const auto shape = MakeRunShape(true, {0, 1, 2, 3, 4, 5});
    for (const std::shared_ptr<Point>& point : shape->GetPointList()) {
        point->Select();
    }
    std::vector<LineList> runs;
    std::vector<Mat3> matrices;
    shape->GetSelectedLineRuns(runs, matrices);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].size(), 6u);
    LineList run;
    EXPECT_FALSE(shape->GetSelectedLineRun(run, true));
    EXPECT_TRUE(shape->GetSelectedLineRun(run, false));
    EXPECT_EQ(run.size(), 6u);
    EXPECT_EQ(shape->GetSelectedRunFirstLine(), shape->GetLineList()[0]);
}

} // namespace
} // namespace Tessaro
