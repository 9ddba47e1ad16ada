#pragma once

#include "scenegraph/geometry/vec3.h"
#include "scenegraph/sceneobject/element.h"

class QKeyEvent;

namespace Tessaro {

// The display values of the 3D window's ground grid and the distance one
// arrow-key press moves the selection. The shown flag and the step persist in
// the user's settings; the brightness values start from the colour theme.
class Grid3DProperty : public Element
{
public:
    static constexpr double kMinimumArrowKeyStep = static_cast<double>(0.1f);

    Grid3DProperty();
    // Writes the shown flag and the step, so they carry over to the next run.
    ~Grid3DProperty() override;

    void Reset();
    void ReadSettings();
    void WriteSettings() const;

    bool IsGridShown() const { return m_bGridShown; }
    void SetGridShown(bool shown) { m_bGridShown = shown; }
    unsigned char GetGridLineBrightness() const { return m_gridLineBrightness; }
    unsigned char GetAxisBrightness() const { return m_axisBrightness; }
    unsigned char GetGridLineOpacity() const { return m_gridLineOpacity; }
    unsigned char GetAxisOpacity() const { return m_axisOpacity; }

    // Millimetres.
    double GetArrowKeyStep() const { return m_arrowKeyStep; }
    void SetArrowKeyStep(double step);
    double GetArrowKeyStepInDisplayUnit() const;
    void SetArrowKeyStepInDisplayUnit(double step);

    // The displacement of one arrow-key press; zero without an event.
    Vec3 GetArrowKeyMovement(const QKeyEvent* event) const;

private:
    double m_arrowKeyStep = 10.0;
    bool m_bGridShown = true;
    unsigned char m_gridLineBrightness = 0;
    unsigned char m_axisBrightness = 0;
    unsigned char m_gridLineOpacity = 100;
    unsigned char m_axisOpacity = 100;
};

} // namespace Tessaro
