#include "scenegraph/cloth/fabric/fabric.h"

#include "scenegraph/sceneobject/tsshared.h"

namespace Tessaro {

Fabric::Fabric(const std::shared_ptr<Fabric>& source, bool /*flag*/, std::int32_t /*creationMode*/)
    : Fabric()
{
    CopyFrom(source);
}

std::shared_ptr<Fabric> MakeSharedFabric(const std::shared_ptr<Fabric>& source, bool flag)
{
    // MakeSharedObject sets the self pointer and registers the id.
    return MakeSharedObject<Fabric>(source, flag, 1);
}

} // namespace Tessaro
