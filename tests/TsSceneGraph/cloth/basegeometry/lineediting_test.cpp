#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/lineoutlinerecord.h"
#include "scenegraph/cloth/basegeometry/undoline.h"
#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/value/tsmap.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestLine;
using Test::MakeOutlineTestPoint;
using Test::MakeOutlineTestPointList;
using Test::MakeOutlineTestShape;
using Test::RefreshOutlineTestShape;

std::shared_ptr<Point> LineEditingTestPoint(float x, float y, std::int32_t kind = 2)
{
    auto point = MakeSharedObject<Point>();
    point->SetPosition(Vec2(x, y), false);
    point->SetPointType(kind);
    return point;
}

std::vector<float> LineEditingTestXs(const Line& line)
{
    std::vector<float> xs;
    for (const auto& point : line.GetControlPointList()) {
        xs.push_back(point->GetLocalPosition().x);
    }
    return xs;
}

// A half-symmetric pattern whose outline runs from (-20, 0) through (20, 0)
// and back over the top: line 0 on the right half, line 2 its mirror.
struct LineEditingTestHalfPattern
{
    LineEditingTestHalfPattern()
    {
        pattern = MakeOutlineTestShape<Pattern>({{0, 0}, {20, 0}, {20, 20}, {0, 20}, {-20, 20}, {-20, 0}}, true);
        pattern->EnableHalfSymmetry(false);
    }
    std::shared_ptr<Line> At(std::size_t index) const { return pattern->GetLineList()[index]; }
    std::shared_ptr<Pattern> pattern;
};

// --- Single-line primitives ---------------------------------------------

TEST(LineEditingTest, ReverselyPrimitivesMirrorAndCountFromTheEnd)
{
    LineEditingTestHalfPattern half;
    const auto line = half.At(1);
    for (float x : {1.0f, 2.0f, 3.0f}) {
        line->pushBackControlPoint(LineEditingTestPoint(x, 5));
    }
    line->insertControlPointReversely(0, LineEditingTestPoint(4, 5));
    EXPECT_EQ(LineEditingTestXs(*line), (std::vector<float> {1, 2, 3, -4})) << "index 0 appends after C";
    line->insertControlPointReversely(4, LineEditingTestPoint(5, 5));
    EXPECT_EQ(LineEditingTestXs(*line), (std::vector<float> {-5, 1, 2, 3, -4})) << "index n inserts before A";
    line->setControlPointReversely(0, LineEditingTestPoint(6, 5));
    EXPECT_EQ(LineEditingTestXs(*line), (std::vector<float> {-5, 1, 2, 3, -6})) << "index 0 replaces the last";
    line->eraseControlPointReversely(0);
    line->eraseControlPointReversely(9);
    EXPECT_EQ(LineEditingTestXs(*line), (std::vector<float> {-5, 1, 2, 3}));
    EXPECT_FALSE(line->GetControlPoint(0)->IsSelectable()) << "mirrored points are not picked directly";
    EXPECT_EQ(line->GetControlPoint(0)->GetParentShape(), half.pattern);

    const auto empty = half.At(2);
    empty->pushBackControlPointReversely(LineEditingTestPoint(7, 5));
    EXPECT_EQ(LineEditingTestXs(*empty), (std::vector<float> {-7}));

    PointList given;
    for (float x : {10.0f, 20.0f, 30.0f}) {
        given.push_back(LineEditingTestPoint(x, 5));
    }
    const auto listLine = half.At(3);
    listLine->setControlPointListReversely(given);
    EXPECT_EQ(LineEditingTestXs(*listLine), (std::vector<float> {-30, -20, -10}));
    EXPECT_EQ(listLine->GetControlPoint(0), given[2]) << "the given points themselves";
}

TEST(LineEditingTest, ReverselyPrimitivesNeedTheShapesFrame)
{
    auto orphan = MakeSharedObject<Line>();
    orphan->pushBackControlPointReversely(LineEditingTestPoint(1, 1));
    EXPECT_TRUE(orphan->GetControlPointList().empty());
    orphan->pushBackControlPoint(LineEditingTestPoint(1, 1));
    EXPECT_EQ(orphan->GetControlPointList().size(), 1u) << "plain members still place the point";
}

