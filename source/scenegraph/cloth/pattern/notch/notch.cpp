#include "scenegraph/cloth/pattern/notch/notch.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/value/tsmap.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tessaro {

namespace {
// Notches within this distance of a line end (pattern units) sit on the end.
constexpr float kNotchEndSnap = 0.55f;
// Two line directions closer than this (degrees) make no corner.
constexpr float kNotchCornerAngle = 3.0f;

bool NotchIsLineEnd(float alpha)
{
    return alpha == 0.0f || alpha == 1.0f;
}

bool NotchContainsLine(const std::vector<std::shared_ptr<Line>>& lines, const std::shared_ptr<Line>& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
} // namespace

Notch::Notch()
{
    UpdateName();
}

Notch::~Notch() = default;

void Notch::UpdateName()
{
    SetName(QStringLiteral("Notch_%1").arg(GetID()));
    enElementType = ToCode(ElementTypeCode::Notch);
    m_info = NotchInfo();
    m_alpha = 0.0f;
}

void Notch::StoreAlpha(float alpha)
{
    m_alpha = alpha;
    if (NotchIsLineEnd(alpha)) {
        m_info.notchNormalType = 1;
    }
    m_info.startPosition = GetPosition();
}

void Notch::SetAlpha(float alpha)
{
    const std::shared_ptr<Line> line = m_line.lock();
    const std::shared_ptr<Notch> self = LockSharedFromThis<Notch>(this);
    if (!line || !self) {
        // Without a line there is no linked set to reach; keep the value.
        m_alpha = std::isnan(alpha) ? 0.0f : alpha;
        return;
    }
    std::vector<std::shared_ptr<Line>> sameWay;
    std::vector<std::shared_ptr<Line>> opposite;
    line->CollectLinkedLines(sameWay, opposite);
    std::vector<std::shared_ptr<Notch>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linked);
    for (const std::shared_ptr<Notch>& member : linked) {
        const std::shared_ptr<Line> memberLine = member->m_line.lock();
        if (memberLine && NotchContainsLine(sameWay, memberLine)) {
            member->StoreAlpha(std::isnan(alpha) ? 0.0f : alpha);
        } else if (memberLine && NotchContainsLine(opposite, memberLine)) {
            member->StoreAlpha(std::isnan(alpha) ? 1.0f : 1.0f - alpha);
        } else {
            tsAssertFormat(
                false, __FILE__, __LINE__, "linked notch should have linked line in %s", "Tessaro::Notch::SetAlpha");
        }
    }
}

Vec2 Notch::GetPosition() const
{
    const std::shared_ptr<Line> line = m_line.lock();
    return line ? line->GetPosition(m_alpha) : Vec2();
}

float Notch::GetOutlineParameter() const
{
    const std::shared_ptr<Line> line = m_line.lock();
    if (!line) {
        return -1.0f;
    }
    const LineParamRange& range = line->GetListRange();
    return (1.0f - m_alpha) * range.start + m_alpha * range.end;
}

void Notch::CopyFrom(const std::shared_ptr<Notch>& other)
{
    if (!other || other.get() == this) {
        return;
    }
    Element::CopyFrom(other);
    SetName(other->GetQStringName());
    enElementType = other->enElementType;
    m_info = other->m_info;
    m_line = other->m_line;
    m_alpha = other->m_alpha;
    m_linkedLine = other->m_linkedLine;
}

void Notch::CopyFromOnLine(const std::shared_ptr<Line>& line, const std::shared_ptr<Notch>& other)
{
    CopyFrom(other);
    m_line = line;
}

void Notch::AttachAt(const std::shared_ptr<Line>& line, float alpha)
{
    m_line = line;
    SetAlpha(alpha);
}

void Notch::LoadOnLine(const std::shared_ptr<Line>& line, const TsMap& map)
{
    m_line = line;
    Load(map);
    if (NotchIsLineEnd(m_alpha)) {
        m_info.notchNormalType = 1;
    }
}

