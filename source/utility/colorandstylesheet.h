#pragma once

#include <QString>

namespace Tessaro {

// The theme of the Qt widgets: colours, sizes and image paths with which
// windows, dialogs and panels are styled. Widget code reads the members of
// the single instance directly to fill its style-sheet texts. Members
// arrive with the widgets that need them.
class ColorAndStyleSheet
{
public:
    // The single instance, created with its defaults on first use.
    static ColorAndStyleSheet* GetInstance();

    ColorAndStyleSheet(const ColorAndStyleSheet&) = delete;
    ColorAndStyleSheet& operator=(const ColorAndStyleSheet&) = delete;
    virtual ~ColorAndStyleSheet() = default;

    // "Ts_FONT_MENU_SELECTED_COLOR": the accent colour of selected menu
    // entries; also the colour of links in message texts.
    QString m_fontMenuSelectedColor;
    // "Ts_GRID_SLIDER_VALUE" and "Ts_CENTER_GRID_SLIDER_VALUE": the initial
    // grey levels of the 3D grid lines and of its two axes.
    unsigned char m_gridSliderValue = 60;
    unsigned char m_centerGridSliderValue = 120;

private:
    ColorAndStyleSheet();
    // Writes every default; called only by the constructor.
    void SetDefaults();
};

} // namespace Tessaro
