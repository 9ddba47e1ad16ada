#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace Tessaro {

class ClothController;
class DeforTessaro;
class MergedGraph;
class SimulationProperties;

// The simulation state of the document: the active cloth controller, the
// current simulation settings and the simulation presets.
class SimulationService
{
public:
    // The active cloth controller; empty while no garment is simulated.
    std::shared_ptr<ClothController> GetClothController() const { return m_pClothController; }
    void SetClothController(std::shared_ptr<ClothController> controller);
    // The running solver of the active simulation (the cloth controller's
    // solver part); null without one.
    DeforTessaro* GetActiveSolver() const;
    // The document's current simulation settings; created on first use.
    std::shared_ptr<SimulationProperties> GetSimulationProperties();
    // The simulation presets: the "*.smp" files of the folder in the order
    // "Fast", "GPU", "Normal", "Complete", "Nonlinear" (each when its file
    // exists), then a default record named "Custom".
    void LoadSimulationPresets(const QString& folder);
    const std::vector<std::shared_ptr<SimulationProperties>>& GetSimulationPresets() const
    {
        return m_simulationPresets;
    }
    void SetSimulationPresets(std::vector<std::shared_ptr<SimulationProperties>> presets)
    {
        m_simulationPresets = std::move(presets);
    }
    // Raised while LoadSimulationPresets reads the preset folder.
    bool IsLoadingSimulationPresets() const { return m_bLoadingSimulationPresets; }
    // Index of the first preset of that name ("Fast" and "GPU" are one
    // name); -1 when none.
    int FindSimulationPreset(const QString& name) const;
    void ApplySimulationPreset(const std::shared_ptr<SimulationProperties>& preset);
    // Other indices do nothing.
    void ApplySimulationPresetAt(int index);
    // Copies the record into every preset named "Custom".
    void UpdateCustomSimulationPreset(const std::shared_ptr<SimulationProperties>& record);
    // Makes the preset of a kind (0 to 4) current.
    void SelectSimulationPresetKind(int kind, bool withUndo);

    // The merged graph of the active garment (one at a time): null without
    // a cloth controller; rebuilt (out flag set) when none was made for the
    // current controller or it was invalidated since.
    MergedGraph* GetMergedGraph(bool& outRebuilt);
    // The next GetMergedGraph builds a new graph.
    void InvalidateMergedGraph() { m_bMergedGraphValid = false; }

private:
    std::shared_ptr<ClothController> m_pClothController;
    std::shared_ptr<MergedGraph> m_pMergedGraph;
    bool m_bMergedGraphValid = false;
    std::shared_ptr<SimulationProperties> m_pSimulationProperties;
    std::vector<std::shared_ptr<SimulationProperties>> m_simulationPresets;
    bool m_bLoadingSimulationPresets = false;
};

} // namespace Tessaro
