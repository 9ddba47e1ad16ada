#include "scenegraph/cloth/basegeometry/line.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/shape2d/shapepointline.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;

std::shared_ptr<Line> LineLengthenTestOnShape(const std::shared_ptr<Shape2D>& shape, const Vec2& start,
    const Vec2& end, const std::vector<Vec2>& controls = {}, std::int32_t kind = 0)
{
    auto line = MakeLine(start, end, controls, kind);
    line->SetParent(shape);
    shape->GetLineList().push_back(line);
    return line;
}

// Length of the interpolating curve through the line's defining points.
float LineLengthenTestCurveLength(const Line& line)
{
    std::vector<Vec2> positions{line.GetStartPoint()->GetLocalPosition()};
    for (const auto& point : line.GetControlPointList()) {
        positions.push_back(point->GetLocalPosition());
    }
    positions.push_back(line.GetEndPoint()->GetLocalPosition());
    return Line::GetInterpolatingCurveLength(positions);
}

TEST(LineLengthenTest, StraightLineMovesTheChosenEnds)
{
    struct Case
    {
        std::uint32_t selector;
        Vec2 start;
        Vec2 end;
    };
    const Case cases[] = {
        {0, Vec2(-4, 0), Vec2(10, 0)},
        {1, Vec2(-2, 0), Vec2(12, 0)},
        {2, Vec2(0, 0), Vec2(14, 0)},
        {7, Vec2(0, 0), Vec2(14, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        const auto shape = MakeSharedObject<Shape2D>();
        const auto line = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(10, 0));
        line->Lengthen(shape, 4.0f, c.selector, true);
        EXPECT_NEAR(line->GetStartPoint()->GetLocalPosition().x, c.start.x, 1e-5f);
        EXPECT_NEAR(line->GetEndPoint()->GetLocalPosition().x, c.end.x, 1e-5f);
        EXPECT_NEAR(line->GetEndPoint()->GetLocalPosition().y, 0.0f, 1e-5f);
    }
}

TEST(LineLengthenTest, StraightLineEdgeCases)
{
    const auto shape = MakeSharedObject<Shape2D>();
    // Start and end on one spot: the direction falls back to +x.
    const auto point = LineLengthenTestOnShape(shape, Vec2(3, 3), Vec2(3, 3));
    point->Lengthen(shape, 5.0f, 2, true);
    EXPECT_EQ(point->GetEndPoint()->GetLocalPosition(), Vec2(8, 3));

    // Without moving ends a straight line has nothing to change.
    const auto fixed = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(10, 0));
    fixed->Lengthen(shape, 4.0f, 2, false);
    EXPECT_EQ(fixed->GetEndPoint()->GetLocalPosition(), Vec2(10, 0));

    // Lengths that are not positive or not numbers change nothing.
    for (float x : {0.0f, -3.0f, std::nanf("")}) {
        fixed->Lengthen(shape, x, 2, true);
        EXPECT_EQ(fixed->GetEndPoint()->GetLocalPosition(), Vec2(10, 0));
    }
}

TEST(LineLengthenTest, ShapeFrameIsHonoured)
{
    // The shape is moved by (100, 0) and turned by 90 degrees: the line runs
    // along +y in the global frame, and lengthening works there.
    const auto shape = MakeSharedObject<Shape2D>();
    Mat3 matrix;
    matrix[0] = 0.0f;
    matrix[1] = 1.0f;
    matrix[3] = -1.0f;
    matrix[4] = 0.0f;
    matrix[6] = 100.0f;
    shape->SetLocalMatrix(matrix);
    const auto line = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(10, 0));
    line->Lengthen(shape, 4.0f, 2, true);
    EXPECT_NEAR(line->GetEndPoint()->GetLocalPosition().x, 14.0f, 1e-4f);
    EXPECT_NEAR(line->GetEndPoint()->GetLocalPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(line->GetArcLength(shape->GetGlobalMatrix()), 14.0f, 1e-4f);
}

TEST(LineLengthenTest, BezierReachesTheTargetLength)
{
    for (std::uint32_t selector : {0u, 1u, 2u}) {
        SCOPED_TRACE(selector);
        const auto shape = MakeSharedObject<Shape2D>();
        const auto line = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(30, 0), {Vec2(5, 12), Vec2(25, 12)}, 3);
        const float before = line->GetArcLength(Mat3::Identity());
        const Vec2 original[4] = {line->GetPoint(0)->GetLocalPosition(), line->GetPoint(1)->GetLocalPosition(),
                                  line->GetPoint(2)->GetLocalPosition(), line->GetPoint(3)->GetLocalPosition()};
        const float exact = Line::GetBezierCurveLength(original[0], original[1], original[2], original[3]);
        Vec2 fitted[4];
        line->LengthenBezierCurve(exact + 6.0f, selector, Mat3::Identity(), fitted);
        EXPECT_NEAR(Line::GetBezierCurveLength(fitted[0], fitted[1], fitted[2], fitted[3]), exact + 6.0f, 0.05f);
        const Vec2 start = line->GetStartPoint()->GetLocalPosition();
        const Vec2 end = line->GetEndPoint()->GetLocalPosition();
        line->Lengthen(shape, 6.0f, selector, true);
        const Vec2 p[4] = {line->GetPoint(0)->GetLocalPosition(), line->GetPoint(1)->GetLocalPosition(),
                           line->GetPoint(2)->GetLocalPosition(), line->GetPoint(3)->GetLocalPosition()};
        EXPECT_NEAR(Line::GetBezierCurveLength(p[0], p[1], p[2], p[3]), before + 6.0f, 0.05f);
        // Only the chosen ends move.
        EXPECT_EQ(selector == 2, line->GetStartPoint()->GetLocalPosition() == start);
        EXPECT_EQ(selector == 0, line->GetEndPoint()->GetLocalPosition() == end);
    }
}

