#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/clothitems/pin/pin.h"
#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/sceneobject/tsshared.h"

#include "TsSceneGraph/cloth/legacystreamtestsupport.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace Tessaro {
namespace {

using Test::LegacyTestBytes;
using Test::LegacyTestStream;

// What one binary line record of the fixture holds; the writer puts in the
// fields its version has.
struct LineLegacyTestRecord
{
    std::int32_t kind = 0;
    std::uint32_t start = 0;
    std::uint32_t end = 1;
    std::vector<Vec2> controls;
    std::vector<std::vector<Vec2>> controlSizes;
    Vec2 head;
    std::vector<std::uint32_t> mesh {4, 5, 6};
    bool rubberBand = true;
    float stiffness = 5000.0f;
    std::uint32_t pins = 0;
    std::vector<float> notches;
    bool seamTaping = false;
    std::int32_t sideWord = 40;
    float fabricDensity = 0.002f;
};

void LineLegacyTestWriteFabric(LegacyTestBytes& out, std::uint32_t version, float density)
{
    out.String("Tape fabric");
    out.U8(1).U8(0);
    out.String("Tape physical");
    out.I32(2).F32(density).F32(11).F32(12).F32(13).F32(14).F32(16).F32(0.5f);
    out.F32(0.6f).F32(0.4f).F32(0.03f).F32(0.7f).F32(0.9f);
    if (version > 265) {
        out.F32(1.5f);
    }
}

QByteArray LineLegacyTestLine(std::uint32_t version, const LineLegacyTestRecord& r)
{
    LegacyTestBytes out;
    out.I32(r.kind);
    if (version >= 64) {
        out.U32(501);
    }
    if (r.kind == 0) {
        out.U32(r.start).U32(r.end);
    } else if (r.kind == 1) {
        out.U32(r.start).U32(r.end).F32(r.head.x).F32(r.head.y);
    } else {
        out.U32(static_cast<std::uint32_t>(r.controls.size())).U32(r.start).U32(r.end);
        for (std::size_t i = 0; i < r.controls.size(); ++i) {
            out.F32(r.controls[i].x).F32(r.controls[i].y);
            if (version >= 91) {
                const std::vector<Vec2> sizes = i < r.controlSizes.size() ? r.controlSizes[i] : std::vector<Vec2> {};
                out.U32(static_cast<std::uint32_t>(sizes.size()));
                for (const Vec2& size : sizes) {
                    out.F32(size.x).F32(size.y);
                }
            }
        }
    }
    out.U32(static_cast<std::uint32_t>(r.mesh.size()));
    for (std::size_t i = 0; i < r.mesh.size(); ++i) {
        out.U32(r.mesh[i]);
        if (version >= 72) {
            out.U8(i % 2 == 0 ? 0 : 1);
        }
    }
    out.U32(2).U32(30).U32(31);
    out.U8(r.rubberBand ? 1 : 0).F32(r.stiffness).F32(0.75f);
    if (version >= 70) {
        out.U32(r.pins);
        for (std::uint32_t i = 0; i < r.pins; ++i) {
            out.F32(0.25f).F32(3).F32(4).U32(17).U8(0).U32(0).U32(0).F32(0).F32(0).F32(0).U32(0).U32(0);
            if (version >= 209) {
                out.U32(2);
            }
        }
    }
    if (version >= 85) {
        out.U8(1);
        if (version <= 225) {
            out.U32(0xDEADBEEFu);
        }
        out.U32(77);
    }
    if (version >= 214) {
        out.U32(static_cast<std::uint32_t>(r.notches.size()));
        for (float alpha : r.notches) {
            out.F32(alpha);
        }
    }
    if (version >= 241) {
        out.U8(r.seamTaping ? 1 : 0);
    }
    if (version >= 242) {
        out.I32(3).U32(40);
    }
    if (version >= 253) {
        out.I32(r.sideWord).U32(1);
    }
    if (version >= 258) {
        out.U8(0);
    }
    if (version >= 260) {
        out.F32(12.5f);
    }
    if (version == 260) {
        out.I32(6).String("Old tape").F32(r.fabricDensity);
        for (int i = 0; i < 11; ++i) {
            out.F32(static_cast<float>(i + 1));
        }
    } else if (version > 260) {
        LineLegacyTestWriteFabric(out, version, r.fabricDensity);
    }
    return out.bytes;
}

// A shape's point list of three numbered outline points.
struct LineLegacyFixture
{
    LineLegacyFixture()
    {
        for (const Vec2& position : {Vec2(0, 0), Vec2(30, 0), Vec2(30, 30)}) {
            auto point = MakeSharedObject<Point>();
            point->Initialize(position, false, 0);
            points.push_back(point);
        }
        points.UpdatePointIndices();
    }

