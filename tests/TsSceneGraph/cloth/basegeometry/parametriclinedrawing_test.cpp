#include "parametriclinetestsupport.h"
#include "linegltestsupport.h"

#include <GL/glew.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Tessaro {
namespace {

using Piece = ParametricLine::StrokePiece;
using Test::MakeParametricLineTestPattern;
using Test::ParametricLineTestProbe;

std::shared_ptr<ParametricLineTestProbe> MakeDrawingTestSection(
    const std::shared_ptr<Shape2D>& shape, std::size_t ls, float rs, std::size_t le, float re, bool forward)
{
    auto section = MakeSharedObject<ParametricLineTestProbe>();
    section->Place(shape, shape->GetLineList()[ls], rs, shape->GetLineList()[le], re, forward);
    return section;
}

void ExpectDrawingPieces(const std::vector<Piece>& expected, const std::vector<Piece>& actual, const char* what)
{
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].line, actual[i].line) << what << " piece " << i;
        EXPECT_FLOAT_EQ(expected[i].from, actual[i].from) << what << " piece " << i;
        EXPECT_FLOAT_EQ(expected[i].to, actual[i].to) << what << " piece " << i;
    }
}

TEST(ParametricLineDrawing, StrokeWalksInTheDirectionOfTravel)
{
    struct Case
    {
        const char* what;
        std::uint32_t start;
        float rs;
        std::uint32_t end;
        float re;
        bool forward;
        bool loop;
        std::vector<Piece> expected;
    };
    const std::vector<Case> cases = {
        {"backward across the first line", 2, 0.3f, 0, 0.6f, false, false,
            {{2, 0.3f, 0.0f}, {1, 1.0f, 0.0f}, {0, 1.0f, 0.6f}}},
        {"forward across the last line", 3, 0.5f, 1, 0.25f, true, false,
            {{3, 0.5f, 1.0f}, {0, 0.0f, 1.0f}, {1, 0.0f, 0.25f}}},
        {"forward inside one line", 1, 0.2f, 1, 0.7f, true, false, {{1, 0.2f, 0.7f}}},
        {"backward inside one line", 1, 0.7f, 1, 0.2f, false, false, {{1, 0.7f, 0.2f}}},
        // The end lies behind the start on the same line: once round.
        {"forward round to its own line", 1, 0.7f, 1, 0.2f, true, false,
            {{1, 0.7f, 1.0f}, {2, 0.0f, 1.0f}, {3, 0.0f, 1.0f}, {0, 0.0f, 1.0f}, {1, 0.0f, 0.2f}}},
        {"a loop is every line whole", 2, 0.5f, 2, 0.5f, true, true,
            {{0, 0.0f, 1.0f}, {1, 0.0f, 1.0f}, {2, 0.0f, 1.0f}, {3, 0.0f, 1.0f}}},
        {"a start outside the outline", 4, 0.0f, 0, 1.0f, true, false, {}},
    };
    for (const Case& c : cases) {
        ExpectDrawingPieces(
            c.expected, ParametricLine::PlanStroke(4, c.start, c.rs, c.end, c.re, c.forward, c.loop), c.what);
    }
}

TEST(ParametricLineDrawing, StrokePiecesFollowTheShape)
{
    const auto pattern = MakeParametricLineTestPattern();
    ExpectDrawingPieces({{2, 0.3f, 0.0f}, {1, 1.0f, 0.0f}, {0, 1.0f, 0.6f}},
        MakeDrawingTestSection(pattern, 2, 0.3f, 0, 0.6f, false)->GetStrokePieces(), "backward section");

    // A line that lost its end line is invalid and draws no stroke.
    auto broken = MakeDrawingTestSection(pattern, 2, 0.3f, 0, 0.6f, false);
    broken->Place(pattern, pattern->GetLineList()[2], 0.3f, nullptr, 0.6f, false);
    EXPECT_TRUE(broken->GetStrokePieces().empty());
}

TEST(ParametricLineDrawing, SeamTickCrossesAFifthOfTheWayAndFollowsTheViewScale)
{
    const auto pattern = MakeParametricLineTestPattern();
    // Half the square from (0, 0): a fifth of its 20 units lies at (4, 0).
    const auto section = MakeDrawingTestSection(pattern, 0, 0.0f, 1, 1.0f, true);
    for (const float viewScale : {100.0f, 25.0f}) {
        Vec2 from;
        Vec2 to;
        ASSERT_TRUE(section->GetSeamLineTick(viewScale, from, to)) << viewScale;
        EXPECT_NEAR((from.x + to.x) * 0.5f, 4.0f, 1e-4f) << viewScale;
        EXPECT_NEAR((from.y + to.y) * 0.5f, 0.0f, 1e-4f) << viewScale;
        EXPECT_NEAR(from.x, to.x, 1e-4f) << "across the line";
        EXPECT_NEAR(std::fabs(from.y - to.y), 2.0f * viewScale / 50.0f, 1e-4f) << viewScale;
    }
    Vec2 from;
    Vec2 to;
    auto broken = MakeDrawingTestSection(pattern, 0, 0.0f, 1, 1.0f, true);
    broken->Place(pattern, pattern->GetLineList()[0], 0.0f, nullptr, 1.0f, true);
    EXPECT_FALSE(broken->GetSeamLineTick(100.0f, from, to)) << "an invalid line has no tick";
}

