#include "scenegraph/cloth/shape2d/shape2d.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro {
namespace {

struct CreationLine
{
    Vec2 start;
    Vec2 end;
    std::uint32_t kind;
    std::size_t controls;
};

struct CreationCase
{
    const char* name;
    std::vector<std::int32_t> kinds;
    bool closed;
    std::vector<CreationLine> lines;
    std::size_t points;
};

// Point i sits at (i, i * i) so that every position is told apart.
Vec2 CreationPosition(std::size_t i)
{
    return Vec2(static_cast<float>(i), static_cast<float>(i * i));
}

TEST(Shape2DCreationTest, LinesFollowThePointKinds)
{
    const std::vector<CreationCase> cases = {
        {"square closed", {0, 0, 0, 0}, true,
         {{CreationPosition(0), CreationPosition(1), 0, 0}, {CreationPosition(1), CreationPosition(2), 0, 0},
          {CreationPosition(2), CreationPosition(3), 0, 0}, {CreationPosition(3), CreationPosition(0), 0, 0}},
         4},
        {"square open", {0, 0, 0, 0}, false,
         {{CreationPosition(0), CreationPosition(1), 0, 0}, {CreationPosition(1), CreationPosition(2), 0, 0},
          {CreationPosition(2), CreationPosition(3), 0, 0}},
         4},
        {"Bezier then straight, open", {0, 3, 3, 0, 0}, false,
         {{CreationPosition(0), CreationPosition(3), 3, 2}, {CreationPosition(3), CreationPosition(4), 0, 0}},
         3},
        {"closing interpolating curve", {0, 0, 2, 2}, true,
         {{CreationPosition(0), CreationPosition(1), 0, 0}, {CreationPosition(1), CreationPosition(0), 2, 2}},
         2},
        {"interpolating curve, open", {0, 2, 2, 0}, false, {{CreationPosition(0), CreationPosition(3), 2, 2}}, 2},
    };
    for (const CreationCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> positions;
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            positions.push_back(CreationPosition(i));
        }
        const auto shape = MakeSharedObject<Shape2D>();
        shape->Create(positions, c.kinds, nullptr, c.closed, false, false);
        const LineList& lines = shape->GetLineList();
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(lines[k]->GetStartPoint()->GetLocalPosition(), c.lines[k].start);
            EXPECT_EQ(lines[k]->GetEndPoint()->GetLocalPosition(), c.lines[k].end);
            EXPECT_EQ(lines[k]->GetLineType(), c.lines[k].kind);
            EXPECT_EQ(lines[k]->GetControlPointCount(), c.lines[k].controls);
            EXPECT_EQ(lines[k]->GetParentShape(), shape);
        }
        ASSERT_EQ(shape->GetPointList().size(), c.points);
        for (const std::shared_ptr<Point>& point : shape->GetPointList()) {
            EXPECT_EQ(point->GetPointType(), 0) << "only segment points stay in the shape's list";
            EXPECT_EQ(point->GetSizeSpecificPositions().size(), 1u);
        }
        // The lines share the shape's points: consecutive lines meet.
        for (std::size_t k = 1; k < lines.size(); ++k) {
            EXPECT_EQ(lines[k - 1]->GetEndPoint(), lines[k]->GetStartPoint());
        }
        EXPECT_EQ(lines.IsClosed(), c.closed);
        EXPECT_GT(lines.GetOutlineLength(), 0.0f);
    }
}

TEST(Shape2DCreationTest, BezierHandlesOnTheirSegmentPointCollapseAndSharedHandlesAreMarked)
{
    // A: B sits 0.05 from A; C sits exactly 0.1 from D; E sits between two
    // Bezier handles, G ends the open outline next to one.
    const std::vector<Vec2> positions = {Vec2(0, 0),    Vec2(0.05f, 0), Vec2(20, 0.1f), Vec2(20, 0),
                                         Vec2(25, 5),   Vec2(30, 5),    Vec2(40, 0)};
    const std::vector<std::int32_t> kinds = {0, 3, 3, 0, 3, 3, 0};
    const auto shape = MakeSharedObject<Shape2D>();
    shape->CreateGraded(positions, kinds, nullptr, false, false, false, {}, 0);
    const LineList& lines = shape->GetLineList();
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0]->GetControlPointCount(), 2u);
    EXPECT_TRUE(lines[0]->GetControlPoint(0)->IsHandleCollapsed()) << "0.05 from its segment point";
    EXPECT_FALSE(lines[0]->GetControlPoint(1)->IsHandleCollapsed()) << "0.1 is not below the limit";
    EXPECT_FALSE(lines[1]->GetControlPoint(0)->IsHandleCollapsed());

    const PointList& points = shape->GetPointList();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FALSE(points[0]->IsHandleShared()) << "the first point is never smooth by this rule";
    EXPECT_TRUE(points[1]->IsHandleShared());
    EXPECT_FALSE(points[2]->IsHandleShared()) << "the last point is never smooth by this rule";
}

