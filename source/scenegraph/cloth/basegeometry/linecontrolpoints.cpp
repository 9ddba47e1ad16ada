// Removing control points and creating or removing notches of a line, kept
// in step on the lines linked to it by symmetry and instancing.
#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "utility/tsassert.h"

#include <algorithm>

namespace Tessaro {

void Line::RemoveControlPoint(std::size_t index)
{
    if (index >= m_controlPoints.size()) {
        return;
    }
    std::vector<std::shared_ptr<Line>> sameWay;
    std::vector<std::shared_ptr<Line>> opposite;
    CollectLinkedLines(sameWay, opposite);
    m_controlPoints.erase(m_controlPoints.begin() + static_cast<std::ptrdiff_t>(index));
    for (const std::shared_ptr<Line>& line : sameWay) {
        if (!line || line.get() == this) {
            continue;
        }
        PointList& points = line->GetControlPointList();
        if (index < points.size()) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // A mirrored line runs the other way: it loses the mirrored point.
    for (const std::shared_ptr<Line>& line : opposite) {
        if (!line || line.get() == this) {
            continue;
        }
        PointList& points = line->GetControlPointList();
        if (index < points.size()) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(points.size() - 1 - index));
        }
    }
    RefreshLinkedLines();
}

bool Line::RemoveSelectedControlPoints()
{
    if (GetControlPointCount() == 0) {
        return false;
    }
    for (std::size_t k = 0; k < m_controlPoints.size();) {
        if (m_controlPoints[k] && m_controlPoints[k]->IsSelected()) {
            RemoveControlPoint(k);
        } else {
            ++k;
        }
    }
    if (m_controlPoints.empty()) {
        Deselect();
    }
    return true;
}

void Line::RemoveControlPointsAtIndices(const std::vector<std::uint32_t>& indices)
{
    m_controlPoints.UpdatePointIndices();
    std::vector<bool> flagged(GetControlPointCount(), false);
    for (std::uint32_t index : indices) {
        // The recovery of TS_ASSERT_RECOVER runs inside its own do-while, where
        // continue would fall through to the write.
        if (index >= flagged.size()) {
            tsAssertRecovered("index < flagged.size()", __FILE__, __LINE__);
            continue;
        }
        flagged[index] = true;
    }
    // The index fields were written before the first removal, so each point
    // is matched by its position before the call.
    for (std::size_t k = 0; k < m_controlPoints.size();) {
        const std::shared_ptr<Point>& point = m_controlPoints[k];
        const std::int32_t self = point ? point->GetSelfIndex() : -1;
        if (self >= 0 && static_cast<std::size_t>(self) < flagged.size() && flagged[static_cast<std::size_t>(self)]) {
            RemoveControlPoint(k);
        } else {
            ++k;
        }
    }
    if (m_controlPoints.empty()) {
        Deselect();
    }
}

void Line::RemoveSelectedBezierHandles()
{
    TS_ASSERT_RECOVER(!m_controlPoints.empty(), return);
    if (GetLineType() != kBezier || m_controlPoints.size() < 2) {
        return;
    }
    const bool bothSelected = m_controlPoints[0] && m_controlPoints[0]->IsSelected() && m_controlPoints[1] &&
                              m_controlPoints[1]->IsSelected();
    if (!bothSelected) {
        return;
    }
    const std::size_t count = m_controlPoints.size();
    for (std::size_t i = 0; i < count; ++i) {
        RemoveControlPoint(0);
    }
    for (const std::shared_ptr<Point>& end : {m_startPoint, m_endPoint}) {
        if (end) {
            end->SetHandleShared(false);
        }
    }
    if (m_controlPoints.empty()) {
        Deselect();
    }
}

void Line::CreateNotches(const std::vector<float>& params, std::vector<std::shared_ptr<Notch>>& created)
{
    std::vector<std::shared_ptr<Line>> sameWay;
    std::vector<std::shared_ptr<Line>> opposite;
    CollectLinkedLines(sameWay, opposite);
    for (const std::shared_ptr<Line>& line : sameWay) {
        if (line) {
            line->createNotchesIter(params, created, false, line.get() == this);
        }
    }
    // Only the notches of the lines that run this way are reported.
    std::vector<std::shared_ptr<Notch>> scratch;
    for (const std::shared_ptr<Line>& line : opposite) {
        if (line) {
            line->createNotchesIter(params, scratch, true, false);
        }
    }
    RefreshLinkedLines();
}

void Line::RemoveNotch(const std::shared_ptr<Notch>& notch)
{
    if (!notch) {
        return;
    }
    std::vector<std::shared_ptr<Notch>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(notch, true, true, linked);
    for (const std::shared_ptr<Notch>& member : linked) {
        if (!member) {
            continue;
        }
        if (const std::shared_ptr<Line> line = member->GetLine()) {
            line->eraseNotch(member);
        }
    }
}

bool Line::RemoveSelectedNotches()
{
    if (m_notches.empty()) {
        return false;
    }
    // Removing a notch changes this set (and linked ones): pick first.
    std::vector<std::shared_ptr<Notch>> selected;
    for (const std::shared_ptr<Notch>& notch : m_notches) {
        if (notch && notch->IsSelected()) {
            selected.push_back(notch);
        }
    }
    for (const std::shared_ptr<Notch>& notch : selected) {
        RemoveNotch(notch);
    }
    return true;
}

} // namespace Tessaro
