#include "scenegraph/compatibility/dxf/dxfoutlinegeometry.h"

#include "scenegraph/compatibility/dxf/dxfpoint.h"
#include "scenegraph/geometry/geometry2d.h"
#include "utility/outlinegeometry.h"

#include "TsBase/utility/outlinetestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace Tessaro {
namespace {

constexpr float kNaN = Test::kOutlineNaN;
constexpr float kPiF = Test::kOutlinePi;
using Test::ExpectNearVec2;

std::vector<DXFPoint> MakeRecords(const std::vector<Vec2>& positions, int kind = kOutlineCorner)
{
    std::vector<DXFPoint> records;
    for (const Vec2& p : positions) {
        records.emplace_back(p, kind, false);
    }
    return records;
}

std::vector<Vec2> CirclePositions(int count, float radius)
{
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * kPiF * static_cast<float>(i) / static_cast<float>(count);
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

// --- Thinning ---------------------------------------------------------------------

struct FlagCase
{
    const char* name;
    std::vector<DXFPoint> points;
    bool closed;
    bool withSizes;
    std::vector<bool> expected;
};

DXFPoint Anchor(const Vec2& p, int kind = kOutlineCorner)
{
    DXFPoint point(p, kind, false);
    point.SetAnchor(true);
    return point;
}

DXFPoint Sized(const Vec2& p, const std::vector<Vec2>& sizes)
{
    return DXFPoint(p, kOutlineCorner, false, sizes);
}

TEST(DxfOutlineGeometryTest, FlagClosePolylinePoints)
{
    const std::vector<FlagCase> cases = {
        {"none", {}, true, false, {}},
        {"one", MakeRecords({{0, 0}}), true, false, {false}},
        {"two open are not compared", MakeRecords({{0, 0}, {0.1f, 0}}), false, false, {false, false}},
        {"two closed: the first stays", MakeRecords({{0, 0}, {0.1f, 0}}), true, false, {false, true}},
        {"close to the first", MakeRecords({{0, 0}, {0.3f, 0}, {5, 0}}), true, false, {false, true, false}},
        {"the last point wins", MakeRecords({{0, 0}, {5, 0}, {5.3f, 0}}), true, false, {false, true, false}},
        {"a run of close points keeps every 0.55",
            MakeRecords({{0, 0}, {0.2f, 0}, {0.4f, 0}, {0.6f, 0}, {0.8f, 0}, {5, 0}}), true, false,
            {false, true, true, false, true, false}},
        {"an anchor outlasts a plain corner",
            {DXFPoint({0, 0}, 0, false), DXFPoint({5, 0}, 0, false), Anchor({5.3f, 0}), DXFPoint({10, 0}, 0, false)},
            true, false, {false, true, false, false}},
        {"a kept anchor stays",
            {DXFPoint({0, 0}, 0, false), Anchor({5, 0}), Anchor({5.3f, 0}), DXFPoint({10, 0}, 0, false)}, true, false,
            {false, false, true, false}},
        {"a free kept point still drops the next",
            {DXFPoint({0, 0}, 0, false), Anchor({5, 0}, 2), Anchor({5.3f, 0}), DXFPoint({10, 0}, 0, false)}, true,
            false, {false, false, true, false}},
        {"a free next point goes",
            {DXFPoint({0, 0}, 0, false), DXFPoint({5, 0}, 0, false), DXFPoint({5.3f, 0}, 2, false),
                DXFPoint({10, 0}, 0, false)},
            true, false, {false, false, true, false}},
        {"a graded curve point is not free",
            {DXFPoint({0, 0}, 0, false), DXFPoint({5, 0}, 2, false, {{5, 0}}), Anchor({5.3f, 0}),
                DXFPoint({10, 0}, 0, false)},
            true, false, {false, true, false, false}},
        {"close in one size",
            {Sized({0, 0}, {{0, 0}}), Sized({3, 0}, {{20, 0}}), Sized({9, 0}, {{20.2f, 0}}), Sized({20, 0}, {{40, 0}})},
            true, true, {false, false, true, false}},
        {"sizes ignored without the switch",
            {Sized({0, 0}, {{0, 0}}), Sized({3, 0}, {{20, 0}}), Sized({9, 0}, {{20.2f, 0}}), Sized({20, 0}, {{40, 0}})},
            true, false, {false, false, false, false}},
        {"only sizes below the first point's count",
            {Sized({0, 0}, {}), Sized({3, 0}, {{20, 0}}), Sized({9, 0}, {{20.2f, 0}}), Sized({20, 0}, {{40, 0}})}, true,
            true, {false, false, false, false}},
        {"not a number drops nothing", MakeRecords({{0, 0}, {kNaN, kNaN}, {0.1f, 0}, {5, 0}}), true, false,
            {false, false, false, false}},
        {"coincident points keep first and last", MakeRecords({{1, 1}, {1, 1}, {1, 1}, {1, 1}}), true, false,
            {false, true, true, true}},
    };
    for (const FlagCase& c : cases) {
        std::vector<bool> flags {true, true, true, true, true, true, true, true, true};
        FlagClosePolylinePoints(c.points, flags, 0.55f, c.closed, c.withSizes);
        EXPECT_EQ(flags, c.expected) << c.name;
    }
}

TEST(DxfOutlineGeometryTest, RemoveClosePolylinePointsKeepsOrderAndFlagsInnerPoints)
{
    const std::vector<DXFPoint> points = MakeRecords({{0, 0}, {0.3f, 0}, {5, 0}, {5.2f, 0}, {9, 0}});
    std::vector<DXFPoint> kept {DXFPoint({-1, -1}, 0, false)};
    std::vector<bool> flags {true};
    RemoveClosePolylinePoints(points, kept, flags, 0.55f, true);
    ASSERT_EQ(kept.size(), 4u); // appended after what was there
    ExpectNearVec2(kept[1].GetPosition(), Vec2(0, 0));
    ExpectNearVec2(kept[2].GetPosition(), Vec2(5, 0));
    ExpectNearVec2(kept[3].GetPosition(), Vec2(9, 0));
    EXPECT_EQ(flags, (std::vector<bool> {true, true, false, true}));

    // Short runs are kept whole without flags.
    for (std::size_t count = 0; count < 3; ++count) {
        const std::vector<DXFPoint> shortRun = MakeRecords(std::vector<Vec2>(count, Vec2(2, 2)));
        std::vector<DXFPoint> out;
        std::vector<bool> noFlags;
        RemoveClosePolylinePoints(shortRun, out, noFlags, 0.55f, true);
        EXPECT_EQ(out.size(), count);
        EXPECT_TRUE(noFlags.empty());
    }
}

// --- Curve detection --------------------------------------------------------------

std::vector<int> KindsOf(const std::vector<DXFPoint>& points)
{
    std::vector<int> kinds;
    for (const DXFPoint& p : points) {
        kinds.push_back(p.GetKind());
    }
    return kinds;
}

TEST(DxfOutlineGeometryTest, DetectCurvePointsKeepsTheCornersOfASquare)
{
    std::vector<DXFPoint> square = MakeRecords({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    std::vector<DXFPoint> result;
    std::vector<bool> flags;
    EXPECT_TRUE(DetectCurvePoints(square, result, flags, true, 0.55f, false));
    EXPECT_EQ(KindsOf(result), (std::vector<int> {0, 0, 0, 0}));
    EXPECT_EQ(flags, std::vector<bool>(4, false));
    ExpectNearVec2(result[2].GetPosition(), Vec2(10, 10));
}

TEST(DxfOutlineGeometryTest, DetectCurvePointsTurnsADigitisedCircleIntoCurvePoints)
{
    std::vector<DXFPoint> circle = MakeRecords(CirclePositions(72, 50.0f));
    std::vector<DXFPoint> result;
    std::vector<bool> flags;
    EXPECT_TRUE(DetectCurvePoints(circle, result, flags, true, 0.55f, false));
    std::vector<int> expected(72, kOutlineCurvePoint);
    expected[0] = kOutlineCorner;
    EXPECT_EQ(KindsOf(circle), expected);
    EXPECT_EQ(KindsOf(result), expected);
    EXPECT_EQ(flags, std::vector<bool>(72, false));

    // Open and not ending on its start: the last point is a corner again.
    std::vector<DXFPoint> arc = MakeRecords(CirclePositions(72, 50.0f));
    arc.resize(30);
    EXPECT_TRUE(DetectCurvePoints(arc, result, flags, false, 0.55f, false));
    ASSERT_EQ(result.size(), 30u);
    EXPECT_EQ(result.front().GetKind(), kOutlineCorner);
    EXPECT_EQ(result.back().GetKind(), kOutlineCorner);
    EXPECT_EQ(result[15].GetKind(), kOutlineCurvePoint);
}

TEST(DxfOutlineGeometryTest, DetectCurvePointsThinsDenseCurveRuns)
{
    // 0.44 mm apart: every other curve point is closer than 0.55.
    std::vector<DXFPoint> circle = MakeRecords(CirclePositions(720, 50.0f));
    std::vector<DXFPoint> result;
    std::vector<bool> flags;
    EXPECT_TRUE(DetectCurvePoints(circle, result, flags, true, 0.55f, false));
    ASSERT_EQ(flags.size(), 720u);
    EXPECT_FALSE(flags[0]);
    std::size_t dropped = 0;
    for (const bool flag : flags) {
        dropped += flag ? 1 : 0;
    }
    EXPECT_EQ(result.size(), 720u - dropped);
    EXPECT_GT(dropped, 300u);
    EXPECT_EQ(result.front().GetKind(), kOutlineCorner);
    for (std::size_t i = 1; i < result.size(); ++i) {
        EXPECT_EQ(result[i].GetKind(), kOutlineCurvePoint);
        EXPECT_GE(Distance2D(result[i].GetPosition(), result[i - 1].GetPosition()), 0.55f);
    }
}

TEST(DxfOutlineGeometryTest, DetectCurvePointsKeepsCornersBetweenCurveRuns)
{
    // A rounded bump between two straight edges: corners stay where the
    // outline turns sharply.
    std::vector<Vec2> positions {{-40, 0}, {-20, 0}};
    for (int i = 1; i < 18; ++i) {
        const float a = kPiF - kPiF * static_cast<float>(i) / 18.0f;
        positions.emplace_back(20.0f * std::cos(a), 20.0f * std::sin(a) * 0.5f);
    }
    positions.insert(positions.end(), {{20, 0}, {40, 0}, {40, -30}, {-40, -30}});
    std::vector<DXFPoint> outline = MakeRecords(positions);
    std::vector<DXFPoint> result;
    std::vector<bool> flags;
    EXPECT_TRUE(DetectCurvePoints(outline, result, flags, true, 0.55f, false));
    EXPECT_EQ(flags.size(), positions.size());
    const std::vector<int> kinds = KindsOf(outline);
    EXPECT_EQ(kinds[0], kOutlineCorner);
    EXPECT_EQ(kinds[positions.size() - 1], kOutlineCorner); // (-40, -30)
    EXPECT_EQ(kinds[positions.size() - 2], kOutlineCorner); // (40, -30)
    EXPECT_EQ(kinds[10], kOutlineCurvePoint); // top of the bump
    EXPECT_EQ(result.size(), positions.size());
}

TEST(DxfOutlineGeometryTest, DetectCurvePointsSurvivesDegenerateOutlines)
{
    const struct
    {
        const char* name;
        std::vector<Vec2> positions;
    } cases[] = {
        {"empty", {}},
        {"one point", {{3, 3}}},
        {"two points", {{0, 0}, {1, 0}}},
        {"coincident", {{2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}},
        {"not a number", {{0, 0}, {kNaN, 1}, {2, kNaN}, {3, 0}, {kNaN, kNaN}}},
        {"infinite", {{0, 0}, {std::numeric_limits<float>::infinity(), 0}, {1, 1}, {0, 1}}},
    };
    for (const auto& c : cases) {
        for (const bool closed : {false, true}) {
            std::vector<DXFPoint> points = MakeRecords(c.positions);
            std::vector<DXFPoint> result {DXFPoint({9, 9}, 0, false)};
            std::vector<bool> flags {true};
            EXPECT_TRUE(DetectCurvePoints(points, result, flags, closed, 0.55f, false)) << c.name;
            EXPECT_EQ(flags.size(), c.positions.size()) << c.name;
            EXPECT_LE(result.size(), c.positions.size()) << c.name;
            if (!result.empty()) {
                EXPECT_EQ(result.front().GetKind(), kOutlineCorner) << c.name;
            }
        }
    }
}

TEST(DxfOutlineGeometryTest, DetectCurvePointsOfOutlineOnPlainLists)
{
    const std::vector<Vec2> positions = CirclePositions(36, 30.0f);
    std::vector<int> kinds(positions.size(), kOutlineCurvePoint);
    std::vector<Vec2> resultPositions;
    std::vector<int> resultKinds;
    EXPECT_TRUE(DetectCurvePointsOfOutline(positions, kinds, resultPositions, resultKinds, false, 0.55f, false));
    ASSERT_EQ(resultKinds.size(), resultPositions.size());
    ASSERT_EQ(resultPositions.size(), 36u);
    // The ends are taken as corners; the curve points in between stay.
    EXPECT_EQ(resultKinds.front(), kOutlineCorner);
    EXPECT_EQ(resultKinds.back(), kOutlineCorner);
    EXPECT_EQ(resultKinds[10], kOutlineCurvePoint);

    kinds.pop_back();
    resultPositions.assign(3, Vec2());
    EXPECT_FALSE(DetectCurvePointsOfOutline(positions, kinds, resultPositions, resultKinds, false, 0.55f, false));
    EXPECT_TRUE(resultPositions.empty());
    EXPECT_TRUE(resultKinds.empty());
}

} // namespace
} // namespace Tessaro
