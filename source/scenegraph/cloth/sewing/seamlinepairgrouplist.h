#pragma once

#include "scenegraph/sceneobject/elementsharedpointervector.h"

namespace Tessaro {

class Element;
class Pattern;
class SeamLinePairGroup;

// The ordered list of seam-line pair groups: the garment's sewing, and the
// working lists of the sewing operations.
class SeamLinePairGroupList : public ElementSharedPointerVector<SeamLinePairGroup>
{
public:
    ~SeamLinePairGroupList() override;

    // Sets bInUse of every topstitch style that a line of either side of a
    // group wears.
    void MarkTopstitchStylesInUse() const;
    // Sets bInUse of every puckering style that a line of either side of a
    // group wears.
    void MarkPuckeringStylesInUse() const;

    // ===== Moving sewing onto a copy of a pattern (seamlinepairgrouplistcopy.cpp) =====
    // Every side line on oldPattern (its outline or an inner shape) moves to
    // the same line indices and ratios on newPattern (the inner shape at the
    // same index); the groups that changed drop their pairs. False when a
    // line cannot be placed there: that line stays where it was, lines moved
    // before it stay moved. context, group and option come from the item
    // that moves with the pattern and are not needed by the move itself.
    bool CopyToPattern(const std::shared_ptr<Pattern>& oldPattern, const std::shared_ptr<Pattern>& newPattern,
                       const std::shared_ptr<Element>& context, const std::shared_ptr<SeamLinePairGroup>& group,
                       bool option);
};

} // namespace Tessaro
