#include "scenegraph/cloth/basegeometry/parametricchalkpoint.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "scenegraph/value/tsvariantlist.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaro {
namespace {

std::shared_ptr<Point> MakeListPoint(const Vec2& position, const std::vector<Vec2>& sizes = {})
{
    auto point = MakeSharedObject<Point>();
    point->InitializePosition(position, false, sizes);
    return point;
}

PointList MakeListOf(std::initializer_list<Vec2> positions)
{
    PointList list;
    for (const Vec2& position : positions) {
        list.push_back(MakeListPoint(position));
    }
    list.UpdatePointIndices();
    return list;
}

// A stand-in for an outline line: the interface the list's line walks use.
struct PointListTestLine
{
    std::shared_ptr<Point> start;
    std::shared_ptr<Point> end;
    std::vector<std::shared_ptr<Point>> controlPoints;
    bool selected = false;

    std::shared_ptr<Point> GetStartPoint() const { return start; }
    std::shared_ptr<Point> GetEndPoint() const { return end; }
    std::uint32_t GetLineType() const
    {
        return controlPoints.empty() ? 0u : static_cast<std::uint32_t>(controlPoints.front()->GetPointType());
    }
    std::size_t GetControlPointCount() const
    {
        return GetLineType() == 3 ? std::min<std::size_t>(controlPoints.size(), 2) : controlPoints.size();
    }
    std::shared_ptr<Point> GetControlPoint(std::size_t k) const { return controlPoints[k]; }
    bool IsSelected() const { return selected; }
};

using PointListTestLines = std::vector<std::shared_ptr<PointListTestLine>>;

struct PointListTestStream
{
    explicit PointListTestStream(const QByteArray& bytes)
        : file(std::tmpfile())
    {
        if (file) {
            std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
            std::rewind(file);
        }
    }
    ~PointListTestStream()
    {
        if (file) {
            std::fclose(file);
        }
    }
    PointListTestStream(const PointListTestStream&) = delete;
    PointListTestStream& operator=(const PointListTestStream&) = delete;
    std::FILE* file;
};

QByteArray PointListTestBytes(std::initializer_list<float> floats)
{
    QByteArray bytes;
    for (float value : floats) {
        bytes.append(reinterpret_cast<const char*>(&value), 4);
    }
    return bytes;
}

QByteArray PointListTestCount(std::uint32_t count)
{
    return QByteArray(reinterpret_cast<const char*>(&count), 4);
}

TEST(PointListTest, NeighboursWrapAndGradedNeighboursWrapOnlyFromTheLast)
{
    PointList list = MakeListOf({Vec2(0, 0), Vec2(1, 0), Vec2(2, 0)});
    EXPECT_EQ(list.GetNextPoint(list[2]), list[0]);
    EXPECT_EQ(list.GetPreviousPoint(list[0]), list[2]);
    EXPECT_EQ(list.GetNextPoint(MakeListPoint(Vec2())), nullptr);

    EXPECT_EQ(list.GetNextGradedPoint(list[2]), nullptr);
    list[0]->SetSizePositionCount(2);
    EXPECT_EQ(list.GetNextGradedPoint(list[2]), list[0]);
    EXPECT_EQ(list.GetNextGradedPoint(list[1]), nullptr) << "no wrap from an inner point";
    EXPECT_EQ(list.GetPreviousGradedPoint(list[2]), list[0]);
    EXPECT_EQ(list.GetPreviousGradedPoint(list[0]), nullptr);
}

TEST(PointListTest, ClosestPointPrefersTheEarlierOfEqualDistances)
{
    const PointList list = MakeListOf({Vec2(-1, 0), Vec2(1, 0), Vec2(5, 5)});
    EXPECT_EQ(list.FindClosestPoint(Vec2(0, 0)), list[0]);
    EXPECT_EQ(list.FindClosestPoint(Vec2(4, 4)), list[2]);
    EXPECT_EQ(PointList().FindClosestPoint(Vec2()), nullptr);
    EXPECT_EQ(list.IndexOf(list[1]), 1);
    EXPECT_FALSE(list.Contains(MakeListPoint(Vec2())));
}

TEST(PointListTest, SelectionTests)
{
    PointList list = MakeListOf({Vec2(0, 0), Vec2(1, 0)});
    EXPECT_FALSE(PointList().AreSelectablePointsSelected());
    EXPECT_FALSE(list.AreSelectablePointsSelected());
    list[0]->SelectIfSelectable();
    EXPECT_TRUE(list.HasSelectedPoint());
    EXPECT_FALSE(list.AreSelectablePointsSelected());
    list[1]->SetSelectable(false);
    EXPECT_TRUE(list.AreSelectablePointsSelected());
    EXPECT_EQ(list.GetSelectedPoints().size(), 1u);

    // A point whose partner is selected counts as selected with partners.
    EXPECT_FALSE(list.IsSelectedWithPartners());
    const auto partner = MakeListPoint(Vec2(-1, 0));
    list[1]->LinkSymmetricPartner(partner);
    partner->SelectIfSelectable();
    EXPECT_TRUE(list.IsSelectedWithPartners());
    EXPECT_FALSE(PointList().IsSelectedWithPartners());
}

TEST(PointListTest, SelectedControlPointsListBezierHandlesTwice)
{
    auto bezier = std::make_shared<PointListTestLine>();
    auto curve = std::make_shared<PointListTestLine>();
    for (int i = 0; i < 2; ++i) {
        auto handle = MakeListPoint(Vec2(static_cast<float>(i), 1));
        handle->SetPointType(3);
        bezier->controlPoints.push_back(handle);
        auto interpolated = MakeListPoint(Vec2(static_cast<float>(i), 2));
        interpolated->SetPointType(2);
        curve->controlPoints.push_back(interpolated);
    }
    bezier->controlPoints[1]->SelectIfSelectable();
    curve->controlPoints[0]->SelectIfSelectable();
    const PointListTestLines lines = {bezier, curve};

    PointList selected;
    selected.CollectSelectedControlPoints(lines);
    PointList expected;
    expected.push_back(bezier->controlPoints[1]);
    expected.push_back(bezier->controlPoints[1]);
    expected.push_back(curve->controlPoints[0]);
    EXPECT_EQ(selected, expected);

    PointList curves;
    curves.CollectCurveControlPoints(lines, 2);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0], bezier->controlPoints[1]);
    curve->selected = true;
    curves.CollectCurveControlPoints(lines, 1);
    EXPECT_EQ(curves.size(), 2u);
    curve->selected = false;
    bezier->start = MakeListPoint(Vec2());
    bezier->start->SelectIfSelectable();
    curves.CollectCurveControlPoints(lines, 0);
    EXPECT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0], bezier->controlPoints[0]);
}

