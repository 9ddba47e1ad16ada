#include "interface/colorandstyle.h"

namespace Tessaro {

namespace {

ColorAndStyle*& ColorAndStyleInstance()
{
    static ColorAndStyle* instance = nullptr;
    return instance;
}

const QString kSeamTapeLineColorKey = QStringLiteral("SEAMTAPE_LINE_COLOR");
const QString kSeamTapeLineThicknessKey = QStringLiteral("SEAMTAPE_LINE_THICKNESS");
const QString kSeamTapeSelectedColorKey = QStringLiteral("SEAMTAPE_SELECTED_COLOR");
const QString kSeamTapeSelectedThicknessKey = QStringLiteral("SEAMTAPE_SELECTED_THICKNESS");
const QString kSymmetricSelectedColorKey = QStringLiteral("SymmetricSelectedColor");
const QString kRubberBandColorKey = QStringLiteral("RubberBandColor");
const QString kRotationAxisColorKey = QStringLiteral("RotationAxisColor");
const QString kRotateSelectLineWidthKey = QStringLiteral("RotateSelectLineWidth");

} // namespace

ColorAndStyle::ColorAndStyle()
{
    // The built-in defaults are those of the record line drawing receives.
    const LineDrawingTheme defaults;
    SetColor(kSeamTapeLineColorKey, defaults.seamTapeLineColor);
    SetSize(kSeamTapeLineThicknessKey, defaults.seamTapeLineThickness);
    SetColor(kSeamTapeSelectedColorKey, defaults.seamTapeSelectedColor);
    SetSize(kSeamTapeSelectedThicknessKey, defaults.seamTapeSelectedThickness);
    SetColor(kSymmetricSelectedColorKey, defaults.symmetricSelectedColor);
    SetColor(kRubberBandColorKey, defaults.rubberBandColor);
    SetColor(kRotationAxisColorKey, defaults.rotationAxisColor);
    SetSize(kRotateSelectLineWidthKey, defaults.rotateSelectLineWidth);
}

ColorAndStyle* ColorAndStyle::GetInstance()
{
    ColorAndStyle*& instance = ColorAndStyleInstance();
    if (!instance) {
        instance = new ColorAndStyle();
    }
    return instance;
}

void ColorAndStyle::DestroyInstance()
{
    ColorAndStyle*& instance = ColorAndStyleInstance();
    delete instance;
    instance = nullptr;
}

bool ColorAndStyle::GetColor(const QString& key, DisplayColor4& color) const
{
    const auto it = m_colors.constFind(key);
    if (it == m_colors.constEnd()) {
        return false;
    }
    color = it.value();
    return true;
}

bool ColorAndStyle::GetSize(const QString& key, float& size) const
{
    const auto it = m_sizes.constFind(key);
    if (it == m_sizes.constEnd()) {
        return false;
    }
    size = it.value();
    return true;
}

void ColorAndStyle::SetColor(const QString& key, const DisplayColor4& color)
{
    m_colors.insert(key, color);
}

void ColorAndStyle::SetSize(const QString& key, float size)
{
    m_sizes.insert(key, size);
}

void ColorAndStyle::FillLineDrawingTheme(LineDrawingTheme& theme) const
{
    GetColor(kSeamTapeLineColorKey, theme.seamTapeLineColor);
    GetSize(kSeamTapeLineThicknessKey, theme.seamTapeLineThickness);
    GetColor(kSeamTapeSelectedColorKey, theme.seamTapeSelectedColor);
    GetSize(kSeamTapeSelectedThicknessKey, theme.seamTapeSelectedThickness);
    GetColor(kSymmetricSelectedColorKey, theme.symmetricSelectedColor);
    GetColor(kRubberBandColorKey, theme.rubberBandColor);
    GetColor(kRotationAxisColorKey, theme.rotationAxisColor);
    GetSize(kRotateSelectLineWidthKey, theme.rotateSelectLineWidth);
}

} // namespace Tessaro
