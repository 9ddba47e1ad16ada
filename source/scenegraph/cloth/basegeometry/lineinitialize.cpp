// Setting a new line up (end points, selection, identity, control points
// from positions, settings of a template line, parent shape) and the passes
// that touch every point of a line.

#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/lineoutlinerecord.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

namespace Tessaro {

void Line::Initialize(const std::shared_ptr<Point>& start, const std::shared_ptr<Point>& end,
    const std::shared_ptr<Line>& templateLine, const std::vector<Vec2>& positions, std::int32_t kind, bool selected,
    const GIDInfo& gid, const GIDInfo& sourceGid, const GIDInfo& patternGidSource,
    const std::vector<std::vector<Vec2>>& sizePositions)
{
    InitializeWithoutControlPoints(start, end, nullptr, selected, gid, sourceGid, patternGidSource);
    if (!positions.empty()) {
        // Size positions count only when every position has its own list.
        const bool withSizes = sizePositions.size() == positions.size();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            AddControlPoint(positions[i], kind, withSizes ? sizePositions[i] : std::vector<Vec2>());
        }
        updateControlPointIndices();
        UpdateCurvePoints();
        UpdateArcLengthParams(Mat3());
    }
    CopyProperties(templateLine);
    setParentFromEndPoints();
}

void Line::InitializeWithoutControlPoints(const std::shared_ptr<Point>& start, const std::shared_ptr<Point>& end,
    const std::shared_ptr<Line>& templateLine, bool selected, const GIDInfo& gid, const GIDInfo& sourceGid,
    const GIDInfo& patternGidSource)
{
    m_startPoint = start;
    m_endPoint = end;
    if (selected) {
        Select();
    } else {
        DeselectAndNotify();
    }
    m_gidInfo = gid;
    m_sourceGidInfo = sourceGid;
    m_gidInfo.SetPatternGID(patternGidSource.GetPatternGID());
    m_sourceGidInfo.SetPatternGID(patternGidSource.GetPatternGID());
    CopyProperties(templateLine);
    setParentFromEndPoints();
}

void Line::InitializeFromPointRange(const PointList& points, std::size_t startIndex, std::size_t endIndex,
    const std::shared_ptr<Line>& templateLine, std::int32_t kind, bool selected, const GIDInfo& gid,
    const GIDInfo& sourceGid, const GIDInfo& patternGidSource)
{
    TS_ASSERT_RECOVER(startIndex < points.size() && endIndex <= points.size(), return );
    std::size_t closing = endIndex;
    if (endIndex == 0 || endIndex < startIndex) {
        // The run goes to the end of the list and closes on point 0.
        endIndex = points.size();
        closing = 0;
    }
    TS_ASSERT_RECOVER(closing < points.size(), return );
    std::vector<Vec2> positions;
    std::vector<std::vector<Vec2>> sizePositions;
    std::vector<std::shared_ptr<Point>> sources;
    for (std::size_t i = startIndex + 1; i < endIndex; ++i) {
        if (!points[i]) {
            continue;
        }
        positions.push_back(points[i]->GetLocalPosition());
        sizePositions.push_back(points[i]->GetSizeSpecificPositions());
        sources.push_back(points[i]);
    }
    Initialize(points[startIndex], points[closing], templateLine, positions, kind, selected, gid, sourceGid,
        patternGidSource, sizePositions);
    if (kind != static_cast<std::int32_t>(kBezier)) {
        return;
    }
    // Every position of a Bezier run is a valid handle, so the new control
    // points match the source points one to one.
    for (std::size_t i = 0; i < m_controlPoints.size() && i < sources.size(); ++i) {
        m_controlPoints[i]->SetHandleBinded(sources[i]->IsHandleBinded());
    }
    if (!m_controlPoints.empty() && m_controlPoints[0]->IsHandleBinded() && m_startPoint) {
        m_startPoint->SetHandleShared(false);
    }
    if (m_controlPoints.size() >= 2 && m_controlPoints[1]->IsHandleBinded() && m_endPoint) {
        m_endPoint->SetHandleShared(false);
    }
}

