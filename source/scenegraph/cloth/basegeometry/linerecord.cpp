// The line's key/value record: the writer, the one reader for today's and
// older records, and the exchange XML element.
#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/clothitems/pin/pin.h"
#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/compatibility/dxf/dxfoutlinegeometry.h"
#include "scenegraph/compatibility/dxf/dxfpoint.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/logger.h"
#include "utility/tsassert.h"

#include <QXmlStreamWriter>

#include <cmath>

namespace Tessaro {

namespace {

// Interpolating control points closer than this to a neighbour are refused
// and thinned.
constexpr float kLineRecordPointSpacing = 0.55f;
// The float nearest to 1/3: a quadratic head becomes two Bezier handles.
constexpr float kLineRecordThird = 0.33333334f;

void LineRecordReportBadEnd(const char* which, std::uint32_t index, std::size_t count)
{
    tsError(QStringLiteral("Failed to load the file."), QStringLiteral("E12004"), __FILE__, __LINE__,
            QStringLiteral("Tessaro::Line::LoadPac: %1 point index %2 is outside the shape's %3 points\n")
                .arg(QString::fromLatin1(which))
                .arg(index)
                .arg(count));
}

// The end point at the stored index, or empty (reported) when the index is
// missing or outside the shape's point list.
std::shared_ptr<Point> LineRecordResolveEnd(const TsMap& map, const char* key, const char* which,
                                            const PointList& shapePoints)
{
    std::uint32_t index = 0;
    if (!map.GetUInt(key, index)) {
        LineRecordReportBadEnd(which, 0xFFFFFFFFu, shapePoints.size());
        return nullptr;
    }
    if (index >= shapePoints.size()) {
        LineRecordReportBadEnd(which, index, shapePoints.size());
        return nullptr;
    }
    return shapePoints[index];
}

bool LineRecordIsNaN(const Vec2& v)
{
    return std::isnan(v.x) || std::isnan(v.y);
}

} // namespace

// --- Writing -------------------------------------------------------------------

void Line::Save(TsMap& map, bool assignLineGID)
{
    Element::Save(map);
    const std::uint32_t kind = GetLineType();
    map.Set("iLineType", static_cast<std::int32_t>(kind));
    TsMap gidMap;
    m_gidInfo.Save(gidMap, GIDKind::Line, assignLineGID);
    map.Set("mapGID", gidMap);

    if (m_startPoint) {
        map.Set("uiStartPointIndex", static_cast<std::uint32_t>(m_startPoint->GetSelfIndex()));
    }
    if (m_endPoint) {
        map.Set("uiEndPointIndex", static_cast<std::uint32_t>(m_endPoint->GetSelfIndex()));
    }
    if (!m_controlPoints.empty() && kind != kStraight) {
        map.Set("uiCtrlPointCnt", static_cast<std::uint32_t>(m_controlPoints.size()));
        TsVariantList points;
        for (const std::shared_ptr<Point>& point : m_controlPoints) {
            TsMap pointMap;
            pointMap.Set("v2Position", LinePointPosition(point));
            pointMap.Set("bHandleBinded", point && point->IsHandleBinded());
            TsVariantArray sizes;
            for (const Vec2& size : LinePointSizePositions(point)) {
                sizes.Append(TsVariant(size));
            }
            pointMap.Set("arrPointSizeSpec", TsVariant(sizes));
            points.Append(TsVariant(pointMap));
        }
        map.Set("listPoint", TsVariant(points));
    }

    // One flag per mesh point; a missing flag is written as false rather
    // than losing the record.
    TS_ASSERT_RECOVER(m_meshEdgeFlags.size() == m_meshPointIndices.size(), (void)0);
    TsVariantList meshPoints;
    for (std::size_t i = 0; i < m_meshPointIndices.size(); ++i) {
        TsMap entry;
        entry.Set("uiMeshPointIndex", m_meshPointIndices[i]);
        entry.Set("bMeshEdgeList", i < m_meshEdgeFlags.size() && m_meshEdgeFlags[i]);
        meshPoints.Append(TsVariant(entry));
    }
    map.Set("listMeshPoint", TsVariant(meshPoints));

    TsVariantArray springs;
    for (std::uint32_t spring : m_springIndices) {
        springs.Append(TsVariant(spring));
    }
    map.Set("arrSpringIndex", TsVariant(springs));
    map.Set("bRubberBand", m_bRubberBand);
    map.Set("fRubberBandK", m_fRubberBandK);
    map.Set("fRubberBandRatio", m_fRubberBandRatio);

    TsVariantList pins;
    for (const std::shared_ptr<Pin>& pin : m_pins) {
        if (pin) {
            TsMap pinMap;
            pin->Save(pinMap);
            pins.Append(TsVariant(pinMap));
        }
    }
    map.Set("listPin", TsVariant(pins));
    map.Set("bMirroredLine", m_gidInfo.IsMirrorLine());

    SaveNotches(map);

    map.Set("bSeamTaping", m_bSeamTaping);
    map.Set("iAvatarTapeIndex", m_iAvatarTapeIndex);
    map.Set("uiAvatarTapeVertexCount", m_uiAvatarTapeVertexCount);
    map.Set("iSideRadiusPercent", m_iSideRadiusPercent);
    map.Set("bDoubleSide", m_bDoubleSide);
    map.Set("bShowStyleLine", m_bShowStyleLine);
    map.Set("bSideGeometry", m_bSideGeometry);
    map.Set("fSeamTapingWidth", m_fSeamTapingWidth);

    TsMap fabricMap;
    if (m_seamTapingFabric) {
        m_seamTapingFabric->Save(fabricMap, 0);
    } else {
        MakeSharedObject<Fabric>()->Save(fabricMap, 1);
    }
    map.Set("mapSeamTapingFabric", fabricMap);

    TsMap measureMap;
    m_measure2D.Save(measureMap);
    map.Set("measure2D", measureMap);
    map.Set("bLockState", m_bLocked);
}

// --- Reading -------------------------------------------------------------------

std::shared_ptr<Point> Line::LoadControlPoint(const TsMap& pointMap, std::uint32_t kind)
{
    Vec2 position;
    if (!pointMap.GetVec2("v2Position", position)) {
        return nullptr;
    }
    const bool arc = kind != kInterpolating && kind != kBezier;
    // A curve point must lie farther than 0.55 from its neighbours.
    if (!isValidNewControlPoint(position, static_cast<std::int32_t>(kind))) {
        return nullptr;
    }
    std::vector<Vec2> sizes;
    TsVariantArray stored;
    const bool hasSizes = pointMap.GetArray("arrPointSizeSpec", stored);
    if (arc) {
        if (hasSizes && stored.Count() >= 1) {
            for (const TsVariant& item : stored) {
                Vec2 size = position;
                item.toVec2(size);
                sizes.push_back(size);
            }
        }
    } else if (hasSizes && stored.Count() >= 2) {
        for (const TsVariant& item : stored) {
            Vec2 size = position;
            if (!item.toVec2(size) || LineRecordIsNaN(size)) {
                size = position;
            }
            sizes.push_back(size);
        }
    } else {
        sizes.push_back(position);
    }
    auto point = MakeSharedObject<Point>();
    point->Initialize(position, false, static_cast<std::int32_t>(arc ? kArc : kind), sizes);
    if (!arc) {
        bool binded = false;
        pointMap.GetBool("bHandleBinded", binded);
        point->SetHandleBinded(binded);
    }
    m_controlPoints.push_back(point);
    return point;
}

void Line::ThinLoadedCurvePoints()
{
    if (GetLineType() != kInterpolating || m_controlPoints.empty()) {
        return;
    }
    std::vector<DXFPoint> points;
    points.reserve(m_controlPoints.size());
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        points.emplace_back(LinePointPosition(point), 2, false, LinePointSizePositions(point));
    }
    std::vector<bool> flags;
    FlagClosePolylinePoints(points, flags, kLineRecordPointSpacing, true, true);
    if (flags.size() != m_controlPoints.size()) {
        return;
    }
    PointList kept;
    for (std::size_t i = 0; i < m_controlPoints.size(); ++i) {
        if (!flags[i]) {
            kept.push_back(m_controlPoints[i]);
        }
    }
    static_cast<std::vector<std::shared_ptr<Point>>&>(m_controlPoints) = std::move(kept);
}

