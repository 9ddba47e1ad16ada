#pragma once

#include <cstdint>
#include <vector>

namespace Tessaro {

class TsMap;

// One point of a nonlinear stiffness curve.
class NonlinearStiffness
{
public:
    virtual ~NonlinearStiffness() = default;

    void Save(TsMap& map) const;
    // A missing key leaves its field unchanged.
    void Load(const TsMap& map);
    void SaveBending(TsMap& map) const;
    void LoadBending(const TsMap& map);

    float fLengthRatio = 1.0f;
    float fStiffnessRatio = 1.0f;
};

using NonlinearStiffnessCurve = std::vector<NonlinearStiffness>;

// The measurements of a fabric test.
class PhysicalProperty_RawData
{
public:
    virtual ~PhysicalProperty_RawData() = default;

    void Reset();
    void Save(TsMap& map) const;
    void Load(const TsMap& map);

    std::int32_t enFabricBendingType = 0;
    float fRectangleSampleSizeWidth = 200.0f;
    float fRectangleSampleSizeHeight = 30.0f;
    float fThicknessDensity = 0.0f;
    float fMassDensity = 0.0f;
    float fContactDIstanceWeft1 = 0.0f;
    float fContactDIstanceWeft2 = 0.0f;
    float fContactDIstanceWarp1 = 0.0f;
    float fContactDIstanceWarp2 = 0.0f;
    float fContactDIstanceBias1 = 0.0f;
    float fContactDIstanceBias2 = 0.0f;
    std::vector<float> weftLengths;
    std::vector<float> weftForces;
    std::vector<float> warpLengths;
    std::vector<float> warpForces;
    std::vector<float> biasLengths;
    std::vector<float> biasForces;
};

// The simulation parameters of a fabric. The map form belongs to the named
// variant PatternPhysicalProperty.
class PhysicalProperty
{
public:
    virtual ~PhysicalProperty() = default;

    // Scalars back to their defaults; curves and raw data stay.
    void Reset();
    void SetButtonPreset();
    // Every value but the fabric type.
    void CopyValues(const PhysicalProperty& other);
    // The scalars (fabric type aside) and the curves, compared exactly.
    bool IsEqual(const PhysicalProperty& other) const;
    // First length ratio at most 1; stiffness ratios a running maximum.
    void NormalizeNonlinearCurves();

    std::int32_t enFabricType = 0;
    float fDensity = 0.0003f;
    float fThickness = 0.5f;
    float fSuK = 100000.0f;
    float fSvK = 100000.0f;
    float fHK = 10000.0f;
    float fexpSuK = 0.1f;
    float fexpSvK = 0.1f;
    float fexpHK = 0.1f;
    bool bUseExpApproximation = false;
    NonlinearStiffnessCurve listNonlinearSuK;
    NonlinearStiffnessCurve listNonlinearSvK;
    NonlinearStiffnessCurve listNonlinearHK;
    float fBuK = 100.0f;
    float fBvK = 600.0f;
    float fBhK = 150.0f;
    float fBuLR = 0.0f;
    float fBvLR = 0.0f;
    float fBhLR = 0.0f;
    float fIDS = 0.0001f;
    float fFriction = 0.03f;
    float fBucklingStiffnessU = 0.0f;
    float fBucklingStiffnessV = 0.0f;
    float fBucklingStiffnessH = 0.0f;
    PhysicalProperty_RawData rawData;
};

} // namespace Tessaro
