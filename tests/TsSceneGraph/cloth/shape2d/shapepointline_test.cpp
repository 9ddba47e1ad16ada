#include "scenegraph/cloth/shape2d/shapepointline.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;

TEST(ShapePointLineTest, PointMovesInTheShapeFrameAndRestoreExchanges)
{
    // The shape is shifted by (100, 0) and turned a quarter: a global move
    // along +x is a local move along -y.
    const auto shape = MakeSharedObject<Shape2D>();
    Mat3 matrix;
    matrix[0] = 0.0f;
    matrix[1] = 1.0f;
    matrix[3] = -1.0f;
    matrix[4] = 0.0f;
    matrix[6] = 100.0f;
    shape->SetLocalMatrix(matrix);
    const auto line = MakeLine(Vec2(0, 0), Vec2(0, 10), {Vec2(1, 5)}, 2);
    line->SetParent(shape);
    shape->GetLineList().push_back(line);

    std::vector<std::shared_ptr<ShapePointLine>> records;
    shape->MovePoint(Vec2(3, 0), line->GetEndPoint(), records, false, false, false);
    shape->MoveControlPoint(Vec2(0, 2), line->GetControlPoint(0), records, false);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->GetStraightPoints().size(), 1u);
    EXPECT_EQ(records[1]->GetCurvePoints().size(), 1u);
    const auto position = [](const std::shared_ptr<Point>& point) { return point->GetLocalPosition(); };
    EXPECT_NEAR(position(line->GetEndPoint()).x, 0.0f, 1e-5f);
    EXPECT_NEAR(position(line->GetEndPoint()).y, 7.0f, 1e-5f);
    EXPECT_NEAR(position(line->GetControlPoint(0)).x, 3.0f, 1e-5f);

    for (int pass = 0; pass < 2; ++pass) {
        records[1]->RestorePrePosition();
        records[0]->RestorePrePosition();
    }
    EXPECT_NEAR(position(line->GetEndPoint()).y, 7.0f, 1e-5f) << "two restores return to the start";
    records[1]->RestorePrePosition();
    records[0]->RestorePrePosition();
    EXPECT_NEAR(position(line->GetEndPoint()).y, 10.0f, 1e-5f);
    EXPECT_NEAR(position(line->GetControlPoint(0)).x, 1.0f, 1e-5f);
    EXPECT_NEAR(line->GetCurvePoints().back()->GetLocalPosition().y, 10.0f, 1e-5f) << "samples follow";
}

TEST(ShapePointLineTest, OffsetRecordMovesTheShape)
{
    const auto shape = MakeSharedObject<Shape2D>();
    ShapePointLine record(shape, ShapePointLine::kModeOffset);
    record.SetOffset(Vec2(5, -1));
    record.Apply(false);
    EXPECT_EQ(shape->GetGlobalMatrix().TransformPoint(Vec2(0, 0)), Vec2(5, -1));
    record.RestorePrePosition();
    EXPECT_EQ(shape->GetGlobalMatrix().TransformPoint(Vec2(0, 0)), Vec2(0, 0));
    record.RestorePrePosition();
    EXPECT_EQ(shape->GetGlobalMatrix().TransformPoint(Vec2(0, 0)), Vec2(5, -1));
}

} // namespace
} // namespace Tessaro
