#pragma once

#include <cstdint>
#include <cstdio>

namespace Tessaro {

class PatternPhysicalProperty;
class TsMap;

// The per-pattern simulation switches and values.
class PatternDynamicsProperties
{
public:
    PatternDynamicsProperties() = default;
    virtual ~PatternDynamicsProperties() = default;

    virtual bool IsActive() const { return bActive; }
    virtual bool IsInactive() const { return !bActive && !bFreeze; }
    virtual bool IsFreeze() const { return bFreeze; }
    // The pattern takes the value and updates its simulation.
    virtual void SetAdditionalCollisionThickness(float) {}
    virtual void DynamicsHook() {}
    virtual float GetDynamicsValue() const { return -1.0f; }

    void ResetDynamicsProperties() { *this = PatternDynamicsProperties(); }

    void Save(TsMap& map) const;
    // side picks the entry of the two-sided thickness array when
    // useBothSides is set. A damaged array is reported and skipped.
    void Load(const TsMap& map, int side, bool useBothSides);
    // 22 bytes, little-endian.
    bool WriteBinary(std::FILE* file) const;
    // The forms of older pattern files; physical values of the files between
    // versions 50 and 199 and below 50 go to physical.
    bool ReadLegacy(std::FILE* file, std::uint32_t version, PatternPhysicalProperty& physical);

    float fLu = 1.0f;
    float fLv = 1.0f;
    std::int32_t iLayer = 0;
    float fAdditionalCollisionThickness = 2.5f;
    float fPressure = 0.0f;
    bool bSolidified = false;
    float fSolidifyIntensity = 170000.0f;
    bool bActive = true;
    bool bFreeze = false;

protected:
    PatternDynamicsProperties(const PatternDynamicsProperties&) = default;
    PatternDynamicsProperties& operator=(const PatternDynamicsProperties&) = default;
};

} // namespace Tessaro