TEST(Shape2DCreationTest, DrawingToolIndexListsSkipOutOfRangeEntries)
{
    const std::vector<Vec2> positions = {Vec2(0, 0), Vec2(5, 5), Vec2(10, 5), Vec2(15, 0), Vec2(20, 5),
                                         Vec2(25, 5), Vec2(30, 0)};
    const std::vector<std::int32_t> kinds = {0, 3, 3, 0, 3, 3, 0};
    const auto shape = MakeSharedObject<Shape2D>();
    shape->CreateWithHandleLists(positions, kinds, {-1, 2, 99, 0}, {3, -4, 7}, nullptr, false, false, false);
    const LineList& lines = shape->GetLineList();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0]->GetControlPoint(0)->IsHandleCollapsed());
    EXPECT_TRUE(lines[0]->GetControlPoint(1)->IsHandleCollapsed()) << "index 2 is a Bezier handle";
    ASSERT_EQ(shape->GetPointList().size(), 3u);
    EXPECT_FALSE(shape->GetPointList()[0]->IsHandleCollapsed()) << "index 0 is no handle";
    EXPECT_FALSE(shape->GetPointList()[1]->IsHandleShared()) << "listed as unshared after the smooth rule";
}

TEST(Shape2DCreationTest, HandleFlagBitsApplyOnlyWhenOnePerPoint)
{
    const std::vector<Vec2> positions = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)};
    const std::vector<std::int32_t> kinds = {0, 0, 0};
    const auto matching = MakeSharedObject<Shape2D>();
    matching->CreateWithHandleFlags(positions, kinds, {true, false, true}, nullptr, true, false, false, {});
    EXPECT_TRUE(matching->GetPointList()[0]->IsHandleShared());
    EXPECT_FALSE(matching->GetPointList()[1]->IsHandleShared());
    EXPECT_TRUE(matching->GetPointList()[2]->IsHandleShared());
    const auto ignored = MakeSharedObject<Shape2D>();
    ignored->CreateWithHandleFlags(positions, kinds, {true, true}, nullptr, true, false, false, {});
    EXPECT_FALSE(ignored->GetPointList()[0]->IsHandleShared());
}

TEST(Shape2DCreationTest, LineIdentityRecordsRepeatTheLastEntryAndCarryTheShapes)
{
    GIDInfo first;
    first.SetLineGID(7);
    GIDInfo second;
    second.SetLineGID(8);
    GIDInfo source;
    source.SetLineGID(30);
    const auto shape = MakeSharedObject<Shape2D>();
    GIDInfo shapeRecord;
    shapeRecord.SetPatternGID(5);
    shape->SetTextRecord(shapeRecord);
    shape->CreateWithLineGIDs({Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)}, {0, 0, 0}, nullptr, true, false, false,
                              {first, second}, {source});
    const LineList& lines = shape->GetLineList();
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::uint32_t> expected = {7, 8, 8};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lines[k]->GetGIDInfo().GetLineGID(), expected[k]) << "past the list the last entry repeats";
        EXPECT_EQ(lines[k]->GetSourceGIDInfo().GetLineGID(), 30u);
        EXPECT_EQ(lines[k]->GetGIDInfo().GetPatternGID(), 5u);
        EXPECT_EQ(lines[k]->GetSourceGIDInfo().GetPatternGID(), 5u);
        EXPECT_FALSE(lines[k]->IsSelected());
    }
}

