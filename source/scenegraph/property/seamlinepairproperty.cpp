#include "scenegraph/property/seamlinepairproperty.h"

#include "scenegraph/property/legacystream.h"
#include "scenegraph/value/tsmap.h"

namespace Tessaro {

SeamLinePairProperty::SeamLinePairProperty()
{
    Reset();
}

SeamLinePairProperty::SeamLinePairProperty(const SeamLinePairProperty& other)
{
    CopyFrom(other);
}

SeamLinePairProperty& SeamLinePairProperty::operator=(const SeamLinePairProperty& other)
{
    CopyFrom(other);
    return *this;
}

SeamLinePairProperty::~SeamLinePairProperty() = default;

void SeamLinePairProperty::Reset()
{
    bShow = true;
    bPuckeringShow = false;
    bShowSeam = false;
    enSeamOn3D = 3;
    bUseSubLayer = false;
    bSubLayerDirection = true;
    bSubLayerFace = true;
    bActive = true;
    fRestSineAngle = 0.0f;
    fBKScale = 1.0f;
    enTopStitchStyleDirectionType = 0;
    bOffsetOnBoundary = false;
    bAddedByUser = true;
}

void SeamLinePairProperty::CopyFrom(const SeamLinePairProperty& other)
{
    if (&other == this) {
        return;
    }
    bShow = other.bShow;
    bPuckeringShow = other.bPuckeringShow;
    bShowSeam = other.bShowSeam;
    enSeamOn3D = other.enSeamOn3D;
    bUseSubLayer = other.bUseSubLayer;
    bSubLayerDirection = other.bSubLayerDirection;
    bSubLayerFace = other.bSubLayerFace;
    bActive = other.bActive;
    fRestSineAngle = other.fRestSineAngle;
    fBKScale = other.fBKScale;
    enTopStitchStyleDirectionType = other.enTopStitchStyleDirectionType;
    bOffsetOnBoundary = other.bOffsetOnBoundary;
    bAddedByUser = other.bAddedByUser;
}

void SeamLinePairProperty::Save(TsMap& map) const
{
    map.Set("bShow", TsVariant(bShow));
    map.Set("bPuckeringShow", TsVariant(bPuckeringShow));
    map.Set("bShowSeam", TsVariant(bShowSeam));
    map.Set("enSeamOn3D", TsVariant(enSeamOn3D));
    map.Set("bUseSubLayer", TsVariant(bUseSubLayer));
    map.Set("bSubLayerDirection", TsVariant(bSubLayerDirection));
    map.Set("bSubLayerFace", TsVariant(bSubLayerFace));
    map.Set("bActive", TsVariant(bActive));
    map.Set("fRestSineAngle", TsVariant(fRestSineAngle));
    map.Set("fBKScale", TsVariant(fBKScale));
    map.Set("enTopStitchStyleDirectionType", TsVariant(enTopStitchStyleDirectionType));
    map.Set("bOffsetOnBoundary", TsVariant(bOffsetOnBoundary));
    map.Set("bAddedByUser", TsVariant(bAddedByUser));
}

void SeamLinePairProperty::Load(const TsMap& map)
{
    map.GetBool("bShow", bShow);
    map.GetBool("bPuckeringShow", bPuckeringShow);
    map.GetBool("bShowSeam", bShowSeam);
    map.GetStoredEnum("enSeamOn3D", enSeamOn3D);
    map.GetBool("bAddedByUser", bAddedByUser);
    map.GetBool("bActive", bActive);
    map.GetFloat("fBKScale", fBKScale);
    map.GetFloat("fRestSineAngle", fRestSineAngle);
    map.GetStoredEnum("enTopStitchStyleDirectionType", enTopStitchStyleDirectionType);
    map.GetBool("bOffsetOnBoundary", bOffsetOnBoundary);
    map.GetBool("bUseSubLayer", bUseSubLayer);
    map.GetBool("bSubLayerDirection", bSubLayerDirection);
    map.GetBool("bSubLayerFace", bSubLayerFace);
}

bool SeamLinePairProperty::LoadBinary(std::FILE* file)
{
    using namespace LegacyStream;
    if (!file) {
        return false;
    }
    SeamLinePairProperty read(*this);
    if (!ReadBool8(file, read.bShow) || !ReadBool8(file, read.bPuckeringShow) ||
        !ReadBool8(file, read.bShowSeam) || !ReadI32(file, read.enSeamOn3D) ||
        !ReadBool8(file, read.bAddedByUser) || !ReadBool8(file, read.bActive) || !ReadF32(file, read.fBKScale) ||
        !ReadF32(file, read.fRestSineAngle) || !ReadI32(file, read.enTopStitchStyleDirectionType) ||
        !ReadBool8(file, read.bOffsetOnBoundary)) {
        return false;
    }
    CopyFrom(read);
    return true;
}

bool SeamLinePairProperty::SaveBinary(std::FILE* file) const
{
    using namespace LegacyStream;
    return file && WriteBool8(file, bShow) && WriteBool8(file, bPuckeringShow) && WriteBool8(file, bShowSeam) &&
           WriteU32(file, static_cast<std::uint32_t>(enSeamOn3D)) && WriteBool8(file, bAddedByUser) &&
           WriteBool8(file, bActive) && WriteF32(file, fBKScale) && WriteF32(file, fRestSineAngle) &&
           WriteU32(file, static_cast<std::uint32_t>(enTopStitchStyleDirectionType)) &&
           WriteBool8(file, bOffsetOnBoundary);
}

} // namespace Tessaro
