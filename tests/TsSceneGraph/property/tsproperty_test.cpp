#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/tsgraphic/overlayfabricshape2d.h"
#include "scenegraph/cloth/tsgraphic/tsgraphic.h"
#include "scenegraph/library.h"
#include "scenegraph/property/tsproperty.h"
#include "TsSceneGraph/sceneobject/sceneobjecttestsupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace Tessaro {
namespace {

TEST(TsPropertyTest, ElementTypeNames)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "DUMMY"},         {3, "TRANSFORMER"},  {7, "SKIN_CONTROLLER"}, {15, "2D_PATTERN"},
        {16, "DUMMY"},        {17, "2D_SHAPE"},    {22, "MAT_SHAPE"},       {24, "DUMMY"},
        {34, "FABRIC"},       {58, "2D_SEAMLINEGROUP"}, {79, "VRAYLIGHT"},  {80, "VRAYCAMERA"},
        {81, "DUMMY"},        {-1, "DUMMY"},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(TsProperty::GetElementTypeName(code), name) << code;
    }
}

TEST(TsPropertyTest, CopyFromTakesTypeAndStateButIgnoresItself)
{
    const auto source = MakeSharedObject<TsProperty>();
    source->SetElementType(42);
    source->SetPropertyState(false);
    source->SetNameW(L"Style");
    const auto target = MakeSharedObject<TsProperty>();
    target->CopyFrom(source);
    EXPECT_EQ(target->GetElementType(), 42);
    EXPECT_FALSE(target->GetPropertyState());
    EXPECT_EQ(target->GetName(), L"Style");

    target->SetElementType(7);
    target->CopyFrom(target);
    EXPECT_EQ(target->GetElementType(), 7);

    target->ResetTypeAndState();
    EXPECT_EQ(target->GetElementType(), 0);
    EXPECT_TRUE(target->GetPropertyState());
    EXPECT_EQ(target->GetLinkedObject(0), nullptr);
}

// A shape with two points and one curved line, as the page-type rules see it.
struct ShapeFixture
{
    explicit ShapeFixture(std::shared_ptr<Shape2D> shapeIn) : shape(std::move(shapeIn))
    {
        for (int i = 0; i < 2; ++i) {
            shape->GetPointList().push_back(MakeSharedObject<Point>());
        }
        line = MakeSharedObject<Line>();
        control = MakeSharedObject<Point>();
        control->SetPointType(2);
        line->GetControlPointList().push_back(control);
        line->GetCurvePoints() = {MakeSharedObject<Point>(), MakeSharedObject<Point>()};
        shape->GetLineList().push_back(line);
    }
    void SelectAll()
    {
        for (const auto& point : shape->GetPointList()) {
            point->SelectIfSelectable();
        }
        line->SelectIfSelectable();
    }

    std::shared_ptr<Shape2D> shape;
    std::shared_ptr<Line> line;
    std::shared_ptr<Point> control;
};

TEST(TsPropertyTest, PageTypeOfShapesFollowsWhatIsSelected)
{
    const auto other = MakeSharedObject<TsProperty>();
    other->SetElementType(13);
    EXPECT_EQ(GetPropertyPageType(other), 13);

    ShapeFixture pattern(MakeSharedObject<Pattern>());
    EXPECT_EQ(GetPropertyPageType(pattern.shape), 0); // not selected
    pattern.shape->SelectIfSelectable();
    pattern.SelectAll();
    EXPECT_EQ(GetPropertyPageType(pattern.shape), 15);

    // A plain TsProperty claiming a shape code is no shape.
    const auto impostor = MakeSharedObject<TsProperty>();
    impostor->SetElementType(17);
    EXPECT_EQ(GetPropertyPageType(impostor), 0);

    struct Case
    {
        bool pickPoint, pointSelected, pickLine, lineSelected, controlSelected, otherLineSelected;
        int expected;
    };
    const Case cases[] = {
        {false, false, false, false, false, false, 17},
        {true, true, true, true, false, false, 19},
        {false, false, true, true, true, false, 19},
        {true, true, false, false, false, true, 19},
        {true, true, false, false, false, false, 18},
        {false, false, true, true, false, false, 19},
        {true, false, true, false, true, false, 17},
    };
    for (const Case& c : cases) {
        ShapeFixture fixture(MakeSharedObject<Shape2D>());
        fixture.shape->SelectIfSelectable();
        const auto picked = fixture.shape->GetPointList()[0];
        auto pickedLine = MakeSharedObject<Line>();
        if (c.pickPoint) {
            fixture.shape->SetPickedPoint(picked);
        }
        if (c.pointSelected) {
            picked->SelectIfSelectable();
        }
        if (c.pickLine) {
            pickedLine = fixture.line;
            fixture.shape->SetPickedLine(pickedLine);
        }
        if (c.lineSelected) {
            pickedLine->SelectIfSelectable();
        }
        if (c.controlSelected) {
            fixture.control->SelectIfSelectable();
        }
        if (c.otherLineSelected) {
            fixture.line->SelectIfSelectable();
        }
        EXPECT_EQ(GetPropertyPageType(fixture.shape), c.expected)
            << c.pickPoint << c.pointSelected << c.pickLine << c.lineSelected << c.controlSelected
            << c.otherLineSelected;
    }
}

