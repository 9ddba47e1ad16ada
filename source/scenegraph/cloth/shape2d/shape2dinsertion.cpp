#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/parametricchalkpoint.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/property/elementtypecode.h"
#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <cstddef>

namespace Tessaro {

namespace {

// The element an index names and on which side the new one goes: the
// element at the index (before it), or the last one (behind it) for the
// count. Empty for any other index.
template <class T>
std::shared_ptr<T> Shape2DInsertionTarget(const std::vector<std::shared_ptr<T>>& list, std::int32_t index,
                                          bool& before)
{
    const auto count = static_cast<std::int64_t>(list.size());
    if (index < 0 || index > count || count == 0) {
        return {};
    }
    before = index < count;
    return before ? list[static_cast<std::size_t>(index)] : list.back();
}

// A new point for shape with the inserted point's data: a chalk point on
// shape's pattern when the edited shape is a baseline shape.
std::shared_ptr<Point> Shape2DInsertionCopyPoint(bool baseline, const std::shared_ptr<Shape2D>& shape,
                                                 const std::shared_ptr<Point>& source)
{
    if (baseline) {
        auto chalk = MakeSharedObject<ParametricChalkPoint>();
        chalk->CopyFrom(source, false);
        chalk->SetPattern(shape ? shape->GetParentPattern() : std::shared_ptr<Pattern>());
        return chalk;
    }
    auto point = MakeSharedObject<Point>();
    point->CopyFrom(source, false);
    return point;
}

// The point of shape at index, empty outside its list.
std::shared_ptr<Point> Shape2DInsertionPointAt(const Shape2D& shape, std::int32_t index)
{
    const PointList& points = shape.GetPointList();
    if (index < 0 || static_cast<std::size_t>(index) >= points.size()) {
        return {};
    }
    return points[static_cast<std::size_t>(index)];
}

// The ring members of element other than element itself, each once.
template <class T>
std::vector<std::shared_ptr<T>> Shape2DInsertionOtherMembers(const std::shared_ptr<T>& element)
{
    std::vector<std::shared_ptr<T>> ring;
    UtilityForLinkedPrimitive::CollectLinkChain(element, ring);
    TS_ASSERT_RECOVER(!ring.empty() && ring.front() == element, return {});
    ring.erase(ring.begin());
    return ring;
}

} // namespace

void Shape2D::RefreshSymmetryLinks(const std::shared_ptr<Shape2D>& shape)
{
    if (!shape) {
        return;
    }
    std::vector<std::shared_ptr<Shape2D>> ring;
    UtilityForLinkedPrimitive::CollectLinkChain(shape, ring);
    for (const std::shared_ptr<Shape2D>& member : ring) {
        if (member) {
            member->RelinkSymmetricPartner();
        }
    }
}

void Shape2D::insertLineIter(bool before, const std::shared_ptr<Line>& target, const std::shared_ptr<Line>& line,
                             bool asMirror)
{
    static const char* const kName = "Tessaro::Shape2D::insertLineIter";
    if (listLine.empty()) {
        tsAssertFormat(false, __FILE__, __LINE__, "LineList is null in %s", kName);
        return;
    }
    listLine.UpdateLineIndices();
    if (!target || !line) {
        tsAssertFormat(false, __FILE__, __LINE__, "targetLine is null in %s", kName);
        return;
    }
    const std::int32_t index = target->GetLineIndex();
    // The self index is only current for a line of this list.
    if (index < 0 || static_cast<std::size_t>(index) >= listLine.size() ||
        listLine[static_cast<std::size_t>(index)] != target) {
        tsAssertFormat(false, __FILE__, __LINE__, "targetLine is null in %s", kName);
        return;
    }
    line->SetParent(LockSharedFromThis(this));
    if (asMirror && IsHalfSymmetry()) {
        line->SwapEndPoints();
        line->CopyControlPointsFromSymmetricPartners();
        line->ReplaceEndPointsWithPartners();
        line->SetSelectable(false);
        before = !before;
    }
    listLine.insert(listLine.begin() + index + (before ? 0 : 1), line);
    line->InterpolateMissingSizePositions();
}

void Shape2D::insertPointIter(bool before, const std::shared_ptr<Point>& target,
                              const std::shared_ptr<Point>& point, bool asMirror)
{
    static const char* const kName = "Tessaro::Shape2D::insertPointIter";
    if (listPoint.empty()) {
        tsAssertFormat(false, __FILE__, __LINE__, "Point is empty in %s", kName);
        return;
    }
    listPoint.UpdatePointIndices();
    if (!target || !point) {
        tsAssertFormat(false, __FILE__, __LINE__, "targetPoint is null in %s", kName);
        return;
    }
    const std::int32_t index = target->GetSelfIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= listPoint.size() ||
        listPoint[static_cast<std::size_t>(index)] != target) {
        tsAssertFormat(false, __FILE__, __LINE__, "targetPoint is null in %s", kName);
        return;
    }
    if (asMirror && IsHalfSymmetry()) {
        point->SetPosition(Symmetry::GetSymmetricPosition(point->GetLocalPosition()), false);
        point->SetSelectable(false);
        before = !before;
    }
    listPoint.insert(listPoint.begin() + index + (before ? 0 : 1), point);
    point->SetParent(LockSharedFromThis(this));
    InterpolateInsertedPointGrading(point);
}