TEST(LineEditingTest, NewCurvePointsKeepTheirDistance)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}}, false);
    const auto line = shape->GetLineList()[0];
    struct Case
    {
        float x;
        bool valid;
    };
    for (const Case& c : {Case {0.55f, false}, Case {0.56f, true}, Case {9.5f, false}, Case {9.4f, true}}) {
        EXPECT_EQ(line->isValidNewControlPoint(Vec2(c.x, 0), 2), c.valid) << "x = " << c.x;
    }
    EXPECT_TRUE(line->isValidNewControlPoint(Vec2(0, 0), 3)) << "only curve points are checked";

    ASSERT_TRUE(line->AddControlPoint(Vec2(5, 0), 2));
    EXPECT_FALSE(line->AddControlPoint(Vec2(5.5f, 0), 2)) << "0.5 from the last control point";
    EXPECT_EQ(line->GetControlPointList().size(), 1u);
    const auto added = line->AddControlPoint(Vec2(6, 0), 2, {Vec2(6, 1), Vec2(6, 2)});
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetSizeSpecificPositions().size(), 2u);
}

// --- Edits across linked lines -----------------------------------------

TEST(LineEditingTest, PushBackReachesInstanceAndOppositePartnerWithOwnCopies)
{
    LineEditingTestHalfPattern half;
    const auto line = half.At(0);
    const auto partner = half.At(4);
    const auto copyShape = MakeOutlineTestShape({{0, 0}, {20, 0}, {20, 20}}, true);
    const auto instance = copyShape->GetLineList()[0];
    line->LinkInstance(instance);
    line->LinkSymmetricPartner(partner);

    const auto point = LineEditingTestPoint(8, -2);
    line->PushBackControlPoint(point);
    const auto x = LineEditingTestPoint(12, -3);
    line->PushBackControlPoint(x);

    ASSERT_EQ(line->GetControlPointList().size(), 2u);
    ASSERT_EQ(instance->GetControlPointList().size(), 2u);
    ASSERT_EQ(partner->GetControlPointList().size(), 2u);
    EXPECT_EQ(line->GetControlPoint(1), x);
    EXPECT_EQ(instance->GetControlPoint(1)->GetLocalPosition(), Vec2(12, -3)) << "the instance's end";
    EXPECT_EQ(partner->GetControlPoint(0)->GetLocalPosition(), Vec2(-12, -3)) << "the partner's front, mirrored";
    std::set<const Point*> distinct;
    for (const auto& l : {line, instance, partner}) {
        for (const auto& p : l->GetControlPointList()) {
            distinct.insert(p.get());
        }
    }
    EXPECT_EQ(distinct.size(), 6u) << "no two lines share a Point";
    // The refresh linked the new points pairwise.
    EXPECT_EQ(x->GetSymmetricPartner(), partner->GetControlPoint(0));

    line->SetControlPoint(0, LineEditingTestPoint(5, -1));
    EXPECT_EQ(partner->GetControlPoint(1)->GetLocalPosition(), Vec2(-5, -1)) << "index 0 is the partner's last";
    EXPECT_EQ(instance->GetControlPoint(0)->GetLocalPosition(), Vec2(5, -1));
}

TEST(LineEditingTest, PartnersOutsideHalfSymmetryRunTheSameWay)
{
    const auto left = MakeOutlineTestShape({{0, 0}, {20, 0}, {20, 20}}, true);
    const auto right = MakeOutlineTestShape({{0, 0}, {-20, 0}, {-20, 20}}, true);
    const auto line = left->GetLineList()[0];
    const auto partner = right->GetLineList()[0];
    line->LinkSymmetricPartner(partner);
    std::vector<std::shared_ptr<Line>> sameWay;
    std::vector<std::shared_ptr<Line>> opposite;
    line->CollectLinkedLines(sameWay, opposite);
    EXPECT_EQ(sameWay, (std::vector<std::shared_ptr<Line>> {line, partner}));
    EXPECT_TRUE(opposite.empty());
}

