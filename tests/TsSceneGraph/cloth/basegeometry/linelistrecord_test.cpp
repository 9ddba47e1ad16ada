#include "scenegraph/cloth/basegeometry/linelist.h"

#include "scenegraph/cloth/basegeometry/lineoutlinerecord.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestLine;
using Test::MakeOutlineTestPoint;
using Test::MakeOutlineTestShape;
using Test::MakeOutlineTestSquare;
using Test::RefreshOutlineTestShape;

// The closed square whose first side is a Bezier curve bulging outwards.
std::shared_ptr<Shape2D> LineListRecordCurvedSquare(std::int32_t kind, const std::vector<Vec2>& controls)
{
    auto shape = MakeOutlineTestSquare();
    const auto& side = shape->GetLineList()[0];
    for (const Vec2& control : controls) {
        auto point = MakeSharedObject<Point>();
        point->Initialize(control, false, kind, std::vector<Vec2> {control, control + Vec2(0, -2)});
        side->GetControlPointList().push_back(point);
    }
    side->Update();
    RefreshOutlineTestShape(shape);
    return shape;
}

TEST(LineListRecordTest, SaveWritesOneMapPerLineAndLoadKeepsTheCount)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    TsVariantList saved;
    shape->GetLineList().Save(saved);
    ASSERT_EQ(saved.Count(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        TsMap map;
        ASSERT_TRUE(saved[i].toMap(map));
        std::uint32_t start = 99;
        ASSERT_TRUE(map.GetUInt("uiStartPointIndex", start));
        EXPECT_EQ(start, i) << "list order";
    }
    TsVariantList none;
    LineList().Save(none);
    EXPECT_EQ(none.Count(), 0u);

    // A damaged entry still gets its line, so the positions stay aligned.
    TsVariantList damaged;
    damaged.Append(saved[0]);
    damaged.Append(TsVariant(7));
    damaged.Append(saved[2]);
    LineList loaded;
    loaded.push_back(MakeSharedObject<Line>());
    loaded.push_back(MakeSharedObject<Line>());
    loaded.push_back(MakeSharedObject<Line>());
    loaded.push_back(MakeSharedObject<Line>());
    const std::int32_t owner = 3;
    loaded.LoadPac(damaged, 1, shape->GetPointList(), &owner);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0]->GetStartPoint(), shape->GetPointList()[0]);
    EXPECT_EQ(loaded[1]->GetStartPoint(), nullptr);
    EXPECT_EQ(loaded[2]->GetEndPoint(), shape->GetPointList()[3]);
}

TEST(LineListRecordTest, ImportedLinesShareTheirEndPoints)
{
    struct Case
    {
        bool closed;
        std::vector<std::size_t> vertexCounts;
        std::vector<std::pair<std::size_t, std::size_t>> ends;
    };
    const Case cases[] = {
        // Closed: the last record ends past the points, on point 0.
        {true, {2, 2}, {{0, 2}, {2, 0}}},
        // Open: the last record ends on its own last vertex.
        {false, {2, 2}, {{0, 2}, {2, 3}}},
    };
    for (const Case& c : cases) {
        PointList points;
        for (int i = 0; i < 4; ++i) {
            auto point = MakeSharedObject<Point>();
            point->Initialize(Vec2(static_cast<float>(i), 0), false, 0);
            points.push_back(point);
        }
        std::vector<LineOutlineRecord> records(c.vertexCounts.size());
        for (std::size_t k = 0; k < records.size(); ++k) {
            records[k].vertices.resize(c.vertexCounts[k]);
        }
        LineList lines;
        const auto kept = MakeSharedObject<Line>();
        lines.push_back(kept);
        lines.AppendImportedLines(records, points, c.closed, GIDInfo());
        ASSERT_EQ(lines.size(), 1 + records.size()) << "the list is not emptied";
        EXPECT_EQ(lines[0], kept);
        for (std::size_t k = 0; k < c.ends.size(); ++k) {
            EXPECT_EQ(lines[k + 1]->GetStartPoint(), points[c.ends[k].first]) << c.closed << k;
            EXPECT_EQ(lines[k + 1]->GetEndPoint(), points[c.ends[k].second]) << c.closed << k;
        }
    }
}

