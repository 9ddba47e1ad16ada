#include "api/benefit/defortessaroproperty.h"

#include "scenegraph/value/tsmap.h"
#include "utility/cstreamscanner.h"

#include <algorithm>

namespace Tessaro {

namespace {
constexpr std::int32_t kNewestTextVersion = 6;
constexpr float kStandardTimeStep = 1.0f / 30.0f;
} // namespace

DeforTessaroProperty::DeforTessaroProperty()
{
    SetDefaults();
}

DeforTessaroProperty::~DeforTessaroProperty() = default;

void DeforTessaroProperty::SetGroundCollisionHandling(bool handling)
{
    bGroundCollisionHandling = handling;
}

void DeforTessaroProperty::SetGroundHeight(float height)
{
    fGroundHeight = height;
}

void DeforTessaroProperty::SetDefaults()
{
    fTimeStep = kStandardTimeStep;
    enSimulationMethod = FEM_CPU;
    enPBDElementType = static_cast<PBDElementType>(0);
    enPBDRelaxMethod = GaussSeidelGraphColoring;
    enPBDTimeIntegrationOrder = First;
    fAirDamping = 1.0f;
    fGravity_x = 0.0f;
    fGravity_y = -9800.0f;
    fGravity_z = 0.0f;
    uiCGIterationCount = 50;
    uiSelfColIterationCount = 1;
    uiFinishingCondition = 0;
    fGivenResidual = 0.0001f;
    bVertexTriangleProximity = true;
    bEdgeEdgeProximity = true;
    bVertexVertexProximity = false;
    bPreIntersectionResolution = true;
    bVertexTriangleSelfCollision = true;
    bEdgeEdgeSelfCollision = true;
    bSolidTriangleToClothVertexCollisionHandling = true;
    bSolidVertexToClothTriangleCollisionHandling = false;
    fSelfCollisionStiffness = 0.001f;
    bGroundCollisionHandling = true;
    fGroundHeight = 0.0f;
    bUseLayer = true;
    bNonlinearSimulation = false;
}

void DeforTessaroProperty::SetEmulatorPreset(bool proximity, bool selfCollision)
{
    fTimeStep = kStandardTimeStep;
    enSimulationMethod = FEM_CPU;
    enPBDElementType = static_cast<PBDElementType>(0);
    enPBDRelaxMethod = GaussSeidelGraphColoring;
    enPBDTimeIntegrationOrder = First;
    fGravity_x = 0.0f;
    fGravity_y = 0.0f;
    fGravity_z = 0.0f;
    fAirDamping = 1.0f;
    uiCGIterationCount = 50;
    uiSelfColIterationCount = 1;
    uiFinishingCondition = 1;
    fGivenResidual = 0.00001f;
    bVertexTriangleProximity = proximity;
    bEdgeEdgeProximity = proximity;
    bPreIntersectionResolution = proximity;
    bVertexVertexProximity = false;
    bVertexTriangleSelfCollision = selfCollision;
    bEdgeEdgeSelfCollision = selfCollision;
    bSolidTriangleToClothVertexCollisionHandling = false;
    bSolidVertexToClothTriangleCollisionHandling = false;
    fSelfCollisionStiffness = 0.000176f;
    bGroundCollisionHandling = false;
    fGroundHeight = 0.0f;
    bUseLayer = true;
    bNonlinearSimulation = false;
}

void DeforTessaroProperty::SetNonlinearPreset()
{
    SetEmulatorPreset(false, false);
    fGravity_y = -9800.0f;
    bNonlinearSimulation = true;
}

void DeforTessaroProperty::SetZeroGravityPreset()
{
    SetEmulatorPreset(true, true);
}

bool DeforTessaroProperty::Save(TsMap& map) const
{
    map.Set("enSimulationMethod", enSimulationMethod);
    map.Set("enPBDElementType", enPBDElementType);
    map.Set("enPBDRelaxMethod", enPBDRelaxMethod);
    map.Set("enPBDTimeIntegrationOrder", enPBDTimeIntegrationOrder);
    map.Set("fTimeStep", fTimeStep);
    map.Set("fAirDamping", fAirDamping);
    map.Set("fGravity_x", fGravity_x);
    map.Set("fGravity_y", fGravity_y);
    map.Set("fGravity_z", fGravity_z);
    map.Set("uiCGIterationCount", uiCGIterationCount);
    map.Set("uiSelfColIterationCount", uiSelfColIterationCount);
    map.Set("uiFinishingCondition", uiFinishingCondition);
    map.Set("fGivenResidual", fGivenResidual);
    map.Set("bVertexTriangleProximity", bVertexTriangleProximity);
    map.Set("bEdgeEdgeProximity", bEdgeEdgeProximity);
    map.Set("bVertexVertexProximity", bVertexVertexProximity);
    map.Set("bPreIntersectionResolution", bPreIntersectionResolution);
    map.Set("bVertexTriangleSelfCollision", bVertexTriangleSelfCollision);
    map.Set("bEdgeEdgeSelfCollision", bEdgeEdgeSelfCollision);
    map.Set("bSolidTriangleToClothVertexCollisionHandling", bSolidTriangleToClothVertexCollisionHandling);
    map.Set("bSolidVertexToClothTriangleCollisionHandling", bSolidVertexToClothTriangleCollisionHandling);
    map.Set("bUseLayer", bUseLayer);
    map.Set("bGroundCollisionHandling", bGroundCollisionHandling);
    map.Set("fGroundHeight", fGroundHeight);
    map.Set("fSelfCollisionStiffness", fSelfCollisionStiffness);
    map.Set("bNonlinearSimulation", bNonlinearSimulation);
    return true;
}

bool DeforTessaroProperty::Load(const TsMap& map, bool forceNonlinear)
{
    SetDefaults();
    map.GetEnum("enSimulationMethod", enSimulationMethod);
    map.GetEnum("enPBDElementType", enPBDElementType);
    map.GetEnum("enPBDRelaxMethod", enPBDRelaxMethod);
    map.GetEnum("enPBDTimeIntegrationOrder", enPBDTimeIntegrationOrder);
    map.GetFloat("fTimeStep", fTimeStep);
    map.GetFloat("fAirDamping", fAirDamping);
    map.GetFloat("fGravity_x", fGravity_x);
    map.GetFloat("fGravity_y", fGravity_y);
    map.GetFloat("fGravity_z", fGravity_z);
    map.GetUInt("uiCGIterationCount", uiCGIterationCount);
    map.GetUInt("uiSelfColIterationCount", uiSelfColIterationCount);
    map.GetUInt("uiFinishingCondition", uiFinishingCondition);
    map.GetFloat("fGivenResidual", fGivenResidual);
    map.GetBool("bVertexTriangleProximity", bVertexTriangleProximity);
    map.GetBool("bEdgeEdgeProximity", bEdgeEdgeProximity);
    map.GetBool("bVertexVertexProximity", bVertexVertexProximity);
    map.GetBool("bPreIntersectionResolution", bPreIntersectionResolution);
    map.GetBool("bVertexTriangleSelfCollision", bVertexTriangleSelfCollision);
    map.GetBool("bEdgeEdgeSelfCollision", bEdgeEdgeSelfCollision);
    map.GetBool("bSolidTriangleToClothVertexCollisionHandling", bSolidTriangleToClothVertexCollisionHandling);
    map.GetBool("bSolidVertexToClothTriangleCollisionHandling", bSolidVertexToClothTriangleCollisionHandling);
    map.GetBool("bUseLayer", bUseLayer);
    map.GetBool("bGroundCollisionHandling", bGroundCollisionHandling);
    map.GetFloat("fGroundHeight", fGroundHeight);
    map.GetFloat("fSelfCollisionStiffness", fSelfCollisionStiffness);
    if (forceNonlinear) {
        bNonlinearSimulation = true;
    } else {
        map.GetBool("bNonlinearSimulation", bNonlinearSimulation);
    }
    Refresh();
    return true;
}

bool DeforTessaroProperty::ReadText(std::FILE* file, std::int32_t version)
{
    if (file == nullptr || version < 0 || version > kNewestTextVersion) {
        return false;
    }
    CStreamScanner scanner(file);
    float values[10] = {};
    std::int32_t counts[3] = {};
    float residual = 0.0f;
    const int switchCount = version >= 2 ? 9 : 8;
    std::int32_t switches[9] = {};
    bool ok = true;
    for (float& value : values) {
        ok = ok && scanner.ReadFloat(value);
    }
    for (std::int32_t& count : counts) {
        ok = ok && scanner.ReadInt(count);
    }
    ok = ok && scanner.ReadFloat(residual);
    for (int i = 0; i < switchCount; ++i) {
        ok = ok && scanner.ReadInt(switches[i]);
    }
    std::int32_t groundFlag = 1;
    float groundHeight = 0.0f;
    float selfCollisionStiffness = fSelfCollisionStiffness;
    if (ok && version == 3) {
        ok = scanner.ReadInt(groundFlag) && scanner.ReadFloat(groundHeight);
    } else if (ok && version >= 4) {
        ok = scanner.ReadInt(groundFlag) && scanner.ReadFloat(groundHeight) &&
             scanner.ReadFloat(selfCollisionStiffness);
    }
    // A short or damaged record changes nothing.
    if (!ok) {
        return false;
    }
    scanner.Expect("\n");

    fTimeStep = values[0];
    fAirDamping = values[2];
    fGravity_x = values[7];
    fGravity_y = values[8];
    fGravity_z = values[9];
    uiCGIterationCount = static_cast<std::uint32_t>(counts[0]);
    uiSelfColIterationCount = static_cast<std::uint32_t>(counts[1]);
    uiFinishingCondition = static_cast<std::uint32_t>(counts[2]);
    fGivenResidual = residual;
    bVertexTriangleProximity = switches[0] != 0;
    bEdgeEdgeProximity = switches[1] != 0;
    bPreIntersectionResolution = switches[2] != 0;
    bVertexTriangleSelfCollision = switches[4] != 0;
    bEdgeEdgeSelfCollision = switches[5] != 0;
    bSolidTriangleToClothVertexCollisionHandling = switches[6] != 0;
    if (version >= 2) {
        bSolidVertexToClothTriangleCollisionHandling = switches[7] != 0;
        bUseLayer = switches[8] != 0;
    } else {
        bUseLayer = switches[7] != 0;
        bSolidVertexToClothTriangleCollisionHandling = false;
    }
    if (version <= 2) {
        SetGroundCollisionHandling(true);
        SetGroundHeight(0.0f);
    } else {
        fGroundHeight = groundHeight;
        SetGroundCollisionHandling(groundFlag != 0);
        if (version >= 4) {
            fSelfCollisionStiffness = selfCollisionStiffness;
        }
    }
    enSimulationMethod = FEM_CPU;
    bVertexVertexProximity = false;
    return true;
}

void DeforTessaroProperty::CopyFrom(const DeforTessaroProperty& other)
{
    enSimulationMethod = other.enSimulationMethod;
    enPBDElementType = other.enPBDElementType;
    enPBDRelaxMethod = other.enPBDRelaxMethod;
    enPBDTimeIntegrationOrder = other.enPBDTimeIntegrationOrder;
    fAirDamping = other.fAirDamping;
    fGravity_x = other.fGravity_x;
    fGravity_y = other.fGravity_y;
    fGravity_z = other.fGravity_z;
    uiFinishingCondition = other.uiFinishingCondition;
    uiCGIterationCount = std::max<std::uint32_t>(other.uiCGIterationCount, 1);
    uiSelfColIterationCount = other.uiSelfColIterationCount;
    fGivenResidual = other.fGivenResidual;
    bSolidTriangleToClothVertexCollisionHandling = other.bSolidTriangleToClothVertexCollisionHandling;
    bSolidVertexToClothTriangleCollisionHandling = other.bSolidVertexToClothTriangleCollisionHandling;
    bVertexTriangleProximity = other.bVertexTriangleProximity;
    bEdgeEdgeProximity = other.bEdgeEdgeProximity;
    bVertexVertexProximity = other.bVertexVertexProximity;
    bPreIntersectionResolution = other.bPreIntersectionResolution;
    bVertexTriangleSelfCollision = other.bVertexTriangleSelfCollision;
    bEdgeEdgeSelfCollision = other.bEdgeEdgeSelfCollision;
    bUseLayer = other.bUseLayer;
    // Read before the setters run: other may be this record.
    const bool groundCollision = other.bGroundCollisionHandling;
    const float groundHeight = other.fGroundHeight;
    SetGroundCollisionHandling(groundCollision);
    SetGroundHeight(groundHeight);
    fSelfCollisionStiffness = other.fSelfCollisionStiffness;
    bNonlinearSimulation = other.bNonlinearSimulation;
    if (&other != this) {
        wind = other.wind;
    }
}

void DeforTessaroProperty::Refresh()
{
    CopyFrom(*this);
}

std::uint32_t DeforTessaroProperty::SetCGIterationCount(std::uint32_t count)
{
    uiCGIterationCount = std::max<std::uint32_t>(count, 1);
    return uiCGIterationCount;
}

void DeforTessaroProperty::SetGravity(const Vec3& gravity)
{
    fGravity_x = gravity.x;
    fGravity_y = gravity.y;
    fGravity_z = gravity.z;
}

} // namespace Tessaro
