// Sewing made from the virtual seam points that meshing leaves where the
// outlines of two shapes run along each other.

#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/pattern/meshing/virtualseampoint.h"
#include "scenegraph/cloth/sewing/seamline.h"
#include "scenegraph/cloth/sewing/seamlinepair.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Tessaro {

namespace {
// Stretches of the two outlines match when their lengths differ by no more
// than this and their midpoints lie no farther apart than the second.
constexpr float kVirtualSeamLengthTolerance = 1.00001f;
constexpr float kVirtualSeamMidpointTolerance = 0.50001f;

// A new seam line on the line's shape between two parameters of the line.
std::shared_ptr<SeamLine> VirtualSeamMakeSeamLine(const std::shared_ptr<Line>& line, float from, float to, bool forward)
{
    auto seamLine = MakeSharedObject<SeamLine>();
    seamLine->Initialize(line->GetParentShape(), Vec3(), line, line, from, to, forward);
    return seamLine;
}

// The midpoint of a stretch of the line given by two list parameters, in the
// pattern plane.
Vec2 VirtualSeamMidpoint(const std::shared_ptr<Line>& line, float a, float b)
{
    const std::shared_ptr<Shape2D> shape = line->GetParentShape();
    const Vec2 local = Line::GetMidPosition(line, a, b);
    return shape ? shape->GetGlobalMatrix().TransformPoint(local) : local;
}

float VirtualSeamLengthBetween(const std::shared_ptr<Line>& line, float a, float b)
{
    const std::shared_ptr<Shape2D> shape = line->GetParentShape();
    return shape ? shape->GetLineList().GetLengthBetween(a, b, false) : 0.0f;
}
} // namespace

void Line::MakeSeamLinePairsFromVirtualSeamPoints(SeamLinePairGroupList& groups)
{
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    if (!self) {
        return;
    }
    std::vector<VirtualSeamPointPair*> pairs;
    for (VirtualSeamPointPair* pair : m_virtualSeamPointPairs) {
        if (!pair) {
            continue;
        }
        if (pair->GetSeamPoint(0).GetLine() != self) {
            pair->SwapSeamPoints();
        }
        // Meshing only records pairs on the lines they lie on.
        TS_ASSERT_RECOVER(pair->GetSeamPoint(0).GetLine() == self, continue);
        pairs.push_back(pair);
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const VirtualSeamPointPair* a, const VirtualSeamPointPair* b) {
        return a->GetSeamPoint(0).GetParam() < b->GetSeamPoint(0).GetParam();
    });

    std::set<VirtualSeamPointPair*> used;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        VirtualSeamPointPair* from = pairs[i];
        if (from->IsUsed()) {
            continue;
        }
        for (std::size_t j = i + 1; j < pairs.size(); ++j) {
            VirtualSeamPointPair* to = pairs[j];
            if (to->IsUsed()) {
                continue;
            }
            const std::shared_ptr<Line> other = from->GetSeamPoint(1).GetLine();
            if (!other || other != to->GetSeamPoint(1).GetLine()) {
                continue;
            }
            const float t = GetLineListParam(from->GetSeamPoint(0).GetParam());
            const float c = GetLineListParam(to->GetSeamPoint(0).GetParam());
            const float e = other->GetLineListParam(from->GetSeamPoint(1).GetParam());
            const float g = other->GetLineListParam(to->GetSeamPoint(1).GetParam());
            if (t == c && e == g) {
                continue;
            }
            const float ownLength = VirtualSeamLengthBetween(self, t, c);
            const float otherLength = VirtualSeamLengthBetween(other, e, g);
            if (std::fabs(ownLength - otherLength) > kVirtualSeamLengthTolerance) {
                continue;
            }
            const Vec2 ownMid = VirtualSeamMidpoint(self, t, c);
            const Vec2 otherMid = VirtualSeamMidpoint(other, e, g);
            if ((ownMid - otherMid).Length() > kVirtualSeamMidpointTolerance) {
                continue;
            }
            // Sorted pairs never run backward on this line; two pairs at one
            // parameter here (their other ends apart on the other line)
            // bound no stretch of this line.
            if (c <= t) {
                continue;
            }
            const std::shared_ptr<SeamLine> first
                = VirtualSeamMakeSeamLine(self, from->GetSeamPoint(0).GetParam(), to->GetSeamPoint(0).GetParam(), true);
            const std::shared_ptr<SeamLine> second = VirtualSeamMakeSeamLine(
                other, from->GetSeamPoint(1).GetParam(), to->GetSeamPoint(1).GetParam(), g > e);
            if (!first->IsValid(false) || !second->IsValid(false)) {
                continue;
            }
            auto* pair = new SeamLinePair(first, second);
            pair->SetSecondFlag(false);
            auto group = MakeSharedObject<SeamLinePairGroup>();
            group->SetSeamLinePair(pair, false, false);
            groups.push_back(group);
            used.insert(from);
            used.insert(to);
            break;
        }
    }
    for (VirtualSeamPointPair* pair : used) {
        pair->SetUsed(true);
    }
}

} // namespace Tessaro
