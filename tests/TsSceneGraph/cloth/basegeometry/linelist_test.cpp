#include "scenegraph/cloth/basegeometry/linelist.h"

#include "scenegraph/cloth/pattern/notch/notch.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestLine;
using Test::MakeOutlineTestPoint;
using Test::MakeOutlineTestShape;
using Test::MakeOutlineTestSquare;

int LineListIndexOf(const LineList& lines, const std::shared_ptr<Line>& line)
{
    return lines.FindLineIndex(line);
}

TEST(LineListTest, FindLineAtParamOnTheClosedSquare)
{
    const auto shape = MakeOutlineTestSquare();
    const LineList& lines = shape->GetLineList();
    struct Case
    {
        float x;
        int line;
        float local;
    };
    const Case cases[] = {
        {0.25f, 0, 1.0f}, // a border gives the earlier line, local 1
        {0.5f, 1, 1.0f},
        {0.375f, 1, 0.5f},
        {1.0f, 3, 1.0f},
        {2.0f, 3, 1.0f}, // clamped to 1
        {-0.5f, 0, 0.0f}, // clamped to 0
        {0.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        float local = -7.0f;
        const std::shared_ptr<Line> line = lines.FindLineAtParam(c.x, local);
        EXPECT_EQ(LineListIndexOf(lines, line), c.line) << "x = " << c.x;
        EXPECT_FLOAT_EQ(local, c.local) << "x = " << c.x;
    }
}

TEST(LineListTest, RangesAreContiguousAndTheLastEndsAtExactlyOne)
{
    // Lengths 0.1, 0.2, 0.3 and the closing line: their shares do not sum to
    // 1 in floats.
    const auto shape = MakeOutlineTestShape({{0, 0}, {0.1f, 0}, {0.1f, 0.2f}, {0.4f, 0.2f}}, true);
    const LineList& lines = shape->GetLineList();
    EXPECT_EQ(lines.front()->GetListRange().start, 0.0f);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->GetListRange().start, lines[i - 1]->GetListRange().end) << "line " << i;
    }
    EXPECT_EQ(lines.back()->GetListRange().end, 1.0f);
    EXPECT_NEAR(lines.GetOutlineLength(), lines.GetArcLength(Mat3()), 1e-6f);
}

TEST(LineListTest, DegenerateOutlineMapsEveryParameterToTheFirstLine)
{
    const auto shape = MakeOutlineTestShape({{5, 5}, {5, 5}, {5, 5}}, true);
    const LineList& lines = shape->GetLineList();
    EXPECT_EQ(lines[0]->GetListRange().start, 0.0f);
    EXPECT_EQ(lines[0]->GetListRange().end, 1.0f);
    EXPECT_EQ(lines[1]->GetListRange().start, 1.0f);
    EXPECT_EQ(lines[2]->GetListRange().end, 1.0f);
    float local = -1.0f;
    EXPECT_EQ(lines.FindLineAtParam(0.7f, local), lines[0]);
    EXPECT_FLOAT_EQ(local, 0.7f);
}

TEST(LineListTest, EmptyListAnswersNothing)
{
    LineList lines;
    EXPECT_FALSE(lines.IsClosed());
    EXPECT_EQ(lines.GetArcLength(Mat3()), 0.0f);
    EXPECT_EQ(lines.GetDistance(Vec2(1, 1), Mat3()), FLT_MAX);
    float x = 0.25f;
    EXPECT_FALSE(lines.GetClosestParam(Vec2(1, 1), x));
    EXPECT_EQ(x, 0.25f);
    float local = 0.75f;
    EXPECT_EQ(lines.FindLineAtParam(0.5f, local), nullptr);
    EXPECT_EQ(local, 0.75f);
    float nanLocal = 0.75f;
    const auto square = MakeOutlineTestSquare();
    EXPECT_EQ(square->GetLineList().FindLineAtParam(std::nanf(""), nanLocal), nullptr);
    EXPECT_EQ(nanLocal, 0.75f);
}

