#include "scenegraph/cloth/shape2d/shapepointline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"

#include <algorithm>

namespace Tessaro {

bool ShapePointLine::HasSelectedElement() const
{
    const auto selected = [](const auto& element) { return element && element->IsSelected(); };
    return std::any_of(m_straightPoints.begin(), m_straightPoints.end(), selected)
        || std::any_of(m_curvePoints.begin(), m_curvePoints.end(), selected)
        || std::any_of(m_selectedLines.begin(), m_selectedLines.end(), selected);
}

std::shared_ptr<Line> ShapePointLine::GetFirstLine() const
{
    if (!m_selectedLines.empty()) {
        return m_selectedLines.front();
    }
    if (!m_shape) {
        return {};
    }
    for (const std::shared_ptr<Line>& line : m_shape->GetLineList()) {
        if (!line) {
            continue;
        }
        for (std::size_t k = 0; k < line->GetRawControlPointCount(); ++k) {
            if (m_extraPoints.Contains(line->GetControlPoint(k))) {
                return line;
            }
        }
    }
    return {};
}

} // namespace Tessaro
