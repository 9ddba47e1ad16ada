#include "scenegraph/cloth/fabric/fabric.h"

namespace Tessaro {

Fabric::Fabric()
{
    SetTypeAndName(ToCode(ElementTypeCode::Fabric), QStringLiteral("Fabric%1").arg(uiID));
}

Fabric::~Fabric() = default;

void Fabric::Save(TsMap& map, std::int32_t /*option*/)
{
    Element::Save(map);
}

void Fabric::Load(const TsMap& map, const QString& /*folder*/, std::uint32_t /*version*/)
{
    Element::Load(map);
}

} // namespace Tessaro
