#include "utility/servicehost.h"

#include "scenegraph/library.h"

namespace Tessaro {

QString GetServiceHost()
{
    return Library::GetInstance()->GetServiceHost();
}

} // namespace Tessaro
