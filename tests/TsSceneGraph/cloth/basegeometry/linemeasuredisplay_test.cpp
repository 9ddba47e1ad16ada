#include "scenegraph/cloth/basegeometry/line.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/basegeometry/point.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;

TEST(LineMeasureDisplayTest, LineThenItsPointsInOrder)
{
    // A Bezier line with a third, unused control point: the start, the two
    // handles and the end are visited. Each measure segment is tagged by its
    // x so the order shows.
    auto line = MakeLine(Vec2(0, 0), Vec2(30, 0), {Vec2(10, 5), Vec2(20, 5), Vec2(25, 5)}, 3);
    line->GetMeasure2D().AppendCenterSegment(Vec2(-1, 0), Vec2(-1, 1));
    line->GetStartPoint()->GetMeasure2D().AppendCenterSegment(Vec2(0, 0), Vec2(0, 1));
    line->GetControlPoint(1)->GetMeasure2D().AppendCenterSegment(Vec2(2, 0), Vec2(2, 1));
    line->GetControlPoint(2)->GetMeasure2D().AppendCenterSegment(Vec2(9, 0), Vec2(9, 1));
    line->GetEndPoint()->GetMeasure2D().AppendCenterSegment(Vec2(3, 0), Vec2(3, 1));

    std::vector<Measure2DLabel> labels;
    std::vector<std::vector<Vec2>> polylines;
    EXPECT_EQ(line->CollectMeasureDisplay(labels, polylines), 4);
    std::vector<float> order;
    for (const auto& polyline : polylines) {
        order.push_back(polyline.front().x);
    }
    EXPECT_EQ(order, (std::vector<float> {-1, 0, 2, 3})) << "the unused third handle is not visited";
    EXPECT_EQ(MakeLine(Vec2(0, 0), Vec2(1, 0))->CollectMeasureDisplay(labels, polylines), 2);
}

} // namespace
} // namespace Tessaro
