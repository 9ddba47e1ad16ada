#include "scenegraph/cloth/basegeometry/line.h"

#include "linegltestsupport.h"
#include "linetestsupport.h"

#include <GL/glew.h>

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;
using LineTestSupport::MakePoint;
using LineTestSupport::QuarterCircleBezier;

std::shared_ptr<Line> LineRenderQuarterCircle()
{
    const std::vector<Vec2> bezier = QuarterCircleBezier(10.0f);
    return MakeLine(bezier[0], bezier[3], {bezier[1], bezier[2]}, 3);
}

// Every theme colour told apart by its first channel.
Line::HandleTheme LineRenderTheme()
{
    Line::HandleTheme theme;
    theme.selected = {0.1f, 0.0f, 0.0f, 1.0f};
    theme.selecting = {0.2f, 0.0f, 0.0f, 1.0f};
    theme.symmetricSelected = {0.3f, 0.0f, 0.0f, 1.0f};
    theme.curveOutline = {0.4f, 0.0f, 0.0f, 1.0f};
    return theme;
}

TEST(LineRender2D, CurveSplitStripsAtTheEndsAndInside)
{
    const auto line = LineRenderQuarterCircle();
    const std::vector<std::shared_ptr<Point>>& samples = line->GetCurvePoints();
    const std::size_t n = samples.size();
    ASSERT_GE(n, 4u);

    // At 0 the before strip holds the start position alone; the after strip
    // is the curve less its first sample.
    std::vector<Vec2> before;
    std::vector<Vec2> after;
    line->GetCurveSplitStrips(Mat3(), 0.0f, before, after);
    ASSERT_EQ(1u, before.size());
    EXPECT_NEAR(10.0f, before[0].x, 1e-4f);
    ASSERT_EQ(n - 1, after.size());
    EXPECT_EQ(samples[1]->GetLocalPosition().x, after.front().x);

    // At 1 the after strip is empty and the before strip ends at the end.
    before.clear();
    after.clear();
    line->GetCurveSplitStrips(Mat3(), 1.0f, before, after);
    EXPECT_TRUE(after.empty());
    ASSERT_EQ(n, before.size());
    EXPECT_NEAR(0.0f, before.back().x, 1e-4f);
    EXPECT_NEAR(10.0f, before.back().y, 1e-4f);

    // Inside, every sample lands on one side and the split position closes
    // the before strip; the matrix maps all of them.
    Mat3 shift;
    shift[6] = 100.0f;
    before.clear();
    after.clear();
    line->GetCurveSplitStrips(shift, 0.5f, before, after);
    EXPECT_EQ(n + 1, before.size() + after.size());
    const Vec2 middle = line->GetPosition(0.5f);
    EXPECT_NEAR(middle.x + 100.0f, before.back().x, 1e-4f);
    EXPECT_NEAR(middle.y, before.back().y, 1e-4f);
    for (const Vec2& p : after) {
        EXPECT_GE(p.x, 100.0f);
    }
}

TEST(LineRender2D, SplitColoursFollowTheSwapFlag)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(1, 0));
    const Line::HandleTheme theme = LineRenderTheme();
    DisplayColor4 before;
    DisplayColor4 after;
    line->GetSplitColors(theme, before, after);
    EXPECT_EQ(theme.selecting, before);
    EXPECT_EQ(theme.selected, after);
    line->SetSplitColorSwapped(true);
    line->GetSplitColors(theme, before, after);
    EXPECT_EQ(theme.selected, before);
    EXPECT_EQ(theme.selecting, after);
}

TEST(LineRender2D, PolylineIsTheCurveOrTheChord)
{
    const auto curve = LineRenderQuarterCircle();
    std::vector<Vec2> vertices;
    curve->GetPolylineVertices(vertices);
    EXPECT_EQ(curve->GetCurvePoints().size(), vertices.size());

    // A curve kind with a single sample is drawn as its chord.
    const auto single = MakeLine(Vec2(0, 0), Vec2(5, 0), {Vec2(2, 1)}, 2);
    single->GetCurvePoints().resize(1);
    vertices.clear();
    single->GetPolylineVertices(vertices);
    ASSERT_EQ(2u, vertices.size());
    EXPECT_EQ(5.0f, vertices[1].x);

    // A size beyond a point's stored sizes takes its last size position.
    const auto graded = MakeLine(Vec2(0, 0), Vec2(5, 0));
    graded->GetStartPoint()->Initialize(Vec2(0, 0), false, 0, std::vector<Vec2> {Vec2(1, 1), Vec2(2, 2)});
    vertices.clear();
    graded->GetPolylineVerticesForSize(7, vertices);
    ASSERT_EQ(2u, vertices.size());
    EXPECT_EQ(2.0f, vertices[0].x);
}

