#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/sceneutility/edgevoxel.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"
#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestPoint;
using Test::MakeOutlineTestShape;

std::vector<Vec2> LineCreationTestControlPositions(const Line& line)
{
    std::vector<Vec2> positions;
    for (const auto& point : line.GetControlPointList()) {
        positions.push_back(point->GetLocalPosition());
    }
    return positions;
}

TEST(LineCreationTest, PointRangeOfKindZeroIsStraight)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    const PointList& points = shape->GetPointList();
    auto line = MakeSharedObject<Line>();
    line->Create(points, nullptr, 0, 3, 0, false, GIDInfo(), GIDInfo(), GIDInfo());
    EXPECT_EQ(line->GetStartPoint(), points[0]);
    EXPECT_EQ(line->GetEndPoint(), points[3]);
    EXPECT_TRUE(line->GetControlPointList().empty()) << "the points between are not taken";
    EXPECT_EQ(line->GetParentShape(), shape);

    auto curve = MakeSharedObject<Line>();
    curve->Create(points, nullptr, 0, 3, 2, false, GIDInfo(), GIDInfo(), GIDInfo());
    EXPECT_EQ(curve->GetControlPointList().size(), 2u) << "a curve takes them as control points";
}

TEST(LineCreationTest, CopyFormsTakeTheGivenEndsAndTheParentFromThem)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    const auto source = shape->GetLineList()[0];
    source->SetRubberBand(true);
    const auto other = MakeOutlineTestShape({{0, 0}, {5, 0}}, false);
    auto line = MakeSharedObject<Line>();
    line->Create(source, other->GetPointList()[0], other->GetPointList()[1]);
    EXPECT_EQ(line->GetStartPoint(), other->GetPointList()[0]);
    EXPECT_EQ(line->GetParentShape(), other);
    EXPECT_TRUE(line->IsRubberBand());

    auto plain = MakeSharedObject<Line>();
    plain->Create(source);
    EXPECT_EQ(plain->GetEndPoint(), source->GetEndPoint());
    EXPECT_EQ(plain->GetParentShape(), shape);
}

TEST(LineCreationTest, MirroredLineReversesAndReflectsTheControlPoints)
{
    struct Case
    {
        std::int32_t sourceKind;
        std::uint32_t mirroredKind;
    };
    for (const Case& c : {Case {2, Line::kInterpolating}, Case {3, Line::kBezier}, Case {4, Line::kInterpolating}}) {
        SCOPED_TRACE(c.sourceKind);
        const auto shape = MakeOutlineTestShape({{0, 0}, {8, 0}, {8, 8}}, true);
        const auto source = shape->GetLineList()[0];
        const std::vector<Vec2> controls = c.sourceKind == 4 ? std::vector<Vec2> {{4, -2}}
            : c.sourceKind == 3 ? std::vector<Vec2> {{2, -2}, {6, -3}}
                                : std::vector<Vec2> {{2, -1}, {4, -2}, {6, -1}};
        for (const Vec2& position : controls) {
            auto point = MakeSharedObject<Point>();
            point->Initialize(position, false, c.sourceKind);
            source->GetControlPointList().push_back(point);
        }
        if (c.sourceKind == 3) {
            source->GetControlPoint(0)->SetHandleBindedFlag(true);
        }
        source->Update();
        const auto start = MakeOutlineTestPoint(shape, Vec2(-8, 0));
        const auto end = MakeOutlineTestPoint(shape, Vec2(0, 0));
        auto mirrored = MakeSharedObject<Line>();
        mirrored->CreateMirrored(shape, source, end, start, Vec2(0, 0), Vec2(0, 10), GIDInfo(), GIDInfo());

        std::vector<Vec2> expected;
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            expected.emplace_back(-it->x, it->y);
        }
        EXPECT_EQ(LineCreationTestControlPositions(*mirrored), expected);
        EXPECT_EQ(mirrored->GetLineType(), c.mirroredKind);
        EXPECT_TRUE(mirrored->GetGIDInfo().IsMirrorLine());
        EXPECT_EQ(mirrored->GetParentShape(), shape);
        EXPECT_FALSE(mirrored->GetCurvePoints().empty()) << "the samples are built";
        if (c.sourceKind == 3) {
            EXPECT_FALSE(mirrored->GetControlPoint(0)->IsHandleBinded());
            EXPECT_TRUE(mirrored->GetControlPoint(1)->IsHandleBinded()) << "the flags trade places with the handles";
        }
    }
}

TEST(LineCreationTest, ChalkPointsNeedAChalkedStartPoint)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}}, false);
    const auto line = shape->GetLineList()[0];
    line->CreateChalkPoints(3.0f);
    EXPECT_TRUE(line->GetChalkPoints().empty());
}

