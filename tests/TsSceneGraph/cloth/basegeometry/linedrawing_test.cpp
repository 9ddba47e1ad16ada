#include "scenegraph/cloth/basegeometry/line.h"

#include "linetestsupport.h"
#include "linegltestsupport.h"

#include <GL/glew.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;
using LineTestSupport::QuarterCircleBezier;

Mat3 LineDrawingShift(float x, float y)
{
    Mat3 m;
    m[6] = x;
    m[7] = y;
    return m;
}

std::shared_ptr<Line> LineDrawingQuarterCircle(float r)
{
    const std::vector<Vec2> bezier = QuarterCircleBezier(r);
    return MakeLine(bezier[0], bezier[3], {bezier[1], bezier[2]}, 3);
}

TEST(LineDrawing, BetweenParamsWalksTheSameStretchBothWays)
{
    const auto line = LineDrawingQuarterCircle(10.0f);
    ASSERT_TRUE(line->IsCurved());
    std::vector<Vec2> forward;
    std::vector<Vec2> backward;
    line->GetBetweenParamsVertices(0.2f, 0.7f, forward);
    line->GetBetweenParamsVertices(0.7f, 0.2f, backward);
    ASSERT_GE(forward.size(), 4u);
    ASSERT_EQ(forward.size() % 2, 0u);
    ASSERT_EQ(forward.size(), backward.size());
    // The same pairs, in reverse order, each pair reversed.
    for (std::size_t k = 0; k < forward.size(); ++k) {
        const Vec2& f = forward[k];
        const Vec2& b = backward[backward.size() - 1 - k];
        EXPECT_NEAR(f.x, b.x, 1e-4f) << k;
        EXPECT_NEAR(f.y, b.y, 1e-4f) << k;
    }
    // Each pair continues where the last one ended, from t = 0.2 to 0.7.
    for (std::size_t k = 1; k + 1 < forward.size(); k += 2) {
        EXPECT_NEAR(forward[k].x, forward[k + 1].x, 1e-4f);
        EXPECT_NEAR(forward[k].y, forward[k + 1].y, 1e-4f);
    }
    const Vec2 at02 = line->GetPosition(0.2f);
    const Vec2 at07 = line->GetPosition(0.7f);
    EXPECT_NEAR(at02.x, forward.front().x, 1e-3f);
    EXPECT_NEAR(at02.y, forward.front().y, 1e-3f);
    EXPECT_NEAR(at07.x, forward.back().x, 1e-3f);
    EXPECT_NEAR(at07.y, forward.back().y, 1e-3f);
}

TEST(LineDrawing, BetweenParamsEdgeCases)
{
    const auto curve = LineDrawingQuarterCircle(10.0f);
    std::vector<Vec2> same;
    curve->GetBetweenParamsVertices(0.41f, 0.41f, same);
    ASSERT_EQ(2u, same.size());
    EXPECT_NEAR(same[0].x, same[1].x, 1e-6f);
    EXPECT_NEAR(same[0].y, same[1].y, 1e-6f);

    std::vector<Vec2> nan;
    curve->GetBetweenParamsVertices(0.1f, std::nanf(""), nan);
    EXPECT_LE(nan.size(), 200u);

    const auto straight = MakeLine(Vec2(0, 0), Vec2(10, 0));
    std::vector<Vec2> chord;
    straight->GetBetweenParamsVertices(0.7f, 0.2f, chord);
    ASSERT_EQ(2u, chord.size());
    EXPECT_FLOAT_EQ(7.0f, chord[0].x);
    EXPECT_FLOAT_EQ(2.0f, chord[1].x);
}

TEST(LineDrawing, DirectionMarks)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
    const Mat3 shift = LineDrawingShift(5.0f, 5.0f);
    EXPECT_NEAR(5.0f, line->GetDirectionDotPosition(shift, 2).x, 1e-5f);
    EXPECT_NEAR(10.0f, line->GetDirectionDotPosition(shift, 1).x, 1e-5f);
    EXPECT_NEAR(15.0f, line->GetDirectionDotPosition(shift, 0).x, 1e-5f);
    Vec2 tip;
    Vec2 direction;
    line->GetArrowHead(shift, true, tip, direction);
    EXPECT_NEAR(15.0f, tip.x, 1e-5f);
    EXPECT_NEAR(1.0f, direction.x, 1e-5f);
    line->GetArrowHead(shift, false, tip, direction);
    EXPECT_NEAR(5.0f, tip.x, 1e-5f);
    EXPECT_NEAR(-1.0f, direction.x, 1e-5f);
}

class LineDrawingGL : public ::Tessaro::Test::LineGLTest
{
protected:
    static constexpr int kSize = 64;

    LineDrawingGL()
        : LineGLTest(kSize)
    {
    }

};

TEST_F(LineDrawingGL, DrawsLinesStretchesAndDirectionMarks)
{
    GLint depth = 0;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);

    // A straight line shifted by the transform, in red.
    const auto line = MakeLine(Vec2(0, 0), Vec2(40, 0));
    line->Draw2D(LineDrawingShift(10.0f, 10.5f), 1.0f, {1.0f, 0.0f, 0.0f, 1.0f});
    std::vector<unsigned char> pixels = Pixels();
    EXPECT_EQ(255, At(pixels, 30, 10, 0));
    EXPECT_EQ(0, At(pixels, 5, 10, 0));
    EXPECT_EQ(0, At(pixels, 30, 20, 0));

    // The stretch of a straight line between two parameters, in green.
    glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
    const auto upper = MakeLine(Vec2(0.0f, 30.5f), Vec2(60.0f, 30.5f));
    glBegin(GL_LINES);
    upper->DrawBetweenParams(0.5f, 0.25f);
    glEnd();
    pixels = Pixels();
    EXPECT_EQ(255, At(pixels, 22, 30, 1));
    EXPECT_EQ(0, At(pixels, 10, 30, 1));
    EXPECT_EQ(0, At(pixels, 35, 30, 1));

    // Both ways: a blue dot at the middle, arrowheads (width 8) inside both ends.
    glClear(GL_COLOR_BUFFER_BIT);
    const auto marked = MakeLine(Vec2(10.0f, 50.5f), Vec2(54.0f, 50.5f));
    marked->DrawWithDirection(Mat3(), 5.0f, 1.0f, 8.0f, 8.0f, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f},
                              1);
    pixels = Pixels();
    EXPECT_EQ(255, At(pixels, 32, 50, 2));
    EXPECT_EQ(255, At(pixels, 32, 52, 2));
    EXPECT_EQ(0, At(pixels, 32, 53, 0));
    // Arrowhead rows above the line near each end, none beyond the ends.
    EXPECT_EQ(255, At(pixels, 16, 52, 0));
    EXPECT_EQ(255, At(pixels, 48, 52, 0));
    EXPECT_EQ(0, At(pixels, 7, 52, 0));
    EXPECT_EQ(0, At(pixels, 57, 52, 0));
    EXPECT_EQ(0, At(pixels, 24, 52, 0));

    GLint after = 0;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &after);
    EXPECT_EQ(depth, after);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

} // namespace
} // namespace Tessaro
