#pragma once

#include "scenegraph/controller/clothcontrollerdisplaystate.h"

#include <QString>

#include <cstdint>

namespace Tessaro {

// What the user has chosen to see: the display state of the simulated
// garment, the colourways, and the progress display of long operations.
class DisplayStateService
{
public:
    ClothControllerDisplayState& GetClothDisplayState() { return m_clothDisplayState; }
    const ClothControllerDisplayState& GetClothDisplayState() const { return m_clothDisplayState; }

    // Colourways. Items keep one material entry per colourway and ask for
    // the current one's index; a document has at least one colourway.
    std::uint32_t GetCurrentColorwayIndex() const { return m_currentColorwayIndex; }
    void SetCurrentColorwayIndex(std::uint32_t index) { m_currentColorwayIndex = index; }
    int GetColorwayCount() const { return m_colorwayCount; }
    void SetColorwayCount(int count) { m_colorwayCount = count < 1 ? 1 : count; }

    // Progress of a long operation; a text and a percentage. Without a
    // progress display nothing is shown.
    void SetProgress(const QString& text, int percent);
    // While a long operation runs the editor refuses to redo.
    bool IsBusy() const { return m_bBusy; }
    void SetBusy(bool busy) { m_bBusy = busy; }

    // Redraw requests: a change of something the views draw raises the flag;
    // the views clear it once they have redrawn.
    void RequestUpdate() { m_bUpdatePending = true; }
    bool IsUpdatePending() const { return m_bUpdatePending; }
    void ClearUpdatePending() { m_bUpdatePending = false; }

private:
    ClothControllerDisplayState m_clothDisplayState;
    std::uint32_t m_currentColorwayIndex = 0;
    int m_colorwayCount = 1;
    bool m_bBusy = false;
    bool m_bUpdatePending = false;
};

} // namespace Tessaro
