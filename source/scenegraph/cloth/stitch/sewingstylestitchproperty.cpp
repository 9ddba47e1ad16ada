#include "scenegraph/cloth/stitch/sewingstylestitchproperty.h"

namespace Tessaro {

SewingStyleStitchProperty::SewingStyleStitchProperty()
{
    SetTypeAndName(kElementType, QStringLiteral("SewingStyleStitchProperty"));
    SetName(QStringLiteral("Stitch_%1").arg(GetID()));
}

SewingStyleStitchProperty::~SewingStyleStitchProperty() = default;

std::shared_ptr<SewingStyleStitchProperty> SewingStyleStitchProperty::GetSharedPointer()
{
    return LockSharedFromThis<SewingStyleStitchProperty>(this);
}

} // namespace Tessaro
