#include "scenegraph/cloth/shape2d/shapepointline.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/property/elementtypecode.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <cmath>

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

// A closed triangle whose points and lines the shape owns.
std::shared_ptr<Shape2D> ShapePointLineTriangle(const Vec2& offset)
{
    const auto shape = MakeSharedObject<Shape2D>();
    const Vec2 corners[3] = {Vec2(0, 0), Vec2(10, 0), Vec2(0, 10)};
    for (const Vec2& corner : corners) {
        auto point = LineTestSupport::MakePoint(corner + offset);
        point->SetParent(shape);
        shape->GetPointList().push_back(point);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        auto line = MakeSharedObject<Line>();
        line->SetStartPoint(shape->GetPointList()[i]);
        line->SetEndPoint(shape->GetPointList()[(i + 1) % 3]);
        line->SetParent(shape);
        line->Update();
        shape->GetLineList().push_back(line);
    }
    return shape;
}

Mat3 ShapePointLineShift(float x, float y)
{
    Mat3 matrix;
    matrix[6] = x;
    matrix[7] = y;
    return matrix;
}

TEST(ShapePointLineTest, RestoreMovesByTheDifferenceSoInstanceCopiesFollowAndRepeats)
{
    // Two instance copies whose points sit apart: undoing a move of the
    // first copy's point must move the second copy's point by the same
    // amount, not onto the first one's old position.
    const auto shape = ShapePointLineTriangle(Vec2(0, 0));
    const auto copy = ShapePointLineTriangle(Vec2(100, 0));
    shape->LinkInstance(copy);
    const auto point = shape->GetPointList()[1];
    const auto copyPoint = copy->GetPointList()[1];
    point->LinkInstance(copyPoint);

    // The record keeps both points (both selected, say): each must still
    // move exactly once per restore.
    PointList kept;
    kept.push_back(point);
    kept.push_back(copyPoint);
    ShapePointLine record(shape, kept, PointList(), ShapePointLine::kModePointLine);
    EXPECT_FALSE(record.IsWholeShape());
    point->TranslateLinked(Vec2(3, 4));
    copyPoint->ClearGradingMark();
    ASSERT_EQ(copyPoint->GetLocalPosition(), Vec2(113, 4));

    const struct
    {
        Vec2 point;
        Vec2 copy;
    } expected[] = {{Vec2(10, 0), Vec2(110, 0)}, {Vec2(13, 4), Vec2(113, 4)}, {Vec2(10, 0), Vec2(110, 0)}};
    for (const auto& step : expected) {
        record.RestorePrePosition();
        EXPECT_EQ(point->GetLocalPosition(), step.point);
        EXPECT_EQ(copyPoint->GetLocalPosition(), step.copy);
        EXPECT_FALSE(copyPoint->IsGradingMarked()) << "no mark may block the next restore";
    }
    EXPECT_NEAR(copy->GetLineList().GetOutlineLength(), 20.0f + std::sqrt(200.0f), 1e-3f)
        << "the linked shape's outline was refreshed";
}

TEST(ShapePointLineTest, WholeShapeRecordExchangesLinkedMatricesAndLeavesPoints)
{
    const auto shape = ShapePointLineTriangle(Vec2(0, 0));
    const auto copy = ShapePointLineTriangle(Vec2(0, 0));
    shape->LinkInstance(copy);
    shape->GetPointList().SelectAll();
    for (const auto& line : shape->GetLineList()) {
        line->Select();
    }
    copy->SetLocalMatrix(ShapePointLineShift(50, 0));

    ShapePointLine record(shape, 0);
    ASSERT_TRUE(record.IsWholeShape());
    EXPECT_EQ(record.GetLinkedMatrices().size(), 2u);
    shape->SetLocalMatrix(ShapePointLineShift(5, 6));
    copy->SetLocalMatrix(ShapePointLineShift(55, 6));
    shape->GetPointList()[0]->MoveTo(Vec2(-1, -1));

    record.RestorePrePosition();
    EXPECT_EQ(shape->GetLocalMatrix(), ShapePointLineShift(0, 0));
    EXPECT_EQ(copy->GetLocalMatrix(), ShapePointLineShift(50, 0));
    EXPECT_EQ(shape->GetGlobalMatrix(), ShapePointLineShift(0, 0)) << "the global matrix follows";
    EXPECT_EQ(shape->GetPointList()[0]->GetLocalPosition(), Vec2(-1, -1)) << "points are not restored";
    record.RestorePrePosition();
    EXPECT_EQ(shape->GetLocalMatrix(), ShapePointLineShift(5, 6));
    EXPECT_EQ(copy->GetLocalMatrix(), ShapePointLineShift(55, 6));
}

