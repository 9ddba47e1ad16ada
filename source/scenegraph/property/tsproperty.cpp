#include "scenegraph/property/tsproperty.h"

#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/tsgraphic/overlayfabricshape2d.h"
#include "scenegraph/cloth/tsgraphic/tsgraphic.h"
#include "scenegraph/library.h"
#include "utility/tsassert.h"

#include <unordered_set>

namespace Tessaro {

TsProperty::TsProperty() : enElementType(0), bPropertyState(true)
{
}

TsProperty::~TsProperty() = default;

std::shared_ptr<TsProperty> TsProperty::GetLinkedObject(int /*option*/)
{
    return {};
}

bool TsProperty::GetPropertyState() const
{
    return bPropertyState;
}

void TsProperty::SetPropertyState(bool state)
{
    bPropertyState = state;
}

std::string TsProperty::GetElementTypeName() const
{
    return GetElementTypeName(enElementType);
}

std::string TsProperty::GetElementTypeName(std::int32_t type)
{
    switch (type) {
    case 3: return "TRANSFORMER";
    case 4: return "JOINT";
    case 5: return "SKIN";
    case 6: return "CLOTH";
    case 7: return "SKIN_CONTROLLER";
    case 8: return "CLOTH_CONTROLLER";
    case 9: return "MORPH_CONTROLLER";
    case 10: return "ANIMATION_CONTROLLER";
    case 11: return "WIND_CONTROLLER";
    case 12: return "AVATAR";
    case 13: return "LIGHT";
    case 14: return "CAMERA";
    case 15: return "2D_PATTERN";
    case 17: return "2D_SHAPE";
    case 18: return "2D_POINT";
    case 19: return "2D_LINE";
    case 20: return "2D_SEAMLINE";
    case 21: return "SHAPE";
    case 22: return "MAT_SHAPE";
    case 23: return "MAT_MESH";
    case 34: return "FABRIC";
    case 58: return "2D_SEAMLINEGROUP";
    case 79: return "VRAYLIGHT";
    case 80: return "VRAYCAMERA";
    default: return "DUMMY";
    }
}

void TsProperty::CopyFrom(const std::shared_ptr<TsProperty>& other)
{
    if (!other || other.get() == this) {
        return;
    }
    TsData::CopyFrom(other);
    enElementType = other->enElementType;
    bPropertyState = other->bPropertyState;
}

void TsProperty::ResetTypeAndState()
{
    enElementType = 0;
    bPropertyState = true;
}

std::shared_ptr<TsProperty> TsProperty::GetSharedPointer()
{
    return LockSharedFromThis<TsProperty>(this);
}

} // namespace Tessaro

// Selection converters