bool Line::LoadPac(const TsMap& map, std::uint32_t loadValue, const PointList& shapePoints,
                   const std::int32_t* ownerValue)
{
    Element::Load(map);
    std::int32_t storedKind = 0;
    map.GetInt("iLineType", storedKind);
    TsMap gidMap;
    if (map.GetMap("mapGID", gidMap)) {
        m_gidInfo.Load(gidMap);
    }

    m_startPoint = LineRecordResolveEnd(map, "uiStartPointIndex", "start", shapePoints);
    m_endPoint = LineRecordResolveEnd(map, "uiEndPointIndex", "end", shapePoints);
    if (storedKind == 1) {
        Vec2 head;
        if (m_startPoint && m_endPoint && map.GetVec2("v2HeadCtrlPointPos", head)) {
            const Vec2 s = LinePointPosition(m_startPoint);
            const Vec2 e = LinePointPosition(m_endPoint);
            for (const Vec2& handle : {head + (s - head) * kLineRecordThird, head + (e - head) * kLineRecordThird}) {
                auto point = MakeSharedObject<Point>();
                point->Initialize(handle, false, static_cast<std::int32_t>(kBezier), std::vector<Vec2> {});
                m_controlPoints.push_back(point);
            }
        }
    } else if (storedKind != 0) {
        const std::uint32_t kind = storedKind == 2 || storedKind == 3 ? static_cast<std::uint32_t>(storedKind) : kArc;
        std::uint32_t count = 0;
        map.GetUInt("uiCtrlPointCnt", count);
        TsVariantList stored;
        if (map.GetList("listPoint", stored)) {
            // Only the entries present are read, whatever the count says.
            const std::size_t available = std::min<std::size_t>(count, stored.Count());
            for (std::size_t i = 0; i < available; ++i) {
                TsMap pointMap;
                if (stored[i].toMap(pointMap)) {
                    LoadControlPoint(pointMap, kind);
                }
            }
        }
        m_controlPoints.UpdatePointIndices();
        ThinLoadedCurvePoints();
    }

    m_meshPointIndices.clear();
    m_meshEdgeFlags.clear();
    TsVariantList meshPoints;
    if (map.GetList("listMeshPoint", meshPoints)) {
        for (const TsVariant& item : meshPoints) {
            TsMap entry;
            std::uint32_t index = 0;
            // An entry without an index is no mesh point; one without a flag
            // is no edge. The two lists stay of one length.
            if (!item.toMap(entry) || !entry.GetUInt("uiMeshPointIndex", index)) {
                continue;
            }
            bool edge = false;
            entry.GetBool("bMeshEdgeList", edge);
            m_meshPointIndices.push_back(index);
            m_meshEdgeFlags.push_back(edge);
        }
    }

    TsVariantArray springs;
    if (map.GetArray("arrSpringIndex", springs)) {
        for (const TsVariant& item : springs) {
            std::uint32_t spring = 0;
            if (item.toUInt(spring)) {
                m_springIndices.push_back(spring);
            }
        }
    }
    map.GetBool("bRubberBand", m_bRubberBand);
    map.GetFloat("fRubberBandK", m_fRubberBandK);
    map.GetFloat("fRubberBandRatio", m_fRubberBandRatio);

    m_pins.clear();
    TsVariantList pins;
    if (map.GetList("listPin", pins)) {
        const std::uint32_t owner = ownerValue ? static_cast<std::uint32_t>(*ownerValue) : 0xFFFFFFFFu;
        std::uint32_t& groupCounter = Library::GetInstance()->GetPinGroupCounter();
        for (const TsVariant& item : pins) {
            TsMap pinMap;
            if (item.toMap(pinMap)) {
                m_pins.push_back(MakeSharedObject<Pin>(pinMap, loadValue, groupCounter, owner));
            }
        }
    }

    bool mirrored = false;
    map.GetBool("bMirroredLine", mirrored);
    m_gidInfo.SetMirrorLine(mirrored);
    if (!m_bRubberBand) {
        m_fRubberBandK = kDefaultRubberBandK;
    }

    LoadNotches(map);

    bool seamTaping = false;
    if (map.GetBool("bSeamTaping", seamTaping)) {
        m_bSeamTaping = seamTaping;
        if (seamTaping) {
            m_seamTapingFabric = MakeSharedObject<Fabric>();
        }
    }
    map.GetInt("iAvatarTapeIndex", m_iAvatarTapeIndex);
    map.GetUInt("uiAvatarTapeVertexCount", m_uiAvatarTapeVertexCount);
    map.GetInt("iSideRadiusPercent", m_iSideRadiusPercent);

    std::int32_t doubleSide = 0;
    if (map.GetInt("iDoubleSide", doubleSide)) {
        m_bDoubleSide = doubleSide != 0;
    } else if (!map.GetBool("bDoubleSide", m_bDoubleSide)) {
        GetLogger().Log("Tessaro::Line::LoadPac: the double side value failed to load\n");
    }
    map.GetBool("bShowStyleLine", m_bShowStyleLine);
    map.GetBool("bSideGeometry", m_bSideGeometry);
    map.GetFloat("fSeamTapingWidth", m_fSeamTapingWidth);

    TsMap fabricMap;
    if (m_seamTapingFabric && map.GetMap("mapSeamTapingFabric", fabricMap)) {
        m_seamTapingFabric->Load(fabricMap, QString(), loadValue);
    }
    TsMap measureMap;
    if (map.GetMap("measure2D", measureMap)) {
        m_measure2D.Load(measureMap);
    }
    bool locked = false;
    map.GetBool("bLockState", locked);
    m_bLocked = locked;
    return m_startPoint && m_endPoint;
}

