#include "scenegraph/cloth/arrangement/arrangementlist.h"

#include "scenegraph/cloth/arrangement/arrangement.h"
#include "scenegraph/library.h"
#include "scenegraph/library/arrangementservice.h"

#include <algorithm>

namespace Tessaro {

ArrangementList::~ArrangementList() = default;

void ArrangementList::CollectPointsOnPan(const std::shared_ptr<Element>& element, ArrangementList& out)
{
    out.clear();
    if (!element) {
        return;
    }
    out = Library::GetInstance()->GetArrangementService().CollectArrangementsOnPan(element->GetQStringName());
}

void ArrangementList::Remove(const std::shared_ptr<Arrangement>& point)
{
    erase(std::remove(begin(), end(), point), end());
}

} // namespace Tessaro
