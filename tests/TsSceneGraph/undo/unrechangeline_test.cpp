#include "scenegraph/undo/unrechangeline.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/basegeometry/undoline.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestPointList;
using Test::MakeOutlineTestShape;

std::shared_ptr<Point> UnReChangeLineTestPoint(float x, float y)
{
    auto point = MakeSharedObject<Point>();
    point->SetPosition(Vec2(x, y), false);
    point->SetPointType(2);
    return point;
}

TEST(UnReChangeLineTest, UndoAndRedoExchangeTheControlPointsOfEveryLine)
{
    const auto editor = std::make_shared<PatternEditor>();
    const auto shape = MakeOutlineTestShape({{0, 0}, {40, 0}, {40, 40}}, true);
    const auto first = shape->GetLineList()[0];
    const auto second = shape->GetLineList()[1];
    const PointList firstBefore = MakeOutlineTestPointList({UnReChangeLineTestPoint(20, -5)});
    const PointList secondBefore
        = MakeOutlineTestPointList({UnReChangeLineTestPoint(45, 10), UnReChangeLineTestPoint(45, 30)});
    first->GetControlPointList() = firstBefore;
    second->GetControlPointList() = secondBefore;

    std::vector<std::shared_ptr<UndoLine>> snapshots;
    for (const auto& line : {first, second}) {
        auto snapshot = std::make_shared<UndoLine>();
        snapshot->StoreLine(line, shape);
        snapshots.push_back(snapshot);
    }
    const PointList firstAfter = MakeOutlineTestPointList({UnReChangeLineTestPoint(20, -8)});
    const PointList secondAfter;
    first->SetControlPointList(firstAfter);
    second->SetControlPointList(secondAfter);
    UnReChangeLine record(editor, snapshots, QStringLiteral("Change Length"));
    EXPECT_EQ(record.GetUpdateType(), 8);

    record.Undo(editor);
    EXPECT_EQ(first->GetControlPointList(), firstBefore);
    EXPECT_EQ(second->GetControlPointList(), secondBefore);
    EXPECT_FALSE(second->GetCurvePoints().empty()) << "the restored curve is sampled again";
    record.Redo(editor);
    EXPECT_EQ(first->GetControlPointList(), firstAfter);
    EXPECT_TRUE(second->GetControlPointList().empty());
    record.Undo(editor);
    EXPECT_EQ(second->GetControlPointList(), secondBefore);
    EXPECT_FLOAT_EQ(shape->GetLineList().back()->GetListRange().end, 1.0f);
}

} // namespace
} // namespace Tessaro
