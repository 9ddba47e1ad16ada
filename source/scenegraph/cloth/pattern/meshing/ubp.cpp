#include "scenegraph/cloth/pattern/meshing/ubp.h"

#include "utility/tsassert.h"

#include <unordered_set>

namespace Tessaro {

UBP* UBP::GetRoot()
{
    UBP* current = this;
    std::unordered_set<const UBP*> seen;
    while (current->pParent && current->pParent != current) {
        if (!seen.insert(current).second) {
            TS_ASSERT_RECOVER(false, break);
        }
        current = current->pParent;
    }
    return current;
}

} // namespace Tessaro
