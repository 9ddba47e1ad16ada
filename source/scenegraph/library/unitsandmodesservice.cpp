#include "scenegraph/library/unitsandmodesservice.h"

#include "scenegraph/library.h"
#include "scenegraph/sceneutility/mainframebase.h"

namespace Tessaro {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerCentimetre = 10.0;

double MillimetresPerUnit(int unit)
{
    switch (unit) {
    case 2:
        return kMillimetresPerInch;
    case 3:
        return kMillimetresPerCentimetre;
    default:
        return 1.0;
    }
}

} // namespace

float UnitsAndModesService::ConvertFromMillimetres(double value) const
{
    return static_cast<float>(value / MillimetresPerUnit(m_displayUnit));
}

float UnitsAndModesService::ConvertToMillimetres(double value) const
{
    return static_cast<float>(value * MillimetresPerUnit(m_displayUnit));
}

QString UnitsAndModesService::GetModeDescription() const
{
    // Without a pattern editor the 2D mode has no name; without a 3D view the
    // 3D mode is the invalid mode (73).
    return MakeModeDescription(static_cast<std::uint32_t>(m_current3DMode));
}

// The Library's operations of this concern forward here; they sit in this
// file so that a program links the service only when it uses it.

QString Library::GetModeDescription() const
{
    return m_pUnitsAndModes->GetModeDescription();
}

int Library::GetUnit() const
{
    return m_pUnitsAndModes->GetUnit();
}

void Library::SetDisplayUnit(int unit)
{
    m_pUnitsAndModes->SetDisplayUnit(unit);
}

float Library::ConvertFromMillimetres(double value) const
{
    return m_pUnitsAndModes->ConvertFromMillimetres(value);
}

float Library::ConvertToMillimetres(double value) const
{
    return m_pUnitsAndModes->ConvertToMillimetres(value);
}

int Library::GetCurrent3DMode() const
{
    return m_pUnitsAndModes->GetCurrent3DMode();
}

void Library::SetCurrent3DMode(int mode)
{
    m_pUnitsAndModes->SetCurrent3DMode(mode);
}

int Library::GetApplicationState() const
{
    return m_pUnitsAndModes->GetApplicationState();
}

void Library::SetApplicationState(int state)
{
    m_pUnitsAndModes->SetApplicationState(state);
}

QObject* Library::GetTriggeringAction() const
{
    return m_pUnitsAndModes->GetTriggeringAction();
}

void Library::SetTriggeringAction(QObject* action)
{
    m_pUnitsAndModes->SetTriggeringAction(action);
}

void Library::ClearTriggeringAction()
{
    m_pUnitsAndModes->ClearTriggeringAction();
}

QObject* Library::GetCurrentToolAction() const
{
    return m_pMainFrame ? m_pMainFrame->GetCurrentToolAction() : nullptr;
}

} // namespace Tessaro
