#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"

#include <algorithm>

namespace Tessaro {

Shape2D::Shape2D()
{
    enElementType = ToCode(ElementTypeCode::Shape2D);
}

Shape2D::~Shape2D() = default;

bool Shape2D::IsWhollySelected(bool withChildren)
{
    if (!listPoint.AreSelectablePointsSelected() || !listLine.AreAllSelectableLinesSelected()) {
        return false;
    }
    if (!withChildren) {
        return true;
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        auto* shape = dynamic_cast<Shape2D*>(child.get());
        if (!shape || !shape->HasSelectableElement() || shape->IsAllLocked()) {
            continue;
        }
        if (!shape->IsWhollySelected(false)) {
            return false;
        }
    }
    return true;
}

bool Shape2D::HasSelectableElement() const
{
    const auto selectable = [](const auto& element) { return element && element->IsSelectable(); };
    return std::any_of(listPoint.begin(), listPoint.end(), selectable) ||
           std::any_of(listLine.begin(), listLine.end(), selectable);
}

bool Shape2D::IsAllLocked() const
{
    if (listLine.empty()) {
        return false;
    }
    const auto locked = [](const auto& element) { return element && element->IsLocked(); };
    return std::all_of(listLine.begin(), listLine.end(), locked) &&
           std::all_of(listPoint.begin(), listPoint.end(), locked);
}

bool Shape2D::HasSelectedLine() const
{
    return std::any_of(listLine.begin(), listLine.end(),
                       [](const std::shared_ptr<Line>& line) { return line && line->IsSelected(); });
}

} // namespace Tessaro
