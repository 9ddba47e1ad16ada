#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace Tessaro {
namespace {

std::shared_ptr<Point> LineModelKindPoint(std::int32_t kind)
{
    auto point = MakeSharedObject<Point>();
    point->SetPointType(kind);
    return point;
}

TEST(LineDataModelTest, NewLineHasTheDocumentedDefaults)
{
    const auto line = MakeSharedObject<Line>();
    EXPECT_EQ(line->GetLineType(), 0u);
    EXPECT_EQ(line->GetControlPointCount(), 0u);
    EXPECT_EQ(line->GetAvatarTapeIndex(), -1);
    EXPECT_FALSE(line->IsAvatarTape());
    EXPECT_EQ(line->GetRubberBandK(), 10000000.0f);
    EXPECT_EQ(line->GetRubberBandRatio(), 0.8f);
    EXPECT_EQ(line->GetRubberBandRatioPercent(), 80);
    EXPECT_EQ(line->GetSeamTapingWidth(), 10.0f);
    EXPECT_EQ(line->GetSideRadiusPercent(), 100);
    EXPECT_TRUE(line->IsSideGeometry());
    EXPECT_TRUE(line->IsShowStyleLine());
    EXPECT_FALSE(line->IsDoubleSide());
    EXPECT_FALSE(line->IsLocked());
    EXPECT_EQ(line->GetLineIndex(), -1);
    for (const GIDInfo* record : {&line->GetGIDInfo(), &line->GetSourceGIDInfo()}) {
        EXPECT_TRUE(record->GetFilePath().isEmpty());
        EXPECT_EQ(record->GetPatternGID(), 0u);
        EXPECT_EQ(record->GetLineGID(), 0u);
        EXPECT_FALSE(record->IsMirrorLine());
        EXPECT_TRUE(record->IsMakeQOR());
    }
    EXPECT_EQ(line->GetSharedLine(), line);
    // Without side geometry the radius reads 0, whatever is stored.
    line->SetSideGeometry(false);
    EXPECT_EQ(line->GetSideRadiusPercent(), 0);
    EXPECT_EQ(line->GetStoredSideRadiusPercent(), 100);
}

TEST(LineDataModelTest, InitResetsSettingsButKeepsIdentityAndMeshFlags)
{
    const auto line = MakeSharedObject<Line>();
    line->SetStartPoint(MakeSharedObject<Point>());
    line->GetControlPointList().push_back(LineModelKindPoint(2));
    line->SetRubberBand(true);
    line->SetRubberBandK(5.0f);
    line->SetAvatarTapeIndex(3);
    line->SetLocked(true);
    line->GetGIDInfo().SetLineGID(42);
    line->GetMeshEdgeFlags() = {false, true};
    line->SetListRange(0.25f, 0.5f);
    line->Init();
    EXPECT_FALSE(line->GetStartPoint());
    EXPECT_TRUE(line->GetControlPointList().empty());
    EXPECT_FALSE(line->IsRubberBand());
    EXPECT_EQ(line->GetRubberBandK(), 10000000.0f);
    EXPECT_EQ(line->GetAvatarTapeIndex(), -1);
    EXPECT_FALSE(line->IsLocked());
    EXPECT_EQ(line->GetGIDInfo().GetLineGID(), 42u);
    EXPECT_EQ(line->GetMeshEdgeFlags().size(), 2u);
    EXPECT_EQ(line->GetListRange().start, 0.25f);
    EXPECT_EQ(line->GetListRange().end, 0.5f);
}

TEST(LineDataModelTest, BezierLineUsesTwoHandlesAndKeepsThemUnselected)
{
    const auto bezier = MakeSharedObject<Line>();
    for (int i = 0; i < 3; ++i) {
        bezier->GetControlPointList().push_back(LineModelKindPoint(3));
    }
    EXPECT_EQ(bezier->GetLineType(), 3u);
    EXPECT_EQ(bezier->GetControlPointCount(), 2u);
    EXPECT_EQ(bezier->GetRawControlPointCount(), 3u);
    bezier->SelectIfSelectable();
    EXPECT_TRUE(bezier->IsSelected());
    for (const auto& handle : bezier->GetControlPointList()) {
        EXPECT_FALSE(handle->IsSelected());
    }

    const auto curve = MakeSharedObject<Line>();
    curve->GetControlPointList().push_back(LineModelKindPoint(2));
    curve->GetControlPointList().push_back(LineModelKindPoint(2));
    curve->SelectIfSelectable();
    for (const auto& point : curve->GetControlPointList()) {
        EXPECT_TRUE(point->IsSelected());
    }
    curve->Deselect();
    EXPECT_FALSE(curve->IsSelected());
    for (const auto& point : curve->GetControlPointList()) {
        EXPECT_FALSE(point->IsSelected());
    }
}

TEST(LineDataModelTest, SetParentReachesEveryPointOfTheLine)
{
    const auto shape = MakeSharedObject<Shape2D>();
    const auto line = MakeSharedObject<Line>();
    line->SetStartPoint(MakeSharedObject<Point>());
    line->SetEndPoint(MakeSharedObject<Point>());
    line->GetControlPointList().push_back(LineModelKindPoint(2));
    line->GetCurvePoints().push_back(MakeSharedObject<Point>());
    line->SetParent(shape);
    EXPECT_EQ(line->GetParentShape(), shape);
    for (const auto& point : {line->GetStartPoint(), line->GetEndPoint(), line->GetControlPointList()[0],
                              line->GetCurvePoints()[0]}) {
        EXPECT_EQ(point->GetParentShape(), shape);
    }
}

// A line with mesh points 10, 11, 12, 13 at the parameters given, all edges
// unless said otherwise.
struct LineMeshPolylineFixture
{
    explicit LineMeshPolylineFixture(std::vector<float> params, std::vector<bool> edges = {false, true, true, true})
    {
        line = MakeSharedObject<Line>();
        line->GetMeshPointIndices() = {10, 11, 12, 13};
        line->GetMeshEdgeFlags() = std::move(edges);
        line->GetMeshPointParams() = std::move(params);
        for (int i = 0; i < 14; ++i) {
            positions.push_back(Vec2(static_cast<float>(i), 0.0f));
        }
    }
    Vec2 At(float t)
    {
        return line->GetMeshPolylinePosition(t, positions.data(), first, second, ratio, false);
    }