TEST(PointListTest, TranslateWithLinesMovesASharedCornerOnce)
{
    const auto a = MakeListPoint(Vec2(0, 0));
    const auto b = MakeListPoint(Vec2(1, 0));
    const auto c = MakeListPoint(Vec2(2, 0));
    auto first = std::make_shared<PointListTestLine>();
    first->start = a;
    first->end = b;
    auto second = std::make_shared<PointListTestLine>();
    second->start = b;
    second->end = c;
    second->selected = true;
    const PointListTestLines lines = {first, second};

    PointList ends;
    ends.CollectSelectedEndPoints(lines);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_TRUE(ends.Contains(b));
    EXPECT_TRUE(ends.Contains(c));

    PointList moved;
    moved.push_back(b);
    moved.TranslateWithLines(lines, Vec2(0, 1));
    EXPECT_EQ(a->GetLocalPosition(), Vec2(0, 1));
    EXPECT_EQ(b->GetLocalPosition(), Vec2(1, 1));
    EXPECT_EQ(c->GetLocalPosition(), Vec2(2, 1));
}

TEST(PointListTest, RecordListRoundTripsAndKeepsEntriesThatAreNoMaps)
{
    PointList list = MakeListOf({Vec2(1, 2), Vec2(3, 4)});
    TsVariantList records;
    list.Save(records);
    ASSERT_EQ(records.Count(), 2u);
    records.Append(TsVariant(std::int32_t(5)));

    PointList loaded;
    loaded.Load(records, 0, nullptr);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[1]->GetLocalPosition(), Vec2(3, 4));

    TsVariantList moved;
    TsMap position;
    position.Set("v2Position", TsVariant(Vec2(9, 9)));
    moved.Append(TsVariant(std::int32_t(1)));
    moved.Append(TsVariant(position));
    moved.Append(TsVariant(position));
    moved.Append(TsVariant(position));
    moved.Append(TsVariant(position));
    loaded.LoadPositions(moved);
    EXPECT_EQ(loaded[0]->GetLocalPosition(), Vec2(1, 2)) << "an element that is no map is skipped";
    EXPECT_EQ(loaded[1]->GetLocalPosition(), Vec2(9, 9));
    EXPECT_EQ(loaded[2]->GetLocalPosition(), Vec2(9, 9));
}

