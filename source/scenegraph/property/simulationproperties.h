#pragma once

#include "api/benefit/defortessaroproperty.h"
#include "scenegraph/sceneobject/sceneobject.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace Tessaro {

class TsMap;

// How the document's cloth is simulated: the solver settings, the length of
// one simulated frame, the number of sub-steps it is cut into, and the name
// of the preset the settings came from. The Library holds the document's
// current record and a list of preset records; a copy of the solver part is
// what the simulation hands to the solver.
class SimulationProperties : public SceneObject, public DeforTessaroProperty
{
public:
    static constexpr float kDefaultEntireTimeStep = 0.033333331f;
    static constexpr float kMinimumEntireTimeStep = 0.001f;
    static constexpr std::uint32_t kMaximumSubStepCount = 50;
    // Preset kinds; any name outside the first four is a custom preset.
    enum PresetKind
    {
        PresetNormal = 0,
        PresetComplete = 1,
        PresetNonlinear = 2,
        PresetGpu = 3,
        PresetCustom = 4,
    };

    SimulationProperties();
    ~SimulationProperties() override;

    void SetDefaults();
    // The fabric emulator's settings: five sub-steps, nonlinear solver.
    void ResetForEmulator();
    // Clamps the time step and the sub-step count and refreshes the solver
    // part; runs after every bulk change.
    void ValidateValues() override;

    float GetEntireTimeStep() const { return fEntireTimeStep; }
    void SetEntireTimeStep(float timeStep);
    std::uint32_t GetSubStepCount() const { return uiSubStepCount; }
    void SetSubStepCount(std::uint32_t count);
    const QString& GetPresetName() const { return qsSpName; }
    void SetPresetName(const QString& name) { qsSpName = name; }
    // A copy of the solver part, wind included.
    DeforTessaroProperty GetDeforProperty() const;

    static int GetThreadCount();
    // Cut to the number of processors, at least 1; the active solver is told
    // the new maximum.
    static void SetThreadCount(std::uint32_t count);

    // Store the enumeration; the active simulation starts over.
    void SetSimulationMethod(int method);
    void SetPBDElementType(int type);
    void SetPBDRelaxMethod(int method);
    void SetPBDTimeIntegrationOrder(int order);

    // The running solver follows these at once when this is the document's
    // current record.
    void SetGroundCollisionHandling(bool handling) override;
    void SetGroundHeight(float height) override;

    // Names offered for the solver enumerations (index = stored value).
    static QStringList GetFinishingConditionNames();
    static QStringList GetPBDElementTypeNames();
    static QStringList GetPBDRelaxMethodNames();
    static QStringList GetPBDTimeIntegrationOrderNames();
    static QStringList GetSimulationMethodNames();

    // Presets.
    static int PresetKindOfName(const QString& name);
    int GetPresetKind() const { return PresetKindOfName(qsSpName); }
    static QString PresetNameOfKind(int kind);
    // The translated name that the user sees.
    static QString DisplayName(const QString& internalName);
    static QStringList GetPresetDisplayNames();
    // Index in the Library's preset list; "Fast" and "GPU" are one name.
    int GetPresetIndex() const;
    // Makes the Library's preset at the index current (no undo record);
    // other indices do nothing.
    void SelectPresetAt(int index);
    void SetFromPreset(const std::shared_ptr<SimulationProperties>& preset);
    // Copies the values (clamped) and the solver part; the preset name and
    // the element name stay.
    void CopyFrom(const SimulationProperties& other);
    void CopyFrom(const std::shared_ptr<SimulationProperties>& other);
    void StoreAsCustom(const std::shared_ptr<SimulationProperties>& record);
    void StoreAsCustomAndApply(int index);

    // Files: a map file or the older text form (starts with "Version").
    // A file that cannot be opened or read leaves the record unchanged;
    // false then.
    bool LoadFile(const QString& path);
    bool LoadMapFile(const QString& path);
    void LoadFromMap(const TsMap& map);
    bool SaveToMap(TsMap& map) const;
    // Replaces the file as a whole; false when it cannot be written, and an
    // existing file then stays as it was.
    bool SaveFile(const QString& path) const;

private:
    bool LoadTextFile(const QString& path);
    static QString PresetNameOfPath(const QString& path);
    bool IsCurrentRecord() const;

    QString qsSpName;
    float fEntireTimeStep = kDefaultEntireTimeStep;
    std::uint32_t uiSubStepCount = 1;
};

} // namespace Tessaro
