// The creation forms of a line that copy or mirror another line, and the
// small services of a line: chalk points along its chord, the rounded side
// profile, the avatar tape reset and the mesh parameter check.

#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/parametricchalkpoint.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/sceneutility/edgevoxel.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {
// More points than this along one chord are a spacing far too small for the
// chord (or a float step that no longer moves on): the run stops there.
constexpr std::size_t kLineCreationSegmentPointCap = 1000000;
constexpr float kLineCreationHalfPi = 1.57079632679f;
constexpr float kLineCreationPi = 3.14159265359f;
} // namespace

void Line::Create(const std::shared_ptr<Line>& source)
{
    CopyFrom(source, false);
    setParentFromEndPoints();
}

void Line::Create(const std::shared_ptr<Line>& source, const std::shared_ptr<Point>& start,
                  const std::shared_ptr<Point>& end)
{
    CopyFrom(source, false);
    m_startPoint = start;
    m_endPoint = end;
    CopyProperties(source);
    setParentFromEndPoints();
}

void Line::Create(const PointList& points, const std::shared_ptr<Line>& templateLine, std::size_t startIndex,
                  std::size_t endIndex, std::int32_t kind, bool selected, const GIDInfo& gid,
                  const GIDInfo& sourceGid, const GIDInfo& patternGidSource)
{
    if (kind != static_cast<std::int32_t>(kStraight)) {
        InitializeFromPointRange(points, startIndex, endIndex, templateLine, kind, selected, gid, sourceGid,
                                 patternGidSource);
        return;
    }
    TS_ASSERT_RECOVER(startIndex < points.size() && endIndex < points.size(), return );
    InitializeWithoutControlPoints(points[startIndex], points[endIndex], templateLine, selected, gid, sourceGid,
                                   patternGidSource);
}

void Line::CreateMirrored(const std::shared_ptr<Shape2D>& shape, const std::shared_ptr<Line>& source,
                          const std::shared_ptr<Point>& start, const std::shared_ptr<Point>& end, const Vec2& axisA,
                          const Vec2& axisB, const GIDInfo& gid, const GIDInfo& patternGid)
{
    InitializeWithoutControlPoints(start, end, source, false, gid, GIDInfo(), patternGid);
    m_gidInfo.SetMirrorLine(true);
    m_gidInfo.SetMakeQOR(true);
    if (source && !source->GetControlPointList().empty() && source->GetLineType() != kStraight) {
        Vec2 direction = axisA - axisB;
        NormalizeVec2(direction);
        const bool bezier = source->GetLineType() == kBezier;
        const std::int32_t kind = static_cast<std::int32_t>(bezier ? kBezier : kInterpolating);
        m_controlPoints.clear();
        const PointList& sourcePoints = source->GetControlPointList();
        for (auto it = sourcePoints.rbegin(); it != sourcePoints.rend(); ++it) {
            if (std::shared_ptr<Point> mirrored = Point::CreateMirroredPoint(shape, *it, direction, axisA, kind, false)) {
                m_controlPoints.push_back(std::move(mirrored));
            }
        }
        if (bezier && sourcePoints.size() >= 2 && m_controlPoints.size() >= 2 && sourcePoints[0] && sourcePoints[1]) {
            // The handles trade places, so do their binding flags.
            m_controlPoints[0]->SetHandleBinded(sourcePoints[1]->IsHandleBinded());
            m_controlPoints[1]->SetHandleBinded(sourcePoints[0]->IsHandleBinded());
        }
        m_controlPoints.UpdatePointIndices();
        UpdateCurvePoints();
        UpdateArcLengthParams(Mat3::Identity());
    }
    SetParent(shape);
}

void Line::CreateChalkPoints(float spacing)
{
    m_chalkPoints.clear();
    const std::shared_ptr<Pattern> surface = m_startPoint ? m_startPoint->GetMeshPattern() : nullptr;
    if (!surface || !m_endPoint) {
        return;
    }
    std::vector<Vec2> positions;
    GetPointsAlongSegment(m_startPoint->GetLocalPosition(), m_endPoint->GetLocalPosition(), spacing, positions);
    for (const Vec2& position : positions) {
        std::shared_ptr<ParametricChalkPoint> chalk = MakeSharedObject<ParametricChalkPoint>();
        chalk->Initialize(surface, position, false, 2, -1, Vec3());
        m_chalkPoints.push_back(std::move(chalk));
    }
}

