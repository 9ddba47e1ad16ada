// The pairs a seam-line pair group owns, and a group made from one pair.

#include "scenegraph/cloth/sewing/seamlinepairgroup.h"

#include "scenegraph/cloth/sewing/seamline.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/property/seamlinenormalmapproperty.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <algorithm>

namespace Tessaro {

namespace {
void SeamLinePairGroupDeletePairs(SeamLinePairList& pairs)
{
    for (SeamLinePair* pair : pairs) {
        delete pair;
    }
    pairs.clear();
}
} // namespace

void SeamLinePairGroup::ClearSeamLinePairs()
{
    SeamLinePairGroupDeletePairs(m_pairs);
    SeamLinePairGroupDeletePairs(m_unfilteredPairs);
}

void SeamLinePairGroup::SetColor(const Vec3& color)
{
    m_color = color;
    for (const ParametricLineGroup& side : m_sides) {
        for (const std::shared_ptr<ThickParametricLine>& line : side.GetLines()) {
            if (line) {
                line->SetColor(color);
            }
        }
    }
}

void SeamLinePairGroup::AdoptSeamLinePair(SeamLinePair* pair)
{
    if (!pair) {
        return;
    }
    SeamLinePairProperty::CopyFrom(*pair);
    for (int side = 0; side < 2; ++side) {
        auto line = MakeSharedObject<ThickParametricLine>();
        ParametricLine::CopyFrom(line, pair->GetSeamLine(static_cast<std::size_t>(side)));
        AddLine(line, side);
    }
    if (std::find(m_pairs.begin(), m_pairs.end(), pair) != m_pairs.end()) {
        // Already ours: keep it while the others go.
        std::erase(m_pairs, pair);
        std::erase(m_unfilteredPairs, pair);
    }
    ClearSeamLinePairs();
    m_pairs.push_back(pair);
    if (auto self = std::dynamic_pointer_cast<SeamLinePairGroup>(weak_from_this().lock())) {
        pair->SetOwnerGroup(self);
    }
    SetColor(pair->GetSeamLine(0)->GetColor());
}

void SeamLinePairGroup::SetSeamLinePair(SeamLinePair* pair, bool makePartner, bool addedByUser)
{
    if (!pair) {
        return;
    }
    AdoptSeamLinePair(pair);
    SetAddedByUser(addedByUser);
    // The half-symmetric partner group is the partner-group code's to make.
    (void)makePartner;
    SetColor(pair->GetSeamLine(0)->GetColor());
    auto relief = std::make_shared<SeamlineNormalMapProperty>();
    m_normalMap = relief;
}

} // namespace Tessaro