    // Reads one line of the bytes; consumed tells how far the reader went.
    std::shared_ptr<Line> Read(const QByteArray& bytes, std::uint32_t version, bool& ok, long& consumed)
    {
        LegacyTestStream stream(bytes);
        auto line = MakeSharedObject<Line>();
        const std::int32_t owner = 7;
        ok = line->LoadBinary(stream.file, version, points, &owner);
        consumed = stream.Position();
        return line;
    }

    std::shared_ptr<Line> ReadWhole(const QByteArray& bytes, std::uint32_t version)
    {
        bool ok = false;
        long consumed = 0;
        auto line = Read(bytes, version, ok, consumed);
        EXPECT_TRUE(ok) << "version " << version;
        EXPECT_EQ(consumed, bytes.size()) << "version " << version << " must consume its record exactly";
        return line;
    }

    PointList points;
};

TEST(LineLegacyTest, EveryBinaryVersionConsumesItsRecordExactly)
{
    // Each version where a field appears or changes, with what it must give.
    const std::uint32_t versions[] = {50, 63, 64, 70, 72, 85, 91, 150, 209, 214, 226, 241, 242, 253, 257, 258, 260, 261, 266};
    for (std::uint32_t version : versions) {
        LineLegacyFixture fixture;
        LineLegacyTestRecord record;
        record.kind = 2;
        record.controls = {Vec2(10, 5), Vec2(20, 6)};
        record.pins = 1;
        record.notches = {0.5f};
        const auto line = fixture.ReadWhole(LineLegacyTestLine(version, record), version);
        EXPECT_EQ(line->GetStartPoint(), fixture.points[0]);
        EXPECT_EQ(line->GetEndPoint(), fixture.points[1]);
        EXPECT_EQ(line->GetLineType(), Line::kInterpolating);
        EXPECT_EQ(line->GetRawControlPointCount(), 2u);
        EXPECT_EQ(line->GetMeshPointIndices(), (std::vector<std::uint32_t> {4, 5, 6}));
        EXPECT_EQ(line->GetSpringIndices(), (std::vector<std::uint32_t> {30, 31}));
        EXPECT_EQ(line->GetGIDInfo().GetLineGID(), version >= 64 ? 501u : 0u) << version;
        EXPECT_EQ(line->GetPins().size(), version >= 70 ? 1u : 0u) << version;
        // Before version 72 every mesh edge flag is set.
        const std::vector<bool> flags = version >= 72 ? std::vector<bool> {false, true, false}
                                                       : std::vector<bool> {true, true, true};
        EXPECT_EQ(line->GetMeshEdgeFlags(), flags) << version;
        EXPECT_EQ(line->GetGIDInfo().GetPatternGID(), version >= 85 ? 77u : 0u) << version;
        EXPECT_EQ(line->GetGIDInfo().IsMirrorLine(), version >= 85) << version;
        EXPECT_EQ(line->GetNotches().size(), version >= 214 ? 1u : 0u) << version;
        EXPECT_EQ(line->GetAvatarTapeIndex(), version >= 242 ? 3 : -1) << version;
    }
}

TEST(LineLegacyTest, VersionRulesOfTheTail)
{
    struct Case
    {
        std::uint32_t version;
        bool rubberBand;
        std::int32_t sideWord;
        float stiffness;
        std::int32_t sideRadius;
        bool sideGeometry;
        bool doubleSide;
    };
    const Case cases[] = {
        // Up to 211 a low stiffness is raised; later it stays.
        {200, true, 0, 1e7f, 100, false, false},
        {212, true, 0, 5000.0f, 100, false, false},
        // The rubber band off always forces the stiffness.
        {212, false, 0, 1e7f, 100, false, false},
        // 253 to 256 drop the stored word and round sides by 80 percent.
        {255, true, 33, 5000.0f, 80, false, true},
        // 257 reads the radius; side geometry stays on even for 0.
        {257, true, 0, 5000.0f, 0, true, true},
        {257, true, 45, 5000.0f, 45, true, true},
        // From 258 the stored flag (off in the fixture) decides.
        {258, true, 45, 5000.0f, 45, false, true},
    };
    for (const Case& c : cases) {
        LineLegacyFixture fixture;
        LineLegacyTestRecord record;
        record.rubberBand = c.rubberBand;
        record.sideWord = c.sideWord;
        const auto line = fixture.ReadWhole(LineLegacyTestLine(c.version, record), c.version);
        EXPECT_EQ(line->IsRubberBand(), c.rubberBand) << c.version;
        EXPECT_EQ(line->GetRubberBandK(), c.stiffness) << c.version;
        EXPECT_FLOAT_EQ(line->GetRubberBandRatio(), 0.75f);
        EXPECT_EQ(line->GetStoredSideRadiusPercent(), c.sideRadius) << c.version;
        EXPECT_EQ(line->IsSideGeometry(), c.sideGeometry) << c.version;
        EXPECT_EQ(line->IsDoubleSide(), c.doubleSide) << c.version;
    }
}

TEST(LineLegacyTest, TheDroppedWordLiesBetweenMirrorFlagAndPatternGidUpTo225)
{
    for (std::uint32_t version : {150u, 225u, 226u, 230u}) {
        LineLegacyFixture fixture;
        const QByteArray bytes = LineLegacyTestLine(version, LineLegacyTestRecord());
        const auto line = fixture.ReadWhole(bytes, version);
        EXPECT_EQ(line->GetGIDInfo().GetPatternGID(), 77u) << version;
    }
    // Read as 230, a 150 stream takes the dropped word for the pattern GID.
    LineLegacyFixture fixture;
    bool ok = false;
    long consumed = 0;
    const auto line = fixture.Read(LineLegacyTestLine(150, LineLegacyTestRecord()), 230, ok, consumed);
    EXPECT_EQ(line->GetGIDInfo().GetPatternGID(), 0xDEADBEEFu);
}

TEST(LineLegacyTest, SeamTapingFabricAndItsRecords)
{
    {
        // 245: the flag alone makes a default taping fabric.
        LineLegacyFixture fixture;
        LineLegacyTestRecord record;
        record.seamTaping = true;
        const auto line = fixture.ReadWhole(LineLegacyTestLine(245, record), 245);
        EXPECT_TRUE(line->IsSeamTapingFlagSet());
        ASSERT_NE(line->GetSeamTapingFabric(), nullptr);
        EXPECT_FLOAT_EQ(line->GetSeamTapingFabric()->GetPhysicalProperty().fDensity, Fabric().GetPhysicalProperty().fDensity);
    }
    {
        // 260: the physical record lands in the taping fabric.
        LineLegacyFixture fixture;
        LineLegacyTestRecord record;
        record.seamTaping = true;
        record.fabricDensity = 0.004f;
        const auto line = fixture.ReadWhole(LineLegacyTestLine(260, record), 260);
        ASSERT_NE(line->GetSeamTapingFabric(), nullptr);
        EXPECT_FLOAT_EQ(line->GetSeamTapingFabric()->GetPhysicalProperty().fDensity, 0.004f);
        EXPECT_FLOAT_EQ(line->GetSeamTapingWidth(), 12.5f);
    }
    {
        // 266: the fabric record is read into the taping fabric.
        LineLegacyFixture fixture;
        LineLegacyTestRecord record;
        record.seamTaping = true;
        record.fabricDensity = 0.005f;
        const auto line = fixture.ReadWhole(LineLegacyTestLine(266, record), 266);
        ASSERT_NE(line->GetSeamTapingFabric(), nullptr);
        const PatternPhysicalProperty& physical = line->GetSeamTapingFabric()->GetPhysicalProperty();
        EXPECT_FLOAT_EQ(physical.fDensity, 0.005f);
        EXPECT_FLOAT_EQ(physical.fBhK, 15.0f) << "the mean of the two bending values";
        EXPECT_FLOAT_EQ(physical.fBhLR, 0.5f);
        EXPECT_FLOAT_EQ(physical.fThickness, 1.5f) << "stored from version 266 on";
        EXPECT_EQ(physical.GetName(), QStringLiteral("Tape physical"));
    }
    for (std::uint32_t version : {260u, 265u}) {
        // Without taping the record still follows and is read past.
        LineLegacyFixture fixture;
        const auto line = fixture.ReadWhole(LineLegacyTestLine(version, LineLegacyTestRecord()), version);
        EXPECT_EQ(line->GetSeamTapingFabric(), nullptr) << version;
    }
}

TEST(LineLegacyTest, ControlPointKindsAndTheirSizePositions)
{
    struct Case
    {
        std::int32_t kind;
        std::vector<Vec2> sizes;
        std::uint32_t pointKind;
        std::vector<Vec2> expected;
    };
    const Case cases[] = {
        // One stored size of a curve point or handle is its own position.
        {2, {Vec2(5, 5)}, Line::kInterpolating, {Vec2(1, 2)}},
        {3, {Vec2(5, 5)}, Line::kBezier, {Vec2(1, 2)}},
        // Any other kind is an arc and keeps what was stored.
        {4, {Vec2(5, 5)}, Line::kArc, {Vec2(5, 5)}},
        {9, {Vec2(5, 5)}, Line::kArc, {Vec2(5, 5)}},
        // No stored sizes keep the position; several are taken as stored.
        {2, {}, Line::kInterpolating, {Vec2(1, 2)}},
        {2, {Vec2(5, 5), Vec2(6, 6)}, Line::kInterpolating, {Vec2(5, 5), Vec2(6, 6)}},
    };
    for (const Case& c : cases) {
        LineLegacyFixture fixture;
        LineLegacyTestRecord record;
        record.kind = c.kind;
        record.controls = {Vec2(1, 2)};
        record.controlSizes = {c.sizes};
        const auto line = fixture.ReadWhole(LineLegacyTestLine(100, record), 100);
        ASSERT_EQ(line->GetRawControlPointCount(), 1u) << c.kind;
        const auto& point = line->GetControlPointList()[0];
        EXPECT_EQ(point->GetPointType(), static_cast<std::int32_t>(c.pointKind)) << c.kind;
        EXPECT_EQ(point->GetSizeSpecificPositions(), c.expected) << c.kind;
        EXPECT_EQ(point->GetSelfIndex(), 0) << "control points are renumbered";
    }
}

TEST(LineLegacyTest, QuadraticBecomesTwoBezierHandles)
{
    LineLegacyFixture fixture;
    LineLegacyTestRecord record;
    record.kind = 1;
    record.head = Vec2(15, 15);
    const auto line = fixture.ReadWhole(LineLegacyTestLine(230, record), 230);
    ASSERT_EQ(line->GetRawControlPointCount(), 2u);
    EXPECT_EQ(line->GetLineType(), Line::kBezier);
    EXPECT_NEAR(line->GetControlPointList()[0]->GetLocalPosition().x, 10.0f, 1e-4f);
    EXPECT_NEAR(line->GetControlPointList()[0]->GetLocalPosition().y, 10.0f, 1e-4f);
    EXPECT_NEAR(line->GetControlPointList()[1]->GetLocalPosition().x, 20.0f, 1e-4f);
    EXPECT_NEAR(line->GetControlPointList()[1]->GetLocalPosition().y, 10.0f, 1e-4f);
}

TEST(LineLegacyTest, NotchesKeepOnePerParameterAndRefuseNaN)
{
    LineLegacyFixture fixture;
    LineLegacyTestRecord record;
    record.notches = {0.25f, 0.75f, 0.25f, std::numeric_limits<float>::quiet_NaN()};
    const auto line = fixture.ReadWhole(LineLegacyTestLine(230, record), 230);
    ASSERT_EQ(line->GetNotches().size(), 2u);
    EXPECT_FLOAT_EQ((*line->GetNotches().begin())->GetAlpha(), 0.25f);
    EXPECT_FLOAT_EQ((*line->GetNotches().rbegin())->GetAlpha(), 0.75f);
}

TEST(LineLegacyTest, PinsTakeTheOwnerIndex)
{
    LineLegacyFixture fixture;
    LineLegacyTestRecord record;
    record.pins = 2;
    const auto line = fixture.ReadWhole(LineLegacyTestLine(230, record), 230);
    ASSERT_EQ(line->GetPins().size(), 2u);
    for (const auto& pin : line->GetPins()) {
        EXPECT_EQ(pin->GetPatternId(), 7u);
        EXPECT_FLOAT_EQ(pin->GetAlpha(), 0.25f);
        EXPECT_EQ(pin->GetLocalPointIndex(), 17u);
    }
}

TEST(LineLegacyTest, IndicesOutsideTheShapePointsLeaveThatEndEmptyAndReadingGoesOn)
{
    for (std::uint32_t version : {40u, 230u}) {
        LineLegacyFixture fixture;
        QByteArray bytes;
        if (version > 49) {
            LineLegacyTestRecord record;
            record.start = 9;
            record.end = 2;
            bytes = LineLegacyTestLine(version, record);
        } else {
            bytes = "LINE 2 -1 2 4 5 0 1 5000.0 0.5 ";
        }
        const auto line = fixture.ReadWhole(bytes, version);
        EXPECT_EQ(line->GetStartPoint() == nullptr, version > 49) << version;
        EXPECT_EQ(line->GetEndPoint() == nullptr, version <= 49) << version;
        EXPECT_EQ(line->GetMeshPointIndices().size(), version > 49 ? 3u : 2u)
            << "the fields after the indices are read" << version;
    }
}

TEST(LineLegacyTest, TextForms)
{
    struct Case
    {
        const char* text;
        std::uint32_t version;
        std::uint32_t kind;
        std::vector<Vec2> controls;
        bool hasEnds;
        std::size_t meshPoints;
    };
    const Case cases[] = {
        {"CURVE 0 1 15.0 15.0 2 4 5 1 9 1 5000.0 0.5 ", 40, Line::kBezier, {Vec2(10, 10), Vec2(20, 10)}, true, 2},
        {"QUADRATIC_CURVE 0 1 15.0 15.0 0 0 0 1.0 1.0 ", 40, Line::kBezier, {Vec2(10, 10), Vec2(20, 10)}, true, 0},
        // Curve points are all kept, however close.
        {"CUBIC_CURVE 2 0 1 10.0 0.0 10.2 0.0 1 4 0 0 1.0 1.0 ", 40, Line::kInterpolating,
         {Vec2(10, 0), Vec2(10.2f, 0)}, true, 1},
        {"CUBIC_BEZIER 2 0 1 5 5 25 5 0 0 0 1 1 ", 40, Line::kBezier, {Vec2(5, 5), Vec2(25, 5)}, true, 0},
        {"STRAIGHT 0 1 3 4 5 6 0 0 1 1 ", 40, Line::kStraight, {}, true, 3},
        // Before version 35 no springs or rubber band follow.
        {"LINE 0 1 1 4 ", 30, Line::kStraight, {}, true, 1},
        // Unknown and over-long keywords give no ends; the mesh points follow.
        {"ARC 2 4 5 0 0 1 1 ", 40, Line::kStraight, {}, false, 2},
        {"CUBIC_CURVEXXXXXXXXXXXX 1 4 0 0 1 1 ", 40, Line::kStraight, {}, false, 1},
    };
    for (const Case& c : cases) {
        LineLegacyFixture fixture;
        const QByteArray bytes(c.text);
        const auto line = fixture.ReadWhole(bytes, c.version);
        EXPECT_EQ(line->GetLineType(), c.kind) << c.text;
        ASSERT_EQ(line->GetRawControlPointCount(), c.controls.size()) << c.text;
        for (std::size_t i = 0; i < c.controls.size(); ++i) {
            EXPECT_NEAR(line->GetControlPointList()[i]->GetLocalPosition().x, c.controls[i].x, 1e-4f) << c.text;
            EXPECT_NEAR(line->GetControlPointList()[i]->GetLocalPosition().y, c.controls[i].y, 1e-4f) << c.text;
        }
        EXPECT_EQ(line->GetStartPoint() != nullptr, c.hasEnds) << c.text;
        EXPECT_EQ(line->GetMeshPointIndices().size(), c.meshPoints) << c.text;
        EXPECT_EQ(line->GetMeshEdgeFlags(), std::vector<bool>(c.meshPoints, true)) << c.text;
    }
    {
        LineLegacyFixture fixture;
        const auto line = fixture.ReadWhole("CURVE 0 1 15.0 15.0 2 4 5 1 9 1 5000.0 0.5 ", 40);
        EXPECT_EQ(line->GetSpringIndices(), std::vector<std::uint32_t> {9});
        EXPECT_TRUE(line->IsRubberBand());
        EXPECT_EQ(line->GetRubberBandK(), 1e7f) << "raised: the stream is older than 212";
        EXPECT_FLOAT_EQ(line->GetRubberBandRatio(), 0.5f);
    }
    {
        LineLegacyFixture fixture;
        const auto line = fixture.ReadWhole("LINE 0 1 1 4 ", 30);
        EXPECT_FALSE(line->IsRubberBand());
        EXPECT_EQ(line->GetRubberBandK(), 1e7f);
        EXPECT_TRUE(line->GetSpringIndices().empty());
    }
}

// Two lines of each form, as the outline's part of an older pattern stream.
QByteArray LineLegacyTestList(std::uint32_t version)
{
    if (version <= 49) {
        return "LineCount: 2\nCUBIC_CURVE 2 0 1 10.0 5.0 20.0 6.0 2 4 5 1 30 1 5000.0 0.5 \n"
               "LINE 1 2 2 5 6 0 0 1.0 1.0 \n\n";
    }
    LegacyTestBytes out;
    out.U32(2);
    LineLegacyTestRecord curve;
    curve.kind = 2;
    curve.controls = {Vec2(10, 5), Vec2(20, 6)};
    curve.controlSizes = {{Vec2(10, 5), Vec2(11, 5)}, {}};
    curve.pins = 1;
    curve.notches = {0.5f};
    curve.seamTaping = true;
    out.bytes.append(LineLegacyTestLine(version, curve));
    LineLegacyTestRecord straight;
    straight.start = 1;
    straight.end = 2;
    out.bytes.append(LineLegacyTestLine(version, straight));
    return out.bytes;
}

TEST(LineLegacyTest, OutlineOfAnOlderStream)
{
    for (std::uint32_t version : {40u, 266u}) {
        LineLegacyFixture fixture;
        const QByteArray bytes = LineLegacyTestList(version);
        LegacyTestStream stream(bytes);
        LineList lines;
        lines.push_back(MakeSharedObject<Line>());
        const std::int32_t owner = 7;
        ASSERT_TRUE(lines.ReadLegacy(stream.file, version, fixture.points, &owner)) << version;
        EXPECT_EQ(stream.Position(), bytes.size()) << version;
        ASSERT_EQ(lines.size(), 2u) << "the list is emptied first";
        EXPECT_EQ(lines[0]->GetLineType(), Line::kInterpolating);
        EXPECT_EQ(lines[0]->GetEndPoint(), lines[1]->GetStartPoint());
        EXPECT_EQ(lines[1]->GetEndPoint(), fixture.points[2]);
    }
}

TEST(LineLegacyTest, DamagedCountsFailWithoutReadingOn)
{
    struct Case
    {
        QByteArray bytes;
        std::uint32_t version;
    };
    LegacyTestBytes hugeLines;
    hugeLines.U32(0xFFFFFFFFu);
    LegacyTestBytes hugeMesh;
    hugeMesh.U32(1).I32(0).U32(0).U32(1).U32(0x7FFFFFFFu);
    LegacyTestBytes hugeControls;
    hugeControls.U32(1).I32(2).U32(0).U32(0xFFFFFFF0u).U32(0).U32(1);
    const Case cases[] = {
        {hugeLines.bytes, 230},
        {hugeMesh.bytes, 63},
        {hugeControls.bytes, 230},
        {"LineCount: 2000000000\nLINE 0 1 0 ", 40},
        {"LineCount: -1\n", 40},
        {"LineCount: 1\nCUBIC_CURVE 2000000000 0 1 ", 40},
        {"LineCount: 1\nLINE 0 1 -4 ", 40},
    };
    for (const Case& c : cases) {
        LineLegacyFixture fixture;
        LegacyTestStream stream(c.bytes);
        LineList lines;
        EXPECT_FALSE(lines.ReadLegacy(stream.file, c.version, fixture.points, nullptr)) << c.bytes.toHex().constData();
        EXPECT_LE(lines.size(), 1u);
    }
}

TEST(LineLegacyTest, EveryTruncationFailsCleanlyWithinTheBytes)
{
    for (std::uint32_t version : {40u, 63u, 150u, 260u, 266u}) {
        const QByteArray whole = LineLegacyTestList(version);
        for (int length = 0; length < whole.size(); ++length) {
            LineLegacyFixture fixture;
            LegacyTestStream stream(whole.left(length));
            LineList lines;
            const bool ok = lines.ReadLegacy(stream.file, version, fixture.points, nullptr);
            // A text stream cut inside its last number still reads.
            const bool textTail = version <= 49 && length > whole.lastIndexOf("1.0");
            if (!textTail) {
                EXPECT_FALSE(ok) << "version " << version << " cut at " << length;
            }
            EXPECT_LE(stream.Position(), length);
            EXPECT_LE(lines.size(), 2u);
        }
    }
}

} // namespace
} // namespace Tessaro
