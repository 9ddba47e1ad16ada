#include "scenegraph/cloth/basegeometry/line.h"

#include "linetestsupport.h"
#include "scenegraph/cloth/shape2d/displaystate2d.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "linegltestsupport.h"

#include <GL/glew.h>

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;

// A display state whose five line styles are told apart by width and by the
// red channel (0.1 .. 0.5), with distinct theme entries.
DisplayState2D LineStyleTestState(std::int32_t mode)
{
    DisplayState2D state;
    for (std::size_t i = 0; i < DisplayStatePointLine::kStyleCount; ++i) {
        state.lineLook.sizes[i] = static_cast<float>(i + 1);
        state.lineLook.colors[i] = {0.1f * static_cast<float>(i + 1), 0.0f, 0.0f};
    }
    state.editorMode = mode;
    state.lineTheme.seamTapeLineColor = {0.0f, 0.2f, 0.0f, 0.5f};
    state.lineTheme.seamTapeLineThickness = 7.0f;
    state.lineTheme.seamTapeSelectedColor = {0.0f, 0.4f, 0.0f, 0.6f};
    state.lineTheme.seamTapeSelectedThickness = 8.0f;
    state.lineTheme.symmetricSelectedColor = {0.0f, 0.0f, 0.2f, 1.0f};
    state.lineTheme.rubberBandColor = {0.0f, 0.0f, 0.4f, 1.0f};
    state.lineTheme.rotationAxisColor = {0.0f, 0.0f, 0.6f, 1.0f};
    state.lineTheme.rotateSelectLineWidth = 9.0f;
    return state;
}

struct LineStyleCase
{
    const char* what;
    std::int32_t mode;
    LineStyleState line;
    std::uint64_t showFlags;
    float width;
    DisplayColor4 color;
    bool stipple;
    bool requestStipple;
};

LineStyleState LineStyleWith(void (*edit)(LineStyleState&))
{
    LineStyleState state;
    edit(state);
    return state;
}

TEST(LineStyle, ChoosesTheFirstRuleThatApplies)
{
    const DisplayColor4 normal {0.1f, 0, 0, 1};
    const DisplayColor4 selected {0.2f, 0, 0, 1};
    const DisplayColor4 flagged {0.3f, 0, 0, 1};
    const DisplayColor4 flaggedSelected {0.4f, 0, 0, 1};
    const DisplayColor4 locked {0.5f, 0, 0, 1};
    const std::vector<LineStyleCase> cases = {
        {"taping mode: taped, selected and locked", 45,
         LineStyleWith([](LineStyleState& s) { s.seamTaping = s.selected = s.locked = true; }), 0, 8.0f,
         {0.0f, 0.4f, 0.0f, 0.6f}, false, true},
        {"taping mode: taped with flag C", 45,
         LineStyleWith([](LineStyleState& s) { s.seamTaping = s.flagC = true; }), 0, 8.0f,
         {0.0f, 0.4f, 0.0f, 0.6f}, false, false},
        {"taping mode: taped", 45, LineStyleWith([](LineStyleState& s) { s.seamTaping = true; }), 0, 7.0f,
         {0.0f, 0.2f, 0.0f, 0.5f}, false, false},
        {"taping mode: locked is no rule", 45, LineStyleWith([](LineStyleState& s) { s.locked = true; }), 0,
         1.0f, normal, false, true},
        {"taping mode: selected control point", 45,
         LineStyleWith([](LineStyleState& s) { s.hasSelectedControlPoint = true; }), 0, 2.0f, selected, false,
         false},
        {"locked and selected", 0, LineStyleWith([](LineStyleState& s) { s.locked = s.selected = true; }), 0, 5.0f,
         locked, false, false},
        {"locked with stipple", 0, LineStyleWith([](LineStyleState& s) { s.locked = true; }), 0, 5.0f, locked, true,
         true},
        {"not editable", 0, LineStyleWith([](LineStyleState& s) { s.editable = false; }), 0, 5.0f, locked, true,
         true},
        {"flag C and selected", 0, LineStyleWith([](LineStyleState& s) { s.flagC = s.selected = true; }), 0, 4.0f,
         flaggedSelected, false, false},
        {"flag C and selected in mode 65 falls through", 65,
         LineStyleWith([](LineStyleState& s) { s.flagC = s.selected = true; }), 0, 3.0f, flagged, false, false},
        {"rotation axis before flag C", 0, LineStyleWith([](LineStyleState& s) { s.rotationAxis = s.flagC = true; }),
         0, 9.0f, {0.0f, 0.0f, 0.6f, 1.0f}, false, false},
        {"selected", 0, LineStyleWith([](LineStyleState& s) { s.selected = true; }), 0, 2.0f, selected, false,
         false},
        {"selected control point", 0, LineStyleWith([](LineStyleState& s) { s.hasSelectedControlPoint = true; }), 0,
         2.0f, selected, false, false},
        {"selected control point of an interpolating line", 0,
         LineStyleWith([](LineStyleState& s) { s.hasSelectedControlPoint = s.interpolating = true; }), 0, 1.0f,
         normal, false, false},
        {"selected bound Bezier handle goes on to the linked look", 0,
         LineStyleWith([](LineStyleState& s) {
             s.hasSelectedControlPoint = s.selectedBoundBezierHandle = s.linkedControlPointSelected = true;
         }),
         0, 4.0f, {0.0f, 0.0f, 0.2f, 1.0f}, false, false},
        {"partner selected", 0, LineStyleWith([](LineStyleState& s) { s.selectedWithLinks = true; }), 0, 4.0f,
         {0.0f, 0.0f, 0.2f, 1.0f}, false, false},
        {"rubber band", 0, LineStyleWith([](LineStyleState& s) { s.rubberBand = true; }), 0, 4.0f,
         {0.0f, 0.0f, 0.4f, 1.0f}, false, false},
        {"rubber band hidden by show flag 5", 0, LineStyleWith([](LineStyleState& s) { s.rubberBand = true; }),
         std::uint64_t {1} << 5, 1.0f, normal, false, false},
        {"plain", 0, LineStyleState {}, 0, 1.0f, normal, false, true},
    };
    for (const LineStyleCase& c : cases) {
        DisplayState2D state = LineStyleTestState(c.mode);
        state.showFlags = c.showFlags;
        const LineDrawingStyle style = Line::ChooseDrawingStyle(c.line, state, c.requestStipple);
        EXPECT_FLOAT_EQ(c.width, style.width) << c.what;
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(c.color[k], style.color[k]) << c.what << " component " << k;
        }
        EXPECT_EQ(c.stipple, style.stipple) << c.what;
    }
}

