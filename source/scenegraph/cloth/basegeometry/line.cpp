#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"

#include <algorithm>

namespace Tessaro {

namespace {
constexpr std::uint32_t kBezierLine = 3;
} // namespace

Line::Line()
{
    enElementType = ToCode(ElementTypeCode::Line2D);
}

Line::~Line() = default;

std::uint32_t Line::GetLineType() const
{
    if (m_controlPoints.empty() || !m_controlPoints.front()) {
        return 0;
    }
    return static_cast<std::uint32_t>(m_controlPoints.front()->GetPointType());
}

std::size_t Line::GetControlPointCount() const
{
    const std::size_t count = m_controlPoints.size();
    if (GetLineType() == kBezierLine) {
        return std::min<std::size_t>(count, 2);
    }
    return count;
}

std::shared_ptr<Point> Line::GetControlPoint(std::size_t index) const
{
    return index < m_controlPoints.size() ? m_controlPoints[index] : nullptr;
}

bool Line::HasSelectedControlPoint() const
{
    if (GetLineType() == 0 || m_curvePoints.size() < 2) {
        return false;
    }
    const std::size_t count = GetControlPointCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_controlPoints[i] && m_controlPoints[i]->IsSelected()) {
            return true;
        }
    }
    return false;
}

} // namespace Tessaro
