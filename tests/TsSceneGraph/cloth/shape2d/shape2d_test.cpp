#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shapecolortheme.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/cloth/basegeometry/point.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace Tessaro {
namespace {

// A plain shape whose id can be chosen, so the default name is known.
class Shape2DWithId : public Shape2D
{
public:
    void RenameForId(std::uint32_t id)
    {
        uiID = id;
        Initialize(false, kSceneTypeShape);
    }
};

void ExpectEmptyBox(const BoundingRectangle& box)
{
    EXPECT_EQ(box.GetMin().x, FLT_MAX);
    EXPECT_EQ(box.GetMin().y, FLT_MAX);
    EXPECT_EQ(box.GetMax().x, -FLT_MAX);
    EXPECT_EQ(box.GetMax().y, -FLT_MAX);
    EXPECT_FALSE(box.IsValid());
}

TEST(Shape2DModelTest, NewPlainShapeHasTheDefaults)
{
    const auto shape = MakeSharedObject<Shape2DWithId>();
    shape->RenameForId(12);
    EXPECT_EQ(shape->GetQStringName(), QStringLiteral("Shape2D_12"));
    EXPECT_EQ(shape->GetElementType(), 17);
    ExpectEmptyBox(shape->GetBoundingBox());
    ExpectEmptyBox(shape->GetTransformedBoundingBox());
    ExpectEmptyBox(shape->GetOutlineBoundingBox());
    EXPECT_TRUE(shape->IsRenderFolded());
    EXPECT_TRUE(shape->IsUseSameFabricAsPattern());
    EXPECT_TRUE(shape->IsAddPartialFabric());
    EXPECT_TRUE(shape->IsLinkable());
    EXPECT_EQ(shape->GetShaveOffPercent(), 100);
    EXPECT_EQ(shape->GetInnerBKScale(), 1.0f);
    EXPECT_EQ(shape->GetInnerRestSineAngle(), 0.0f);
    EXPECT_EQ(shape->GetDisplayColor(), ShapeColorTheme::Current().shapeColor);
    EXPECT_TRUE(shape->GetPointList().empty());
    EXPECT_TRUE(shape->GetLineList().empty());
    EXPECT_TRUE(shape->GetInstructionLineList().empty());
    EXPECT_TRUE(shape->GetOuterSeamAllowanceLineList().empty());
}

TEST(Shape2DModelTest, InitializeKeepingTheNameResetsTheRestButNotTheGeometry)
{
    const auto shape = MakeSharedObject<Shape2DWithId>();
    shape->RenameForId(12);
    shape->SetInnerBKScale(3.0f);
    shape->SetInnerRestSineAngle(-0.5f);
    shape->SetHole(true);
    shape->SetDummyShape(true);
    shape->SetRenderFolded(false);
    shape->SetShaveOffPercent(40);
    shape->SetLinkable(false);
    shape->SetSourceShapeID(9);
    shape->SetRotateToolMark(true);
    shape->RaiseModifiedLevel(4);
    shape->GetDivisionParams().insert(1.0f);
    shape->SetFabric(MakeSharedObject<Fabric>());
    shape->SetPreviewPickState(13, 2);
    shape->GetPointList().push_back(MakeSharedObject<Point>());
    shape->GetBoundingBox().Grow(Vec2(1, 2));

    shape->Initialize(true, 15);

    EXPECT_EQ(shape->GetQStringName(), QStringLiteral("Shape2D_12"));
    EXPECT_EQ(shape->GetElementType(), 17);
    EXPECT_EQ(shape->GetInnerBKScale(), 3.0f);
    EXPECT_EQ(shape->GetInnerRestSineAngle(), -0.5f);
    EXPECT_FALSE(shape->IsHole());
    EXPECT_FALSE(shape->IsDummyShape());
    EXPECT_TRUE(shape->IsRenderFolded());
    EXPECT_EQ(shape->GetShaveOffPercent(), 100);
    EXPECT_TRUE(shape->IsLinkable());
    EXPECT_EQ(shape->GetSourceShapeID(), 0u);
    EXPECT_FALSE(shape->IsRotateToolMark());
    EXPECT_EQ(shape->GetModifiedLevel(), 0);
    EXPECT_TRUE(shape->GetDivisionParams().empty());
    EXPECT_FALSE(shape->GetFabric());
    EXPECT_EQ(shape->GetPreviewPickState(13), 0);
    // Geometry and boxes stay.
    EXPECT_EQ(shape->GetPointList().size(), 1u);
    EXPECT_EQ(shape->GetBoundingBox().GetMin().x, 1.0f);
}

TEST(Shape2DModelTest, DefaultNamesAndColoursFollowTheSceneType)
{
    EXPECT_EQ(Shape2D::DefaultName(15, 7), QStringLiteral("Pattern2D_7"));
    EXPECT_EQ(Shape2D::DefaultName(31, 120), QStringLiteral("Baseline_120"));
    EXPECT_EQ(Shape2D::DefaultName(24, 5), QStringLiteral("5"));

    const ShapeColorTheme& theme = ShapeColorTheme::Current();
    const auto hole = MakeSharedObject<Shape2D>();
    hole->SetHole(true);
    hole->UpdateDisplayColor();
    EXPECT_EQ(hole->GetDisplayColor(), theme.holeColor);

    // A pattern flagged as a hole keeps the pattern outline colour.
    const auto pattern = MakeSharedObject<Pattern>();
    EXPECT_EQ(pattern->GetElementType(), 15);
    EXPECT_TRUE(pattern->GetQStringName().startsWith(QStringLiteral("Pattern2D_")));
    pattern->SetHole(true);
    pattern->UpdateDisplayColor();
    EXPECT_EQ(pattern->GetDisplayColor(), theme.patternOutlineColor);
}

TEST(Shape2DModelTest, PreviewSlotsShareKindsAndRefuseOthers)
{
    const auto shape = MakeSharedObject<Shape2D>();
    const auto line = MakeSharedObject<ThickParametricLine>();
    shape->SetPreviewLine(5, line);
    EXPECT_EQ(shape->GetPreviewLine(3), line);
    EXPECT_FALSE(shape->GetPreviewLine(8));
    shape->SetPreviewPickState(8, 2);
    EXPECT_EQ(shape->GetPreviewPickState(7), 2);

    shape->SetPreviewLine(4, line);
    EXPECT_FALSE(shape->GetPreviewLine(4));
    EXPECT_EQ(shape->GetPreviewPickState(4), 0);
    EXPECT_EQ(shape->GetThickLineList(5), nullptr);
    EXPECT_EQ(shape->GetThickLineList(14), &shape->GetInstructionLineList());
}

TEST(Shape2DModelTest, PointsHeldElsewhereOutliveTheShape)
{
    auto shape = MakeSharedObject<Shape2D>();
    const auto point = MakeSharedObject<Point>();
    shape->GetPointList().push_back(point);
    shape.reset();
    EXPECT_EQ(point.use_count(), 1);
}

TEST(Shape2DModelTest, SharedPointerIsEmptyOnAnUnownedShape)
{
    Shape2D shape;
    EXPECT_FALSE(shape.GetSharedPointer());
    const auto owned = MakeSharedObject<Shape2D>();
    EXPECT_EQ(owned->GetSharedPointer(), owned);
}

TEST(BoundingRectangleTest, GrowsFromEmptyThroughPointsAndBoxes)
{
    BoundingRectangle box;
    EXPECT_EQ(box.GetWidth(), INFINITY);
    EXPECT_EQ(box.GetHeight(), INFINITY);
    EXPECT_EQ(box.GetHandleIndex(), -1);
    EXPECT_EQ(box.GetHandleMode(), 1);

    box.Grow(Vec2(2, 3));
    EXPECT_EQ(box.GetMin().x, 2.0f);
    EXPECT_EQ(box.GetMax().y, 3.0f);
    EXPECT_EQ(box.GetSize().x, 0.0f);
    EXPECT_FALSE(box.IsValid());

    box.Grow(Vec2(-1, 5));
    EXPECT_EQ(box.GetMin().x, -1.0f);
    EXPECT_EQ(box.GetMin().y, 3.0f);
    EXPECT_EQ(box.GetMax().x, 2.0f);
    EXPECT_EQ(box.GetMax().y, 5.0f);
    EXPECT_EQ(box.GetSize().x, 3.0f);
    EXPECT_EQ(box.GetSize().y, 2.0f);
    EXPECT_TRUE(box.IsValid());
    EXPECT_EQ(box.GetCenter().x, 0.5f);
    EXPECT_EQ(box.GetCenter().y, 4.0f);

    BoundingRectangle other;
    other.Grow(box);
    other.Grow(Vec2(10, 0));
    EXPECT_EQ(other.GetMin().y, 0.0f);
    EXPECT_EQ(other.GetMax().x, 10.0f);
    EXPECT_EQ(other.GetSize().x, 11.0f);
}

} // namespace
} // namespace Tessaro