TEST(LineStyle, PalesUnselectableLinesUnderEditorShowFlag28)
{
    DisplayState2D state = LineStyleTestState(0);
    state.lineLook.colors[DisplayStatePointLine::kNormal] = {1.0f, 0.0f, 0.0f};
    state.editorShowFlags = std::uint64_t {1} << 28;
    LineStyleState line;
    line.selectable = false;
    const LineDrawingStyle pale = Line::ChooseDrawingStyle(line, state, false);
    EXPECT_EQ((DisplayColor4 {1.0f, 0.5f, 0.5f, 1.0f}), pale.color);

    line.selectable = true;
    EXPECT_EQ((DisplayColor4 {1.0f, 0.0f, 0.0f, 1.0f}), Line::ChooseDrawingStyle(line, state, false).color);
    // The view's own flag 28 is not the editor's.
    line.selectable = false;
    state.editorShowFlags = 0;
    state.showFlags = std::uint64_t {1} << 28;
    EXPECT_EQ((DisplayColor4 {1.0f, 0.0f, 0.0f, 1.0f}), Line::ChooseDrawingStyle(line, state, false).color);
}

TEST(LineStyle, StateOfALineHonoursShapesThatIgnoreLocks)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
    line->SetLocked(true);
    line->SetStateFlag1();
    const auto shape = MakeSharedObject<Shape2D>();
    shape->SetElementType(31);
    line->SetParent(shape);

    DisplayState2D state;
    state.editorMode = 22;
    EXPECT_FALSE(line->GetDrawingStyleState(state).locked);
    state.editorMode = 59;
    EXPECT_FALSE(line->GetDrawingStyleState(state).locked);
    state.editorMode = 0;
    const LineStyleState plain = line->GetDrawingStyleState(state);
    EXPECT_TRUE(plain.locked);
    EXPECT_TRUE(plain.flagC);
    shape->SetElementType(30);
    state.editorMode = 22;
    EXPECT_TRUE(line->GetDrawingStyleState(state).locked);
}

TEST(LineStyle, StateOfALineSeesItsPartner)
{
    const auto a = MakeLine(Vec2(0, 0), Vec2(10, 0), {Vec2(5, 3)}, 2);
    const auto b = MakeLine(Vec2(0, 0), Vec2(-10, 0), {Vec2(-5, 3)}, 2);
    a->Symmetry::LinkSymmetricPartner(b);
    const DisplayState2D state;
    EXPECT_FALSE(b->GetDrawingStyleState(state).selectedWithLinks);
    a->SelectLineOnly();
    EXPECT_TRUE(b->GetDrawingStyleState(state).selectedWithLinks);
    EXPECT_FALSE(b->GetDrawingStyleState(state).linkedControlPointSelected);
    a->GetControlPoint(0)->Select();
    ASSERT_TRUE(a->HasSelectedControlPoint());
    EXPECT_TRUE(b->GetDrawingStyleState(state).linkedControlPointSelected);
    EXPECT_FALSE(a->GetDrawingStyleState(state).linkedControlPointSelected);
}