namespace Tessaro {

namespace {

constexpr int kPageType2DPoint = 18;
constexpr int kPageType2DLine = 19;

bool IsPickedSelected(const std::shared_ptr<Element>& element)
{
    return element && element->IsSelected();
}

// Appends item when it is not empty and not yet in the output.
template <class T>
void AppendOnce(std::vector<std::shared_ptr<T>>& out, std::unordered_set<const T*>& seen,
                const std::shared_ptr<T>& item)
{
    if (item && seen.insert(item.get()).second) {
        out.push_back(item);
    }
}

} // namespace

int GetPropertyPageType(const std::shared_ptr<TsProperty>& object)
{
    if (!object) {
        return 0;
    }
    const std::int32_t type = object->GetElementType();
    if (type != ToCode(ElementTypeCode::Pattern) && type != ToCode(ElementTypeCode::Shape2D)) {
        return type;
    }
    auto* shape = dynamic_cast<Shape2D*>(object.get());
    if (!shape || !shape->IsSelected()) {
        return 0;
    }
    if (shape->IsWhollySelected(true)) {
        return ToCode(ElementTypeCode::Pattern);
    }
    const std::shared_ptr<Point> point = shape->GetPickedPoint();
    const std::shared_ptr<Line> line = shape->GetPickedLine();
    const bool pointSelected = IsPickedSelected(point);
    const bool lineSelected = IsPickedSelected(line);
    if (pointSelected && lineSelected) {
        return kPageType2DLine;
    }
    if (lineSelected && line->HasSelectedControlPoint()) {
        return kPageType2DLine;
    }
    if (pointSelected && shape->HasSelectedLine()) {
        return kPageType2DLine;
    }
    if (pointSelected) {
        return kPageType2DPoint;
    }
    if (lineSelected) {
        return kPageType2DLine;
    }
    return ToCode(ElementTypeCode::Shape2D);
}

std::shared_ptr<TsProperty> FindFirstOfTypes(const TsPropertyList& selection, const std::vector<int>& pageTypes)
{
    for (const int pageType : pageTypes) {
        for (const std::shared_ptr<TsProperty>& object : selection) {
            if (object && GetPropertyPageType(object) == pageType) {
                return object;
            }
        }
    }
    return {};
}

TsPropertyList CollectLinkedObjects(const TsPropertyList& selection, int option)
{
    TsPropertyList linked;
    for (const std::shared_ptr<TsProperty>& object : selection) {
        if (!object) {
            continue;
        }
        if (std::shared_ptr<TsProperty> linkedObject = object->GetLinkedObject(option)) {
            linked.push_back(std::move(linkedObject));
        }
    }
    return linked;
}

std::vector<std::shared_ptr<Binding>> CollectOwningBindings(const TsPropertyList& selection)
{
    // Without a pattern editor (a document opened headless) nothing owns the selection.
    const std::shared_ptr<IPatternEditor> patternEditor = Library::GetInstance()->GetPatternEditor();
    std::vector<std::shared_ptr<Binding>> bindings;
    if (!patternEditor) {
        return bindings;
    }
    std::unordered_set<const Binding*> seen;
    for (const std::shared_ptr<TsProperty>& object : selection) {
        AppendOnce(bindings, seen, patternEditor->FindBindingOf(object));
    }
    return bindings;
}

std::vector<std::shared_ptr<Zipper>> CollectOwningZippers(const TsPropertyList& selection)
{
    // Without a pattern editor (a document opened headless) nothing owns the selection.
    const std::shared_ptr<IPatternEditor> patternEditor = Library::GetInstance()->GetPatternEditor();
    std::vector<std::shared_ptr<Zipper>> zippers;
    if (!patternEditor) {
        return zippers;
    }
    std::unordered_set<const Zipper*> seen;
    for (const std::shared_ptr<TsProperty>& object : selection) {
        AppendOnce(zippers, seen, patternEditor->FindZipperOf(object));
    }
    return zippers;
}

std::vector<std::shared_ptr<TrimMatMesh>> CollectTrimMeshes(const TsPropertyList& selection)
{
    std::vector<std::shared_ptr<TrimMatMesh>> meshes;
    const std::shared_ptr<IPatternEditor> patternEditor = Library::GetInstance()->GetPatternEditor();
    if (!patternEditor) {
        return meshes;
    }
    std::unordered_set<const TrimMatMesh*> seen;
    for (const std::shared_ptr<TsProperty>& object : selection) {
        AppendOnce(meshes, seen, patternEditor->FindTrimMatMesh(object));
    }
    return meshes;
}

TsPropertyList CollectNonTrimObjects(const TsPropertyList& selection)
{
    TsPropertyList objects;
    const std::shared_ptr<IPatternEditor> patternEditor = Library::GetInstance()->GetPatternEditor();
    if (!patternEditor) {
        return objects;
    }
    std::unordered_set<const TsProperty*> seen;
    for (const std::shared_ptr<TsProperty>& object : selection) {
        if (!patternEditor->FindTrimMatMesh(object)) {
            AppendOnce(objects, seen, object);
        }
    }
    return objects;
}

std::vector<std::shared_ptr<TsGraphic>> CollectGraphics(const TsPropertyList& selection)
{
    std::vector<std::shared_ptr<TsGraphic>> graphics;
    std::unordered_set<const TsGraphic*> seen;
    for (const std::shared_ptr<TsProperty>& object : selection) {
        if (std::shared_ptr<TsGraphic> graphic = std::dynamic_pointer_cast<TsGraphic>(object)) {
            AppendOnce(graphics, seen, graphic);
        } else if (const auto overlay = std::dynamic_pointer_cast<OverlayFabricShape2D>(object)) {
            AppendOnce(graphics, seen, overlay->GetGraphic());
        }
    }
    return graphics;
}

std::vector<std::shared_ptr<Shape2D>> CollectShapes2D(const TsPropertyList& selection)
{
    std::vector<std::shared_ptr<Shape2D>> shapes;
    for (const std::shared_ptr<TsProperty>& object : selection) {
        if (object && object->GetElementType() == ToCode(ElementTypeCode::Shape2D)) {
            if (std::shared_ptr<Shape2D> shape = std::dynamic_pointer_cast<Shape2D>(object)) {
                shapes.push_back(std::move(shape));
            }
        }
    }
    return shapes;
}

std::vector<std::shared_ptr<Fabric>> CollectFabrics(const TsPropertyList& selection)
{
    std::vector<std::shared_ptr<Fabric>> fabrics;
    for (const std::shared_ptr<TsProperty>& object : selection) {
        if (std::shared_ptr<Fabric> fabric = std::dynamic_pointer_cast<Fabric>(object)) {
            fabrics.push_back(std::move(fabric));
        }
    }
    return fabrics;
}

} // namespace Tessaro
