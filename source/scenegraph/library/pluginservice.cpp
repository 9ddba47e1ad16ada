#include "scenegraph/library/pluginservice.h"

namespace Tessaro {

void PlugInService::SetPlugInEnabled(int index, bool enabled)
{
    if (index < 0 || index >= kPlugInCount) {
        return;
    }
    m_plugInEnabled.resize(kPlugInCount, false);
    m_plugInEnabled[index] = enabled;
}

} // namespace Tessaro