void Line::LoadMeshEdgeInfo(const TsVariantList& flags)
{
    m_meshEdgeFlags.clear();
    bool previous = false;
    for (const TsVariant& item : flags) {
        item.toBool(previous);
        m_meshEdgeFlags.push_back(previous);
    }
}

void Line::LoadMeshPointIndex(const TsVariantList& indices)
{
    m_meshPointIndices.clear();
    std::uint32_t previous = 0;
    for (const TsVariant& item : indices) {
        item.toUInt(previous);
        m_meshPointIndices.push_back(previous);
    }
}

// --- Exchange XML ----------------------------------------------------------------

void Line::WriteXML(QXmlStreamWriter& writer, std::int32_t& nextIndex)
{
    m_gidInfo.AssignGIDIfNeeded(GIDKind::Line);
    writer.writeStartElement(QStringLiteral("Line"));
    writer.writeAttribute(QStringLiteral("GID"), QString::number(m_gidInfo.GetLineGID()));
    writer.writeAttribute(QStringLiteral("PatternGID"), QString::number(m_gidInfo.GetPatternGID()));
    writer.writeAttribute(QStringLiteral("Type"), QString::number(static_cast<std::int32_t>(GetLineType())));
    writer.writeAttribute(QStringLiteral("bLockState"), m_bLocked ? QStringLiteral("true") : QStringLiteral("false"));
    const auto writeIndex = [&](std::int64_t index) {
        writer.writeStartElement(QStringLiteral("PointIndex"));
        writer.writeAttribute(QStringLiteral("Index"), QString::number(index));
        writer.writeEndElement();
    };
    writeIndex(m_startPoint ? m_startPoint->GetSelfIndex() : -1);
    for (std::size_t i = 0; i < m_controlPoints.size(); ++i) {
        writeIndex(nextIndex);
        ++nextIndex;
    }
    writeIndex(m_endPoint ? m_endPoint->GetSelfIndex() : -1);
    writer.writeEndElement();
}

void Line::WriteControlPointsXML(QXmlStreamWriter& writer, const Mat3& matrix, bool transformed) const
{
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point) {
            point->WriteXml(writer, matrix, transformed);
        }
    }
}

} // namespace Tessaro