TEST(LineStyle, SmallServices)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
    line->GetMeshPointIndices() = {7, 3, 9, 3};
    line->GetMeshEdgeFlags() = {false, false, false, false};
    LineMeshEdgeSet edges;
    line->CollectMeshEdges(edges);
    EXPECT_TRUE(edges.empty());
    // Edges 7-3 and 3-9 flagged; 9-3 repeats 3-9.
    line->GetMeshEdgeFlags() = {false, true, true, true};
    line->CollectMeshEdges(edges);
    EXPECT_EQ((LineMeshEdgeSet {{3, 7}, {3, 9}}), edges);
    // A flag list shorter than the points leaves the rest out.
    line->GetMeshEdgeFlags() = {false, true};
    LineMeshEdgeSet shortEdges;
    line->CollectMeshEdges(shortEdges);
    EXPECT_EQ((LineMeshEdgeSet {{3, 7}}), shortEdges);

    line->GetRangeRecords() = {{10, 1, 0, 1}, {20, 2, 1, 2}};
    std::vector<std::pair<std::int32_t, std::int32_t>> values;
    line->CollectRangeValues(0.5f, 1.0005f, values);
    EXPECT_EQ((std::vector<std::pair<std::int32_t, std::int32_t>> {{1, 10}}), values);
    values.clear();
    line->CollectRangeValues(0.5f, 1.5f, values);
    EXPECT_EQ((std::vector<std::pair<std::int32_t, std::int32_t>> {{1, 10}, {2, 20}}), values);

    Vec2 h1;
    Vec2 h2;
    Line::ComputeRoundCornerHandles(Vec2(3, 0), Vec2(0, 3), Vec2(0, 0), h1, h2);
    EXPECT_NEAR(1.0f, h1.x, 1e-6f);
    EXPECT_NEAR(0.0f, h1.y, 1e-6f);
    EXPECT_NEAR(0.0f, h2.x, 1e-6f);
    EXPECT_NEAR(1.0f, h2.y, 1e-6f);
}

TEST(LineStyle, ClearsControlPointsOfTheLinkedGroupAndTakesPartnerEnds)
{
    const auto a = MakeLine(Vec2(0, 0), Vec2(10, 0), {Vec2(5, 3)}, 2);
    const auto b = MakeLine(Vec2(0, 0), Vec2(-10, 0), {Vec2(-5, 3)}, 2);
    a->Symmetry::LinkSymmetricPartner(b);
    a->ClearLinkedControlPoints();
    EXPECT_EQ(0u, a->GetRawControlPointCount());
    EXPECT_EQ(0u, b->GetRawControlPointCount());

    const auto partnerStart = LineTestSupport::MakePoint(Vec2(1, 1));
    a->GetStartPoint()->Symmetry::LinkSymmetricPartner(partnerStart);
    const auto end = a->GetEndPoint();
    a->ReplaceEndPointsWithPartners();
    EXPECT_EQ(partnerStart, a->GetStartPoint());
    EXPECT_EQ(end, a->GetEndPoint());
}

// Reads pixels back: the style really reaches GL.
class LineStyleGL : public ::Tessaro::Test::LineGLTest
{
protected:
    static constexpr int kSize = 32;

    LineStyleGL()
        : LineGLTest(kSize)
    {
    }

    // The pixels of row y.
    static std::vector<unsigned char> Row(int y)
    {
        glFinish();
        std::vector<unsigned char> pixels(kSize * 4);
        glReadPixels(0, y, kSize, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

};

TEST_F(LineStyleGL, PaleUnselectableLineAndStippledLockedLine)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(kSize, 0));
    line->SetSelectable(false);
    DisplayState2D state;
    state.lineLook.colors[DisplayStatePointLine::kNormal] = {1.0f, 0.0f, 0.0f};
    state.editorShowFlags = std::uint64_t {1} << 28;

    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    line->ApplyDrawingStyle(state, false);
    glBegin(GL_LINES);
    glVertex2f(0.0f, 8.5f);
    glVertex2f(static_cast<float>(kSize), 8.5f);
    glEnd();
    glPopAttrib();
    const std::vector<unsigned char> pale = Row(8);
    EXPECT_EQ(255, pale[16 * 4]);
    EXPECT_NEAR(128, pale[16 * 4 + 1], 1);
    EXPECT_NEAR(128, pale[16 * 4 + 2], 1);
    EXPECT_EQ(255, pale[16 * 4 + 3]);

    // Locked with stipple: dashes of two pixels, every pixel drawn or not.
    line->SetLocked(true);
    state.lineLook.colors[DisplayStatePointLine::kLocked] = {0.0f, 1.0f, 0.0f};
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_ENABLE_BIT);
    line->ApplyDrawingStyle(state, true);
    glBegin(GL_LINES);
    glVertex2f(0.0f, 20.5f);
    glVertex2f(static_cast<float>(kSize), 20.5f);
    glEnd();
    glPopAttrib();
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    const std::vector<unsigned char> dashed = Row(20);
    int lit = 0;
    for (int x = 0; x < kSize; ++x) {
        lit += dashed[x * 4 + 1] > 0 ? 1 : 0;
    }
    EXPECT_GT(lit, kSize / 4);
    EXPECT_LT(lit, kSize * 3 / 4);
}

} // namespace
} // namespace Tessaro