TEST(LineLengthenTest, ArcIsLeftAlone)
{
    const auto shape = MakeSharedObject<Shape2D>();
    const auto line = LineLengthenTestOnShape(shape, Vec2(10, 0), Vec2(0, 10), {Vec2(7.0710678f, 7.0710678f)}, 4);
    const Vec2 control = line->GetControlPoint(0)->GetLocalPosition();
    line->Lengthen(shape, 5.0f, 1, true);
    EXPECT_EQ(line->GetStartPoint()->GetLocalPosition(), Vec2(10, 0));
    EXPECT_EQ(line->GetEndPoint()->GetLocalPosition(), Vec2(0, 10));
    EXPECT_EQ(line->GetControlPoint(0)->GetLocalPosition(), control);
}

TEST(LineLengthenTest, InterpolatingCurveShortExtensionMovesOnlyTheEnd)
{
    const auto shape = MakeSharedObject<Shape2D>();
    const auto line = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(40, 0), {Vec2(20, 6)}, 2);
    const float before = LineLengthenTestCurveLength(*line);
    std::vector<Vec2> out;
    line->LengthenInterpolatingCurve(before + 1.5f, 1.5f, false, Mat3::Identity(), out);
    ASSERT_EQ(out.size(), 1u);

    const float arcBefore = line->GetArcLength(Mat3::Identity());
    line->Lengthen(shape, 1.5f, 2, true);
    EXPECT_EQ(line->GetRawControlPointCount(), 1u);
    EXPECT_EQ(line->GetStartPoint()->GetLocalPosition(), Vec2(0, 0));
    EXPECT_EQ(line->GetEndPoint()->GetLocalPosition(), out.front());
    EXPECT_NEAR(LineLengthenTestCurveLength(*line), arcBefore + 1.5f, 0.05f);
}

TEST(LineLengthenTest, InterpolatingCurveLongExtensionAddsControlPoints)
{
    // A nearly straight last segment: a long extension is walked in steps,
    // the old end becoming a control point.
    const auto shape = MakeSharedObject<Shape2D>();
    const auto line = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(40, 0), {Vec2(20, 0.01f)}, 2);
    const float before = LineLengthenTestCurveLength(*line);
    std::vector<Vec2> out;
    line->LengthenInterpolatingCurve(before + 40.0f, 40.0f, false, Mat3::Identity(), out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.front(), Vec2(40, 0));

    const float arcBefore = line->GetArcLength(Mat3::Identity());
    line->Lengthen(shape, 40.0f, 2, true);
    ASSERT_EQ(line->GetRawControlPointCount(), 2u);
    EXPECT_EQ(line->GetControlPoint(1)->GetLocalPosition(), Vec2(40, 0));
    EXPECT_EQ(line->GetControlPoint(1)->GetPointType(), 2);
    EXPECT_NEAR(LineLengthenTestCurveLength(*line), arcBefore + 40.0f, 0.05f);

    // At the start the new points go before the old ones.
    const auto other = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(40, 0), {Vec2(20, 0.01f)}, 2);
    other->Lengthen(shape, 40.0f, 0, true);
    ASSERT_EQ(other->GetRawControlPointCount(), 2u);
    EXPECT_EQ(other->GetControlPoint(0)->GetLocalPosition(), Vec2(0, 0));
    EXPECT_NEAR(other->GetStartPoint()->GetLocalPosition().x, -40.0f, 0.2f);
}

TEST(LineLengthenTest, TightlyBentCurveStepsThroughIntermediatePoints)
{
    const auto shape = MakeSharedObject<Shape2D>();
    const auto line = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(4, 0), {Vec2(2, 2)}, 2);
    const float before = line->GetArcLength(Mat3::Identity());
    std::vector<Vec2> out;
    line->LengthenInterpolatingCurve(before + 20.0f, 20.0f, false, Mat3::Identity(), out);
    ASSERT_GE(out.size(), 3u);
    for (std::size_t i = 1; i < out.size(); ++i) {
        EXPECT_GT((out[i] - out[i - 1]).Length(), 1e-3f) << "no two positions on one spot";
    }
}

