#include "utility/apierrorlist.h"

namespace Tessaro {

ApiErrorList* ApiErrorList::GetInstance()
{
    static ApiErrorList instance;
    return &instance;
}

} // namespace Tessaro
