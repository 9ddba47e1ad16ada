#include "linetestsupport.h"
#include "parametriclinetestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using Test::ParametricLineTestProbe;

void ParametricLineQueryExpectNear(
    const Vec2& actual, const Vec2& expected, const std::string& what, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

std::shared_ptr<ParametricLineTestProbe> ParametricLineQuerySection(
    const std::shared_ptr<Shape2D>& shape, std::size_t ls, float rs, std::size_t le, float re, bool forward)
{
    auto section = MakeSharedObject<ParametricLineTestProbe>();
    section->Place(shape, shape->GetLineList()[ls], rs, shape->GetLineList()[le], re, forward);
    return section;
}

Mat3 ParametricLineQueryMatrix(float degrees, const Vec2& offset)
{
    const float radians = degrees * 3.14159265358979f / 180.0f;
    Mat3 m;
    m[0] = std::cos(radians);
    m[1] = std::sin(radians);
    m[3] = -std::sin(radians);
    m[4] = std::cos(radians);
    m[6] = offset.x;
    m[7] = offset.y;
    return m;
}

// The square of side 10 wound counter-clockwise (or clockwise) as a pattern.
std::shared_ptr<Pattern> ParametricLineQuerySquare(bool counterClockwise, float side = 10.0f)
{
    if (counterClockwise) {
        return Tessaro::Test::MakeOutlineTestShape<Pattern>({{0, 0}, {side, 0}, {side, side}, {0, side}}, true);
    }
    return Tessaro::Test::MakeOutlineTestShape<Pattern>({{0, 0}, {0, side}, {side, side}, {side, 0}}, true);
}

TEST(ParametricLineQueriesTest, WindingOfTheOutline)
{
    EXPECT_TRUE(ParametricLineQuerySquare(true)->IsCounterClockwise(false));
    EXPECT_FALSE(ParametricLineQuerySquare(false)->IsCounterClockwise(false));
    EXPECT_FALSE(Tessaro::Test::MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, false)->IsCounterClockwise(false))
        << "open outline";

    // A mirroring placement winds the other way on the pattern window.
    auto mirrored = ParametricLineQuerySquare(true);
    Mat3 mirror;
    mirror[0] = -1.0f;
    mirrored->SetLocalMatrix(mirror);
    EXPECT_TRUE(mirrored->IsCounterClockwise(false));
    EXPECT_FALSE(mirrored->IsCounterClockwise(true));
}