TEST(LineLengthenTest, ExtendedPositionInsideAndBeyondTheEnds)
{
    const auto shape = MakeSharedObject<Shape2D>();
    const auto line = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(10, 0));
    EXPECT_EQ(line->GetExtendedPosition(false, 5.0f), Vec2(15, 0));
    EXPECT_EQ(line->GetExtendedPosition(true, 5.0f), Vec2(-5, 0));
    EXPECT_EQ(line->GetExtendedPosition(false, 0.0f), Vec2(10, 0));
    EXPECT_EQ(line->GetExtendedPosition(false, -10.0f), Vec2(0, 0));
    EXPECT_EQ(line->GetExtendedPosition(true, -10.0f), Vec2(10, 0));
    EXPECT_EQ(line->GetExtendedPosition(true, -3.0f), Vec2(3, 0));
    EXPECT_EQ(line->GetExtendedPosition(false, -25.0f), Vec2(0, 0));
    EXPECT_EQ(line->GetExtendedPosition(true, -25.0f), Vec2(10, 0));

    // A Bezier curve extended beyond its end lands about the distance away.
    const auto bezier = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(30, 0), {Vec2(10, 0), Vec2(20, 0)}, 3);
    const Vec2 beyond = bezier->GetExtendedPosition(false, 5.0f);
    EXPECT_NEAR(beyond.x, 35.0f, 0.1f);
    EXPECT_NEAR(beyond.y, 0.0f, 0.1f);
}

TEST(LineLengthenTest, DegenerateCurvesStayFinite)
{
    // A Bezier curve without length and an interpolating curve whose last
    // segment has no length give no step size: nothing moves to NaN.
    const auto shape = MakeSharedObject<Shape2D>();
    const auto bezier = LineLengthenTestOnShape(shape, Vec2(2, 2), Vec2(2, 2), {Vec2(2, 2), Vec2(2, 2)}, 3);
    bezier->Lengthen(shape, 5.0f, 1, true);
    EXPECT_EQ(bezier->GetStartPoint()->GetLocalPosition(), Vec2(2, 2));
    EXPECT_EQ(bezier->GetEndPoint()->GetLocalPosition(), Vec2(2, 2));

    const auto curve = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(10, 0), {Vec2(10, 0)}, 2);
    std::vector<Vec2> out;
    curve->LengthenInterpolatingCurve(20.0f, 10.0f, false, Mat3::Identity(), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front(), Vec2(10, 0));
}

TEST(LineLengthenTest, EveryMoveIsRecordedAndCanBeUndone)
{
    // One record per moved point, applied at once; undoing them last to
    // first gives the line back, and redoing them first to last repeats the
    // change.
    const auto shape = MakeSharedObject<Shape2D>();
    const auto line = LineLengthenTestOnShape(shape, Vec2(0, 0), Vec2(10, 0));
    std::vector<std::shared_ptr<ShapePointLine>> records;
    line->Lengthen(shape, 4.0f, 1, records, true, true, true);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->GetMoveMode(), 2) << "propagating move in the alternative mode";
    const auto ends = [&line]() {
        return std::make_pair(line->GetStartPoint()->GetLocalPosition().x, line->GetEndPoint()->GetLocalPosition().x);
    };
    EXPECT_EQ(ends(), std::make_pair(-2.0f, 12.0f));
    EXPECT_NEAR(line->GetListRange().end, 1.0f, 1e-6f) << "the shape's outline was refreshed";

    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        (*it)->RestorePrePosition();
    }
    EXPECT_EQ(ends(), std::make_pair(0.0f, 10.0f));
    for (const auto& record : records) {
        record->RestorePrePosition();
    }
    EXPECT_EQ(ends(), std::make_pair(-2.0f, 12.0f));
}

TEST(LineLengthenTest, RecordsPerCurveKind)
{
    const std::vector<Vec2> bezier = LineTestSupport::QuarterCircleBezier(10.0f);
    const struct
    {
        std::vector<Vec2> points;
        std::int32_t kind;
        bool moveEnds;
        std::size_t records;
        const char* what;
    } cases[] = {
        {{Vec2(0, 0), Vec2(10, 0)}, 0, false, 0, "straight, ends kept"},
        {{Vec2(10, 0), Vec2(7.0710678f, 7.0710678f), Vec2(0, 10)}, 4, true, 0, "arc"},
        {bezier, 3, true, 3, "Bezier: its end and both handles"},
        {bezier, 3, false, 2, "Bezier, ends kept: the handles"},
        {{Vec2(0, 0), Vec2(5, 2), Vec2(10, 0)}, 2, true, 1, "interpolating: its end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto shape = MakeSharedObject<Shape2D>();
        const std::vector<Vec2> controls(c.points.begin() + 1, c.points.end() - 1);
        const auto line = LineLengthenTestOnShape(shape, c.points.front(), c.points.back(), controls, c.kind);
        std::vector<std::shared_ptr<ShapePointLine>> records;
        line->Lengthen(shape, 4.0f, 2, records, false, false, c.moveEnds);
        EXPECT_EQ(records.size(), c.records);
    }
}

} // namespace
} // namespace Tessaro
