#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/sewing/seamlinepair.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/library.h"

#include "TsSceneGraph/cloth/basegeometry/parametriclinetestsupport.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;
using Test::MakeParametricLineByParams;
using Test::MakeParametricLineTestOpenShape;
using Test::MakeParametricLineTestPattern;
using Test::ParametricLineTestProbe;

// Counts the announcements of placement changes.
class ParametricLineEditingCounter : public ParametricLineTestProbe
{
public:
    void InvalidateDerived() override { ++invalidations; }
    int invalidations = 0;
};

// A half-symmetric square: the bottom and top lines are mirrored partners
// running opposite ways, and so are the right and left lines.
class ParametricLineEditingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pattern->EnableHalfSymmetry(false);
        lines[0]->LinkMirroredSymmetricPartner(lines[2]);
        lines[1]->LinkMirroredSymmetricPartner(lines[3]);
        first->LinkSymmetricPartner(second);
    }

    std::shared_ptr<Pattern> pattern = MakeParametricLineTestPattern();
    LineList& lines = pattern->GetLineList();
    std::shared_ptr<ParametricLineTestProbe> first = MakeSharedObject<ParametricLineTestProbe>();
    std::shared_ptr<ParametricLineTestProbe> second = MakeSharedObject<ParametricLineTestProbe>();
};

TEST_F(ParametricLineEditingTest, SetNormalisesEndsOntoTheCarryingLine)
{
    auto open = MakeParametricLineTestOpenShape(pattern);
    const LineList& openLines = open->GetLineList();
    struct Case
    {
        bool closed;
        int startLine;
        float ratioStart;
        int endLine;
        float ratioEnd;
        bool forward;
        int expectedStartLine;
        float expectedRatioStart;
        int expectedEndLine;
        float expectedRatioEnd;
    };
    const Case cases[] = {
        // A ratio within 0.001 of 1 is 1, and a forward start at 1 moves on.
        {true, 1, 0.9995f, 2, 0.5f, true, 2, 0.0f, 2, 0.5f},
        {true, 3, 1.0f, 1, 0.5f, true, 0, 0.0f, 1, 0.5f},
        // A forward end at 0 moves back to the end of the previous line.
        {true, 1, 0.5f, 2, 0.0005f, true, 1, 0.5f, 1, 1.0f},
        {true, 1, 0.5f, 0, 0.0f, true, 1, 0.5f, 3, 1.0f},
        // Backward the other way round.
        {true, 0, 0.0f, 2, 0.5f, false, 3, 1.0f, 2, 0.5f},
        {true, 2, 0.5f, 1, 1.0f, false, 2, 0.5f, 2, 0.0f},
        // The open ends of an open outline stay.
        {false, 2, 1.0f, 0, 0.0f, false, 2, 1.0f, 0, 0.0f},
        {false, 0, 1.0f, 2, 0.5f, true, 1, 0.0f, 2, 0.5f},
        {false, 0, 0.0f, 2, 1.0f, false, 0, 0.0f, 2, 1.0f},
        {false, 1, 0.0f, 0, 0.5f, false, 0, 1.0f, 0, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "closed " << c.closed << " line " << c.startLine << " at "
                                        << c.ratioStart << " to line " << c.endLine << " at " << c.ratioEnd
                                        << " forward " << c.forward);
        const std::shared_ptr<Shape2D> shape = c.closed ? std::static_pointer_cast<Shape2D>(pattern) : open;
        const LineList& outline = c.closed ? lines : openLines;
        auto line = MakeSharedObject<ParametricLineTestProbe>();
        line->Set(shape, outline[c.startLine], outline[c.endLine], c.ratioStart, c.ratioEnd, c.forward, false,
            false);
        EXPECT_EQ(line->GetStartLine(), outline[c.expectedStartLine]);
        EXPECT_EQ(line->GetRatioStart(), c.expectedRatioStart);
        EXPECT_EQ(line->GetEndLine(), outline[c.expectedEndLine]);
        EXPECT_EQ(line->GetRatioEnd(), c.expectedRatioEnd);
    }
}

