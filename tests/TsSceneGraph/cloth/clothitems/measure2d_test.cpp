#include "scenegraph/cloth/clothitems/measure/measure2d.h"
#include "scenegraph/library.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

// Four centre segments from the origin: up 10, left 20, down 30, right 40.
void FillMeasure2DCentre(Measure2D& measure)
{
    measure.AppendCenterSegment(Vec2(0, 0), Vec2(0, 10));
    measure.AppendCenterSegment(Vec2(0, 0), Vec2(-20, 0));
    measure.AppendCenterSegment(Vec2(0, 0), Vec2(0, -30));
    measure.AppendCenterSegment(Vec2(0, 0), Vec2(40, 0));
}

TEST(Measure2DTest, FlagsSaveLoadAndIndexRules)
{
    Measure2D measure;
    measure.SetShowFlag(5, true);
    EXPECT_TRUE(measure.GetShowOutFlag(1)) << "flag 5 is the Left out flag";
    measure.SetShowOutFlag(4, true);
    measure.SetShowFlag(8, true);
    EXPECT_FALSE(measure.GetShowFlag(8));
    measure.SetShowFlag(0, true);

    TsMap map;
    measure.Save(map);
    EXPECT_EQ(map.Count(), 8u);
    bool left = false;
    ASSERT_TRUE(map.GetBool("ShowOutMeasureLeft", left));
    EXPECT_TRUE(left);

    Measure2D loaded;
    loaded.SetShowFlag(3, true);
    map.Remove("ShowCenterMeasureRight");
    map.Set("ShowCenterMeasureRight", TsVariant(std::int32_t(0)));
    loaded.Load(map);
    EXPECT_TRUE(loaded.GetShowFlag(0));
    EXPECT_TRUE(loaded.GetShowFlag(5));
    EXPECT_TRUE(loaded.GetShowFlag(3)) << "a value of another kind leaves the flag";
    loaded.Reset();
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(loaded.GetShowFlag(i));
    }
}

TEST(Measure2DTest, LengthsNeedAllFourSegments)
{
    Measure2D measure;
    measure.AppendCenterSegment(Vec2(0, 0), Vec2(0, 10));
    EXPECT_EQ(measure.GetLength(0, false), 0.0f);
    EXPECT_EQ(measure.GetPositionForLength(5, 0, false), Vec2());

    Measure2D full;
    FillMeasure2DCentre(full);
    EXPECT_FLOAT_EQ(full.GetLength(2, false), 30.0f);
    EXPECT_EQ(full.GetLength(4, false), 0.0f);
    EXPECT_EQ(full.GetLength(0, true), 0.0f) << "no out segments";
    // 5 shorter than the up distance: 5 up; 5 longer: 5 down.
    EXPECT_EQ(full.GetPositionForLength(5, 0, false), Vec2(0, 5));
    EXPECT_EQ(full.GetPositionForLength(15, 0, false), Vec2(0, -5));
    EXPECT_EQ(full.GetPositionForLength(35, 3, false), Vec2(5, 0));
}

TEST(Measure2DTest, LabelsAndDrawnLines)
{
    Library* library = Library::GetInstance();
    const int unit = library->GetUnit();
    library->SetDisplayUnit(4);
    Measure2D measure;
    measure.SetShowFlag(0, true);
    measure.SetShowFlag(4, true);
    measure.SetShowFlag(6, true);
    measure.AppendCenterSegment(Vec2(0, 0), Vec2(0, 10));
    measure.AppendOutSegment(Vec2(0, 4), Vec2(0, 10));
    measure.AppendOutSegment(Vec2(0, -4), Vec2(0, -4));

    std::vector<Measure2DLabel> labels;
    measure.CollectLabels(labels);
    ASSERT_EQ(labels.size(), 1u) << "the zero-length out segment has no label";
    EXPECT_EQ(labels[0].text, QStringLiteral("6.0 / 10.0"));
    EXPECT_EQ(labels[0].position, Vec2(0, 5));
    library->SetDisplayUnit(unit);

    std::vector<std::vector<Vec2>> lines;
    measure.CollectLines(lines);
    ASSERT_EQ(lines.size(), 2u) << "the up out segment lies under its centre segment";
    EXPECT_EQ(lines[1], (std::vector<Vec2> {Vec2(0, -4), Vec2(0, -4)}));
}

// A 100 x 50 rectangle of straight lines.
std::vector<Measure2DOutlineLine> Measure2DTestOutline()
{
    return {
        {{Vec2(0, 0), Vec2(100, 0)}, true},
        {{Vec2(100, 0), Vec2(100, 50)}, true},
        {{Vec2(100, 50), Vec2(0, 50)}, true},
        {{Vec2(0, 50), Vec2(0, 0)}, true},
    };
}

TEST(Measure2DTest, PointMeasuresRunToTheOutline)
{
    Measure2D measure;
    measure.SetShowFlag(4, true);
    measure.ComputeForPointInOutline(Measure2DTestOutline(), Vec2(20, 10), false, true);
    EXPECT_FALSE(measure.GetShowOutFlag(0)) << "points have no out measures";
    ASSERT_EQ(measure.GetCenterMeasureLine().size(), 8u);
    EXPECT_FLOAT_EQ(measure.GetLength(0, false), 40.0f);
    EXPECT_FLOAT_EQ(measure.GetLength(1, false), 20.0f);
    EXPECT_FLOAT_EQ(measure.GetLength(2, false), 10.0f);
    EXPECT_FLOAT_EQ(measure.GetLength(3, false), 80.0f);

    // Only the shown directions without all; none outside the pattern.
    measure.SetShowFlag(2, true);
    measure.ComputeForPointInOutline(Measure2DTestOutline(), Vec2(20, 10), false, false);
    ASSERT_EQ(measure.GetCenterMeasureLine().size(), 2u);
    EXPECT_EQ(measure.GetCenterMeasureLine()[1], Vec2(20, 0));
    measure.ComputeForPointInOutline(Measure2DTestOutline(), Vec2(200, 10), true, true);
    EXPECT_TRUE(measure.GetCenterMeasureLine().empty());

    // The last line met in outline order wins; a curved line gives its
    // nearest crossing; a ray that meets nothing gives a zero-length segment.
    std::vector<Measure2DOutlineLine> outline = Measure2DTestOutline();
    outline.push_back({{Vec2(10, 30), Vec2(20, 30), Vec2(30, 30), Vec2(30, 20)}, false});
    Vec2 hit(-1, -1);
    EXPECT_TRUE(Measure2D::FindOutlineCrossing(outline, Vec2(20, 10), Vec2(20, 11), hit));
    EXPECT_EQ(hit, Vec2(20, 30));
    hit = Vec2(-1, -1);
    EXPECT_FALSE(Measure2D::FindOutlineCrossing({}, Vec2(20, 10), Vec2(20, 11), hit));
    EXPECT_EQ(hit, Vec2(-1, -1));
}

} // namespace
} // namespace Tessaro
