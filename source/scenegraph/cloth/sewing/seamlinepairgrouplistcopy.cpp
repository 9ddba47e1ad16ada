#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/sceneobject/tsshared.h"

namespace Tessaro {

bool SeamLinePairGroupList::CopyToPattern(const std::shared_ptr<Pattern>& oldPattern,
    const std::shared_ptr<Pattern>& newPattern, const std::shared_ptr<Element>& context,
    const std::shared_ptr<SeamLinePairGroup>& group, bool option)
{
    (void)context;
    (void)group;
    (void)option;
    if (!oldPattern || !newPattern) {
        return false;
    }
    bool placed = true;
    for (const std::shared_ptr<SeamLinePairGroup>& each : *this) {
        if (!each) {
            continue;
        }
        bool moved = false;
        for (int side = 0; side < 2; ++side) {
            for (const std::shared_ptr<ThickParametricLine>& line : each->GetLineGroup(side).GetLines()) {
                if (!line || line->GetPattern() != oldPattern) {
                    continue;
                }
                // Re-linking reads the placement it moves from; a snapshot
                // keeps it apart from the line being moved.
                auto before = MakeSharedObject<ThickParametricLine>();
                ParametricLine::CopyFrom(before, line);
                if (line->LinkAfterLoadInPattern({oldPattern}, before, {newPattern})) {
                    moved = true;
                } else {
                    ParametricLine::CopyFrom(line, before);
                    placed = false;
                }
            }
        }
        if (moved) {
            each->ClearSeamLinePairs();
        }
    }
    return placed;
}

} // namespace Tessaro
