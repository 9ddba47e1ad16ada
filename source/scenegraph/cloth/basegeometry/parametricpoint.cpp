#include "scenegraph/cloth/basegeometry/parametricpoint.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/geometry/geometry3d.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "utility/tsassert.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {
namespace {

bool ParametricPointTriangleOn3D(const FabricShape2D& shape, std::int32_t triangle)
{
    return triangle >= 0 && static_cast<std::uint32_t>(triangle) < shape.GetTriangleCount3D();
}

// Each weight >= 0 (a NaN fails) and (b + a) + c <= 1, summed in that order.
bool ParametricPointWeightsInTriangle(const Vec3& w)
{
    return w.x >= 0.0f && w.y >= 0.0f && w.z >= 0.0f && (w.y + w.x) + w.z <= 1.0f;
}

Vec3 ParametricPointTriangleNormal(const FabricShape2D& shape, std::int32_t triangle)
{
    Vec3 p0;
    Vec3 p1;
    Vec3 p2;
    if (!shape.GetTriangleCorners3D(triangle, p0, p1, p2)) {
        return Vec3(0.0f, 1.0f, 0.0f);
    }
    const Vec3 normal = Cross(p1 - p0, p2 - p0);
    const float length = normal.Length();
    // A collapsed triangle has no direction of its own; up is the neutral answer.
    if (!(length > 1e-12f)) {
        return Vec3(0.0f, 1.0f, 0.0f);
    }
    return normal / length;
}

float ParametricPointSegmentDistance(const Vec2& p, const Vec2& a, const Vec2& b)
{
    const Vec2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    float t = 0.0f;
    if (lengthSquared > 0.0f) {
        t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0f, 1.0f);
    }
    const Vec2 d = p - (a + ab * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// The triangle of the 2D mesh whose outline lies nearest to the point; -1 for
// an empty mesh.
std::int32_t ParametricPointNearestTriangle(const Mesh2D& mesh, const Vec2& point)
{
    const std::vector<Vec2>& positions = mesh.GetPositions2D();
    const std::vector<std::uint32_t>& indices = mesh.GetTriangleIndices2D();
    std::int32_t best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::uint32_t t = 0; t < mesh.GetTriangleCount2D(); ++t) {
        const Vec2& a = positions[indices[3 * t]];
        const Vec2& b = positions[indices[3 * t + 1]];
        const Vec2& c = positions[indices[3 * t + 2]];
        const float distance = std::min({ParametricPointSegmentDistance(point, a, b),
            ParametricPointSegmentDistance(point, b, c), ParametricPointSegmentDistance(point, c, a)});
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::int32_t>(t);
        }
    }
    return best;
}

// A damaged index whose sum with the offset passes the largest index: far
// off any list, so that linking reports it instead of wrapping round to a
// small index.
constexpr std::uint32_t kParametricPointOverflowIndex = 0xFFFFFFFEu;

} // namespace

ParametricPoint::ParametricPoint(const std::shared_ptr<FabricShape2D>& shape, std::int32_t triangle, const Vec3& abc)
{
    SetTrianglePosition(shape, triangle, abc);
}

ParametricPoint::~ParametricPoint() = default;

void ParametricPoint::Reset()
{
    m_shape.reset();
    v2LocalPosition = Vec2();
    iTriIndex = -1;
    v3ABC = Vec3();
}

void ParametricPoint::SetTrianglePosition(
    const std::shared_ptr<FabricShape2D>& shape, std::int32_t triangle, const Vec3& abc)
{
    m_shape = shape;
    iTriIndex = triangle;
    v3ABC = abc;
    if (shape) {
        ComputeLocalPosition(*shape);
    }
}

void ParametricPoint::ComputeLocalPosition(const FabricShape2D& shape)
{
    const Vec2 onMesh = shape.GetPointOnTriangle2D(iTriIndex, v3ABC);
    v2LocalPosition = shape.GetGlobalInverseMatrix().TransformPoint(onMesh);
}

bool ParametricPoint::IsValidOn(const FabricShape2D* shape) const
{
    return shape && ParametricPointTriangleOn3D(*shape, iTriIndex) && ParametricPointWeightsInTriangle(v3ABC);
}