TEST(LineListRecordTest, PolygonVerticesOfClosedOpenAndCurvedOutlines)
{
    const auto closed = MakeOutlineTestSquare();
    // The same square whose last side ends on a Point of its own.
    const auto opened = MakeOutlineTestSquare();
    opened->GetLineList().back()->SetEndPoint(MakeOutlineTestPoint(opened, Vec2(0, 0)));
    const auto curved = LineListRecordCurvedSquare(3, {Vec2(3, -4), Vec2(7, -4)});
    const std::size_t samples = curved->GetLineList()[0]->GetCurvePoints().size();
    ASSERT_GE(samples, 3u);

    struct Case
    {
        const char* name;
        const LineList& lines;
        std::vector<Vec2> expectedPrefix;
        std::size_t count;
    };
    const Case cases[] = {
        {"closed", closed->GetLineList(), {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}, 4},
        {"opened", opened->GetLineList(), {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10), Vec2(0, 0)}, 5},
        {"curved", curved->GetLineList(), {Vec2(0, 0)}, samples - 1 + 3},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.lines.CountPolygonVertices(), c.count) << c.name;
        std::vector<QPointF> polygon(c.count + 1, QPointF(-1, -1));
        c.lines.FillPolygon(polygon.data());
        EXPECT_EQ(polygon[c.count], QPointF(-1, -1)) << c.name << ": nothing past the count";
        for (std::size_t i = 0; i < c.expectedPrefix.size(); ++i) {
            EXPECT_EQ(polygon[i], QPointF(c.expectedPrefix[i].x, c.expectedPrefix[i].y)) << c.name << i;
        }
    }
    // The curve's samples stand for its side, the last one excepted.
    std::vector<QPointF> polygon(samples + 2);
    curved->GetLineList().FillPolygon(polygon.data());
    const auto& sample = curved->GetLineList()[0]->GetCurvePoints()[samples - 2];
    EXPECT_EQ(polygon[samples - 2], QPointF(sample->GetLocalPosition().x, sample->GetLocalPosition().y));
    EXPECT_EQ(polygon[samples - 1], QPointF(10, 0));
}

TEST(LineListRecordTest, ExportPolylinesCarryKindsAndGradingPositions)
{
    {
        const auto square = MakeOutlineTestSquare();
        std::vector<Vec2> points;
        std::vector<std::int32_t> kinds;
        square->GetLineList().GetPolyline(points, kinds);
        EXPECT_EQ(points, (std::vector<Vec2> {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}));
        EXPECT_EQ(kinds, (std::vector<std::int32_t> {0, 0, 0, 0}));
    }
    {
        // A Bezier side adds its simplified interior samples as kind 2.
        const auto curved = LineListRecordCurvedSquare(3, {Vec2(3, -4), Vec2(7, -4)});
        std::vector<Vec2> points;
        std::vector<std::int32_t> kinds;
        curved->GetLineList().GetPolyline(points, kinds);
        ASSERT_EQ(points.size(), kinds.size());
        const std::size_t interior = points.size() - 4;
        ASSERT_GE(interior, 1u);
        EXPECT_LT(interior + 2, curved->GetLineList()[0]->GetCurvePoints().size()) << "simplified";
        EXPECT_EQ(kinds.front(), 0);
        for (std::size_t i = 1; i <= interior; ++i) {
            EXPECT_EQ(kinds[i], 2);
            EXPECT_LT(points[i].y, 0.0f) << "on the bulge";
        }
        EXPECT_EQ(points[interior + 1], Vec2(10, 0));
        EXPECT_EQ(kinds[interior + 1], 0);
    }
    {
        // An interpolating side's control points keep their own sizes;
        // corners give theirs; an open outline ends with its last corner.
        auto shape = LineListRecordCurvedSquare(2, {Vec2(5, -3)});
        shape->GetLineList().pop_back();
        for (const auto& point : shape->GetPointList()) {
            point->SetSizePositions({point->GetLocalPosition(), point->GetLocalPosition() + Vec2(1, 1)});
        }
        std::vector<Vec2> points;
        std::vector<std::int32_t> kinds;
        std::vector<std::vector<Vec2>> sizes;
        shape->GetLineList().GetPolylineWithSizes(points, kinds, sizes);
        EXPECT_EQ(points, (std::vector<Vec2> {Vec2(0, 0), Vec2(5, -3), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}));
        EXPECT_EQ(kinds, (std::vector<std::int32_t> {0, 2, 0, 0, 0}));
        ASSERT_EQ(sizes.size(), points.size());
        EXPECT_EQ(sizes[1], (std::vector<Vec2> {Vec2(5, -3), Vec2(5, -5)}));
        EXPECT_EQ(sizes[4], (std::vector<Vec2> {Vec2(0, 10), Vec2(1, 11)}));

        std::vector<Vec2> sized;
        std::vector<std::int32_t> sizedKinds;
        shape->GetLineList().GetSizePolyline(sized, sizedKinds, 1);
        EXPECT_EQ(sized, (std::vector<Vec2> {Vec2(1, 1), Vec2(5, -5), Vec2(11, 1), Vec2(11, 11), Vec2(1, 11)}));
        EXPECT_EQ(sizedKinds, kinds);
    }
}

