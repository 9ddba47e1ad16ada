#include "scenegraph/cloth/basegeometry/line.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/clothitems/pin/pin.h"
#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakePoint;

// A shape's point list of three outline points, numbered.
struct LineRecordFixture
{
    LineRecordFixture()
    {
        for (const Vec2& position : {Vec2(0, 0), Vec2(30, 0), Vec2(30, 30)}) {
            auto point = MakeSharedObject<Point>();
            point->Initialize(position, false, 0, std::vector<Vec2> {position, position + Vec2(1, 2)});
            points.push_back(point);
        }
        points.UpdatePointIndices();
    }

    // A line on points 0 and 1 with controls of one kind, each with two sizes.
    std::shared_ptr<Line> MakeSourceLine(const std::vector<Vec2>& controls, std::int32_t kind)
    {
        auto line = MakeSharedObject<Line>();
        line->SetStartPoint(points[0]);
        line->SetEndPoint(points[1]);
        for (const Vec2& control : controls) {
            auto point = MakeSharedObject<Point>();
            point->Initialize(control, false, kind, std::vector<Vec2> {control, control + Vec2(0, 3)});
            line->GetControlPointList().push_back(point);
        }
        line->Update();
        return line;
    }

    std::shared_ptr<Line> Load(const TsMap& map)
    {
        auto line = MakeSharedObject<Line>();
        const std::int32_t owner = 7;
        line->LoadPac(map, 1, points, &owner);
        return line;
    }

    PointList points;
};

TsMap LineRecordControlMap(const Vec2& position)
{
    TsMap map;
    map.Set("v2Position", position);
    return map;
}

TsVariantList LineRecordControlList(const std::vector<Vec2>& positions)
{
    TsVariantList list;
    for (const Vec2& position : positions) {
        list.Append(TsVariant(LineRecordControlMap(position)));
    }
    return list;
}

// The keys every record of today's writer has, on points 0 and 1.
TsMap LineRecordBase(std::int32_t kind)
{
    TsMap map;
    map.Set("iLineType", kind);
    map.Set("uiStartPointIndex", 0u);
    map.Set("uiEndPointIndex", 1u);
    map.Set("bDoubleSide", false);
    return map;
}