void Notch::Save(TsMap& map)
{
    map.SetQString("qsName", GetQStringName());
    map.Set("uiGID", GetTextRecord().GetPatternGID());
    map.Set("fAlpha", m_alpha);
    map.Set("v2StartPosition", m_info.startPosition);
    map.Set("v2EndPosition", m_info.endPosition);
    map.Set("fAngle", m_info.angle);
    map.Set("fWidth", m_info.width);
    map.Set("fLength", m_info.length);
    map.Set("uiNotchType", m_info.notchType);
    map.Set("fLocalAngle", m_info.localAngle);
    map.Set("uiNotchNomalType", m_info.notchNormalType);
    map.Set("bCustomAngle", m_info.customAngle);
    map.Set("bFlip", m_info.flip);
}

void Notch::Load(const TsMap& map)
{
    QString name;
    map.GetQString("qsName", name);
    if (!name.isNull()) {
        SetName(name);
    }
    std::uint32_t gid = 0;
    map.GetUInt("uiGID", gid);
    GIDInfo record;
    record.SetPatternGID(gid);
    record.SetMakeQOR(false);
    SetTextRecord(record);
    map.GetFloat("fAlpha", m_alpha);
    map.GetVec2("v2StartPosition", m_info.startPosition);
    map.GetVec2("v2EndPosition", m_info.endPosition);
    map.GetFloat("fAngle", m_info.angle);
    map.GetFloat("fWidth", m_info.width);
    map.GetFloat("fLength", m_info.length);
    map.GetUInt("uiNotchType", m_info.notchType);
    map.GetFloat("fLocalAngle", m_info.localAngle);
    map.GetUInt("uiNotchNomalType", m_info.notchNormalType);
    map.GetBool("bCustomAngle", m_info.customAngle);
    map.GetBool("bFlip", m_info.flip);
}

void Notch::UpdateLinkedNotches()
{
    const std::shared_ptr<Notch> self = LockSharedFromThis<Notch>(this);
    if (!self) {
        updateChangedNotchIter();
        return;
    }
    std::vector<std::shared_ptr<Notch>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linked);
    for (const std::shared_ptr<Notch>& member : linked) {
        member->updateChangedNotchIter();
    }
}

void Notch::updateChangedNotchIter()
{
    const std::shared_ptr<Line> line = m_line.lock();
    if (!line) {
        return;
    }
    const std::shared_ptr<Shape2D> shape = line->GetParentShape();
    if (!shape) {
        tsAssertFormat(false, __FILE__, __LINE__, "Line should have parent shape2d in %s",
            "Tessaro::Notch::updateChangedNotchIter");
        return;
    }
    const Mat3 global = shape->GetGlobalMatrix();
    if (line->GetArcLength(global) < kNotchEndSnap) {
        return;
    }
    if (std::isnan(m_alpha)) {
        m_alpha = 0.0f;
    }
    const std::shared_ptr<Point> start = line->GetStartPoint();
    const std::shared_ptr<Point> end = line->GetEndPoint();
    const Vec2 position = global.TransformPoint(line->GetPosition(m_alpha));
    if (m_alpha != 0.0f && start
        && (global.TransformPoint(start->GetLocalPosition()) - position).Length() < kNotchEndSnap) {
        m_alpha = 0.0f;
    } else if (m_alpha != 1.0f && end
        && (global.TransformPoint(end->GetLocalPosition()) - position).Length() < kNotchEndSnap) {
        m_alpha = 1.0f;
    }
    if (!NotchIsLineEnd(m_alpha)) {
        m_info.notchNormalType = 0;
        m_linkedLine.reset();
        return;
    }
    if (m_info.notchNormalType == 0) {
        m_info.notchNormalType = 1;
    }
    const LineList& lines = shape->GetLineList();
    if (!(lines.IsClosed() && lines.size() == 1)) {
        const std::shared_ptr<Line> neighbour = m_alpha == 0.0f ? lines.GetPrevLine(line) : lines.GetNextLine(line);
        if (neighbour != line) {
            m_linkedLine = neighbour;
        }
    }
    if (const std::shared_ptr<Line> linkedLine = m_linkedLine.lock()) {
        const Vec2 own = line->GetTangent(m_alpha);
        const Vec2 other = linkedLine->GetTangent(1.0f - m_alpha);
        if (std::fabs(AngleFromCosine(own.x, own.y) - AngleFromCosine(other.x, other.y)) < kNotchCornerAngle) {
            m_info.notchNormalType = 0;
        }
    }
}

} // namespace Tessaro
