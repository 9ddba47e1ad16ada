#include "scenegraph/library/pluginservice.h"

#include "scenegraph/library.h"

namespace Tessaro {

void PlugInService::SetPlugInEnabled(int index, bool enabled)
{
    if (index < 0 || index >= kPlugInCount) {
        return;
    }
    m_plugInEnabled.resize(kPlugInCount, false);
    m_plugInEnabled[index] = enabled;
}

// The Library's operations of this concern forward here; they sit in this
// file so that a program links the service only when it uses it.

bool Library::IsPlugInEnabled(int index) const
{
    return m_pPlugIns->IsPlugInEnabled(index);
}

void Library::SetPlugInEnabled(int index, bool enabled)
{
    m_pPlugIns->SetPlugInEnabled(index, enabled);
}

} // namespace Tessaro
