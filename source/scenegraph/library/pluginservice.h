#pragma once

#include <vector>

namespace Tessaro {

// Optional functions by number (0 to kPlugInCount - 1). The table is empty
// until the main window fills it; an empty table or an index out of range
// answers false.
class PlugInService
{
public:
    static constexpr int kPlugInCount = 167;

    bool IsPlugInEnabled(int index) const
    {
        return index >= 0 && index < static_cast<int>(m_plugInEnabled.size()) && m_plugInEnabled[index];
    }
    // Fills the table (all entries disabled) on first use.
    void SetPlugInEnabled(int index, bool enabled);

private:
    std::vector<bool> m_plugInEnabled;
};

} // namespace Tessaro