TEST(LineEditingTest, ControlPointsPairByDirectionOfThePartners)
{
    struct Case
    {
        bool halfSymmetry;
        SymmetryStatus own;
        SymmetryStatus partner;
        bool reversed;
    };
    const Case cases[] = {
        {true, FIRST, FIRST, true},
        {false, FIRST, SECOND, true},
        {true, FIRST, SECOND, true},
        {false, FIRST, FIRST, false},
    };
    for (const Case& c : cases) {
        LineEditingTestHalfPattern half;
        if (!c.halfSymmetry) {
            half.pattern->DisableHalfSymmetry(false);
        }
        const auto line = half.At(1);
        const auto partner = half.At(3);
        for (float x : {1.0f, 2.0f, 3.0f}) {
            line->GetControlPointList().push_back(LineEditingTestPoint(x, 10));
            partner->GetControlPointList().push_back(LineEditingTestPoint(-x, 10));
        }
        line->SetSymmetryStatus(c.own);
        partner->SetSymmetryStatus(c.partner);
        line->updateSymmetryForControlPoints(partner);
        const auto expected = partner->GetControlPoint(c.reversed ? 2 : 0);
        EXPECT_EQ(line->GetControlPoint(0)->GetSymmetricPartner(), expected)
            << "half symmetry " << c.halfSymmetry << ", statuses " << c.own << " and " << c.partner;
    }
}

TEST(LineEditingTest, PairingNeedsEqualUsedCounts)
{
    LineEditingTestHalfPattern half;
    const auto line = half.At(1);
    const auto partner = half.At(3);
    for (float x : {1.0f, 2.0f}) {
        line->GetControlPointList().push_back(LineEditingTestPoint(x, 10));
    }
    for (float x : {1.0f, 2.0f, 3.0f}) {
        partner->GetControlPointList().push_back(LineEditingTestPoint(-x, 10));
    }
    line->LinkSymmetricPartner(partner);
    EXPECT_EQ(line->GetSymmetricPartner(), partner) << "the lines link";
    EXPECT_EQ(line->GetControlPoint(0)->GetSymmetricPartner(), nullptr) << "their points do not";
    EXPECT_EQ(line->GetSymmetryStatus(), SECOND) << "no end point has a partner: the inverse of 1";
    EXPECT_EQ(partner->GetSymmetryStatus(), FIRST);

    // A Bezier line with four handles counts two.
    const auto bezier = half.At(0);
    const auto other = half.At(4);
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) {
        bezier->GetControlPointList().push_back(LineEditingTestPoint(x, -1, 3));
    }
    for (float x : {1.0f, 2.0f}) {
        other->GetControlPointList().push_back(LineEditingTestPoint(-x, -1, 3));
    }
    bezier->updateInstanceForControlPoints(other);
    EXPECT_TRUE(bezier->GetControlPoint(1)->HasLinkedInstance());
    EXPECT_FALSE(bezier->GetControlPoint(2)->HasLinkedInstance());
}

TEST(LineEditingTest, UnlinkingWithoutPartnerKeepsThePointLinks)
{
    LineEditingTestHalfPattern half;
    const auto line = half.At(1);
    auto a = LineEditingTestPoint(1, 10);
    auto b = LineEditingTestPoint(-1, 10);
    a->LinkSymmetricPartner(b);
    line->GetControlPointList().push_back(a);
    EXPECT_EQ(line->UnlinkSymmetricPartner(nullptr), nullptr);
    EXPECT_EQ(a->GetSymmetricPartner(), b);

    const auto partner = half.At(3);
    partner->GetControlPointList().push_back(b);
    line->LinkSymmetricPartner(partner);
    EXPECT_EQ(line->UnlinkSymmetricPartner(nullptr), partner);
    EXPECT_EQ(a->GetSymmetricPartner(), nullptr);
    EXPECT_EQ(partner->GetSymmetricPartner(), nullptr);
}

