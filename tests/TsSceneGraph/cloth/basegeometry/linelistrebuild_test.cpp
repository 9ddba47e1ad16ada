#include "scenegraph/cloth/basegeometry/linelist.h"

#include "linetestsupport.h"
#include "outlinetestsupport.h"

#include "scenegraph/cloth/basegeometry/lineoutlinerecord.h"
#include "scenegraph/cloth/shape2d/undolinepoint.h"
#include "scenegraph/compatibility/gidinfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakePoint;
using Test::MakeOutlineTestShape;

// Line i of the shape gets line GID gids[i] (pattern GID 7).
void LineListRebuildStamp(const std::shared_ptr<Shape2D>& shape, const std::vector<std::uint32_t>& gids)
{
    LineList& lines = shape->GetLineList();
    for (std::size_t i = 0; i < gids.size() && i < lines.size(); ++i) {
        lines[i]->GetGIDInfo().Set(QString(), 7, gids[i], false, false);
    }
}

// The existing shape: a closed square whose lines carry GIDs 1 to 4, and a
// source twice its size with the given GIDs; the target's points are emptied
// as the caller does.
struct LineListRebuildFixture
{
    std::shared_ptr<Shape2D> target;
    std::shared_ptr<Shape2D> source;
    LineList before;

    LineListRebuildFixture(const std::vector<std::uint32_t>& sourceGids, bool closed)
    {
        target = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        LineListRebuildStamp(target, {1, 2, 3, 4});
        std::vector<Vec2> corners {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
        if (!closed) {
            corners.push_back(Vec2(-5, 20));
        }
        source = MakeOutlineTestShape(corners, closed);
        LineListRebuildStamp(source, sourceGids);
        before = target->GetLineList();
        target->GetPointList().clear();
    }

    bool Rebuild(bool closed)
    {
        bool changed = false;
        target->GetLineList().RebuildFromLines(source->GetLineList(), target, closed, changed);
        return changed;
    }
};

TEST(LineListRebuild, MatchedLinesKeepTheirObjectsOnNewVertices)
{
    LineListRebuildFixture f({1, 2, 3, 4}, true);
    EXPECT_FALSE(f.Rebuild(true));
    const LineList& lines = f.target->GetLineList();
    ASSERT_EQ(4u, lines.size());
    const PointList& points = f.target->GetPointList();
    ASSERT_EQ(4u, points.size());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.before[i], lines[i]);
        EXPECT_EQ(points[i], lines[i]->GetStartPoint());
        EXPECT_EQ(points[(i + 1) % 4], lines[i]->GetEndPoint());
    }
    EXPECT_EQ(20.0f, points[2]->GetLocalPosition().x);
    EXPECT_TRUE(lines.IsClosed());
}

TEST(LineListRebuild, UnmatchedSourceLinesAreNewAndMissingOnesDrop)
{
    // GID 3 is gone from the source; GID 9 is new.
    LineListRebuildFixture f({1, 2, 9, 4}, true);
    EXPECT_TRUE(f.Rebuild(true));
    const LineList& lines = f.target->GetLineList();
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ(f.before[0], lines[0]);
    EXPECT_EQ(f.before[1], lines[1]);
    EXPECT_EQ(f.before[3], lines[3]);
    EXPECT_FALSE(lines.Contains(f.before[2]));
    EXPECT_EQ(9u, lines[2]->GetGIDInfo().GetLineGID());
    EXPECT_EQ(f.target->GetPointList()[2], lines[2]->GetStartPoint());
    EXPECT_EQ(f.target->GetPointList()[3], lines[2]->GetEndPoint());
}

TEST(LineListRebuild, VertexCountsOfOpenClosedAndEmptySources)
{
    LineListRebuildFixture open({1, 2, 3, 4}, false);
    open.Rebuild(false);
    EXPECT_EQ(5u, open.target->GetPointList().size());
    EXPECT_FALSE(open.target->GetLineList().IsClosed());
    EXPECT_EQ(-5.0f, open.target->GetLineList().back()->GetEndPoint()->GetLocalPosition().x);

    LineListRebuildFixture empty({}, true);
    empty.source->GetLineList().clear();
    EXPECT_FALSE(empty.Rebuild(true));
    EXPECT_TRUE(empty.target->GetLineList().empty());
    EXPECT_TRUE(empty.target->GetPointList().empty());
}

