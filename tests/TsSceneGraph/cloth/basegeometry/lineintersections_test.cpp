#include "scenegraph/cloth/basegeometry/line.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;
using LineTestSupport::MakePoint;

const Mat3 kLineIntersectionsTestIdentity = Mat3::Identity();

// A straight line between two given points (shared points make shared ends).
std::shared_ptr<Line> LineIntersectionsTestJoin(const std::shared_ptr<Point>& start, const std::shared_ptr<Point>& end)
{
    auto line = MakeSharedObject<Line>();
    line->SetStartPoint(start);
    line->SetEndPoint(end);
    line->Update();
    return line;
}

TEST(LineIntersectionsTest, CrossingParametersAreSnappedAndDeduplicated)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
    std::set<float> params;
    line->CollectIntersectionParams(MakeLine(Vec2(4, -1), Vec2(4, 1)), kLineIntersectionsTestIdentity,
        kLineIntersectionsTestIdentity, params);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_NEAR(*params.begin(), 0.4f, 1e-6f);

    // An end point lying on the line counts; one stopping short does not.
    line->CollectIntersectionParams(MakeLine(Vec2(6, 5), Vec2(6, 0)), kLineIntersectionsTestIdentity,
        kLineIntersectionsTestIdentity, params);
    line->CollectIntersectionParams(MakeLine(Vec2(8, 5), Vec2(8, 0.5f)), kLineIntersectionsTestIdentity,
        kLineIntersectionsTestIdentity, params);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_NEAR(*params.rbegin(), 0.6f, 1e-6f);

    // Near the start the parameter snaps to exactly 0.
    std::set<float> snapped;
    line->CollectIntersectionParams(MakeLine(Vec2(0.000005f, -1), Vec2(0.000005f, 1)), kLineIntersectionsTestIdentity,
        kLineIntersectionsTestIdentity, snapped);
    EXPECT_EQ(snapped, (std::set<float>{0.0f}));

    // Two crossings 0.000001 apart along the line keep one parameter.
    const auto longLine = MakeLine(Vec2(0, 0), Vec2(1, 0));
    std::set<float> close;
    longLine->CollectIntersectionParams(MakeLine(Vec2(0.5f, -1), Vec2(0.5f, 1)), kLineIntersectionsTestIdentity,
        kLineIntersectionsTestIdentity, close);
    longLine->CollectIntersectionParams(MakeLine(Vec2(0.500001f, -1), Vec2(0.500001f, 1)),
        kLineIntersectionsTestIdentity, kLineIntersectionsTestIdentity, close);
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(*close.begin(), 0.5f);
}

TEST(LineIntersectionsTest, CurveParametersFollowTheSampleTable)
{
    // A half-circle-like arch crossed twice by a horizontal line: the two
    // parameters lie symmetric about 0.5 by arc length.
    const auto arch = MakeLine(Vec2(-10, 0), Vec2(10, 0), {Vec2(0, 10)}, 2);
    std::set<float> params;
    arch->CollectIntersectionParams(MakeLine(Vec2(-20, 5), Vec2(20, 5)), kLineIntersectionsTestIdentity,
        kLineIntersectionsTestIdentity, params);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_NEAR(*params.begin() + *params.rbegin(), 1.0f, 1e-3f);
    EXPECT_NEAR(arch->GetPosition(*params.begin()).y, 5.0f, 0.05f);
}

TEST(LineIntersectionsTest, NearestIntersectingLineFirstAndLast)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
    LineList lines;
    lines.push_back(MakeLine(Vec2(4, -1), Vec2(4, 1)));
    lines.push_back(MakeLine(Vec2(3, -1), Vec2(3, 1)));
    lines.push_back(MakeLine(Vec2(0, 5), Vec2(10, 5)));
    float t = -1.0f;
    EXPECT_EQ(line->FindNearestIntersectingLine(lines, kLineIntersectionsTestIdentity, kLineIntersectionsTestIdentity,
                  t, 1e-5f, true),
        lines[1]);
    EXPECT_NEAR(t, 0.3f, 1e-6f);
    EXPECT_EQ(line->FindNearestIntersectingLine(lines, kLineIntersectionsTestIdentity, kLineIntersectionsTestIdentity,
                  t, 1e-5f, false),
        lines[0]);
    EXPECT_NEAR(t, 0.4f, 1e-6f);

    // Nothing crossing: empty, t untouched.
    LineList apart;
    apart.push_back(lines[2]);
    t = -1.0f;
    EXPECT_FALSE(line->FindNearestIntersectingLine(apart, kLineIntersectionsTestIdentity,
        kLineIntersectionsTestIdentity, t, 1e-5f, true));
    EXPECT_EQ(t, -1.0f);
}

TEST(LineIntersectionsTest, ExtensionsBeyondTheEnds)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
    // Stops 0.5 short of the line: no crossing, but its end ray meets it.
    const auto shortLine = MakeLine(Vec2(5, 5), Vec2(5, 0.5f));
    std::set<float> params;
    line->CollectIntersectionParams(shortLine, kLineIntersectionsTestIdentity, kLineIntersectionsTestIdentity,
        params);
    EXPECT_TRUE(params.empty());
    line->CollectExtensionIntersectionParams(shortLine, kLineIntersectionsTestIdentity,
        kLineIntersectionsTestIdentity, params);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_NEAR(*params.begin(), 0.5f, 1e-6f);

    // A line crossing this one is not an extension hit (r below 1).
    std::set<float> none;
    line->CollectExtensionIntersectionParams(MakeLine(Vec2(5, -1), Vec2(5, 1)), kLineIntersectionsTestIdentity,
        kLineIntersectionsTestIdentity, none);
    EXPECT_TRUE(none.empty());
}

