#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/pattern/meshing/segment.h"

#include "TsSceneGraph/cloth/basegeometry/parametriclinetestsupport.h"

#include <gtest/gtest.h>

#include <set>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;
using Test::MakeParametricLineByParams;
using Test::MakeParametricLineTestPattern;
using Test::ParametricLineTestProbe;

class ParametricLinePredicateTest : public ::testing::Test
{
protected:
    std::shared_ptr<Pattern> pattern = MakeParametricLineTestPattern();
    LineList& lines = pattern->GetLineList();
};

TEST_F(ParametricLinePredicateTest, OverlapNeedsMoreThanTouchingEnds)
{
    struct Case
    {
        float s1;
        float e1;
        bool forward1;
        float s2;
        float e2;
        bool forward2;
        bool expected;
    };
    const Case cases[] = {
        {0.1f, 0.3f, true, 0.2f, 0.5f, true, true},
        {0.1f, 0.3f, true, 0.3f, 0.5f, true, false},
        {0.1f, 0.5f, true, 0.2f, 0.3f, true, true},  // one inside the other
        {0.2f, 0.3f, true, 0.1f, 0.5f, true, true},
        {0.9f, 0.1f, true, 0.05f, 0.2f, true, true}, // over the closing point
        {0.1f, 0.3f, false, 0.2f, 0.25f, true, false}, // backward runs the other way round
        {0.3f, 0.1f, false, 0.2f, 0.25f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s1 << "-" << c.e1 << " forward " << c.forward1 << " against " << c.s2
                                        << "-" << c.e2 << " forward " << c.forward2);
        auto first = MakeParametricLineByParams(pattern, c.s1, c.e1, c.forward1);
        auto second = MakeParametricLineByParams(pattern, c.s2, c.e2, c.forward2);
        EXPECT_EQ(first->Overlaps(second, false), c.expected);
        EXPECT_EQ(second->Overlaps(first, false), c.expected);
    }
    // Different shapes never overlap.
    auto other = MakeParametricLineTestPattern();
    EXPECT_FALSE(MakeParametricLineByParams(pattern, 0.1f, 0.3f, true)
                     ->Overlaps(MakeParametricLineByParams(other, 0.1f, 0.3f, true), false));
    EXPECT_FALSE(MakeParametricLineByParams(pattern, 0.1f, 0.3f, true)->Overlaps(nullptr, false));
}

TEST_F(ParametricLinePredicateTest, OverlapsLineFindsLinesUnderTheSection)
{
    struct Case
    {
        float s;
        float e;
        bool forward;
        int line;
        bool expected;
    };
    const Case cases[] = {
        {0.1f, 0.3f, true, 0, true},
        {0.1f, 0.3f, true, 1, true},
        {0.1f, 0.3f, true, 2, false},
        {0.3f, 0.4f, true, 1, true}, // the section lies inside the line
        {0.3f, 0.4f, true, 0, false},
        {0.25f, 0.5f, true, 0, false}, // touching the line's end only
        {0.25f, 0.5f, true, 2, false},
        {0.1f, 0.3f, false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << "-" << c.e << " forward " << c.forward << " line " << c.line);
        auto section = MakeParametricLineByParams(pattern, c.s, c.e, c.forward);
        EXPECT_EQ(section->OverlapsLine(pattern, lines[c.line]), c.expected);
    }
    auto other = MakeParametricLineTestPattern();
    EXPECT_FALSE(MakeParametricLineByParams(pattern, 0.0f, 1.0f, true)->OverlapsLine(other, lines[0]));
}

TEST_F(ParametricLinePredicateTest, CrossingShapeMustCrossTheSectionItself)
{
    // A strip from x = 3 to x = 7 across the bottom line, placed by its
    // matrix: it crosses the outline at list parameters 0.075 and 0.175.
    auto strip = MakeOutlineTestShape({{0, -5}, {4, -5}, {4, 5}, {0, 5}}, true);
    Mat3 shift;
    shift[6] = 3.0f;
    strip->SetLocalMatrix(shift);
    std::set<float> crossings;
    pattern->CollectCrossingParams(strip, false, crossings);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_NEAR(*crossings.begin(), 0.075f, 1e-5f);
    EXPECT_NEAR(*crossings.rbegin(), 0.175f, 1e-5f);

    struct Case
    {
        float s;
        float e;
        bool forward;
        bool expected;
    };
    const Case cases[] = {
        {0.1f, 0.2f, true, true},
        {0.3f, 0.5f, true, false},
        {0.3f, 0.5f, false, true}, // backward round the closing point
        {0.0f, 0.075f, true, true}, // an end on the crossing counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << "-" << c.e << " forward " << c.forward);
        EXPECT_EQ(MakeParametricLineByParams(pattern, c.s, c.e, c.forward)->IsCrossedByShape(strip, false),
            c.expected);
    }
    // Counting only selected lines: none is selected.
    EXPECT_FALSE(MakeParametricLineByParams(pattern, 0.1f, 0.2f, true)->IsCrossedByShape(strip, true));
}

TEST_F(ParametricLinePredicateTest, EndsAtLinePointsWithinTolerance)
{
    struct Case
    {
        float ratioStart;
        float ratioEnd;
        bool expected;
    };
    const Case cases[] = {
        {0.000005f, 0.999995f, true},
        {1.0f, 0.0f, true},
        {0.0001f, 1.0f, false},
        {0.0f, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratioStart << " " << c.ratioEnd);
        auto line = MakeSharedObject<ParametricLineTestProbe>();
        line->Place(pattern, lines[0], c.ratioStart, lines[1], c.ratioEnd, true);
        EXPECT_EQ(line->EndsAtLinePoints(), c.expected);
    }
}

