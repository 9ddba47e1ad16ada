#include "scenegraph/cloth/fabric/fabric.h"

namespace Tessaro {

Fabric::Fabric()
{
    SetTypeAndName(ToCode(ElementTypeCode::Fabric), QStringLiteral("Fabric%1").arg(uiID));
}

Fabric::~Fabric() = default;

} // namespace Tessaro
