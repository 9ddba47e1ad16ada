#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/library.h"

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

constexpr float kParametricLineTestTolerance = 1e-5f;

// A closed square pattern and an open inner outline on it.
class ParametricLineTest : public ::testing::Test
{
protected:
    std::shared_ptr<Pattern> closed = MakeParametricLineTestPattern();
    std::shared_ptr<Shape2D> open = MakeParametricLineTestOpenShape(closed);

    std::shared_ptr<Shape2D> Outline(bool isClosed) const
    {
        return isClosed ? std::static_pointer_cast<Shape2D>(closed) : open;
    }
};

TEST_F(ParametricLineTest, LoopAndValidityOnClosedAndOpenOutlines)
{
    struct Case
    {
        bool closedOutline;
        float s;
        float e;
        bool loopAllowed;
        bool loop;
        bool valid;
    };
    const Case cases[] = {
        {true, 0.0f, 1.0f, true, true, true},
        {true, 0.0f, 1.0f, false, false, false},
        {true, 1.0f, 0.0f, true, true, true},
        {true, 0.5f, 0.5f, true, true, true},
        {true, 0.5f, 0.5f, false, false, false},
        {true, 0.2f, 0.7f, false, false, true},
        // An open outline has no loop: equal ends are empty whatever the flag.
        {false, 0.5f, 0.5f, true, false, false},
        {false, 0.2f, 0.7f, true, false, true},
        {false, 0.0f, 1.0f, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "closed " << c.closedOutline << " from " << c.s << " to " << c.e
                                        << " loops allowed " << c.loopAllowed);
        auto line = MakeParametricLineByParams(Outline(c.closedOutline), c.s, c.e, true);
        line->SetLoopAllowed(c.loopAllowed);
        EXPECT_EQ(line->IsLoop(false), c.loop);
        EXPECT_EQ(line->IsValid(false), c.valid);
    }
}

TEST_F(ParametricLineTest, ValidityNeedsLiveShapeLinesAndPattern)
{
    auto line = MakeParametricLineByParams(closed, 0.2f, 0.7f, true);
    ASSERT_TRUE(line->IsValid(false));

    auto orphan = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    auto withoutPattern = MakeParametricLineByParams(orphan, 0.2f, 0.7f, true);
    EXPECT_FALSE(withoutPattern->IsValid(false));

    {
        auto shortLived = MakeParametricLineTestPattern();
        line = MakeParametricLineByParams(shortLived, 0.2f, 0.7f, true);
    }
    // The line never kept its shape alive: the section is now invalid.
    EXPECT_FALSE(line->GetShape());
    EXPECT_FALSE(line->IsValid(false));
    EXPECT_FALSE(line->IsLoop(false));
    EXPECT_EQ(line->GetParamSpan(false), 0.0f);
    EXPECT_EQ(line->GetLength(false), 0.0f);
    EXPECT_TRUE(line->GetLineList(false).empty());
}