TEST_F(ParametricLinePredicateTest, StartsAtSegmentLooksAtTheFirstEndInOutlineOrder)
{
    auto forward = MakeParametricLineByParams(pattern, 0.5f, 0.75f, true);
    auto backward = MakeParametricLineByParams(pattern, 0.75f, 0.5f, false);
    auto elsewhere = MakeParametricLineByParams(pattern, 0.6f, 0.75f, true);
    // A shape without segments does not constrain.
    EXPECT_TRUE(elsewhere->StartsAtSegment(false));

    SegmentList& segments = pattern->GetSegmentList();
    segments.push_back(new Segment(0.0f, 0.5f, lines[0], true, pattern, pattern));
    segments.push_back(new Segment(0.5f, 1.0f, lines[2], true, pattern, pattern));
    EXPECT_TRUE(forward->StartsAtSegment(false));
    EXPECT_TRUE(backward->StartsAtSegment(false));
    EXPECT_FALSE(elsewhere->StartsAtSegment(false));

    // The temporary form reads the segments' placements.
    Segment* first = segments.front();
    first->GetPoints().push_back(new UBPOnSegment(nullptr, 0.6f));
    first->GetPoints().push_back(new UBPOnSegment(nullptr, 0.7f));
    elsewhere->PlaceTemp(0.6f, 0.75f);
    EXPECT_TRUE(elsewhere->StartsAtSegment(true));
    EXPECT_FALSE(elsewhere->StartsAtSegment(false));
}

TEST_F(ParametricLinePredicateTest, StraightSectionNeedsStraightParallelLines)
{
    // Two collinear lines along the bottom, then up and back.
    auto collinear = MakeOutlineTestShape<Pattern>({{0, 0}, {5, 0}, {10, 0}, {10, 10}}, true);
    EXPECT_TRUE(MakeParametricLineByParams(collinear, 0.05f, 0.15f, true)->IsStraightSection());
    // Both bottom lines: parallel.
    auto along = MakeSharedObject<ParametricLineTestProbe>();
    along->Place(collinear, collinear->GetLineList()[0], 0.5f, collinear->GetLineList()[1], 0.5f, true);
    EXPECT_TRUE(along->IsStraightSection());
    // Round the corner of the square: not parallel.
    EXPECT_FALSE(MakeParametricLineByParams(pattern, 0.1f, 0.3f, true)->IsStraightSection());
    EXPECT_TRUE(MakeParametricLineByParams(pattern, 0.1f, 0.2f, true)->IsStraightSection());

    // A curved line anywhere on the outline rules it out.
    auto control = MakeSharedObject<Point>();
    control->Initialize(Vec2(5.0f, 12.0f), false, static_cast<std::int32_t>(Line::kInterpolating));
    lines[2]->GetControlPointList().push_back(control);
    lines[2]->Update();
    ASSERT_FALSE(lines[2]->IsStraight());
    EXPECT_FALSE(MakeParametricLineByParams(pattern, 0.1f, 0.2f, true)->IsStraightSection());
}

TEST_F(ParametricLinePredicateTest, InstanceCopiesMatchByListParameters)
{
    auto copy = MakeParametricLineTestPattern();
    auto line = MakeParametricLineByParams(pattern, 0.1f, 0.3f, true);
    EXPECT_FALSE(line->IsLinkedTo(line));
    EXPECT_TRUE(line->IsLinkedTo(MakeParametricLineByParams(copy, 0.1f, 0.3f, true)));
    // Reversed with swapped ends is the same section.
    EXPECT_TRUE(line->IsLinkedTo(MakeParametricLineByParams(copy, 0.3f, 0.1f, false)));
    // The tolerance is one length unit: 1/40 of the square's outline.
    EXPECT_TRUE(line->IsLinkedTo(MakeParametricLineByParams(copy, 0.12f, 0.3f, true)));
    EXPECT_FALSE(line->IsLinkedTo(MakeParametricLineByParams(copy, 0.15f, 0.3f, true)));
}

TEST_F(ParametricLinePredicateTest, MirroredPartnersMatchByComplementaryRatios)
{
    pattern->EnableHalfSymmetry(false);
    lines[0]->LinkMirroredSymmetricPartner(lines[2]);
    auto line = MakeSharedObject<ParametricLineTestProbe>();
    line->Place(pattern, lines[0], 0.2f, lines[0], 0.6f, true);
    auto mirror = MakeSharedObject<ParametricLineTestProbe>();
    mirror->Place(pattern, lines[2], 0.8f, lines[2], 0.4f, false);
    EXPECT_TRUE(line->IsSymmetricTo(mirror, false));
    EXPECT_TRUE(mirror->IsSymmetricTo(line, false));

    auto same = MakeSharedObject<ParametricLineTestProbe>();
    same->Place(pattern, lines[2], 0.2f, lines[2], 0.6f, true);
    EXPECT_FALSE(line->IsSymmetricTo(same, false));
    EXPECT_TRUE(line->IsSymmetricTo(same, true));

    // Lines that are not linked are no partners, whatever the ratios.
    auto unlinked = MakeSharedObject<ParametricLineTestProbe>();
    unlinked->Place(pattern, lines[1], 0.8f, lines[1], 0.4f, false);
    lines[1]->SetSymmetryStatus(!lines[0]->GetSymmetryStatus());
    EXPECT_FALSE(line->IsSymmetricTo(unlinked, true));
}

} // namespace
} // namespace Tessaro