TEST_F(ParametricLineEditingTest, LinkedRatioIsMirroredOnOppositeRunningPartner)
{
    first->Place(pattern, lines[0], 0.2f, lines[1], 0.5f, true);
    second->Place(pattern, lines[2], 0.8f, lines[3], 0.5f, false);
    first->SetStartRatio(0.3f, true);
    EXPECT_EQ(first->GetRatioStart(), 0.3f);
    EXPECT_FLOAT_EQ(second->GetRatioStart(), 0.7f);
    first->SetEndRatio(0.25f, true);
    EXPECT_FLOAT_EQ(second->GetRatioEnd(), 0.75f);

    // Without linking only the line itself changes.
    first->SetStartRatio(0.4f, false);
    EXPECT_FLOAT_EQ(second->GetRatioStart(), 0.7f);
}

TEST_F(ParametricLineEditingTest, SymmetricSetMirrorsRatiosAndDirection)
{
    first->Place(pattern, lines[0], 0.2f, lines[0], 0.6f, true);
    ASSERT_TRUE(second->SymmetricSet(first, false));
    EXPECT_EQ(second->GetShape(), pattern);
    EXPECT_EQ(second->GetStartLine(), lines[2]);
    EXPECT_EQ(second->GetEndLine(), lines[2]);
    EXPECT_FLOAT_EQ(second->GetRatioStart(), 0.8f);
    EXPECT_FLOAT_EQ(second->GetRatioEnd(), 0.4f);
    EXPECT_FALSE(second->GetDirection());

    ASSERT_TRUE(second->SymmetricSet(first, true));
    EXPECT_FLOAT_EQ(second->GetRatioStart(), 0.2f);
    EXPECT_FLOAT_EQ(second->GetRatioEnd(), 0.6f);
    EXPECT_TRUE(second->GetDirection());

    // Set with the symmetric update carries the placement over.
    first->Set(pattern, lines[1], lines[1], 0.1f, 0.3f, true, true, false);
    EXPECT_EQ(second->GetStartLine(), lines[3]);
    EXPECT_FLOAT_EQ(second->GetRatioStart(), 0.9f);
    EXPECT_FLOAT_EQ(second->GetRatioEnd(), 0.7f);
    EXPECT_FALSE(second->GetDirection());
}

TEST_F(ParametricLineEditingTest, SymmetricSetRefusesWhatCannotBeMirrored)
{
    // Ends whose lines mirror differently.
    auto other = MakeParametricLineTestPattern();
    other->EnableHalfSymmetry(false);
    LineList& otherLines = other->GetLineList();
    otherLines[0]->LinkMirroredSymmetricPartner(otherLines[2]);
    otherLines[1]->LinkSymmetricPartner(otherLines[3]);
    otherLines[1]->SetSymmetryStatus(otherLines[3]->GetSymmetryStatus());
    auto source = MakeSharedObject<ParametricLineTestProbe>();
    source->Place(other, otherLines[0], 0.5f, otherLines[1], 0.5f, true);
    EXPECT_FALSE(second->SymmetricSet(source, false));

    // A shape that is neither linked nor half-symmetric has no mirror.
    auto plain = MakeParametricLineTestPattern();
    auto onPlain = MakeParametricLineByParams(plain, 0.1f, 0.2f, true);
    auto target = MakeSharedObject<ParametricLineTestProbe>();
    EXPECT_FALSE(target->SymmetricSet(onPlain, false));
    EXPECT_FALSE(target->GetShape());
    EXPECT_FALSE(target->SymmetricSet(MakeSharedObject<ParametricLineTestProbe>(), false));
}

TEST_F(ParametricLineEditingTest, ReverseTwiceRestoresThePlacement)
{
    first->Place(pattern, lines[0], 0.2f, lines[1], 0.6f, true);
    second->Place(pattern, lines[2], 0.8f, lines[3], 0.4f, false);
    first->Reverse(true);
    EXPECT_EQ(first->GetStartLine(), lines[1]);
    EXPECT_EQ(first->GetRatioStart(), 0.6f);
    EXPECT_EQ(first->GetEndLine(), lines[0]);
    EXPECT_EQ(first->GetRatioEnd(), 0.2f);
    EXPECT_FALSE(first->GetDirection());
    // The partner turned with it.
    EXPECT_EQ(second->GetStartLine(), lines[3]);
    EXPECT_TRUE(second->GetDirection());

    first->Reverse(true);
    EXPECT_EQ(first->GetStartLine(), lines[0]);
    EXPECT_EQ(first->GetRatioStart(), 0.2f);
    EXPECT_EQ(first->GetEndLine(), lines[1]);
    EXPECT_EQ(first->GetRatioEnd(), 0.6f);
    EXPECT_TRUE(first->GetDirection());
    EXPECT_EQ(second->GetStartLine(), lines[2]);
    EXPECT_EQ(second->GetRatioStart(), 0.8f);
    EXPECT_FALSE(second->GetDirection());
}

