#include "scenegraph/cloth/fabric/fabric.h"

namespace Tessaro {

Fabric::Fabric()
{
    SetTypeAndName(ElementTypeCode::Fabric, QStringLiteral("Fabric%1").arg(uiID));
}

Fabric::~Fabric() = default;

} // namespace Tessaro
