#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "TsSceneGraph/cloth/basegeometry/parametriclinetestsupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;
using Test::MakeParametricLineByParams;
using Test::MakeParametricLineTestOpenShape;
using Test::MakeParametricLineTestPattern;
using Test::ParametricLineTestProbe;

class ParametricLineCoverageTest : public ::testing::Test
{
protected:
    std::shared_ptr<Pattern> pattern = MakeParametricLineTestPattern();
    LineList& lines = pattern->GetLineList();
};

TEST_F(ParametricLineCoverageTest, ContainsLineWalksInTheDirectionOfTravel)
{
    struct Case
    {
        int startLine;
        int endLine;
        bool forward;
        int asked;
        bool expected;
    };
    const Case cases[] = {
        {3, 1, true, 0, true},
        {3, 1, true, 1, true},
        {3, 1, true, 2, false},
        {3, 1, false, 2, true},
        {3, 1, false, 0, false},
        {2, 2, true, 2, true},
        {2, 2, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.startLine << " to " << c.endLine << " forward "
                                        << c.forward << " asked " << c.asked);
        auto line = MakeSharedObject<ParametricLineTestProbe>();
        line->Place(pattern, lines[c.startLine], 0.5f, lines[c.endLine], 0.6f, c.forward);
        EXPECT_EQ(line->ContainsLine(lines[c.asked]), c.expected);
    }
    // A line of another outline is never within the section.
    auto line = MakeParametricLineByParams(pattern, 0.0f, 1.0f, true);
    auto other = MakeParametricLineTestPattern();
    EXPECT_FALSE(line->ContainsLine(other->GetLineList()[0]));
}

TEST_F(ParametricLineCoverageTest, LineBeyondAnEndWrapsRoundTheOutline)
{
    // The square's perimeter is 40: a length of 4 is 0.1 of the outline.
    struct Case
    {
        float s;
        float e;
        bool forward;
        bool fromEnd;
        bool inward;
        float distance;
        int expectedLine;
        float expectedRatio;
    };
    const Case cases[] = {
        {0.1f, 0.3f, true, true, false, 4.0f, 1, 0.6f},   // past the end
        {0.1f, 0.3f, true, true, true, 4.0f, 0, 0.8f},    // back into the section
        {0.1f, 0.3f, true, false, false, 8.0f, 3, 0.6f},  // before the start, over the closing point
        {0.1f, 0.3f, true, false, true, 4.0f, 0, 0.8f},
        {0.3f, 0.1f, false, true, false, 4.0f, 3, 0.6f + 0.4f}, // backward past the end: 0.0 = 1.0
        {0.3f, 0.1f, false, false, false, 8.0f, 1, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.s << " to " << c.e << " forward " << c.forward
                                        << " from end " << c.fromEnd << " inward " << c.inward);
        auto line = MakeParametricLineByParams(pattern, c.s, c.e, c.forward);
        std::shared_ptr<Line> found;
        float ratio = -1.0f;
        if (c.fromEnd) {
            line->GetLineBeyondEnd(c.distance, found, ratio, c.inward);
        } else {
            line->GetLineBeyondStart(c.distance, found, ratio, c.inward);
        }
        const float p = found ? found->GetLineListParam(ratio) : -1.0f;
        const float expected = lines[c.expectedLine]->GetLineListParam(c.expectedRatio);
        // 0 and 1 name one point of the closed outline.
        EXPECT_NEAR(std::fmod(p + 1.0f, 1.0f), std::fmod(expected + 1.0f, 1.0f), 1e-4f);
    }
    // The short forms go inward.
    auto line = MakeParametricLineByParams(pattern, 0.1f, 0.3f, true);
    std::shared_ptr<Line> found;
    float ratio = 0.0f;
    line->GetLineBeyondEnd(4.0f, found, ratio);
    EXPECT_EQ(found, lines[0]);
    EXPECT_NEAR(ratio, 0.8f, 1e-4f);
}

TEST_F(ParametricLineCoverageTest, TempLengthParamRecordsTheEndsOnTheLineAndItsLinkedLines)
{
    lines[0]->LinkMirroredSymmetricPartner(lines[2]);
    auto line = MakeSharedObject<ParametricLineTestProbe>();
    line->Place(pattern, lines[2], 0.5f, lines[1], 0.5f, false);
    std::vector<float> starts;
    std::vector<float> ends;
    // The start lies on the partner of the line asked about.
    line->GetTempLengthParam(lines[0], starts, ends);
    line->GetTempLengthParam(lines[1], starts, ends);
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(starts[0], 0.625f, 1e-5f);
    EXPECT_EQ(ends[0], -1.0f);
    EXPECT_EQ(starts[1], -1.0f);
    EXPECT_NEAR(ends[1], 0.375f, 1e-5f);
}

TEST_F(ParametricLineCoverageTest, ShapeAndPlacementComparisons)
{
    auto inner = MakeParametricLineTestOpenShape(pattern);
    auto other = MakeParametricLineTestPattern();
    auto onInner = MakeParametricLineByParams(inner, 0.1f, 0.3f, true);
    EXPECT_TRUE(onInner->IsOnShape(inner, false));
    EXPECT_FALSE(onInner->IsOnShape(pattern, false));
    EXPECT_TRUE(onInner->IsOnShape(pattern, true));
    EXPECT_FALSE(onInner->IsOnShape(other, true));

    // The same start line (by geometry, even on a copy) and equal ratios;
    // the end lines do not matter.
    auto a = MakeSharedObject<ParametricLineTestProbe>();
    auto b = MakeSharedObject<ParametricLineTestProbe>();
    a->Place(pattern, lines[0], 0.25f, lines[1], 0.5f, true);
    b->Place(other, other->GetLineList()[0], 0.25f, other->GetLineList()[2], 0.5f, false);
    EXPECT_TRUE(ParametricLine::HasSamePlacement(a, b));
    b->Place(other, other->GetLineList()[0], 0.25f, other->GetLineList()[2], 0.5001f, false);
    EXPECT_FALSE(ParametricLine::HasSamePlacement(a, b));
    b->Place(other, other->GetLineList()[1], 0.25f, other->GetLineList()[2], 0.5f, false);
    EXPECT_FALSE(ParametricLine::HasSamePlacement(a, b));
    EXPECT_FALSE(ParametricLine::HasSamePlacement(a, nullptr));
}

TEST_F(ParametricLineCoverageTest, NearParamMeasuresEitherWayRoundTheClosingPoint)
{
    auto line = MakeParametricLineByParams(pattern, 0.95f, 0.3f, true);
    struct Case
    {
        bool fromStart;
        float p;
        float limit;
        bool expected;
    };
    const Case cases[] = {
        {true, 0.98f, 0.05f, true},
        {true, 0.02f, 0.1f, true}, // across the closing point
        {true, 0.02f, 0.05f, false},
        {false, 0.32f, 0.05f, true},
        {false, 0.28f, 0.05f, true},
        // Far behind the end is not near it.
        {false, 0.0f, 0.05f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from start " << c.fromStart << " p " << c.p << " limit " << c.limit);
        EXPECT_EQ(line->IsNearParam(c.fromStart, c.p, c.limit), c.expected);
    }
}

} // namespace
} // namespace Tessaro
