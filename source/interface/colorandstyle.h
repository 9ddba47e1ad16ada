#pragma once

#include "scenegraph/cloth/shape2d/displaystate2d.h"

#include <QHash>
#include <QString>

namespace Tessaro {

// The view theme: colours (RGBA in [0, 1]) and sizes (widths, point sizes)
// looked up by key. A new theme holds the built-in defaults of the keys the
// drawing code reads.
class ColorAndStyle
{
public:
    // The theme singleton, made on first use.
    static ColorAndStyle* GetInstance();
    // Deletes the singleton and clears its pointer; the next GetInstance
    // starts from the defaults.
    static void DestroyInstance();

    ColorAndStyle(const ColorAndStyle&) = delete;
    ColorAndStyle& operator=(const ColorAndStyle&) = delete;

    // False (and color untouched) for a key the theme does not hold.
    bool GetColor(const QString& key, DisplayColor4& color) const;
    bool GetSize(const QString& key, float& size) const;
    void SetColor(const QString& key, const DisplayColor4& color);
    void SetSize(const QString& key, float size);

    // Copies the entries that line drawing reads ("SEAMTAPE_LINE_COLOR",
    // "SEAMTAPE_LINE_THICKNESS", "SEAMTAPE_SELECTED_COLOR",
    // "SEAMTAPE_SELECTED_THICKNESS", "SymmetricSelectedColor",
    // "RubberBandColor", "RotationAxisColor", "RotateSelectLineWidth") into
    // the record that the scene graph's line drawing receives.
    void FillLineDrawingTheme(LineDrawingTheme& theme) const;

private:
    ColorAndStyle();

    QHash<QString, DisplayColor4> m_colors;
    QHash<QString, float> m_sizes;
};

} // namespace Tessaro
