#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/compatibility/gidinfo.h"

#include <algorithm>

namespace Tessaro {

int Shape2D::GetDepth() const
{
    // Bounded, so that a pattern chain that loops back on itself ends.
    constexpr int kShapeTreeDepthCap = 64;
    std::shared_ptr<Pattern> above = GetParentPattern();
    int depth = dynamic_cast<const Pattern*>(this) || above ? 1 : 0;
    while (above && depth < kShapeTreeDepthCap) {
        ++depth;
        above = above->GetParentPattern();
    }
    return depth;
}

std::uint32_t Shape2D::GetIndexInPattern() const
{
    const std::shared_ptr<Pattern> pattern = GetParentPattern();
    if (!pattern) {
        return kNoIndex;
    }
    const Shape2DList& inner = pattern->GetInnerShapes();
    const auto found = std::find_if(
        inner.begin(), inner.end(), [this](const std::shared_ptr<Shape2D>& shape) { return shape.get() == this; });
    return found == inner.end() ? kNoIndex : static_cast<std::uint32_t>(found - inner.begin());
}

std::shared_ptr<Line> Shape2D::FindLineByGID(const GIDInfo& gid) const
{
    for (const std::shared_ptr<Line>& line : listLine) {
        if (line && line->GetGIDInfo().GetLineGID() == gid.GetLineGID()) {
            return line;
        }
    }
    return {};
}

void Shape2D::ReindexChildren()
{
    Transformer::ReindexChildren();
    listPoint.UpdatePointIndices();
    listLine.UpdateLineIndices();
}

} // namespace Tessaro
