#pragma once

#include "utility/editmodenames.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tessaro {

// The display length unit, the current 3D tool mode, the application
// state and the command action that the undo records of a command take.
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

    // Application state: 0 animation, 1 simulation, 3 placement on fabric,
    // 4 colourway, 6 modular design, 8 UV editor, 9 brush, 10 grading review.
    int GetApplicationState() const { return m_applicationState; }
    void SetApplicationState(int state) { m_applicationState = state; }
    // The action whose command is running: command handlers store their
    // sender before they build undo records, and the first record takes it.
    // Known as a QObject, since this layer holds no widgets; forgotten when
    // the action is destroyed.
    QObject* GetTriggeringAction() const { return m_triggeringAction.data(); }
    void SetTriggeringAction(QObject* action) { m_triggeringAction = action; }
    void ClearTriggeringAction() { m_triggeringAction.clear(); }

private:
    int m_displayUnit = 4;
    int m_current3DMode = static_cast<int>(kNo3DViewMode);
    int m_applicationState = 1;
    QPointer<QObject> m_triggeringAction;
};

} // namespace Tessaro
