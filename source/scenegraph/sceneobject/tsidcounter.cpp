#include "scenegraph/sceneobject/tsidcounter.h"

namespace Tessaro {

namespace {
// Constant-initialised, so objects created during static initialisation of
// other units already draw from it.
constinit TsIdCounter g_processIdCounter{1};
} // namespace

TsIdCounter& TsIdCounter::Process()
{
    return g_processIdCounter;
}

} // namespace Tessaro
