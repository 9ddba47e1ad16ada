#include "scenegraph/cloth/basegeometry/parametricpoint.h"

#include "api/benefit/mesh.h"
#include "scenegraph/avatar/measure.h"
#include "scenegraph/geometry/geometry3d.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

namespace Tessaro {

SolidParametricPoint::SolidParametricPoint(std::uint32_t meshIndex, std::uint32_t triangle, const Vec3& abc,
    std::uint32_t triangleCount, std::uint32_t vertexCount)
{
    SetOnMesh(meshIndex, triangle, abc, triangleCount, vertexCount);
}

SolidParametricPoint::SolidParametricPoint(
    std::uint32_t tapeIndex, std::uint32_t tapeVertexCount, std::uint32_t segment, float alpha)
{
    SetOnTape(tapeIndex, tapeVertexCount, segment, alpha);
}

SolidParametricPoint::~SolidParametricPoint() = default;

void SolidParametricPoint::SetOnMesh(std::uint32_t meshIndex, std::uint32_t triangle, const Vec3& abc,
    std::uint32_t triangleCount, std::uint32_t vertexCount)
{
    bAvatarTaped = false;
    uiColMeshIndex = meshIndex;
    uiTriIndex = triangle;
    v3ABC = abc;
    uiColMeshTriangleCount = triangleCount;
    uiColMeshVertexCount = vertexCount;
}

void SolidParametricPoint::SetOnTape(
    std::uint32_t tapeIndex, std::uint32_t tapeVertexCount, std::uint32_t segment, float alpha)
{
    bAvatarTaped = true;
    uiAvatarTapeIndex = tapeIndex;
    uiConstrainedLineVertexCount = tapeVertexCount;
    uiConstrainedLineSegIndex = segment;
    fConstrainedLineAlpha = alpha;
}

void SolidParametricPoint::Reset()
{
    *this = SolidParametricPoint();
}

bool SolidParametricPoint::IsValid(
    const std::vector<std::shared_ptr<Mesh>>& meshes, const std::vector<std::shared_ptr<Measure>>& tapes) const
{
    if (bAvatarTaped) {
        return uiAvatarTapeIndex < tapes.size() && tapes[uiAvatarTapeIndex]
            && tapes[uiAvatarTapeIndex]->CountDistinctPoints() == uiConstrainedLineVertexCount;
    }
    return uiColMeshIndex < meshes.size() && meshes[uiColMeshIndex]
        && meshes[uiColMeshIndex]->GetVertexCount() == uiColMeshVertexCount
        && meshes[uiColMeshIndex]->GetTriangleCount() == uiColMeshTriangleCount;
}

Vec3 SolidParametricPoint::GetPosition3D(
    const std::vector<std::shared_ptr<Mesh>>& meshes, const std::vector<std::shared_ptr<Measure>>& tapes) const
{
    if (!IsValid(meshes, tapes)) {
        return Vec3();
    }
    if (bAvatarTaped) {
        return tapes[uiAvatarTapeIndex]->GetPointOnSegment(uiConstrainedLineSegIndex, fConstrainedLineAlpha);
    }
    return meshes[uiColMeshIndex]->InterpolateOnTriangle(uiTriIndex, v3ABC);
}

void SolidParametricPoint::Save(TsMap& map) const
{
    map.Set("uiTriIndex", TsVariant(uiTriIndex));
    map.Set("v3ABC", TsVariant(v3ABC));
    map.Set("uiColMeshIndex", TsVariant(uiColMeshIndex));
    map.Set("uiColMeshTriangleCount", TsVariant(uiColMeshTriangleCount));
    map.Set("uiColMeshVertexCount", TsVariant(uiColMeshVertexCount));
    map.Set("bAvatarTaped", TsVariant(bAvatarTaped));
    map.Set("uiAvatarTapeIndex", TsVariant(uiAvatarTapeIndex));
    map.Set("uiConstrainedLineVertexCount", TsVariant(uiConstrainedLineVertexCount));
    map.Set("uiConstrainedLineSegIndex", TsVariant(uiConstrainedLineSegIndex));
    map.Set("fConstrainedLineAlpha", TsVariant(fConstrainedLineAlpha));
}

void SolidParametricPoint::Load(const TsMap& map, bool clamp)
{
    map.GetUInt("uiTriIndex", uiTriIndex);
    if (map.GetVec3("v3ABC", v3ABC) && clamp) {
        ClampBarycentric(v3ABC);
    }
    map.GetUInt("uiColMeshIndex", uiColMeshIndex);
    map.GetUInt("uiColMeshTriangleCount", uiColMeshTriangleCount);
    map.GetUInt("uiColMeshVertexCount", uiColMeshVertexCount);
    map.GetBool("bAvatarTaped", bAvatarTaped);
    map.GetUInt("uiAvatarTapeIndex", uiAvatarTapeIndex);
    map.GetUInt("uiConstrainedLineVertexCount", uiConstrainedLineVertexCount);
    map.GetUInt("uiConstrainedLineSegIndex", uiConstrainedLineSegIndex);
    map.GetFloat("fConstrainedLineAlpha", fConstrainedLineAlpha);
}

bool SolidParametricPoint::SaveBinary(std::FILE* file) const
{
    using namespace LegacyStream;
    return WriteU32(file, uiTriIndex) && WriteF32(file, v3ABC.x) && WriteF32(file, v3ABC.y) && WriteF32(file, v3ABC.z)
        && WriteU32(file, uiColMeshIndex) && WriteU32(file, uiColMeshTriangleCount)
        && WriteU32(file, uiColMeshVertexCount) && WriteBool8(file, bAvatarTaped) && WriteU32(file, uiAvatarTapeIndex)
        && WriteU32(file, uiConstrainedLineVertexCount) && WriteU32(file, uiConstrainedLineSegIndex)
        && WriteF32(file, fConstrainedLineAlpha);
}

bool SolidParametricPoint::LoadBinary(std::FILE* file, std::uint32_t version, bool clamp)
{
    using namespace LegacyStream;
    // Each part is applied only when read whole, so a cut file leaves no
    // half-read point behind.
    std::uint32_t triangle = 0;
    Vec3 weights;
    std::uint32_t meshIndex = 0;
    std::uint32_t triangleCount = 0;
    std::uint32_t vertexCount = 0;
    if (!ReadU32(file, triangle) || !ReadF32(file, weights.x) || !ReadF32(file, weights.y) || !ReadF32(file, weights.z)
        || !ReadU32(file, meshIndex) || !ReadU32(file, triangleCount) || !ReadU32(file, vertexCount)) {
        return false;
    }
    uiTriIndex = triangle;
    v3ABC = weights;
    if (clamp) {
        ClampBarycentric(v3ABC);
    }
    uiColMeshIndex = meshIndex;
    uiColMeshTriangleCount = triangleCount;
    uiColMeshVertexCount = vertexCount;
    if (version < kTapeVersion) {
        return true;
    }
    bool taped = false;
    std::uint32_t tapeIndex = 0;
    std::uint32_t tapeVertexCount = 0;
    std::uint32_t segment = 0;
    float alpha = 0.0f;
    if (!ReadBool8(file, taped) || !ReadU32(file, tapeIndex) || !ReadU32(file, tapeVertexCount)
        || !ReadU32(file, segment) || !ReadF32(file, alpha)) {
        return false;
    }
    bAvatarTaped = taped;
    uiAvatarTapeIndex = tapeIndex;
    uiConstrainedLineVertexCount = tapeVertexCount;
    uiConstrainedLineSegIndex = segment;
    fConstrainedLineAlpha = alpha;
    return true;
}

} // namespace Tessaro
