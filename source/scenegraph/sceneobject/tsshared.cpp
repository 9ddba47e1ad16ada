#include "scenegraph/sceneobject/tsshared.h"

namespace Tessaro {

TsShared::~TsShared() = default;

void TsShared::PostCreate()
{
}

} // namespace Tessaro