TEST_F(ParametricLineEditingTest, MoveByParamWrapsOnClosedAndStopsOnOpenOutlines)
{
    auto onClosed = MakeParametricLineByParams(pattern, 0.1f, 0.9f, true);
    onClosed->MoveByParam(false, true, 0.2f, false);
    EXPECT_NEAR(onClosed->GetEndParam(false), 0.1f, 1e-5f);
    onClosed->MoveByParam(true, false, -0.2f, false);
    EXPECT_NEAR(onClosed->GetStartParam(false), 0.9f, 1e-5f);

    auto open = MakeParametricLineTestOpenShape(pattern);
    auto onOpen = MakeParametricLineByParams(open, 0.1f, 0.9f, true);
    onOpen->MoveByParam(true, true, 0.5f, false);
    EXPECT_NEAR(onOpen->GetStartParam(false), 0.6f, 1e-5f);
    EXPECT_EQ(onOpen->GetEndParam(false), 1.0f);
    onOpen->MoveByParam(true, true, -2.0f, false);
    EXPECT_EQ(onOpen->GetStartParam(false), 0.0f);
    EXPECT_EQ(onOpen->GetEndParam(false), 0.0f);
}

TEST_F(ParametricLineEditingTest, MoveByParamCarriesThePartnerAlong)
{
    first->Place(pattern, lines[0], 0.2f, lines[0], 0.6f, true);
    second->Place(pattern, lines[2], 0.8f, lines[2], 0.4f, false);
    // A quarter of the outline further: onto the right line, whose partner
    // is the left line running the other way.
    first->MoveByParam(false, true, 0.25f, true);
    EXPECT_EQ(first->GetEndLine(), lines[1]);
    EXPECT_NEAR(first->GetRatioEnd(), 0.6f, 1e-5f);
    EXPECT_EQ(second->GetEndLine(), lines[3]);
    EXPECT_NEAR(second->GetRatioEnd(), 0.4f, 1e-5f);
}

TEST(ParametricLineSnapTest, WindowIsTheSmallerOfDistanceAndTenthOfTheLine)
{
    struct Case
    {
        float side;
        float ratioStart;
        float expectedStart;
        bool changed;
    };
    const Case cases[] = {
        {100.0f, 0.15f, 0.15f, false}, // window 0.1
        {100.0f, 0.08f, 0.0f, true},
        {100.0f, 0.93f, 1.0f, true},
        {400.0f, 0.06f, 0.06f, false}, // window 0.05
        {400.0f, 0.04f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " ratio " << c.ratioStart);
        auto shape =
            MakeOutlineTestShape<Pattern>({{0, 0}, {c.side, 0}, {c.side, c.side}, {0, c.side}}, true);
        const LineList& lines = shape->GetLineList();
        auto line = MakeSharedObject<ParametricLineTestProbe>();
        // Backward keeps a start at ratio 1 where it is.
        line->Place(shape, lines[1], c.ratioStart, lines[1], 0.5f, c.ratioStart < 0.5f);
        EXPECT_EQ(line->snap(), c.changed);
        EXPECT_EQ(line->GetRatioStart(), c.expectedStart);
    }
}

TEST_F(ParametricLineEditingTest, ChangesAreAnnouncedOnlyWhenThePlacementChanges)
{
    auto line = MakeSharedObject<ParametricLineEditingCounter>();
    line->Place(pattern, lines[0], 0.2f, lines[1], 0.6f, true);
    line->SetStartRatio(0.2f, false);
    line->SetDirectionLinked(false, false);
    line->SetSelectState(1);
    EXPECT_EQ(line->invalidations, 0);
    line->SetStartRatio(0.3f, false);
    EXPECT_EQ(line->invalidations, 1);
    line->SetEndLine(lines[2]);
    EXPECT_EQ(line->invalidations, 2);
}

