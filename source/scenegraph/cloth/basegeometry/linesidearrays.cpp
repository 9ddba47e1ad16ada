#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/geometry/vec3.h"
#include "utility/tsassert.h"

#include <cmath>

namespace Tessaro {

namespace {

Vec3 LineSideArraysAt(const std::vector<Vec3>& positions, std::uint32_t vertex)
{
    return vertex < positions.size() ? positions[vertex] : Vec3();
}

Vec3 LineSideArraysUnit(Vec3 v)
{
    NormalizeVec3(v);
    return v;
}

// v turned by angle about the unit axis (Rodrigues).
Vec3 LineSideArraysRotate(const Vec3& v, const Vec3& axis, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return v * c + Cross(axis, v) * s + axis * (Dot(axis, v) * (1.0f - c));
}

} // namespace

Vec3 Line::GetMeshPointTangent3D(std::uint32_t k, const std::shared_ptr<Line>& previous,
    const std::shared_ptr<Line>& next, const std::vector<Vec3>& positions) const
{
    const std::vector<std::uint32_t>& idx = m_meshPointIndices;
    const std::size_t n = idx.size();
    TS_ASSERT_RECOVER(n >= 2 && k < n, return Vec3(1.0f, 0.0f, 0.0f));
    const auto at = [&positions](std::uint32_t v) { return LineSideArraysAt(positions, v); };
    const bool hasPrevious = previous && previous->m_meshPointIndices.size() >= 2;
    const bool hasNext = next && next->m_meshPointIndices.size() >= 2;
    if (k == 0 && !hasPrevious) {
        return LineSideArraysUnit(at(idx[1]) - at(idx[0]));
    }
    if (k == n - 1 && !hasNext) {
        return LineSideArraysUnit(at(idx[n - 1]) - at(idx[n - 2]));
    }
    const std::uint32_t c = idx[k];
    const std::uint32_t f = k == 0 ? previous->m_meshPointIndices[previous->m_meshPointIndices.size() - 2] : idx[k - 1];
    const std::uint32_t g = k == n - 1 ? next->m_meshPointIndices[1] : idx[k + 1];
    return LineSideArraysUnit(LineSideArraysUnit(at(c) - at(f)) + LineSideArraysUnit(at(g) - at(c)));
}

Vec3 Line::GetFirstMeshEdgeNormal3D(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals) const
{
    const std::vector<std::uint32_t>& idx = m_meshPointIndices;
    TS_ASSERT_RECOVER(idx.size() >= 2, return Vec3(1.0f, 0.0f, 0.0f));
    return LineSideArraysUnit(Cross(
        LineSideArraysAt(positions, idx[0]) - LineSideArraysAt(positions, idx[1]), LineSideArraysAt(normals, idx[0])));
}

Vec3 Line::GetLastMeshEdgeNormal3D(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals) const
{
    const std::vector<std::uint32_t>& idx = m_meshPointIndices;
    const std::size_t n = idx.size();
    TS_ASSERT_RECOVER(n >= 2, return Vec3(1.0f, 0.0f, 0.0f));
    return LineSideArraysUnit(Cross(LineSideArraysAt(positions, idx[n - 2]) - LineSideArraysAt(positions, idx[n - 1]),
        LineSideArraysAt(normals, idx[n - 1])));
}

Vec2 Line::GetSideDirection2D(std::uint32_t k, const std::shared_ptr<Line>& previous, const std::shared_ptr<Line>& next,
    bool flip, const std::vector<Vec2>& positions) const
{
    return GetMeshPointNormal(k, flip, previous, next, positions, true);
}

Vec3 Line::GetSideAxis3D(std::uint32_t k, const std::shared_ptr<Line>& previous, const std::shared_ptr<Line>& next,
    const std::vector<Vec3>& positions) const
{
    return GetMeshPointTangent3D(k, previous, next, positions);
}

void Line::FillSideProfileValues(
    std::vector<float>& values, const LineSideArgument& argument, std::uint32_t rings, std::uint32_t& column) const
{
    const SideProfileParams params = GetSideProfileParams();
    const float w = argument.width;
    const auto s = static_cast<std::size_t>(argument.stride);
    for (std::size_t entry = 0; entry < m_meshPointIndices.size(); ++entry) {
        const std::size_t c = column++;
        if (rings == kSkipSideRings) {
            continue;
        }
        // The rings go across the side, so the last of them lies at rings·s.
        if (static_cast<std::size_t>(rings) * s + c >= values.size()) {
            tsAssertRecovered("the rings fit the value array", __FILE__, __LINE__);
            continue;
        }
        for (std::uint32_t j = 0; j <= rings; ++j) {
            const float offset = GetSideProfileOffset(w, static_cast<std::int32_t>(j), static_cast<std::int32_t>(rings),
                params.doubleSide, params.radiusPercent);
            values[s * j + c] = GetSideProfileRadius(offset, w / 2.0f, params);
        }
    }
}

void Line::FillSideTexCoordsAt(
    std::uint32_t entry, const SideTexCoordArgument& argument, std::vector<Vec2>& out, std::uint32_t& column) const
{
    const std::size_t c = column++;
    const std::size_t s = argument.stride;
    const std::int32_t n = argument.sampleCount;
    TS_ASSERT_RECOVER(argument.positions && entry < m_meshPointIndices.size() && n > 0, return );
    const std::vector<Vec2>& positions = *argument.positions;
    const std::uint32_t vertex = m_meshPointIndices[entry];
    TS_ASSERT_RECOVER(vertex < positions.size() && static_cast<std::size_t>(n) * s + c < out.size(), return );
    Vec2 d = GetSideDirection2D(entry, argument.previous, argument.next, argument.flip, positions);
    if (argument.negate) {
        d = -d;
    }
    const Vec2 p = positions[vertex];
    const Mat3& m = argument.matrix;
    const float w = argument.width;
    out[c] = m.TransformPoint(p);
    for (std::int32_t i = 1; i < n; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(n);
        out[static_cast<std::size_t>(i) * s + c] = m.TransformPoint(p + d * (share * w));
    }
    out[static_cast<std::size_t>(n) * s + c] = m.TransformPoint(p + d * w);
}

void Line::FillSideTexCoords(const SideTexCoordArgument& argument, std::vector<Vec2>& out, std::uint32_t& column) const
{
    for (std::uint32_t entry = 0; entry < m_meshPointIndices.size(); ++entry) {
        const SideTexCoordArgument copy = argument;
        FillSideTexCoordsAt(entry, copy, out, column);
    }
}

void Line::FillSideVectorsAt(std::uint32_t entry, std::vector<Vec3>& out, const LineSideArgument& argument,
    std::uint32_t rings, std::uint32_t& column) const
{
    const std::size_t c = column++;
    const std::size_t s = argument.stride;
    const std::size_t a = rings;
    TS_ASSERT_RECOVER(
        argument.vectors && argument.profileValues && entry < m_meshPointIndices.size() && rings != kSkipSideRings,
        return );
    const std::vector<Vec3>& vectors = *argument.vectors;
    const std::vector<Vec3>& positions = argument.positions ? *argument.positions : vectors;
    const std::vector<float>& profile = *argument.profileValues;
    const std::uint32_t vertex = m_meshPointIndices[entry];
    TS_ASSERT_RECOVER(vertex < vectors.size() && a * s + c < out.size(), return );
    TS_ASSERT_RECOVER(a == 0 || (a - 1) * s + c < profile.size(), return );

    Vec3 axis = GetSideAxis3D(entry, argument.previous, argument.next, positions);
    if (argument.flip ? argument.mirror : !argument.mirror) {
        axis = -axis;
    }
    const Vec3 base = vectors[vertex];
    const SideProfileParams params = GetSideProfileParams();
    const float w = argument.width;
    const float h = w / 2.0f;
    out[c] = base;
    for (std::size_t i = 1; i < a; ++i) {
        const float m = GetSideProfileOffset(
            w, static_cast<std::int32_t>(i), static_cast<std::int32_t>(a), params.doubleSide, params.radiusPercent);
        const float o = profile[s * i + c];
        const float angle = GetSideProfileAngle(m, h, o, params);
        out[s * i + c] = LineSideArraysRotate(base, axis, angle);
    }
    out[a * s + c] = -base;
}

void Line::FillSideVectors(
    std::vector<Vec3>& out, const LineSideArgument& argument, std::uint32_t rings, std::uint32_t& column) const
{
    for (std::uint32_t entry = 0; entry < m_meshPointIndices.size(); ++entry) {
        FillSideVectorsAt(entry, out, argument, rings, column);
    }
}

} // namespace Tessaro
