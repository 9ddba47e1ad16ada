// Shapes made from a list of positions with one point kind each, and the
// chain order of a half-symmetric outline.

#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/parametricchalkpoint.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <algorithm>

namespace Tessaro {

namespace {

// The scene type of the dummy shapes, whose points are chalk points on the
// pattern's mesh.
constexpr std::int32_t kShape2DCreationDummyType = 31;
constexpr std::int32_t kShape2DCreationBezier = 3;
// A Bezier handle nearer than this to its segment point counts as sitting
// on it.
constexpr float kShape2DCreationCollapseDistance = 0.1f;
// More copies than this means the ring no longer closes on this shape.
constexpr std::size_t kShape2DCreationRingCap = 100000;

std::int32_t Shape2DCreationKind(const std::vector<std::int32_t>& kinds, std::size_t index)
{
    return index < kinds.size() ? kinds[index] : 0;
}

const GIDInfo& Shape2DCreationGIDAt(const std::vector<GIDInfo>& gids, std::size_t index)
{
    static const GIDInfo empty;
    if (gids.empty()) {
        return empty;
    }
    return gids[std::min(index, gids.size() - 1)];
}

} // namespace

bool Shape2D::IsDummyShapeType() const
{
    return enElementType == kShape2DCreationDummyType;
}

void Shape2D::AppendCreatedPoint(const Vec2& position, std::int32_t kind, const std::vector<Vec2>* sizePositions)
{
    std::shared_ptr<Point> point;
    if (IsDummyShapeType()) {
        auto chalkPoint = MakeSharedObject<ParametricChalkPoint>();
        if (sizePositions) {
            chalkPoint->Initialize(GetParentPattern(), position, false, kind, -1, Vec3(0, 0, 0), *sizePositions);
        } else {
            chalkPoint->Initialize(GetParentPattern(), position, false, kind, -1, Vec3(0, 0, 0));
        }
        point = chalkPoint;
    } else {
        point = MakeSharedObject<Point>();
        if (sizePositions) {
            point->Initialize(position, false, kind, *sizePositions);
        } else {
            point->Initialize(position, false, kind);
        }
    }
    AddPoint(point);
}

void Shape2D::CreatePoints(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                           const std::shared_ptr<Transformer2D>& parent,
                           const std::vector<std::vector<Vec2>>* sizePositions)
{
    SetParentPattern(std::dynamic_pointer_cast<Pattern>(parent));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::vector<Vec2>* own = nullptr;
        if (sizePositions && i < sizePositions->size()) {
            own = &(*sizePositions)[i];
        }
        AppendCreatedPoint(positions[i], Shape2DCreationKind(kinds, i), own);
    }
}

void Shape2D::ApplySmoothHandleRule(const std::vector<std::int32_t>& kinds)
{
    if (IsDummyShapeType() || listPoint.size() < 3) {
        return;
    }
    for (std::size_t j = 1; j + 1 < listPoint.size(); ++j) {
        if (Shape2DCreationKind(kinds, j) == 0 && Shape2DCreationKind(kinds, j - 1) == kShape2DCreationBezier
            && Shape2DCreationKind(kinds, j + 1) == kShape2DCreationBezier && listPoint[j]) {
            listPoint[j]->SetHandleShared(true);
        }
    }
}

void Shape2D::DetectCollapsedHandles()
{
    const std::size_t n = listPoint.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::shared_ptr<Point>& point = listPoint[i];
        if (!point || point->GetPointType() != kShape2DCreationBezier) {
            continue;
        }
        std::shared_ptr<Point> anchor = listPoint[(i + n - 1) % n];
        if (anchor && anchor->GetPointType() != 0) {
            anchor = listPoint[(i + 1) % n];
        }
        if (anchor && anchor->GetPointType() == 0
            && (anchor->GetLocalPosition() - point->GetLocalPosition()).Length() < kShape2DCreationCollapseDistance) {
            point->SetHandleCollapsed(true);
        }
    }
}

void Shape2D::Create(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                     const std::shared_ptr<Transformer2D>& parent, bool closed, bool isHole, bool centre)
{
    CreatePoints(positions, kinds, parent, nullptr);
    bHole = isHole;
    SetSizeSpecificCount(1);
    BuildLinesFromPointKinds(positions, kinds, parent, closed, centre, {}, {}, 0);
}

void Shape2D::CreateAndUpdate(const std::vector<Vec2>& positions, const std::shared_ptr<Transformer2D>& parent,
                              bool closed, bool isHole, bool centre)
{
    Create(positions, std::vector<std::int32_t>(positions.size(), 0), parent, closed, isHole, centre);
    SetSizeSpecificCount(1);
}