TEST(LineRender2D, HandleChoiceByKindStateAndFlags)
{
    const Line::HandleTheme theme = LineRenderTheme();
    const auto flags = [](const std::vector<int>& on) {
        DisplayState2D state;
        for (const int i : on) {
            state.showFlags |= std::uint64_t {1} << i;
        }
        return state;
    };
    struct Case
    {
        const char* name;
        std::uint32_t kind;
        std::vector<int> flags;
        // First channels of the chosen colours, in drawing order.
        std::vector<float> expected;
    };
    // Control point 0 is selected, control point 1 highlighted.
    const std::vector<Case> cases = {
        {"straight draws nothing", 0, {3, 4, 11}, {}},
        {"interpolating, all shown", 2, {3}, {0.1f, 0.4f}},
        {"interpolating, all shown, then the selected and highlighted", 2, {3, 4}, {0.1f, 0.4f, 0.1f, 0.1f}},
        {"interpolating, selected only: no handle kind", 2, {11, 4}, {}},
        {"further kind in outline colour", 4, {3}, {0.4f, 0.4f}},
        {"bezier: the highlighted unselected handle", 3, {3, 4}, {0.2f}},
        {"bezier with selected-only flags", 3, {11, 4}, {0.2f}},
        {"bezier without flag 4", 3, {3, 11}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto line = c.kind == 0 ? MakeLine(Vec2(0, 0), Vec2(9, 0))
                                      : MakeLine(Vec2(0, 0), Vec2(9, 0), {Vec2(3, 1), Vec2(6, 1)}, c.kind);
        if (c.kind != 0) {
            line->GetControlPointList()[0]->TsData::Select();
            line->GetControlPointList()[1]->SetSelecting();
        }
        std::vector<Line::HandleMark> marks;
        line->ChooseControlPointHandles(flags(c.flags), theme, marks);
        std::vector<float> got;
        for (const Line::HandleMark& mark : marks) {
            got.push_back(mark.color[0]);
        }
        EXPECT_EQ(c.expected, got);
    }
}

class LineRender2DGL : public ::Tessaro::Test::LineGLTest
{
protected:
    static constexpr int kSize = 64;

    LineRender2DGL()
        : LineGLTest(kSize)
    {
    }

};

TEST_F(LineRender2DGL, SplitDrawingPaintsEachPartInItsColour)
{
    Line::HandleTheme theme;
    theme.selecting = {1.0f, 0.0f, 0.0f, 1.0f};
    theme.selected = {0.0f, 1.0f, 0.0f, 1.0f};
    const auto line = MakeLine(Vec2(4.0f, 10.5f), Vec2(60.0f, 10.5f));
    line->RenderSplitByParam(Mat3(), 0.5f, theme);
    line->SetSplitColorSwapped(true);
    Mat3 up;
    up[7] = 30.0f;
    line->RenderSplitByParam(up, 0.5f, theme);
    const std::vector<unsigned char> pixels = Pixels();
    // Before the middle red, after it green; swapped above.
    EXPECT_EQ(255, At(pixels, 20, 10, 0));
    EXPECT_EQ(0, At(pixels, 20, 10, 1));
    EXPECT_EQ(255, At(pixels, 45, 10, 1));
    EXPECT_EQ(0, At(pixels, 45, 10, 0));
    EXPECT_EQ(255, At(pixels, 20, 40, 1));
    EXPECT_EQ(255, At(pixels, 45, 40, 0));
    EXPECT_EQ(0, At(pixels, 20, 25, 0));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

} // namespace
} // namespace Tessaro
