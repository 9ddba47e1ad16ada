#include "scenegraph/cloth/basegeometry/linelist.h"

#include "linetestsupport.h"
#include "outlinetestsupport.h"

#include "scenegraph/cloth/basegeometry/pointlist.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;
using LineTestSupport::MakePoint;
using Test::MakeOutlineTestShape;
using Test::MakeOutlineTestSquare;

// Gives the line two Bezier handles a third of the way in from each end.
void LineListSelectionMakeBezier(const std::shared_ptr<Line>& line)
{
    const Vec2 a = line->GetStartPoint()->GetLocalPosition();
    const Vec2 b = line->GetEndPoint()->GetLocalPosition();
    line->GetControlPointList().push_back(MakePoint(a + (b - a) * (1.0f / 3.0f), 3));
    line->GetControlPointList().push_back(MakePoint(a + (b - a) * (2.0f / 3.0f), 3));
    line->Update();
}

TEST(LineListSelection, EmptyAndUnselectableLists)
{
    LineList empty;
    EXPECT_TRUE(empty.HasNoSelection(true));
    EXPECT_FALSE(empty.AreAllLinesRelatedSelected());
    EXPECT_FALSE(empty.AreAllSelectableLinesSelected());
    EXPECT_FALSE(empty.AreAllLinesSelectedOrLinked());

    const auto shape = MakeOutlineTestSquare();
    LineList& lines = shape->GetLineList();
    for (const auto& line : lines) {
        line->SetSelectable(false);
    }
    EXPECT_FALSE(lines.AreAllSelectableLinesSelected());
    lines[1]->SetSelectable(true);
    lines[1]->TsData::Select();
    EXPECT_TRUE(lines.AreAllSelectableLinesSelected());
    EXPECT_FALSE(lines.HasNoSelection(false));
    EXPECT_FALSE(lines.AreAllLinesSelectedOrLinked());

    LineList selected;
    selected.AssignSelectedLines(lines);
    ASSERT_EQ(1u, selected.size());
    EXPECT_EQ(lines[1], selected[0]);
}

TEST(LineListSelection, SelectedPointsRepeatSharedVerticesAndCountEndsAsTheLine)
{
    const auto shape = MakeOutlineTestSquare();
    LineList& lines = shape->GetLineList();
    // Two adjacent selected lines share their middle vertex.
    lines[0]->TsData::Select();
    lines[1]->TsData::Select();
    PointList points;
    lines.CollectSelectedPoints(points, false);
    ASSERT_EQ(4u, points.size());
    EXPECT_EQ(points[1], points[2]);

    // A line whose two ends are selected counts as wholly selected, its
    // control point included; alone, a selected control point needs the flag.
    const auto other = MakeOutlineTestSquare();
    LineList& otherLines = other->GetLineList();
    otherLines[2]->GetControlPointList().push_back(MakePoint(Vec2(5, 12), 2));
    otherLines[2]->Update();
    otherLines[2]->GetStartPoint()->TsData::Select();
    otherLines[2]->GetEndPoint()->TsData::Select();
    points.clear();
    otherLines.CollectSelectedPoints(points, false);
    // Line 2 whole (3 points), and its two ends again as selected vertices of
    // lines 1 and 3.
    EXPECT_EQ(5u, points.size());
    otherLines[2]->GetStartPoint()->TsData::Deselect();
    otherLines[2]->GetControlPointList()[0]->TsData::Select();
    points.clear();
    otherLines.CollectSelectedPoints(points, false);
    EXPECT_EQ(2u, points.size());
    points.clear();
    otherLines.CollectSelectedPoints(points, true);
    EXPECT_EQ(3u, points.size());
}

