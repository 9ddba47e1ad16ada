#include "api/benefit/defortessaroproperty.h"

#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsmapfieldtable.h"
#include "utility/cstreamscanner.h"

#include <algorithm>

namespace Tessaro {

namespace {
constexpr std::int32_t kNewestTextVersion = 6;
constexpr float kStandardTimeStep = 1.0f / 30.0f;

using DeforTessaroFieldTable = TsMapFieldTable<DeforTessaroProperty>;

// The 26 stored settings with their defaults. The wind is no stored field.
// CopyFrom leaves the time step (the caller sets it for each frame) and
// passes the ground values through the virtual setters.
const DeforTessaroFieldTable& DeforTessaroPropertyFields()
{
    using P = DeforTessaroProperty;
    static const DeforTessaroFieldTable fields
        = DeforTessaroFieldTable()
              .Add("fTimeStep", &P::fTimeStep, kStandardTimeStep, DeforTessaroFieldTable::NotCopied)
              .Add("enSimulationMethod", &P::enSimulationMethod, P::FEM_CPU)
              .Add("enPBDElementType", &P::enPBDElementType, static_cast<P::PBDElementType>(0))
              .Add("enPBDRelaxMethod", &P::enPBDRelaxMethod, P::GaussSeidelGraphColoring)
              .Add("enPBDTimeIntegrationOrder", &P::enPBDTimeIntegrationOrder, P::First)
              .Add("fAirDamping", &P::fAirDamping, 1.0f)
              .Add("fGravity_x", &P::fGravity_x, 0.0f)
              .Add("fGravity_y", &P::fGravity_y, -9800.0f)
              .Add("fGravity_z", &P::fGravity_z, 0.0f)
              .Add("uiCGIterationCount", &P::uiCGIterationCount, 50)
              .Add("uiSelfColIterationCount", &P::uiSelfColIterationCount, 1)
              .Add("uiFinishingCondition", &P::uiFinishingCondition, 0)
              .Add("fGivenResidual", &P::fGivenResidual, 0.0001f)
              .Add("bVertexTriangleProximity", &P::bVertexTriangleProximity, true)
              .Add("bEdgeEdgeProximity", &P::bEdgeEdgeProximity, true)
              .Add("bVertexVertexProximity", &P::bVertexVertexProximity, false)
              .Add("bPreIntersectionResolution", &P::bPreIntersectionResolution, true)
              .Add("bVertexTriangleSelfCollision", &P::bVertexTriangleSelfCollision, true)
              .Add("bEdgeEdgeSelfCollision", &P::bEdgeEdgeSelfCollision, true)
              .Add("bSolidTriangleToClothVertexCollisionHandling", &P::bSolidTriangleToClothVertexCollisionHandling,
                  true)
              .Add("bSolidVertexToClothTriangleCollisionHandling", &P::bSolidVertexToClothTriangleCollisionHandling,
                  false)
              .Add("fSelfCollisionStiffness", &P::fSelfCollisionStiffness, 0.001f)
              .Add("bGroundCollisionHandling", &P::bGroundCollisionHandling, true, DeforTessaroFieldTable::NotCopied)
              .Add("fGroundHeight", &P::fGroundHeight, 0.0f, DeforTessaroFieldTable::NotCopied)
              .Add("bUseLayer", &P::bUseLayer, true)
              .Add("bNonlinearSimulation", &P::bNonlinearSimulation, false);
    return fields;
}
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
    DeforTessaroPropertyFields().SetDefaults(*this);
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
    DeforTessaroPropertyFields().Save(*this, map);
    return true;
}

bool DeforTessaroProperty::Load(const TsMap& map, bool forceNonlinear)
{
    SetDefaults();
    if (forceNonlinear) {
        DeforTessaroPropertyFields().Load(map, *this, "bNonlinearSimulation");
        bNonlinearSimulation = true;
    } else {
        DeforTessaroPropertyFields().Load(map, *this);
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
        ok = scanner.ReadInt(groundFlag) && scanner.ReadFloat(groundHeight)
            && scanner.ReadFloat(selfCollisionStiffness);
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
    DeforTessaroPropertyFields().Copy(other, *this);
    uiCGIterationCount = std::max<std::uint32_t>(other.uiCGIterationCount, 1);
    // Read before the setters run: other may be this record.
    const bool groundCollision = other.bGroundCollisionHandling;
    const float groundHeight = other.fGroundHeight;
    SetGroundCollisionHandling(groundCollision);
    SetGroundHeight(groundHeight);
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
