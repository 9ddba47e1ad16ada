#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/undoline.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

void LineCurveOptimizeExpectNear(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << what << ", point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << what << ", point " << i;
    }
}

// Points every `step` along the x axis from `from` to `to`, both included.
std::vector<Vec2> LineCurveOptimizeRun(float from, float to, float step)
{
    std::vector<Vec2> run;
    for (float x = from; x <= to + 1e-3f; x += step) {
        run.emplace_back(x, 0.0f);
    }
    return run;
}

TEST(LineCurveOptimizeTest, ResampledPolylines)
{
    std::vector<Vec2> gapped = LineCurveOptimizeRun(0, 20, 1);
    const std::vector<Vec2> tail = LineCurveOptimizeRun(50, 70, 1);
    gapped.insert(gapped.end(), tail.begin(), tail.end());

    struct Case
    {
        const char* what;
        std::vector<Vec2> input;
        std::vector<Vec2> expected;
    };
    const Case cases[] = {
        {"two points stay as they are", {{0, 0}, {0.1f, 0}}, {{0, 0}, {0.1f, 0}}},
        {"a point closer than 0.55 is dropped", {{0, 0}, {0.3f, 0}, {10, 0}}, {{0, 0}, {10, 0}}},
        {"a flat run of 300 keeps 300/150 inner points", LineCurveOptimizeRun(0, 300, 5),
            {{0, 0}, {100, 0}, {200, 0}, {300, 0}}},
        {"a run needing all its inner points keeps them", {{0, 0}, {5, 5}, {10, 0}}, {{0, 0}, {5, 5}, {10, 0}}},
        {"both ends of a segment longer than 10 stay", gapped, {{0, 0}, {20, 0}, {50, 0}, {70, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<Vec2> output {{-1, -1}};
        Line::ResampleCurvePolyline(c.input, output, 1.0f);
        LineCurveOptimizeExpectNear(output, c.expected, c.what);
    }
}

TEST(LineCurveOptimizeTest, NearlyClosedFineCurveKeepsItsShape)
{
    // A circle of radius 20 in steps of 5 degrees, open by one step: the
    // closing stretch is short against the whole, yet the curve must not
    // collapse onto its last point.
    std::vector<Vec2> circle;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const float a = static_cast<float>(degrees) * 3.14159265f / 180.0f;
        circle.emplace_back(20.0f * std::cos(a), 20.0f * std::sin(a));
    }
    std::vector<Vec2> output;
    Line::ResampleCurvePolyline(circle, output, 1.0f);
    ASSERT_GE(output.size(), 4u);
    EXPECT_LT(output.size(), circle.size());
    EXPECT_EQ(output.front(), circle.front());
    EXPECT_EQ(output.back(), circle.back());
    for (const Vec2& p : output) {
        EXPECT_NEAR(p.Length(), 20.0f, 0.05f);
    }
}

// Line 0 of a shape moved by (100, 50) runs from (0,0) to (300,0) through
// 59 control points of the given kind.
struct LineCurveOptimizeFixture
{
    explicit LineCurveOptimizeFixture(std::int32_t kind)
    {
        shape = MakeOutlineTestShape({{0, 0}, {300, 0}, {300, 100}}, true);
        Mat3 moved;
        moved[6] = 100.0f;
        moved[7] = 50.0f;
        shape->SetLocalMatrix(moved);
        line = shape->GetLineList()[0];
        for (float x = 5; x < 299; x += 5) {
            auto point = MakeSharedObject<Point>();
            point->Initialize(Vec2(x, 0), false, kind);
            line->GetControlPointList().push_back(point);
        }
        line->Update();
    }
    std::shared_ptr<Shape2D> shape;
    std::shared_ptr<Line> line;
};

TEST(LineCurveOptimizeTest, InterpolatingLineGetsFewerPointsWithOneUndoRecord)
{
    LineCurveOptimizeFixture fixture(Line::kInterpolating);
    std::vector<std::shared_ptr<UndoLine>> undo;
    Line::ChangedLineMap changed;
    fixture.line->OptimizeCurvePoints(fixture.shape, undo, changed, false, 1.0f);

    const PointList& points = fixture.line->GetControlPointList();
    ASSERT_EQ(points.size(), 2u);
    std::vector<Vec2> positions;
    for (const auto& point : points) {
        positions.push_back(point->GetLocalPosition());
        EXPECT_EQ(point->GetPointType(), 2);
        EXPECT_FALSE(point->IsSelected());
    }
    LineCurveOptimizeExpectNear(positions, {{100, 0}, {200, 0}}, "back in the shape's own frame");
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0]->GetControlPoints().size(), 59u);
    EXPECT_EQ(undo[0]->GetNewControlPoints(), points);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed.begin()->first, fixture.shape);
    EXPECT_EQ(changed.begin()->second, fixture.line);
}

TEST(LineCurveOptimizeTest, LinesLeftAloneRecordNothing)
{
    struct Case
    {
        const char* what;
        std::int32_t kind;
        bool onlySelected;
    };
    for (const Case& c : {Case {"a Bezier line", Line::kBezier, false},
             Case {"an unselected line when only selected ones are asked", Line::kInterpolating, true}}) {
        LineCurveOptimizeFixture fixture(c.kind);
        const PointList before = fixture.line->GetControlPointList();
        std::vector<std::shared_ptr<UndoLine>> undo;
        Line::ChangedLineMap changed;
        fixture.line->OptimizeCurvePoints(fixture.shape, undo, changed, c.onlySelected, 1.0f);
        EXPECT_EQ(fixture.line->GetControlPointList(), before) << c.what;
        EXPECT_TRUE(undo.empty()) << c.what;
        EXPECT_TRUE(changed.empty()) << c.what;
    }

    // Two control points on a tight arch already are as few as the curve
    // needs: the result is not shorter.
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    const auto arch = shape->GetLineList()[0];
    for (const Vec2& p : {Vec2(3, 5), Vec2(7, 5)}) {
        auto point = MakeSharedObject<Point>();
        point->Initialize(p, false, Line::kInterpolating);
        arch->GetControlPointList().push_back(point);
    }
    arch->Update();
    const PointList before = arch->GetControlPointList();
    std::vector<std::shared_ptr<UndoLine>> undo;
    Line::ChangedLineMap changed;
    arch->OptimizeCurvePoints(shape, undo, changed, false, 1.0f);
    EXPECT_EQ(arch->GetControlPointList(), before);
    EXPECT_TRUE(undo.empty());
    EXPECT_TRUE(changed.empty());

    LineCurveOptimizeFixture selected(Line::kInterpolating);
    selected.line->SelectLineOnly();
    selected.line->OptimizeCurvePoints(selected.shape, undo, changed, true, 1.0f);
    EXPECT_EQ(undo.size(), 1u) << "a selected line is optimised when only selected ones are asked";
}

} // namespace
} // namespace Tessaro
