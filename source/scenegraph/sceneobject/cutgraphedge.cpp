#include "scenegraph/sceneobject/cutgraphedge.h"

#include "utility/tsassert.h"

namespace Tessaro {

CutGraphEdge::CutGraphEdge(Segment* segment, std::int32_t startNode, std::int32_t endNode, float startAngle,
                           float endAngle)
    : m_pSegment(segment), m_nodeIndex{startNode, endNode}, m_angle{startAngle, endAngle}
{
}

CutGraphEdge::~CutGraphEdge() = default;

std::int32_t CutGraphEdge::GetNodeIndex(int end) const
{
    TS_ASSERT_RECOVER(end == 0 || end == 1, return -1);
    return m_nodeIndex[end];
}

void CutGraphEdge::SetNodeIndex(int end, std::int32_t node)
{
    TS_ASSERT_RECOVER(end == 0 || end == 1, return);
    m_nodeIndex[end] = node;
}

float CutGraphEdge::GetAngle(int end) const
{
    TS_ASSERT_RECOVER(end == 0 || end == 1, return 0.0f);
    return m_angle[end];
}

void CutGraphEdge::SetAngle(int end, float angle)
{
    TS_ASSERT_RECOVER(end == 0 || end == 1, return);
    m_angle[end] = angle;
}

} // namespace Tessaro
