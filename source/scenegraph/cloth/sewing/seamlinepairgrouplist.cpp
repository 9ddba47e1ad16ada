#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"

#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/property/topstitchstyleproperty.h"

namespace Tessaro {

namespace {

template <class Visit>
void ForEachSideLine(const SeamLinePairGroupList& groups, Visit visit)
{
    for (const std::shared_ptr<SeamLinePairGroup>& group : groups) {
        if (!group) {
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            for (const std::shared_ptr<ThickParametricLine>& line : group->GetLineGroup(side).GetLines()) {
                if (line) {
                    visit(*line);
                }
            }
        }
    }
}

} // namespace

SeamLinePairGroupList::~SeamLinePairGroupList() = default;

void SeamLinePairGroupList::MarkTopstitchStylesInUse() const
{
    ForEachSideLine(*this, [](ThickParametricLine& line) {
        if (line.GetTopStitchStyle()) {
            line.GetTopStitchStyle()->SetInUse(true);
        }
    });
}

void SeamLinePairGroupList::MarkPuckeringStylesInUse() const
{
    ForEachSideLine(*this, [](ThickParametricLine& line) {
        if (line.GetPuckeringProperty()) {
            line.GetPuckeringProperty()->SetInUse(true);
        }
    });
}

} // namespace Tessaro
