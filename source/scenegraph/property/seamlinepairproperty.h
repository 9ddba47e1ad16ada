#pragma once

#include <cstdint>
#include <cstdio>

namespace Tessaro {

class TsMap;

// The sewing options that a seam-line pair and a seam-line pair group share:
// visibility, the 3D seam setting, activity, fold values, topstitch
// direction and the sub-layer options. The group saves it under
// "mapSeamLinePairProperty".
class SeamLinePairProperty
{
public:
    SeamLinePairProperty();
    SeamLinePairProperty(const SeamLinePairProperty& other);
    SeamLinePairProperty& operator=(const SeamLinePairProperty& other);
    virtual ~SeamLinePairProperty();

    void Reset();
    void CopyFrom(const SeamLinePairProperty& other);

    void Save(TsMap& map) const;
    // Missing keys, and enumerations stored as another kind, leave the field.
    void Load(const TsMap& map);
    // The 22-byte record of old garment files; the sub-layer flags are not
    // part of it and keep their values. False, with nothing changed, when the
    // record is cut short.
    bool LoadBinary(std::FILE* file);
    bool SaveBinary(std::FILE* file) const;

    bool IsShow() const { return bShow; }
    void SetShow(bool show) { bShow = show; }
    bool IsPuckeringShow() const { return bPuckeringShow; }
    void SetPuckeringShow(bool show) { bPuckeringShow = show; }
    bool IsShowSeam() const { return bShowSeam; }
    void SetShowSeam(bool show) { bShowSeam = show; }
    std::int32_t GetSeamOn3D() const { return enSeamOn3D; }
    void SetSeamOn3D(std::int32_t value) { enSeamOn3D = value; }
    bool IsUseSubLayer() const { return bUseSubLayer; }
    void SetUseSubLayer(bool use) { bUseSubLayer = use; }
    bool GetSubLayerDirection() const { return bSubLayerDirection; }
    void SetSubLayerDirection(bool direction) { bSubLayerDirection = direction; }
    bool GetSubLayerFace() const { return bSubLayerFace; }
    void SetSubLayerFace(bool face) { bSubLayerFace = face; }
    bool IsActive() const { return bActive; }
    void SetActive(bool active) { bActive = active; }
    // sin((fold angle - 180) / 360 x pi).
    float GetRestSineAngle() const { return fRestSineAngle; }
    void SetRestSineAngle(float value) { fRestSineAngle = value; }
    float GetBKScale() const { return fBKScale; }
    void SetBKScale(float scale) { fBKScale = scale; }
    std::int32_t GetTopStitchStyleDirectionType() const { return enTopStitchStyleDirectionType; }
    void SetTopStitchStyleDirectionType(std::int32_t type) { enTopStitchStyleDirectionType = type; }
    bool IsOffsetOnBoundary() const { return bOffsetOnBoundary; }
    void SetOffsetOnBoundary(bool offset) { bOffsetOnBoundary = offset; }
    bool IsAddedByUser() const { return bAddedByUser; }
    void SetAddedByUser(bool added) { bAddedByUser = added; }

protected:
    bool bShow;
    bool bPuckeringShow;
    bool bShowSeam;
    std::int32_t enSeamOn3D;
    bool bUseSubLayer;
    bool bSubLayerDirection;
    bool bSubLayerFace;
    bool bActive;
    float fRestSineAngle;
    float fBKScale;
    std::int32_t enTopStitchStyleDirectionType;
    bool bOffsetOnBoundary;
    bool bAddedByUser;
};

} // namespace Tessaro
