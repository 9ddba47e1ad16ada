#include "scenegraph/cloth/arrangement/arrangement.h"
#include "scenegraph/cloth/pattern/pattern.h"

namespace Tessaro {

std::shared_ptr<Arrangement> Pattern::GetArrangement()
{
    if (!m_pArrangement) {
        m_pArrangement = std::make_shared<Arrangement>();
    }
    return m_pArrangement;
}

} // namespace Tessaro