TEST_F(ParametricLineTest, ContainsParamFollowsDirectionAndWrap)
{
    struct Case
    {
        bool closedOutline;
        float s;
        float e;
        bool forward;
        float x;
        bool inclusive;
        bool expected;
    };
    const Case cases[] = {
        // Forward from 0.8 to 0.2 runs over the closing point.
        {true, 0.8f, 0.2f, true, 0.9f, false, true},
        {true, 0.8f, 0.2f, true, 0.1f, false, true},
        {true, 0.8f, 0.2f, true, 0.5f, true, false},
        {true, 0.8f, 0.2f, true, 0.8f, false, false},
        {true, 0.8f, 0.2f, true, 0.8f, true, true},
        {true, 0.8f, 0.2f, true, 0.2f, true, true},
        // Backward from 0.8 to 0.2 stays inside the list range.
        {true, 0.8f, 0.2f, false, 0.5f, false, true},
        {true, 0.8f, 0.2f, false, 0.9f, true, false},
        // Backward from 0.2 to 0.8 wraps.
        {true, 0.2f, 0.8f, false, 0.9f, false, true},
        {true, 0.2f, 0.8f, false, 0.5f, true, false},
        // 0 and 1 are one point on a closed outline only, and only inclusively.
        {true, 0.5f, 1.0f, true, 0.0f, true, true},
        {true, 0.5f, 1.0f, true, 0.0f, false, false},
        {true, 0.0f, 0.5f, true, 1.0f, true, true},
        {false, 0.5f, 1.0f, true, 0.0f, true, false},
        {false, 0.2f, 0.8f, true, 0.5f, false, true},
        // A loop holds every parameter.
        {true, 0.0f, 1.0f, true, 0.3f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "closed " << c.closedOutline << " from " << c.s << " to " << c.e
                                        << " forward " << c.forward << " x " << c.x << " inclusive "
                                        << c.inclusive);
        auto line = MakeParametricLineByParams(Outline(c.closedOutline), c.s, c.e, c.forward);
        EXPECT_EQ(line->ContainsParam(c.x, c.inclusive, false), c.expected);
    }
}

TEST_F(ParametricLineTest, TemporaryParametersReplaceTheLineParameters)
{
    auto line = MakeParametricLineByParams(closed, 0.1f, 0.2f, true);
    line->PlaceTemp(0.6f, 0.9f);
    EXPECT_NEAR(line->GetStartParam(false), 0.1f, kParametricLineTestTolerance);
    EXPECT_EQ(line->GetStartParam(true), 0.6f);
    EXPECT_EQ(line->GetEndParam(true), 0.9f);
    EXPECT_TRUE(line->ContainsParam(0.7f, false, true));
    EXPECT_FALSE(line->ContainsParam(0.15f, false, true));
    EXPECT_NEAR(line->GetParamSpan(true), 0.3f, kParametricLineTestTolerance);

    // Lengths: the outline length with the line parameters, the mesh
    // boundary length with the temporary ones.
    closed->GetLineList().SetMeshBoundaryLength(50.0f);
    EXPECT_NEAR(line->GetLength(false), 4.0f, 1e-4f);
    EXPECT_NEAR(line->GetLength(true), 15.0f, 1e-4f);
}

TEST_F(ParametricLineTest, SpanAndListParameters)
{
    struct Case
    {
        float s;
        float e;
        bool forward;
        float span;
        float t;
        float p;
    };
    const Case cases[] = {
        {0.9f, 0.1f, true, 0.2f, 0.5f, 1.0f}, // 1.0 itself does not wrap
        {0.9f, 0.1f, true, 0.2f, 0.75f, 0.05f},
        {0.2f, 0.8f, true, 0.6f, 0.5f, 0.5f},
        {0.2f, 0.8f, false, 0.4f, 0.75f, 0.9f}, // backward through the closing point
        {0.8f, 0.2f, false, 0.6f, 0.25f, 0.65f},
        {0.0f, 1.0f, true, 1.0f, 0.5f, 0.5f}, // the whole outline
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.s << " to " << c.e << " forward " << c.forward);
        auto line = MakeParametricLineByParams(closed, c.s, c.e, c.forward);
        EXPECT_NEAR(line->GetParamSpan(false), c.span, kParametricLineTestTolerance);
        EXPECT_NEAR(line->GetLineListParam(c.t, false), c.p, kParametricLineTestTolerance);
        EXPECT_NEAR(line->GetLocalParam(c.p), c.t, 1e-4f);
        // Near the ends the local parameter snaps onto the end parameters.
        EXPECT_EQ(line->GetLineListParam(0.0005f, false), line->GetStartParam(false));
        EXPECT_EQ(line->GetLineListParam(0.9995f, false), line->GetEndParam(false));
    }
    EXPECT_NEAR(ParametricLine::ComputeParamSpan(0.9f, 0.1f, true), 0.2f, kParametricLineTestTolerance);
    EXPECT_NEAR(ParametricLine::ComputeParamSpan(0.9f, 0.1f, false), 0.8f, kParametricLineTestTolerance);
    EXPECT_EQ(ParametricLine::ComputeParamSpan(0.5f, 0.5f, true), 0.0f);
}

