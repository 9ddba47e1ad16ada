#include "api/benefit/physicalproperty.h"

#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsmapfieldtable.h"
#include "scenegraph/value/tsvariantlist.h"

#include <cstdio>

namespace Tessaro {

void NonlinearStiffness::Save(TsMap& map) const
{
    map.Set("fLengthRatio", fLengthRatio);
    map.Set("fStiffnessRatio", fStiffnessRatio);
}

void NonlinearStiffness::Load(const TsMap& map)
{
    map.GetFloat("fLengthRatio", fLengthRatio);
    map.GetFloat("fStiffnessRatio", fStiffnessRatio);
}

void NonlinearStiffness::SaveBending(TsMap& map) const
{
    map.Set("fBendingAngle", fLengthRatio);
    map.Set("fBendingStiffness", fStiffnessRatio);
}

void NonlinearStiffness::LoadBending(const TsMap& map)
{
    map.GetFloat("fBendingAngle", fLengthRatio);
    map.GetFloat("fBendingStiffness", fStiffnessRatio);
}

namespace {

struct FloatListKeys
{
    const char* listKey;
    const char* elementKey;
};

void SaveFloatList(TsMap& map, const FloatListKeys& keys, const std::vector<float>& values)
{
    TsVariantList list;
    for (float value : values) {
        TsMap element;
        element.Set(keys.elementKey, value);
        list.Append(TsVariant(element));
    }
    map.Set(keys.listKey, TsVariant(list));
}

void LoadFloatList(const TsMap& map, const FloatListKeys& keys, std::vector<float>& values)
{
    if (!map.Contains(keys.listKey)) {
        return;
    }
    TsVariantList list;
    if (!map.GetList(keys.listKey, list)) {
        return;
    }
    values.resize(list.Count(), 0.0f);
    for (std::size_t i = 0; i < list.Count(); ++i) {
        TsMap element;
        if (list.At(i).toMap(element)) {
            element.GetFloat(keys.elementKey, values[i]);
        }
    }
}

const FloatListKeys kWeftLengths{"TsWeftLengthList", "fWeftLengthList"};
const FloatListKeys kWeftForces{"TsWeftForceList", "fWeftForceList"};
const FloatListKeys kWarpLengths{"TsWarpLengthList", "fWarpLengthList"};
const FloatListKeys kWarpForces{"TsWarpForceList", "fWarpForceList"};
const FloatListKeys kBiasLengths{"TsBiasLengthList", "fBiasLengthList"};
const FloatListKeys kBiasForces{"TsBiasForceList", "fBiasForceList"};

// The scalar measurements of the raw data; the curves are lists of their own.
// The defaults are those of a new record.
const TsMapFieldTable<PhysicalProperty_RawData>& RawDataFields()
{
    using R = PhysicalProperty_RawData;
    static const TsMapFieldTable<R> fields = [] {
        const R defaults;
        TsMapFieldTable<R> table;
        table.Add("fFabricBendingType", &R::enFabricBendingType, defaults.enFabricBendingType)
            .Add("fRectangleSampleSizeWidth", &R::fRectangleSampleSizeWidth, defaults.fRectangleSampleSizeWidth)
            .Add("fRectangleSampleSizeHeight", &R::fRectangleSampleSizeHeight, defaults.fRectangleSampleSizeHeight)
            .Add("fThicknessDensity", &R::fThicknessDensity, defaults.fThicknessDensity)
            .Add("fMassDensity", &R::fMassDensity, defaults.fMassDensity)
            .Add("fContactDIstanceWeft1", &R::fContactDIstanceWeft1, defaults.fContactDIstanceWeft1)
            .Add("fContactDIstanceWeft2", &R::fContactDIstanceWeft2, defaults.fContactDIstanceWeft2)
            .Add("fContactDIstanceWarp1", &R::fContactDIstanceWarp1, defaults.fContactDIstanceWarp1)
            .Add("fContactDIstanceWarp2", &R::fContactDIstanceWarp2, defaults.fContactDIstanceWarp2)
            .Add("fContactDIstanceBias1", &R::fContactDIstanceBias1, defaults.fContactDIstanceBias1)
            .Add("fContactDIstanceBias2", &R::fContactDIstanceBias2, defaults.fContactDIstanceBias2);
        return table;
    }();
    return fields;
}

void NormalizeCurve(NonlinearStiffnessCurve& curve)
{
    if (curve.empty()) {
        return;
    }
    if (curve[0].fLengthRatio > 1.0f) {
        curve[0].fLengthRatio = 1.0f;
    }
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (curve[i - 1].fStiffnessRatio > curve[i].fStiffnessRatio) {
            curve[i].fStiffnessRatio = curve[i - 1].fStiffnessRatio;
        }
    }
}

bool SameCurve(const NonlinearStiffnessCurve& a, const NonlinearStiffnessCurve& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i].fLengthRatio == b[i].fLengthRatio) || !(a[i].fStiffnessRatio == b[i].fStiffnessRatio)) {
            return false;
        }
    }
    return true;
}

} // namespace

