#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/undoline.h"
#include "scenegraph/undo/unrechangeline.h"
#include "scenegraph/undo/unremultipleoperations.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

std::vector<Vec2> LineCopyTestControlPositions(const Line& line)
{
    std::vector<Vec2> positions;
    for (const auto& point : line.GetControlPointList()) {
        positions.push_back(point->GetLocalPosition());
    }
    return positions;
}

void LineCopyTestAddControls(Line& line, const std::vector<Vec2>& positions)
{
    for (const Vec2& position : positions) {
        auto point = MakeSharedObject<Point>();
        point->Initialize(position, false, 2);
        line.GetControlPointList().push_back(point);
    }
}

// x → -x: the mirror between the two halves of a pattern about x = 0.
Mat3 LineCopyTestMirror()
{
    Mat3 mirror;
    mirror[0] = -1.0f;
    return mirror;
}

TEST(LineCopyTest, MirroredCopyOntoAnOppositeLineReversesAndRecordsCountChanges)
{
    const auto sourceShape = MakeOutlineTestShape({{0, 0}, {20, 0}, {20, 20}}, true);
    const auto source = sourceShape->GetLineList()[0];
    LineCopyTestAddControls(*source, {{5, -2}, {10, -3}, {15, -1}});
    // Roughly the mirror image, running from left to right: opposite to the
    // image of the source, which runs from (0, 0) to (-20, 0).
    const auto shape = MakeOutlineTestShape({{-19, 1}, {1, 1}, {1, 20}}, true);
    const auto target = shape->GetLineList()[0];
    UnReMultipleOperations step(nullptr, QStringLiteral("Link"));

    target->CopyWithTransformationMatrix(source, LineCopyTestMirror(), &step);
    EXPECT_EQ(target->GetStartPoint()->GetLocalPosition(), Vec2(-20, 0)) << "the image of the source's end";
    EXPECT_EQ(target->GetEndPoint()->GetLocalPosition(), Vec2(0, 0));
    EXPECT_EQ(LineCopyTestControlPositions(*target), (std::vector<Vec2> {{-15, -1}, {-10, -3}, {-5, -2}}));
    EXPECT_NE(target->GetControlPoint(0), source->GetControlPoint(2)) << "new points";
    ASSERT_EQ(step.GetOperationCount(), 1u) << "0 control points became 3";
    const auto* record = dynamic_cast<const UnReChangeLine*>(step.GetOperation(0));
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->GetSnapshots().size(), 1u);
    EXPECT_TRUE(record->GetSnapshots()[0]->GetControlPoints().empty()) << "the points before the copy";
    EXPECT_EQ(record->GetSnapshots()[0]->GetNewControlPoints().size(), 3u);
    EXPECT_EQ(record->GetSnapshots()[0]->GetLine(), target);

    source->GetControlPoint(1)->SetPosition(Vec2(10, -6), false);
    target->CopyWithTransformationMatrix(source, LineCopyTestMirror(), &step);
    EXPECT_EQ(step.GetOperationCount(), 1u) << "equal counts add no record";
    EXPECT_EQ(target->GetControlPoint(1)->GetLocalPosition(), Vec2(-10, -6));
}

TEST(LineCopyTest, SameWayCopyKeepsTheOrder)
{
    const auto sourceShape = MakeOutlineTestShape({{0, 0}, {20, 0}, {20, 20}}, true);
    const auto source = sourceShape->GetLineList()[0];
    LineCopyTestAddControls(*source, {{5, -2}, {15, -1}});
    const auto shape = MakeOutlineTestShape({{-1, 1}, {-19, 1}, {-19, 20}}, true);
    const auto target = shape->GetLineList()[0];
    UnReMultipleOperations step(nullptr, QStringLiteral("Link"));
    target->CopyWithTransformationMatrix(source, LineCopyTestMirror(), &step);
    EXPECT_EQ(target->GetStartPoint()->GetLocalPosition(), Vec2(0, 0));
    EXPECT_EQ(target->GetEndPoint()->GetLocalPosition(), Vec2(-20, 0));
    EXPECT_EQ(LineCopyTestControlPositions(*target), (std::vector<Vec2> {{-5, -2}, {-15, -1}}));
}

TEST(LineCopyTest, TransformedCopyWithoutUndoOrShapeChangesNothing)
{
    const auto sourceShape = MakeOutlineTestShape({{0, 0}, {20, 0}, {20, 20}}, true);
    const auto source = sourceShape->GetLineList()[0];
    LineCopyTestAddControls(*source, {{5, -2}});
    const auto shape = MakeOutlineTestShape({{-19, 1}, {1, 1}, {1, 20}}, true);
    const auto target = shape->GetLineList()[0];
    target->CopyWithTransformationMatrix(source, LineCopyTestMirror(), nullptr);
    EXPECT_TRUE(target->GetControlPointList().empty());
    EXPECT_EQ(target->GetStartPoint()->GetLocalPosition(), Vec2(-19, 1));

    auto orphan = MakeSharedObject<Line>();
    UnReMultipleOperations step(nullptr, QStringLiteral("Link"));
    orphan->CopyWithTransformationMatrix(source, LineCopyTestMirror(), &step);
    EXPECT_TRUE(orphan->GetControlPointList().empty());
    EXPECT_EQ(step.GetOperationCount(), 0u);
}

TEST(LineCopyTest, IndexCopyBindsToTheTargetShapesOwnPoints)
{
    const auto sourceShape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const auto targetShape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const auto source = sourceShape->GetLineList()[2];
    LineCopyTestAddControls(*source, {{8, 12}});
    const auto target = targetShape->GetLineList()[0];
    target->CopyLineWithPointIndexInfo(source);

    EXPECT_EQ(target->GetStartPoint(), targetShape->GetPointList()[2]);
    EXPECT_EQ(target->GetEndPoint(), targetShape->GetPointList()[3]);
    EXPECT_EQ(target->GetParentShape(), targetShape);
    ASSERT_EQ(target->GetControlPointList().size(), 1u);
    sourceShape->GetPointList()[2]->SetPosition(Vec2(50, 50), false);
    EXPECT_EQ(target->GetStartPoint()->GetLocalPosition(), Vec2(10, 10)) << "the source shape no longer moves it";
}

TEST(LineCopyTest, IndexCopyOntoASmallerShapeKeepsTheEndItCannotFind)
{
    const auto sourceShape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const auto targetShape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    const auto source = sourceShape->GetLineList()[2]; // points 2 to 3
    const auto target = targetShape->GetLineList()[0];
    const auto oldEnd = target->GetEndPoint();
    target->CopyLineWithPointIndexInfo(source);
    EXPECT_EQ(target->GetStartPoint(), targetShape->GetPointList()[2]);
    EXPECT_EQ(target->GetEndPoint(), oldEnd) << "the shape has no point 3";

    auto orphan = MakeSharedObject<Line>();
    orphan->CopyLineWithPointIndexInfo(source);
    EXPECT_EQ(orphan->GetStartPoint(), nullptr) << "no shape to bind to: nothing copied";
}

} // namespace
} // namespace Tessaro