TEST(LineRecordTest, EveryKindRoundTrips)
{
    const struct
    {
        std::int32_t kind;
        std::vector<Vec2> controls;
    } cases[] = {
        {0, {}},
        {2, {Vec2(10, 5), Vec2(20, 6)}},
        {3, {Vec2(5, 10), Vec2(25, 10)}},
        {4, {Vec2(15, 8)}},
    };
    for (const auto& c : cases) {
        LineRecordFixture fixture;
        const auto source = fixture.MakeSourceLine(c.controls, c.kind);
        if (!c.controls.empty()) {
            source->GetControlPointList().back()->SetHandleBinded(true);
        }
        source->GetGIDInfo().Set(QStringLiteral("a.zezi"), 11, 12, true, false);
        source->GetMeshPointIndices() = {4, 9, 2};
        source->GetMeshEdgeFlags() = {false, true, false};
        source->GetSpringIndices() = {100, 101};
        source->SetRubberBand(true);
        source->SetRubberBandK(500.0f);
        source->SetRubberBandRatio(0.5f);
        source->SetAvatarTapeIndex(2);
        source->SetAvatarTapeVertexCount(40);
        source->SetDoubleSide(true);
        source->SetSideRadiusPercent(60);
        source->SetLocked(true);
        source->SetSeamTaping(true);
        source->SetSeamTapingFabric(MakeSharedObject<Fabric>());
        source->SetSeamTapingWidth(12.5f);
        source->GetPins().push_back(MakeSharedObject<Pin>(0.4f, 12u, 3u, 7u));

        TsMap map;
        source->Save(map, false);
        const auto loaded = fixture.Load(map);
        ASSERT_EQ(loaded->GetStartPoint(), fixture.points[0]) << c.kind;
        ASSERT_EQ(loaded->GetEndPoint(), fixture.points[1]) << c.kind;
        EXPECT_EQ(loaded->GetLineType(), static_cast<std::uint32_t>(c.kind));
        ASSERT_EQ(loaded->GetRawControlPointCount(), c.controls.size());
        for (std::size_t i = 0; i < c.controls.size(); ++i) {
            const auto& point = loaded->GetControlPointList()[i];
            EXPECT_EQ(point->GetLocalPosition(), c.controls[i]) << c.kind;
            EXPECT_EQ(point->GetSizeSpecificPositions(),
                      source->GetControlPointList()[i]->GetSizeSpecificPositions())
                << c.kind;
            // Handle flags come back except on arcs.
            const bool expected = c.kind != 4 && i + 1 == c.controls.size();
            EXPECT_EQ(point->IsHandleBinded(), expected) << c.kind << " " << i;
        }
        EXPECT_TRUE(loaded->GetGIDInfo().IsSameGID(source->GetGIDInfo())) << c.kind;
        EXPECT_EQ(loaded->GetGIDInfo().GetFilePath(), QStringLiteral("a.zezi"));
        EXPECT_EQ(loaded->GetMeshPointIndices(), source->GetMeshPointIndices());
        EXPECT_EQ(loaded->GetMeshEdgeFlags(), source->GetMeshEdgeFlags());
        EXPECT_EQ(loaded->GetSpringIndices(), source->GetSpringIndices());
        EXPECT_TRUE(loaded->IsRubberBand());
        EXPECT_EQ(loaded->GetRubberBandK(), 500.0f);
        EXPECT_EQ(loaded->GetRubberBandRatio(), 0.5f);
        EXPECT_EQ(loaded->GetAvatarTapeIndex(), 2);
        EXPECT_EQ(loaded->GetAvatarTapeVertexCount(), 40u);
        EXPECT_TRUE(loaded->IsDoubleSide());
        EXPECT_EQ(loaded->GetStoredSideRadiusPercent(), 60);
        EXPECT_TRUE(loaded->IsLocked());
        EXPECT_TRUE(loaded->IsSeamTapingFlagSet());
        EXPECT_TRUE(loaded->GetSeamTapingFabric());
        EXPECT_EQ(loaded->GetSeamTapingWidth(), 12.5f);
        ASSERT_EQ(loaded->GetPins().size(), 1u);
        EXPECT_EQ(loaded->GetPins()[0]->GetAlpha(), 0.4f);
        EXPECT_EQ(loaded->GetPins()[0]->GetLocalPointIndex(), 12u);
        EXPECT_EQ(loaded->GetPins()[0]->GetPatternId(), 7u);

        // A second save of the loaded line gives the same record.
        TsMap again;
        loaded->Save(again, false);
        if (c.kind != 4) { // an arc loses its handle flag
            EXPECT_EQ(again.Value("listPoint"), map.Value("listPoint")) << c.kind;
        }
        EXPECT_EQ(again.Value("listMeshPoint"), map.Value("listMeshPoint")) << c.kind;
        EXPECT_EQ(again.Value("mapGID"), map.Value("mapGID")) << c.kind;
    }
}

TEST(LineRecordTest, StraightLineWritesNoControlKeys)
{
    LineRecordFixture fixture;
    TsMap map;
    fixture.MakeSourceLine({}, 0)->Save(map, false);
    EXPECT_FALSE(map.Contains("uiCtrlPointCnt"));
    EXPECT_FALSE(map.Contains("listPoint"));
    EXPECT_TRUE(map.Contains("uiStartPointIndex"));
    EXPECT_TRUE(map.Contains("uiEndPointIndex"));
}

TEST(LineRecordTest, QuadraticHeadBecomesTwoBezierHandles)
{
    LineRecordFixture fixture;
    TsMap map = LineRecordBase(1);
    map.Set("v2HeadCtrlPointPos", Vec2(15, 15));
    const auto line = fixture.Load(map);
    EXPECT_EQ(line->GetLineType(), 3u);
    ASSERT_EQ(line->GetRawControlPointCount(), 2u);
    // (2H + S)/3 and (2H + E)/3 with S (0, 0) and E (30, 0).
    const Vec2 first = line->GetControlPointList()[0]->GetLocalPosition();
    const Vec2 second = line->GetControlPointList()[1]->GetLocalPosition();
    EXPECT_NEAR(first.x, 10.0f, 1e-4f);
    EXPECT_NEAR(first.y, 10.0f, 1e-4f);
    EXPECT_NEAR(second.x, 20.0f, 1e-4f);
    EXPECT_NEAR(second.y, 10.0f, 1e-4f);
    for (const auto& point : line->GetControlPointList()) {
        EXPECT_EQ(point->GetPointType(), 3);
    }
}

