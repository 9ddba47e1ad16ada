#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"

#include "scenegraph/compatibility/gidinfo.h"

namespace Tessaro {

void Pattern::ReindexChildren()
{
    Shape2D::ReindexChildren();
    // The inner shapes are held in their own list rather than as child
    // nodes; their lines are saved by index all the same.
    for (const std::shared_ptr<Shape2D>& shape : m_innerShapeList) {
        if (shape) {
            shape->ReindexChildren();
        }
    }
}

std::shared_ptr<Shape2D> PatternList::FindShapeByTag(const GIDInfo& tag) const
{
    for (const std::shared_ptr<Pattern>& pattern : *this) {
        if (pattern && pattern->GetTextRecord().IsSameGID(tag)) {
            return pattern;
        }
    }
    for (const std::shared_ptr<Pattern>& pattern : *this) {
        if (!pattern) {
            continue;
        }
        for (const std::shared_ptr<Shape2D>& shape : pattern->GetInnerShapes()) {
            if (shape && shape->GetTextRecord().IsSameGID(tag)) {
                return shape;
            }
        }
    }
    return {};
}

} // namespace Tessaro
