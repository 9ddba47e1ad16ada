#include "scenegraph/cloth/basegeometry/line.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

// A half-symmetric pattern: line 0 runs from (0, 0) to (20, 0) and line 4,
// its mirror image, from (-20, 0) to (0, 0), so the two run opposite ways.
struct LineUpkeepHalfPattern
{
    LineUpkeepHalfPattern()
    {
        pattern = MakeOutlineTestShape<Pattern>({{0, 0}, {20, 0}, {20, 20}, {-20, 20}, {-20, 0}}, true);
        pattern->EnableHalfSymmetry(false);
    }
    std::shared_ptr<Line> At(std::size_t index) const { return pattern->GetLineList()[index]; }
    std::shared_ptr<Pattern> pattern;
};

std::shared_ptr<Point> LineUpkeepPoint(float x, float y, std::int32_t kind)
{
    auto point = MakeSharedObject<Point>();
    point->Initialize(Vec2(x, y), false, kind);
    return point;
}

std::vector<float> LineUpkeepXs(const Line& line)
{
    std::vector<float> xs;
    for (const auto& point : line.GetControlPointList()) {
        xs.push_back(point->GetLocalPosition().x);
    }
    return xs;
}

TEST(LineUpkeepTest, RemovingAControlPointRemovesTheMirroredOneOnThePartner)
{
    LineUpkeepHalfPattern half;
    const auto line = half.At(0);
    const auto partner = half.At(4);
    for (float x : {5.0f, 10.0f, 15.0f}) {
        line->GetControlPointList().push_back(LineUpkeepPoint(x, -1, 2));
        partner->GetControlPointList().insert(partner->GetControlPointList().begin(), LineUpkeepPoint(-x, -1, 2));
    }
    line->LinkSymmetricPartner(partner);
    ASSERT_EQ(LineUpkeepXs(*partner), (std::vector<float> {-15, -10, -5}));
    line->RemoveControlPoint(0);
    EXPECT_EQ(LineUpkeepXs(*line), (std::vector<float> {10, 15}));
    EXPECT_EQ(LineUpkeepXs(*partner), (std::vector<float> {-15, -10})) << "the partner's last point goes";
    line->RemoveControlPoint(7); // out of range: nothing
    EXPECT_EQ(line->GetControlPointList().size(), 2u);
}

TEST(LineUpkeepTest, RemovingSelectedControlPoints)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {30, 0}}, false);
    const auto line = shape->GetLineList()[0];
    EXPECT_FALSE(line->RemoveSelectedControlPoints()) << "a straight line has none";
    for (float x : {5.0f, 10.0f, 15.0f}) {
        line->GetControlPointList().push_back(LineUpkeepPoint(x, 3, 2));
    }
    line->GetControlPointList()[1]->Select();
    EXPECT_TRUE(line->RemoveSelectedControlPoints());
    EXPECT_EQ(LineUpkeepXs(*line), (std::vector<float> {5, 15}));

    line->SelectIfSelectable();
    EXPECT_TRUE(line->IsSelected());
    EXPECT_TRUE(line->RemoveSelectedControlPoints());
    EXPECT_TRUE(line->GetControlPointList().empty());
    EXPECT_FALSE(line->IsSelected()) << "a line left straight is deselected";

    for (float x : {5.0f, 10.0f, 15.0f, 20.0f}) {
        line->GetControlPointList().push_back(LineUpkeepPoint(x, 3, 2));
    }
    line->RemoveControlPointsAtIndices({0, 2});
    EXPECT_EQ(LineUpkeepXs(*line), (std::vector<float> {10, 20})) << "positions before the call";
    // An index past the points (a caller's stale list) is reported and left
    // out; the others still go.
    line->RemoveControlPointsAtIndices({70, 1});
    EXPECT_EQ(LineUpkeepXs(*line), (std::vector<float> {10}));
}

TEST(LineUpkeepTest, BezierHandlesGoOnlyTogether)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {30, 0}}, false);
    const auto line = shape->GetLineList()[0];
    line->GetStartPoint()->SetHandleShared(true);
    line->GetControlPointList().push_back(LineUpkeepPoint(5, 10, 3));
    line->GetControlPointList().push_back(LineUpkeepPoint(25, 10, 3));
    line->GetControlPointList()[0]->Select();
    line->RemoveSelectedBezierHandles();
    EXPECT_EQ(line->GetControlPointList().size(), 2u) << "one handle selected changes nothing";
    line->GetControlPointList()[1]->Select();
    line->RemoveSelectedBezierHandles();
    EXPECT_TRUE(line->GetControlPointList().empty());
    EXPECT_EQ(line->GetLineType(), 0u);
    EXPECT_FALSE(line->GetStartPoint()->IsHandleShared());
}

TEST(LineUpkeepTest, NotchesAreCreatedAndRemovedOnLinkedLines)
{
    LineUpkeepHalfPattern half;
    const auto line = half.At(0);
    const auto partner = half.At(4);
    line->LinkSymmetricPartner(partner);
    std::vector<std::shared_ptr<Notch>> created;
    line->CreateNotches({0.25f, 0.5f}, created);
    ASSERT_EQ(created.size(), 2u) << "only this way's notches are reported";
    ASSERT_EQ(line->GetNotches().size(), 2u);
    ASSERT_EQ(partner->GetNotches().size(), 2u);
    std::vector<float> partnerAlphas;
    for (const auto& notch : partner->GetNotches()) {
        partnerAlphas.push_back(notch->GetAlpha());
    }
    EXPECT_EQ(partnerAlphas, (std::vector<float> {0.5f, 0.75f})) << "the partner runs the other way";

    EXPECT_FALSE(half.At(1)->RemoveSelectedNotches());
    for (const auto& notch : created) {
        notch->Select();
    }
    EXPECT_TRUE(line->RemoveSelectedNotches());
    EXPECT_TRUE(line->GetNotches().empty());
    EXPECT_TRUE(partner->GetNotches().empty()) << "linked notches go with them";
}

} // namespace
} // namespace Tessaro