TEST(LineRecordTest, ControlPointsAndSizesAreReadAsStored)
{
    LineRecordFixture fixture;
    // Only the entries present are read, and no more than the count.
    TsMap longer = LineRecordBase(3);
    longer.Set("uiCtrlPointCnt", 3u);
    longer.Set("listPoint", TsVariant(LineRecordControlList({Vec2(1, 5), Vec2(2, 5), Vec2(3, 5), Vec2(4, 5), Vec2(5, 5)})));
    EXPECT_EQ(fixture.Load(longer)->GetRawControlPointCount(), 3u);
    TsMap shorter = LineRecordBase(3);
    shorter.Set("uiCtrlPointCnt", 3u);
    shorter.Set("listPoint", TsVariant(LineRecordControlList({Vec2(1, 5), Vec2(2, 5)})));
    EXPECT_EQ(fixture.Load(shorter)->GetRawControlPointCount(), 2u);

    // A point too close to its neighbour is refused on an interpolating line.
    TsMap close = LineRecordBase(2);
    close.Set("uiCtrlPointCnt", 3u);
    close.Set("listPoint", TsVariant(LineRecordControlList({Vec2(10, 0), Vec2(10.3f, 0), Vec2(20, 0)})));
    const auto thinned = fixture.Load(close);
    ASSERT_EQ(thinned->GetRawControlPointCount(), 2u);
    EXPECT_EQ(thinned->GetControlPointList()[1]->GetLocalPosition(), Vec2(20, 0));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        std::int32_t kind;
        std::vector<Vec2> stored;
        std::vector<Vec2> expected;
    } cases[] = {
        {2, {Vec2(7, 7)}, {Vec2(1, 1)}},
        {3, {Vec2(nan, 3), Vec2(4, 4)}, {Vec2(1, 1), Vec2(4, 4)}},
        {2, {}, {Vec2(1, 1)}},
        {4, {Vec2(7, 7)}, {Vec2(7, 7)}},
    };
    for (const auto& c : cases) {
        TsMap pointMap = LineRecordControlMap(Vec2(1, 1));
        TsVariantArray sizes;
        for (const Vec2& size : c.stored) {
            sizes.Append(TsVariant(size));
        }
        if (!c.stored.empty()) {
            pointMap.Set("arrPointSizeSpec", TsVariant(sizes));
        }
        TsVariantList list;
        list.Append(TsVariant(pointMap));
        TsMap map = LineRecordBase(c.kind);
        map.Set("uiCtrlPointCnt", 1u);
        map.Set("listPoint", TsVariant(list));
        const auto line = fixture.Load(map);
        ASSERT_EQ(line->GetRawControlPointCount(), 1u) << c.kind;
        EXPECT_EQ(line->GetControlPointList()[0]->GetSizeSpecificPositions(), c.expected) << c.kind;
    }
    // NaN items are kept as they are on arc points.
    TsMap arcPoint = LineRecordControlMap(Vec2(1, 1));
    TsVariantArray arcSizes;
    arcSizes.Append(TsVariant(Vec2(nan, 3)));
    arcSizes.Append(TsVariant(Vec2(4, 4)));
    arcPoint.Set("arrPointSizeSpec", TsVariant(arcSizes));
    TsVariantList arcList;
    arcList.Append(TsVariant(arcPoint));
    TsMap arcMap = LineRecordBase(4);
    arcMap.Set("uiCtrlPointCnt", 1u);
    arcMap.Set("listPoint", TsVariant(arcList));
    const std::vector<Vec2> arcRead = fixture.Load(arcMap)->GetControlPointList()[0]->GetSizeSpecificPositions();
    ASSERT_EQ(arcRead.size(), 2u);
    EXPECT_TRUE(std::isnan(arcRead[0].x));
}