bool ParametricPoint::IsValid() const
{
    const std::shared_ptr<FabricShape2D> shape = m_shape.lock();
    return IsValidOn(shape.get());
}

bool ParametricPoint::IsOnSimulatedPattern() const
{
    const std::shared_ptr<FabricShape2D> shape = m_shape.lock();
    const auto* pattern = dynamic_cast<const Pattern*>(shape.get());
    return pattern && pattern->IsSimulated() && ParametricPointTriangleOn3D(*pattern, iTriIndex);
}

Vec2 ParametricPoint::GetGlobalPosition2D() const
{
    const std::shared_ptr<FabricShape2D> shape = m_shape.lock();
    if (!shape) {
        return Vec2();
    }
    return shape->GetGlobalMatrix().TransformPoint(v2LocalPosition);
}

Vec3 ParametricPoint::GetPosition3D() const
{
    const std::shared_ptr<FabricShape2D> shape = m_shape.lock();
    if (!IsValidOn(shape.get())) {
        return Vec3();
    }
    return shape->GetPointOnTriangle(iTriIndex, v3ABC);
}

Vec3 ParametricPoint::GetNormal3D() const
{
    const std::shared_ptr<FabricShape2D> shape = m_shape.lock();
    if (!IsValidOn(shape.get())) {
        return Vec3(0.0f, 1.0f, 0.0f);
    }
    return ParametricPointTriangleNormal(*shape, iTriIndex);
}

void ParametricPoint::GetPosition3DAndNormal(
    const std::shared_ptr<FabricShape2D>& shape, Vec3& outPosition, Vec3& outNormal) const
{
    outPosition = Vec3();
    outNormal = Vec3(0.0f, 1.0f, 0.0f);
    if (!IsValidOn(shape.get())) {
        return;
    }
    outPosition = shape->GetPointOnTriangle(iTriIndex, v3ABC);
    outNormal = ParametricPointTriangleNormal(*shape, iTriIndex);
}

std::int32_t ParametricPoint::GetEdgeIndex() const
{
    if (v3ABC.x == 0.0f) {
        return 1;
    }
    if (v3ABC.y == 0.0f) {
        return 2;
    }
    if (v3ABC.z == 0.0f) {
        return 0;
    }
    return -1;
}

std::int32_t ParametricPoint::GetCornerIndex() const
{
    if (v3ABC.x == 1.0f) {
        return 0;
    }
    if (v3ABC.y == 1.0f) {
        return 1;
    }
    if (v3ABC.z == 1.0f) {
        return 2;
    }
    return -1;
}

void ParametricPoint::EmitVertex2D() const
{
    if (!m_shape.expired()) {
        const Vec2 position = GetGlobalPosition2D();
        glVertex2f(position.x, position.y);
    }
}

void ParametricPoint::UpdateMeshPlacement(float& tolerance, bool nearest)
{
    const std::shared_ptr<FabricShape2D> shape = m_shape.lock();
    if (!shape) {
        return;
    }
    const Vec2 position = GetGlobalPosition2D();
    if (!nearest) {
        shape->FindTriangleAtPoint(position, iTriIndex, v3ABC, tolerance);
        return;
    }
    shape->FindTriangleAtPoint(position, iTriIndex, v3ABC, 0.0f);
    if (iTriIndex >= 0) {
        return;
    }
    const std::int32_t triangle = ParametricPointNearestTriangle(*shape, position);
    if (triangle < 0) {
        return;
    }
    const std::vector<Vec2>& positions = shape->GetPositions2D();
    const std::vector<std::uint32_t>& indices = shape->GetTriangleIndices2D();
    const std::size_t base = static_cast<std::size_t>(triangle) * 3;
    Vec3 weights;
    if (ComputeBarycentricClamped2D(positions[indices[base]], positions[indices[base + 1]],
            positions[indices[base + 2]], position, tolerance, weights)) {
        iTriIndex = triangle;
        v3ABC = weights;
    }
}

void ParametricPoint::RefreshMeshPlacement()
{
    float tolerance = 1e-6f;
    UpdateMeshPlacement(tolerance, false);
}

void ParametricPoint::UpdatePosition2D()
{
    const std::shared_ptr<FabricShape2D> shape = m_shape.lock();
    if (shape && ParametricPointTriangleOn3D(*shape, iTriIndex)) {
        ComputeLocalPosition(*shape);
    }
}

