#include "scenegraph/cloth/shape2d/shapepointline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/property/elementtypecode.h"
#include "utility/tsassert.h"

#include <algorithm>

namespace Tessaro {

namespace {

// Every point of the shapes (points and control points) loses the mark that
// a linked move leaves on the partners it moved, so that the next batch of
// moves is not skipped.
void ShapePointLineClearMoveMarks(const std::vector<std::shared_ptr<Shape2D>>& shapes)
{
    for (const std::shared_ptr<Shape2D>& shape : shapes) {
        for (const std::shared_ptr<Point>& point : shape->GetPointList()) {
            if (point) {
                point->ClearGradingMark();
            }
        }
        for (const std::shared_ptr<Line>& line : shape->GetLineList()) {
            if (!line) {
                continue;
            }
            for (const std::shared_ptr<Point>& point : line->GetControlPointList()) {
                if (point) {
                    point->ClearGradingMark();
                }
            }
        }
    }
}

// The shape's link set, the shape first.
std::vector<std::shared_ptr<Shape2D>> ShapePointLineLinkSet(const std::shared_ptr<Shape2D>& shape)
{
    std::vector<std::shared_ptr<Shape2D>> shapes;
    UtilityForLinkedPrimitive::CollectLinkedPrimitives(shape, shapes);
    if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end()) {
        shapes.insert(shapes.begin(), shape);
    }
    return shapes;
}

} // namespace

ShapePointLine::ShapePointLine(const std::shared_ptr<Shape2D>& shape, std::int32_t mode)
    : m_shape(shape)
    , m_callerItems(1, 0)
    , m_mode(mode)
    , m_wholeShape(shape && shape->IsWhollySelected(true))
{
    BackupPositions();
}

ShapePointLine::ShapePointLine(const std::shared_ptr<Shape2D>& shape, const PointList& points,
                               const PointList& selectedPoints, std::int32_t mode)
    : m_shape(shape)
    , m_callerItems(1, 0)
    , m_mode(mode)
{
    CopyPointList(points, m_straightPoints);
    CopyPointList(selectedPoints, m_selectedPoints);
    BackupPositions();
}

ShapePointLine::ShapePointLine(const std::shared_ptr<Shape2D>& shape, const PointList& straightPoints,
                               const PointList& selectedPoints, const PointList& curvePoints,
                               const PointList& extraPoints, const LineList& selectedLines,
                               const CallerItems& callerItems, const Vec2& callerValueA, const Vec2& callerValueB,
                               std::int32_t mode)
    : m_shape(shape)
    , m_selectedLines(selectedLines)
    , m_callerItems(callerItems)
    , m_offset(callerValueA)
    , m_callerValueB(callerValueB)
    , m_mode(mode)
    , m_wholeShape(shape && shape->IsWhollySelected(true))
{
    CopyPointList(straightPoints, m_straightPoints);
    CopyPointList(selectedPoints, m_selectedPoints);
    CopyPointList(curvePoints, m_curvePoints);
    CopyPointList(extraPoints, m_extraPoints);
    BackupPositions();
}

ShapePointLine::~ShapePointLine() = default;

void ShapePointLine::CopyPointList(const PointList& source, PointList& destination)
{
    destination.clear();
    for (const std::shared_ptr<Point>& point : source) {
        destination.push_back(point);
    }
}

void ShapePointLine::SetPointSets(const PointList& straightPoints, const PointList& curvePoints)
{
    CopyPointList(straightPoints, m_straightPoints);
    CopyPointList(curvePoints, m_curvePoints);
    BackupPositions();
}

std::map<std::shared_ptr<Shape2D>, Mat3> ShapePointLine::CollectLinkedMatrices() const
{
    std::map<std::shared_ptr<Shape2D>, Mat3> matrices;
    if (!m_shape) {
        return matrices;
    }
    for (const std::shared_ptr<Shape2D>& shape : ShapePointLineLinkSet(m_shape)) {
        matrices[shape] = shape->GetLocalMatrix();
    }
    return matrices;
}

void ShapePointLine::BackupPositions()
{
    m_linkedMatrices = CollectLinkedMatrices();
    const auto backup = [](const PointList& points, std::vector<Vec2>& out) {
        out.clear();
        for (const std::shared_ptr<Point>& point : points) {
            out.push_back(point ? point->GetLocalPosition() : Vec2());
        }
    };
    backup(m_straightPoints, m_straightBackup);
    backup(m_curvePoints, m_curveBackup);
}

void ShapePointLine::ExchangePositions(const PointList& points, std::vector<Vec2>& backup)
{
    // The two lists are filled together; should they ever differ, only the
    // entries both hold are exchanged.
    TS_ASSERT_RECOVER(points.size() == backup.size(), (void)0);
    const std::size_t count = std::min(points.size(), backup.size());
    // All present positions are read before anything moves: a kept point may
    // be linked to another kept point, which its move then carries along.
    std::vector<Vec2> present(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (points[i]) {
            present[i] = points[i]->GetLocalPosition();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Point>& point = points[i];
        if (!point) {
            continue;
        }
        // Moving by the difference (not to the position) lets the linked
        // points follow, mirrored where the pattern is half-symmetric.
        point->TranslateLinked(backup[i] - present[i]);
        backup[i] = present[i];
    }
}

void ShapePointLine::RefreshShapes() const
{
    for (const std::shared_ptr<Shape2D>& shape : ShapePointLineLinkSet(m_shape)) {
        LineList& lines = shape->GetLineList();
        for (const std::shared_ptr<Line>& line : lines) {
            if (line) {
                line->Update();
            }
        }
        lines.UpdateLineListParams(shape->GetGlobalMatrix());
    }
}

void ShapePointLine::RestorePrePosition()
{
    TS_ASSERT_RECOVER(m_shape, return );
    if (m_wholeShape) {
        RestoreTransforms();
        return;
    }
    if (m_mode == kModeOffset) {
        Apply(true);
        m_offset = -m_offset;
        return;
    }
    if (m_shape->GetElementType() == ToCode(ElementTypeCode::GraphicOverlay)) {
        return;
    }
    ExchangePositions(m_straightPoints, m_straightBackup);
    ExchangePositions(m_curvePoints, m_curveBackup);
    const std::vector<std::shared_ptr<Shape2D>> shapes = ShapePointLineLinkSet(m_shape);
    ShapePointLineClearMoveMarks(shapes);
    RefreshShapes();
}

void ShapePointLine::RestoreTransforms()
{
    TS_ASSERT_RECOVER(m_shape, return );
    std::map<std::shared_ptr<Shape2D>, Mat3> present = CollectLinkedMatrices();
    // A pattern moved as a whole in the plain mode takes back its own matrix
    // only; otherwise the kept matrices go back on every linked shape.
    const bool linked =
        !(m_wholeShape && m_shape->GetElementType() == ToCode(ElementTypeCode::Pattern) && m_mode == 0);
    for (const auto& [shape, matrix] : m_linkedMatrices) {
        if (!shape || (!linked && shape != m_shape)) {
            continue;
        }
        shape->SetLocalMatrix(matrix);
        shape->UpdateGlobalMatrix();
    }
    m_linkedMatrices = std::move(present);
    RefreshShapes();
}

void ShapePointLine::Apply(bool negate)
{
    TS_ASSERT_RECOVER(m_shape, return );
    if (m_mode == kModeOffset) {
        m_shape->MoveGlobal(negate ? -m_offset : m_offset);
        return;
    }
    RefreshShapes();
}

} // namespace Tessaro
