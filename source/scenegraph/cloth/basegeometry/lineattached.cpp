// Operations across the lines linked to a line, and queries over what hangs
// on a line: notches, linked objects and virtual seam point pairs.

#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/meshing/virtualseampoint.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/library.h"
#include "utility/tsassert.h"

#include <algorithm>

namespace Tessaro {

namespace {
// Notch positions closer than this count as one.
constexpr float kLineAttachedSamePosition = 1e-5f;

// The link chain of the line with the line itself first, as every caller
// expects; a chain that starts elsewhere is a bug of the links.
std::vector<std::shared_ptr<Line>> LineAttachedChain(Line* line)
{
    std::vector<std::shared_ptr<Line>> chain;
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(line);
    if (!self) {
        return chain;
    }
    UtilityForLinkedPrimitive::CollectLinkChain(self, chain);
    TS_ASSERT_RECOVER(!chain.empty() && chain.front() == self, (void)0);
    return chain;
}
} // namespace

void Line::InsertControlPointInLinkedLines(std::size_t& index, const std::shared_ptr<Point>& point)
{
    // The linked insertion of the editing operations does exactly this:
    // copies for the lines running this way, mirrored copies counted from
    // the end for the others, then the links are rebuilt.
    InsertControlPoint(index, point);
}

std::shared_ptr<Line> Line::GetLinkedLineInShape(std::shared_ptr<Shape2D> shape)
{
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    if (!self || !shape) {
        return {};
    }
    std::vector<std::shared_ptr<Line>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linked);
    for (std::size_t i = 1; i < linked.size(); ++i) {
        if (linked[i] && linked[i].get() != this && linked[i]->GetParentShape() == shape) {
            return linked[i];
        }
    }
    return {};
}

bool Line::HasLinkedSelectedControlPoint()
{
    if (!IsCurved()) {
        return false;
    }
    const std::vector<std::shared_ptr<Line>> chain = LineAttachedChain(this);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (chain[i]->HasSelectedControlPoint()) {
            return true;
        }
    }
    return false;
}

bool Line::HasLinkedControlPointWithFlagC()
{
    if (!IsCurved()) {
        return false;
    }
    const std::size_t count = GetControlPointCount();
    for (const std::shared_ptr<Line>& line : LineAttachedChain(this)) {
        for (std::size_t j = 0; j < count; ++j) {
            // Linked lines keep equal lists; a shorter one is simply skipped.
            const std::shared_ptr<Point> point = line->GetControlPoint(j);
            if (point && point->IsStateFlag1()) {
                return true;
            }
        }
    }
    return false;
}

void Line::CollectNotchRecords(std::vector<NotchInfo>& out) const
{
    for (const std::shared_ptr<Notch>& notch : m_notches) {
        NotchInfo info = notch->GetNotchInfo();
        info.startPosition = notch->GetPosition();
        out.push_back(info);
    }
}

void Line::CollectNotchPositions(std::vector<Vec2>& out) const
{
    for (const std::shared_ptr<Notch>& notch : m_notches) {
        const Vec2 position = notch->GetPosition();
        const bool known = std::any_of(out.begin(), out.end(),
            [&](const Vec2& existing) { return (existing - position).Length() < kLineAttachedSamePosition; });
        if (!known) {
            out.push_back(position);
        }
    }
}

bool Line::ContainsLinkedObject(const void* object) const
{
    return std::find(m_linkedObjects.begin(), m_linkedObjects.end(), object) != m_linkedObjects.end();
}

bool Line::HasSameLinkedObjects(std::shared_ptr<Line> other) const
{
    if (!other || other->m_linkedObjects.size() != m_linkedObjects.size()) {
        return false;
    }
    return std::all_of(m_linkedObjects.begin(), m_linkedObjects.end(),
        [&](const void* object) { return other->ContainsLinkedObject(object); });
}

bool Line::HasMatchingVirtualSeamPointPair(const VirtualSeamPointPair& pair) const
{
    const std::shared_ptr<Line> first = pair.GetSeamPoint(0).GetLine();
    const std::shared_ptr<Line> second = pair.GetSeamPoint(1).GetLine();
    for (const VirtualSeamPointPair* own : m_virtualSeamPointPairs) {
        if (!own) {
            continue;
        }
        const std::shared_ptr<Line> ownFirst = own->GetSeamPoint(0).GetLine();
        const std::shared_ptr<Line> ownSecond = own->GetSeamPoint(1).GetLine();
        // Which end of the own pair sits on the line of the given pair's
        // first end.
        std::size_t atFirst = 0;
        if (ownFirst == first && ownSecond == second) {
            atFirst = 0;
        } else if (ownSecond == first && ownFirst == second) {
            atFirst = 1;
        } else {
            continue;
        }
        if (pair.GetSeamPoint(0).GetParam() == own->GetSeamPoint(atFirst).GetParam()
            || pair.GetSeamPoint(1).GetParam() == own->GetSeamPoint(1 - atFirst).GetParam()) {
            return true;
        }
    }
    return false;
}

bool Line::IsInElementGroup()
{
    const std::shared_ptr<IPatternEditor> garment = Library::GetInstance()->GetPatternEditor();
    if (!garment) {
        return false;
    }
    return garment->IsInElementGroup(LockSharedFromThis<Line>(this));
}

} // namespace Tessaro
