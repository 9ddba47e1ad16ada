#include "scenegraph/cloth/shape2d/shape2d.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

// An open chain of lines through the positions; each line gets the given
// control-point positions of the given kind.
std::shared_ptr<Shape2D> QueriesChain(const std::vector<Vec2>& positions, const std::vector<Vec2>& controls = {},
                                      std::int32_t kind = 0)
{
    const auto shape = MakeSharedObject<Shape2D>();
    for (const Vec2& position : positions) {
        auto point = LineTestSupport::MakePoint(position);
        point->SetParent(shape);
        shape->GetPointList().push_back(point);
    }
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        auto line = MakeSharedObject<Line>();
        line->SetStartPoint(shape->GetPointList()[i]);
        line->SetEndPoint(shape->GetPointList()[i + 1]);
        for (const Vec2& control : controls) {
            line->GetControlPointList().push_back(LineTestSupport::MakePoint(control, kind));
        }
        line->SetParent(shape);
        line->Update();
        shape->GetLineList().push_back(line);
    }
    return shape;
}

TEST(Shape2DQueriesTest, InsertSizeEntryPutsThePresentPositionAtTheIndexOrAppends)
{
    for (const std::int32_t index : {0, 5}) {
        const auto shape = QueriesChain({Vec2(1, 1), Vec2(2, 2)}, {Vec2(1.5f, 3)}, 2);
        const auto point = shape->GetPointList()[0];
        point->SetSizePositions({Vec2(10, 10), Vec2(20, 20)});
        const auto control = shape->GetLineList()[0]->GetControlPoint(0);
        shape->InsertSizeEntry(index);

        const std::vector<Vec2> expected = index == 0 ? std::vector<Vec2>{Vec2(1, 1), Vec2(10, 10), Vec2(20, 20)}
                                                      : std::vector<Vec2>{Vec2(10, 10), Vec2(20, 20), Vec2(1, 1)};
        EXPECT_EQ(point->GetSizeSpecificPositions(), expected) << "index " << index;
        ASSERT_FALSE(control->GetSizeSpecificPositions().empty()) << "control points take part";
        EXPECT_EQ(control->GetSizeSpecificPositions().back(), Vec2(1.5f, 3));
        const std::vector<std::vector<Vec2>> lists = shape->GetPointGradingLists();
        ASSERT_EQ(lists.size(), 2u);
        EXPECT_EQ(lists[0], expected);
    }
}

TEST(Shape2DQueriesTest, LineAdjacencyAndSelection)
{
    const auto shape = QueriesChain({Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
    const LineList& lines = shape->GetLineList();
    EXPECT_TRUE(shape->AreLinesAdjacent(lines[2], lines[0])) << "the last line is followed by the first";
    EXPECT_TRUE(shape->AreLinesAdjacent(lines[0], lines[1]));
    EXPECT_FALSE(shape->AreLinesAdjacent(lines[1], lines[1]));
    EXPECT_FALSE(shape->AreLinesAdjacent(lines[0], MakeSharedObject<Line>()));
    EXPECT_FALSE(shape->IsClosed());

    EXPECT_FALSE(MakeSharedObject<Shape2D>()->AreAllLinesSelected()) << "no lines";
    lines[0]->Select();
    lines[1]->Select();
    EXPECT_FALSE(shape->AreAllLinesSelected());
    lines[2]->Select();
    EXPECT_TRUE(shape->AreAllLinesSelected());

    EXPECT_FALSE(shape->HasLockedElement());
    shape->GetPointList()[3]->SetLocked(true);
    EXPECT_TRUE(shape->HasLockedElement());

    EXPECT_FALSE(shape->HasNoSelectablePart());
    for (const auto& point : shape->GetPointList()) {
        point->SetSelectable(false);
    }
    EXPECT_FALSE(shape->HasNoSelectablePart()) << "the lines are still selectable";
    for (const auto& line : lines) {
        line->SetSelectable(false);
    }
    EXPECT_TRUE(shape->HasNoSelectablePart());
}

TEST(Shape2DQueriesTest, SharedHandleJointNeedsTwoBezierLinesAndSharedHandles)
{
    const auto bezier = QueriesChain({Vec2(0, 0), Vec2(4, 0), Vec2(8, 0)}, {Vec2(1, 1), Vec2(3, 1)}, 3);
    const auto joint = bezier->GetPointList()[1];
    EXPECT_FALSE(bezier->IsSharedHandleJoint(joint)) << "handles not shared";
    joint->SetHandleSharedFlag(true);
    EXPECT_TRUE(bezier->IsSharedHandleJoint(joint));
    bezier->GetPointList()[0]->SetHandleSharedFlag(true);
    EXPECT_FALSE(bezier->IsSharedHandleJoint(bezier->GetPointList()[0])) << "no line ends at the first point";

    const auto curve = QueriesChain({Vec2(0, 0), Vec2(4, 0), Vec2(8, 0)}, {Vec2(2, 1)}, 2);
    curve->GetPointList()[1]->SetHandleSharedFlag(true);
    EXPECT_FALSE(curve->IsSharedHandleJoint(curve->GetPointList()[1])) << "not Bezier lines";
}

} // namespace
} // namespace Tessaro