    std::shared_ptr<Line> line;
    std::vector<Vec2> positions;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    float ratio = 0.0f;
};

TEST(LineDataModelTest, MeshPolylinePositionFindsSegmentAndRatio)
{
    const struct
    {
        float t;
        std::uint32_t first;
        std::uint32_t second;
        float ratio;
    } cases[] = {
        {0.00001f, 10, 11, 0.0f},   // snaps to the start
        {0.99999f, 12, 13, 1.0f},   // snaps to the end
        {0.5f, 11, 12, 0.5f},
        {0.1f, 10, 11, 0.1f / 0.25f},
        {0.9f, 12, 13, 0.15f / 0.25f},
    };
    for (const auto& c : cases) {
        LineMeshPolylineFixture fixture({0.0f, 0.25f, 0.75f, 1.0f});
        const Vec2 position = fixture.At(c.t);
        EXPECT_EQ(fixture.first, c.first) << c.t;
        EXPECT_EQ(fixture.second, c.second) << c.t;
        EXPECT_NEAR(fixture.ratio, c.ratio, 1e-5f) << c.t;
        EXPECT_NEAR(position.x, static_cast<float>(c.first) + c.ratio, 1e-4f) << c.t;
    }
}

TEST(LineDataModelTest, MeshPolylinePositionSkipsZeroLengthSegments)
{
    LineMeshPolylineFixture fixture({0.0f, 0.5f, 0.5f, 1.0f});
    fixture.At(0.75f);
    EXPECT_EQ(fixture.first, 12u);
    EXPECT_EQ(fixture.second, 13u);
    EXPECT_NEAR(fixture.ratio, 0.5f, 1e-5f);
}

TEST(LineDataModelTest, MeshPolylinePositionMovesOffNonEdgeSegments)
{
    // Segment 1 (11 to 12) is no edge: a point on it goes to its nearer end.
    LineMeshPolylineFixture nearStart({0.0f, 0.25f, 0.75f, 1.0f}, {false, true, false, true});
    nearStart.At(0.3f);
    EXPECT_EQ(nearStart.first, 10u);
    EXPECT_EQ(nearStart.second, 11u);
    EXPECT_EQ(nearStart.ratio, 1.0f);
    LineMeshPolylineFixture nearEnd({0.0f, 0.25f, 0.75f, 1.0f}, {false, true, false, true});
    nearEnd.At(0.7f);
    EXPECT_EQ(nearEnd.first, 12u);
    EXPECT_EQ(nearEnd.second, 13u);
    EXPECT_EQ(nearEnd.ratio, 0.0f);

    // The last segment is no edge and the point lies near its far end: there
    // is no following segment, so the result stays on it at its end instead
    // of reading past the mesh point list.
    LineMeshPolylineFixture last({0.0f, 0.25f, 0.5f, 1.0f}, {false, true, true, false});
    const Vec2 position = last.At(0.9f);
    EXPECT_EQ(last.first, 12u);
    EXPECT_EQ(last.second, 13u);
    EXPECT_EQ(last.ratio, 1.0f);
    EXPECT_EQ(position.x, 13.0f);
}

TEST(LineDataModelTest, MeshPolylinePositionWithoutMeshDataAnswersNoIndices)
{
    const auto line = MakeSharedObject<Line>();
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    float ratio = 0.0f;
    line->GetMeshPolylinePosition(0.5f, nullptr, first, second, ratio, false);
    EXPECT_EQ(first, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(second, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(ratio, -3.4028235e38f);

    // The alternate table is separate from the main one.
    line->GetMeshPointIndices() = {4, 5};
    line->GetMeshEdgeFlags() = {false, true};
    line->GetAlternateMeshPointParams() = {0.0f, 1.0f};
    const std::vector<Vec3> positions(6, Vec3(1.0f, 2.0f, 3.0f));
    const Vec3 p = line->GetMeshPolylinePosition3D(0.5f, positions.data(), first, second, ratio, true);
    EXPECT_EQ(first, 4u);
    EXPECT_EQ(second, 5u);
    EXPECT_NEAR(ratio, 0.5f, 1e-6f);
    EXPECT_NEAR(p.z, 3.0f, 1e-6f);
    line->GetMeshPolylinePosition(0.5f, nullptr, first, second, ratio, false);
    EXPECT_EQ(first, std::numeric_limits<std::uint32_t>::max());
}

} // namespace
} // namespace Tessaro