TEST(LineListSelection, HandlesAroundASelectedVertexBetweenBezierLines)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {20, 0}}, false);
    LineList& lines = shape->GetLineList();
    LineListSelectionMakeBezier(lines[0]);
    LineListSelectionMakeBezier(lines[1]);
    lines[0]->GetEndPoint()->TsData::Select();

    PointList out;
    lines.CollectControlPointsToMove(out, false);
    EXPECT_TRUE(out.empty());

    lines.CollectControlPointsToMove(out, true);
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(lines[0]->GetControlPointList()[1], out[0]);
    EXPECT_EQ(lines[1]->GetControlPointList()[0], out[1]);

    // A bound handle never follows this way.
    lines[1]->GetControlPointList()[0]->SetHandleBinded(true);
    out.clear();
    lines.CollectControlPointsToMove(out, true);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(lines[0]->GetControlPointList()[1], out[0]);

    // A wholly selected line brings all its control points; a selected
    // control point of an interpolating line comes alone.
    const auto mixed = MakeOutlineTestShape({{0, 0}, {10, 0}, {20, 0}}, false);
    LineList& mixedLines = mixed->GetLineList();
    LineListSelectionMakeBezier(mixedLines[0]);
    mixedLines[1]->GetControlPointList().push_back(MakePoint(Vec2(15, 2), 2));
    mixedLines[1]->GetControlPointList().push_back(MakePoint(Vec2(17, 2), 2));
    mixedLines[1]->Update();
    mixedLines[0]->TsData::Select();
    mixedLines[1]->GetControlPointList()[1]->TsData::Select();
    out.clear();
    mixedLines.CollectControlPointsToMove(out, true);
    ASSERT_EQ(3u, out.size());
    EXPECT_EQ(mixedLines[1]->GetControlPointList()[1], out[2]);
}

TEST(LineListSelection, FixedVerticesAreTheOnesNothingMoves)
{
    const auto shape = MakeOutlineTestSquare();
    LineList& lines = shape->GetLineList();
    lines[1]->TsData::Select();
    std::set<std::shared_ptr<Point>> fixed;
    lines.CollectFixedVertices(fixed);
    const std::set<std::shared_ptr<Point>> expected {lines[3]->GetStartPoint(), lines[3]->GetEndPoint()};
    EXPECT_EQ(expected, fixed);

    // A selected vertex stays out; an open outline's far ends have no
    // neighbour to move them.
    const auto open = MakeOutlineTestShape({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, false);
    LineList& openLines = open->GetLineList();
    openLines[1]->GetEndPoint()->TsData::Select();
    fixed.clear();
    openLines.CollectFixedVertices(fixed);
    const std::set<std::shared_ptr<Point>> openExpected {openLines[0]->GetStartPoint(), openLines[0]->GetEndPoint(),
                                                         openLines[2]->GetEndPoint()};
    EXPECT_EQ(openExpected, fixed);
}

TEST(LineListSelection, ControlPointLookups)
{
    const auto shape = MakeOutlineTestSquare();
    LineList& lines = shape->GetLineList();
    LineListSelectionMakeBezier(lines[2]);
    lines[3]->GetControlPointList().push_back(MakePoint(Vec2(-1, 5), 2));
    lines[3]->Update();
    // Nearest control point among curves; straight lines have none.
    EXPECT_EQ(lines[3], lines.GetLineWithNearestControlPoint(Vec2(0, 5)));
    EXPECT_EQ(lines[2], lines.GetLineWithNearestControlPoint(Vec2(7, 11)));
    EXPECT_EQ(nullptr, LineList().GetLineWithNearestControlPoint(Vec2()));

    int index = -1;
    EXPECT_TRUE(lines.FindControlPointOwner(lines[2]->GetControlPointList()[1], index));
    EXPECT_EQ(2, index);
    EXPECT_FALSE(lines.FindControlPointOwner(lines[2]->GetStartPoint(), index));

    lines[2]->GetControlPointList()[0]->TsData::Select();
    lines[3]->GetControlPointList()[0]->TsData::Select();
    EXPECT_EQ(2u, lines.CountSelectedControlPoints());
    EXPECT_EQ(lines[2], lines.GetFirstLineWithSelectedControlPoint());

    std::unique_ptr<PointList> all(lines.GetAllPoints());
    EXPECT_EQ(4u * 2u + 3u, all->size());
}

} // namespace
} // namespace Tessaro
