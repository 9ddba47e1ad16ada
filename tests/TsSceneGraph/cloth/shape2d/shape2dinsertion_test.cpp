#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"
#include "TsSceneGraph/sceneobject/sceneobjecttestsupport.h"
#include "scenegraph/cloth/basegeometry/parametricchalkpoint.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/property/elementtypecode.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

const std::vector<Vec2> kInsertionSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

std::shared_ptr<Point> InsertionNewPoint(const Vec2& position)
{
    auto point = MakeSharedObject<Point>();
    point->Initialize(position, true, 0);
    return point;
}

// The original and its copies in one instance ring, each point and line
// linked with its counterparts at the same index.
std::vector<std::shared_ptr<Shape2D>> InsertionRing(std::size_t copies,
                                                    ElementTypeCode type = ElementTypeCode::Shape2D)
{
    std::vector<std::shared_ptr<Shape2D>> ring;
    for (std::size_t i = 0; i <= copies; ++i) {
        ring.push_back(MakeOutlineTestShape(kInsertionSquare, true));
        ring.back()->SetElementType(ToCode(type));
    }
    for (std::size_t i = 1; i < ring.size(); ++i) {
        ring[0]->LinkInstance(ring[i]);
        for (std::size_t k = 0; k < kInsertionSquare.size(); ++k) {
            ring[0]->GetPointList()[k]->LinkInstance(ring[i]->GetPointList()[k]);
            ring[0]->GetLineList()[k]->LinkInstance(ring[i]->GetLineList()[k]);
        }
    }
    return ring;
}

// A half-symmetric pattern about x = 0: A(0, 0) and D(0, 10) on the axis,
// B(5, 0) with F(-5, 0) and C(5, 10) with E(-5, 10) as partners; the lines
// AB-FA, BC-EF and CD-DE pair up.
std::shared_ptr<Pattern> InsertionHalfSymmetricPattern()
{
    auto pattern = MakeOutlineTestShape<Pattern>({{0, 0}, {5, 0}, {5, 10}, {0, 10}, {-5, 10}, {-5, 0}}, true);
    const PointList& points = pattern->GetPointList();
    points[1]->LinkSymmetricPartner(points[5]);
    points[2]->LinkSymmetricPartner(points[4]);
    const LineList& lines = pattern->GetLineList();
    lines[0]->LinkSymmetricPartner(lines[5]);
    lines[1]->LinkSymmetricPartner(lines[4]);
    lines[2]->LinkSymmetricPartner(lines[3]);
    pattern->EnableHalfSymmetry(false);
    return pattern;
}

TEST(Shape2DInsertionTest, IndexChoosesThePlaceFromFirstToAppend)
{
    struct Case
    {
        std::int32_t index;
        std::size_t expectedAt;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{4, 4}}) {
        SCOPED_TRACE(c.index);
        const auto shape = MakeOutlineTestShape(kInsertionSquare, true);
        const auto point = InsertionNewPoint({5, -1});
        shape->InsertPoint(c.index, point);
        ASSERT_EQ(shape->GetPointList().size(), 5u);
        EXPECT_EQ(shape->GetPointList()[c.expectedAt], point);
        EXPECT_EQ(point->GetParentShape(), shape);
    }
}

