#include "scenegraph/cloth/pattern/meshing/virtualseampoint.h"

namespace Tessaro {

VirtualSeamPoint::VirtualSeamPoint(
    const std::shared_ptr<Shape2D>& owner, const std::shared_ptr<Line>& line, float param)
    : m_owner(owner)
    , m_line(line)
    , m_fParam(param)
{
}

VirtualSeamPoint::~VirtualSeamPoint() = default;

VirtualSeamPointPair::VirtualSeamPointPair(const std::array<VirtualSeamPoint, 2>& seamPoints)
    : m_seamPoints(seamPoints)
{
}

VirtualSeamPointPair::VirtualSeamPointPair(const VirtualSeamPoint& first, const VirtualSeamPoint& second)
    : m_seamPoints {first, second}
{
}

VirtualSeamPointPair::~VirtualSeamPointPair() = default;

} // namespace Tessaro
