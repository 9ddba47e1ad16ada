#include "scenegraph/cloth/shape2d/shape2d.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

// A closed square of side 10 (lines 0..3 along the outline), shifted and
// scaled by 2 globally so that lengths are measured in the global frame.
std::shared_ptr<Shape2D> MakePickSquare()
{
    auto shape = Tessaro::Test::MakeOutlineTestShape({Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}, true);
    Mat3 scale;
    scale[0] = 2.0f;
    scale[4] = 2.0f;
    scale[6] = 50.0f;
    shape->SetLocalMatrix(scale);
    return shape;
}

std::vector<int> PickRunIndices(const Shape2D& shape, const LineList& run)
{
    std::vector<int> indices;
    for (const std::shared_ptr<Line>& line : run) {
        indices.push_back(shape.GetLineList().FindLineIndex(line));
    }
    return indices;
}

TEST(Shape2DPickedLineTest, RunAroundThePickedLineAndLengthsOnBothSides)
{
    struct Case
    {
        const char* name;
        std::vector<int> selected;
        int picked;
        float t;
        std::vector<int> run;
        float before;
        float after;
    };
    // Global line length 20.
    const std::vector<Case> cases = {
        {"unselected picked line", {}, 1, 0.25f, {1}, 5.0f, 15.0f},
        {"run over the list's end", {3, 0, 1}, 0, 0.5f, {3, 0, 1}, 30.0f, 30.0f},
        {"pick at the start", {1, 2}, 1, 0.0f, {1, 2}, 0.0f, 40.0f},
        {"pick at the end", {1, 2}, 2, 1.0f, {1, 2}, 40.0f, 0.0f},
        {"whole outline", {0, 1, 2, 3}, 1, 0.5f, {2, 3, 0, 1}, 70.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shape = MakePickSquare();
        for (const int index : c.selected) {
            shape->GetLineList()[static_cast<std::size_t>(index)]->Select();
        }
        shape->SetPickedLine(shape->GetLineList()[static_cast<std::size_t>(c.picked)]);
        shape->SetPickedLineResult(c.t, Vec2(0, 0), 0.0f);
        LineList run;
        run.push_back(shape->GetLineList()[0]);
        shape->GetPreSplitLines(run);
        EXPECT_EQ(PickRunIndices(*shape, run), c.run);
        float before = -1.0f;
        float after = -1.0f;
        shape->GetPreSplitLengths(run, before, after);
        EXPECT_NEAR(before, c.before, 1e-3f);
        EXPECT_NEAR(after, c.after, 1e-3f);
    }
}

TEST(Shape2DPickedLineTest, OpenOutlineRunStopsAtTheEnd)
{
    auto shape = Tessaro::Test::MakeOutlineTestShape({Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}, false);
    for (const std::shared_ptr<Line>& line : shape->GetLineList()) {
        line->Select();
    }
    shape->SetPickedLine(shape->GetLineList()[2]);
    LineList run;
    shape->GetPreSplitLines(run);
    EXPECT_EQ(PickRunIndices(*shape, run), (std::vector<int> {0, 1, 2}));
}

TEST(Shape2DPickedLineTest, ErasedPickedLineReadsAsNothingPicked)
{
    const auto shape = MakePickSquare();
    {
        auto line = MakeSharedObject<Line>();
        shape->SetPickedLine(line);
        EXPECT_EQ(shape->GetPickedLine(), line);
    }
    EXPECT_FALSE(shape->GetPickedLine());
    LineList run;
    shape->GetPreSplitLines(run);
    EXPECT_TRUE(run.empty());
    float before = -1.0f;
    float after = -1.0f;
    shape->GetPreSplitLengths(run, before, after);
    EXPECT_EQ(before, 0.0f);
    EXPECT_EQ(after, 0.0f);
}

TEST(Shape2DPickedLineTest, PickTargetIsTheShapeOrItsParent)
{
    auto parent = MakeSharedObject<Transformer2D>();
    const auto shape = MakePickSquare();
    shape->SetParent(parent);
    bool hasSelection = true;
    EXPECT_EQ(shape->GetPickTarget(hasSelection), parent) << "nothing picked, nothing selected";
    EXPECT_TRUE(hasSelection) << "left alone when nothing is picked";

    shape->GetLineList()[1]->Select();
    hasSelection = false;
    EXPECT_EQ(shape->GetPickTarget(hasSelection).get(), static_cast<Transformer*>(shape.get()));
    EXPECT_FALSE(hasSelection);

    shape->SetPickedLine(shape->GetLineList()[0]);
    EXPECT_EQ(shape->GetPickTarget(hasSelection), parent) << "a pick acts on the parent";
    EXPECT_TRUE(hasSelection);
}

} // namespace
} // namespace Tessaro