void Shape2D::CreateWithHandleLists(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                                    const std::vector<std::int32_t>& collapsedIndices,
                                    const std::vector<std::int32_t>& unsharedIndices,
                                    const std::shared_ptr<Transformer2D>& parent, bool closed, bool isHole,
                                    bool centre)
{
    CreatePoints(positions, kinds, parent, nullptr);
    const auto pointAt = [this](std::int32_t index) -> std::shared_ptr<Point> {
        if (index < 0 || static_cast<std::size_t>(index) >= listPoint.size()) {
            return nullptr;
        }
        return listPoint[static_cast<std::size_t>(index)];
    };
    if (!IsDummyShapeType()) {
        ApplySmoothHandleRule(kinds);
        for (const std::int32_t index : unsharedIndices) {
            const std::shared_ptr<Point> point = pointAt(index);
            if (point && point->GetPointType() == 0) {
                point->SetHandleShared(false);
            }
        }
    }
    for (const std::int32_t index : collapsedIndices) {
        const std::shared_ptr<Point> point = pointAt(index);
        if (point && point->GetPointType() == kShape2DCreationBezier) {
            point->SetHandleCollapsed(true);
        }
    }
    bHole = isHole;
    BuildLinesFromPointKinds(positions, kinds, parent, closed, centre, {}, {}, 0);
}

void Shape2D::CreateWithGrading(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                                const std::vector<std::vector<Vec2>>& sizePositions,
                                const std::shared_ptr<Transformer2D>& parent, bool closed, bool isHole, bool centre)
{
    CreatePoints(positions, kinds, parent, &sizePositions);
    bHole = isHole;
    BuildLinesFromPointKinds(positions, kinds, parent, closed, centre, {}, {}, 0);
}

void Shape2D::CreateGraded(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                           const std::shared_ptr<Transformer2D>& parent, bool closed, bool isHole, bool centre,
                           const std::vector<std::vector<Vec2>>& sizePositions, std::int32_t transformFlag)
{
    CreatePoints(positions, kinds, parent, &sizePositions);
    ApplySmoothHandleRule(kinds);
    DetectCollapsedHandles();
    bHole = isHole;
    BuildLinesFromPointKinds(positions, kinds, parent, closed, centre, {}, {}, transformFlag);
}

void Shape2D::CreateWithHandleFlags(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                                    const std::vector<bool>& handleSharedBits,
                                    const std::shared_ptr<Transformer2D>& parent, bool closed, bool isHole,
                                    bool centre, const std::vector<std::vector<Vec2>>& sizePositions)
{
    CreateGraded(positions, kinds, parent, closed, isHole, centre, sizePositions, 0);
    if (handleSharedBits.size() != listPoint.size()) {
        return;
    }
    for (std::size_t i = 0; i < listPoint.size(); ++i) {
        if (listPoint[i]) {
            listPoint[i]->SetHandleShared(handleSharedBits[i]);
        }
    }
}

void Shape2D::CreateWithLineGIDs(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                                 const std::shared_ptr<Transformer2D>& parent, bool closed, bool isHole, bool centre,
                                 const std::vector<GIDInfo>& lineGIDs, const std::vector<GIDInfo>& sourceLineGIDs)
{
    SetParentPattern(std::dynamic_pointer_cast<Pattern>(parent));
    bHole = isHole;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        AppendCreatedPoint(positions[i], Shape2DCreationKind(kinds, i), nullptr);
    }
    ApplySmoothHandleRule(kinds);
    DetectCollapsedHandles();
    BuildLinesFromPointKinds(positions, kinds, parent, closed, centre, lineGIDs, sourceLineGIDs, 0);
}

void Shape2D::CreateFromLineRecords(const OutlineRecord& record, const std::shared_ptr<Transformer2D>& parent,
                                    bool centre)
{
    SetParentPattern(std::dynamic_pointer_cast<Pattern>(parent));
    for (const Vec2& position : record.positions) {
        AppendCreatedPoint(position, 0, nullptr);
    }
    listPoint.UpdatePointIndices();
    listLine.SetPointList(&listPoint);
    const std::size_t n = listPoint.size();
    const std::shared_ptr<Shape2D> self = LockSharedFromThis<Shape2D>(this);
    std::size_t end = n == 1 ? 0 : 1;
    for (std::size_t k = 0; k < record.lines.size() && k < n; ++k) {
        const OutlineLineRecord& lineRecord = record.lines[k];
        auto line = MakeSharedObject<Line>();
        if (lineRecord.kind != 0) {
            line->Initialize(listPoint[k], listPoint[end], nullptr, lineRecord.controlPositions, lineRecord.kind,
                             false, GIDInfo(), GIDInfo(), GIDInfo(), {});
        } else {
            line->InitializeWithoutControlPoints(listPoint[k], listPoint[end], nullptr, false, GIDInfo(), GIDInfo(),
                                                 GIDInfo());
        }
        AddLine(line);
        end = (end + 1) % n;
        if (end == (record.closed ? 1u : 0u)) {
            break;
        }
    }
    RefreshOwnLines();
    UpdateBoundingBox(true, false, false);
    if (parent && centre) {
        CentreOnOutlineBox(0);
        SetLocalMatrix(parent->GetGlobalInverseMatrix().Multiply(GetLocalMatrix()));
    }
    RefreshLinkedShapes(true, false);
    UpdateDisplayColor();
}