void PhysicalProperty_RawData::Reset()
{
    RawDataFields().SetDefaults(*this);
}

void PhysicalProperty_RawData::Save(TsMap& map) const
{
    RawDataFields().Save(*this, map);
    SaveFloatList(map, kWeftLengths, weftLengths);
    SaveFloatList(map, kWeftForces, weftForces);
    SaveFloatList(map, kWarpLengths, warpLengths);
    SaveFloatList(map, kWarpForces, warpForces);
    SaveFloatList(map, kBiasLengths, biasLengths);
    SaveFloatList(map, kBiasForces, biasForces);
}

void PhysicalProperty_RawData::Load(const TsMap& map)
{
    RawDataFields().Load(map, *this);
    LoadFloatList(map, kWeftLengths, weftLengths);
    LoadFloatList(map, kWeftForces, weftForces);
    LoadFloatList(map, kWarpLengths, warpLengths);
    LoadFloatList(map, kWarpForces, warpForces);
    LoadFloatList(map, kBiasLengths, biasLengths);
    LoadFloatList(map, kBiasForces, biasForces);
}

void PhysicalProperty::Reset()
{
    const PhysicalProperty defaults;
    enFabricType = defaults.enFabricType;
    fDensity = defaults.fDensity;
    fThickness = defaults.fThickness;
    fSuK = defaults.fSuK;
    fSvK = defaults.fSvK;
    fHK = defaults.fHK;
    fexpSuK = defaults.fexpSuK;
    fexpSvK = defaults.fexpSvK;
    fexpHK = defaults.fexpHK;
    bUseExpApproximation = defaults.bUseExpApproximation;
    fBuK = defaults.fBuK;
    fBvK = defaults.fBvK;
    fBhK = defaults.fBhK;
    fBuLR = defaults.fBuLR;
    fBvLR = defaults.fBvLR;
    fBhLR = defaults.fBhLR;
    fIDS = defaults.fIDS;
    fFriction = defaults.fFriction;
    fBucklingStiffnessU = defaults.fBucklingStiffnessU;
    fBucklingStiffnessV = defaults.fBucklingStiffnessV;
    fBucklingStiffnessH = defaults.fBucklingStiffnessH;
}

void PhysicalProperty::SetButtonPreset()
{
    fDensity = 0.0003f;
    fSuK = fSvK = fHK = 320000.0f;
    fBuK = fBvK = fBhK = 15000.0f;
    fIDS = 0.0001f;
    fBuLR = fBvLR = fBhLR = 0.01f;
    fFriction = 0.03f;
    fBucklingStiffnessU = fBucklingStiffnessV = fBucklingStiffnessH = 0.99f;
}

void PhysicalProperty::CopyValues(const PhysicalProperty& other)
{
    const std::int32_t type = enFabricType;
    *this = other;
    enFabricType = type;
}

bool PhysicalProperty::IsEqual(const PhysicalProperty& other) const
{
    const float mine[] = {fDensity, fThickness, fSuK, fSvK, fHK, fexpSuK, fexpSvK, fexpHK, fBuK, fBvK, fBhK, fBuLR,
                          fBvLR, fBhLR, fIDS, fFriction, fBucklingStiffnessU, fBucklingStiffnessV,
                          fBucklingStiffnessH};
    const float theirs[] = {other.fDensity, other.fThickness, other.fSuK, other.fSvK, other.fHK,
                            other.fexpSuK, other.fexpSvK, other.fexpHK, other.fBuK, other.fBvK,
                            other.fBhK, other.fBuLR, other.fBvLR, other.fBhLR, other.fIDS,
                            other.fFriction, other.fBucklingStiffnessU, other.fBucklingStiffnessV,
                            other.fBucklingStiffnessH};
    for (std::size_t i = 0; i < std::size(mine); ++i) {
        if (!(mine[i] == theirs[i])) {
            return false;
        }
    }
    return bUseExpApproximation == other.bUseExpApproximation && SameCurve(listNonlinearSuK, other.listNonlinearSuK) &&
           SameCurve(listNonlinearSvK, other.listNonlinearSvK) && SameCurve(listNonlinearHK, other.listNonlinearHK);
}

void PhysicalProperty::NormalizeNonlinearCurves()
{
    NormalizeCurve(listNonlinearSuK);
    NormalizeCurve(listNonlinearSvK);
    NormalizeCurve(listNonlinearHK);
}

} // namespace Tessaro
