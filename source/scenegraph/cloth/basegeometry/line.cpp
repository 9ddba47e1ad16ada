#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

namespace {

// What the mesh polyline queries answer without mesh data.
constexpr std::uint32_t kLineNoMeshIndex = std::numeric_limits<std::uint32_t>::max();
constexpr float kLineNoMeshRatio = -3.4028235e38f;
constexpr float kLineMeshParamSnap = 1e-5f;

} // namespace

Line::Line()
{
    enElementType = ToCode(ElementTypeCode::Line2D);
    Init();
}

Line::~Line() = default;

void Line::Init()
{
    m_startPoint.reset();
    m_endPoint.reset();
    m_controlPoints.clear();
    m_pins.clear();
    std::vector<std::shared_ptr<Point>>().swap(m_curvePoints);
    m_sampleParams.clear();
    m_meshPointIndices.clear();
    m_chalkPoints.clear();
    m_seamScratchValues.clear();

    m_fRubberBandRatio = kDefaultRubberBandRatio;
    m_fRubberBandK = kDefaultRubberBandK;
    m_bRubberBand = false;
    m_alternateRange = {};

    m_bSeamTaping = false;
    m_bSideGeometry = true;
    m_bSplitColorSwapped = false;
    m_bRotationAxis = false;
    m_seamTapingFabric.reset();
    m_fSeamTapingWidth = kDefaultSeamTapingWidth;

    m_bLocked = false;
    m_iAvatarTapeIndex = -1;
    m_uiAvatarTapeVertexCount = 0;

    m_iSideRadiusPercent = kDefaultSideRadiusPercent;
    m_bDoubleSide = false;
    m_bShowStyleLine = true;

    m_measure2D.Reset();
    m_parentShape.reset();
}

// --- Selection ---------------------------------------------------------------

void Line::Select()
{
    Element::Select();
    if (GetLineType() == kBezier) {
        return;
    }
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point) {
            point->Select();
        }
    }
}

void Line::Deselect()
{
    Element::DeselectAndNotify();
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point) {
            point->Deselect();
        }
    }
}

void Line::SelectIfSelectable()
{
    Element::SelectIfSelectable();
    if (GetLineType() == kBezier) {
        return;
    }
    const std::size_t count = GetControlPointCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_controlPoints[i]) {
            m_controlPoints[i]->SelectIfSelectable();
        }
    }
}

void Line::DeselectAndNotify()
{
    Element::DeselectAndNotify();
    const std::size_t count = GetControlPointCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_controlPoints[i]) {
            m_controlPoints[i]->DeselectAndNotify();
        }
    }
}

void Line::SetSelectable(bool selectable)
{
    Element::SetSelectable(selectable);
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point) {
            point->SetSelectable(selectable);
        }
    }
}

void Line::CollectSelectedElements(std::vector<SelectedElement>& /*selected*/)
{
}

// --- Owner and kind ----------------------------------------------------------

void Line::SetParent(const std::shared_ptr<Shape2D>& shape)
{
    m_parentShape = shape;
    for (const std::shared_ptr<Point>& point : {m_startPoint, m_endPoint}) {
        if (point) {
            point->SetParent(shape);
        }
    }
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point) {
            point->SetParent(shape);
        }
    }
    for (const std::shared_ptr<Point>& point : m_curvePoints) {
        if (point) {
            point->SetParent(shape);
        }
    }
}

std::shared_ptr<Line> Line::GetSharedLine()
{
    return LockSharedFromThis(this);
}

std::uint32_t Line::GetLineType() const
{
    if (m_controlPoints.empty() || !m_controlPoints.front()) {
        return kStraight;
    }
    return static_cast<std::uint32_t>(m_controlPoints.front()->GetPointType());
}

std::size_t Line::GetControlPointCount() const
{
    const std::size_t count = m_controlPoints.size();
    if (GetLineType() == kBezier) {
        return std::min<std::size_t>(count, 2);
    }
    return count;
}

std::shared_ptr<Point> Line::GetControlPoint(std::size_t index) const
{
    return index < m_controlPoints.size() ? m_controlPoints[index] : nullptr;
}

bool Line::HasSelectedControlPoint() const
{
    if (GetLineType() == kStraight || m_curvePoints.size() < 2) {
        return false;
    }
    const std::size_t count = GetControlPointCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_controlPoints[i] && m_controlPoints[i]->IsSelected()) {
            return true;
        }
    }
    return false;
}

