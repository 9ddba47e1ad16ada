#include "scenegraph/cloth/stitch/seamlinestitch/seamlinestitch.h"

namespace Tessaro {

void SeamLineStitchPair::SetStitchType(std::uint32_t type)
{
    m_uiStitchType = type;
    for (auto& side : m_sides) {
        for (const std::shared_ptr<SeamLineStitch>& stitch : side) {
            if (stitch) {
                stitch->SetStitchType(type);
            }
        }
    }
}

} // namespace Tessaro
