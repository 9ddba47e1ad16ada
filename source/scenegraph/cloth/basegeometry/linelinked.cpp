// Lines linked as half-symmetric partners and instance copies: which linked
// lines run which way, and how a link between two lines reaches down to
// their control points and notches.

#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "utility/tsassert.h"

#include <algorithm>

namespace Tessaro {

namespace {
// Takes every member of a ring of lines out of it and links them again from
// the first, which relinks their control points and notches pairwise.
void LineLinkedRebuildRing(const std::vector<std::shared_ptr<Line>>& ring)
{
    if (ring.empty()) {
        return;
    }
    ring.front()->UnlinkInstance(true);
    for (std::size_t i = 1; i < ring.size(); ++i) {
        ring.front()->LinkInstance(ring[i]);
    }
}

// Whether the line and its symmetric partner run opposite ways: different
// statuses always, equal ones inside a half-symmetric shape.
bool LineLinkedRunsOpposite(const Line& line, const Line& partner, const Shape2D& shape)
{
    if (partner.GetSymmetryStatus() != line.GetSymmetryStatus()) {
        return true;
    }
    return shape.IsHalfSymmetry();
}

std::vector<std::shared_ptr<Notch>> LineLinkedNotches(const Line& line)
{
    return {line.GetNotches().begin(), line.GetNotches().end()};
}
} // namespace

void Line::CollectLinkedLines(std::vector<std::shared_ptr<Line>>& sameWay, std::vector<std::shared_ptr<Line>>& opposite)
{
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    if (!self) {
        return;
    }
    UtilityForLinkedPrimitive::CollectLinkChain(self, sameWay);
    std::vector<std::shared_ptr<Line>> mirrored;
    if (const std::shared_ptr<Line> partner = UtilityForLinkedPrimitive::GetLinkedSource(self, false)) {
        UtilityForLinkedPrimitive::CollectLinkChain(partner, mirrored);
    }
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    if (!mirrored.empty() && shape && !shape->IsHalfSymmetry()) {
        // Only inside a half-symmetric pattern does the partner run the
        // other way.
        sameWay.insert(sameWay.end(), mirrored.begin(), mirrored.end());
        mirrored.clear();
    }
    opposite.insert(opposite.end(), mirrored.begin(), mirrored.end());
}

void Line::RefreshLinkedLines()
{
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    if (!self) {
        return;
    }
    std::vector<std::shared_ptr<Line>> ring;
    UtilityForLinkedPrimitive::CollectLinkChain(self, ring);
    std::vector<std::shared_ptr<Line>> partnerRing;
    if (const std::shared_ptr<Line> partner = UtilityForLinkedPrimitive::GetLinkedSource(self, false)) {
        UtilityForLinkedPrimitive::CollectLinkChain(partner, partnerRing);
    }
    LineLinkedRebuildRing(ring);
    LineLinkedRebuildRing(partnerRing);
    for (const std::shared_ptr<Line>& line : ring) {
        if (const std::shared_ptr<Symmetry> partner = line->UnlinkSymmetricPartner(nullptr)) {
            line->LinkSymmetricPartner(partner);
        }
    }
}

void Line::LinkSymmetricPartner(const std::shared_ptr<Symmetry>& partner)
{
    const std::shared_ptr<Line> partnerLine = std::dynamic_pointer_cast<Line>(partner);
    if (!partnerLine || partnerLine.get() == this) {
        return;
    }
    updateSymmetryForControlPoints(partnerLine);
    updateSymmetryForNotches(partnerLine);
    // The end points tell whether the partner runs the same way.
    const std::shared_ptr<Symmetry> startPartner = m_startPoint ? m_startPoint->GetSymmetricPartner() : nullptr;
    const std::shared_ptr<Symmetry> endPartner = m_endPoint ? m_endPoint->GetSymmetricPartner() : nullptr;
    const std::shared_ptr<Point> partnerStart = partnerLine->GetStartPoint();
    const std::shared_ptr<Point> partnerEnd = partnerLine->GetEndPoint();
    bool inverse = true;
    if (startPartner) {
        inverse = partnerEnd && startPartner == std::static_pointer_cast<Symmetry>(partnerEnd)
            && startPartner != std::static_pointer_cast<Symmetry>(partnerStart);
    } else if (endPartner) {
        inverse = partnerStart && endPartner == std::static_pointer_cast<Symmetry>(partnerStart)
            && endPartner != std::static_pointer_cast<Symmetry>(partnerEnd);
    }
    if (inverse) {
        linkSymmetryInversely(partnerLine);
    } else {
        linkSymmetrySameDirection(partnerLine);
    }
}

std::shared_ptr<Symmetry> Line::UnlinkSymmetricPartner(SymmetryInfos* infos)
{
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    const std::shared_ptr<Line> partner = self ? UtilityForLinkedPrimitive::GetLinkedSource(self, false) : nullptr;
    if (!partner) {
        return {};
    }
    Symmetry::UnlinkSymmetricPartner(infos);
    const std::size_t count = GetControlPointCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_controlPoints[i]) {
            m_controlPoints[i]->UnlinkSymmetricPartner(nullptr);
        }
    }
    for (const std::shared_ptr<Notch>& notch : LineLinkedNotches(*this)) {
        notch->UnlinkSymmetricPartner(nullptr);
    }
    return partner;
}

