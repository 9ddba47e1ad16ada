#include "scenegraph/library/displaystateservice.h"

namespace Tessaro {

void DisplayStateService::SetProgress(const QString& /*text*/, int /*percent*/)
{
    // The progress display belongs to the main window; headless runs show
    // nothing.
}

} // namespace Tessaro