void Line::setParentFromEndPoints()
{
    if (!m_startPoint || !m_endPoint) {
        return;
    }
    const std::shared_ptr<Shape2D> startShape = m_startPoint->GetParentShape();
    const std::shared_ptr<Shape2D> endShape = m_endPoint->GetParentShape();
    if (startShape && endShape) {
        if (startShape == endShape) {
            SetParent(startShape);
        }
        return;
    }
    SetParent(startShape ? startShape : endShape);
}

bool Line::hasEndPointSizePositions() const
{
    return m_startPoint && m_endPoint && m_startPoint->GetSizeSpecificPositions().size() >= 2
        && m_endPoint->GetSizeSpecificPositions().size() >= 2;
}

void Line::CopyProperties(const std::shared_ptr<Line>& source)
{
    if (!source || source.get() == this) {
        return;
    }
    m_bRubberBand = source->m_bRubberBand;
    m_fRubberBandK = source->m_fRubberBandK;
    m_fRubberBandRatio = source->m_fRubberBandRatio;
    m_bSeamTaping = source->m_bSeamTaping;
    m_fSeamTapingWidth = source->m_fSeamTapingWidth;
    if (m_bSeamTaping) {
        // The copy gets a fabric of its own. A taped source without fabric
        // breaks the rule that taping has a fabric; the copy then gets a
        // default one rather than none.
        const std::shared_ptr<Fabric>& sourceFabric = source->m_seamTapingFabric;
        TS_ASSERT_RECOVER(sourceFabric, (void)0);
        std::shared_ptr<Fabric> fabric = MakeSharedObject<Fabric>();
        if (sourceFabric) {
            fabric->CopyFrom(sourceFabric);
        }
        m_seamTapingFabric = std::move(fabric);
    } else {
        m_seamTapingFabric.reset();
    }
    m_bSideGeometry = source->m_bSideGeometry;
    m_bDoubleSide = source->m_bDoubleSide;
    m_bShowStyleLine = source->m_bShowStyleLine;
    m_iSideRadiusPercent = source->m_iSideRadiusPercent;
    m_bLocked = source->m_bLocked;
}

void Line::CopyFrom(const std::shared_ptr<Line>& source, bool reparent)
{
    if (!source || source.get() == this) {
        return;
    }
    Element::CopyFrom(source);
    std::vector<std::shared_ptr<Point>>().swap(m_curvePoints);
    m_startPoint = source->m_startPoint;
    m_endPoint = source->m_endPoint;
    m_sampleParams = source->m_sampleParams;
    m_listRange = source->m_listRange;
    m_lineIndex = source->m_lineIndex;
    m_meshPointIndices = source->m_meshPointIndices;
    m_meshEdgeFlags = source->m_meshEdgeFlags;
    m_gidInfo = source->m_gidInfo;
    m_sourceGidInfo = source->m_sourceGidInfo;
    auto copyPoint = [](const std::shared_ptr<Point>& point) -> std::shared_ptr<Point> {
        if (!point) {
            return {};
        }
        std::shared_ptr<Point> copy = MakeSharedObject<Point>();
        copy->CopyFrom(point, false);
        return copy;
    };
    PointList().swap(m_controlPoints);
    for (const std::shared_ptr<Point>& point : source->m_controlPoints) {
        m_controlPoints.push_back(copyPoint(point));
    }
    for (const std::shared_ptr<Point>& point : source->m_curvePoints) {
        m_curvePoints.push_back(copyPoint(point));
    }
    CopyNotches(source);
    if (reparent) {
        SetParent(source->GetParentShape());
    }
    CopyProperties(source);
}

void Line::SelectLineOnly()
{
    Element::Select();
}

void Line::DeselectLineOnly()
{
    Element::DeselectAndNotify();
}

void Line::SwapEndPoints()
{
    std::swap(m_startPoint, m_endPoint);
}

void Line::ClearPointGradingMarks()
{
    for (const std::shared_ptr<Point>& point : {m_startPoint, m_endPoint}) {
        if (point) {
            point->ClearGradingMark();
        }
    }
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point) {
            point->ClearGradingMark();
        }
    }
}