TEST(LineEditingTest, BezierHandleSizesAndRedistribution)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {40, 0}}, false);
    const auto line = shape->GetLineList()[0];
    EXPECT_EQ(line->GetBezierHandle(0, false, false), nullptr) << "straight line";
    line->GetControlPointList().push_back(LineEditingTestPoint(10, 10, 3));
    line->GetControlPointList().push_back(LineEditingTestPoint(30, 10, 3));
    EXPECT_EQ(line->GetBezierHandle(2, false, false), nullptr);
    EXPECT_EQ(line->GetBezierHandle(1, false, true), nullptr) << "binding flag differs";
    const auto handle = line->GetBezierHandle(1, true, false);
    ASSERT_EQ(handle, line->GetControlPoint(1));
    EXPECT_TRUE(handle->IsSelected());
    line->GetControlPointList().push_back(LineEditingTestPoint(35, 10, 3));
    EXPECT_EQ(line->GetBezierHandle(0, false, false), nullptr) << "three handles";

    auto graded = LineEditingTestPoint(1, 1);
    graded->SetSizePositions({Vec2(2, 2), Vec2(3, 3), Vec2(4, 4)});
    auto plain = LineEditingTestPoint(7, 7);
    PointList points = MakeOutlineTestPointList({graded, plain});
    line->GetControlPointList().swap(points);
    line->ApplySizeToControlPoints(5);
    EXPECT_EQ(graded->GetLocalPosition(), Vec2(4, 4));
    EXPECT_EQ(plain->GetLocalPosition(), Vec2(7, 7));
    EXPECT_EQ(plain->GetSizeSpecificPositions(), (std::vector<Vec2> {Vec2(7, 7)}));

    // Three curve points bunched near the start move to quarters of the
    // former curve, which is straight along the x axis here.
    PointList bunched = MakeOutlineTestPointList(
        {LineEditingTestPoint(1, 0), LineEditingTestPoint(2, 0), LineEditingTestPoint(3, 0)});
    line->GetControlPointList().swap(bunched);
    line->Update();
    line->RedistributeControlPoints();
    const std::vector<float> xs = LineEditingTestXs(*line);
    ASSERT_EQ(xs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(xs[i], 10.0f * static_cast<float>(i + 1), 0.05f) << "control point " << i;
    }
}

// --- Notches ------------------------------------------------------------

TEST(LineEditingTest, NotchesFromParameters)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    const auto line = shape->GetLineList()[0];
    std::vector<std::shared_ptr<Notch>> out;
    line->createNotchesIter({-0.1f, 1.2f, std::nanf("")}, out, false, false);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(line->GetNotches().empty());

    line->createNotchesIter({0.05f}, out, false, true);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->GetAlpha(), 0.0f) << "0.5 from the start snaps onto it";
    EXPECT_TRUE(out[0]->IsSelected());
    EXPECT_EQ(out[0]->GetLine(), line);

    const auto flipped = shape->GetLineList()[1];
    std::vector<std::shared_ptr<Notch>> flippedOut;
    flipped->createNotchesIter({0.05f}, flippedOut, true, false);
    ASSERT_EQ(flippedOut.size(), 1u);
    EXPECT_EQ(flippedOut[0]->GetAlpha(), 1.0f);

    std::vector<std::shared_ptr<Notch>> twice;
    line->createNotchesIter({0.3f, 0.3f}, twice, false, false);
    EXPECT_EQ(twice.size(), 2u) << "both are made";
    EXPECT_EQ(line->GetNotches().size(), 2u) << "only the first 0.3 enters the set";
    EXPECT_EQ(line->GetNotches().count(twice[0]), 1u);
}

TEST(LineEditingTest, NotchSnappingMeasuresOnThePatternPlane)
{
    // The shape is drawn ten times larger: 0.05 of a line of 10 is 5 long
    // on the pattern plane, too far to snap; 0.004 is 0.4 and snaps.
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    Mat3 scale;
    scale[0] = 10.0f;
    scale[4] = 10.0f;
    shape->SetLocalMatrix(scale);
    const auto line = shape->GetLineList()[0];
    std::vector<std::shared_ptr<Notch>> out;
    line->createNotchesIter({0.05f, 0.004f}, out, false, false);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_FLOAT_EQ(out[0]->GetAlpha(), 0.05f);
    EXPECT_EQ(out[1]->GetAlpha(), 0.0f);
}

