#include "scenegraph/library/displaystateservice.h"

#include "scenegraph/library.h"

namespace Tessaro {

void DisplayStateService::SetProgress(const QString& /*text*/, int /*percent*/)
{
    // The progress display belongs to the main window; headless runs show
    // nothing.
}

// The Library's operations of this concern forward here; they sit in this
// file so that a program links the service only when it uses it.

ClothControllerDisplayState& Library::GetClothDisplayState()
{
    return m_pDisplayState->GetClothDisplayState();
}

const ClothControllerDisplayState& Library::GetClothDisplayState() const
{
    return m_pDisplayState->GetClothDisplayState();
}

void Library::SetProgress(const QString& text, int percent)
{
    m_pDisplayState->SetProgress(text, percent);
}

bool Library::IsBusy() const
{
    return m_pDisplayState->IsBusy();
}

void Library::SetBusy(bool busy)
{
    m_pDisplayState->SetBusy(busy);
}

void Library::RequestUpdate()
{
    m_pDisplayState->RequestUpdate();
}

bool Library::IsUpdatePending() const
{
    return m_pDisplayState->IsUpdatePending();
}

void Library::ClearUpdatePending()
{
    m_pDisplayState->ClearUpdatePending();
}

std::uint32_t Library::GetCurrentColorwayIndex() const
{
    return m_pDisplayState->GetCurrentColorwayIndex();
}

void Library::SetCurrentColorwayIndex(std::uint32_t index)
{
    m_pDisplayState->SetCurrentColorwayIndex(index);
}

int Library::GetColorwayCount() const
{
    return m_pDisplayState->GetColorwayCount();
}

void Library::SetColorwayCount(int count)
{
    m_pDisplayState->SetColorwayCount(count);
}

} // namespace Tessaro