// Three lines with mesh chains, closed; line 1 repeats the shared vertex 12.
struct LineListMeshFixture
{
    LineListMeshFixture()
    {
        shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
        LineList& lines = shape->GetLineList();
        lines[0]->GetMeshPointIndices() = {10, 11, 12};
        lines[0]->GetMeshEdgeFlags() = {false, true, false};
        lines[1]->GetMeshPointIndices() = {12, 12, 13, 14};
        lines[1]->GetMeshEdgeFlags() = {false, true, true, true};
        lines[2]->GetMeshPointIndices() = {14, 15, 10};
        lines[2]->GetMeshEdgeFlags() = {false, true, true};
    }
    const LineList& Lines() const { return shape->GetLineList(); }
    std::shared_ptr<Shape2D> shape;
};

TEST(LineListRecordTest, NeighbouringMeshPointsAcrossLineEnds)
{
    LineListMeshFixture fixture;
    std::int32_t line = -5;
    std::int32_t entry = -5;
    ASSERT_TRUE(fixture.Lines().FindMeshPoint(13, line, entry));
    EXPECT_EQ(line, 1);
    EXPECT_EQ(entry, 2);
    EXPECT_FALSE(fixture.Lines().FindMeshPoint(99, line, entry));
    EXPECT_EQ(line, 1) << "untouched";

    struct Case
    {
        std::uint32_t index;
        bool hasNext;
        std::uint32_t next;
        bool hasPrevious;
        std::uint32_t previous;
    };
    const Case cases[] = {
        {11, true, 12, true, 10},
        // 12 is first found at line 0's end: the next line's entry 1.
        {12, true, 12, true, 11},
        {14, true, 15, true, 13},
        // 10 is first found at line 0's start: the previous line is line 2.
        {10, true, 11, true, 15},
        {99, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        std::uint32_t next = 777;
        std::uint32_t previous = 777;
        EXPECT_EQ(fixture.Lines().GetNextMeshPoint(c.index, next), c.hasNext) << c.index;
        EXPECT_EQ(next, c.hasNext ? c.next : 777u) << c.index;
        EXPECT_EQ(fixture.Lines().GetPrevMeshPoint(c.index, previous), c.hasPrevious) << c.index;
        EXPECT_EQ(previous, c.hasPrevious ? c.previous : 777u) << c.index;
    }
    // After the last line of an open outline the search goes on at line 0.
    auto open = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, false);
    open->GetLineList()[0]->GetMeshPointIndices() = {1, 2};
    open->GetLineList()[1]->GetMeshPointIndices() = {2, 3};
    std::uint32_t next = 0;
    ASSERT_TRUE(open->GetLineList().GetNextMeshPoint(3, next));
    EXPECT_EQ(next, 2u);
}

TEST(LineListRecordTest, FreeMeshEdges)
{
    LineListMeshFixture fixture;
    EXPECT_FALSE(fixture.Lines().IsMeshEdgeFree(0, 0)) << "flag of entry 1 set";
    EXPECT_TRUE(fixture.Lines().IsMeshEdgeFree(0, 1)) << "flag of entry 2 clear";
    EXPECT_TRUE(fixture.Lines().IsMeshEdgeFree(0, 2));
    EXPECT_FALSE(fixture.Lines().IsMeshEdgeFree(0, 3)) << "no such entry";
    EXPECT_FALSE(fixture.Lines().IsMeshEdgeFree(5, 0)) << "no such line";
}

TEST(LineListRecordTest, MeshTangentAndItsFallbacks)
{
    LineListMeshFixture fixture;
    std::vector<Vec3> positions(16);
    positions[10] = Vec3(0, 0, 0);
    positions[11] = Vec3(3, 0, 0);
    positions[12] = Vec3(3, 4, 0);
    positions[13] = Vec3(3, 4, 4);
    positions[14] = Vec3(3, 4, 4);
    positions[15] = Vec3(0, 4, 4);
    struct Case
    {
        std::uint32_t line;
        std::uint32_t entry;
        Vec3 expected;
    };
    const Case cases[] = {
        {0, 0, Vec3(1, 0, 0)},
        {0, 1, Vec3(0.6f, 0.8f, 0)},
        {0, 2, Vec3(0, 1, 0)},
        // Entries 2 and 3 of line 1 share a position: no direction.
        {1, 3, Vec3(1, 0, 0)},
        {2, 1, Vec3(-3, -4, -4) / Vec3(3, 4, 4).Length()},
        {0, 9, Vec3(1, 0, 0)},
    };
    for (const Case& c : cases) {
        const Vec3 tangent = fixture.Lines().GetMeshTangent(c.line, c.entry, positions);
        EXPECT_NEAR(tangent.x, c.expected.x, 1e-5f) << c.line << " " << c.entry;
        EXPECT_NEAR(tangent.y, c.expected.y, 1e-5f) << c.line << " " << c.entry;
        EXPECT_NEAR(tangent.z, c.expected.z, 1e-5f) << c.line << " " << c.entry;
    }
    // A neighbour with one entry is reported and gives (1, 0, 0) without
    // reading its missing second entry.
    const_cast<LineList&>(fixture.Lines())[2]->GetMeshPointIndices() = {14};
    EXPECT_EQ(fixture.Lines().GetMeshTangent(0, 1, positions), Vec3(1, 0, 0));
}

