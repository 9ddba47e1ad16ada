#include "scenegraph/compatibility/dxf/dxfpoint.h"

namespace Tessaro {

DXFPoint::DXFPoint(const Vec2& position, int kind, bool secondFlag)
    : m_position(position)
    , m_bSecondFlag(secondFlag)
    , m_kind(kind)
{
}

DXFPoint::DXFPoint(const Vec2& position, int kind, bool secondFlag, const std::vector<Vec2>& sizes)
    : m_position(position)
    , m_bSecondFlag(secondFlag)
    , m_kind(kind)
    , m_sizes(sizes)
{
}

} // namespace Tessaro
