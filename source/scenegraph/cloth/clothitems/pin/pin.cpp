#include "scenegraph/cloth/clothitems/pin/pin.h"

#include "scenegraph/property/elementtypecode.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

namespace Tessaro {
namespace {

// The group index is stored from this file version on.
constexpr std::uint32_t kPinGroupIndexVersion = 209;

void RaisePinGroupCounter(std::uint32_t group, std::uint32_t& counter)
{
    if (group >= counter) {
        counter = group + 1;
    }
}

} // namespace

void Pin::Initialize()
{
    SetName(QStringLiteral("Pin"));
    enElementType = ToCode(ElementTypeCode::Pin);
    bActivated = true;
}

Pin::Pin(
    const Vec2& positionInPattern, std::uint32_t localPointIndex, std::uint32_t groupIndex, std::uint32_t patternId)
{
    Initialize();
    v2PositionInPatternCoordinate = positionInPattern;
    uiLocalPointIndex = localPointIndex;
    uiGroupIndex = groupIndex;
    uiPatternId = patternId;
}

Pin::Pin(float alpha, const Vec2& positionInPattern, std::uint32_t localPointIndex, std::uint32_t groupIndex,
    std::uint32_t patternId)
    : Pin(positionInPattern, localPointIndex, groupIndex, patternId)
{
    fAlpha = alpha;
}

Pin::Pin(float alpha, std::uint32_t localPointIndex, std::uint32_t groupIndex, std::uint32_t patternId)
    : Pin(alpha, Vec2(), localPointIndex, groupIndex, patternId)
{
}

Pin::Pin(const TsMap& map, std::uint32_t /*version*/, std::uint32_t& groupCounter, std::uint32_t patternId)
{
    Initialize();
    Load(map, groupCounter);
    uiPatternId = patternId;
}

Pin::Pin(std::FILE* file, std::uint32_t version, std::uint32_t& groupCounter, std::uint32_t patternId, bool* ok)
{
    Initialize();
    const bool complete = ReadLegacy(file, version, groupCounter);
    if (ok) {
        *ok = complete;
    }
    uiPatternId = patternId;
}

Pin::Pin(const Pin& other)
    : Element(other)
    , fAlpha(other.fAlpha)
    , v2PositionInPatternCoordinate(other.v2PositionInPatternCoordinate)
    , uiLocalPointIndex(other.uiLocalPointIndex)
    , bAttached(other.bAttached)
    , uiColMeshIndex(other.uiColMeshIndex)
    , uiColMeshTriangleIndex(other.uiColMeshTriangleIndex)
    , v3ABC(other.v3ABC)
    , uiColMeshTriangleCount(other.uiColMeshTriangleCount)
    , uiColMeshVertexCount(other.uiColMeshVertexCount)
    , uiGroupIndex(other.uiGroupIndex)
    , uiPatternId(other.uiPatternId)
    , bActivated(other.bActivated)
{
}

Pin::~Pin() = default;

void Pin::Save(TsMap& map)
{
    map.Set("fAlpha", TsVariant(fAlpha));
    map.Set("v2PositionInPatternCoordinate", TsVariant(v2PositionInPatternCoordinate));
    map.Set("uiLocalPointIndex", TsVariant(uiLocalPointIndex));
    map.Set("bAttached", TsVariant(bAttached));
    map.Set("uiColMeshIndex", TsVariant(uiColMeshIndex));
    map.Set("uiColMeshTriangleIndex", TsVariant(uiColMeshTriangleIndex));
    map.Set("v3ABC", TsVariant(v3ABC));
    map.Set("uiColMeshTriangleCount", TsVariant(uiColMeshTriangleCount));
    map.Set("uiColMeshVertexCount", TsVariant(uiColMeshVertexCount));
    map.Set("uiGroupIndex", TsVariant(uiGroupIndex));
}

void Pin::Load(const TsMap& map, std::uint32_t& groupCounter)
{
    map.GetFloat("fAlpha", fAlpha);
    map.GetVec2("v2PositionInPatternCoordinate", v2PositionInPatternCoordinate);
    map.GetUInt("uiLocalPointIndex", uiLocalPointIndex);
    map.GetBool("bAttached", bAttached);
    map.GetUInt("uiColMeshIndex", uiColMeshIndex);
    map.GetUInt("uiColMeshTriangleIndex", uiColMeshTriangleIndex);
    map.GetVec3("v3ABC", v3ABC);
    map.GetUInt("uiColMeshTriangleCount", uiColMeshTriangleCount);
    map.GetUInt("uiColMeshVertexCount", uiColMeshVertexCount);
    if (map.GetUInt("uiGroupIndex", uiGroupIndex)) {
        RaisePinGroupCounter(uiGroupIndex, groupCounter);
    }
}

bool Pin::ReadLegacy(std::FILE* file, std::uint32_t version, std::uint32_t& groupCounter)
{
    using namespace LegacyStream;
    if (!file) {
        return false;
    }
    const bool complete = ReadF32(file, fAlpha) && ReadF32(file, v2PositionInPatternCoordinate.x)
        && ReadF32(file, v2PositionInPatternCoordinate.y) && ReadU32(file, uiLocalPointIndex)
        && ReadBool8(file, bAttached) && ReadU32(file, uiColMeshIndex) && ReadU32(file, uiColMeshTriangleIndex)
        && ReadF32(file, v3ABC.x) && ReadF32(file, v3ABC.y) && ReadF32(file, v3ABC.z)
        && ReadU32(file, uiColMeshTriangleCount) && ReadU32(file, uiColMeshVertexCount);
    if (!complete) {
        return false;
    }
    if (version < kPinGroupIndexVersion) {
        // Older files have no groups: every pin gets one of its own.
        uiGroupIndex = groupCounter++;
        return true;
    }
    if (!ReadU32(file, uiGroupIndex)) {
        return false;
    }
    RaisePinGroupCounter(uiGroupIndex, groupCounter);
    return true;
}

void Pin::AttachToCollisionMesh(std::uint32_t meshIndex, std::uint32_t triangleIndex, const Vec3& weights,
    std::uint32_t triangleCount, std::uint32_t vertexCount)
{
    bAttached = true;
    uiColMeshIndex = meshIndex;
    uiColMeshTriangleIndex = triangleIndex;
    v3ABC = weights;
    uiColMeshTriangleCount = triangleCount;
    uiColMeshVertexCount = vertexCount;
}

} // namespace Tessaro
