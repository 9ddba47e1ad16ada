#include "utility/colorandstylesheet.h"

namespace Tessaro {

ColorAndStyleSheet* ColorAndStyleSheet::GetInstance()
{
    // Created on first use and kept for the whole run.
    static ColorAndStyleSheet* instance = new ColorAndStyleSheet();
    return instance;
}

ColorAndStyleSheet::ColorAndStyleSheet()
{
    SetDefaults();
}

void ColorAndStyleSheet::SetDefaults()
{
    m_fontMenuSelectedColor = QStringLiteral("#E89F0C");
    m_gridSliderValue = 60;
    m_centerGridSliderValue = 120;
}

} // namespace Tessaro
