#include "scenegraph/cloth/shape2d/shape2d.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/pattern/pattern.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;
using LineTestSupport::MakePoint;

Mat3 Shape2DBoxesTranslation(float x, float y)
{
    Mat3 matrix;
    matrix[6] = x;
    matrix[7] = y;
    return matrix;
}

// A shape whose outline is the given lines, their ends its points.
std::shared_ptr<Shape2D> MakeBoxesShape(const std::vector<std::shared_ptr<Line>>& lines)
{
    auto shape = MakeSharedObject<Shape2D>();
    for (const auto& line : lines) {
        shape->GetPointList().push_back(line->GetStartPoint());
        shape->GetLineList().push_back(line);
    }
    shape->ReparentPointsAndLines();
    return shape;
}

TEST(Shape2DBoxesTest, BezierControlPointsWidenOnlyTheFullBox)
{
    // Control points 50 above a curve that rises to 37.5.
    const auto shape = MakeBoxesShape({MakeLine(Vec2(0, 0), Vec2(10, 0), {Vec2(0, 50), Vec2(10, 50)}, 3)});
    shape->SetLocalMatrix(Shape2DBoxesTranslation(100, 0));
    shape->UpdateBoundingBox(true, false, false);
    EXPECT_NEAR(shape->GetBoundingBox().GetMax().y, 50.0f, 1e-4f);
    EXPECT_NEAR(shape->GetTransformedBoundingBox().GetMax().y, 37.5f, 0.5f);
    EXPECT_LT(shape->GetTransformedBoundingBox().GetMax().y, 40.0f);
    EXPECT_NEAR(shape->GetBoundingBox().GetMin().x, 100.0f, 1e-4f);
}

TEST(Shape2DBoxesTest, SelectedOnlyCountsTheSelectionUnlessAllIsSelected)
{
    const auto a = MakeLine(Vec2(0, 0), Vec2(4, 0));
    const auto b = MakeLine(Vec2(4, 0), Vec2(4, 8));
    const auto shape = MakeBoxesShape({a, b});
    shape->ComputeGeometryBoxes(true);
    EXPECT_TRUE(shape->GetBoundingBox().IsEmpty());

    a->Select();
    shape->ComputeGeometryBoxes(true);
    EXPECT_EQ(shape->GetBoundingBox().GetMax().y, 0.0f);
    EXPECT_EQ(shape->GetBoundingBox().GetMax().x, 4.0f);
}

TEST(Shape2DBoxesTest, ChildrenWidenTheBoxButNotTheOutlineBox)
{
    const auto pattern = MakeSharedObject<Pattern>();
    pattern->GetPointList().push_back(MakePoint(Vec2(0, 0)));
    pattern->GetPointList().push_back(MakePoint(Vec2(10, 10)));
    const auto inner = MakeSharedObject<Shape2D>();
    inner->GetPointList().push_back(MakePoint(Vec2(20, 5)));
    const auto note = MakeSharedObject<Shape2D>();
    note->SetElementType(Shape2D::kSceneTypeDependentChild);
    note->GetPointList().push_back(MakePoint(Vec2(-30, 5)));
    pattern->AddChild(inner);
    pattern->AddChild(note);

    pattern->UpdateBoundingBox(true, false, false);
    EXPECT_EQ(pattern->GetOutlineBoundingBox().GetMax().x, 10.0f);
    EXPECT_EQ(pattern->GetBoundingBox().GetMax().x, 20.0f);
    EXPECT_EQ(pattern->GetBoundingBox().GetMin().x, 0.0f);
    pattern->UpdateBoundingBox(true, false, true);
    EXPECT_EQ(pattern->GetBoundingBox().GetMin().x, -30.0f);

    // An inner shape that grows widens its pattern on its own refresh.
    inner->GetPointList()[0]->GetLocalPosition() = Vec2(40, 5);
    inner->UpdateBoundingBox(false, false, false);
    EXPECT_EQ(pattern->GetBoundingBox().GetMax().x, 40.0f);
}

TEST(Shape2DBoxesTest, TransformsMoveCurveControlPointsAndSizePositions)
{
    const auto straight = MakeLine(Vec2(0, 0), Vec2(4, 0));
    straight->GetControlPointList().push_back(MakePoint(Vec2(2, 0)));
    const auto curve = MakeLine(Vec2(4, 0), Vec2(0, 4), {Vec2(4, 4)}, 2);
    const auto shape = MakeBoxesShape({straight, curve});
    const Mat3 shift = Shape2DBoxesTranslation(1, 2);

    shape->TransformPoints(shift, false);
    EXPECT_EQ(shape->GetPointList()[1]->GetLocalPosition().y, 2.0f);
    EXPECT_EQ(curve->GetControlPoint(0)->GetLocalPosition().x, 5.0f);
    EXPECT_EQ(straight->GetControlPoint(0)->GetLocalPosition().x, 2.0f);

    const auto point = shape->GetPointList()[0];
    point->SetSizePositions({Vec2(0, 0), Vec2(3, 3)});
    shape->TransformPointsRaw(shift);
    EXPECT_EQ(point->GetSizeSpecificPositions()[1].x, 4.0f);
    EXPECT_EQ(point->GetSizeSpecificPositions()[1].y, 5.0f);
    EXPECT_EQ(straight->GetControlPoint(0)->GetLocalPosition().x, 3.0f);
}

TEST(Shape2DBoxesTest, StoredMatricesComeBackAndAMissingMemberKeepsItsOwn)
{
    const auto first = MakeBoxesShape({MakeLine(Vec2(0, 0), Vec2(1, 0))});
    const auto copy = MakeBoxesShape({MakeLine(Vec2(0, 0), Vec2(1, 0))});
    first->LinkInstance(copy);
    first->SetLocalMatrix(Shape2DBoxesTranslation(5, 0));
    copy->SetLocalMatrix(Shape2DBoxesTranslation(7, 0));

    std::map<const Shape2D*, Mat3> stored {{first.get(), Shape2DBoxesTranslation(50, 0)}};
    first->SetLocalMatrices(stored, true);
    EXPECT_EQ(first->GetLocalMatrix()[6], 50.0f);
    EXPECT_EQ(first->GetBoundingBox().GetMin().x, 50.0f);
    EXPECT_EQ(copy->GetLocalMatrix()[6], 7.0f);
}

TEST(Shape2DBoxesTest, PickSettersKeepTheOldPickForAnUnselectableElement)
{
    const auto shape = MakeBoxesShape({MakeLine(Vec2(0, 0), Vec2(1, 0)), MakeLine(Vec2(1, 0), Vec2(0, 1))});
    const auto first = shape->GetLineList()[0];
    const auto locked = shape->GetLineList()[1];
    locked->SetSelectable(false);
    shape->SetPickedLine(first);
    shape->SetPickedLine(locked);
    EXPECT_EQ(shape->GetPickedLine(), first);
    shape->SetPickedLine(nullptr);
    EXPECT_FALSE(shape->GetPickedLine());

    const auto pattern = MakeSharedObject<Pattern>();
    shape->SetParentPattern(std::static_pointer_cast<Transformer2D>(pattern));
    shape->SetParentPattern(std::static_pointer_cast<Transformer2D>(MakeSharedObject<Shape2D>()));
    EXPECT_EQ(shape->GetParentPattern(), pattern);
}

} // namespace
} // namespace Tessaro