TEST(LineEditingTest, NotchesAreTakenInCopiedAndErasedByObject)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    const auto line = shape->GetLineList()[0];
    const auto other = shape->GetLineList()[1];
    std::vector<std::shared_ptr<Notch>> made;
    line->createNotchesIter({0.25f, 0.5f}, made, false, false);

    other->CopyNotches(line);
    ASSERT_EQ(other->GetNotches().size(), 2u);
    auto copied = other->GetNotches().begin();
    EXPECT_NE(*copied, made[0]);
    EXPECT_EQ((*copied)->GetAlpha(), 0.25f);
    EXPECT_EQ((*copied)->GetLine(), other);

    other->eraseNotch(made[0]);
    EXPECT_EQ(other->GetNotches().size(), 2u) << "a notch of another line changes nothing";
    line->eraseNotch(made[0]);
    EXPECT_EQ(line->GetNotches().size(), 1u);

    LineNotchMap placed;
    auto flipped = MakeSharedObject<Notch>();
    flipped->AttachAt(line, 0.25f);
    EXPECT_TRUE(other->InsertNotch(flipped, placed, true)) << "0.25 flipped is the free 0.75";
    EXPECT_EQ(flipped->GetAlpha(), 0.75f);
    EXPECT_EQ(flipped->GetLine(), other);
    EXPECT_EQ(placed.at(other), flipped);
    auto taken = MakeSharedObject<Notch>();
    taken->AttachAt(line, 0.5f);
    EXPECT_FALSE(other->InsertNotch(taken, placed, false)) << "0.5 is taken";
    EXPECT_EQ(placed.at(other), flipped) << "a line keeps its first notch in the map";
    auto nan = MakeSharedObject<Notch>();
    nan->Load([] {
        TsMap map;
        map.Set("fAlpha", std::nanf(""));
        return map;
    }());
    EXPECT_FALSE(other->InsertNotch(nan, placed, false)) << "a NaN parameter never enters the set";
    for (const auto& notch : other->GetNotches()) {
        EXPECT_FALSE(std::isnan(notch->GetAlpha()));
    }
}

// --- Initialisation -----------------------------------------------------

TEST(LineEditingTest, InitializeFromPointRangeClosesOnTheFirstPoint)
{
    auto shape = MakeSharedObject<Shape2D>();
    for (const Vec2& p : {Vec2(0, 0), Vec2(10, 0), Vec2(20, 5), Vec2(20, 15), Vec2(10, 20)}) {
        MakeOutlineTestPoint(shape, p);
    }
    const PointList& points = shape->GetPointList();
    struct Case
    {
        std::size_t s;
        std::size_t e;
        std::size_t start;
        std::size_t end;
        std::vector<float> controlXs;
    };
    const Case cases[] = {
        {3, 0, 3, 0, {10}},
        {1, 3, 1, 3, {20}},
        {3, 1, 3, 0, {10}},
    };
    for (const Case& c : cases) {
        auto line = MakeSharedObject<Line>();
        line->InitializeFromPointRange(points, c.s, c.e, nullptr, 2, false, GIDInfo(), GIDInfo(), GIDInfo());
        EXPECT_EQ(line->GetStartPoint(), points[c.start]) << c.s << " to " << c.e;
        EXPECT_EQ(line->GetEndPoint(), points[c.end]) << c.s << " to " << c.e;
        EXPECT_EQ(LineEditingTestXs(*line), c.controlXs) << c.s << " to " << c.e;
        EXPECT_EQ(line->GetParentShape(), shape);
        EXPECT_NE(line->GetControlPoint(0), points[4]) << "control points are new points";
    }
}

TEST(LineEditingTest, InitializeTakesSizesOnlyWhenEveryPositionHasThem)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {40, 0}}, false);
    const PointList& points = shape->GetPointList();
    GIDInfo gid;
    gid.SetLineGID(7);
    GIDInfo patternGid;
    patternGid.SetPatternGID(42);
    auto line = MakeSharedObject<Line>();
    line->Initialize(points[0], points[1], nullptr, {Vec2(10, 1), Vec2(20, 2), Vec2(30, 1)}, 2, true, gid, gid,
        patternGid, {{Vec2(10, 2)}, {Vec2(20, 3)}});
    ASSERT_EQ(line->GetControlPointList().size(), 3u);
    for (const auto& point : line->GetControlPointList()) {
        EXPECT_TRUE(point->GetSizeSpecificPositions().empty());
    }
    EXPECT_EQ(line->GetGIDInfo().GetLineGID(), 7u);
    EXPECT_EQ(line->GetGIDInfo().GetPatternGID(), 42u);
    EXPECT_EQ(line->GetSourceGIDInfo().GetPatternGID(), 42u);
    EXPECT_TRUE(line->IsSelected());
    EXPECT_FALSE(line->GetCurvePoints().empty()) << "curves are sampled";

    auto straight = MakeSharedObject<Line>();
    straight->Initialize(points[0], points[1], nullptr, {}, 0, false, gid, gid, patternGid, {});
    EXPECT_TRUE(straight->GetCurvePoints().empty());
    EXPECT_TRUE(straight->GetSampleParams().empty());
}

