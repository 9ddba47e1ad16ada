#include "scenegraph/property/grid3dproperty.h"

#include "utility/colorandstylesheet.h"
#include "scenegraph/library.h"
#include "utility/settingsstore.h"

#include <QKeyEvent>

#include <algorithm>

namespace Tessaro {

namespace {
const QString kStatusSection = QStringLiteral("Status");
const QString kShowGridKey = QStringLiteral("View3D State/ShowGrid");
const QString kPropertySection = QStringLiteral("Property");
const QString kArrowKeyKey = QStringLiteral("ArrowKey/3D_ArrowKeyMovement");
constexpr int kInchUnit = 2;
} // namespace

Grid3DProperty::Grid3DProperty()
{
    SetElementType(ToCode(ElementTypeCode::Grid3D));
    Reset();
}

Grid3DProperty::~Grid3DProperty()
{
    WriteSettings();
}

void Grid3DProperty::Reset()
{
    const ColorAndStyleSheet* theme = ColorAndStyleSheet::GetInstance();
    m_gridLineBrightness = theme->m_gridSliderValue;
    m_axisBrightness = theme->m_centerGridSliderValue;
    m_gridLineOpacity = 100;
    m_axisOpacity = 100;
    ReadSettings();
}

void Grid3DProperty::ReadSettings()
{
    m_bGridShown = GetSettingValue(kStatusSection, kShowGridKey, true).toBool();
    const double fallback = Library::GetInstance()->GetUnit() == kInchUnit ? 6.35 : 10.0;
    bool ok = false;
    double step = GetSettingValue(kPropertySection, kArrowKeyKey, fallback).toDouble(&ok);
    if (!ok) {
        step = fallback;
    }
    SetArrowKeyStep(step);
}

void Grid3DProperty::WriteSettings() const
{
    SetSettingValue(kStatusSection, kShowGridKey, m_bGridShown);
    SetSettingValue(kPropertySection, kArrowKeyKey, m_arrowKeyStep);
}

void Grid3DProperty::SetArrowKeyStep(double step)
{
    m_arrowKeyStep = std::max(step, kMinimumArrowKeyStep);
}

double Grid3DProperty::GetArrowKeyStepInDisplayUnit() const
{
    return Library::GetInstance()->ConvertFromMillimetres(m_arrowKeyStep);
}

void Grid3DProperty::SetArrowKeyStepInDisplayUnit(double step)
{
    SetArrowKeyStep(Library::GetInstance()->ConvertToMillimetres(step));
}

Vec3 Grid3DProperty::GetArrowKeyMovement(const QKeyEvent* event) const
{
    Vec3 movement(0.0f, 0.0f, 0.0f);
    if (event == nullptr) {
        return movement;
    }
    const double s = m_arrowKeyStep;
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Up:
        if (control) {
            movement.z = static_cast<float>(movement.z - s);
        } else {
            movement.y = static_cast<float>(movement.y + s);
        }
        break;
    case Qt::Key_Down:
        if (control) {
            movement.z = static_cast<float>(movement.z + s);
        } else {
            movement.y = static_cast<float>(movement.y - s);
        }
        break;
    case Qt::Key_Right:
        movement.x = static_cast<float>(movement.x + s);
        break;
    default:
        movement.x = static_cast<float>(movement.x - s);
        break;
    }
    return movement;
}

} // namespace Tessaro