TEST(LineCreationTest, PointsAlongASegment)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        float spacing;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {3.0f, {0, 3, 6, 9, 10}},
        {10.0f, {0, 10}},
        {25.0f, {0, 10}},
        // A spacing that never gets on gives the two ends alone.
        {0.0f, {0, 10}},
        {-2.0f, {0, 10}},
        {nan, {0, 10}},
    };
    for (const Case& c : cases) {
        std::vector<Vec2> out;
        Line::GetPointsAlongSegment(Vec2(0, 0), Vec2(10, 0), c.spacing, out);
        std::vector<float> xs;
        for (const Vec2& p : out) {
            EXPECT_EQ(p.y, 0.0f);
            xs.push_back(p.x);
        }
        ASSERT_EQ(xs.size(), c.xs.size()) << "spacing " << c.spacing;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_NEAR(xs[i], c.xs[i], 1e-4f) << "spacing " << c.spacing << ", point " << i;
        }
    }
}

TEST(LineCreationTest, PointsAlongAHugeChordStop)
{
    // A billion points at this spacing, and the float step stalls long
    // before t reaches 1: the run stops at its cap.
    std::vector<Vec2> out;
    Line::GetPointsAlongSegment(Vec2(0, 0), Vec2(1e9f, 0), 1.0f, out);
    EXPECT_LE(out.size(), 1000001u);
    EXPECT_EQ(out.back(), Vec2(1e9f, 0));
}

TEST(LineCreationTest, SideProfileOffsets)
{
    struct Case
    {
        const char* name;
        float width;
        std::int32_t count;
        bool doubleSide;
        std::int32_t percent;
        std::vector<std::int32_t> divisions;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"double-sided, r = 1", 8, 12, true, 50, {0, 2, 3, 4, 6, 8, 9, 10, 12}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"single-sided half cosine", 10, 6, false, 100, {0, 3, 6}, {0, 5, 10}},
        {"single-sided shoulders, r = 2.5", 10, 6, false, 50, {0, 2, 3, 4, 6}, {0, 2.5f, 5, 7.5f, 10}},
        {"two divisions are straight", 10, 2, true, 100, {0, 1, 2}, {0, 5, 10}},
        {"zero radius is straight", 12, 12, true, 0, {3, 6}, {3, 6}},
        // The shoulders need a multiple of 6: straight instead of a division by zero.
        {"double-sided, 4 divisions", 8, 4, true, 50, {0, 1, 3, 4}, {0, 2, 6, 8}},
        {"single-sided, 4 divisions", 8, 4, false, 50, {1, 2}, {2, 4}},
        {"past the count", 8, 12, true, 50, {13}, {0}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.divisions.size(); ++i) {
            const float offset = Line::GetSideProfileOffset(c.width, c.divisions[i], c.count, c.doubleSide, c.percent);
            EXPECT_TRUE(std::isfinite(offset)) << c.name;
            EXPECT_NEAR(offset, c.expected[i], 1e-4f) << c.name << ", division " << c.divisions[i];
        }
    }
}

TEST(LineCreationTest, EdgeVoxelCoversTheSampleSegmentsOfACurve)
{
    const auto curve = LineTestSupport::MakeLine(Vec2(10, 0), Vec2(0, 10), {{10, 5.5f}, {5.5f, 10}}, 3);
    ASSERT_TRUE(curve->IsCurved());
    Mat3 shift;
    shift[6] = 100.0f;
    curve->BuildEdgeVoxel(2.0f, shift);
    const auto voxel = curve->GetEdgeVoxel();
    ASSERT_TRUE(voxel);
    EXPECT_TRUE(voxel->IsBuilt());
    EXPECT_EQ(voxel->GetCellSize(), 2.0f);
    EXPECT_NEAR(voxel->GetOriginX(), 99.0f, 1e-4f) << "the transformed samples, less the margin";
    EXPECT_EQ(voxel->GetBucketCount(), Voxel::LargestPrimeNotAbove(static_cast<std::uint32_t>(curve->GetCurvePoints().size())));

    const auto straight = LineTestSupport::MakeLine(Vec2(0, 0), Vec2(10, 0));
    straight->BuildEdgeVoxel(2.0f, Mat3());
    EXPECT_FALSE(straight->GetEdgeVoxel()) << "a chord has no samples to hash";
}

TEST(LineCreationTest, AvatarTapeResetAndMeshParameters)
{
    auto line = MakeSharedObject<Line>();
    EXPECT_TRUE(line->HasMeshPointParams()) << "no mesh points";
    line->GetMeshPointIndices() = {4, 9};
    EXPECT_FALSE(line->HasMeshPointParams());
    line->GetMeshPointParams() = {0.0f, 1.0f};
    EXPECT_TRUE(line->HasMeshPointParams());

    line->SetAvatarTapeIndex(3);
    line->SetAvatarTapeVertexCount(7);
    line->ResetAvatarTape();
    EXPECT_FALSE(line->IsAvatarTape());
    EXPECT_EQ(line->GetAvatarTapeVertexCount(), 0u);
}

} // namespace
} // namespace Tessaro