TEST(ParametricLineDrawing, HitTestAndRectangle)
{
    // Square of side 10: the section runs from (4, 0) on line 0 to (10, 6)
    // on line 1.
    const auto pattern = MakeParametricLineTestPattern();
    const auto section = MakeDrawingTestSection(pattern, 0, 0.4f, 1, 0.6f, true);
    struct Case
    {
        const char* what;
        Vec2 point;
        float listParam;
        float radius;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {"near the start", Vec2(4.5f, 0.0f), 0.9f, 1.0f, 1},
        {"near the end", Vec2(10.0f, 5.5f), 0.9f, 1.0f, 2},
        {"a radius over both ends picks the start", Vec2(7.0f, 3.0f), 0.3f, 20.0f, 1},
        {"on the section away from the ends", Vec2(10.0f, 2.0f), 0.3f, 1.0f, 3},
        {"off the section", Vec2(0.0f, 5.0f), 0.9f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, section->HitTest(c.point, c.listParam, c.radius, false)) << c.what;
    }

    EXPECT_TRUE(section->IsInsideRect(Vec2(3.0f, -1.0f), Vec2(11.0f, 7.0f)));
    EXPECT_FALSE(section->IsInsideRect(Vec2(3.0f, -1.0f), Vec2(11.0f, 5.0f))) << "only the start inside";
    auto orphan = MakeSharedObject<ParametricLineTestProbe>();
    EXPECT_FALSE(orphan->IsInsideRect(Vec2(-100.0f, -100.0f), Vec2(100.0f, 100.0f)));
}

TEST(ParametricLineDrawing, ArrowheadsPointOutOfTheSectionAlongTheOutline)
{
    const auto pattern = MakeParametricLineTestPattern();
    // From (10, 4) on line 1 forward round the corner (10, 10) to (6, 10).
    const auto section = MakeDrawingTestSection(pattern, 1, 0.4f, 2, 0.4f, true);
    const Vec2 endBase = section->GetArrowBase(Mat3(), true);
    EXPECT_NEAR(6.5f, endBase.x, 1e-4f);
    EXPECT_NEAR(10.0f, endBase.y, 1e-4f);
    const Vec2 startBase = section->GetArrowBase(Mat3(), false);
    EXPECT_NEAR(10.0f, startBase.x, 1e-4f);
    EXPECT_NEAR(4.5f, startBase.y, 1e-4f);
}

TEST(ParametricLineDrawing, SeamLineStyleByKindAndState)
{
    ParametricLine::SeamLineTheme theme;
    theme.ghostSeamLineWidth = 3.0f;
    theme.blockBoxSeamOutlineWidth = 5.0f;
    theme.blockBoxSeamOutlineWidthIn = 1.5f;
    theme.warningColour = Vec3(1, 0, 0);
    theme.mToNMColour = Vec3(0, 1, 0);
    theme.blockBoxSeamOutlineColour = Vec3(0, 0, 1);
    theme.blockBoxSeamOutlineColourIn = Vec3(0, 0, 0.5f);
    theme.blockBoxSeamColour = Vec3(0.5f, 0, 0);
    theme.symmetricSelectedColour = Vec3(1, 1, 0);
    theme.ghostSeamLineColour = Vec3(0, 1, 1);
    const Vec3 own(0.25f, 0.5f, 0.75f);
    const Vec3 grey(182, 182, 182);
    const Vec3 defaultPoint(0.1f, 0.5f, 0.7f);

    struct Case
    {
        const char* what;
        std::uint32_t kind;
        std::int32_t selectState;
        bool linked;
        bool marked;
        bool useOwn;
        bool warning;
        bool onBlock;
        float alpha;
        float width;
        Vec3 line;
        Vec3 point;
        float startSize;
        float endSize;
        bool drawEnds;
    };
    const std::vector<Case> cases = {
        {"kind 0 plain", 0, 0, false, false, false, false, false, 0.6f, 2.0f, grey, defaultPoint, 6, 6, true},
        {"kind 0 in its own colour", 0, 0, false, false, true, false, false, 0.6f, 2.0f, own, defaultPoint, 6, 6,
            true},
        {"kind 1 unselected has no end points", 1, 0, false, false, true, false, false, 1.0f, 3.0f,
            theme.ghostSeamLineColour, defaultPoint, 0, 0, true},
        {"kind 1 picked as a whole still has none", 1, 3, false, false, true, false, false, 1.0f, 3.0f,
            theme.ghostSeamLineColour, defaultPoint, 0, 0, true},
        {"end picked", 0, 2, false, false, false, false, false, 0.6f, 4.0f, grey, defaultPoint, 6, 8, true},
        {"linked group selected", 12, 0, true, false, true, false, false, 1.0f, 4.0f, theme.symmetricSelectedColour,
            defaultPoint, 8, 8, true},
        {"a marked seam line warns", 5, 0, false, true, false, false, false, 1.0f, 3.0f, theme.warningColour,
            defaultPoint, 6, 6, true},
        {"an unmarked one of kind 5", 5, 0, false, false, false, false, false, 1.0f, 3.0f, theme.mToNMColour,
            defaultPoint, 6, 6, true},
        {"warning", 1, 0, false, false, false, true, false, 1.0f, 8.0f, theme.warningColour, defaultPoint, 0, 0,
            true},
        {"block outline", 16, 0, false, false, false, false, true, 1.0f, 5.0f, theme.blockBoxSeamOutlineColour,
            theme.blockBoxSeamColour, 6, 6, false},
    };
    for (const Case& c : cases) {
        ParametricLine::SeamLineState state;
        state.selectState = c.selectState;
        state.linkedGroupSelected = c.linked;
        state.markedSeamLine = c.marked;
        state.useOwnColour = c.useOwn;
        state.warning = c.warning;
        state.onPatternBlock = c.onBlock;
        state.ownColour = own;
        const ParametricLine::SeamLineStyle style = ParametricLine::GetSeamLineStyle(c.kind, state, theme);
        EXPECT_FLOAT_EQ(c.alpha, style.alpha) << c.what;
        EXPECT_FLOAT_EQ(c.width, style.lineWidth) << c.what;
        EXPECT_EQ(c.line, style.lineColour) << c.what;
        EXPECT_EQ(c.point, style.pointColour) << c.what;
        EXPECT_FLOAT_EQ(c.startSize, style.startPointSize) << c.what;
        EXPECT_FLOAT_EQ(c.endSize, style.endPointSize) << c.what;
        EXPECT_EQ(c.drawEnds, style.drawEnds) << c.what;
        EXPECT_EQ(c.kind == 16, style.inner) << c.what;
    }
    ParametricLine::SeamLineState state;
    const ParametricLine::SeamLineStyle block = ParametricLine::GetSeamLineStyle(16, state, theme);
    EXPECT_FLOAT_EQ(1.5f, block.innerWidth);
    EXPECT_EQ(theme.blockBoxSeamOutlineColourIn, block.innerColour);
}

