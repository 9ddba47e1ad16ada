#include "scenegraph/property/simulationproperties.h"

#include "api/benefit/defortessaro.h"
#include "scenegraph/controller/clothcontroller.h"
#include "scenegraph/library.h"
#include "scenegraph/value/tsmap.h"
#include "utility/cstreamscanner.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <omp.h>

#include <algorithm>
#include <cstdio>

namespace Tessaro {

namespace {

const char* const kTranslationContext = "SimulationProperties";
constexpr std::int32_t kFirstVersionWithMarkers = 5;
constexpr std::int32_t kFirstVersionWithThirdNumber = 6;

std::FILE* OpenForReading(const QString& path)
{
    if (path.isEmpty()) {
        return nullptr;
    }
    return std::fopen(QFile::encodeName(path).constData(), "rb");
}

float ClampTimeStep(float timeStep)
{
    // A NaN from a damaged file is not a usable step either.
    return timeStep >= SimulationProperties::kMinimumEntireTimeStep ? timeStep
                                                                    : SimulationProperties::kMinimumEntireTimeStep;
}

std::uint32_t ClampSubStepCount(std::uint32_t count)
{
    return std::clamp<std::uint32_t>(count, 1, SimulationProperties::kMaximumSubStepCount);
}

bool IsGpuName(const QString& name)
{
    return name == QLatin1String("Fast") || name == QLatin1String("GPU");
}

} // namespace

SimulationProperties::SimulationProperties()
{
    SetDefaults();
}

SimulationProperties::~SimulationProperties() = default;

void SimulationProperties::SetDefaults()
{
    fEntireTimeStep = kDefaultEntireTimeStep;
    uiSubStepCount = 1;
    SetName(QStringLiteral("Simulation Property"));
    qsSpName = QStringLiteral("Normal");
}

void SimulationProperties::ResetForEmulator()
{
    SetDefaults();
    uiSubStepCount = 5;
    DeforTessaroProperty::SetNonlinearPreset();
}

void SimulationProperties::ValidateValues()
{
    fEntireTimeStep = ClampTimeStep(fEntireTimeStep);
    uiSubStepCount = ClampSubStepCount(uiSubStepCount);
    DeforTessaroProperty::Refresh();
}

void SimulationProperties::SetEntireTimeStep(float timeStep)
{
    fEntireTimeStep = ClampTimeStep(timeStep);
}

void SimulationProperties::SetSubStepCount(std::uint32_t count)
{
    uiSubStepCount = ClampSubStepCount(count);
}

DeforTessaroProperty SimulationProperties::GetDeforProperty() const
{
    // A plain copy of the solver part; the overridden setters stay behind.
    return DeforTessaroProperty(static_cast<const DeforTessaroProperty&>(*this));
}

int SimulationProperties::GetThreadCount()
{
    return omp_get_max_threads();
}

void SimulationProperties::SetThreadCount(std::uint32_t count)
{
    const std::uint32_t processors = static_cast<std::uint32_t>(std::max(omp_get_num_procs(), 1));
    const std::uint32_t threads = std::clamp<std::uint32_t>(count, 1, processors);
    omp_set_num_threads(static_cast<int>(threads));
    if (const std::shared_ptr<ClothController> controller = Library::GetInstance()->GetClothController()) {
        controller->SetThreadCount(static_cast<std::uint32_t>(omp_get_max_threads()));
    }
}

namespace {
void ResetActiveSimulation()
{
    if (const std::shared_ptr<ClothController> controller = Library::GetInstance()->GetClothController()) {
        controller->ResetSimulation();
    }
}
} // namespace

void SimulationProperties::SetSimulationMethod(int method)
{
    DeforTessaroProperty::SetSimulationMethod(method);
    ResetActiveSimulation();
}

void SimulationProperties::SetPBDElementType(int type)
{
    enPBDElementType = static_cast<PBDElementType>(type);
    ResetActiveSimulation();
}

void SimulationProperties::SetPBDRelaxMethod(int method)
{
    enPBDRelaxMethod = static_cast<PBDRelaxMethod>(method);
    ResetActiveSimulation();
}

void SimulationProperties::SetPBDTimeIntegrationOrder(int order)
{
    enPBDTimeIntegrationOrder = static_cast<PBDTimeIntegrationOrder>(order);
    ResetActiveSimulation();
}

bool SimulationProperties::IsCurrentRecord() const
{
    return Library::GetInstance()->GetSimulationProperties().get() == this;
}

void SimulationProperties::SetGroundCollisionHandling(bool handling)
{
    DeforTessaroProperty::SetGroundCollisionHandling(handling);
    // Presets and copies must not move the running solver.
    if (!IsCurrentRecord()) {
        return;
    }
    if (DeforTessaro* solver = Library::GetInstance()->GetActiveSolver()) {
        solver->bGroundCollisionHandling = handling;
    }
}

void SimulationProperties::SetGroundHeight(float height)
{
    DeforTessaroProperty::SetGroundHeight(height);
    if (!IsCurrentRecord()) {
        return;
    }
    if (DeforTessaro* solver = Library::GetInstance()->GetActiveSolver()) {
        solver->SetGroundHeight(height);
    }
}

QStringList SimulationProperties::GetFinishingConditionNames()
{
    return {QStringLiteral("Iteration"), QStringLiteral("Residual")};
}

QStringList SimulationProperties::GetPBDElementTypeNames()
{
    return {QStringLiteral("Edge"), QStringLiteral("Triangle")};
}

QStringList SimulationProperties::GetPBDRelaxMethodNames()
{
    return {QStringLiteral("Gauss Seidel"), QStringLiteral("Jacobi"), QStringLiteral("Gauss Seidel - Graph Coloring")};
}

QStringList SimulationProperties::GetPBDTimeIntegrationOrderNames()
{
    return {QStringLiteral("First"), QStringLiteral("Second")};
}

QStringList SimulationProperties::GetSimulationMethodNames()
{
    return {QStringLiteral("FEM_CPU"), QStringLiteral("FEM_GPU")};
}

int SimulationProperties::PresetKindOfName(const QString& name)
{
    if (name == QLatin1String("Normal")) {
        return PresetNormal;
    }
    if (name == QLatin1String("Complete")) {
        return PresetComplete;
    }
    if (name == QLatin1String("Nonlinear")) {
        return PresetNonlinear;
    }
    if (IsGpuName(name)) {
        return PresetGpu;
    }
    return PresetCustom;
}

QString SimulationProperties::PresetNameOfKind(int kind)
{
    switch (kind) {
    case PresetNormal:
        return QStringLiteral("Normal");
    case PresetComplete:
        return QStringLiteral("Complete");
    case PresetNonlinear:
        return QStringLiteral("Nonlinear");
    case PresetGpu:
        return QStringLiteral("GPU");
    default:
        return QStringLiteral("Custom");
    }
}

QString SimulationProperties::DisplayName(const QString& internalName)
{
    switch (PresetKindOfName(internalName)) {
    case PresetNormal:
        return QCoreApplication::translate(kTranslationContext, "Normal (Default)");
    case PresetComplete:
        return QCoreApplication::translate(kTranslationContext, "Animation (Stable)");
    case PresetNonlinear:
        return QCoreApplication::translate(kTranslationContext, "Fitting (Accurate Fabric)");
    case PresetGpu:
        return QCoreApplication::translate(kTranslationContext, "Fast (GPU)");
    default:
        return QCoreApplication::translate(kTranslationContext, "Custom");
    }
}

QStringList SimulationProperties::GetPresetDisplayNames()
{
    QStringList names;
    for (const std::shared_ptr<SimulationProperties>& preset : Library::GetInstance()->GetSimulationPresets()) {
        if (preset) {
            names.append(DisplayName(preset->qsSpName));
        }
    }
    return names;
}

int SimulationProperties::GetPresetIndex() const
{
    return Library::GetInstance()->FindSimulationPreset(qsSpName);
}

void SimulationProperties::SelectPresetAt(int index)
{
    Library* library = Library::GetInstance();
    const auto& presets = library->GetSimulationPresets();
    if (index < 0 || index >= static_cast<int>(presets.size()) || !presets[index]) {
        return;
    }
    library->SelectSimulationPresetKind(presets[index]->GetPresetKind(), false);
}

void SimulationProperties::SetFromPreset(const std::shared_ptr<SimulationProperties>& preset)
{
    if (!preset || preset.get() == this) {
        return;
    }
    if (preset->enSimulationMethod != enSimulationMethod) {
        ResetActiveSimulation();
    }
    SetName(preset->GetQStringName());
    qsSpName = preset->qsSpName;
    CopyFrom(*preset);
    ValidateValues();
}

void SimulationProperties::CopyFrom(const SimulationProperties& other)
{
    fEntireTimeStep = ClampTimeStep(other.fEntireTimeStep);
    uiSubStepCount = ClampSubStepCount(other.uiSubStepCount);
    DeforTessaroProperty::CopyFrom(other);
}

void SimulationProperties::CopyFrom(const std::shared_ptr<SimulationProperties>& other)
{
    if (other) {
        CopyFrom(*other);
    }
}

void SimulationProperties::StoreAsCustom(const std::shared_ptr<SimulationProperties>& record)
{
    Library::GetInstance()->UpdateCustomSimulationPreset(record);
}

void SimulationProperties::StoreAsCustomAndApply(int index)
{
    for (const std::shared_ptr<SimulationProperties>& preset : Library::GetInstance()->GetSimulationPresets()) {
        if (preset && preset.get() != this && preset->qsSpName == QLatin1String("Custom")) {
            preset->CopyFrom(*this);
        }
    }
    Library::GetInstance()->ApplySimulationPresetAt(index);
}

QString SimulationProperties::PresetNameOfPath(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    return fileName.left(std::max(0, static_cast<int>(fileName.size()) - 4));
}

bool SimulationProperties::LoadFile(const QString& path)
{
    std::FILE* file = OpenForReading(path);
    if (file == nullptr) {
        return false;
    }
    char head[7] = {};
    const std::size_t read = std::fread(head, 1, sizeof(head), file);
    std::fclose(file);
    const bool textForm =
        read == sizeof(head) && head[0] == 'V' && head[2] == 'r' && head[4] == 'i' && head[6] == 'n';
    return textForm ? LoadTextFile(path) : LoadMapFile(path);
}

bool SimulationProperties::LoadTextFile(const QString& path)
{
    std::FILE* file = OpenForReading(path);
    if (file == nullptr) {
        return false;
    }
    CStreamScanner scanner(file);
    std::int32_t version = -1;
    float timeStep = 0.0f;
    std::int32_t subSteps = 0;
    bool ok = scanner.Expect("Version:") && scanner.ReadInt(version) && version >= 0;
    const char* separator = version >= kFirstVersionWithMarkers ? "|^^|" : " ";
    ok = ok && scanner.Expect(separator) && scanner.ReadFloat(timeStep) && scanner.ReadInt(subSteps);
    if (ok && version >= kFirstVersionWithThirdNumber) {
        std::int32_t unused = 0;
        ok = scanner.ReadInt(unused);
    }
    ok = ok && scanner.Expect(separator);
    if (!ok) {
        // Not a simulation file of a form we know: nothing changes.
        std::fclose(file);
        return false;
    }
    fEntireTimeStep = timeStep;
    uiSubStepCount = subSteps < 0 ? 0u : static_cast<std::uint32_t>(subSteps);
    // A newer or damaged solver part stays as it was; the values above stand.
    DeforTessaroProperty::ReadText(file, version);
    std::fclose(file);
    qsSpName = PresetNameOfPath(path);
    ValidateValues();
    return true;
}

bool SimulationProperties::LoadMapFile(const QString& path)
{
    TsMap map;
    if (!map.LoadFile(path)) {
        return false;
    }
    LoadFromMap(map);
    Library* library = Library::GetInstance();
    if (library->IsLoadingSimulationPresets()) {
        qsSpName = PresetNameOfPath(path);
        return true;
    }
    if (GetPresetKind() == PresetCustom) {
        const int customIndex = library->FindSimulationPreset(QStringLiteral("Custom"));
        if (customIndex >= 0) {
            const std::shared_ptr<SimulationProperties> custom = library->GetSimulationPresets()[customIndex];
            if (custom.get() != this) {
                for (const std::shared_ptr<SimulationProperties>& preset : library->GetSimulationPresets()) {
                    if (preset && preset.get() != this && preset->qsSpName == QLatin1String("Custom")) {
                        preset->CopyFrom(*this);
                    }
                }
                if (const std::shared_ptr<SimulationProperties> current = library->GetSimulationProperties()) {
                    current->SetFromPreset(custom);
                }
            }
        }
    }
    return true;
}

void SimulationProperties::LoadFromMap(const TsMap& map)
{
    map.GetFloat("fTimeStep", fEntireTimeStep);
    map.GetFloat("fEntireTimeStep", fEntireTimeStep);
    map.GetUInt("uiSubStepCount", uiSubStepCount);
    if (map.Contains("qsSpName2")) {
        map.GetQString("qsSpName2", qsSpName);
    } else {
        QString oldName;
        map.GetQString("qsSpName", oldName);
        qsSpName = oldName.isEmpty() ? QStringLiteral("Custom") : oldName;
    }
    TsMap solverMap;
    map.GetMap("mapDeforTessaroProperty", solverMap);
    DeforTessaroProperty::Load(solverMap, false);
    ValidateValues();
}

bool SimulationProperties::SaveToMap(TsMap& map) const
{
    map.SetQString("qsSpName2", qsSpName);
    map.Set("fEntireTimeStep", fEntireTimeStep);
    map.Set("uiSubStepCount", uiSubStepCount);
    TsMap solverMap;
    DeforTessaroProperty::Save(solverMap);
    map.Set("mapDeforTessaroProperty", solverMap);
    return true;
}

bool SimulationProperties::SaveFile(const QString& path) const
{
    if (path.isEmpty()) {
        return false;
    }
    TsMap map;
    SaveToMap(map);
    return map.SaveFile(path);
}

} // namespace Tessaro
