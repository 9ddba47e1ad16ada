#include "scenegraph/sceneobject/cutgraphnode.h"

namespace Tessaro {

CutGraphNode::CutGraphNode(UBP* point) : m_pPoint(point)
{
}

CutGraphNode::~CutGraphNode() = default;

} // namespace Tessaro
