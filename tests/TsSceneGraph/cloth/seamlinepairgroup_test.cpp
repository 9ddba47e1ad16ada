#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/property/seamlinenormalmapproperty.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/sceneobject/tsshared.h"

#include "TsSceneGraph/cloth/sewingtestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace Tessaro {
namespace {

using Test::MakeSewingTestGroup;
using Test::MakeSewingTestInnerShape;
using Test::MakeSewingTestLine;


TEST(SeamLinePairGroupTest, NewGroupIsNamedAfterItsIdAndAcceptsOnlyTwoSides)
{
    auto group = MakeSharedObject<SeamLinePairGroup>();
    EXPECT_EQ(group->GetQStringName(), QStringLiteral("SeamLinePairGroup_%1").arg(group->GetID()));
    EXPECT_EQ(group->GetElementType(), 58);

    auto pattern = MakeSharedObject<Pattern>();
    auto line = MakeSewingTestLine(pattern, ThickLineType::SeamLine);
    group->AddLine(line, 2);
    group->AddLine(line, -1);
    EXPECT_EQ(group->GetLineGroup(0).GetLineCount(), 0u);
    EXPECT_EQ(group->GetLineGroup(1).GetLineCount(), 0u);
    EXPECT_FALSE(line->GetSeamLinePairGroup());

    group->AddLine(line, 1);
    EXPECT_EQ(group->GetLineGroup(1).GetLineCount(), 1u);
    EXPECT_EQ(&group->GetLineGroup(5), &group->GetLineGroup(0));
    EXPECT_EQ(line->GetSeamLinePairGroup(), group);
}

TEST(SeamLinePairGroupTest, FoldAngleIsStoredAsSine)
{
    struct Case
    {
        int angle;
        float sine;
    };
    const Case cases[] = {{180, 0.0f}, {360, 1.0f}, {0, -1.0f}, {270, static_cast<float>(std::sin(std::numbers::pi / 4))}};
    auto group = MakeSharedObject<SeamLinePairGroup>();
    for (const Case& c : cases) {
        group->SetFoldAngle(c.angle);
        EXPECT_NEAR(group->GetRestSineAngle(), c.sine, 1e-6f) << c.angle;
    }
}

TEST(SeamLinePairGroupTest, SideShapesListBothSidesInOrder)
{
    auto first = MakeSharedObject<Pattern>();
    auto second = MakeSharedObject<Pattern>();
    auto inner = MakeSewingTestInnerShape(second);
    auto group = MakeSewingTestGroup(first, second);
    group->AddLine(MakeSewingTestLine(inner, ThickLineType::SeamLine), 1);

    std::vector<std::vector<std::shared_ptr<Shape2D>>> sides;
    group->GetSideShapes(sides);
    ASSERT_EQ(sides.size(), 2u);
    ASSERT_EQ(sides[0].size(), 1u);
    EXPECT_EQ(sides[0][0], first);
    ASSERT_EQ(sides[1].size(), 2u);
    EXPECT_EQ(sides[1][0], second);
    EXPECT_EQ(sides[1][1], inner);
}

TEST(StyleMarkingTest, PatternListMarksOnlyOuterPuckeringLinesOfPatternsAndInnerShapes)
{
    auto pattern = MakeSharedObject<Pattern>();
    auto inner = MakeSewingTestInnerShape(pattern);
    auto onPattern = MakeSharedObject<PuckeringProperty>();
    auto onInner = MakeSharedObject<PuckeringProperty>();
    auto wrongKind = MakeSharedObject<PuckeringProperty>();
    auto unworn = MakeSharedObject<PuckeringProperty>();

    auto line = MakeSewingTestLine(pattern, ThickLineType::OuterPuckering);
    line->SetPuckeringProperty(onPattern);
    pattern->GetOuterPuckeringList().push_back(line);
    auto innerLine = MakeSewingTestLine(inner, ThickLineType::OuterPuckering);
    innerLine->SetPuckeringProperty(onInner);
    inner->GetOuterPuckeringList().push_back(innerLine);
    auto seamPuckering = MakeSewingTestLine(pattern, ThickLineType::SeamLinePuckering);
    seamPuckering->SetPuckeringProperty(wrongKind);
    pattern->GetOuterPuckeringList().push_back(seamPuckering);
    pattern->GetOuterPuckeringList().push_back(nullptr);

    PatternList patterns;
    patterns.push_back(pattern);
    patterns.push_back(nullptr);
    patterns.MarkPuckeringStylesInUse();

    EXPECT_TRUE(onPattern->IsInUse());
    EXPECT_TRUE(onInner->IsInUse());
    EXPECT_FALSE(wrongKind->IsInUse());
    EXPECT_FALSE(unworn->IsInUse());
}

TEST(StyleMarkingTest, SewingListMarksStylesOfBothSides)
{
    auto first = MakeSharedObject<Pattern>();
    auto second = MakeSharedObject<Pattern>();
    auto group = MakeSewingTestGroup(first, second);
    auto sideZero = MakeSharedObject<PuckeringProperty>();
    auto sideOne = MakeSharedObject<PuckeringProperty>();
    group->GetLineGroup(0).GetLines()[0]->SetPuckeringProperty(sideZero);
    group->GetLineGroup(1).GetLines()[0]->SetPuckeringProperty(sideOne);

    SeamLinePairGroupList groups;
    groups.push_back(group);
    groups.MarkPuckeringStylesInUse();
    EXPECT_TRUE(sideZero->IsInUse());
    EXPECT_TRUE(sideOne->IsInUse());
}

TEST(SeamLinePairGroupTest, SavedOptionsAndReliefComeBackAndAMissingReliefGetsDefaults)
{
    auto group = MakeSharedObject<SeamLinePairGroup>();
    group->SetShow(false);
    group->SetBKScale(2.5f);
    ASSERT_TRUE(group->GetSeamlineNormalMapProperty());
    group->GetSeamlineNormalMapProperty()->SetIntensity(-40);
    group->GetSeamlineNormalMapProperty()->SetThickness(4.0f);
    TsMap map;
    group->Save(map);

    auto loaded = MakeSharedObject<SeamLinePairGroup>();
    loaded->Load(map, QString());
    EXPECT_FALSE(loaded->IsShow());
    EXPECT_FLOAT_EQ(loaded->GetBKScale(), 2.5f);
    ASSERT_TRUE(loaded->GetSeamlineNormalMapProperty());
    EXPECT_EQ(loaded->GetSeamlineNormalMapProperty()->GetIntensity(), -40);
    EXPECT_FLOAT_EQ(loaded->GetSeamlineNormalMapProperty()->GetThickness(), 4.0f);

    // A group without a relief writes no relief key; reading such a record
    // gives a fresh relief with its defaults.
    group->SetSeamlineNormalMapProperty(nullptr);
    TsMap bare;
    group->Save(bare);
    TsMap unused;
    EXPECT_FALSE(bare.GetMap("mapSeamLineNormalMapProperty", unused));
    loaded->Load(bare, QString());
    ASSERT_TRUE(loaded->GetSeamlineNormalMapProperty());
    EXPECT_EQ(loaded->GetSeamlineNormalMapProperty()->GetIntensity(), 10);
    EXPECT_FLOAT_EQ(loaded->GetSeamlineNormalMapProperty()->GetThickness(), 1.5f);
}

} // namespace
} // namespace Tessaro