TEST(LineListTest, LinesBetweenPointsWrapPastTheEnd)
{
    const auto shape = MakeOutlineTestSquare();
    LineList& lines = shape->GetLineList();
    struct Case
    {
        int from; // the start point of this line
        int to; // the end point of this line
        std::vector<int> expected;
    };
    const Case cases[] = {
        {3, 1, {3, 0, 1}},
        {1, 2, {1, 2}},
        {2, 2, {2}},
        {0, 3, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<Line>> out;
        lines.GetLinesBetweenPoints(out, lines[c.from]->GetStartPoint(), lines[c.to]->GetEndPoint());
        std::vector<int> got;
        for (const auto& line : out) {
            got.push_back(LineListIndexOf(lines, line));
        }
        EXPECT_EQ(got, c.expected) << "from line " << c.from << " to line " << c.to;
    }
}

TEST(LineListTest, ChainBetweenPointsFollowsSharedPointsOrNothing)
{
    // Lines listed out of outline order: the chain follows the points.
    auto shape = MakeSharedObject<Shape2D>();
    auto a = MakeOutlineTestPoint(shape, {0, 0});
    auto b = MakeOutlineTestPoint(shape, {1, 0});
    auto c = MakeOutlineTestPoint(shape, {2, 0});
    auto d = MakeOutlineTestPoint(shape, {3, 0});
    auto stray = MakeOutlineTestPoint(shape, {9, 9});
    auto bc = MakeOutlineTestLine(shape, b, c);
    auto ab = MakeOutlineTestLine(shape, a, b);
    auto cd = MakeOutlineTestLine(shape, c, d);
    auto da = MakeOutlineTestLine(shape, d, a);
    LineList& lines = shape->GetLineList();

    LineList chain;
    lines.CollectChainBetweenPoints(a, d, chain);
    EXPECT_EQ(std::vector<std::shared_ptr<Line>>(chain.begin(), chain.end()),
        (std::vector<std::shared_ptr<Line>> {ab, bc, cd}));

    LineList none;
    lines.CollectChainBetweenPoints(a, stray, none); // a cycle that never reaches stray
    EXPECT_TRUE(none.empty());
    lines.CollectChainBetweenPoints(a, a, none);
    EXPECT_TRUE(none.empty());
}

TEST(LineListTest, NeighboursWrapOnlyOnClosedLists)
{
    const auto square = MakeOutlineTestSquare();
    const LineList& closed = square->GetLineList();
    EXPECT_EQ(closed.GetNextLine(3u), closed[0]);
    EXPECT_EQ(closed.GetPrevLine(0u), closed[3]);
    EXPECT_EQ(closed.GetNextLine(closed[1]), closed[2]);
    EXPECT_EQ(closed.GetNextPoint(closed[3]->GetStartPoint()), closed[0]->GetStartPoint());

    const auto open = MakeOutlineTestShape({{0, 0}, {1, 0}, {1, 1}}, false);
    const LineList& lines = open->GetLineList();
    EXPECT_FALSE(lines.IsClosed());
    EXPECT_EQ(lines.GetNextLine(1u), nullptr);
    EXPECT_EQ(lines.GetPrevLine(lines[0]), nullptr);
    EXPECT_EQ(lines.GetPrevPoint(lines[0]->GetStartPoint()), nullptr);

    // One line: a neighbour of itself only when it ends at its own start.
    auto single = MakeSharedObject<Shape2D>();
    auto p = MakeOutlineTestPoint(single, {0, 0});
    auto q = MakeOutlineTestPoint(single, {1, 0});
    auto line = MakeOutlineTestLine(single, p, q);
    EXPECT_EQ(single->GetLineList().GetNextLine(0u), nullptr);
    EXPECT_EQ(single->GetLineList().GetNextLine(line), nullptr);
    line->SetEndPoint(p);
    EXPECT_EQ(single->GetLineList().GetNextLine(line), line);
    EXPECT_EQ(single->GetLineList().GetPrevLine(line), line);
    EXPECT_EQ(single->GetLineList().GetPrevLine(0u), nullptr);
}

TEST(LineListTest, NormalAtACornerIsTheBisector)
{
    const auto square = MakeOutlineTestSquare();
    const Vec2 corner = square->GetLineList().GetNormal(0.0f);
    EXPECT_NEAR(corner.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(corner.y, std::sqrt(0.5f), 1e-5f);
    const Vec2 inside = square->GetLineList().GetNormal(0.125f);
    EXPECT_NEAR(inside.x, 0.0f, 1e-6f);
    EXPECT_NEAR(inside.y, 1.0f, 1e-6f);

    const auto open = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, false);
    const Vec2 freeStart = open->GetLineList().GetNormal(0.0f);
    EXPECT_NEAR(freeStart.x, 0.0f, 1e-6f);
    EXPECT_NEAR(freeStart.y, 1.0f, 1e-6f);
}

TEST(LineListTest, LinesAtAPositionAndClosestPoints)
{
    const auto square = MakeOutlineTestSquare();
    const LineList& lines = square->GetLineList();
    std::vector<std::shared_ptr<Line>> atVertex;
    lines.GetLinesAtPosition(Vec2(10, 0), atVertex);
    EXPECT_EQ(atVertex, (std::vector<std::shared_ptr<Line>> {lines[0], lines[1]}));
    std::vector<std::shared_ptr<Line>> nearest;
    lines.GetLinesAtPosition(Vec2(4, 9), nearest);
    EXPECT_EQ(nearest, (std::vector<std::shared_ptr<Line>> {lines[2]}));

    float x = -1.0f;
    ASSERT_TRUE(lines.GetClosestParam(Vec2(5, -3), x));
    EXPECT_NEAR(x, 0.125f, 1e-6f);
    Vec2 closest;
    EXPECT_NEAR(lines.GetDistance(Vec2(5, -3), Mat3(), closest), 3.0f, 1e-5f);
    EXPECT_NEAR(closest.x, 5.0f, 1e-5f);
}

TEST(LineListTest, FindShortLineSkipsAClosedSingleCurve)
{
    auto shape = MakeSharedObject<Shape2D>();
    auto p = MakeOutlineTestPoint(shape, {0, 0});
    auto line = MakeOutlineTestLine(shape, p, p);
    std::uint32_t index = 99;
    EXPECT_TRUE(shape->GetLineList().FindShortLine(index));
    EXPECT_EQ(index, 0u);
    auto curvePoint = MakeSharedObject<Point>();
    curvePoint->SetPointType(2);
    curvePoint->SetPosition(Vec2(5, 5), false);
    line->GetControlPointList().push_back(curvePoint);
    index = 99;
    EXPECT_FALSE(shape->GetLineList().FindShortLine(index));
    EXPECT_EQ(index, 99u);
}

TEST(LineListTest, ParamDeltaTakesTheShorterWayOnlyWhenClosed)
{
    const auto closed = MakeOutlineTestSquare();
    const auto open = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, false);
    struct Case
    {
        float a;
        float b;
        float closedDelta;
        float openDelta;
    };
    const Case cases[] = {
        {0.9f, 0.1f, 0.2f, -0.8f},
        {0.1f, 0.9f, -0.2f, 0.8f},
        {0.0f, 0.5f, -0.5f, 0.5f},
        {0.2f, 0.4f, 0.2f, 0.2f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(closed->GetLineList().GetParamDelta(c.a, c.b), c.closedDelta, 1e-6f) << c.a << " to " << c.b;
        EXPECT_NEAR(open->GetLineList().GetParamDelta(c.a, c.b), c.openDelta, 1e-6f) << c.a << " to " << c.b;
    }
    const LineList& lines = closed->GetLineList();
    EXPECT_NEAR(lines.GetLengthDelta(lines[3], 0.6f, lines[0], 0.4f), 0.2f * 40.0f, 1e-4f);
}

TEST(LineListTest, LengthAlongAndMiddleParameter)
{
    const auto closed = MakeOutlineTestSquare();
    const auto open = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, false);
    const LineList& lines = closed->GetLineList();
    EXPECT_NEAR(lines.GetLengthAlong(0.75f, 0.25f, true, false), 20.0f, 1e-4f);
    EXPECT_NEAR(lines.GetLengthAlong(1.0f, 0.0f, true, false), 40.0f, 1e-4f);
    EXPECT_NEAR(lines.GetLengthAlong(0.25f, 0.75f, false, false), 20.0f, 1e-4f);
    EXPECT_EQ(open->GetLineList().GetLengthAlong(0.75f, 0.25f, true, false), -1.0f);
    EXPECT_NEAR(lines.GetLengthBetween(0.1f, 0.3f, false), 8.0f, 1e-4f);

    EXPECT_FLOAT_EQ(lines.GetMiddleParam(0.8f, 0.2f, true), 1.0f);
    EXPECT_NEAR(lines.GetMiddleParam(0.9f, 0.3f, true), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(lines.GetMiddleParam(0.2f, 0.6f, true), 0.4f);
    EXPECT_EQ(open->GetLineList().GetMiddleParam(0.8f, 0.2f, true), -1.0f);
}

TEST(LineListTest, SnapLineParamPrefersEndsThenCandidatesThenNotches)
{
    // A straight line of length 100 alone in a closed outline would wrap;
    // an open outline keeps the lengths plain.
    const auto shape = MakeOutlineTestShape({{0, 0}, {100, 0}}, false);
    const LineList& lines = shape->GetLineList();
    const std::shared_ptr<Line> line = lines[0];
    LineList candidateLines;
    candidateLines.push_back(line);
    const std::vector<float> candidateParams {0.012f};

    // Near the start: the end wins over a nearer candidate.
    float t = 0.011f;
    lines.SnapLineParam(candidateLines, candidateParams, line, t, 2.0f, true);
    EXPECT_EQ(t, 0.0f);
    // Without notches the candidate wins.
    t = 0.011f;
    lines.SnapLineParam(candidateLines, candidateParams, line, t, 2.0f, false);
    EXPECT_FLOAT_EQ(t, 0.012f);

    // Notches: one 0.3 from the start is never a target; of two 0.05 apart
    // the first counts.
    for (float alpha : {0.003f, 0.5f, 0.5005f}) {
        auto notch = MakeSharedObject<Notch>();
        notch->AttachAt(line, alpha);
        line->GetNotches().insert(notch);
    }
    t = 0.52f;
    lines.SnapLineParam(LineList(), {}, line, t, 2.5f, true);
    EXPECT_FLOAT_EQ(t, 0.5f);
    t = 0.506f;
    lines.SnapLineParam(LineList(), {}, line, t, 0.58f, true);
    EXPECT_FLOAT_EQ(t, 0.506f) << "0.5005 (0.55 away) merged into 0.5, which is 0.6 away";
    t = 0.03f;
    lines.SnapLineParam(LineList(), {}, line, t, 2.0f, true);
    EXPECT_FLOAT_EQ(t, 0.03f) << "the notch 0.3 from the start is no target";
    // No candidate and no notch near: only the tolerance lets an end win.
    t = 0.97f;
    lines.SnapLineParam(LineList(), {}, line, t, 2.0f, false);
    EXPECT_FLOAT_EQ(t, 0.97f);
    lines.SnapLineParam(LineList(), {}, line, t, 3.5f, false);
    EXPECT_EQ(t, 1.0f);
}

TEST(LineListTest, CopyFromRebindsEndPointsByIndex)
{
    const auto source = MakeOutlineTestSquare();
    auto target = MakeSharedObject<Shape2D>();
    for (const auto& point : source->GetPointList()) {
        MakeOutlineTestPoint(target, point->GetLocalPosition());
    }
    target->GetPointList().UpdatePointIndices();
    LineList copy;
    copy.CopyFrom(source->GetLineList(), &target->GetPointList());
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_TRUE(copy.IsClosed());
    for (std::size_t i = 0; i < copy.size(); ++i) {
        EXPECT_NE(copy[i], source->GetLineList()[i]);
        EXPECT_EQ(copy[i]->GetStartPoint(), target->GetPointList()[i]);
    }
    EXPECT_EQ(copy.GetPointList(), &target->GetPointList());
}

} // namespace
} // namespace Tessaro