// The stroke read back from the framebuffer: a square pattern of side 40
// with its corners on pixel centres.
class ParametricLineDrawingGL : public Test::LineGLTest
{
protected:
    static constexpr int kSize = 64;

    ParametricLineDrawingGL()
        : LineGLTest(kSize)
    {
    }

    // Made before the GL context and released after it.
    std::shared_ptr<Pattern> pattern = ::Tessaro::Test::MakeOutlineTestShape<Pattern>(
        {{10.5f, 10.5f}, {50.5f, 10.5f}, {50.5f, 50.5f}, {10.5f, 50.5f}}, true);
};

TEST_F(ParametricLineDrawingGL, BackwardSectionAndItsEndPoints)
{
    // Line 2 from 0.3 (38.5, 50.5) back to its start, line 1 whole, line 0
    // from its end back to 0.6 (34.5, 10.5).
    const auto section = MakeDrawingTestSection(pattern, 2, 0.3f, 0, 0.6f, false);
    GLint depth = 0;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
    GLint matrices = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &matrices);

    section->DrawStroke2D(5.0f, 5.0f, Vec3(0.0f, 0.0f, 1.0f), Vec3(0.0f, 1.0f, 0.0f), 1.0f, Vec3(1.0f, 0.0f, 0.0f),
        1.0f, true, true);
    const std::vector<unsigned char> pixels = Pixels();
    struct Probe
    {
        const char* what;
        int x;
        int y;
        int channel;
        int value;
    };
    const std::vector<Probe> probes = {
        {"line 2 inside the section", 45, 50, 0, 255},
        {"line 2 beyond the start", 25, 50, 0, 0},
        {"line 1 whole", 50, 30, 0, 255},
        {"line 0 inside the section", 44, 10, 0, 255},
        {"line 0 beyond the end", 20, 10, 0, 0},
        {"line 3 is not drawn", 10, 30, 0, 0},
        {"the start point", 38, 52, 2, 255},
        {"the end point", 34, 12, 1, 255},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(p.value, At(pixels, p.x, p.y, p.channel)) << p.what;
    }

    // An invalid line with a live start line shows its start point alone.
    glClear(GL_COLOR_BUFFER_BIT);
    section->Place(pattern, pattern->GetLineList()[2], 0.3f, nullptr, 0.6f, false);
    section->DrawStroke2D(5.0f, 5.0f, Vec3(0.0f, 0.0f, 1.0f), Vec3(0.0f, 1.0f, 0.0f), 1.0f, Vec3(1.0f, 0.0f, 0.0f),
        1.0f, true, true);
    const std::vector<unsigned char> alone = Pixels();
    EXPECT_EQ(255, At(alone, 38, 52, 2));
    EXPECT_EQ(0, At(alone, 45, 50, 0));

    GLint after = 0;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &after);
    EXPECT_EQ(depth, after);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(matrices, after);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

} // namespace
} // namespace Tessaro