TEST(LineEditingTest, BezierRunPassesHandleBindingOn)
{
    auto shape = MakeSharedObject<Shape2D>();
    for (const Vec2& p : {Vec2(0, 0), Vec2(10, 10), Vec2(20, 10), Vec2(30, 0)}) {
        MakeOutlineTestPoint(shape, p);
    }
    PointList& points = shape->GetPointList();
    points[0]->SetHandleShared(true);
    points[3]->SetHandleShared(true);
    points[2]->SetHandleBinded(true);
    auto line = MakeSharedObject<Line>();
    line->InitializeFromPointRange(points, 0, 3, nullptr, 3, false, GIDInfo(), GIDInfo(), GIDInfo());
    ASSERT_EQ(line->GetControlPointList().size(), 2u);
    EXPECT_FALSE(line->GetControlPoint(0)->IsHandleBinded());
    EXPECT_TRUE(line->GetControlPoint(1)->IsHandleBinded());
    EXPECT_TRUE(points[0]->IsHandleShared());
    EXPECT_FALSE(points[3]->IsHandleShared());
}

TEST(LineEditingTest, ParentComesFromEndPointsThatAgree)
{
    const auto a = MakeOutlineTestShape({{0, 0}, {1, 0}}, false);
    const auto b = MakeOutlineTestShape({{0, 0}, {1, 0}}, false);
    auto line = MakeSharedObject<Line>();
    line->SetParent(b);
    line->SetStartPoint(a->GetPointList()[0]);
    line->SetEndPoint(b->GetPointList()[1]);
    line->setParentFromEndPoints();
    EXPECT_EQ(line->GetParentShape(), b) << "two different shapes leave the parent";
    auto loose = MakeSharedObject<Point>();
    line->SetEndPoint(loose);
    line->setParentFromEndPoints();
    EXPECT_EQ(line->GetParentShape(), a);
}

TEST(LineEditingTest, CopyPropertiesGivesTheCopyItsOwnTapingFabric)
{
    auto source = MakeSharedObject<Line>();
    source->SetSeamTaping(true);
    source->SetSeamTapingFabric(MakeSharedObject<Fabric>());
    source->SetSeamTapingWidth(12.0f);
    source->SetRubberBand(true);
    source->SetRubberBandK(500.0f);
    source->SetDoubleSide(true);
    source->SetLocked(true);
    auto copy = MakeSharedObject<Line>();
    copy->CopyProperties(source);
    EXPECT_TRUE(copy->IsSeamTapingFlagSet());
    ASSERT_TRUE(copy->GetSeamTapingFabric());
    EXPECT_NE(copy->GetSeamTapingFabric(), source->GetSeamTapingFabric());
    EXPECT_EQ(copy->GetSeamTapingWidth(), 12.0f);
    EXPECT_EQ(copy->GetRubberBandK(), 500.0f);
    EXPECT_TRUE(copy->IsDoubleSide());
    EXPECT_TRUE(copy->IsLocked());

    // A taped source that lost its fabric still gives the copy one.
    source->SetSeamTapingFabric(nullptr);
    auto repaired = MakeSharedObject<Line>();
    repaired->CopyProperties(source);
    EXPECT_TRUE(repaired->IsSeamTapingFlagSet());
    EXPECT_TRUE(repaired->GetSeamTapingFabric());

    auto untaped = MakeSharedObject<Line>();
    copy->CopyProperties(untaped);
    EXPECT_FALSE(copy->IsSeamTapingFlagSet());
    EXPECT_FALSE(copy->GetSeamTapingFabric());
    copy->CopyProperties(nullptr);
    EXPECT_FALSE(copy->IsLocked());
}

