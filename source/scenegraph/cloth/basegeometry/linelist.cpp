#include "scenegraph/cloth/basegeometry/linelist.h"

#include "scenegraph/cloth/basegeometry/line.h"

namespace Tessaro {

LineList::~LineList() = default;

bool LineList::AreAllSelectableSelected() const
{
    bool anySelectable = false;
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line || !line->IsSelectable()) {
            continue;
        }
        anySelectable = true;
        if (!line->IsSelected()) {
            return false;
        }
    }
    return anySelectable;
}

} // namespace Tessaro