TEST(Shape2DInsertionTest, CopiesLandAtTheSameIndexInEveryInstanceDeselected)
{
    for (const ElementTypeCode type : {ElementTypeCode::Shape2D, ElementTypeCode::BaselineShape}) {
        SCOPED_TRACE(ToCode(type));
        const auto ring = InsertionRing(2, type);
        const auto point = InsertionNewPoint({10, 5});
        ring[0]->InsertPoint(2, point);
        EXPECT_EQ(ring[0]->GetPointList()[2], point);
        for (std::size_t i = 1; i < ring.size(); ++i) {
            const PointList& points = ring[i]->GetPointList();
            ASSERT_EQ(points.size(), 5u);
            const std::shared_ptr<Point>& copy = points[2];
            EXPECT_NE(copy, point);
            EXPECT_EQ(copy->GetLocalPosition(), Vec2(10, 5));
            EXPECT_FALSE(copy->IsSelected());
            EXPECT_EQ(copy->GetParentShape(), ring[i]);
            // The old points keep their order around the copy.
            EXPECT_EQ(points[1]->GetLocalPosition(), Vec2(10, 0));
            EXPECT_EQ(points[3]->GetLocalPosition(), Vec2(10, 10));
            EXPECT_EQ(dynamic_cast<ParametricChalkPoint*>(copy.get()) != nullptr,
                      type == ElementTypeCode::BaselineShape);
        }
    }
}

TEST(Shape2DInsertionTest, LinesFollowIntoInstanceCopiesOnTheirOwnPoints)
{
    const auto ring = InsertionRing(1);
    // A chord from point 0 to point 2, inserted before line 1.
    auto line = MakeSharedObject<Line>();
    line->SetStartPoint(ring[0]->GetPointList()[0]);
    line->SetEndPoint(ring[0]->GetPointList()[2]);
    line->SetParent(ring[0]);
    ring[0]->InsertLine(1, line);
    const LineList& copies = ring[1]->GetLineList();
    ASSERT_EQ(copies.size(), 5u);
    EXPECT_EQ(ring[0]->GetLineList()[1], line);
    EXPECT_EQ(copies[1]->GetStartPoint(), ring[1]->GetPointList()[0]);
    EXPECT_EQ(copies[1]->GetEndPoint(), ring[1]->GetPointList()[2]);
    EXPECT_EQ(copies[1]->GetParentShape(), ring[1]);
}

TEST(Shape2DInsertionTest, FirstLineOfAnEmptyShapeReachesItsEmptyPartner)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}}, false);
    const auto partner = MakeOutlineTestShape({{0, 0}, {-10, 0}}, false);
    shape->GetLineList().clear();
    partner->GetLineList().clear();
    shape->LinkSymmetricPartner(partner);
    auto line = MakeSharedObject<Line>();
    line->SetStartPoint(shape->GetPointList()[0]);
    line->SetEndPoint(shape->GetPointList()[1]);
    shape->AddLine(line);
    ASSERT_EQ(shape->GetLineList().size(), 1u);
    ASSERT_EQ(partner->GetLineList().size(), 1u);
    EXPECT_EQ(partner->GetLineList()[0]->GetStartPoint(), partner->GetPointList()[0]);
    EXPECT_EQ(partner->GetLineList()[0]->GetEndPoint(), partner->GetPointList()[1]);
}

TEST(Shape2DInsertionTest, SymmetricPairPartnerGetsTheCopyAtTheTargetsPartner)
{
    const auto shape = MakeOutlineTestShape(kInsertionSquare, true);
    const auto partner = MakeOutlineTestShape({{0, 0}, {-10, 0}, {-10, 10}, {0, 10}}, true);
    for (std::size_t k = 0; k < kInsertionSquare.size(); ++k) {
        shape->GetPointList()[k]->LinkSymmetricPartner(partner->GetPointList()[k]);
    }
    shape->InsertPoint(1, InsertionNewPoint({5, 0}));
    ASSERT_EQ(partner->GetPointList().size(), 5u);
    EXPECT_EQ(partner->GetPointList()[1]->GetLocalPosition(), Vec2(5, 0));
    EXPECT_EQ(partner->GetPointList()[2]->GetLocalPosition(), Vec2(-10, 0));
}

