#pragma once

#include "utility/editmodenames.h"

#include <QString>

namespace Tessaro {

// The display length unit and the current 3D tool mode.
class UnitsAndModesService
{
public:
    // Display length unit: 2 inch, 3 centimetre, 4 millimetre.
    int GetUnit() const { return m_displayUnit; }
    void SetDisplayUnit(int unit) { m_displayUnit = unit; }
    float ConvertFromMillimetres(double value) const;
    float ConvertToMillimetres(double value) const;
    // The current 3D tool mode; 73 while there is no 3D view.
    int GetCurrent3DMode() const { return m_current3DMode; }
    void SetCurrent3DMode(int mode) { m_current3DMode = mode; }
    // "2D Mode : <2D mode>\n 3D Mode : <3D mode>".
    QString GetModeDescription() const;

private:
    int m_displayUnit = 4;
    int m_current3DMode = static_cast<int>(kNo3DViewMode);
};

} // namespace Tessaro
