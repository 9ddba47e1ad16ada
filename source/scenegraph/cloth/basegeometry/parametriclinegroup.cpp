#include "scenegraph/cloth/basegeometry/parametriclinegroup.h"

#include "scenegraph/cloth/stitch/thickparametricline.h"

namespace Tessaro {

ParametricLineGroup::ParametricLineGroup() = default;

ParametricLineGroup::~ParametricLineGroup() = default;

void ParametricLineGroup::AddParametricLine(const std::shared_ptr<ThickParametricLine>& line)
{
    if (line) {
        m_lines.push_back(line);
    }
}

} // namespace Tessaro
