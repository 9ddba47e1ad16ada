#include "scenegraph/cloth/shape2d/undolinepoint.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;
using LineTestSupport::MakePoint;

TEST(UndoLinePointTest, SetReplacesEverythingTheRecordHeld)
{
    const auto a = MakePoint(Vec2(0, 0));
    const auto b = MakePoint(Vec2(1, 0));
    PointList controls;
    controls.push_back(MakePoint(Vec2(0.5f, 1), 2));
    UndoLinePoint record(4, a, b, controls);
    record.GetPointList().push_back(MakePoint(Vec2(9, 9)));

    PointList none;
    record.Set(7, b, nullptr, none);
    EXPECT_EQ(record.GetLineIndex(), 7u);
    EXPECT_EQ(record.GetStartPoint(), b);
    EXPECT_EQ(record.GetEndPoint(), nullptr);
    EXPECT_TRUE(record.GetControlPoints().empty());
    EXPECT_TRUE(record.GetPointList().empty()) << "a fresh point list after the reset";

    // The record's own members as arguments survive the reset inside Set.
    record.Set(2, a, b, controls);
    record.Set(3, record.GetEndPoint(), record.GetStartPoint(), record.GetControlPoints());
    EXPECT_EQ(record.GetStartPoint(), b);
    EXPECT_EQ(record.GetEndPoint(), a);
    ASSERT_EQ(record.GetControlPoints().size(), 1u);
    EXPECT_EQ(record.GetControlPoints()[0], controls[0]);
}

TEST(UndoLinePointTest, CopiesOwnTheirPointList)
{
    UndoLinePoint record(1);
    record.GetPointList().push_back(MakePoint(Vec2(1, 1)));
    UndoLinePoint copy(record);
    copy.GetPointList().clear();
    EXPECT_EQ(record.GetPointList().size(), 1u);
    UndoLinePoint assigned;
    assigned = record;
    record.Reset(5);
    EXPECT_EQ(assigned.GetPointList().size(), 1u);
    EXPECT_EQ(assigned.GetLineIndex(), 1u);
    EXPECT_EQ(record.GetLineIndex(), 5u);
}

TEST(UndoLinePointTest, ExchangeWithLineSwapsEndsAndControlsAndRebuildsTheCurve)
{
    // A straight line from (0, 0) to (10, 0); the record holds a curve's
    // points from (0, 0) to (0, 10) through a control point.
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
    const auto oldStart = line->GetStartPoint();
    const auto oldEnd = line->GetEndPoint();
    PointList controls;
    controls.push_back(MakePoint(Vec2(5, 5), 2));
    const auto newEnd = MakePoint(Vec2(0, 10));
    UndoLinePoint record(0, oldStart, newEnd, controls);

    record.ExchangeWithLine(*line);
    EXPECT_EQ(line->GetStartPoint(), oldStart);
    EXPECT_EQ(line->GetEndPoint(), newEnd);
    EXPECT_EQ(line->GetControlPoint(0), controls[0]);
    EXPECT_EQ(record.GetEndPoint(), oldEnd);
    EXPECT_TRUE(record.GetControlPoints().empty());
    ASSERT_FALSE(line->GetCurvePoints().empty());
    EXPECT_NEAR(line->GetCurvePoints().back()->GetLocalPosition().y, 10.0f, 1e-4f) << "the curve was rebuilt";

    record.ExchangeWithLine(*line);
    EXPECT_EQ(line->GetEndPoint(), oldEnd);
    EXPECT_EQ(line->GetRawControlPointCount(), 0u);
    EXPECT_EQ(record.GetEndPoint(), newEnd);
}

} // namespace
} // namespace Tessaro