TEST(ShapePointLineTest, GraphicOverlayRecordRestoresNothing)
{
    const auto shape = ShapePointLineTriangle(Vec2(0, 0));
    shape->SetTypeAndName(ToCode(ElementTypeCode::GraphicOverlay), QStringLiteral("Overlay"));
    PointList kept;
    kept.push_back(shape->GetPointList()[0]);
    ShapePointLine record(shape, kept, PointList(), ShapePointLine::kModePointLine);
    kept[0]->MoveTo(Vec2(7, 7));
    record.RestorePrePosition();
    EXPECT_EQ(kept[0]->GetLocalPosition(), Vec2(7, 7));
}

TEST(ShapePointLineTest, SetPointSetsBacksUpExactlyTheNewSets)
{
    const auto shape = ShapePointLineTriangle(Vec2(0, 0));
    PointList first;
    first.push_back(shape->GetPointList()[0]);
    first.push_back(shape->GetPointList()[1]);
    ShapePointLine record(shape, first, PointList(), ShapePointLine::kModePointLine);
    PointList second;
    second.push_back(shape->GetPointList()[2]);
    record.SetPointSets(second, PointList());
    ASSERT_EQ(record.GetStraightBackup().size(), 1u);
    EXPECT_EQ(record.GetStraightBackup()[0], Vec2(0, 10));
    shape->GetPointList()[0]->MoveTo(Vec2(-5, 0));
    shape->GetPointList()[2]->MoveTo(Vec2(0, 20));
    record.RestorePrePosition();
    EXPECT_EQ(shape->GetPointList()[2]->GetLocalPosition(), Vec2(0, 10));
    EXPECT_EQ(shape->GetPointList()[0]->GetLocalPosition(), Vec2(-5, 0)) << "dropped from the record";
}

TEST(ShapePointLineTest, SelectedElementAndFirstLineQueries)
{
    const auto shape = ShapePointLineTriangle(Vec2(0, 0));
    const LineList& lines = shape->GetLineList();
    const auto control = LineTestSupport::MakePoint(Vec2(5, 5), 2);
    lines[1]->GetControlPointList().push_back(control);

    PointList points;
    points.push_back(shape->GetPointList()[0]);
    PointList extra;
    extra.push_back(control);
    ShapePointLine byControl(shape, points, PointList(), PointList(), extra, LineList(), {0}, Vec2(), Vec2(), 0);
    EXPECT_EQ(byControl.GetFirstLine(), lines[1]) << "the line holding an extra point";
    EXPECT_FALSE(byControl.HasSelectedElement());
    shape->GetPointList()[0]->Select();
    EXPECT_TRUE(byControl.HasSelectedElement());

    LineList concerned;
    concerned.push_back(lines[2]);
    ShapePointLine byLine(shape, PointList(), PointList(), PointList(), extra, concerned, {0}, Vec2(), Vec2(), 0);
    EXPECT_EQ(byLine.GetFirstLine(), lines[2]) << "the concerned lines come first";
    EXPECT_FALSE(byLine.HasSelectedElement());
    lines[2]->Select();
    EXPECT_TRUE(byLine.HasSelectedElement());

    ShapePointLine none(shape, points, PointList(), 0);
    EXPECT_EQ(none.GetFirstLine(), nullptr);
}

} // namespace
} // namespace Tessaro