TEST(LineListRebuild, SingleBezierLoopAndControlPoints)
{
    // One Bezier line from (0, 0) around and back to (0, 0).
    const auto makeSource = [] {
        auto source = MakeOutlineTestShape({{0, 0}, {0, 0}}, false);
        const auto& loop = source->GetLineList()[0];
        loop->GetControlPointList().push_back(MakePoint(Vec2(10, 0), 3));
        loop->GetControlPointList().push_back(MakePoint(Vec2(10, 10), 3));
        loop->Update();
        LineListRebuildStamp(source, {1});
        return source;
    };
    struct Case
    {
        const char* name;
        std::uint32_t targetGid;
        std::size_t vertices;
    };
    for (const Case& c : {Case {"matched: one vertex", 1, 1}, Case {"unmatched: two vertices", 5, 2}}) {
        SCOPED_TRACE(c.name);
        auto target = MakeOutlineTestShape({{0, 0}, {5, 0}}, false);
        LineListRebuildStamp(target, {c.targetGid});
        const std::shared_ptr<Line> old = target->GetLineList()[0];
        target->GetPointList().clear();
        const auto source = makeSource();
        bool changed = false;
        target->GetLineList().RebuildFromLines(source->GetLineList(), target, true, changed);
        EXPECT_EQ(c.vertices, target->GetPointList().size());
        const std::shared_ptr<Line> line = target->GetLineList()[0];
        EXPECT_EQ(c.vertices == 1, line == old);
        EXPECT_EQ(c.vertices == 1, line->GetStartPoint() == line->GetEndPoint());
        // The handles come in the source's order.
        ASSERT_EQ(2u, line->GetControlPointList().size());
        EXPECT_EQ(Vec2(10, 0), line->GetControlPointList()[0]->GetLocalPosition());
        EXPECT_EQ(Vec2(10, 10), line->GetControlPointList()[1]->GetLocalPosition());
        EXPECT_EQ(3u, line->GetLineType());
    }
}

} // namespace
} // namespace Tessaro

namespace Tessaro {
namespace {

TEST(LineListRebuildRecords, SizePositionsUndoRecordsAndDamagedRecords)
{
    auto target = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, false);
    LineListRebuildStamp(target, {1, 2});
    const LineList before = target->GetLineList();
    const std::shared_ptr<Point> oldStart = before[0]->GetStartPoint();
    const std::shared_ptr<Point> oldEnd = before[0]->GetEndPoint();
    target->GetPointList().clear();

    // Record 0 matches line 0 and is an interpolating curve with one inner
    // vertex; record 1 has no vertices at all; size 1 is taken, and a vertex
    // without sizes gives its plain position.
    std::vector<LineOutlineRecord> records(2);
    records[0].gid.Set(QString(), 7, 1, false, false);
    records[0].kind = 2;
    records[0].vertices = {{Vec2(0, 0), {Vec2(0, 0), Vec2(1, 1)}},
                           {Vec2(5, 5), {Vec2(5, 5), Vec2(6, 6)}},
                           {Vec2(10, 0), {}}};
    records[1].gid.Set(QString(), 7, 9, false, false);

    bool changed = false;
    std::vector<UndoLinePoint> undo;
    target->GetLineList().RebuildFromOutlineRecords(records, target, false, changed, undo, 1);
    EXPECT_TRUE(changed);

    const LineList& lines = target->GetLineList();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(before[0], lines[0]);
    EXPECT_FALSE(lines.Contains(before[1]));
    EXPECT_EQ(Vec2(1, 1), lines[0]->GetStartPoint()->GetLocalPosition());
    EXPECT_EQ(2u, lines[0]->GetStartPoint()->GetSizeSpecificPositions().size());
    EXPECT_EQ(Vec2(10, 0), lines[0]->GetEndPoint()->GetLocalPosition());
    ASSERT_EQ(1u, lines[0]->GetControlPointList().size());
    EXPECT_EQ(Vec2(6, 6), lines[0]->GetControlPointList()[0]->GetLocalPosition());
    EXPECT_EQ(3u, target->GetPointList().size());

    // One record for the one kept line, holding what it joined before.
    ASSERT_EQ(1u, undo.size());
    EXPECT_EQ(0u, undo[0].GetLineIndex());
    EXPECT_EQ(oldStart, undo[0].GetStartPoint());
    EXPECT_EQ(oldEnd, undo[0].GetEndPoint());
    EXPECT_TRUE(undo[0].GetControlPoints().empty());
}

} // namespace
} // namespace Tessaro