TEST(LineRecordTest, ThinningDropsPointsCloseInOneGradedSize)
{
    // B lies 2.0 from A in the base positions but 0.5 in the second size.
    const auto point = [](const Vec2& base, const Vec2& graded) {
        TsMap map = LineRecordControlMap(base);
        TsVariantArray sizes;
        sizes.Append(TsVariant(base));
        sizes.Append(TsVariant(graded));
        map.Set("arrPointSizeSpec", TsVariant(sizes));
        return map;
    };
    const struct
    {
        std::vector<TsMap> points;
        std::vector<Vec2> kept;
    } cases[] = {
        {{point(Vec2(10, 5), Vec2(10, 5)), point(Vec2(12, 5), Vec2(10.5f, 5)), point(Vec2(20, 5), Vec2(20, 5))},
         {Vec2(10, 5), Vec2(20, 5)}},
        {{point(Vec2(10, 5), Vec2(10, 5)), point(Vec2(12, 5), Vec2(10.5f, 5))}, {Vec2(10, 5)}},
        {{point(Vec2(10, 5), Vec2(10, 5)), point(Vec2(15, 5), Vec2(15, 5)), point(Vec2(17, 5), Vec2(15.5f, 5))},
         {Vec2(10, 5), Vec2(17, 5)}},
    };
    for (const auto& c : cases) {
        LineRecordFixture fixture;
        TsVariantList list;
        for (const TsMap& entry : c.points) {
            list.Append(TsVariant(entry));
        }
        TsMap map = LineRecordBase(2);
        map.Set("uiCtrlPointCnt", static_cast<std::uint32_t>(c.points.size()));
        map.Set("listPoint", TsVariant(list));
        const auto line = fixture.Load(map);
        std::vector<Vec2> kept;
        for (const auto& control : line->GetControlPointList()) {
            kept.push_back(control->GetLocalPosition());
        }
        EXPECT_EQ(kept, c.kept) << c.points.size();
    }
}

TEST(LineRecordTest, EndIndicesOutsideThePointListLeaveTheEndEmpty)
{
    LineRecordFixture fixture;
    TsMap map = LineRecordBase(0);
    map.Remove("uiEndPointIndex");
    map.Set("uiEndPointIndex", 3u);
    auto line = MakeSharedObject<Line>();
    EXPECT_FALSE(line->LoadPac(map, 1, fixture.points, nullptr));
    EXPECT_EQ(line->GetStartPoint(), fixture.points[0]);
    EXPECT_FALSE(line->GetEndPoint());

    TsMap missing = LineRecordBase(0);
    missing.Remove("uiStartPointIndex");
    auto other = MakeSharedObject<Line>();
    EXPECT_FALSE(other->LoadPac(missing, 1, fixture.points, nullptr));
    EXPECT_FALSE(other->GetStartPoint());

    // A quadratic head needs both ends: without them nothing is invented.
    TsMap quadratic = LineRecordBase(1);
    quadratic.Remove("uiStartPointIndex");
    quadratic.Set("uiStartPointIndex", 99u);
    quadratic.Set("v2HeadCtrlPointPos", Vec2(15, 15));
    EXPECT_EQ(fixture.Load(quadratic)->GetRawControlPointCount(), 0u);
}

TEST(LineRecordTest, MeshPointEntriesStayPaired)
{
    LineRecordFixture fixture;
    const auto entry = [](bool withIndex, std::uint32_t index, bool withFlag, bool flag) {
        TsMap map;
        if (withIndex) {
            map.Set("uiMeshPointIndex", index);
        }
        if (withFlag) {
            map.Set("bMeshEdgeList", flag);
        }
        return TsVariant(map);
    };
    TsVariantList list;
    list.Append(entry(true, 5, true, false));
    list.Append(entry(false, 0, true, true)); // no index: skipped
    list.Append(entry(true, 6, false, false)); // no flag: no edge
    list.Append(entry(true, 7, true, true));
    list.Append(TsVariant(3u)); // not a map
    TsMap map = LineRecordBase(0);
    map.Set("listMeshPoint", TsVariant(list));
    const auto line = fixture.Load(map);
    EXPECT_EQ(line->GetMeshPointIndices(), (std::vector<std::uint32_t> {5, 6, 7}));
    EXPECT_EQ(line->GetMeshEdgeFlags(), (std::vector<bool> {false, false, true}));
    // The record saves again.
    TsMap again;
    line->Save(again, false);
    TsVariantList saved;
    ASSERT_TRUE(again.GetList("listMeshPoint", saved));
    EXPECT_EQ(saved.Count(), 3u);
}