std::uint32_t ParametricPoint::SavedShapeIndex() const
{
    const std::shared_ptr<FabricShape2D> shape = m_shape.lock();
    return shape ? shape->GetIndex() : kNoShapeIndex;
}

void ParametricPoint::Save(TsMap& map) const
{
    // A point whose pattern is gone must not come back bound to whichever
    // pattern takes its old place: no index, no triangle.
    const bool expired = m_shape.expired();
    map.Set("uiPatternSelfIndex", TsVariant(SavedShapeIndex()));
    map.Set("v2LocalPosition", TsVariant(v2LocalPosition));
    map.Set("iTriIndex", TsVariant(expired ? std::int32_t(-1) : iTriIndex));
    map.Set("v3ABC", TsVariant(v3ABC));
}

std::uint32_t ParametricPoint::ShiftedShapeIndex(std::uint32_t index, std::uint32_t offset)
{
    // The saved "no pattern" index stays off every list, whatever the offset.
    if (index == kNoShapeIndex) {
        return kNoShapeIndex;
    }
    const std::uint64_t shifted = static_cast<std::uint64_t>(index) + offset;
    return shifted >= kNoShapeIndex ? kParametricPointOverflowIndex : static_cast<std::uint32_t>(shifted);
}

void ParametricPoint::LinkShapeAt(const std::vector<std::shared_ptr<Pattern>>& patterns, std::uint32_t index)
{
    if (index == kNoShapeIndex) {
        m_shape.reset();
        return;
    }
    TS_ASSERT_RECOVER(index < patterns.size(), m_shape.reset(); return );
    m_shape = patterns[index];
}

void ParametricPoint::Load(const TsMap& map, const std::vector<std::shared_ptr<Pattern>>& patterns,
    std::uint32_t offset, bool deferred, bool clamp)
{
    std::uint32_t index = 0;
    if (map.GetUInt("uiPatternSelfIndex", index)) {
        const std::uint32_t shifted = ShiftedShapeIndex(index, offset);
        if (deferred) {
            uiPatternSelfIndex = shifted;
        } else {
            LinkShapeAt(patterns, shifted);
        }
    }
    map.GetVec2("v2LocalPosition", v2LocalPosition);
    map.GetInt("iTriIndex", iTriIndex);
    if (map.GetVec3("v3ABC", v3ABC) && clamp) {
        ClampBarycentric(v3ABC);
    }
}

bool ParametricPoint::SaveBinary(std::FILE* file) const
{
    using namespace LegacyStream;
    const std::int32_t triangle = m_shape.expired() ? -1 : iTriIndex;
    return WriteU32(file, SavedShapeIndex()) && WriteF32(file, v2LocalPosition.x) && WriteF32(file, v2LocalPosition.y)
        && WriteU32(file, static_cast<std::uint32_t>(triangle)) && WriteF32(file, v3ABC.x) && WriteF32(file, v3ABC.y)
        && WriteF32(file, v3ABC.z);
}

bool ParametricPoint::LoadBinary(std::FILE* file, const std::vector<std::shared_ptr<Pattern>>& patterns,
    std::uint32_t offset, bool deferred, bool clamp)
{
    using namespace LegacyStream;
    std::uint32_t index = 0;
    Vec2 position;
    std::int32_t triangle = -1;
    Vec3 weights;
    if (!ReadU32(file, index) || !ReadF32(file, position.x) || !ReadF32(file, position.y) || !ReadI32(file, triangle)
        || !ReadF32(file, weights.x) || !ReadF32(file, weights.y) || !ReadF32(file, weights.z)) {
        return false;
    }
    const std::uint32_t shifted = ShiftedShapeIndex(index, offset);
    if (deferred) {
        uiPatternSelfIndex = shifted;
    } else {
        LinkShapeAt(patterns, shifted);
    }
    v2LocalPosition = position;
    iTriIndex = triangle;
    v3ABC = weights;
    if (clamp) {
        ClampBarycentric(v3ABC);
    }
    return true;
}

void ParametricPoint::LinkPendingShape(const std::vector<std::shared_ptr<Pattern>>& patterns)
{
    LinkShapeAt(patterns, uiPatternSelfIndex);
}

} // namespace Tessaro
