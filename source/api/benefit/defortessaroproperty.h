#pragma once

#include "api/benefit/windproperty.h"
#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <cstdio>

namespace Tessaro {

class TsMap;

// The settings record of the cloth solver: time step, CPU or GPU path,
// damping and gravity, the conjugate-gradient stopping rule, the proximity and
// collision passes, ground and layer handling and the wind. The solver keeps
// its own copy (it derives from this record); the document's simulation
// properties keep another, which the property page and the presets edit.
class DeforTessaroProperty
{
public:
    enum SimulationMethod : std::int32_t
    {
        FEM_CPU = 0,
        FEM_GPU = 1,
    };
    enum PBDElementType : std::int32_t
    {
    };
    enum PBDRelaxMethod : std::int32_t
    {
        GaussSeidel = 0,
        Jacobi = 1,
        GaussSeidelGraphColoring = 2,
    };
    enum PBDTimeIntegrationOrder : std::int32_t
    {
        First = 0,
        Second = 1,
    };

    DeforTessaroProperty();
    virtual ~DeforTessaroProperty();
    DeforTessaroProperty(const DeforTessaroProperty&) = default;
    DeforTessaroProperty& operator=(const DeforTessaroProperty&) = default;

    // Overridden where the running solver must follow at once.
    virtual void SetGroundCollisionHandling(bool handling);
    virtual void SetGroundHeight(float height);

    // Presets: each writes its fields and leaves the others (the wind among
    // them) as they are.
    void SetDefaults();
    void SetEmulatorPreset(bool proximity, bool selfCollision);
    // The fabric emulator's settings for the document's simulation.
    void SetNonlinearPreset();
    void SetZeroGravityPreset();

    // Writes the 26 keys; true.
    bool Save(TsMap& map) const;
    // Starts from the defaults, reads the keys present and refreshes.
    // forceNonlinear ignores "bNonlinearSimulation" and switches the
    // nonlinear simulation on. Never fails.
    bool Load(const TsMap& map, bool forceNonlinear);
    // The older text form of a simulation file of the given version, read
    // from the stream's position. False without a change for a version that
    // is negative or above 6, and for a record that cannot be read whole.
    bool ReadText(std::FILE* file, std::int32_t version);

    // Copies every setting but the time step, which the solver's caller sets
    // for each frame; the ground values pass through the virtual setters.
    void CopyFrom(const DeforTessaroProperty& other);
    // Applies the record to itself as CopyFrom would (iteration count at
    // least 1, ground values through the virtual setters).
    void Refresh();

