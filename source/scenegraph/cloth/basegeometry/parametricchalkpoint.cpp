#include "scenegraph/cloth/basegeometry/parametricchalkpoint.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <GL/glew.h>

#include <cmath>

namespace Tessaro {
namespace {

// Files up to this version hold 8 unused bytes inside the placement.
constexpr std::uint32_t kChalkPointPaddedVersion = 271;

// The placement triangle when it is valid for the pattern's meshes.
bool ChalkTriangleInMesh(const Pattern& pattern, std::int32_t triangle)
{
    return triangle >= 0 && static_cast<std::uint32_t>(triangle) < pattern.GetTriangleCount2D();
}

} // namespace

ParametricChalkPoint::ParametricChalkPoint() = default;

ParametricChalkPoint::~ParametricChalkPoint() = default;

void ParametricChalkPoint::Initialize(const std::shared_ptr<Pattern>& pattern, const Vec2& position, bool selected,
    std::int32_t kind, std::int32_t triIndex, const Vec3& abc)
{
    Point::Initialize(position, selected, kind);
    SetPattern(pattern);
    iTriIndex = triIndex;
    v3ABC = abc;
    UpdateMeshOffset();
}

void ParametricChalkPoint::Initialize(const std::shared_ptr<Pattern>& pattern, const Vec2& position, bool selected,
    std::int32_t kind, std::int32_t triIndex, const Vec3& abc, const std::vector<Vec2>& sizePositions)
{
    Point::Initialize(position, selected, kind, sizePositions);
    SetPattern(pattern);
    iTriIndex = triIndex;
    v3ABC = abc;
    UpdateMeshOffset();
}

void ParametricChalkPoint::InitializeFromRecord(const ChalkPointRecord& record, bool selected, std::int32_t kind)
{
    Initialize(record.pattern.lock(), record.v2Position, selected, kind, record.iTriIndex, record.v3ABC);
}

std::shared_ptr<ParametricChalkPoint> ParametricChalkPoint::CopyFrom(
    const std::shared_ptr<Point>& source, bool withParent)
{
    Point::CopyFrom(source, withParent);
    if (const auto chalk = std::dynamic_pointer_cast<ParametricChalkPoint>(source)) {
        m_pattern = chalk->m_pattern;
        iTriIndex = chalk->iTriIndex;
        v3ABC = chalk->v3ABC;
    } else if (source) {
        SetPattern(source->GetMeshPattern());
    }
    return LockSharedFromThis<ParametricChalkPoint>(this);
}

void ParametricChalkPoint::ClearMeshPlacement()
{
    iTriIndex = -1;
    v3ABC = Vec3();
    m_pattern.reset();
}

void ParametricChalkPoint::UpdateMeshOffset()
{
    const std::shared_ptr<Pattern> pattern = m_pattern.lock();
    if (!pattern || !ChalkTriangleInMesh(*pattern, iTriIndex) || pattern->GetPositions3D().empty()) {
        return;
    }
    Vec3 p0;
    Vec3 p1;
    Vec3 p2;
    if (!pattern->GetTriangleCorners3D(iTriIndex, p0, p1, p2)) {
        return;
    }
    Vec3 normal = Cross(p1 - p0, p2 - p0);
    const float length = normal.Length();
    normal = length >= 1e-5f ? normal / length : Vec3(1.0f, 0.0f, 0.0f);
    v3MeshOffset = normal * 0.5f;
}

void ParametricChalkPoint::Save(TsMap& map)
{
    Point::Save(map);
    map.Set("iTriIndex", TsVariant(iTriIndex));
    map.Set("v3ABC", TsVariant(v3ABC));
}

void ParametricChalkPoint::Load(const TsMap& map, std::uint32_t /*version*/, const std::shared_ptr<Pattern>& owner)
{
    Point::Load(map, 0, owner);
    SetPattern(owner);
    map.GetInt("iTriIndex", iTriIndex);
    map.GetVec3("v3ABC", v3ABC);
    UpdateMeshOffset();
}

bool ParametricChalkPoint::SaveBinary(std::FILE* file) const
{
    using namespace LegacyStream;
    return Point::SaveBinary(file) && WriteU32(file, static_cast<std::uint32_t>(iTriIndex)) && WriteF32(file, v3ABC.x)
        && WriteF32(file, v3ABC.y) && WriteF32(file, v3ABC.z);
}

bool ParametricChalkPoint::ReadPlacement(std::FILE* file, std::uint32_t version)
{
    using namespace LegacyStream;
    std::int32_t triangle = iTriIndex;
    if (!ReadI32(file, triangle)) {
        return false;
    }
    iTriIndex = triangle;
    if (version <= kChalkPointPaddedVersion) {
        std::uint32_t unused = 0;
        if (!ReadU32(file, unused) || !ReadU32(file, unused)) {
            return false;
        }
    }
    Vec3 weights;
    if (!ReadF32(file, weights.x) || !ReadF32(file, weights.y) || !ReadF32(file, weights.z)) {
        return false;
    }
    v3ABC = weights;
    return true;
}

bool ParametricChalkPoint::LoadBinary(std::FILE* file, std::uint32_t version, const std::shared_ptr<Pattern>& owner)
{
    const bool pointRead = Point::LoadBinary(file, version, owner);
    SetPattern(owner);
    const bool ok = pointRead && ReadPlacement(file, version);
    UpdateMeshOffset();
    return ok;
}

bool ParametricChalkPoint::LoadBinaryWithPattern(
    std::FILE* file, std::uint32_t version, const std::shared_ptr<Pattern>& pattern, bool pointOnly)
{
    ClearMeshPlacement();
    if (pointOnly) {
        const bool ok = Point::LoadBinary(file, version, pattern);
        SetPattern(pattern);
        return ok;
    }
    return LoadBinary(file, version, pattern);
}

bool ParametricChalkPoint::LoadBinaryIndexed(
    std::FILE* file, std::uint32_t version, const std::vector<std::shared_ptr<Pattern>>& patterns, std::size_t base)
{
    if (!Point::LoadBinary(file, version, nullptr)) {
        return false;
    }
    std::uint32_t index = 0;
    if (!LegacyStream::ReadU32(file, index)) {
        return false;
    }
    // A pattern index off the list is damage: the point keeps no pattern
    // rather than borrowing another pattern's mesh.
    if (base < patterns.size() && index < patterns.size() - base) {
        SetPattern(patterns[base + index]);
    } else {
        m_pattern.reset();
    }
    const bool ok = ReadPlacement(file, version);
    UpdateMeshOffset();
    return ok;
}

void ParametricChalkPoint::UpdateMeshPlacement(const Mat3& matrix)
{
    const std::shared_ptr<Pattern> pattern = m_pattern.lock();
    if (!pattern) {
        return;
    }
    const Vec2 position = matrix.TransformPoint(v2Position);
    pattern->FindTriangleAtPoint(position, iTriIndex, v3ABC, 1e-6f);
    UpdateMeshOffset();
}

void ParametricChalkPoint::UpdateFromMeshPlacement(const Mat3& matrix)
{
    const std::shared_ptr<Pattern> pattern = m_pattern.lock();
    if (!pattern || !ChalkTriangleInMesh(*pattern, iTriIndex)) {
        return;
    }
    const Vec2 onMesh = pattern->GetPointOnTriangle2D(iTriIndex, v3ABC);
    SetPosition(matrix.TransformPoint(onMesh), true);
    UpdateMeshOffset();
}

bool ParametricChalkPoint::IsOnMesh() const
{
    const std::shared_ptr<Pattern> pattern = m_pattern.lock();
    return pattern && pattern->GetVertexCount3D() > 0 && iTriIndex >= 0
        && static_cast<std::uint32_t>(iTriIndex) < pattern->GetTriangleCount3D();
}

Vec2 ParametricChalkPoint::GetGlobalPosition2D() const
{
    const std::shared_ptr<Pattern> pattern = m_pattern.lock();
    return pattern ? pattern->GetGlobalMatrix().TransformPoint(v2Position) : Vec2();
}

Vec3 ParametricChalkPoint::GetMeshPosition3D() const
{
    const std::shared_ptr<Pattern> pattern = m_pattern.lock();
    if (!pattern) {
        return Vec3();
    }
    return pattern->GetPointOnTriangle(iTriIndex, v3ABC) + v3MeshOffset;
}

void ParametricChalkPoint::EmitVertex2D() const
{
    if (!m_pattern.expired()) {
        const Vec2 position = GetGlobalPosition2D();
        glVertex2f(position.x, position.y);
    }
}

void ParametricChalkPoint::EmitVertex3D() const
{
    if (!m_pattern.expired()) {
        const Vec3 position = GetMeshPosition3D();
        glVertex3f(position.x, position.y, position.z);
    }
}

} // namespace Tessaro