TEST(PointListTest, Version49TextListLoads)
{
    PointListTestStream stream("PointCount: 2\n1 2 3.5 4 \n");
    PointList list;
    EXPECT_TRUE(list.LoadLegacy(stream.file, 49, nullptr));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetLocalPosition(), Vec2(1, 2));
    EXPECT_EQ(list[1]->GetLocalPosition(), Vec2(3.5f, 4));
    EXPECT_EQ(list[1]->GetSizeSpecificPositions(), (std::vector<Vec2> {Vec2(3.5f, 4)}));
    EXPECT_EQ(std::fgetc(stream.file), EOF);
}

TEST(PointListTest, Version60BinaryListLoadsAndBinaryRoundTrips)
{
    PointListTestStream stream(PointListTestCount(2) + PointListTestBytes({1, 2, 3, 4}));
    PointList list;
    EXPECT_TRUE(list.LoadLegacy(stream.file, 60, nullptr));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->GetLocalPosition(), Vec2(3, 4));

    std::FILE* file = std::tmpfile();
    ASSERT_TRUE(file);
    list[0]->SetSizePositionCount(3);
    EXPECT_TRUE(list.SaveBinary(file));
    std::rewind(file);
    PointList reloaded;
    EXPECT_TRUE(reloaded.LoadLegacy(file, 300, nullptr));
    std::fclose(file);
    ASSERT_EQ(reloaded.size(), 2u);
    EXPECT_EQ(reloaded[0]->GetSizePositionCount(), 3u);
}

TEST(PointListTest, Version271ChalkPointListLoadsOnItsPattern)
{
    const auto pattern = MakeSharedObject<Pattern>();
    // One chalk point: x, y, no size positions, triangle 3, 8 unused bytes,
    // weights.
    PointListTestStream stream(PointListTestCount(1) + PointListTestBytes({1, 2}) + PointListTestCount(0)
        + PointListTestCount(3) + PointListTestCount(0) + PointListTestCount(0)
        + PointListTestBytes({0.5f, 0.25f, 0.25f}));
    PointList list;
    EXPECT_TRUE(list.LoadLegacy(stream.file, 271, pattern, true));
    ASSERT_EQ(list.size(), 1u);
    const auto chalk = std::dynamic_pointer_cast<ParametricChalkPoint>(list[0]);
    ASSERT_TRUE(chalk);
    EXPECT_EQ(chalk->GetLocalPosition(), Vec2(1, 2));
    EXPECT_EQ(chalk->GetTriIndex(), 3);
    EXPECT_EQ(chalk->GetABC(), Vec3(0.5f, 0.25f, 0.25f));
    EXPECT_EQ(chalk->GetMeshPattern(), pattern);
    EXPECT_EQ(std::fgetc(stream.file), EOF);
}