TEST(LineIntersectionsTest, FirstIntersectionWithShape)
{
    const auto shape = MakeSharedObject<Shape2D>();
    shape->GetLineList().push_back(MakeLine(Vec2(6, -5), Vec2(6, 5)));
    shape->GetLineList().push_back(MakeLine(Vec2(2, -5), Vec2(2, 5)));
    Vec2 out(-7, -7);
    EXPECT_TRUE(Line::FindFirstIntersectionWithShape(shape, Vec2(0, 0), Vec2(10, 0), out));
    EXPECT_NEAR(out.x, 2.0f, 1e-5f);
    out = Vec2(-7, -7);
    EXPECT_FALSE(Line::FindFirstIntersectionWithShape(shape, Vec2(0, 10), Vec2(10, 10), out));
    EXPECT_EQ(out, Vec2(-7, -7));
}

TEST(LineIntersectionsTest, CrossesLineCases)
{
    const auto a = MakePoint(Vec2(0, 0));
    const auto b = MakePoint(Vec2(10, 0));
    const auto c = MakePoint(Vec2(10, 10));
    const auto ab = LineIntersectionsTestJoin(a, b);
    const Mat3& m = kLineIntersectionsTestIdentity;
    // End to start, and both ends shared: no crossing.
    EXPECT_FALSE(ab->CrossesLine(LineIntersectionsTestJoin(b, c), m, m));
    EXPECT_FALSE(ab->CrossesLine(LineIntersectionsTestJoin(b, a), m, m));
    // Same end (end to end) and apart otherwise.
    EXPECT_FALSE(ab->CrossesLine(LineIntersectionsTestJoin(c, b), m, m));
    // Coinciding positions but different points touch.
    EXPECT_TRUE(ab->CrossesLine(MakeLine(Vec2(10, 0), Vec2(10, 10)), m, m));
    // Interior X crossing and a T-junction.
    EXPECT_TRUE(ab->CrossesLine(MakeLine(Vec2(5, -5), Vec2(5, 5)), m, m));
    EXPECT_TRUE(ab->CrossesLine(MakeLine(Vec2(5, 0), Vec2(5, 5)), m, m));
    // Collinear: apart is not reported, overlapping is.
    EXPECT_FALSE(ab->CrossesLine(MakeLine(Vec2(11, 0), Vec2(20, 0)), m, m));
    EXPECT_TRUE(ab->CrossesLine(MakeLine(Vec2(5, 0), Vec2(20, 0)), m, m));
    EXPECT_FALSE(ab->CrossesLine(nullptr, m, m));
}

TEST(LineIntersectionsTest, TouchingAndSelfIntersection)
{
    const auto a = MakePoint(Vec2(0, 0));
    const auto b = MakePoint(Vec2(10, 0));
    const auto ab = LineIntersectionsTestJoin(a, b);
    const Mat3& m = kLineIntersectionsTestIdentity;
    // A corner: the shared point lies on both but is not reported.
    EXPECT_FALSE(ab->IsTouching(LineIntersectionsTestJoin(b, MakePoint(Vec2(10, 10))), m, m));
    // An X without end points near the other line: not touching.
    EXPECT_FALSE(ab->IsTouching(MakeLine(Vec2(5, -5), Vec2(5, 5)), m, m));
    // An end point within 0.1 of the other line is.
    EXPECT_TRUE(ab->IsTouching(MakeLine(Vec2(5, 0.05f), Vec2(5, 5)), m, m));
    EXPECT_FALSE(ab->IsTouching(MakeLine(Vec2(5, 0.1f), Vec2(5, 5)), m, m));
    // A curve followed by a straight line from its end.
    auto curve = MakeSharedObject<Line>();
    curve->SetStartPoint(a);
    curve->SetEndPoint(b);
    curve->GetControlPointList().push_back(MakePoint(Vec2(5, 4), 2));
    curve->Update();
    EXPECT_FALSE(curve->IsTouching(LineIntersectionsTestJoin(b, MakePoint(Vec2(20, 0))), m, m));

    // A closed curve through three control points does not cross itself; a
    // loop does; an unbuilt curve never does.
    auto closed = MakeSharedObject<Line>();
    closed->SetStartPoint(a);
    closed->SetEndPoint(a);
    for (const Vec2& p : {Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}) {
        closed->GetControlPointList().push_back(MakePoint(p, 2));
    }
    closed->Update();
    ASSERT_TRUE(closed->IsCurved());
    EXPECT_FALSE(closed->IsSelfIntersecting());
    const auto loop = MakeLine(Vec2(0, 0), Vec2(10, 0), {Vec2(8, 5), Vec2(5, 8), Vec2(2, 5), Vec2(2, -5)}, 2);
    EXPECT_TRUE(loop->IsSelfIntersecting());
    auto unbuilt = MakeSharedObject<Line>();
    unbuilt->SetStartPoint(a);
    unbuilt->SetEndPoint(b);
    unbuilt->GetControlPointList().push_back(MakePoint(Vec2(5, 5), 2));
    EXPECT_FALSE(unbuilt->IsSelfIntersecting());
    EXPECT_TRUE(unbuilt->IsNearlyStraight());
}

TEST(LineIntersectionsTest, LinkedSourceQueriesWithoutSource)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0), {Vec2(5, 3)}, 2);
    EXPECT_FALSE(line->MatchesLinkedSource());
    EXPECT_FALSE(line->IsLinkedSourceControlPointSelected());
}

} // namespace
} // namespace Tessaro
