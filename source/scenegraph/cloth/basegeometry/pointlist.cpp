#include "scenegraph/cloth/basegeometry/pointlist.h"

#include "scenegraph/cloth/basegeometry/point.h"

namespace Tessaro {

PointList::~PointList() = default;

bool PointList::AreAllSelectableSelected() const
{
    bool anySelectable = false;
    for (const std::shared_ptr<Point>& point : *this) {
        if (!point || !point->IsSelectable()) {
            continue;
        }
        anySelectable = true;
        if (!point->IsSelected()) {
            return false;
        }
    }
    return anySelectable;
}

} // namespace Tessaro