// --- Mesh polyline -----------------------------------------------------------

std::int32_t Line::GetNearestMeshParamIndex(float t, bool alternate) const
{
    const std::vector<float>& table = alternate ? m_alternateMeshPointParams : m_meshPointParams;
    // The main table answers the line's ends directly: its first entry takes
    // part in no other search.
    if (!alternate && !m_meshPointIndices.empty() && !table.empty()) {
        if (t <= 0.0f) {
            return 0;
        }
        if (t >= 1.0f) {
            return static_cast<std::int32_t>(m_meshPointIndices.size() - 1);
        }
    }
    const std::size_t begin = alternate ? 0 : 1;
    std::int32_t best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = begin; i < table.size(); ++i) {
        const float distance = std::fabs(table[i] - t);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::int32_t>(i);
        }
    }
    return best;
}

template <class V>
V Line::MeshPolylinePosition(float t, const V* positions, std::uint32_t& first, std::uint32_t& second, float& ratio,
                             bool alternate) const
{
    const std::vector<float>& table = alternate ? m_alternateMeshPointParams : m_meshPointParams;
    const std::vector<std::uint32_t>& idx = m_meshPointIndices;
    if (idx.empty() || table.empty()) {
        first = second = kLineNoMeshIndex;
        ratio = kLineNoMeshRatio;
        return V();
    }
    const std::size_t n = idx.size();
    // A single mesh point or a table of another length has no segment to
    // walk: report it and answer the indices that exist.
    TS_ASSERT_RECOVER(n >= 2 && table.size() == n, {
        first = idx.front();
        second = idx.size() >= 2 ? idx[1] : idx.front();
        ratio = 0.0f;
        return positions ? positions[first] : V();
    });

    std::size_t segment = 0;
    float r = 0.0f;
    bool applyEdgeRule = false;
    if (t <= table[0] + kLineMeshParamSnap) {
        segment = 0;
        r = 0.0f;
    } else if (t >= table[n - 1] - kLineMeshParamSnap) {
        segment = n - 2;
        r = 1.0f;
    } else {
        std::int32_t g = GetNearestMeshParamIndex(t, alternate);
        if (g < 0 || static_cast<std::size_t>(g) >= n - 1) {
            g = static_cast<std::int32_t>(n - 2);
        }
        std::size_t d = static_cast<std::size_t>(g);
        for (std::size_t k = static_cast<std::size_t>(g) + 1; k-- > 0;) {
            if (t >= table[k]) {
                d = k;
                break;
            }
        }
        bool found = false;
        for (std::size_t i = d; i + 1 < n; ++i) {
            if (table[i + 1] != table[i]) {
                segment = i;
                r = std::clamp((t - table[i]) / (table[i + 1] - table[i]), 0.0f, 1.0f);
                found = true;
                break;
            }
        }
        if (!found) {
            segment = n - 2;
            r = 1.0f;
        } else {
            applyEdgeRule = true;
        }
    }

    std::size_t i1 = segment;
    std::size_t i2 = segment + 1;
    // A segment that is no edge of the line moves the result to its nearer
    // end, expressed on the neighbouring segment. The last segment has no
    // following one: its far end stays on the segment itself.
    if (applyEdgeRule && segment > 0 && segment + 1 < m_meshEdgeFlags.size() && !m_meshEdgeFlags[segment + 1]) {
        if (r < 0.5f) {
            i1 = segment - 1;
            i2 = segment;
            r = 1.0f;
        } else if (segment + 2 < n) {
            i1 = segment + 1;
            i2 = segment + 2;
            r = 0.0f;
        } else {
            r = 1.0f;
        }
    }
    first = idx[i1];
    second = idx[i2];
    ratio = r;
    if (!positions) {
        return V();
    }
    return positions[second] * r + positions[first] * (1.0f - r);
}

Vec2 Line::GetMeshPolylinePosition(float t, const Vec2* positions, std::uint32_t& first, std::uint32_t& second,
                                   float& ratio, bool alternate) const
{
    return MeshPolylinePosition(t, positions, first, second, ratio, alternate);
}

Vec3 Line::GetMeshPolylinePosition3D(float t, const Vec3* positions, std::uint32_t& first, std::uint32_t& second,
                                     float& ratio, bool alternate) const
{
    return MeshPolylinePosition(t, positions, first, second, ratio, alternate);
}

} // namespace Tessaro