TEST(Shape2DCreationTest, SinglePositionOrMissingKindsBuildNothing)
{
    const auto single = MakeSharedObject<Shape2D>();
    single->Create({Vec2(1, 1)}, {0}, nullptr, true, false, false);
    EXPECT_TRUE(single->GetLineList().empty());
    const auto short_ = MakeSharedObject<Shape2D>();
    short_->Create({Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, {0, 0}, nullptr, true, false, false);
    EXPECT_TRUE(short_->GetLineList().empty()) << "kinds would be read past their end";
}

TEST(Shape2DCreationTest, PolygonCentredWithoutParentKeepsItsGlobalPlace)
{
    const std::vector<Vec2> positions = {Vec2(10, 10), Vec2(30, 10), Vec2(30, 20)};
    const auto shape = MakeSharedObject<Shape2D>();
    shape->CreateAndUpdate(positions, nullptr, true, true, true);
    ASSERT_EQ(shape->GetLineList().size(), 3u);
    const Mat3& local = shape->GetLocalMatrix();
    EXPECT_FLOAT_EQ(local[6], 20.0f);
    EXPECT_FLOAT_EQ(local[7], 15.0f);
    const Mat3 global = shape->GetGlobalMatrix();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::shared_ptr<Point>& point = shape->GetPointList()[i];
        EXPECT_EQ(global.TransformPoint(point->GetLocalPosition()), positions[i]);
        ASSERT_EQ(point->GetSizeSpecificPositions().size(), 1u);
        EXPECT_EQ(point->GetSizeSpecificPositions()[0], point->GetLocalPosition()) << "size positions move too";
    }
    EXPECT_EQ(shape->GetPointList()[0]->GetLocalPosition(), Vec2(-10, -5));
}

// A new outline's box is ready without a later refresh, centred or not.
TEST(Shape2DCreationTest, NewOutlineBoxHoldsTheOutline)
{
    const std::vector<Vec2> positions = {Vec2(10, 10), Vec2(30, 10), Vec2(30, 20)};
    for (const bool centre : {false, true}) {
        const auto shape = MakeSharedObject<Shape2D>();
        shape->CreateAndUpdate(positions, nullptr, true, false, centre);
        const BoundingRectangle& box = shape->GetBoundingBox();
        ASSERT_FALSE(box.IsEmpty()) << centre;
        EXPECT_EQ(box.GetMin(), Vec2(10, 10)) << centre;
        EXPECT_EQ(box.GetMax(), Vec2(30, 20)) << centre;
    }
}

TEST(Shape2DCreationTest, CentredUnderAParentKeepsTheGlobalPlacement)
{
    const auto pattern = MakeSharedObject<Pattern>();
    Mat3 placement;
    placement[6] = 100.0f;
    placement[7] = -50.0f;
    pattern->SetLocalMatrix(placement);
    const std::vector<Vec2> positions = {Vec2(110, -40), Vec2(130, -40), Vec2(130, -20)};
    const auto shape = MakeSharedObject<Shape2D>();
    shape->CreateAndUpdate(positions, pattern, true, false, true);
    EXPECT_EQ(shape->GetParentPattern(), pattern);
    // The shape is not a child of the pattern yet: its local matrix carries
    // the placement relative to it.
    const Mat3 full = pattern->GetGlobalMatrix().Multiply(shape->GetLocalMatrix());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vec2 global = full.TransformPoint(shape->GetPointList()[i]->GetLocalPosition());
        EXPECT_NEAR(global.x, positions[i].x, 1e-4f);
        EXPECT_NEAR(global.y, positions[i].y, 1e-4f);
    }
}

TEST(Shape2DCreationTest, OutlineFromLineRecords)
{
    Shape2D::OutlineRecord record;
    record.closed = true;
    record.positions = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)};
    record.lines = {{0, {}}, {3, {Vec2(12, 3), Vec2(12, 7)}}, {0, {}}, {0, {}}};
    const auto shape = MakeSharedObject<Shape2D>();
    shape->CreateFromLineRecords(record, nullptr, false);
    const LineList& lines = shape->GetLineList();
    ASSERT_EQ(lines.size(), 3u) << "records past the outline's lines are ignored";
    EXPECT_EQ(lines[1]->GetLineType(), 3u);
    EXPECT_EQ(lines[1]->GetControlPointCount(), 2u);
    EXPECT_EQ(lines[2]->GetEndPoint(), shape->GetPointList()[0]);

    Shape2D::OutlineRecord shortRecord = record;
    shortRecord.lines.resize(1);
    const auto early = MakeSharedObject<Shape2D>();
    early->CreateFromLineRecords(shortRecord, nullptr, false);
    EXPECT_EQ(early->GetLineList().size(), 1u) << "fewer records end the outline early";
}

