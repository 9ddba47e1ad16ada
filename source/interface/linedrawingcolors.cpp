#include "interface/linedrawingcolors.h"

#include "interface/colorandstyle.h"
#include "scenegraph/library.h"

namespace Tessaro {

namespace {

// Decimals shown per display unit: inch, centimetre, millimetre.
int LineDrawingUnitDecimals(int unit)
{
    switch (unit) {
    case 2:
        return 2;
    case 3:
        return 1;
    default:
        return 0;
    }
}

} // namespace

void FillLineHandleTheme(Line::HandleTheme& theme)
{
    const ColorAndStyle* style = ColorAndStyle::GetInstance();
    style->GetColor(QStringLiteral("SelectedColor"), theme.selected);
    style->GetColor(QStringLiteral("SelectingColor"), theme.selecting);
    style->GetColor(QStringLiteral("SymmetricSelectedColor"), theme.symmetricSelected);
    style->GetColor(QStringLiteral("CurveOutlineColor"), theme.curveOutline);
    style->GetColor(QStringLiteral("Direction_Line_Color"), theme.directionLine);
}

void FillLineMeshDrawContext(Line::MeshDrawContext& context)
{
    const ColorAndStyle* style = ColorAndStyle::GetInstance();
    style->GetColor(QStringLiteral("SelectedColor"), context.selected);
    style->GetColor(QStringLiteral("SelectingColor"), context.selecting);
    style->GetColor(QStringLiteral("Fabric_Highlight_Color_Tx"), context.fabricHighlight);
    if (Library* library = Library::GetInstance()) {
        context.unitScale = library->ConvertFromMillimetres(1.0);
        context.unitDecimals = LineDrawingUnitDecimals(library->GetUnit());
    }
}

} // namespace Tessaro
