// Copying a line onto a line of another shape: bound to the target shape's
// own points by index, or moved by a transform (the mirrored half of a
// half-symmetric pattern), with an undo record when the control points change
// in number.

#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/basegeometry/undoline.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/editor2d.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/undo/unrechangeline.h"
#include "scenegraph/undo/unremultipleoperations.h"
#include "utility/tsassert.h"

#include <QString>

namespace Tessaro {

namespace {
// The shape's point at the index, or the given fallback when the shape holds
// no point there.
std::shared_ptr<Point> LineCopyPointAt(const Shape2D& shape, std::int32_t index, const std::shared_ptr<Point>& fallback)
{
    const PointList& points = shape.GetPointList();
    if (index < 0 || static_cast<std::size_t>(index) >= points.size() || !points[static_cast<std::size_t>(index)]) {
        return fallback;
    }
    return points[static_cast<std::size_t>(index)];
}

// The global matrix of the pattern that owns the shape (the shape itself when
// it is the pattern).
Mat3 LineCopyPatternMatrix(const std::shared_ptr<Shape2D>& shape)
{
    if (!dynamic_cast<const Pattern*>(shape.get())) {
        if (const std::shared_ptr<Pattern> pattern = shape->GetParentPattern()) {
            return pattern->GetGlobalMatrix();
        }
    }
    return shape->GetGlobalMatrix();
}
} // namespace

void Line::CopyLineWithPointIndexInfo(const std::shared_ptr<Line>& source)
{
    if (!source || source.get() == this) {
        return;
    }
    const std::shared_ptr<Shape2D> target = GetParentShape();
    const std::shared_ptr<Shape2D> sourceShape = source->GetParentShape();
    // Both shapes are needed to find the end points again.
    TS_ASSERT_RECOVER(target && sourceShape, return );
    std::int32_t startIndex = sourceShape->GetPointList().IndexOf(source->GetStartPoint());
    std::int32_t endIndex = sourceShape->GetPointList().IndexOf(source->GetEndPoint());
    TS_ASSERT_RECOVER(startIndex >= 0 && endIndex >= 0, (void)0);
    startIndex = startIndex < 0 ? 0 : startIndex;
    endIndex = endIndex < 0 ? 0 : endIndex;
    // A shape with fewer points than the source's keeps the old end point
    // rather than reading past its list.
    const std::shared_ptr<Point> start = LineCopyPointAt(*target, startIndex, m_startPoint);
    const std::shared_ptr<Point> end = LineCopyPointAt(*target, endIndex, m_endPoint);
    CopyFrom(source, false);
    m_startPoint = start;
    m_endPoint = end;
    CopyProperties(source);
    setParentFromEndPoints();
}

void Line::CopyWithTransformationMatrix(const std::shared_ptr<Line>& source, const Mat3& transform,
                                        UnReMultipleOperations* undo)
{
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    TS_ASSERT_RECOVER(undo, return );
    TS_ASSERT_RECOVER(shape, return );
    if (!source || source.get() == this || !source->GetParentShape()) {
        return;
    }
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    const Mat3 own = getLocalToDomainMatrix(kDomainPattern);
    const Mat3 others = source->getLocalToDomainMatrix(kDomainPattern);
    const Mat3 common = LineCopyPatternMatrix(shape);
    const bool reversed = isMatchedEndPoints(source, own, others, transform, common, -1.0f) == kMatchReversed;
    const Mat3 toOwn = own.Inverse().Multiply(transform).Multiply(others);

    const std::shared_ptr<Point> sourceStart = source->GetStartPoint();
    const std::shared_ptr<Point> sourceEnd = source->GetEndPoint();
    const std::shared_ptr<Point> fromStart = reversed ? sourceEnd : sourceStart;
    const std::shared_ptr<Point> fromEnd = reversed ? sourceStart : sourceEnd;
    if (m_startPoint && fromStart) {
        m_startPoint->SetPosition(toOwn.TransformPoint(fromStart->GetLocalPosition()), true);
    }
    if (m_endPoint && fromEnd) {
        m_endPoint->SetPosition(toOwn.TransformPoint(fromEnd->GetLocalPosition()), true);
    }

    std::shared_ptr<UndoLine> snapshot;
    if (self && m_controlPoints.size() != source->GetControlPointList().size()) {
        snapshot = std::make_shared<UndoLine>();
        snapshot->StoreLine(self, shape);
    }
    m_controlPoints.clear();
    const PointList& sourcePoints = source->GetControlPointList();
    const std::size_t count = sourcePoints.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::shared_ptr<Point>& from = sourcePoints[reversed ? count - 1 - k : k];
        if (!from) {
            continue;
        }
        std::shared_ptr<Point> point = MakeSharedObject<Point>();
        point->CopyFrom(from, false);
        point->SetPosition(toOwn.TransformPoint(from->GetLocalPosition()), true);
        m_controlPoints.push_back(std::move(point));
    }
    if (snapshot) {
        snapshot->SetNewControlPoints(m_controlPoints);
        const Library* library = Library::GetInstance();
        const std::shared_ptr<Editor2D> editor =
            library ? std::dynamic_pointer_cast<Editor2D>(library->GetPatternEditor()) : nullptr;
        undo->AddOperation(std::make_unique<UnReChangeLine>(
            editor, std::vector<std::shared_ptr<UndoLine>> {snapshot}, QStringLiteral("Change Line")));
    }
}

} // namespace Tessaro
