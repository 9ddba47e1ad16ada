#include "scenegraph/library/simulationservice.h"

#include "scenegraph/library.h"

#include "api/benefit/defortessaro.h"
#include "scenegraph/controller/clothcontroller.h"
#include "scenegraph/property/simulationproperties.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <QDir>
#include <QFileInfo>

namespace Tessaro {

namespace {
bool IsSamePresetName(const QString& a, const QString& b)
{
    const auto isGpu = [](const QString& name) {
        return name == QLatin1String("Fast") || name == QLatin1String("GPU");
    };
    return a == b || (isGpu(a) && isGpu(b));
}
} // namespace

void SimulationService::SetClothController(std::shared_ptr<ClothController> controller)
{
    if (controller != m_pClothController) {
        m_bMergedGraphValid = false;
    }
    m_pClothController = std::move(controller);
}

DeforTessaro* SimulationService::GetActiveSolver() const
{
    return m_pClothController.get();
}

std::shared_ptr<SimulationProperties> SimulationService::GetSimulationProperties()
{
    if (!m_pSimulationProperties) {
        m_pSimulationProperties = MakeSharedObject<SimulationProperties>();
    }
    return m_pSimulationProperties;
}

void SimulationService::LoadSimulationPresets(const QString& folder)
{
    static const char* const kPresetNames[] = {"Fast", "GPU", "Normal", "Complete", "Nonlinear"};
    m_simulationPresets.clear();
    m_bLoadingSimulationPresets = true;
    const QDir dir(folder);
    for (const char* name : kPresetNames) {
        const QString path = dir.filePath(QLatin1String(name) + QStringLiteral(".smp"));
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        auto preset = MakeSharedObject<SimulationProperties>();
        if (preset->LoadFile(path)) {
            m_simulationPresets.push_back(std::move(preset));
        }
    }
    m_bLoadingSimulationPresets = false;
    auto custom = MakeSharedObject<SimulationProperties>();
    custom->SetPresetName(QStringLiteral("Custom"));
    m_simulationPresets.push_back(std::move(custom));
}

int SimulationService::FindSimulationPreset(const QString& name) const
{
    for (std::size_t i = 0; i < m_simulationPresets.size(); ++i) {
        if (m_simulationPresets[i] && IsSamePresetName(m_simulationPresets[i]->GetPresetName(), name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SimulationService::ApplySimulationPreset(const std::shared_ptr<SimulationProperties>& preset)
{
    GetSimulationProperties()->SetFromPreset(preset);
}

void SimulationService::ApplySimulationPresetAt(int index)
{
    if (index < 0 || index >= static_cast<int>(m_simulationPresets.size())) {
        return;
    }
    ApplySimulationPreset(m_simulationPresets[index]);
}

void SimulationService::UpdateCustomSimulationPreset(const std::shared_ptr<SimulationProperties>& record)
{
    if (!record) {
        return;
    }
    for (const std::shared_ptr<SimulationProperties>& preset : m_simulationPresets) {
        if (preset && preset != record && preset->GetPresetName() == QLatin1String("Custom")) {
            preset->CopyFrom(*record);
        }
    }
}

void SimulationService::SelectSimulationPresetKind(int kind, bool /*withUndo*/)
{
    // The undo record of a preset change arrives with the undo records of
    // the Library; until then the change is applied directly.
    const int index = FindSimulationPreset(SimulationProperties::PresetNameOfKind(kind));
    ApplySimulationPresetAt(index);
}

// The Library's operations of this concern forward here; they sit in this
// file so that a program links the service only when it uses it.

std::shared_ptr<ClothController> Library::GetClothController() const
{
    return m_pSimulation->GetClothController();
}

void Library::SetClothController(std::shared_ptr<ClothController> controller)
{
    m_pSimulation->SetClothController(std::move(controller));
}

DeforTessaro* Library::GetActiveSolver() const
{
    return m_pSimulation->GetActiveSolver();
}

std::shared_ptr<SimulationProperties> Library::GetSimulationProperties()
{
    return m_pSimulation->GetSimulationProperties();
}

void Library::LoadSimulationPresets(const QString& folder)
{
    m_pSimulation->LoadSimulationPresets(folder);
}

const std::vector<std::shared_ptr<SimulationProperties>>& Library::GetSimulationPresets() const
{
    return m_pSimulation->GetSimulationPresets();
}

void Library::SetSimulationPresets(std::vector<std::shared_ptr<SimulationProperties>> presets)
{
    m_pSimulation->SetSimulationPresets(std::move(presets));
}

bool Library::IsLoadingSimulationPresets() const
{
    return m_pSimulation->IsLoadingSimulationPresets();
}

int Library::FindSimulationPreset(const QString& name) const
{
    return m_pSimulation->FindSimulationPreset(name);
}

void Library::ApplySimulationPreset(const std::shared_ptr<SimulationProperties>& preset)
{
    m_pSimulation->ApplySimulationPreset(preset);
}

void Library::ApplySimulationPresetAt(int index)
{
    m_pSimulation->ApplySimulationPresetAt(index);
}

void Library::UpdateCustomSimulationPreset(const std::shared_ptr<SimulationProperties>& record)
{
    m_pSimulation->UpdateCustomSimulationPreset(record);
}

void Library::SelectSimulationPresetKind(int kind, bool withUndo)
{
    m_pSimulation->SelectSimulationPresetKind(kind, withUndo);
}

} // namespace Tessaro