// Lines stored out of chain order on a half-symmetric pattern.
std::shared_ptr<Pattern> MakeShuffledPattern(const std::vector<Vec2>& corners,
                                             const std::vector<std::pair<int, int>>& lines, bool halfSymmetric)
{
    auto pattern = MakeSharedObject<Pattern>();
    std::vector<std::shared_ptr<Point>> points;
    for (const Vec2& corner : corners) {
        points.push_back(Tessaro::Test::MakeOutlineTestPoint(pattern, corner));
    }
    for (const auto& [from, to] : lines) {
        Tessaro::Test::MakeOutlineTestLine(pattern, points[static_cast<std::size_t>(from)],
                                  points[static_cast<std::size_t>(to)]);
    }
    pattern->GetLineList().SetPointList(&pattern->GetPointList());
    Tessaro::Test::RefreshOutlineTestShape(pattern);
    if (halfSymmetric) {
        pattern->EnableHalfSymmetry(false);
    }
    return pattern;
}

std::vector<std::pair<Vec2, Vec2>> CreationLineEnds(const Shape2D& shape)
{
    std::vector<std::pair<Vec2, Vec2>> ends;
    for (const std::shared_ptr<Line>& line : shape.GetLineList()) {
        ends.emplace_back(line->GetStartPoint()->GetLocalPosition(), line->GetEndPoint()->GetLocalPosition());
    }
    return ends;
}

TEST(Shape2DCreationTest, CorrectLineOrderRestoresTheChain)
{
    const Vec2 a(0, 0);
    const Vec2 b(10, 0);
    const Vec2 c(10, 10);
    const Vec2 d(0, 10);
    {
        SCOPED_TRACE("closed B-C, A-B, C-A");
        const auto pattern = MakeShuffledPattern({a, b, c}, {{1, 2}, {0, 1}, {2, 0}}, true);
        const PointList before = pattern->GetPointList();
        pattern->CorrectLineOrder();
        const std::vector<std::pair<Vec2, Vec2>> expected = {{a, b}, {b, c}, {c, a}};
        EXPECT_EQ(CreationLineEnds(*pattern), expected);
        EXPECT_EQ(static_cast<const std::vector<std::shared_ptr<Point>>&>(pattern->GetPointList()),
                  static_cast<const std::vector<std::shared_ptr<Point>>&>(before))
            << "A, B, C without repeating A";
        EXPECT_EQ(pattern->GetLineList()[1]->GetLineIndex(), 1);
        EXPECT_FLOAT_EQ(pattern->GetLineList()[1]->GetListRange().start, 1.0f / (2.0f + std::sqrt(2.0f)));
    }
    {
        SCOPED_TRACE("open C-D, A-B, B-C");
        const auto pattern = MakeShuffledPattern({a, b, c, d}, {{2, 3}, {0, 1}, {1, 2}}, true);
        pattern->CorrectLineOrder();
        const std::vector<std::pair<Vec2, Vec2>> expected = {{a, b}, {b, c}, {c, d}};
        EXPECT_EQ(CreationLineEnds(*pattern), expected);
        ASSERT_EQ(pattern->GetPointList().size(), 4u);
        EXPECT_EQ(pattern->GetPointList()[3]->GetLocalPosition(), d);
    }
    {
        SCOPED_TRACE("not half-symmetric");
        const auto pattern = MakeShuffledPattern({a, b, c}, {{1, 2}, {0, 1}, {2, 0}}, false);
        pattern->CorrectLineOrder();
        const std::vector<std::pair<Vec2, Vec2>> unchanged = {{b, c}, {a, b}, {c, a}};
        EXPECT_EQ(CreationLineEnds(*pattern), unchanged);
    }
}

TEST(Shape2DCreationTest, CorrectLineOrderEndsOnABrokenChain)
{
    const Vec2 a(0, 0);
    const Vec2 b(10, 0);
    const Vec2 c(10, 10);
    const Vec2 d(0, 10);
    // Nothing starts at B: the chain from A stops after A-B.
    const auto pattern = MakeShuffledPattern({a, b, c, d}, {{2, 3}, {0, 1}, {3, 0}}, true);
    const PointList before = pattern->GetPointList();
    pattern->CorrectLineOrder();
    const std::vector<std::pair<Vec2, Vec2>> expected = {{a, b}, {c, d}, {d, a}};
    EXPECT_EQ(CreationLineEnds(*pattern), expected) << "unplaced lines follow in their old order";
    EXPECT_EQ(static_cast<const std::vector<std::shared_ptr<Point>>&>(pattern->GetPointList()),
              static_cast<const std::vector<std::shared_ptr<Point>>&>(before));
}

} // namespace
} // namespace Tessaro