TEST(LineListRecordTest, MeshCornerMiterOfASquareCorner)
{
    auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    shape->GetLineList()[0]->GetMeshPointIndices() = {0, 1};
    shape->GetLineList()[1]->GetMeshPointIndices() = {1, 2};
    shape->GetLineList()[2]->GetMeshPointIndices() = {2};
    const std::vector<Vec2> positions {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)};
    for (bool orientation : {true, false}) {
        Vec2 miter;
        Vec2 projection;
        const bool reflex = shape->GetLineList().GetMeshCornerMiter(0, orientation, true, positions, miter, projection);
        EXPECT_EQ(reflex, orientation) << "270 degrees on one side, 90 on the other";
        EXPECT_NEAR(miter.x, 1.0f, 1e-5f);
        EXPECT_NEAR(miter.y, -1.0f, 1e-5f);
        EXPECT_NEAR(projection.x, 1.0f, 1e-5f);
        EXPECT_NEAR(projection.y, 0.0f, 1e-5f);
    }
    // Line 2 has one entry: no corner towards it, outputs untouched.
    Vec2 miter(7, 7);
    Vec2 projection(7, 7);
    EXPECT_FALSE(shape->GetLineList().GetMeshCornerMiter(1, true, true, positions, miter, projection));
    EXPECT_EQ(miter, Vec2(7, 7));
}

TEST(LineListRecordTest, BandIndicesPerEntryPairAndLayer)
{
    auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, false);
    shape->GetLineList()[0]->GetMeshPointIndices() = {0, 1, 2};
    shape->GetLineList()[1]->GetMeshPointIndices() = {2};
    LineList::BandLayout layout;
    layout.faceVertexCount = 10;
    layout.layerStride = 100;
    struct Case
    {
        std::uint32_t primitive;
        bool winding;
        std::size_t count;
        std::vector<std::uint32_t> first;
    };
    // v(c, j) = 2 * 10 + base 5 + j + c * 100.
    const Case cases[] = {
        {3, true, 24, {25, 125, 126, 25, 126, 26}},
        {3, false, 24, {125, 25, 26, 125, 26, 126}},
        {4, true, 16, {25, 125, 126, 26}},
    };
    for (const Case& c : cases) {
        layout.primitiveSize = c.primitive;
        std::vector<std::uint32_t> indices(2, 9);
        std::uint32_t write = 2;
        std::uint32_t base = 5;
        shape->GetLineList().AppendBandIndices(layout, write, base, c.winding, indices, 2);
        EXPECT_EQ(write, 2 + c.count);
        ASSERT_EQ(indices.size(), 2 + c.count);
        EXPECT_EQ(base, 8u) << "only the line with two entries or more counts";
        EXPECT_EQ(std::vector<std::uint32_t>(indices.begin() + 2, indices.begin() + 2 + c.first.size()), c.first);
        // The second layer of the first pair follows the first layer.
        EXPECT_EQ(indices[2 + c.first.size()], c.first[0] + 100);
    }
}

TEST(LineListRecordTest, MeshEdgeAtListParameter)
{
    const auto shape = MakeOutlineTestSquare();
    const LineList& lines = shape->GetLineList();
    lines[0]->GetMeshPointIndices() = {0, 1, 2};
    lines[0]->GetMeshEdgeFlags() = {false, true, true};
    lines[0]->GetMeshPointParams() = {0.0f, 0.5f, 1.0f};
    lines[0]->GetAlternateMeshPointParams() = {0.0f, 0.25f, 1.0f};
    const std::vector<Vec3> positions {Vec3(0, 0, 0), Vec3(5, 0, 0), Vec3(10, 0, 0)};
    Vec3 position;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    // List parameter 0.1 is local 0.4 on the first side.
    lines.GetMeshEdgeAtParam(0.1f, position, a, b, positions.data(), false);
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 1u);
    EXPECT_NEAR(position.x, 4.0f, 1e-4f);
    lines.GetMeshEdgeAtParam(0.1f, position, a, b, positions.data(), true);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_NEAR(position.x, 5.0f + 5.0f * 0.15f / 0.75f, 1e-4f);
    // A side without mesh points has no edge.
    lines.GetMeshEdgeAtParam(0.6f, position, a, b, positions.data(), false);
    EXPECT_EQ(a, LineList::kNoIndex);
    EXPECT_EQ(b, LineList::kNoIndex);
}

} // namespace
} // namespace Tessaro