TEST_F(ParametricLineTest, LocalParamOutsideTheSectionIsClamped)
{
    auto line = MakeParametricLineByParams(closed, 0.2f, 0.4f, true);
    for (float p : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
        SCOPED_TRACE(p);
        const float t = line->GetLocalParam(p);
        EXPECT_GE(t, 0.0f);
        EXPECT_LE(t, 1.0f);
    }
    EXPECT_EQ(line->GetLocalParam(0.5f), 1.0f);
    EXPECT_NEAR(line->GetLocalParam(0.3f), 0.5f, 1e-4f);
}

TEST_F(ParametricLineTest, LineAtLocalParamAndPositions)
{
    const LineList& lines = closed->GetLineList();
    auto line = MakeParametricLineByParams(closed, 0.1f, 0.6f, true);
    float ratio = -1.0f;
    EXPECT_EQ(line->GetLineAt(0.5f, ratio), lines[1]);
    EXPECT_NEAR(ratio, 0.4f, 1e-4f);

    auto backward = MakeParametricLineByParams(closed, 0.1f, 0.6f, false);
    EXPECT_EQ(backward->GetLineAt(0.5f, ratio), lines[3]);
    EXPECT_NEAR(ratio, 0.4f, 1e-4f);

    // Positions are shape-local: 0.1 of the square's outline is (4, 0).
    EXPECT_NEAR(line->GetStartPosition().x, 4.0f, 1e-4f);
    EXPECT_NEAR(line->GetEndPosition().y, 10.0f, 1e-4f);
    EXPECT_NEAR(line->GetEndPosition().x, 6.0f, 1e-4f);
    const Vec2 middle = line->GetCoordinateAt(0.5f);
    EXPECT_NEAR(middle.x, 10.0f, 1e-4f);
    EXPECT_NEAR(middle.y, 4.0f, 1e-4f);
    const Vec2 back = backward->GetCoordinateAt(0.5f);
    EXPECT_NEAR(back.x, 0.0f, 1e-4f);
    EXPECT_NEAR(back.y, 6.0f, 1e-4f);

    ParametricLineTestProbe empty;
    ratio = -1.0f;
    EXPECT_FALSE(empty.GetLineAt(0.5f, ratio));
    EXPECT_EQ(ratio, -1.0f);
    EXPECT_EQ(line->GetStartLineIndex(), 0);
    EXPECT_EQ(line->GetEndLineIndex(), 2);
    EXPECT_EQ(empty.GetStartLineIndex(), -1);
}

TEST_F(ParametricLineTest, GlobalLengthMeasuresUnderTheShapeTransform)
{
    auto line = MakeParametricLineByParams(closed, 0.2f, 0.8f, true);
    EXPECT_NEAR(line->GetLength(false), 24.0f, 1e-3f);
    Mat3 scale;
    scale[0] = 2.0f;
    scale[4] = 2.0f;
    closed->SetLocalMatrix(scale);
    EXPECT_NEAR(line->GetGlobalLength(), 48.0f, 1e-3f);
    EXPECT_NEAR(line->GetLength(false), 24.0f, 1e-3f);
}