TEST(ParametricLineQueriesTest, PolylineCornersAndMergedSamples)
{
    auto square = ParametricLineQuerySquare(true);
    struct Case
    {
        const char* name;
        std::size_t ls;
        float rs;
        std::size_t le;
        float re;
        bool forward;
        std::vector<Vec2> points;
    };
    const Case cases[] = {
        {"on one straight line", 0, 0.2f, 0, 0.8f, true, {{2, 0}, {8, 0}}},
        {"over a corner", 0, 0.5f, 1, 0.5f, true, {{5, 0}, {10, 0}, {10, 5}}},
        {"over a corner, backward", 1, 0.5f, 0, 0.5f, false, {{10, 5}, {10, 0}, {5, 0}}},
        {"backward over the closing corner", 0, 0.5f, 3, 0.5f, false, {{5, 0}, {0, 0}, {0, 5}}},
        // Start and end on one line: both of its pieces, round the outline.
        {"loop from the middle of a line", 0, 0.5f, 0, 0.5f, true,
            {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<Vec2> points;
        std::vector<std::int32_t> kinds;
        ASSERT_TRUE(ParametricLineQuerySection(square, c.ls, c.rs, c.le, c.re, c.forward)->GetPolyline(points, kinds))
            << c.name;
        ASSERT_EQ(points.size(), c.points.size()) << c.name;
        EXPECT_EQ(kinds, std::vector<std::int32_t>(c.points.size(), 0)) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            ParametricLineQueryExpectNear(points[i], c.points[i], std::string(c.name) + " point " + std::to_string(i));
        }
    }

    // Under the pattern's placement.
    square->SetLocalMatrix(ParametricLineQueryMatrix(90.0f, Vec2(100.0f, 0.0f)));
    std::vector<Vec2> points;
    std::vector<std::int32_t> kinds;
    ASSERT_TRUE(ParametricLineQuerySection(square, 0, 0.2f, 0, 0.8f, true)->GetPolyline(points, kinds));
    ASSERT_EQ(points.size(), 2u);
    ParametricLineQueryExpectNear(points[0], Vec2(100.0f, 2.0f), "placed start");
    ParametricLineQueryExpectNear(points[1], Vec2(100.0f, 8.0f), "placed end");

    // The joint (5, 0.05) lies 0.05 off the chord of its neighbours: merged.
    auto bent = Tessaro::Test::MakeOutlineTestShape({{0, 0}, {5, 0.05f}, {10, 0}}, false);
    points.clear();
    kinds.clear();
    ASSERT_TRUE(ParametricLineQuerySection(bent, 0, 0.0f, 1, 1.0f, true)->GetPolyline(points, kinds));
    ASSERT_EQ(points.size(), 2u);
    ParametricLineQueryExpectNear(points[1], Vec2(10.0f, 0.0f), "merged end");
    EXPECT_EQ(kinds, (std::vector<std::int32_t> {0, 0}));
}

TEST(ParametricLineQueriesTest, PolylineOfACurveKeepsItsSamples)
{
    auto shape = MakeSharedObject<Shape2D>();
    auto start = Tessaro::Test::MakeOutlineTestPoint(shape, Vec2(10.0f, 0.0f));
    auto end = Tessaro::Test::MakeOutlineTestPoint(shape, Vec2(0.0f, 10.0f));
    auto arc = Tessaro::Test::MakeOutlineTestLine(shape, start, end);
    const std::vector<Vec2> bezier = LineTestSupport::QuarterCircleBezier(10.0f);
    arc->GetControlPointList().push_back(LineTestSupport::MakePoint(bezier[1], 3));
    arc->GetControlPointList().push_back(LineTestSupport::MakePoint(bezier[2], 3));
    arc->Update();
    Tessaro::Test::RefreshOutlineTestShape(shape);

    std::vector<Vec2> points;
    std::vector<std::int32_t> kinds;
    ASSERT_TRUE(ParametricLineQuerySection(shape, 0, 0.0f, 0, 1.0f, true)->GetPolyline(points, kinds));
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(kinds.front(), 0);
    EXPECT_EQ(kinds.back(), 0);
    for (std::size_t i = 1; i + 1 < kinds.size(); ++i) {
        EXPECT_EQ(kinds[i], 2) << "inner sample " << i;
    }
    for (const Vec2& point : points) {
        EXPECT_NEAR(point.Length(), 10.0f, 0.05f);
    }
    ParametricLineQueryExpectNear(points.front(), Vec2(10.0f, 0.0f), "start");
    ParametricLineQueryExpectNear(points.back(), Vec2(0.0f, 10.0f), "end");
}

TEST(ParametricLineQueriesTest, ClosestPointStaysInTheSection)
{
    auto square = ParametricLineQuerySquare(true);
    // From (2, 0) round the corner to (10, 5): 13 long.
    auto section = ParametricLineQuerySection(square, 0, 0.2f, 1, 0.5f, true);
    struct Case
    {
        const char* name;
        Vec2 point;
        Vec2 closest;
        float t;
    };
    const Case cases[] = {
        {"beside the second line", Vec2(12, 3), Vec2(10, 3), 11.0f / 13.0f},
        {"before the start", Vec2(-5, -5), Vec2(2, 0), 0.0f},
        {"beyond the end", Vec2(5, 12), Vec2(10, 5), 1.0f},
        {"on the first line", Vec2(6, 1), Vec2(6, 0), 4.0f / 13.0f},
    };
    for (const Case& c : cases) {
        Vec2 closest;
        float t = -1.0f;
        ASSERT_TRUE(section->GetClosestPoint(c.point, closest, t)) << c.name;
        ParametricLineQueryExpectNear(closest, c.closest, c.name);
        EXPECT_NEAR(t, c.t, 1e-4f) << c.name;
    }

    auto empty = MakeSharedObject<ParametricLineTestProbe>();
    empty->Place(MakeSharedObject<Shape2D>(), nullptr, 0.0f, nullptr, 1.0f, true);
    Vec2 closest;
    float t = 0.0f;
    EXPECT_FALSE(empty->GetClosestPoint(Vec2(1, 1), closest, t));
}

TEST(ParametricLineQueriesTest, NormalPointsIntoTheMaterialForBothWindings)
{
    const Vec2 inward(0.0f, 1.0f);
    const Vec2 corner(-std::sqrt(0.5f), std::sqrt(0.5f));
    // The bottom edge runs (0,0)->(10,0) on the counter-clockwise square and
    // (10,0)->(0,0) on the clockwise one (its line 3).
    auto ccw = ParametricLineQuerySquare(true);
    auto cw = ParametricLineQuerySquare(false);
    ParametricLineQueryExpectNear(
        ParametricLineQuerySection(ccw, 0, 0.2f, 0, 0.8f, true)->GetNormalAt(0.5f), inward, "counter-clockwise");
    ParametricLineQueryExpectNear(
        ParametricLineQuerySection(cw, 3, 0.2f, 3, 0.8f, true)->GetNormalAt(0.5f), inward, "clockwise");
    ParametricLineQueryExpectNear(
        ParametricLineQuerySection(ccw, 0, 0.2f, 0, 0.8f, true)->GetNormalAt(0.0f), inward, "at the start");
    ParametricLineQueryExpectNear(
        ParametricLineQuerySection(ccw, 0, 0.2f, 0, 0.8f, true)->GetNormalAt(1.0f), inward, "at the end");
    // At a corner inside the section the two edges' normals are averaged.
    ParametricLineQueryExpectNear(
        ParametricLineQuerySection(ccw, 0, 0.5f, 1, 0.5f, true)->GetNormalAt(0.5f), corner, "corner");

    ParametricLineQueryExpectNear(
        ParametricLineQuerySection(ccw, 0, 0.5f, 0, 0.5f + 1e-7f, true)->GetNormalAt(0.5f), Vec2(0, 0), "no length");
}

TEST(ParametricLineQueriesTest, LineOfTheSectionAtAListParameter)
{
    auto square = ParametricLineQuerySquare(true);
    auto section = ParametricLineQuerySection(square, 0, 0.5f, 1, 0.5f, true);
    EXPECT_EQ(section->FindLineInSection(0.1f), square->GetLineList()[0]);
    EXPECT_EQ(section->FindLineInSection(0.3f), square->GetLineList()[1]);
    // Line 2 is not part of the section: reported, no line.
    EXPECT_EQ(section->FindLineInSection(0.6f), nullptr);
}

TEST(ParametricLineQueriesTest, ContainsBothParametersAndTheirMiddle)
{
    auto closed = ParametricLineQuerySquare(true);
    auto pattern = Tessaro::Test::MakeParametricLineTestPattern();
    auto open = Tessaro::Test::MakeParametricLineTestOpenShape(pattern);
    struct Case
    {
        const char* name;
        std::shared_ptr<Shape2D> shape;
        float s;
        float e;
        bool forward;
        float a;
        float b;
        bool expected;
    };
    const Case cases[] = {
        {"forward 0.8 to 0.1: 0.2 is outside", closed, 0.8f, 0.1f, true, 0.0f, 0.2f, false},
        {"forward 0.8 to 0.1: across 0", closed, 0.8f, 0.1f, true, 0.9f, 0.05f, false},
        {"forward 0.8 to 0.1: both before 0", closed, 0.8f, 0.1f, true, 0.85f, 0.95f, true},
        {"forward 0.2 to 0.6", closed, 0.2f, 0.6f, true, 0.3f, 0.5f, true},
        {"forward 0.2 to 0.6, one outside", closed, 0.2f, 0.6f, true, 0.1f, 0.3f, false},
        {"backward 0.6 to 0.2", closed, 0.6f, 0.2f, false, 0.3f, 0.5f, true},
        {"backward 0.1 to 0.8 over 0", closed, 0.1f, 0.8f, false, 0.85f, 0.95f, true},
        {"closed: 1 is 0", closed, 0.0f, 0.5f, true, 1.0f, 0.0f, true},
        {"open: 1 is not 0", open, 0.0f, 0.5f, true, 1.0f, 0.0f, false},
        {"loop holds everything", closed, 0.25f, 0.25f, true, 0.1f, 0.9f, true},
    };
    for (const Case& c : cases) {
        auto section = Tessaro::Test::MakeParametricLineByParams(c.shape, c.s, c.e, c.forward);
        EXPECT_EQ(section->ContainsParams(c.a, c.b, false), c.expected) << c.name;
    }
    // The temporary parameters take part with temp.
    auto section = Tessaro::Test::MakeParametricLineByParams(closed, 0.2f, 0.6f, true);
    section->PlaceTemp(0.7f, 0.9f);
    EXPECT_TRUE(section->ContainsParams(0.75f, 0.85f, true));
    EXPECT_FALSE(section->ContainsParams(0.75f, 0.85f, false));
}

TEST(ParametricLineQueriesTest, AlignmentLaysTheOtherPatternEdgeToEdge)
{
    auto own = ParametricLineQuerySquare(true);
    // Own right edge, run downwards.
    auto ownSection = ParametricLineQuerySection(own, 1, 1.0f, 1, 0.0f, false);
    {
        // The other square's left edge (its line 3, run downwards) placed at
        // (30, 5): moved by (-20, -5) it sits against the right edge.
        auto other = ParametricLineQuerySquare(true);
        other->SetLocalMatrix(ParametricLineQueryMatrix(0.0f, Vec2(30.0f, 5.0f)));
        auto otherSection = ParametricLineQuerySection(other, 3, 0.0f, 3, 1.0f, true);
        Mat3 matrix;
        float angle = -1.0f;
        ASSERT_TRUE(ownSection->ComputeAlignment(otherSection, Vec2(30.0f, 9.0f), matrix, angle, 0.01f, true));
        EXPECT_NEAR(angle, 0.0f, 1e-3f);
        ParametricLineQueryExpectNear(matrix.TransformPoint(Vec2(30.0f, 9.0f)), Vec2(10.0f, 4.0f), "picked point");
        ParametricLineQueryExpectNear(
            matrix.TransformPoint(Vec2(35.0f, 10.0f)), Vec2(15.0f, 5.0f), "other pattern's inside");

        // Picked on the own line running upwards, the other edge lands 4
        // units too high to fit.
        auto upward = ParametricLineQuerySection(own, 1, 0.0f, 1, 1.0f, true);
        EXPECT_FALSE(upward->ComputeAlignment(otherSection, Vec2(30.0f, 9.0f), matrix, angle, 0.01f, true));
        EXPECT_TRUE(upward->ComputeAlignment(otherSection, Vec2(30.0f, 9.0f), matrix, angle, 0.01f, false));
    }
    {
        // The other square turned by 90 degrees: its bottom edge becomes
        // the line x = 30 with the material on the left. Laid against the
        // own right edge it is turned round.
        auto other = ParametricLineQuerySquare(true);
        other->SetLocalMatrix(ParametricLineQueryMatrix(90.0f, Vec2(30.0f, 0.0f)));
        auto otherSection = ParametricLineQuerySection(other, 0, 0.0f, 0, 1.0f, true);
        auto upward = ParametricLineQuerySection(own, 1, 0.0f, 1, 1.0f, true);
        Mat3 matrix;
        float angle = -1.0f;
        ASSERT_TRUE(upward->ComputeAlignment(otherSection, Vec2(30.0f, 4.0f), matrix, angle, 0.01f, false));
        EXPECT_NEAR(angle, 180.0f, 1e-3f);
        ParametricLineQueryExpectNear(matrix.TransformPoint(Vec2(30.0f, 4.0f)), Vec2(10.0f, 4.0f), "picked point");
        ParametricLineQueryExpectNear(
            matrix.TransformPoint(Vec2(25.0f, 4.0f)), Vec2(15.0f, 4.0f), "other pattern's inside");
    }
    Mat3 matrix;
    float angle = 0.0f;
    EXPECT_FALSE(ownSection->ComputeAlignment(nullptr, Vec2(), matrix, angle, 1.0f, false));
}

TEST(ParametricLineQueriesTest, ProjectedDirection)
{
    struct Case
    {
        const char* name;
        bool hole;
        bool counterClockwise;
        bool flag;
        bool targetIsNotPattern;
        bool enabled;
        bool turned;
    };
    const Case cases[] = {
        {"disabled", false, true, false, false, false, false},
        {"target is no pattern", false, true, false, true, true, false},
        {"plain shape, flag clear", false, true, false, false, true, true},
        {"plain shape, flag set", false, true, true, false, true, false},
        {"hole wound counter-clockwise", true, true, true, false, true, true},
        {"hole wound clockwise", true, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        auto shape = ParametricLineQuerySquare(c.counterClockwise);
        shape->SetHole(c.hole);
        for (const bool forward : {true, false}) {
            auto section = ParametricLineQuerySection(shape, 0, 0.2f, 0, 0.8f, forward);
            EXPECT_EQ(section->ChooseProjectedDirection(c.flag, c.targetIsNotPattern, c.enabled),
                c.turned ? !forward : forward)
                << c.name << (forward ? " forward" : " backward");
        }
    }
}

TEST(ParametricLineQueriesTest, ProjectionOntoAnotherShape)
{
    // The source square sits at (100, 0) on the pattern window; the target
    // square holds its own outline there.
    auto source = ParametricLineQuerySquare(true);
    source->SetLocalMatrix(ParametricLineQueryMatrix(0.0f, Vec2(100.0f, 0.0f)));
    auto target = Tessaro::Test::MakeOutlineTestShape<Pattern>({{100, 0}, {110, 0}, {110, 10}, {100, 10}}, true);
    auto sourceSection = ParametricLineQuerySection(source, 0, 0.5f, 1, 0.5f, true);

    auto copy = MakeSharedObject<ParametricLineTestProbe>();
    ASSERT_TRUE(copy->ProjectFrom(target, sourceSection, 0.0f, 1.0f, true, false));
    EXPECT_EQ(copy->GetShape(), target);
    EXPECT_EQ(copy->GetStartLine(), target->GetLineList()[0]);
    EXPECT_EQ(copy->GetEndLine(), target->GetLineList()[1]);
    EXPECT_NEAR(copy->GetRatioStart(), 0.5f, 1e-4f);
    EXPECT_NEAR(copy->GetRatioEnd(), 0.5f, 1e-4f);
    EXPECT_TRUE(copy->GetDirection());

    // Part of the source stretch only.
    ASSERT_TRUE(copy->ProjectFrom(target, sourceSection, 0.2f, 0.6f, true, false));
    EXPECT_NEAR(copy->GetLength(false), 4.0f, 1e-3f);

    // Two parameter steps (1 / 10 here) or less: nothing is tried.
    auto untouched = MakeSharedObject<ParametricLineTestProbe>();
    EXPECT_FALSE(untouched->ProjectFrom(target, sourceSection, 0.4f, 0.5f, true, false));
    EXPECT_EQ(untouched->GetShape(), nullptr);

    // A target whose whole outline (40) is too short for a 60 long stretch.
    auto big = ParametricLineQuerySquare(true, 100.0f);
    auto small = Tessaro::Test::MakeOutlineTestShape<Pattern>({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    auto longSection = ParametricLineQuerySection(big, 0, 0.1f, 0, 0.7f, true);
    EXPECT_FALSE(copy->ProjectFrom(small, longSection, 0.0f, 1.0f, true, false));
}

// Corners 0 and 3 of a half-symmetric square lie on its fold (no partner);
// corners 1 and 2 are partners of each other.
TEST(ParametricLineQueriesTest, TwoFixedPointsOnTheFoldOfAHalfSymmetricPattern)
{
    auto square = ParametricLineQuerySquare(true);
    square->EnableHalfSymmetry(false);
    const PointList& corners = square->GetPointList();
    corners[1]->LinkSymmetricPartner(corners[2]);
    corners[2]->LinkSymmetricPartner(corners[1]);
    struct Case
    {
        const char* name;
        std::size_t ls;
        float rs;
        std::size_t le;
        float re;
        bool forward;
        bool expected;
    };
    const Case cases[] = {
        {"forward from near corner 0 to line 3", 0, 0.05f, 3, 0.5f, true, true},
        {"forward from the middle of line 0", 0, 0.5f, 3, 0.5f, true, false},
        {"forward, only corner 0 passed", 0, 0.05f, 2, 0.5f, true, false},
        {"backward from near corner 0 over corner 3", 3, 0.95f, 2, 0.5f, false, true},
        {"backward from the middle of line 3", 3, 0.5f, 1, 0.5f, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            ParametricLineQuerySection(square, c.ls, c.rs, c.le, c.re, c.forward)->HasTwoFixedPoints(), c.expected)
            << c.name;
    }

    square->DisableHalfSymmetry(false);
    EXPECT_FALSE(ParametricLineQuerySection(square, 0, 0.05f, 3, 0.5f, true)->HasTwoFixedPoints())
        << "not half-symmetric";
    auto pattern = Tessaro::Test::MakeParametricLineTestPattern();
    pattern->EnableHalfSymmetry(false);
    auto inner = Tessaro::Test::MakeParametricLineTestOpenShape(pattern);
    EXPECT_FALSE(ParametricLineQuerySection(inner, 0, 0.05f, 2, 0.5f, true)->HasTwoFixedPoints()) << "not on a pattern";
}

} // namespace
} // namespace Tessaro