void Shape2D::InsertPoint(std::int32_t index, std::shared_ptr<Point> point)
{
    static const char* const kName = "Tessaro::Shape2D::InsertPoint";
    const std::shared_ptr<Shape2D> self = LockSharedFromThis(this);
    if (!point || !self) {
        tsAssertFormat(false, __FILE__, __LINE__, "targetPoint is null in %s", kName);
        return;
    }
    if (listPoint.empty()) {
        // A shape with copies never starts empty: the copies would miss it.
        if (!Shape2DInsertionOtherMembers(self).empty()) {
            tsAssertFormat(false, __FILE__, __LINE__, "Related shape should not be exist in %s", kName);
        }
        point->SetParent(self);
        listPoint.push_back(point);
        return;
    }
    bool before = true;
    const std::shared_ptr<Point> target = Shape2DInsertionTarget(listPoint, index, before);
    if (!target) {
        tsAssertFormat(false, __FILE__, __LINE__, "targetPoint is null in %s", kName);
        return;
    }
    const bool baseline = GetElementType() == ToCode(ElementTypeCode::BaselineShape);
    if (IsHalfSymmetry()) {
        const std::shared_ptr<Point> mirror = insertPointWithHalfSymmetry(before, target, point);
        for (const std::shared_ptr<Point>& member : Shape2DInsertionOtherMembers(target)) {
            const std::shared_ptr<Shape2D> shape = member->GetParentShape();
            if (!shape) {
                continue;
            }
            const std::shared_ptr<Point> copy = Shape2DInsertionCopyPoint(baseline, shape, point);
            copy->DeselectAndNotify();
            copy->LinkInstance(point);
            const std::shared_ptr<Point> copyMirror = shape->insertPointWithHalfSymmetry(before, member, copy);
            if (copyMirror && mirror) {
                copyMirror->LinkInstance(mirror);
            }
        }
        return;
    }
    insertPointIter(before, target, point, false);
    std::vector<std::shared_ptr<Point>> members = Shape2DInsertionOtherMembers(target);
    if (const std::shared_ptr<Point> source = UtilityForLinkedPrimitive::GetLinkedSource(target, true)) {
        UtilityForLinkedPrimitive::CollectLinkChain(source, members);
    }
    for (const std::shared_ptr<Point>& member : members) {
        const std::shared_ptr<Shape2D> shape = member ? member->GetParentShape() : nullptr;
        if (!shape) {
            continue;
        }
        const std::shared_ptr<Point> copy = Shape2DInsertionCopyPoint(baseline, shape, point);
        copy->DeselectAndNotify();
        shape->insertPointIter(before, member, copy, false);
    }
    RefreshSymmetryLinks(self);
}

std::shared_ptr<Point> Shape2D::insertPointWithHalfSymmetry(bool before, std::shared_ptr<Point> target,
                                                            std::shared_ptr<Point> point)
{
    insertPointIter(before, target, point, false);
    std::shared_ptr<Point> partner = UtilityForLinkedPrimitive::GetLinkedSource(target, false);
    if (!partner) {
        if (!IsHalfSymmetry()) {
            return {};
        }
        // A point on the symmetry axis is its own mirror.
        partner = target;
    }
    const std::shared_ptr<Shape2D> shape = partner->GetParentShape();
    if (!shape) {
        return {};
    }
    const bool baseline = GetElementType() == ToCode(ElementTypeCode::BaselineShape);
    const std::shared_ptr<Point> mirror = Shape2DInsertionCopyPoint(baseline, shape, point);
    mirror->SetParent(shape);
    mirror->DeselectAndNotify();
    mirror->LinkSymmetricPartner(point);
    shape->insertPointIter(before, partner, mirror, true);
    return mirror;
}

