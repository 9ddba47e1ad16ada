#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/compatibility/gidinfo.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <cmath>

namespace Tessaro {

namespace {

// The curve kind whose control points the chain offset shares out.
constexpr std::int32_t kShape2DAppendInterpolatingKind = 2;
constexpr float kShape2DAppendNotchReach = 5.0f;

// Point index of the shape's list, wrapping; empty for an empty list.
std::shared_ptr<Point> Shape2DAppendPointAt(const PointList& points, std::int64_t index)
{
    if (points.empty()) {
        return {};
    }
    const auto count = static_cast<std::int64_t>(points.size());
    return points[static_cast<std::size_t>(((index % count) + count) % count)];
}

} // namespace

void Shape2D::AddPoint(const std::shared_ptr<Point>& point)
{
    InsertPoint(static_cast<std::int32_t>(listPoint.size()), point);
}

void Shape2D::AddLine(const std::shared_ptr<Line>& line)
{
    InsertLine(static_cast<std::int32_t>(listLine.size()), line);
}

void Shape2D::CreateLineBetweenPoints(std::int32_t index, std::int32_t kind, const std::vector<Vec2>& controlPositions,
                                      const std::vector<std::vector<Vec2>>& sizeControlPositions,
                                      std::vector<Vec2>& directions, const Mat3& m)
{
    TS_ASSERT_RECOVER(!listPoint.empty(), return );
    const std::shared_ptr<Point> start = Shape2DAppendPointAt(listPoint, index);
    const std::shared_ptr<Point> end = Shape2DAppendPointAt(listPoint, static_cast<std::int64_t>(index) + 1);
    auto line = MakeSharedObject<Line>();
    line->Initialize(start, end, nullptr, controlPositions, kind, false, GIDInfo(), GIDInfo(), GetTextRecord(),
                     sizeControlPositions);
    AddLine(line);
    if (listLine.empty() || !listLine.back()) {
        return;
    }
    listLine.back()->UpdateArcLengthParams(Mat3());
    const std::vector<std::shared_ptr<Point>>& samples = line->GetCurvePoints();
    Vec2 first;
    Vec2 last;
    if (samples.size() < 2) {
        first = end->GetLocalPosition() - start->GetLocalPosition();
        last = -first;
    } else {
        const std::size_t n = samples.size();
        first = samples[1]->GetLocalPosition() - samples[0]->GetLocalPosition();
        last = samples[n - 2]->GetLocalPosition() - samples[n - 1]->GetLocalPosition();
    }
    first = m.TransformVector(first);
    last = m.TransformVector(last);
    NormalizeVec2(first);
    NormalizeVec2(last);
    directions.push_back(first);
    directions.push_back(last);
}

void Shape2D::AppendChainLines(std::int32_t firstIndex, const LineList& source, const Mat3& first,
                               const Mat3& second, const Vec2& offset, bool forward)
{
    const std::size_t count = source.size();
    for (std::size_t c = 0; c < count; ++c) {
        const std::size_t sourceIndex = forward ? c : count - 1 - c;
        const std::shared_ptr<Line>& sourceLine = source[sourceIndex];
        if (!sourceLine) {
            continue;
        }
        std::int32_t kind = static_cast<std::int32_t>(sourceLine->GetLineType());
        std::vector<Vec2> positions;
        if (kind != 0) {
            const std::size_t controlCount = sourceLine->GetRawControlPointCount();
            // A curve without control points cannot be copied as a curve: it
            // becomes its chord.
            TS_ASSERT_RECOVER(controlCount > 0, kind = 0);
            for (std::size_t k = 0; k < controlCount && kind != 0; ++k) {
                const std::size_t controlIndex = forward ? k : controlCount - 1 - k;
                const std::shared_ptr<Point> control = sourceLine->GetControlPointList()[controlIndex];
                if (!control) {
                    continue;
                }
                Vec2 position = first.TransformPoint(control->GetLocalPosition());
                if (kind == kShape2DAppendInterpolatingKind) {
                    const float t = sourceLine->GetControlPointParam(controlIndex);
                    if (sourceIndex == 0) {
                        position += offset * (1.0f - t);
                    } else if (sourceIndex + 1 == count) {
                        position += offset * -t;
                    }
                }
                positions.push_back(second.TransformPoint(position));
            }
        }
        const auto at = static_cast<std::int64_t>(firstIndex) + static_cast<std::int64_t>(c);
        auto line = MakeSharedObject<Line>();
        line->Initialize(Shape2DAppendPointAt(listPoint, at), Shape2DAppendPointAt(listPoint, at + 1), sourceLine,
                         positions, kind, false, GIDInfo(), GIDInfo(), GetTextRecord(), {});
        for (const std::shared_ptr<Notch>& notch : sourceLine->GetNotches()) {
            if (notch) {
                line->CreateNotch(forward ? notch->GetAlpha() : 1.0f - notch->GetAlpha(), notch->GetNotchInfo());
            }
        }
        AddLine(line);
    }
}

void Shape2D::AppendSizeSpecificPositions()
{
    for (const std::shared_ptr<Point>& point : listPoint) {
        if (point) {
            point->AddSizePosition();
        }
    }
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!line) {
            continue;
        }
        for (const std::shared_ptr<Point>& control : line->GetControlPointList()) {
            if (control) {
                control->AddSizePosition();
            }
        }
    }
}

void Shape2D::InterpolateInsertedPointGrading(const std::shared_ptr<Point>& point)
{
    if (!point) {
        return;
    }
    Vec2 closest;
    float t = 0.0f;
    const std::shared_ptr<Line> line = listLine.GetClosestPoint(point->GetLocalPosition(), closest, t);
    if (!line) {
        return;
    }
    std::shared_ptr<Point> before = line->GetStartPoint();
    std::shared_ptr<Point> after = line->GetEndPoint();
    if (line->IsCurved()) {
        // The control points that bound the parameter, the line's ends
        // beyond the first and the last.
        const PointList& controls = line->GetControlPointList();
        if (const std::shared_ptr<Point> control = line->GetControlPointBeforeParam(t)) {
            before = control;
            const std::int32_t at = controls.IndexOf(control);
            if (at >= 0 && static_cast<std::size_t>(at) + 1 < controls.size()) {
                after = controls[static_cast<std::size_t>(at) + 1];
            }
        } else if (!controls.empty()) {
            after = controls.front();
        }
    }
    Point::InterpolateSizePositions(before, after, point);
}

void Shape2D::AttachNotchRecords(const std::vector<NotchInfo>& records)
{
    AttachNotchesToNearestLines(GetGlobalInverseMatrix(), records, listLine, kShape2DAppendNotchReach);
}

void Shape2D::AttachNotchesToNearestLines(const Mat3& matrix, const std::vector<NotchInfo>& records,
                                          const LineList& lines, float maxDistance)
{
    for (const NotchInfo& record : records) {
        const Vec2 position = matrix.TransformPoint(record.startPosition);
        std::shared_ptr<Line> nearest;
        float nearestDistance = maxDistance;
        float nearestParam = 0.0f;
        for (const std::shared_ptr<Line>& line : lines) {
            if (!line) {
                continue;
            }
            Vec2 closest;
            float t = 0.0f;
            const float distance = line->GetClosestPoint(position, closest, t);
            if (distance < nearestDistance) {
                nearest = line;
                nearestDistance = distance;
                nearestParam = t;
            }
        }
        if (nearest && std::isfinite(nearestParam)) {
            nearest->CreateNotch(nearestParam, record);
        }
    }
}

} // namespace Tessaro