TEST(TsPropertyTest, ControlPointTestNeedsASampledCurve)
{
    ShapeFixture fixture(MakeSharedObject<Shape2D>());
    fixture.control->SelectIfSelectable();
    EXPECT_TRUE(fixture.line->HasSelectedControlPoint());

    fixture.line->GetCurvePoints().resize(1);
    EXPECT_FALSE(fixture.line->HasSelectedControlPoint());
    fixture.line->GetCurvePoints().resize(2);

    // A Bezier line looks at its first two handles only.
    fixture.control->SetPointType(3);
    fixture.control->Deselect();
    for (int i = 0; i < 2; ++i) {
        auto handle = MakeSharedObject<Point>();
        handle->SetPointType(3);
        fixture.line->GetControlPointList().push_back(handle);
    }
    fixture.line->GetControlPointList()[2]->SelectIfSelectable();
    EXPECT_FALSE(fixture.line->HasSelectedControlPoint());
    fixture.line->GetControlPointList()[1]->SelectIfSelectable();
    EXPECT_TRUE(fixture.line->HasSelectedControlPoint());

    fixture.control->SetPointType(0);
    EXPECT_FALSE(fixture.line->HasSelectedControlPoint());
}

TEST(TsPropertyTest, FindFirstOfTypesTakesTheCodesInOrder)
{
    ShapeFixture shape(MakeSharedObject<Shape2D>());
    shape.shape->SelectIfSelectable();
    ShapeFixture pointShape(MakeSharedObject<Shape2D>());
    pointShape.shape->SelectIfSelectable();
    pointShape.shape->SetPickedPoint(pointShape.shape->GetPointList()[0]);
    pointShape.shape->GetPointList()[0]->SelectIfSelectable();

    const TsPropertyList selection{shape.shape, pointShape.shape};
    EXPECT_EQ(FindFirstOfTypes(selection, {18, 17}), pointShape.shape);
    EXPECT_EQ(FindFirstOfTypes(selection, {17, 18}), shape.shape);
    EXPECT_EQ(FindFirstOfTypes(selection, {15}), nullptr);
    EXPECT_EQ(FindFirstOfTypes({}, {17}), nullptr);
}

TEST(TsPropertyTest, LinkedObjectsKeepOrderAndDuplicates)
{
    class Linking : public TsProperty
    {
    public:
        explicit Linking(std::shared_ptr<TsProperty> target) : m_target(std::move(target)) {}
        std::shared_ptr<TsProperty> GetLinkedObject(int) override { return m_target; }

    private:
        std::shared_ptr<TsProperty> m_target;
    };
    const auto material = MakeSharedObject<TsProperty>();
    const TsPropertyList selection{MakeSharedObject<Linking>(material), MakeSharedObject<TsProperty>(),
                                   MakeSharedObject<Linking>(material)};
    EXPECT_EQ(CollectLinkedObjects(selection, 0), (TsPropertyList{material, material}));
}

TEST(TsPropertyTest, GraphicsShapesAndFabricsAreCollectedByKind)
{
    const auto graphic = MakeSharedObject<TsGraphic>();
    const auto overlay = MakeSharedObject<OverlayFabricShape2D>();
    overlay->SetGraphic(graphic);
    const auto orphanOverlay = MakeSharedObject<OverlayFabricShape2D>();
    const auto shape = MakeSharedObject<Shape2D>();
    const auto pattern = MakeSharedObject<Pattern>();
    const auto fabric = MakeSharedObject<Fabric>();
    const TsPropertyList selection{overlay, graphic, orphanOverlay, shape, pattern, fabric};

    EXPECT_EQ(CollectGraphics(selection), (std::vector<std::shared_ptr<TsGraphic>>{graphic}));
    EXPECT_EQ(CollectShapes2D(selection), (std::vector<std::shared_ptr<Shape2D>>{shape}));
    EXPECT_EQ(CollectFabrics(selection), (std::vector<std::shared_ptr<Fabric>>{fabric}));
    EXPECT_EQ(fabric->GetElementType(), 34);
    EXPECT_EQ(fabric->GetQStringName(), QStringLiteral("Fabric%1").arg(fabric->GetID()));
}

TEST(TsPropertyTest, EditorConvertersWithoutAPatternEditor)
{
    Library::GetInstance()->SetPatternEditor(nullptr);
    const TsPropertyList selection{MakeSharedObject<TsProperty>()};
    Tessaro::Test::FatalReportCapture reports;
    EXPECT_TRUE(CollectOwningBindings(selection).empty());
    EXPECT_TRUE(CollectOwningZippers(selection).empty());
    EXPECT_TRUE(CollectTrimMeshes(selection).empty());
    EXPECT_TRUE(CollectNonTrimObjects(selection).empty());
    EXPECT_EQ(reports.Count(), 0u);
}

TEST(TsPropertyTest, ObjectsWithoutTrimMeshAreListedOnce)
{
    Library::GetInstance()->SetPatternEditor(std::make_shared<PatternEditor>());
    const auto object = MakeSharedObject<TsProperty>();
    const TsPropertyList selection{object, object};
    EXPECT_TRUE(CollectTrimMeshes(selection).empty());
    EXPECT_EQ(CollectNonTrimObjects(selection), (TsPropertyList{object}));
    Library::GetInstance()->SetPatternEditor(nullptr);
}

} // namespace
} // namespace Tessaro