TEST(LineEditingTest, OutlineRecordsOfOlderFiles)
{
    auto shape = MakeSharedObject<Shape2D>();
    for (const Vec2& p : {Vec2(0, 0), Vec2(30, 0), Vec2(30, 30), Vec2(15, 40)}) {
        MakeOutlineTestPoint(shape, p);
    }
    const PointList& points = shape->GetPointList();
    GIDInfo shapeGid;
    shapeGid.SetPatternGID(9);

    // The closing straight line: an end index past the points is point 0.
    LineOutlineRecord straight;
    straight.locked = true;
    auto closing = MakeSharedObject<Line>();
    closing->InitializeFromOutlineRecord(straight, 3, 4, points, true, true, shapeGid);
    EXPECT_EQ(closing->GetStartPoint(), points[3]);
    EXPECT_EQ(closing->GetEndPoint(), points[0]);
    EXPECT_TRUE(closing->IsLocked());
    EXPECT_EQ(closing->GetGIDInfo().GetPatternGID(), 9u);

    // The old quadratic curve with head H becomes handles (2H + S)/3 and
    // (2H + E)/3.
    LineOutlineRecord quadratic;
    quadratic.kind = 1;
    quadratic.vertices = {{Vec2(0, 0), {}}, {Vec2(15, -15), {Vec2(15, -16)}}};
    auto bezier = MakeSharedObject<Line>();
    bezier->InitializeFromOutlineRecord(quadratic, 0, 1, points, true, false, shapeGid);
    ASSERT_EQ(bezier->GetControlPointList().size(), 2u);
    EXPECT_EQ(bezier->GetLineType(), 3u);
    EXPECT_NEAR(bezier->GetControlPoint(0)->GetLocalPosition().x, 10.0f, 1e-5f);
    EXPECT_NEAR(bezier->GetControlPoint(0)->GetLocalPosition().y, -10.0f, 1e-5f);
    EXPECT_NEAR(bezier->GetControlPoint(1)->GetLocalPosition().x, 20.0f, 1e-5f);
    EXPECT_EQ(bezier->GetControlPoint(1)->GetSizeSpecificPositions().size(), 1u);

    // The last line of an open outline keeps its end vertex as end point.
    LineOutlineRecord curve;
    curve.kind = 2;
    curve.vertices = {{Vec2(30, 0), {}}, {Vec2(35, 15), {}}, {Vec2(30, 30), {}}};
    auto last = MakeSharedObject<Line>();
    last->InitializeFromOutlineRecord(curve, 1, 2, points, false, true, shapeGid);
    EXPECT_EQ(last->GetControlPointList().size(), 1u);
    auto inner = MakeSharedObject<Line>();
    inner->InitializeFromOutlineRecord(curve, 1, 2, points, true, false, shapeGid);
    EXPECT_EQ(inner->GetControlPointList().size(), 2u);

    // A start index beyond the points leaves the line empty.
    auto broken = MakeSharedObject<Line>();
    broken->InitializeFromOutlineRecord(straight, 7, 8, points, true, false, shapeGid);
    EXPECT_EQ(broken->GetStartPoint(), nullptr);
}

TEST(LineEditingTest, CopyMakesNewPointsAndNotchesButKeepsTheEnds)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {40, 0}, {40, 40}}, true);
    const auto source = shape->GetLineList()[0];
    source->GetControlPointList() = MakeOutlineTestPointList({LineEditingTestPoint(20, -5)});
    source->Update();
    std::vector<std::shared_ptr<Notch>> notches;
    source->createNotchesIter({0.25f, 0.5f, 0.75f}, notches, false, false);
    auto copy = MakeSharedObject<Line>();
    copy->CopyFrom(source, true);
    EXPECT_EQ(copy->GetStartPoint(), source->GetStartPoint());
    EXPECT_EQ(copy->GetEndPoint(), source->GetEndPoint());
    ASSERT_EQ(copy->GetControlPointList().size(), 1u);
    EXPECT_NE(copy->GetControlPoint(0), source->GetControlPoint(0));
    EXPECT_EQ(copy->GetControlPoint(0)->GetLocalPosition(), Vec2(20, -5));
    EXPECT_EQ(copy->GetCurvePoints().size(), source->GetCurvePoints().size());
    ASSERT_EQ(copy->GetNotches().size(), 3u);
    for (const auto& notch : copy->GetNotches()) {
        EXPECT_EQ(notch->GetLine(), copy);
        EXPECT_EQ(
            std::find(source->GetNotches().begin(), source->GetNotches().end(), notch), source->GetNotches().end())
            << "the copy holds notch objects of its own";
    }
    EXPECT_EQ(copy->GetParentShape(), shape);
}