TEST(LineRecordTest, SettingsFollowTheOlderRules)
{
    LineRecordFixture fixture;
    const struct
    {
        bool hasBand;
        bool band;
        float k;
        float expectedK;
    } bands[] = {{false, false, 500.0f, 1e7f}, {true, false, 500.0f, 1e7f}, {true, true, 500.0f, 500.0f}};
    for (const auto& c : bands) {
        TsMap map = LineRecordBase(0);
        if (c.hasBand) {
            map.Set("bRubberBand", c.band);
        }
        map.Set("fRubberBandK", c.k);
        EXPECT_EQ(fixture.Load(map)->GetRubberBandK(), c.expectedK);
    }

    TsMap doubleSide = LineRecordBase(0);
    doubleSide.Remove("bDoubleSide");
    doubleSide.Set("iDoubleSide", 2);
    doubleSide.Set("bDoubleSide", false);
    EXPECT_TRUE(fixture.Load(doubleSide)->IsDoubleSide());
    TsMap neither = LineRecordBase(0);
    neither.Remove("bDoubleSide");
    EXPECT_FALSE(fixture.Load(neither)->IsDoubleSide());

    // The mirror flag comes from "bMirroredLine" alone.
    TsMap mirror = LineRecordBase(0);
    TsMap gid;
    gid.Set("bMirrorLine", true);
    mirror.Set("mapGID", gid);
    EXPECT_FALSE(fixture.Load(mirror)->GetGIDInfo().IsMirrorLine());

    // A fabric record without seam taping is ignored.
    TsMap fabric = LineRecordBase(0);
    fabric.Set("mapSeamTapingFabric", TsMap());
    fabric.Set("bSeamTaping", false);
    EXPECT_FALSE(fixture.Load(fabric)->GetSeamTapingFabric());
}

TEST(LineRecordTest, MeshListsFromSeparateLists)
{
    auto line = MakeSharedObject<Line>();
    TsVariantList flags;
    flags.Append(TsVariant(true));
    flags.Append(TsVariant(3u)); // another kind repeats the previous value
    flags.Append(TsVariant(false));
    line->LoadMeshEdgeInfo(flags);
    EXPECT_EQ(line->GetMeshEdgeFlags(), (std::vector<bool> {true, true, false}));
    TsVariantList indices;
    indices.Append(TsVariant(true));
    indices.Append(TsVariant(4u));
    line->LoadMeshPointIndex(indices);
    EXPECT_EQ(line->GetMeshPointIndices(), (std::vector<std::uint32_t> {0, 4}));
}

TEST(LineRecordTest, ExchangeElementNumbersControlPoints)
{
    LineRecordFixture fixture;
    const auto line = fixture.MakeSourceLine({Vec2(5, 10), Vec2(25, 10)}, 3);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    std::int32_t next = 10;
    line->WriteXML(writer, next);
    buffer.close();
    EXPECT_EQ(next, 12);
    const QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("Type=\"3\""))) << text.toStdString();
    const int start = text.indexOf(QStringLiteral("Index=\"0\""));
    const int ten = text.indexOf(QStringLiteral("Index=\"10\""));
    const int eleven = text.indexOf(QStringLiteral("Index=\"11\""));
    const int end = text.indexOf(QStringLiteral("Index=\"1\""));
    EXPECT_TRUE(start >= 0 && start < ten && ten < eleven && eleven < end) << text.toStdString();
}

} // namespace
} // namespace Tessaro
