#include "scenegraph/cloth/clothitems/measure/measure2d.h"

#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/library.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <limits>

namespace Tessaro {
namespace {

// The saved keys of the eight flags, in flag order.
constexpr std::array<const char*, 8> kMeasure2DFlagKeys = {
    "ShowCenterMeasureUP",
    "ShowCenterMeasureLeft",
    "ShowCenterMeasureDown",
    "ShowCenterMeasureRight",
    "ShowOutMeasureUP",
    "ShowOutMeasureLeft",
    "ShowOutMeasureDown",
    "ShowOutMeasureRight",
};

// Segments in a list that has one for every direction.
constexpr std::size_t kMeasure2DFullPointCount = 8;

// The unit steps of the four directions.
constexpr Vec2 kMeasure2DUnitSteps[4] = {Vec2(0.0f, 1.0f), Vec2(-1.0f, 0.0f), Vec2(0.0f, -1.0f), Vec2(1.0f, 0.0f)};

float Measure2DSegmentLength(const std::vector<Vec2>& points, std::size_t segment)
{
    return (points[2 * segment + 1] - points[2 * segment]).Length();
}

} // namespace

Measure2D::~Measure2D() = default;

void Measure2D::Reset()
{
    m_bShowFlags.fill(false);
    m_listCenterMeasureLine.clear();
    m_listOutMeasureLine.clear();
}

bool Measure2D::GetShowFlag(int index) const
{
    return index >= 0 && index < 8 && m_bShowFlags[static_cast<std::size_t>(index)];
}

void Measure2D::SetShowFlag(int index, bool show)
{
    if (index >= 0 && index < 8) {
        m_bShowFlags[static_cast<std::size_t>(index)] = show;
    }
}

void Measure2D::SetShowOutFlag(int direction, bool show)
{
    if (direction >= 0 && direction < 4) {
        SetShowFlag(direction + 4, show);
    }
}

void Measure2D::Save(TsMap& map) const
{
    for (std::size_t i = 0; i < kMeasure2DFlagKeys.size(); ++i) {
        map.Set(kMeasure2DFlagKeys[i], TsVariant(m_bShowFlags[i]));
    }
}

void Measure2D::Load(const TsMap& map)
{
    for (std::size_t i = 0; i < kMeasure2DFlagKeys.size(); ++i) {
        map.GetBool(kMeasure2DFlagKeys[i], m_bShowFlags[i]);
    }
}

void Measure2D::AppendCenterSegment(const Vec2& start, const Vec2& end)
{
    m_listCenterMeasureLine.push_back(start);
    m_listCenterMeasureLine.push_back(end);
}

void Measure2D::AppendOutSegment(const Vec2& start, const Vec2& end)
{
    m_listOutMeasureLine.push_back(start);
    m_listOutMeasureLine.push_back(end);
}

float Measure2D::GetLength(int direction, bool out) const
{
    if (direction < 0 || direction > 3 || m_listCenterMeasureLine.size() < kMeasure2DFullPointCount
        || (out && m_listOutMeasureLine.size() < kMeasure2DFullPointCount)) {
        return 0.0f;
    }
    return Measure2DSegmentLength(
        out ? m_listOutMeasureLine : m_listCenterMeasureLine, static_cast<std::size_t>(direction));
}

Vec2 Measure2D::GetPositionForLength(float length, int direction, bool out) const
{
    if (direction < 0 || direction > 3 || m_listCenterMeasureLine.size() < kMeasure2DFullPointCount
        || (out && m_listOutMeasureLine.size() < kMeasure2DFullPointCount)) {
        return Vec2();
    }
    const float current = GetLength(direction, out);
    Vec2 reference = m_listCenterMeasureLine[2 * static_cast<std::size_t>(direction)];
    if (current == length) {
        return reference;
    }
    // Towards the outline when the distance shrinks.
    const float step = current > length ? current - length : length - current;
    const float sign = current > length ? 1.0f : -1.0f;
    reference += kMeasure2DUnitSteps[direction] * (sign * step);
    return reference;
}

bool Measure2D::FindOutlineCrossing(
    const std::vector<Measure2DOutlineLine>& outline, const Vec2& origin, const Vec2& through, Vec2& crossing)
{
    bool found = false;
    for (const Measure2DOutlineLine& line : outline) {
        if (line.points.size() < 2) {
            continue;
        }
        if (line.bStraight) {
            float t = 0.0f;
            float u = 0.0f;
            if (IntersectLines2D(origin, through, line.points.front(), line.points.back(), t, u) && t > 0.0f
                && u >= 0.0f && u <= 1.0f) {
                crossing = origin + (through - origin) * t;
                found = true;
            }
            continue;
        }
        float best = std::numeric_limits<float>::max();
        for (std::size_t k = 1; k < line.points.size(); ++k) {
            float t = 0.0f;
            float u = 0.0f;
            if (!IntersectLines2D(origin, through, line.points[k - 1], line.points[k], t, u) || t < 0.0f || u < 0.0f
                || u > 1.0f) {
                continue;
            }
            const Vec2 point = origin + (through - origin) * t;
            const float distance = (point - origin).Length();
            if (distance < best) {
                best = distance;
                crossing = point;
                found = true;
            }
        }
    }
    return found;
}

void Measure2D::ComputeForPointInOutline(
    const std::vector<Measure2DOutlineLine>& patternOutline, const Vec2& position, bool outsidePattern, bool all)
{
    m_listCenterMeasureLine.clear();
    m_listOutMeasureLine.clear();
    if (outsidePattern) {
        return;
    }
    for (int direction = 0; direction < 4; ++direction) {
        SetShowOutFlag(direction, false);
    }
    for (int direction = 0; direction < 4; ++direction) {
        if (!all && !GetShowFlag(direction)) {
            continue;
        }
        Vec2 hit = position;
        FindOutlineCrossing(patternOutline, position, position + kMeasure2DUnitSteps[direction], hit);
        AppendCenterSegment(position, hit);
    }
}

void Measure2D::CollectLabels(std::vector<Measure2DLabel>& labels) const
{
    const std::size_t centreCount = m_listCenterMeasureLine.size();
    const std::size_t outCount = m_listOutMeasureLine.size();
    const bool allComputed = centreCount == kMeasure2DFullPointCount && outCount == kMeasure2DFullPointCount;
    Library* library = Library::GetInstance();
    // Decimals of the display unit: inch 3, centimetre 2, millimetre 1.
    const int unit = library->GetUnit();
    const int decimals = unit == 2 ? 3 : (unit == 3 ? 2 : 1);
    const auto text = [&](float millimetres) {
        return QString::number(library->ConvertFromMillimetres(millimetres), 'f', decimals);
    };
    std::size_t centre = 0;
    std::size_t out = 0;
    for (int k = 0; k < 4; ++k) {
        const bool showCentre = GetShowFlag(k);
        const bool showOut = GetShowOutFlag(k);
        if (allComputed || (showCentre && showOut)) {
            if (2 * centre + 1 >= centreCount || 2 * out + 1 >= outCount) {
                return;
            }
            const float centreLength = Measure2DSegmentLength(m_listCenterMeasureLine, centre);
            const float outLength = Measure2DSegmentLength(m_listOutMeasureLine, out);
            if (centreLength >= 1e-5f) {
                const Vec2 position = (m_listCenterMeasureLine[2 * centre] + m_listOutMeasureLine[2 * out + 1]) * 0.5f;
                labels.push_back({text(outLength) + QStringLiteral(" / ") + text(centreLength), position});
            }
            ++centre;
            ++out;
        } else if (centreCount == kMeasure2DFullPointCount || showCentre) {
            if (2 * centre + 1 >= centreCount) {
                return;
            }
            const float length = Measure2DSegmentLength(m_listCenterMeasureLine, centre);
            if (length >= 1e-5f) {
                labels.push_back({text(length),
                    (m_listCenterMeasureLine[2 * centre] + m_listCenterMeasureLine[2 * centre + 1]) * 0.5f});
            }
            ++centre;
        } else if (outCount == kMeasure2DFullPointCount || showOut) {
            if (2 * out + 1 >= outCount) {
                return;
            }
            const float length = Measure2DSegmentLength(m_listOutMeasureLine, out);
            if (length >= 1e-5f) {
                labels.push_back(
                    {text(length), (m_listOutMeasureLine[2 * out] + m_listOutMeasureLine[2 * out + 1]) * 0.5f});
            }
            ++out;
        }
    }
}

void Measure2D::CollectLines(std::vector<std::vector<Vec2>>& lines) const
{
    for (std::size_t i = 0; i + 1 < m_listCenterMeasureLine.size(); i += 2) {
        lines.push_back({m_listCenterMeasureLine[i], m_listCenterMeasureLine[i + 1]});
    }
    std::size_t out = 0;
    for (int k = 0; k < 4; ++k) {
        if (!GetShowOutFlag(k)) {
            continue;
        }
        if (2 * out + 1 >= m_listOutMeasureLine.size()) {
            break;
        }
        // With both flags the centre segment spans the out segment.
        if (!GetShowFlag(k)) {
            lines.push_back({m_listOutMeasureLine[2 * out], m_listOutMeasureLine[2 * out + 1]});
        }
        ++out;
    }
}

} // namespace Tessaro