void Line::LinkInstance(const std::shared_ptr<Instance>& other)
{
    Instance::LinkInstance(other);
    if (const std::shared_ptr<Line> otherLine = std::dynamic_pointer_cast<Line>(other)) {
        updateInstanceForControlPoints(otherLine);
        updateInstanceForNotches(otherLine);
    }
}

void Line::UnlinkInstance(bool all)
{
    Instance::UnlinkInstance(all);
    const std::size_t count = GetControlPointCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_controlPoints[i]) {
            m_controlPoints[i]->UnlinkInstance(all);
        }
    }
    for (const std::shared_ptr<Notch>& notch : LineLinkedNotches(*this)) {
        notch->UnlinkInstance(all);
    }
}

void Line::updateSymmetryForControlPoints(const std::shared_ptr<Line>& partner)
{
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    TS_ASSERT_RECOVER(shape, return );
    if (!partner) {
        return;
    }
    const std::size_t count = GetControlPointCount();
    if (count != partner->GetControlPointCount()) {
        return;
    }
    const bool opposite = LineLinkedRunsOpposite(*this, *partner, *shape);
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Point>& own = m_controlPoints[i];
        const std::shared_ptr<Point> other = partner->GetControlPoint(opposite ? count - 1 - i : i);
        if (own && other) {
            own->LinkSymmetricPartner(other);
        }
    }
}

void Line::updateSymmetryForNotches(const std::shared_ptr<Line>& partner)
{
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    TS_ASSERT_RECOVER(shape, return );
    if (!partner || m_notches.size() != partner->GetNotches().size()) {
        return;
    }
    const bool opposite = LineLinkedRunsOpposite(*this, *partner, *shape);
    std::vector<std::shared_ptr<Notch>> others = LineLinkedNotches(*partner);
    if (opposite) {
        std::reverse(others.begin(), others.end());
    }
    std::size_t i = 0;
    for (const std::shared_ptr<Notch>& notch : m_notches) {
        notch->LinkSymmetricPartner(others[i++]);
    }
}

void Line::updateInstanceForControlPoints(const std::shared_ptr<Line>& other)
{
    if (!other) {
        return;
    }
    const std::size_t count = GetControlPointCount();
    if (count != other->GetControlPointCount()) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Point> theirs = other->GetControlPoint(i);
        if (m_controlPoints[i] && theirs) {
            m_controlPoints[i]->LinkInstance(theirs);
        }
    }
}

void Line::updateInstanceForNotches(const std::shared_ptr<Line>& other)
{
    if (!other || m_notches.size() != other->GetNotches().size()) {
        return;
    }
    auto theirs = other->GetNotches().begin();
    for (const std::shared_ptr<Notch>& notch : m_notches) {
        notch->LinkInstance(*theirs++);
    }
}

void Line::linkSymmetrySameDirection(const std::shared_ptr<Line>& partner)
{
    Symmetry::LinkSymmetricPartner(partner);
    CopyPartnerStatus();
    for (const std::shared_ptr<Point>& point : {m_startPoint, m_endPoint}) {
        if (point) {
            point->CopyPartnerStatus();
        }
    }
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point) {
            point->CopyPartnerStatus();
        }
    }
}

void Line::linkSymmetryInversely(const std::shared_ptr<Line>& partner)
{
    Symmetry::LinkSymmetricPartner(partner);
    InvertPartnerStatus();
    for (const std::shared_ptr<Point>& point : {m_startPoint, m_endPoint}) {
        if (point) {
            point->InvertPartnerStatus();
        }
    }
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point) {
            point->InvertPartnerStatus();
        }
    }
}

void Line::unselectControlPoints()
{
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point) {
            point->DeselectAndNotify();
        }
    }
}

void Line::updateControlPointIndices()
{
    m_controlPoints.UpdatePointIndices();
}

void Line::DeselectLinkedControlPoints()
{
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    if (!self) {
        unselectControlPoints();
        return;
    }
    std::vector<std::shared_ptr<Line>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linked);
    for (const std::shared_ptr<Line>& line : linked) {
        line->unselectControlPoints();
    }
}

void Line::UpdateLinkedControlPointIndices()
{
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    if (!self) {
        updateControlPointIndices();
        return;
    }
    std::vector<std::shared_ptr<Line>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linked);
    for (const std::shared_ptr<Line>& line : linked) {
        line->updateControlPointIndices();
    }
}

} // namespace Tessaro
