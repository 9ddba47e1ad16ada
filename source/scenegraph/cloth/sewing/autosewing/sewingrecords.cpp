#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/autosewing/sewingedge.h"
#include "scenegraph/cloth/sewing/autosewing/sewingnode.h"
#include "scenegraph/cloth/sewing/autosewing/sewingsegment.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Tessaro {

bool SewingNodeLess::operator()(const SewingNode* a, const SewingNode* b) const
{
    if (a->GetShapeAddress() != b->GetShapeAddress()) {
        return std::less<const Shape2D*>()(a->GetShapeAddress(), b->GetShapeAddress());
    }
    if (std::fabs(a->GetOutlineParam() - b->GetOutlineParam()) < 1e-5f) {
        return false;
    }
    return a->GetOutlineParam() < b->GetOutlineParam();
}

std::shared_ptr<Shape2D> SewingSegment::GetShape() const
{
    return pStart ? pStart->GetShape() : nullptr;
}

SewingNode* SewingEdge::GetFirstNode() const
{
    return arrSegment.empty() || !arrSegment.front() ? nullptr : arrSegment.front()->GetFirstNode();
}

SewingNode* SewingEdge::GetLastNode() const
{
    return arrSegment.empty() || !arrSegment.back() ? nullptr : arrSegment.back()->GetLastNode();
}

void SewingEdge::GetPatterns(PatternList& patterns) const
{
    for (const SewingSegment* segment : arrSegment) {
        const std::shared_ptr<Shape2D> shape = segment ? segment->GetShape() : nullptr;
        if (!shape) {
            continue;
        }
        std::shared_ptr<Pattern> pattern = std::dynamic_pointer_cast<Pattern>(shape);
        if (!pattern) {
            pattern = shape->GetParentPattern();
        }
        if (pattern && std::find(patterns.begin(), patterns.end(), pattern) == patterns.end()) {
            patterns.push_back(pattern);
        }
    }
}

} // namespace Tessaro