TEST(PointListTest, DamagedListsStopWithTheirPointsSoFar)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        std::uint32_t version;
        std::size_t points;
    };
    const Case cases[] = {
        {"count beyond the bytes", PointListTestCount(1000000) + PointListTestBytes({1, 2}), 60, 0},
        {"cut size positions", PointListTestCount(1) + PointListTestBytes({1, 2}) + PointListTestCount(1), 120, 1},
        {"negative text count", "PointCount: -3\n", 49, 0},
        {"text count beyond the bytes", "PointCount: 99999\n1 2 ", 49, 0},
        {"no count", "", 120, 0},
    };
    for (const Case& c : cases) {
        PointListTestStream stream(c.bytes);
        PointList list;
        EXPECT_FALSE(list.LoadLegacy(stream.file, c.version, nullptr)) << c.name;
        EXPECT_EQ(list.size(), c.points) << c.name;
    }
}

TEST(PointListTest, CopiesHaveNoLinksAndChalkPointsStayChalkPoints)
{
    const auto pattern = MakeSharedObject<Pattern>();
    PointList source = MakeListOf({Vec2(1, 1)});
    const auto partner = MakeListPoint(Vec2(-1, 1));
    source[0]->LinkSymmetricPartner(partner);
    const auto chalk = MakeSharedObject<ParametricChalkPoint>();
    chalk->Initialize(nullptr, Vec2(2, 2), false, 0, 4, Vec3(1, 0, 0));
    chalk->SetParent(pattern);
    source.push_back(chalk);

    PointList copy;
    copy.CopyFrom(source, pattern);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_NE(copy[0], source[0]);
    EXPECT_EQ(copy[0]->GetLocalPosition(), Vec2(1, 1));
    EXPECT_FALSE(copy[0]->GetSymmetricPartner());
    const auto chalkCopy = std::dynamic_pointer_cast<ParametricChalkPoint>(copy[1]);
    ASSERT_TRUE(chalkCopy);
    EXPECT_EQ(chalkCopy->GetTriIndex(), 4);
    EXPECT_EQ(chalkCopy->GetMeshPattern(), pattern);
    EXPECT_EQ(chalkCopy->GetParentShape(), pattern);
}

TEST(PointListTest, GradingWithAShortScaleListUsesTheShorterList)
{
    const auto pattern = MakeSharedObject<Pattern>();
    PointList list;
    for (int i = 0; i < 2; ++i) {
        auto point = MakeListPoint(Vec2(), {Vec2(), Vec2()});
        point->SetParent(pattern);
        list.push_back(point);
    }
    list.SetGradingPosition(0, {{1, Vec2(1, 0)}}, Mat3::Identity(), std::vector<float> {2.0f}, false);
    EXPECT_EQ(list[0]->GetSizeSpecificPositions()[1], Vec2(2, 0));
    EXPECT_EQ(list[1]->GetSizeSpecificPositions()[1], Vec2());

    std::vector<std::shared_ptr<Point>> points;
    std::vector<LinkedSizePositions> records;
    list.CollectLinkedSizePositions({1, 5}, points, records);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(records[0].sizeIndices, (std::vector<std::int32_t> {1}));
    EXPECT_EQ(records[0].positions, (std::vector<Vec2> {Vec2(2, 0)}));
}

TEST(PointListTest, RecordsBecomePointsAndAreConsumed)
{
    std::vector<PointSnapshotRecord> records(1);
    records[0].v2Position = Vec2(1, 1);
    records[0].sizePositions = {Vec2(1, 1), Vec2(2, 2)};
    records[0].bLocked = true;
    PointList list;
    list.CreateFromRecords(records);
    EXPECT_TRUE(records.empty());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0]->IsLocked());
    EXPECT_EQ(list[0]->GetSizePositionCount(), 2u);
}

} // namespace
} // namespace Tessaro