void Shape2D::InsertLine(std::int32_t index, std::shared_ptr<Line> line)
{
    static const char* const kName = "Tessaro::Shape2D::InsertLine";
    const std::shared_ptr<Shape2D> self = LockSharedFromThis(this);
    if (!line || !self) {
        tsAssertFormat(false, __FILE__, __LINE__, "target Line is null in %s", kName);
        return;
    }
    if (listLine.empty()) {
        const std::shared_ptr<Pattern> pattern = GetParentPattern();
        std::vector<std::shared_ptr<Shape2D>> ringA;
        std::vector<std::shared_ptr<Shape2D>> ringB;
        UtilityForLinkedPrimitive::CollectLinkChain(self, ringA);
        if (const std::shared_ptr<Shape2D> source = UtilityForLinkedPrimitive::GetLinkedSource(self, true)) {
            UtilityForLinkedPrimitive::CollectLinkChain(source, ringB);
        }
        if (!ringB.empty() && pattern && !pattern->IsHalfSymmetry()) {
            ringA.insert(ringA.end(), ringB.begin(), ringB.end());
            ringB.clear();
        }
        line->SetParent(self);
        line->InterpolateMissingSizePositions();
        listLine.push_back(line);
        const auto copyInto = [&](const std::shared_ptr<Shape2D>& shape) {
            if (!shape || shape == self) {
                return;
            }
            if (!shape->GetLineList().empty()) {
                // A copy that already has lines would get a line out of place.
                tsAssertFormat(false, __FILE__, __LINE__, "related line should not have line in %s", kName);
                return;
            }
            auto copy = MakeSharedObject<Line>();
            copy->SetParent(shape);
            copy->CopyLineWithPointIndexInfo(line);
            copy->InterpolateMissingSizePositions();
            shape->GetLineList().push_back(copy);
        };
        for (const std::shared_ptr<Shape2D>& shape : ringA) {
            copyInto(shape);
        }
        for (const std::shared_ptr<Shape2D>& shape : ringB) {
            copyInto(shape);
        }
        RefreshSymmetryLinks(self);
        return;
    }
    bool before = true;
    const std::shared_ptr<Line> target = Shape2DInsertionTarget(listLine, index, before);
    if (!target) {
        tsAssertFormat(false, __FILE__, __LINE__, "target Line is null in %s", kName);
        return;
    }
    if (IsHalfSymmetry()) {
        const std::shared_ptr<Line> mirror = insertLineWithHalfSymmetry(before, target, line);
        for (const std::shared_ptr<Line>& member : Shape2DInsertionOtherMembers(target)) {
            const std::shared_ptr<Shape2D> shape = member->GetParentShape();
            if (!shape) {
                continue;
            }
            listPoint.UpdatePointIndices();
            const std::int32_t startIndex = listPoint.IndexOf(line->GetStartPoint());
            const std::int32_t endIndex = listPoint.IndexOf(line->GetEndPoint());
            auto copy = MakeSharedObject<Line>();
            copy->CopyFrom(line, false);
            copy->SetParent(shape);
            copy->DeselectAndNotify();
            copy->LinkInstance(line);
            copy->SetStartPoint(Shape2DInsertionPointAt(*shape, startIndex));
            copy->SetEndPoint(Shape2DInsertionPointAt(*shape, endIndex));
            const std::shared_ptr<Line> copyMirror = shape->insertLineWithHalfSymmetry(before, member, copy);
            if (copyMirror && mirror) {
                copyMirror->LinkInstance(mirror);
            }
        }
        return;
    }
    insertLineIter(before, target, line, false);
    std::vector<std::shared_ptr<Line>> members = Shape2DInsertionOtherMembers(target);
    if (const std::shared_ptr<Line> source = UtilityForLinkedPrimitive::GetLinkedSource(target, true)) {
        UtilityForLinkedPrimitive::CollectLinkChain(source, members);
    }
    for (const std::shared_ptr<Line>& member : members) {
        const std::shared_ptr<Shape2D> shape = member ? member->GetParentShape() : nullptr;
        if (!shape) {
            continue;
        }
        auto copy = MakeSharedObject<Line>();
        copy->SetParent(shape);
        copy->CopyLineWithPointIndexInfo(line);
        shape->insertLineIter(before, member, copy, false);
    }
    RefreshSymmetryLinks(self);
}

std::shared_ptr<Line> Shape2D::insertLineWithHalfSymmetry(bool before, std::shared_ptr<Line> target,
                                                          std::shared_ptr<Line> line)
{
    insertLineIter(before, target, line, false);
    std::vector<std::shared_ptr<Line>> partners;
    UtilityForLinkedPrimitive::GetLinkedPrimitivesWithoutSelf(target, true, false, partners);
    if (partners.empty() || !partners.front()) {
        return {};
    }
    const std::shared_ptr<Line> partner = partners.front();
    const std::shared_ptr<Shape2D> shape = partner->GetParentShape();
    if (!shape) {
        return {};
    }
    listPoint.UpdatePointIndices();
    const std::int32_t startIndex = listPoint.IndexOf(line->GetStartPoint());
    const std::int32_t endIndex = listPoint.IndexOf(line->GetEndPoint());
    auto mirror = MakeSharedObject<Line>();
    mirror->CopyFrom(line, false);
    mirror->DeselectAndNotify();
    mirror->SetStartPoint(Shape2DInsertionPointAt(*shape, startIndex));
    mirror->SetEndPoint(Shape2DInsertionPointAt(*shape, endIndex));
    mirror->SetParent(shape);
    mirror->LinkSymmetricPartner(line);
    shape->insertLineIter(before, partner, mirror, true);
    // Reversed now: link again so that the control points and notches pair
    // up the other way round.
    mirror->LinkSymmetricPartner(line);
    return mirror;
}

} // namespace Tessaro