TEST(Shape2DInsertionTest, HalfSymmetricMirrorGoesAfterThePartnerOrBesideAnAxisTarget)
{
    {
        SCOPED_TRACE("target with a partner");
        const auto pattern = InsertionHalfSymmetricPattern();
        const PointList& points = pattern->GetPointList();
        const std::shared_ptr<Point> partnerOfTarget = points[4];
        const auto point = InsertionNewPoint({5, 5});
        pattern->InsertPoint(2, point);
        // A B N C D E M F
        ASSERT_EQ(points.size(), 8u);
        EXPECT_EQ(points[2], point);
        EXPECT_EQ(points[5], partnerOfTarget);
        EXPECT_EQ(points[6]->GetLocalPosition(), Vec2(-5, 5));
        EXPECT_EQ(points[6]->GetSymmetricPartner(), point);
    }
    {
        SCOPED_TRACE("target on the axis");
        const auto pattern = InsertionHalfSymmetricPattern();
        const PointList& points = pattern->GetPointList();
        const auto point = InsertionNewPoint({1, 0});
        pattern->InsertPoint(0, point);
        // N A M B ...
        ASSERT_EQ(points.size(), 8u);
        EXPECT_EQ(points[0], point);
        EXPECT_EQ(points[1]->GetLocalPosition(), Vec2(0, 0));
        EXPECT_EQ(points[2]->GetLocalPosition(), Vec2(-1, 0));
    }
}

TEST(Shape2DInsertionTest, HalfSymmetricMirrorLineRunsBetweenThePartnersReversed)
{
    const auto pattern = InsertionHalfSymmetricPattern();
    const PointList& points = pattern->GetPointList();
    const LineList& lines = pattern->GetLineList();
    // A second line B-C before line BC; its mirror is E-F, behind line EF.
    auto line = MakeSharedObject<Line>();
    line->SetStartPoint(points[1]);
    line->SetEndPoint(points[2]);
    line->SetParent(pattern);
    const std::shared_ptr<Line> partnerOfTarget = lines[4];
    pattern->InsertLine(1, line);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], line);
    EXPECT_EQ(lines[5], partnerOfTarget);
    const std::shared_ptr<Line>& mirror = lines[6];
    EXPECT_EQ(mirror->GetStartPoint(), points[4]);
    EXPECT_EQ(mirror->GetEndPoint(), points[5]);
    EXPECT_EQ(mirror->GetSymmetricPartner(), line);
}

TEST(Shape2DInsertionTest, ImpossiblePlacesAreReportedAndChangeNothing)
{
    Tessaro::Test::FatalReportCapture reports;
    const auto shape = MakeOutlineTestShape(kInsertionSquare, true);
    for (const std::int32_t index : {-1, 5}) {
        SCOPED_TRACE(index);
        shape->InsertPoint(index, InsertionNewPoint({1, 1}));
        EXPECT_EQ(reports.Count(), 1u);
        shape->InsertLine(index, MakeSharedObject<Line>());
        EXPECT_EQ(reports.Count(), 1u);
    }
    EXPECT_EQ(shape->GetPointList().size(), 4u);
    EXPECT_EQ(shape->GetLineList().size(), 4u);

    // A target that belongs to another shape, and lists that are empty.
    const auto other = MakeOutlineTestShape(kInsertionSquare, true);
    shape->insertPointIter(true, other->GetPointList()[1], InsertionNewPoint({1, 1}), false);
    EXPECT_EQ(reports.Count(), 1u);
    shape->insertLineIter(true, other->GetLineList()[1], MakeSharedObject<Line>(), false);
    EXPECT_EQ(reports.Count(), 1u);
    EXPECT_EQ(shape->GetPointList().size(), 4u);
    EXPECT_EQ(shape->GetLineList().size(), 4u);
    const auto empty = MakeSharedObject<Shape2D>();
    empty->insertPointIter(true, other->GetPointList()[1], InsertionNewPoint({1, 1}), false);
    empty->insertLineIter(true, other->GetLineList()[1], MakeSharedObject<Line>(), false);
    EXPECT_EQ(reports.Count(), 2u);
    EXPECT_TRUE(empty->GetPointList().empty());
    EXPECT_TRUE(empty->GetLineList().empty());
}

} // namespace
} // namespace Tessaro