void Line::ResizeCurveSampleSizePositions(std::uint32_t count)
{
    for (const std::shared_ptr<Point>& point : m_curvePoints) {
        if (point) {
            point->SetSizePositionCount(count);
        }
    }
}

void Line::MirrorPoints(const Mat3& in, const Mat3& out)
{
    auto mirror = [&](const std::shared_ptr<Point>& point) {
        if (point) {
            point->SetPosition(
                out.TransformPoint(Symmetry::GetSymmetricPosition(in.TransformPoint(point->GetLocalPosition()))),
                false);
        }
    };
    mirror(m_startPoint);
    mirror(m_endPoint);
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        mirror(point);
    }
}

void Line::InitializeFromOutlineRecord(const LineOutlineRecord& record, std::size_t startIndex, std::size_t endIndex,
    const PointList& points, bool closed, bool lastLine, const GIDInfo& shapeGid)
{
    SetListRange(0.0f, 0.0f);
    m_gidInfo = record.gid;
    m_gidInfo.SetPatternGID(shapeGid.GetPatternGID());
    m_bLocked = record.locked;
    // The indices come from an old file: a start beyond the points leaves
    // the line without points (the shape drops it).
    if (startIndex >= points.size()) {
        tsError(QStringLiteral("Line start point out of range"), QString(), __FILE__, __LINE__,
            QStringLiteral("start %1 of %2 points").arg(startIndex).arg(points.size()));
        return;
    }
    // The closing line of an outline ends at the first point.
    const std::size_t closing = endIndex < points.size() ? endIndex : 0;
    m_startPoint = points[startIndex];
    m_endPoint = points[closing];
    auto setKind = [](const std::shared_ptr<Point>& point, std::int32_t kind) {
        if (point) {
            point->SetPointType(kind);
        }
    };
    const std::vector<LineOutlineVertexRecord>& vertices = record.vertices;
    if (record.kind == 1 && vertices.size() >= 2 && m_startPoint && m_endPoint) {
        // The old quadratic curve becomes the equal cubic Bezier curve.
        const Vec2 head = vertices[1].position;
        const Vec2 start = m_startPoint->GetLocalPosition();
        const Vec2 end = m_endPoint->GetLocalPosition();
        for (const Vec2& handle : {head + (start - head) / 3.0f, head + (end - head) / 3.0f}) {
            std::shared_ptr<Point> point = MakeSharedObject<Point>();
            point->SetPosition(handle, false);
            point->SetPointType(static_cast<std::int32_t>(kBezier));
            point->SetSizePositions(vertices[1].sizePositions);
            m_controlPoints.push_back(point);
        }
        setKind(m_startPoint, 0);
        setKind(m_endPoint, 0);
        if (startIndex + 1 < points.size()) {
            setKind(points[startIndex + 1], static_cast<std::int32_t>(kBezier));
        }
    } else if (record.kind == 2 || record.kind == 3 || record.kind == 4) {
        const auto kind = static_cast<std::int32_t>(record.kind);
        std::size_t count = vertices.empty() ? 0 : vertices.size() - 1;
        if (!closed && lastLine && count > 0) {
            // The last vertex of an open outline is its end point.
            --count;
        }
        for (std::size_t i = 1; i <= count; ++i) {
            std::shared_ptr<Point> point = MakeSharedObject<Point>();
            point->SetPosition(vertices[i].position, false);
            point->SetPointType(kind);
            point->SetSizePositions(vertices[i].sizePositions);
            m_controlPoints.push_back(point);
        }
        setKind(m_startPoint, 0);
        setKind(m_endPoint, 0);
        for (std::size_t i = 0; i < count && startIndex + 1 + i < points.size(); ++i) {
            setKind(points[startIndex + 1 + i], kind);
        }
    } else {
        setKind(m_startPoint, 0);
        setKind(m_endPoint, 0);
    }
    updateControlPointIndices();
}

} // namespace Tessaro
