#include "linetestsupport.h"
#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/geometry/mathconstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro {
namespace {

TEST(LineSeamTapingTest, NewLineDefaults)
{
    auto line = MakeSharedObject<Line>();
    EXPECT_EQ(line->GetRubberBandRatioPercent(), 80);
    EXPECT_EQ(line->GetRubberBandK(), 10000000.0f);
    EXPECT_EQ(line->GetSeamTapingWidth(), 10.0f);
    EXPECT_FALSE(line->GetSeamTapingFabric());
    EXPECT_EQ(line->GetSeamTapingStretchWeft(), 0.0f);
    EXPECT_EQ(line->GetSeamTapingShear(), 0.0f);
    EXPECT_EQ(line->GetSeamTapingBendingWeft(), 0.0f);
}

TEST(LineSeamTapingTest, SwitchingGivesAndReleasesTheTapingFabric)
{
    auto line = MakeSharedObject<Line>();
    line->SetSeamTaping(true);
    ASSERT_TRUE(line->GetSeamTapingFabric());
    const std::shared_ptr<Fabric> first = line->GetSeamTapingFabric();
    const PatternPhysicalProperty& p = first->GetPhysicalProperty();
    EXPECT_EQ(p.GetName(), QStringLiteral("Fusible (Common)"));
    EXPECT_EQ(p.fSuK, 1700000.0f);
    EXPECT_EQ(p.fSvK, 1700000.0f);
    EXPECT_EQ(p.fHK, 1700000.0f);
    EXPECT_EQ(p.fBuK, 20000.0f);
    EXPECT_EQ(p.fBvK, 20000.0f);
    EXPECT_EQ(p.fBhK, 20000.0f);
    EXPECT_FLOAT_EQ(p.fBuLR, 0.8f);
    EXPECT_FLOAT_EQ(p.fBucklingStiffnessH, 0.8f);

    line->SetSeamTaping(false);
    EXPECT_FALSE(line->IsSeamTapingFlagSet());
    EXPECT_FALSE(line->GetSeamTapingFabric());

    // On again: a fresh fabric, taken from the preset list when it has the
    // taping preset.
    PatternPhysicalProperty preset;
    preset.SetName(QStringLiteral("Fusible (Common)"));
    preset.fSuK = 1234.0f;
    PatternPhysicalProperty other;
    other.SetName(QStringLiteral("Cotton"));
    other.fSuK = 99.0f;
    const std::vector<PatternPhysicalProperty> presets = {other, preset};
    line->SetSeamTaping(true, &presets);
    ASSERT_TRUE(line->GetSeamTapingFabric());
    EXPECT_NE(line->GetSeamTapingFabric(), first);
    EXPECT_EQ(line->GetSeamTapingFabric()->GetPhysicalProperty().fSuK, 1234.0f);
}

TEST(LineSeamTapingTest, LevelsWriteTheirFamilies)
{
    auto line = MakeSharedObject<Line>();
    // Without a fabric the converted value still comes back.
    EXPECT_EQ(line->SetSeamTapingStretchLevel(0), 1000.0f);
    EXPECT_EQ(line->SetSeamTapingBendingLevel(0), 0.0f);
    EXPECT_FALSE(line->GetSeamTapingFabric());

    line->SetSeamTaping(true);
    const PatternPhysicalProperty& p = line->GetSeamTapingFabric()->GetPhysicalProperty();
    EXPECT_EQ(line->SetSeamTapingStretchLevel(0), 1000.0f);
    EXPECT_EQ(p.fSuK, 1000.0f);
    EXPECT_EQ(p.fSvK, 1000.0f);
    EXPECT_EQ(p.fHK, 1700000.0f);
    EXPECT_EQ(line->SetSeamTapingShearLevel(10), 15000.0f);
    EXPECT_EQ(p.fHK, 15000.0f);
    EXPECT_EQ(line->SetSeamTapingBendingLevel(0), 0.0f);
    EXPECT_EQ(p.fBuK, 0.0f);
    EXPECT_EQ(p.fBvK, 0.0f);
    EXPECT_EQ(p.fBhK, 0.0f);

    // The panel reads the levels back.
    line->SetSeamTapingStretchLevel(40);
    line->SetSeamTapingBendingLevel(30);
    EXPECT_EQ(line->GetSeamTapingStretchWeft(), 40.0f);
    EXPECT_EQ(line->GetSeamTapingShear(), 10.0f);
    EXPECT_EQ(line->GetSeamTapingBendingWeft(), 30.0f);
}

TEST(LineSeamTapingTest, SideProfileParamsFollowTheSideGeometryFlag)
{
    auto line = MakeSharedObject<Line>();
    line->SetSideRadiusPercent(60);
    line->SetDoubleSide(true);
    EXPECT_EQ(line->GetSideProfileParams().radiusPercent, 60);
    EXPECT_TRUE(line->GetSideProfileParams().doubleSide);
    line->SetSideGeometry(false);
    EXPECT_EQ(line->GetSideProfileParams().radiusPercent, 0);
}

TEST(LineSeamTapingTest, SideProfileRadius)
{
    struct Case
    {
        bool doubleSide;
        std::int32_t percent;
        float x;
        float radius;
    };
    // b = 5 throughout.
    const Case cases[] = {
        {false, 100, 0.0f, 5.0f},      {false, 100, 5.0f, 5.0f},    {false, 100, 10.0f, 5.0f},
        {false, 100, 2.0f, 5.0f},      {false, 100, 0.000005f, 5.0f}, {false, 100, 9.999995f, 5.0f},
        {true, 100, 5.0f, 0.0f},       {true, 100, 0.0f, 5.0f},     {true, 100, 2.5f, std::sqrt(12.5f)},
        {true, 100, 7.5f, std::sqrt(12.5f)}, {false, 0, 2.0f, 3.0f}, {true, 0, 8.0f, 3.0f},
        {false, 50, 5.0f, 2.5f},       {false, 50, 1.0f, std::sqrt(20.0f)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Line::GetSideProfileRadius(c.x, 5.0f, {c.doubleSide, c.percent}), c.radius, 1e-4f)
            << "double " << c.doubleSide << " percent " << c.percent << " x " << c.x;
    }
    // Outside the profile: reported, 0.
    EXPECT_EQ(Line::GetSideProfileRadius(11.0f, 5.0f, {false, 100}), 0.0f);
    EXPECT_EQ(Line::GetSideProfileRadius(-1.0f, 5.0f, {true, 100}), 0.0f);
}

TEST(LineSeamTapingTest, SideProfileAngle)
{
    const Line::SideProfileParams round{false, 100};
    EXPECT_NEAR(Line::GetSideProfileAngle(0.0f, 5.0f, 5.0f, round), 0.0f, 1e-6f);
    EXPECT_NEAR(Line::GetSideProfileAngle(5.0f, 5.0f, 5.0f, round), kPi / 2.0f, 1e-6f);
    EXPECT_NEAR(Line::GetSideProfileAngle(10.0f, 5.0f, 5.0f, round), kPi, 1e-6f);
    // A radius a hair short of the distance still gives an angle.
    EXPECT_NEAR(Line::GetSideProfileAngle(10.0f, 5.0f, 4.9999995f, round), kPi, 1e-3f);
    EXPECT_EQ(Line::GetSideProfileAngle(3.0f, 5.0f, 0.0f, round), 0.0f);

    const Line::SideProfileParams flat{false, 0};
    EXPECT_EQ(Line::GetSideProfileAngle(2.0f, 5.0f, 3.0f, flat), 0.0f);
    EXPECT_EQ(Line::GetSideProfileAngle(7.0f, 5.0f, 2.0f, flat), -kPi);
    EXPECT_EQ(Line::GetSideProfileAngle(12.0f, 5.0f, 2.0f, round), 0.0f);
}

} // namespace
} // namespace Tessaro