void Shape2D::BuildLinesFromPointKinds(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                                       const std::shared_ptr<Transformer2D>& reference, bool closed, bool centre,
                                       const std::vector<GIDInfo>& lineGIDs,
                                       const std::vector<GIDInfo>& sourceLineGIDs, std::int32_t transformFlag)
{
    listPoint.UpdatePointIndices();
    listLine.SetPointList(&listPoint);
    const std::size_t n = std::min(positions.size(), listPoint.size());
    // One point makes no line, and a kind missing for a point would be read
    // past the list's end: report and build nothing.
    TS_ASSERT_RECOVER(positions.size() != 1 && kinds.size() != 1, return );
    TS_ASSERT_RECOVER(kinds.size() >= n, return );
    if (n < 2) {
        return;
    }
    const std::shared_ptr<Point> noPoint;
    const GIDInfo& patternGid = GetTextRecord();
    std::size_t lineCount = 0;
    const auto appendLine = [&](std::size_t start, std::size_t end, std::int32_t kind) {
        auto line = MakeSharedObject<Line>();
        line->Create(listPoint, nullptr, start, end, kind, false, Shape2DCreationGIDAt(lineGIDs, lineCount),
                     Shape2DCreationGIDAt(sourceLineGIDs, lineCount), patternGid);
        if (kind == kShape2DCreationBezier) {
            // The handles are made anew from the positions; the collapsed
            // state found on the source points goes with them.
            const std::size_t first = start + 1;
            for (std::size_t c = 0; c < line->GetRawControlPointCount(); ++c) {
                const std::size_t source = (first + c) % listPoint.size();
                if (listPoint[source] && line->GetControlPoint(c)) {
                    line->GetControlPoint(c)->SetHandleCollapsed(listPoint[source]->IsHandleCollapsed());
                }
            }
        }
        AddLine(line);
        ++lineCount;
    };
    const std::size_t stop = closed ? 1 : 0;
    std::size_t i = 0;
    std::size_t f = 1;
    for (std::size_t step = 0; step < kinds.size(); ++step) {
        std::size_t next = (f + 1) % n;
        if (kinds[i] == 0 && kinds[f] == 0) {
            appendLine(i, f, 0);
        } else if (kinds[i] != 0) {
            const std::size_t start = (i + n - 1) % n;
            for (std::size_t advance = 0; f != 0 && kinds[f] != 0 && advance < kinds.size() - i; ++advance) {
                f = (f + 1) % n;
            }
            if (f == 0 || f < i) {
                // The run of control points reaches the end of the list: on a
                // closed outline it closes on point 0; an open outline that
                // ends in control points has no point to end on, so they make
                // no line.
                if (closed) {
                    appendLine(start, 0, kinds[i]);
                }
                break;
            }
            appendLine(start, f, kinds[i]);
            next = (f + 1) % n;
        }
        if (next == stop) {
            break;
        }
        i = f;
        f = next;
    }
    // The control points now live in their lines.
    for (std::size_t k = listPoint.size(); k-- > 1;) {
        if (!listPoint[k] || listPoint[k]->GetPointType() != 0) {
            listPoint.erase(listPoint.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    listPoint.UpdatePointIndices();
    RefreshOwnLines();
    PlaceCreatedOutline(reference, centre, transformFlag);
    RefreshLinkedShapes(true, false);
    UpdateDisplayColor();
}

void Shape2D::MoveCreatedOutline(const Vec2& offset, std::int32_t transformFlag)
{
    Mat3 move;
    move[6] = offset.x;
    move[7] = offset.y;
    TransformPoints(move, transformFlag != 0);
    RefreshOwnLines();
}

void Shape2D::PlaceCreatedOutline(const std::shared_ptr<Transformer2D>& reference, bool centre,
                                  std::int32_t transformFlag)
{
    if (reference && centre) {
        const Mat3& referenceMatrix = reference->GetLocalMatrix();
        const Vec2 translation(referenceMatrix[6], referenceMatrix[7]);
        Mat3 local = GetLocalMatrix();
        local[6] = translation.x;
        local[7] = translation.y;
        SetLocalMatrix(local);
        MoveCreatedOutline(Vec2(-translation.x, -translation.y), transformFlag);
        SetLocalMatrix(reference->GetGlobalInverseMatrix().Multiply(GetLocalMatrix()));
        return;
    }
    UpdateBoundingBox(true, false, false);
    if (centre) {
        CentreOnOutlineBox(transformFlag);
    }
}

void Shape2D::CentreOnOutlineBox(std::int32_t transformFlag)
{
    // A new shape has no placement yet, so the box in the global frame is
    // the box of its own points.
    UpdateBoundingBox(true, false, false);
    if (rectBoundingBox.IsEmpty()) {
        return;
    }
    const Vec2 middle = rectBoundingBox.GetCenter();
    Mat3 local = GetLocalMatrix();
    local[6] = middle.x;
    local[7] = middle.y;
    SetLocalMatrix(local);
    MoveCreatedOutline(Vec2(-middle.x, -middle.y), transformFlag);
    UpdateBoundingBox(true, false, false);
}

void Shape2D::RefreshOwnLines()
{
    listPoint.UpdatePointIndices();
    for (const std::shared_ptr<Line>& line : listLine) {
        if (line) {
            line->Update();
        }
    }
    listLine.UpdateLineIndices();
    listLine.UpdateLineListParams(GetGlobalMatrix());
}

void Shape2D::RefreshLinkedShapes(bool refresh, bool withSymmetric)
{
    static_cast<void>(refresh);
    RefreshOwnLines();
    if (withSymmetric) {
        if (auto partner = std::dynamic_pointer_cast<Shape2D>(GetSymmetricPartner())) {
            partner->RefreshOwnLines();
        }
    }
    const Instance* self = this;
    std::size_t visited = 0;
    for (auto next = GetNextInstance(); next && next.get() != self && visited < kShape2DCreationRingCap;
         next = next->GetNextInstance(), ++visited) {
        if (auto copy = std::dynamic_pointer_cast<Shape2D>(next)) {
            copy->RefreshOwnLines();
        }
    }
}

void Shape2D::SetSizeSpecificCount(std::size_t count)
{
    listPoint.SetSizePositionCount(count);
    for (const std::shared_ptr<Line>& line : listLine) {
        if (line) {
            line->GetControlPointList().SetSizePositionCount(count);
        }
    }
}

void Shape2D::CorrectLineOrder()
{
    if (!IsHalfSymmetry() || listLine.empty() || listPoint.empty()) {
        return;
    }
    const std::shared_ptr<Point> first = listPoint.front();
    const std::size_t count = listLine.size();
    std::vector<std::shared_ptr<Line>> remaining(listLine.begin(), listLine.end());
    std::vector<std::shared_ptr<Line>> ordered;
    ordered.reserve(count);
    const auto startsAt = [&remaining](const std::shared_ptr<Point>& point) {
        return std::find_if(remaining.begin(), remaining.end(), [&point](const std::shared_ptr<Line>& line) {
            return line && line->GetStartPoint() == point;
        });
    };
    auto head = startsAt(first);
    TS_ASSERT_RECOVER(head != remaining.end(), return );
    ordered.push_back(*head);
    remaining.erase(head);
    std::size_t passes = 0;
    while (!remaining.empty()) {
        ++passes;
        auto nextLine = startsAt(ordered.back()->GetEndPoint());
        // A chain that breaks would never empty the list: report it and keep
        // the lines that could not be placed in their old order.
        if (passes > count || nextLine == remaining.end()) {
            tsAssertRecovered("Loop count exceeds line count in Shape2D::CorrectLineOrder", __FILE__, __LINE__);
            break;
        }
        ordered.push_back(*nextLine);
        remaining.erase(nextLine);
    }
    const bool broken = !remaining.empty();
    ordered.insert(ordered.end(), remaining.begin(), remaining.end());
    std::copy(ordered.begin(), ordered.end(), listLine.begin());
    listLine.UpdateLineIndices();
    if (!broken) {
        PointList points;
        points.push_back(ordered.front()->GetStartPoint());
        for (const std::shared_ptr<Line>& line : ordered) {
            points.push_back(line->GetEndPoint());
        }
        if (listLine.IsClosed()) {
            points.pop_back();
        }
        static_cast<std::vector<std::shared_ptr<Point>>&>(listPoint) = points;
        listPoint.UpdatePointIndices();
    }
    listLine.UpdateLineListParams(GetGlobalMatrix());
}

} // namespace Tessaro