TEST_F(ParametricLineTest, LinesCoveredBySection)
{
    const LineList& lines = closed->GetLineList();
    struct Case
    {
        int startLine;
        float ratioStart;
        int endLine;
        float ratioEnd;
        bool forward;
        bool outlineOrder;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {1, 0.2f, 1, 0.8f, true, false, {1}},
        {1, 0.8f, 1, 0.2f, false, false, {1}},
        // Reversed ratios on one line: once round the outline.
        {1, 0.8f, 1, 0.2f, true, false, {1, 2, 3, 0}},
        {1, 0.2f, 1, 0.8f, false, false, {1, 0, 3, 2}},
        {3, 0.5f, 1, 0.5f, true, false, {3, 0, 1}},
        {1, 0.5f, 3, 0.5f, false, false, {1, 0, 3}},
        {1, 0.5f, 3, 0.5f, false, true, {3, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.startLine << " to " << c.endLine << " forward "
                                        << c.forward << " outline order " << c.outlineOrder);
        auto line = MakeSharedObject<ParametricLineTestProbe>();
        line->Place(closed, lines[c.startLine], c.ratioStart, lines[c.endLine], c.ratioEnd, c.forward);
        const LineList covered = line->GetLineList(c.outlineOrder);
        std::vector<int> indices;
        for (const auto& each : covered) {
            indices.push_back(lines.FindLineIndex(each));
        }
        EXPECT_EQ(indices, c.expected);
    }

    // On an outline of a single closed line, a wrapping section lists it twice.
    auto single = MakeSharedObject<Shape2D>();
    auto point = Tessaro::Test::MakeOutlineTestPoint(single, Vec2(0, 0));
    auto ring = Tessaro::Test::MakeOutlineTestLine(single, point, point);
    Tessaro::Test::RefreshOutlineTestShape(single);
    auto line = MakeSharedObject<ParametricLineTestProbe>();
    line->Place(single, ring, 0.7f, ring, 0.3f, true);
    const LineList covered = line->GetLineList(false);
    ASSERT_EQ(covered.size(), 2u);
    EXPECT_EQ(covered[0], ring);
    EXPECT_EQ(covered[1], ring);
}

TEST_F(ParametricLineTest, NewLineIsNamedAfterItsId)
{
    auto line = MakeSharedObject<ParametricLineTestProbe>();
    EXPECT_EQ(line->GetQStringName(), QStringLiteral("ParamLine_%1").arg(line->GetID()));
    EXPECT_TRUE(line->IsLoopAllowed());
    EXPECT_EQ(line->GetSelectState(), 0);
}

TEST_F(ParametricLineTest, SelectionStateRequestsRedrawOnChangeOnly)
{
    Library* library = Library::GetInstance();
    auto line = MakeParametricLineByParams(closed, 0.2f, 0.4f, true);
    library->ClearUpdatePending();

    line->Select();
    EXPECT_EQ(line->GetSelectState(), 3);
    EXPECT_TRUE(line->IsSelected());
    EXPECT_TRUE(library->IsUpdatePending());

    library->ClearUpdatePending();
    line->Select();
    line->SelectIfSelectable();
    EXPECT_EQ(line->GetSelectState(), 3);
    EXPECT_FALSE(library->IsUpdatePending());

    line->Deselect();
    EXPECT_EQ(line->GetSelectState(), 0);
    EXPECT_FALSE(line->IsSelected());
    EXPECT_TRUE(library->IsUpdatePending());
    library->ClearUpdatePending();
}

TEST_F(ParametricLineTest, StorePlacementOverwritesTheEntryOfTheLine)
{
    const LineList& lines = closed->GetLineList();
    auto line = MakeParametricLineByParams(closed, 0.1f, 0.6f, true);
    ParametricLinePlacementMap placements;
    line->StorePlacement(placements);
    line->Place(closed, lines[3], 0.5f, lines[0], 0.25f, false);
    line->StorePlacement(placements);
    ASSERT_EQ(placements.size(), 1u);
    const ParametricLinePlacement& stored = placements.begin()->second;
    EXPECT_EQ(placements.begin()->first, line);
    EXPECT_EQ(stored.shape, closed);
    EXPECT_EQ(stored.startLine, lines[3]);
    EXPECT_EQ(stored.endLine, lines[0]);
    EXPECT_EQ(stored.ratioStart, 0.5f);
    EXPECT_EQ(stored.ratioEnd, 0.25f);
    EXPECT_FALSE(stored.direction);
}

TEST_F(ParametricLineTest, LinkAfterLoadMovesTheSectionOntoTheCopiedShape)
{
    const LineList& lines = closed->GetLineList();
    auto source = MakeSharedObject<ParametricLineTestProbe>();
    source->Place(closed, lines[3], 0.5f, lines[1], 0.25f, false);
    source->Select();
    auto copyOfClosed = MakeParametricLineTestPattern();

    auto copy = MakeSharedObject<ParametricLineTestProbe>();
    copy->Select();
    copy->PlaceTemp(0.3f, 0.4f);
    ASSERT_TRUE(copy->LinkAfterLoad({open, closed}, source, nullptr, {open, copyOfClosed}));
    EXPECT_EQ(copy->GetShape(), copyOfClosed);
    EXPECT_EQ(copy->GetStartLine(), copyOfClosed->GetLineList()[3]);
    EXPECT_EQ(copy->GetEndLine(), copyOfClosed->GetLineList()[1]);
    EXPECT_EQ(copy->GetRatioStart(), 0.5f);
    EXPECT_EQ(copy->GetRatioEnd(), 0.25f);
    EXPECT_FALSE(copy->GetDirection());
    // The copy starts afresh: unselected, no temporary parameters.
    EXPECT_EQ(copy->GetSelectState(), 0);
    EXPECT_EQ(copy->GetTempStartParam(), 0.0f);
}

TEST_F(ParametricLineTest, LinkAfterLoadWithoutMatchingShapeChangesNoPlacement)
{
    auto source = MakeParametricLineByParams(closed, 0.1f, 0.6f, true);
    auto other = MakeParametricLineTestPattern();
    auto copy = MakeSharedObject<ParametricLineTestProbe>();
    EXPECT_FALSE(copy->LinkAfterLoad({other}, source, nullptr, {MakeParametricLineTestPattern()}));
    EXPECT_FALSE(copy->GetShape());
    EXPECT_FALSE(copy->GetStartLine());
    EXPECT_EQ(copy->GetRatioStart(), 0.0f);
    EXPECT_FALSE(copy->GetDirection());

    // A copied outline that lost lines cannot hold the section.
    auto shortCopy = MakeOutlineTestShape<Pattern>({{0, 0}, {10, 0}}, false);
    auto onLastLine = MakeParametricLineByParams(closed, 0.8f, 0.9f, true);
    EXPECT_FALSE(copy->LinkAfterLoad({closed}, onLastLine, nullptr, {shortCopy}));
    EXPECT_FALSE(copy->GetStartLine());
}

TEST_F(ParametricLineTest, LinkAfterLoadInPatternFindsTheInnerShapeByIndex)
{
    auto source = MakeParametricLineByParams(open, 0.1f, 0.5f, true);
    auto onOutline = MakeParametricLineByParams(closed, 0.1f, 0.5f, true);
    auto target = MakeParametricLineTestPattern();
    auto targetInner = MakeParametricLineTestOpenShape(target);
    auto unrelated = MakeParametricLineTestPattern();

    auto copy = MakeSharedObject<ParametricLineTestProbe>();
    ASSERT_TRUE(copy->LinkAfterLoadInPattern({unrelated, closed}, source, {unrelated, target}));
    EXPECT_EQ(copy->GetShape(), targetInner);
    EXPECT_EQ(copy->GetStartLine(), targetInner->GetLineList()[0]);
    EXPECT_EQ(copy->GetEndLine(), targetInner->GetLineList()[1]);

    ASSERT_TRUE(copy->LinkAfterLoadInPattern({closed}, onOutline, {target}));
    EXPECT_EQ(copy->GetShape(), target);

    // A copy whose inner shapes do not correspond is no match.
    auto bare = MakeParametricLineTestPattern();
    auto fresh = MakeSharedObject<ParametricLineTestProbe>();
    EXPECT_FALSE(fresh->LinkAfterLoadInPattern({closed}, source, {bare}));
    EXPECT_FALSE(fresh->GetShape());
}

} // namespace
} // namespace Tessaro