    // Accessors for the property page and the scripting layer.
    float GetAirDamping() const { return fAirDamping; }
    void SetAirDamping(float value) { fAirDamping = value; }
    bool GetFinishingConditionFlag() const { return uiFinishingCondition != 0; }
    std::uint32_t GetFinishingCondition() const { return uiFinishingCondition; }
    void SetFinishingCondition(std::uint32_t value) { uiFinishingCondition = value; }
    std::uint32_t GetCGIterationCount() const { return uiCGIterationCount; }
    // 0 is stored as 1; returns what was stored.
    std::uint32_t SetCGIterationCount(std::uint32_t count);
    float GetGivenResidual() const { return fGivenResidual; }
    void SetGivenResidual(float value) { fGivenResidual = value; }
    std::uint32_t GetSelfColIterationCount() const { return uiSelfColIterationCount; }
    std::uint32_t SetSelfColIterationCount(std::uint32_t count)
    {
        uiSelfColIterationCount = count;
        return count;
    }
    Vec3 GetGravity() const { return Vec3(fGravity_x, fGravity_y, fGravity_z); }
    void SetGravity(const Vec3& gravity);
    // The page edits the vertical component only.
    float GetGravityY() const { return fGravity_y; }
    void SetGravityY(float value) { SetGravity(Vec3(0.0f, value, 0.0f)); }
    // The page's check box shows 1 and 3 as GPU; the solver runs the GPU path
    // for 1 only.
    bool IsGpuSimulation() const { return enSimulationMethod == 1 || enSimulationMethod == 3; }
    void SetGpuSimulation(bool gpu) { enSimulationMethod = gpu ? FEM_GPU : FEM_CPU; }
    void SetSimulationMethod(int method) { enSimulationMethod = static_cast<SimulationMethod>(method); }
    int GetSimulationMethod() const { return enSimulationMethod; }
    bool GetGroundCollisionHandling() const { return bGroundCollisionHandling; }
    float GetGroundHeight() const { return fGroundHeight; }
    float GetSelfCollisionStiffness() const { return fSelfCollisionStiffness; }
    void SetSelfCollisionStiffness(float value) { fSelfCollisionStiffness = value; }
    bool GetVertexTriangleProximity() const { return bVertexTriangleProximity; }
    void SetVertexTriangleProximity(bool value) { bVertexTriangleProximity = value; }
    bool GetEdgeEdgeProximity() const { return bEdgeEdgeProximity; }
    void SetEdgeEdgeProximity(bool value) { bEdgeEdgeProximity = value; }
    bool GetVertexVertexProximity() const { return bVertexVertexProximity; }
    void SetVertexVertexProximity(bool value) { bVertexVertexProximity = value; }
    bool GetPreIntersectionResolution() const { return bPreIntersectionResolution; }
    void SetPreIntersectionResolution(bool value) { bPreIntersectionResolution = value; }
    bool GetVertexTriangleSelfCollision() const { return bVertexTriangleSelfCollision; }
    void SetVertexTriangleSelfCollision(bool value) { bVertexTriangleSelfCollision = value; }
    bool GetEdgeEdgeSelfCollision() const { return bEdgeEdgeSelfCollision; }
    void SetEdgeEdgeSelfCollision(bool value) { bEdgeEdgeSelfCollision = value; }
    bool GetSolidTriangleToClothVertexCollisionHandling() const { return bSolidTriangleToClothVertexCollisionHandling; }
    void SetSolidTriangleToClothVertexCollisionHandling(bool value)
    {
        bSolidTriangleToClothVertexCollisionHandling = value;
    }
    bool GetSolidVertexToClothTriangleCollisionHandling() const { return bSolidVertexToClothTriangleCollisionHandling; }
    void SetSolidVertexToClothTriangleCollisionHandling(bool value)
    {
        bSolidVertexToClothTriangleCollisionHandling = value;
    }
    bool GetUseLayer() const { return bUseLayer; }
    void SetUseLayer(bool value) { bUseLayer = value; }
    bool GetNonlinearSimulation() const { return bNonlinearSimulation; }
    void SetNonlinearSimulation(bool value) { bNonlinearSimulation = value; }
    WindProperty& GetWind() { return wind; }
    const WindProperty& GetWind() const { return wind; }

    float fTimeStep = 1.0f / 30.0f;
    SimulationMethod enSimulationMethod = FEM_CPU;
    PBDElementType enPBDElementType = static_cast<PBDElementType>(0);
    PBDRelaxMethod enPBDRelaxMethod = GaussSeidelGraphColoring;
    PBDTimeIntegrationOrder enPBDTimeIntegrationOrder = First;
    float fAirDamping = 1.0f;
    float fGravity_x = 0.0f;
    float fGravity_y = -9800.0f;
    float fGravity_z = 0.0f;
    std::uint32_t uiCGIterationCount = 50;
    std::uint32_t uiSelfColIterationCount = 1;
    std::uint32_t uiFinishingCondition = 0;
    float fGivenResidual = 0.0001f;
    bool bVertexTriangleProximity = true;
    bool bEdgeEdgeProximity = true;
    bool bVertexVertexProximity = false;
    bool bPreIntersectionResolution = true;
    bool bVertexTriangleSelfCollision = true;
    bool bEdgeEdgeSelfCollision = true;
    bool bSolidTriangleToClothVertexCollisionHandling = true;
    bool bSolidVertexToClothTriangleCollisionHandling = false;
    float fSelfCollisionStiffness = 0.001f;
    bool bGroundCollisionHandling = true;
    float fGroundHeight = 0.0f;
    bool bUseLayer = true;
    bool bNonlinearSimulation = false;
    WindProperty wind;
};

} // namespace Tessaro
