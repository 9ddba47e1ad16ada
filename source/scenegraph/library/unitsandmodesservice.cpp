#include "scenegraph/library/unitsandmodesservice.h"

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

} // namespace Tessaro