TEST(LineEditingTest, WholeLinePasses)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {40, 0}, {40, 40}}, true);
    const auto line = shape->GetLineList()[0];
    const PointList controls = MakeOutlineTestPointList({LineEditingTestPoint(10, -5), LineEditingTestPoint(30, -5)});
    line->GetControlPointList() = controls;
    const auto start = line->GetStartPoint();
    line->SwapEndPoints();
    EXPECT_EQ(line->GetEndPoint(), start);
    EXPECT_EQ(line->GetControlPointList(), controls) << "the control points keep their order";
    line->SwapEndPoints();

    // Mirror in a frame moved by 5 along x: x' = -(x + 5) - 5.
    Mat3 in;
    in[6] = 5.0f;
    Mat3 out;
    out[6] = -5.0f;
    line->MirrorPoints(in, out);
    EXPECT_EQ(line->GetEndPoint()->GetLocalPosition(), Vec2(-50, 0));
    EXPECT_EQ(line->GetControlPoint(1)->GetLocalPosition(), Vec2(-40, -5));

    line->Update();
    ASSERT_FALSE(line->GetCurvePoints().empty());
    line->GetCurvePoints()[0]->SetSizePositions({Vec2(1, 1), Vec2(2, 2)});
    line->ResizeCurveSampleSizePositions(2);
    EXPECT_EQ(line->GetCurvePoints()[0]->GetSizeSpecificPositions()[1], Vec2(2, 2)) << "the right count stays";
    line->ResizeCurveSampleSizePositions(3);
    for (const auto& sample : line->GetCurvePoints()) {
        EXPECT_EQ(sample->GetSizeSpecificPositions().size(), 3u);
    }
}

// --- Undo snapshot ------------------------------------------------------

TEST(LineEditingTest, UndoLineRestoreTwiceGivesTheChangeBack)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {40, 0}, {40, 40}}, true);
    const auto line = shape->GetLineList()[1];
    const PointList before = MakeOutlineTestPointList({LineEditingTestPoint(45, 10), LineEditingTestPoint(45, 30)});
    line->GetControlPointList() = before;
    UndoLine snapshot;
    snapshot.StoreLine(line, shape);
    EXPECT_EQ(snapshot.GetLineIndex(), 1u);
    EXPECT_EQ(snapshot.GetLineKind(), 2);

    const PointList after = MakeOutlineTestPointList({LineEditingTestPoint(50, 20)});
    line->SetControlPointList(after);
    snapshot.Restore(true);
    EXPECT_EQ(line->GetControlPointList(), before);
    snapshot.Restore(true);
    EXPECT_EQ(line->GetControlPointList(), after);
    snapshot.Restore(false);
    EXPECT_EQ(line->GetControlPointList(), before);
    EXPECT_FALSE(line->GetControlPoint(0)->IsSelected());
}

TEST(LineEditingTest, UndoLineOfAForeignLineRestoresNothing)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {40, 0}, {40, 40}}, true);
    const auto stranger = MakeOutlineTestShape({{0, 0}, {1, 0}}, false)->GetLineList()[0];
    UndoLine snapshot;
    snapshot.StoreLine(stranger, shape);
    EXPECT_EQ(snapshot.GetLine(), nullptr);
    snapshot.Restore(true);
    for (const auto& line : shape->GetLineList()) {
        EXPECT_TRUE(line->GetControlPointList().empty());
    }
}

} // namespace
} // namespace Tessaro