void Line::GetPointsAlongSegment(const Vec2& p, const Vec2& q, float spacing, std::vector<Vec2>& out)
{
    // A spacing that is not positive would never get past p.
    if (spacing > 0.0f) {
        const Vec2 d = q - p;
        const float step = spacing / d.Length();
        float t = 0.0f;
        for (std::size_t k = 0; t < 1.0f && k < kLineCreationSegmentPointCap; ++k) {
            out.push_back(p + d * t);
            t += step;
        }
    } else {
        out.push_back(p);
    }
    out.push_back(q);
}

float Line::GetSideProfileOffset(float width, std::int32_t division, std::int32_t divisionCount, bool doubleSide,
                                 std::int32_t radiusPercent)
{
    const std::int32_t a = division;
    const std::int32_t b = divisionCount;
    TS_ASSERT_RECOVER(a <= b && b > 0, return 0.0f);
    if (a < 0) {
        return 0.0f;
    }
    const float x = width;
    const float linear = static_cast<float>(a) / static_cast<float>(b) * x;
    const float r = static_cast<float>(radiusPercent) / 100.0f * (doubleSide ? x / 4.0f : x / 2.0f);
    if (r == 0.0f || b == 2) {
        return linear;
    }
    if (!doubleSide && radiusPercent == 100) {
        return r * (1.0f - std::cos(kLineCreationPi * static_cast<float>(a) / static_cast<float>(b)));
    }
    // The rounded shoulders split the divisions into six (or three) equal
    // runs; a count that does not split, or a radius that is not positive,
    // keeps the straight profile.
    TS_ASSERT_RECOVER(r > 0.0f && b % 6 == 0, return linear);
    if (doubleSide) {
        const std::int32_t m = b / 6;
        const float fm = static_cast<float>(m);
        const float theta = kLineCreationHalfPi / fm;
        const float e = x / 2.0f;
        if (a < m) {
            return r * (1.0f - std::cos(static_cast<float>(a) * theta));
        }
        if (a < 2 * m) {
            return r + static_cast<float>(a - m) / fm * (e - 2.0f * r);
        }
        if (a < 3 * m) {
            return e - r + r * std::sin(static_cast<float>(a - 2 * m) * theta);
        }
        if (a < 4 * m) {
            return e + r - r * std::cos(static_cast<float>(a - 3 * m) * theta);
        }
        if (a < 5 * m) {
            return e + r + static_cast<float>(a - 4 * m) / fm * (e - 2.0f * r);
        }
        return 2.0f * e - r + r * std::sin(static_cast<float>(a - 5 * m) * theta);
    }
    const std::int32_t m = b / 3;
    const float fm = static_cast<float>(m);
    if (a < m) {
        return r * (1.0f - std::cos(static_cast<float>(a) * kLineCreationHalfPi / fm));
    }
    if (a < 2 * m) {
        return r + static_cast<float>(a - m) * (x - 2.0f * r) / fm;
    }
    return x - r + r * std::sin(static_cast<float>(a - 2 * m) * kLineCreationHalfPi / fm);
}

void Line::BuildEdgeVoxel(float cellSize, const Mat3& matrix)
{
    if (!IsCurved() || !(cellSize > 0.0f)) {
        return;
    }
    if (!m_edgeVoxel) {
        m_edgeVoxel = std::make_shared<EdgeVoxel>();
    }
    // The second sizing value: 5 per whole unit of the cell size, at least 5.
    const float scaled = std::min(cellSize, 1.0e6f);
    const auto chunk = static_cast<std::uint32_t>(std::max(5, 5 * static_cast<std::int32_t>(scaled)));
    m_edgeVoxel->Initialize(static_cast<std::uint32_t>(m_curvePoints.size()), chunk);
    std::vector<Vec2> positions;
    positions.reserve(m_curvePoints.size());
    for (const std::shared_ptr<Point>& sample : m_curvePoints) {
        positions.push_back(matrix.TransformPoint(sample ? sample->GetLocalPosition() : Vec2()));
    }
    std::vector<Vec2> minima;
    std::vector<Vec2> maxima;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        const Vec2& a = positions[i - 1];
        const Vec2& b = positions[i];
        minima.emplace_back(std::min(a.x, b.x) - 1.0f, std::min(a.y, b.y) - 1.0f);
        maxima.emplace_back(std::max(a.x, b.x) + 1.0f, std::max(a.y, b.y) + 1.0f);
    }
    m_edgeVoxel->SetCellSize(cellSize);
    m_edgeVoxel->Build(positions, minima, maxima);
}

void Line::ResetAvatarTape()
{
    m_iAvatarTapeIndex = -1;
    m_uiAvatarTapeVertexCount = 0;
}

bool Line::HasMeshPointParams() const
{
    return m_meshPointIndices.empty() || !m_meshPointParams.empty();
}

} // namespace Tessaro