TEST_F(ParametricLineEditingTest, PlacementChangeMakesTheSewingGroupDropItsPairs)
{
    auto group = MakeSharedObject<SeamLinePairGroup>();
    first->Place(pattern, lines[0], 0.2f, lines[1], 0.6f, true);
    first->SetSeamLinePairGroup(group);
    group->GetSeamLinePairs().push_back(new SeamLinePair());
    // Neither the direction nor an unchanged ratio is a placement change.
    first->SetDirectionLinked(false, false);
    first->SetStartRatio(0.2f, false);
    EXPECT_EQ(group->GetSeamLinePairs().size(), 1u);
    first->SetEndRatio(0.7f, false);
    EXPECT_TRUE(group->GetSeamLinePairs().empty());
}

TEST_F(ParametricLineEditingTest, TemporaryParametersNameTheClosingPointByDirection)
{
    auto open = MakeParametricLineTestOpenShape(pattern);
    struct Case
    {
        bool closed;
        bool forward;
        float x;
        float expectedStart;
        float expectedEnd;
    };
    const Case cases[] = {
        {true, true, 1.0f, 0.0f, 1.0f},
        {true, true, 0.0f, 0.0f, 1.0f},
        {true, false, 0.0f, 1.0f, 0.0f},
        {true, false, 1.0f, 1.0f, 0.0f},
        {false, true, 1.0f, 1.0f, 1.0f},
        {true, true, 0.5f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "closed " << c.closed << " forward " << c.forward << " x " << c.x);
        auto line = MakeParametricLineByParams(c.closed ? std::static_pointer_cast<Shape2D>(pattern) : open,
            0.2f, 0.4f, c.forward);
        line->SetTempStartParam(c.x);
        line->SetTempEndParam(c.x);
        EXPECT_EQ(line->GetTempStartParam(), c.expectedStart);
        EXPECT_EQ(line->GetTempEndParam(), c.expectedEnd);
    }
}

TEST_F(ParametricLineEditingTest, MovingAnEndAwayAllowsLoopsAgain)
{
    auto line = MakeSharedObject<ParametricLineTestProbe>();
    line->Place(pattern, lines[0], 0.5f, lines[0], 0.5f, true);
    line->SetLoopAllowed(false);
    line->SetEndPoint(false, lines[0], 0.5f);
    EXPECT_FALSE(line->IsLoopAllowed());
    line->SetEndPoint(false, lines[1], 0.5f);
    EXPECT_TRUE(line->IsLoopAllowed());
    EXPECT_EQ(line->GetEndLine(), lines[1]);
}

TEST_F(ParametricLineEditingTest, ReinitializeAndThickCopy)
{
    first->Select();
    first->PlaceTemp(0.1f, 0.2f);
    first->Reinitialize(pattern, lines[1], lines[2], 0.25f, 0.75f, true);
    EXPECT_EQ(first->GetSelectState(), 0);
    EXPECT_EQ(first->GetTempStartParam(), 0.0f);
    EXPECT_EQ(first->GetStartLine(), lines[1]);
    EXPECT_EQ(first->GetRatioEnd(), 0.75f);
    // No symmetric update.
    EXPECT_FALSE(second->GetShape());

    const std::shared_ptr<ThickParametricLine> copy = first->MakeThickCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetShape(), pattern);
    EXPECT_EQ(copy->GetStartLine(), lines[1]);
    EXPECT_EQ(copy->GetEndLine(), lines[2]);
    EXPECT_EQ(copy->GetRatioStart(), 0.25f);
    EXPECT_EQ(copy->GetRatioEnd(), 0.75f);
    EXPECT_TRUE(copy->GetDirection());
    EXPECT_NE(copy->GetID(), first->GetID());
}

TEST_F(ParametricLineEditingTest, SelectLinesTogglesOrSelectsAll)
{
    Library::GetInstance()->DeselectAll();
    first->SetSelectState(3);
    ParametricLine::SelectLines({first, second}, true, false);
    EXPECT_EQ(first->GetSelectState(), 0);
    EXPECT_EQ(second->GetSelectState(), 3);

    ParametricLine::SelectLines({first, second}, false, false);
    EXPECT_EQ(first->GetSelectState(), 3);
    EXPECT_EQ(second->GetSelectState(), 3);
    first->Deselect();
    second->Deselect();
}

} // namespace
} // namespace Tessaro
