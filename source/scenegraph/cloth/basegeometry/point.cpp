#include "scenegraph/cloth/basegeometry/point.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/property/elementtypecode.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "scenegraph/value/tsvariantarray.h"
#include "utility/cstreamscanner.h"
#include "utility/tsassert.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace Tessaro {
namespace {

// File versions of the older point forms.
constexpr std::uint32_t kPointLastTextVersion = 49;
constexpr std::uint32_t kPointFirstSizedVersion = 91;

// Bytes of one stored size position.
constexpr std::uint64_t kPointSizePositionBytes = 8;

bool PointHasNaN(const Vec2& p)
{
    return std::isnan(p.x) || std::isnan(p.y);
}

QString PointXmlNumber(float value)
{
    return QString::number(static_cast<double>(value), 'g', 6);
}

// The linear part of a matrix applied to a vector.
Vec2 PointLinearPart(const Mat3& m, const Vec2& v)
{
    return Vec2(m[0] * v.x + m[3] * v.y, m[1] * v.x + m[4] * v.y);
}

// The reflection of w in the line through linePoint along direction.
Vec2 PointReflectInLine(const Vec2& w, const Vec2& linePoint, const Vec2& direction)
{
    const Vec2 h = ProjectPointOnLine2D(linePoint, direction, w);
    return h * 2.0f - w;
}

} // namespace

Point::Point()
{
    enElementType = ToCode(ElementTypeCode::Point2D);
    Reset();
}

Point::~Point() = default;

QStringList Point::GetPointTypeNames()
{
    return {QCoreApplication::translate("Point", "Segment Point"), QCoreApplication::translate("Point", "Curve Point")};
}

void Point::Reset()
{
    TsData::Deselect();
    ClearSelecting();
    iPointType = 0;
    arrSizeSpecificPosition.clear();
    measure2D.Reset();
    bHandleShared = false;
    bHandleBinded = false;
    bLockState = false;
    bGradingMark = false;
    markStack.push_back(false);
    uiMeshAnchorSegment = 0;
    v3MeshAnchorWeights = Vec3();
}

void Point::InitializePosition(const Vec2& position, bool selected)
{
    InitializePosition(position, selected, std::vector<Vec2>());
}

void Point::Initialize(const Vec2& position, bool selected, std::int32_t kind)
{
    InitializePosition(position, selected);
    iPointType = kind;
}

void Point::Initialize(const Vec2& position, bool selected, std::int32_t kind, bool handleShared)
{
    Initialize(position, selected, kind);
    bHandleShared = handleShared;
}

void Point::Initialize(const Vec2& position, bool selected, std::int32_t kind, const std::vector<Vec2>& sizePositions)
{
    InitializePosition(position, selected, sizePositions);
    iPointType = kind;
}

void Point::Initialize(
    const Vec2& position, bool selected, std::int32_t kind, bool handleShared, const std::vector<Vec2>& sizePositions)
{
    Initialize(position, selected, kind, sizePositions);
    bHandleShared = handleShared;
}

void Point::InitializePosition(const Vec2& position, bool selected, const std::vector<Vec2>& sizePositions)
{
    Reset();
    if (selected) {
        TsData::Select();
    } else {
        TsData::Deselect();
    }
    v2Position = position;
    arrSizeSpecificPosition = sizePositions;
    if (arrSizeSpecificPosition.empty()) {
        arrSizeSpecificPosition.push_back(position);
    }
}

void Point::CopyFrom(const std::shared_ptr<Point>& source, bool withParent)
{
    if (!source) {
        return;
    }
    Element::CopyFrom(source);
    v2Position = source->v2Position;
    iPointType = source->iPointType;
    if (source.get() != this) {
        arrSizeSpecificPosition = source->arrSizeSpecificPosition;
    }
    uiSelfIndex = source->uiSelfIndex;
    iReserved = source->iReserved;
    edgeIndices = source->edgeIndices;
    bHandleShared = source->bHandleShared;
    bHandleBinded = source->bHandleBinded;
    bLockState = source->bLockState;
    if (withParent) {
        SetParent(source->GetParentShape());
    }
}

void Point::Assign(const std::shared_ptr<Point>& source)
{
    Reset();
    CopyFrom(source, false);
}

void Point::AssignWithType(const std::shared_ptr<Point>& source, std::int32_t kind)
{
    Assign(source);
    iPointType = kind;
}

void Point::CopySizeSpecificPositions(const std::shared_ptr<Point>& source)
{
    if (source && source.get() != this) {
        arrSizeSpecificPosition = source->arrSizeSpecificPosition;
    }
}

void Point::SetMeshAnchor(std::uint32_t segment, const Vec3& weights)
{
    uiMeshAnchorSegment = segment;
    v3MeshAnchorWeights = weights;
}

void Point::SetTopMark(bool mark)
{
    if (markStack.empty()) {
        markStack.push_back(mark);
    } else {
        markStack.back() = mark;
    }
}

void Point::SetParent(const std::shared_ptr<Shape2D>& shape)
{
    parentShape = shape;
}

std::shared_ptr<Point> Point::GetSharedPoint()
{
    return LockSharedFromThis<Point>(this);
}

void Point::CollectLinkedPoints(std::vector<std::shared_ptr<Point>>& points)
{
    points.clear();
    const std::shared_ptr<Point> self = GetSharedPoint();
    if (!self) {
        return;
    }
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, points);
}

void Point::CollectLinkedPointsPerSide(
    std::vector<std::shared_ptr<Point>>& sameSide, std::vector<std::shared_ptr<Point>>& otherSide)
{
    sameSide.clear();
    otherSide.clear();
    const std::shared_ptr<Point> self = GetSharedPoint();
    if (!self) {
        return;
    }
    UtilityForLinkedPrimitive::CollectLinkedPrimitivesPerSide(self, sameSide, otherSide);
}

void Point::SetHandleShared(bool shared)
{
    std::vector<std::shared_ptr<Point>> points;
    CollectLinkedPoints(points);
    bHandleShared = shared;
    for (const std::shared_ptr<Point>& point : points) {
        point->bHandleShared = shared;
    }
}

void Point::SetHandleBinded(bool binded)
{
    std::vector<std::shared_ptr<Point>> points;
    CollectLinkedPoints(points);
    bHandleBinded = binded;
    for (const std::shared_ptr<Point>& point : points) {
        point->bHandleBinded = binded;
    }
}

Mat3 Point::GetParentGlobalMatrix() const
{
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    return shape ? shape->GetGlobalMatrix() : Mat3::Identity();
}

Mat3 Point::GetParentGlobalInverseMatrix() const
{
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    return shape ? shape->GetGlobalInverseMatrix() : Mat3::Identity();
}

bool Point::IsParentPatternHalfSymmetric() const
{
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    if (!shape) {
        return false;
    }
    // A pattern is its own parent pattern.
    std::shared_ptr<Pattern> pattern = std::dynamic_pointer_cast<Pattern>(shape);
    if (!pattern) {
        pattern = shape->GetParentPattern();
    }
    return pattern && pattern->IsHalfSymmetry();
}

bool Point::IsUnlinkedCorner() const
{
    if (iPointType != 0) {
        return false;
    }
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    return shape && shape->IsHalfSymmetry() && !GetSymmetricPartner();
}

void Point::MoveTo(const Vec2& position)
{
    Vec2 delta = position - v2Position;
    if (IsUnlinkedCorner()) {
        v2Position.y = position.y;
        delta.x = 0.0f;
    } else {
        v2Position = position;
    }
    for (Vec2& sizePosition : arrSizeSpecificPosition) {
        sizePosition += delta;
    }
}

void Point::Translate(const Vec2& delta)
{
    Vec2 step = delta;
    if (IsUnlinkedCorner()) {
        step.x = 0.0f;
    }
    v2Position += step;
    for (Vec2& sizePosition : arrSizeSpecificPosition) {
        sizePosition += step;
    }
}

void Point::SetPosition(const Vec2& position, bool withLinked)
{
    if (!withLinked) {
        MoveTo(position);
        return;
    }
    std::vector<std::shared_ptr<Point>> sameSide;
    std::vector<std::shared_ptr<Point>> otherSide;
    CollectLinkedPointsPerSide(sameSide, otherSide);
    if (sameSide.empty()) {
        // Not owned by a shared pointer: no links to follow.
        MoveTo(position);
        return;
    }
    for (const std::shared_ptr<Point>& point : sameSide) {
        point->MoveTo(position);
    }
    // Separate symmetric patterns carry the mirror in their own transforms.
    const Vec2 otherPosition = IsParentPatternHalfSymmetric() ? Symmetry::GetSymmetricPosition(position) : position;
    for (const std::shared_ptr<Point>& point : otherSide) {
        point->MoveTo(otherPosition);
    }
}

void Point::TranslateLinked(const Vec2& delta)
{
    if (bGradingMark || !IsEditable()) {
        return;
    }
    std::vector<std::shared_ptr<Point>> sameSide;
    std::vector<std::shared_ptr<Point>> otherSide;
    CollectLinkedPointsPerSide(sameSide, otherSide);
    if (sameSide.empty()) {
        Translate(delta);
        return;
    }
    for (const std::shared_ptr<Point>& point : sameSide) {
        point->Translate(delta);
        if (point.get() != this) {
            point->bGradingMark = true;
        }
    }
    const bool mirrored = IsParentPatternHalfSymmetric();
    for (const std::shared_ptr<Point>& point : otherSide) {
        if (mirrored) {
            Vec2 step(-delta.x, delta.y);
            if (point->IsUnlinkedCorner()) {
                step.x = 0.0f;
            }
            point->v2Position += step;
            for (Vec2& sizePosition : point->arrSizeSpecificPosition) {
                sizePosition += step;
            }
        } else {
            point->Translate(delta);
        }
        point->bGradingMark = true;
    }
}

void Point::CopyMirroredFrom(const std::shared_ptr<Point>& source)
{
    if (!source) {
        return;
    }
    const bool mirror = source->GetSymmetryStatus() != GetSymmetryStatus() || IsParentPatternHalfSymmetric();
    // A copy first: the source may be this point.
    const Vec2 position = source->v2Position;
    const std::vector<Vec2> sizePositions = source->arrSizeSpecificPosition;
    v2Position = position;
    arrSizeSpecificPosition = sizePositions;
    if (mirror) {
        v2Position.x = -v2Position.x;
        for (Vec2& sizePosition : arrSizeSpecificPosition) {
            sizePosition.x = -sizePosition.x;
        }
    }
}

void Point::SetPositionsFrom(const std::shared_ptr<Point>& source, bool withLinked)
{
    if (!withLinked) {
        CopyMirroredFrom(source);
        return;
    }
    std::vector<std::shared_ptr<Point>> points;
    CollectLinkedPoints(points);
    if (points.empty()) {
        CopyMirroredFrom(source);
        return;
    }
    for (const std::shared_ptr<Point>& point : points) {
        point->CopyMirroredFrom(source);
    }
}

void Point::TransformPositions(const Mat3& matrix)
{
    v2Position = matrix.TransformPoint(v2Position);
    for (Vec2& sizePosition : arrSizeSpecificPosition) {
        sizePosition = matrix.TransformPoint(sizePosition);
    }
}

void Point::MirrorPosition(const Mat3& toFrame, const Mat3& fromFrame)
{
    v2Position = fromFrame.TransformPoint(Symmetry::GetSymmetricPosition(toFrame.TransformPoint(v2Position)));
}

Vec2 Point::GetSizeSpecificPosition(std::size_t index) const
{
    if (arrSizeSpecificPosition.size() < 2) {
        return v2Position;
    }
    if (index < arrSizeSpecificPosition.size()) {
        return arrSizeSpecificPosition[index];
    }
    return arrSizeSpecificPosition.back();
}

void Point::ApplySizePosition(std::size_t index)
{
    if (index < arrSizeSpecificPosition.size()) {
        v2Position = arrSizeSpecificPosition[index];
    } else if (arrSizeSpecificPosition.empty()) {
        arrSizeSpecificPosition.push_back(v2Position);
    } else {
        v2Position = arrSizeSpecificPosition.back();
    }
}

void Point::GetMeasureGeometry(std::vector<Measure2DLabel>& labels, std::vector<std::vector<Vec2>>& segments) const
{
    measure2D.CollectLines(segments);
    measure2D.CollectLabels(labels);
}

void Point::Save(TsMap& map)
{
    Element::Save(map);
    map.Set("v2Position", TsVariant(v2Position));
    TsVariantArray sizePositions;
    sizePositions.Reserve(arrSizeSpecificPosition.size());
    for (const Vec2& sizePosition : arrSizeSpecificPosition) {
        sizePositions.Append(TsVariant(sizePosition));
    }
    map.Set("arrSizeSpecificPosition", TsVariant(sizePositions));
    TsMap measure;
    measure2D.Save(measure);
    map.Set("measure2D", TsVariant(measure));
    map.Set("bHandleShared", TsVariant(bHandleShared));
    map.Set("bLockState", TsVariant(bLockState));
    // Kept for the readers of older versions, which expect it.
    map.Set("v2LocalConstrainedDirection", TsVariant(Vec2(0.0f, 1.0f)));
}

void Point::Load(const TsMap& map)
{
    Load(map, 0, nullptr);
}

void Point::Load(const TsMap& map, std::uint32_t /*version*/, const std::shared_ptr<Pattern>& /*owner*/)
{
    Reset();
    Element::Load(map);
    map.GetVec2("v2Position", v2Position);
    TsVariantArray sizePositions;
    if (map.GetArray("arrSizeSpecificPosition", sizePositions)) {
        arrSizeSpecificPosition.clear();
        arrSizeSpecificPosition.reserve(sizePositions.Count());
        for (const TsVariant& value : sizePositions) {
            // An element of another kind is skipped.
            Vec2 sizePosition;
            if (value.toVec2(sizePosition)) {
                arrSizeSpecificPosition.push_back(sizePosition);
            }
        }
    }
    TsMap measure;
    if (map.GetMap("measure2D", measure)) {
        measure2D.Load(measure);
    }
    bool handleShared = false;
    map.GetBool("bHandleShared", handleShared);
    SetHandleShared(handleShared);
    NormaliseSizePositions();
    bool locked = false;
    map.GetBool("bLockState", locked);
    bLockState = locked;
}

void Point::LoadPosition(const TsMap& map)
{
    map.GetVec2("v2Position", v2Position);
}

void Point::NormaliseSizePositions()
{
    if (arrSizeSpecificPosition.empty()) {
        arrSizeSpecificPosition.push_back(v2Position);
    } else if (arrSizeSpecificPosition.size() == 1) {
        arrSizeSpecificPosition.front() = v2Position;
    }
    for (Vec2& sizePosition : arrSizeSpecificPosition) {
        if (PointHasNaN(sizePosition)) {
            sizePosition = v2Position;
        }
    }
}

bool Point::SaveBinary(std::FILE* file) const
{
    using namespace LegacyStream;
    if (!file) {
        return false;
    }
    bool ok = WriteF32(file, v2Position.x) && WriteF32(file, v2Position.y)
        && WriteU32(file, static_cast<std::uint32_t>(arrSizeSpecificPosition.size()));
    for (const Vec2& sizePosition : arrSizeSpecificPosition) {
        ok = ok && WriteF32(file, sizePosition.x) && WriteF32(file, sizePosition.y);
    }
    return ok;
}

bool Point::LoadBinary(std::FILE* file, std::uint32_t version, const std::shared_ptr<Pattern>& /*owner*/)
{
    using namespace LegacyStream;
    Reset();
    bool ok = file != nullptr;
    if (ok && version <= kPointLastTextVersion) {
        CStreamScanner scanner(file);
        float x = v2Position.x;
        float y = v2Position.y;
        ok = scanner.ReadFloat(x) && scanner.ReadFloat(y);
        if (ok) {
            v2Position = Vec2(x, y);
            scanner.Expect(" ");
        }
    } else if (ok) {
        Vec2 position = v2Position;
        ok = ReadF32(file, position.x) && ReadF32(file, position.y);
        if (ok) {
            v2Position = position;
        }
        if (ok && version >= kPointFirstSizedVersion) {
            // A count that the bytes left cannot hold is damage.
            std::uint32_t count = 0;
            ok = ReadCount(file, count, kPointSizePositionBytes);
            if (ok) {
                arrSizeSpecificPosition.clear();
                arrSizeSpecificPosition.reserve(count);
                for (std::uint32_t i = 0; ok && i < count; ++i) {
                    Vec2 sizePosition;
                    ok = ReadF32(file, sizePosition.x) && ReadF32(file, sizePosition.y);
                    if (ok) {
                        arrSizeSpecificPosition.push_back(sizePosition);
                    }
                }
            }
        }
    }
    NormaliseSizePositions();
    return ok;
}

void Point::WriteXml(QXmlStreamWriter& writer, const Mat3& matrix, bool transformed) const
{
    const Vec2 position = transformed ? matrix.TransformPoint(v2Position) : v2Position;
    writer.writeStartElement(QStringLiteral("Point"));
    writer.writeAttribute(QStringLiteral("X"), PointXmlNumber(position.x));
    writer.writeAttribute(QStringLiteral("Y"), PointXmlNumber(position.y));
    writer.writeAttribute(QStringLiteral("bLockState"), bLockState ? QStringLiteral("true") : QStringLiteral("false"));
    for (std::size_t i = 0; i < arrSizeSpecificPosition.size(); ++i) {
        const Vec2 sizePosition
            = transformed ? matrix.TransformPoint(arrSizeSpecificPosition[i]) : arrSizeSpecificPosition[i];
        writer.writeStartElement(QStringLiteral("GradingPoint"));
        writer.writeAttribute(QStringLiteral("GradingSizeIndex"), QString::number(static_cast<qulonglong>(i)));
        writer.writeAttribute(QStringLiteral("X"), PointXmlNumber(sizePosition.x));
        writer.writeAttribute(QStringLiteral("Y"), PointXmlNumber(sizePosition.y));
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

void Point::UpdateMeshPlacement(const Mat3& /*matrix*/) { }

void Point::UpdateFromMeshPlacement(const Mat3& /*matrix*/) { }

bool Point::IsOnMesh() const
{
    return false;
}

std::shared_ptr<Pattern> Point::GetMeshPattern() const
{
    return {};
}

Vec2 Point::GetGlobalPosition2D() const
{
    return GetParentGlobalMatrix().TransformPoint(v2Position);
}

Vec3 Point::GetMeshPosition3D() const
{
    return Vec3();
}

void Point::EmitVertex2D() const { }

void Point::EmitVertex3D() const { }

void Point::CollectSelectedElements(std::vector<SelectedElement>& /*selected*/) { }

bool Point::TryGetSizeSpecificPosition(std::size_t index, Vec2& out) const
{
    if (index >= arrSizeSpecificPosition.size()) {
        return false;
    }
    out = arrSizeSpecificPosition[index];
    return true;
}

void Point::InsertSizePosition(std::size_t index)
{
    if (arrSizeSpecificPosition.empty() || index > arrSizeSpecificPosition.size()) {
        arrSizeSpecificPosition.push_back(v2Position);
        return;
    }
    arrSizeSpecificPosition.insert(arrSizeSpecificPosition.begin() + static_cast<std::ptrdiff_t>(index), v2Position);
}

void Point::RemoveSizePosition(std::size_t index)
{
    if (index < arrSizeSpecificPosition.size()) {
        arrSizeSpecificPosition.erase(arrSizeSpecificPosition.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void Point::SetSizePositionCount(std::size_t count)
{
    if (arrSizeSpecificPosition.size() != count) {
        arrSizeSpecificPosition.assign(count, v2Position);
    }
}

void Point::ResetSizePositions(std::size_t count, std::size_t index, const Vec2& position)
{
    arrSizeSpecificPosition.assign(count, Vec2());
    if (index < count) {
        arrSizeSpecificPosition[index] = position;
    }
}

void Point::SetSizePosition(std::size_t index, const Vec2& position)
{
    if (index < arrSizeSpecificPosition.size()) {
        arrSizeSpecificPosition[index] = position;
    }
}

void Point::SetSizePositionUnlessMarked(std::size_t index, const Vec2& position)
{
    if (!bGradingMark) {
        SetSizePosition(index, position);
    }
}

void Point::SetSizePositionRelative(std::size_t index, std::size_t source, const Vec2& offset)
{
    if (index < arrSizeSpecificPosition.size() && source < arrSizeSpecificPosition.size()) {
        arrSizeSpecificPosition[index] = arrSizeSpecificPosition[source] + offset;
    }
}

bool Point::DiffersAcrossSizes(const Mat3& matrix, std::size_t index) const
{
    if (index >= arrSizeSpecificPosition.size()) {
        return false;
    }
    const Vec2 reference = matrix.TransformPoint(arrSizeSpecificPosition[index]);
    for (std::size_t i = 0; i < arrSizeSpecificPosition.size(); ++i) {
        if (i != index && (matrix.TransformPoint(arrSizeSpecificPosition[i]) - reference).Length() > 0.09999f) {
            return true;
        }
    }
    return false;
}

Vec2 Point::GetMirroredSizePosition(
    std::size_t index, const Vec2& linePoint, const Vec2& direction, const Mat3& matrix) const
{
    if (index >= arrSizeSpecificPosition.size()) {
        return Vec2();
    }
    return PointReflectInLine(matrix.TransformPoint(arrSizeSpecificPosition[index]), linePoint, direction);
}

void Point::GetRelativePositions(const Vec2& origin, const std::vector<Vec2>& positions, std::vector<Vec2>& out)
{
    for (const Vec2& position : positions) {
        out.push_back(position - origin);
    }
}

void Point::SetGradingPositionExceptInstance(std::size_t base, const std::vector<GradingOffset>& offsets,
    const Mat3& matrix, float scale, bool relative, bool mirror)
{
    if (bGradingMark) {
        return;
    }
    if (!GetParentShape()) {
        tsAssertFormat(false, __FILE__, __LINE__, "the parent of point should be exist in %s",
            "Tessaro::Point::SetGradingPositionExceptInstance");
        return;
    }
    const std::size_t count = arrSizeSpecificPosition.size();
    const bool unlinkedCorner = IsUnlinkedCorner();
    const bool scaled = !(scale >= 1.0f - 1e-5f && scale <= 1.0f + 1e-5f);
    for (const GradingOffset& offset : offsets) {
        if (offset.iSizeIndex < 0) {
            continue;
        }
        const std::size_t size = static_cast<std::size_t>(offset.iSizeIndex);
        if (size >= count || base >= count || size == base) {
            continue;
        }
        Vec2 step = PointLinearPart(matrix, offset.v2Offset);
        if (mirror) {
            step.x = -step.x;
        }
        if (unlinkedCorner) {
            step.x = 0.0f;
        }
        if (scaled) {
            step *= scale;
        }
        if (relative) {
            arrSizeSpecificPosition[size] = arrSizeSpecificPosition[base] + step;
        } else {
            arrSizeSpecificPosition[size] += step;
        }
    }
    bGradingMark = true;
}

void Point::SetGradingPosition(
    std::size_t base, const std::vector<GradingOffset>& offsets, const Mat3& matrix, float scale, bool relative)
{
    if (offsets.empty() && base >= arrSizeSpecificPosition.size()) {
        return;
    }
    std::vector<std::shared_ptr<Point>> sameSide;
    std::vector<std::shared_ptr<Point>> otherSide;
    CollectLinkedPointsPerSide(sameSide, otherSide);
    if (sameSide.empty()) {
        SetGradingPositionExceptInstance(base, offsets, matrix, scale, relative, false);
        return;
    }
    for (const std::shared_ptr<Point>& point : sameSide) {
        point->SetGradingPositionExceptInstance(base, offsets, matrix, scale, relative, false);
    }
    const bool mirror = IsParentPatternHalfSymmetric();
    for (const std::shared_ptr<Point>& point : otherSide) {
        point->SetGradingPositionExceptInstance(base, offsets, matrix, scale, relative, mirror);
    }
}

void Point::InterpolateSizePositions(
    const std::shared_ptr<Point>& a, const std::shared_ptr<Point>& b, const std::shared_ptr<Point>& c)
{
    if (!a || !b || !c) {
        return;
    }
    const std::size_t countA = a->arrSizeSpecificPosition.size();
    const std::size_t countB = b->arrSizeSpecificPosition.size();
    const std::size_t countC = c->arrSizeSpecificPosition.size();
    if ((countA < 2 && countB < 2) || countC == countA || countC == countB) {
        return;
    }
    float t = 0.0f;
    ClosestPointOnSegment2D(a->v2Position, b->v2Position, c->v2Position, t);
    const auto sizePositionOf = [](const Point& point, std::size_t i) {
        if (point.arrSizeSpecificPosition.empty()) {
            return point.v2Position;
        }
        return i < point.arrSizeSpecificPosition.size() ? point.arrSizeSpecificPosition[i]
                                                        : point.arrSizeSpecificPosition.back();
    };
    const std::size_t count = std::max(countA, countB);
    std::vector<Vec2> positions;
    positions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 ai = sizePositionOf(*a, i);
        const Vec2 bi = sizePositionOf(*b, i);
        const Vec2 growthA = ai - a->v2Position;
        const Vec2 growthB = bi - b->v2Position;
        if (growthA.Length() <= 0.1f && growthB.Length() <= 0.1f) {
            positions.push_back(c->v2Position);
        } else {
            positions.push_back(c->v2Position + growthA * (1.0f - t) + growthB * t);
        }
    }
    c->arrSizeSpecificPosition = std::move(positions);
}

std::shared_ptr<Point> Point::CreateMirroredPoint(const std::shared_ptr<Shape2D>& shape,
    const std::shared_ptr<Point>& point, const Vec2& direction, const Vec2& linePoint, std::int32_t kind, bool selected)
{
    if (!point) {
        return {};
    }
    const Mat3 global = shape ? shape->GetGlobalMatrix() : Mat3::Identity();
    const Mat3 inverse = shape ? shape->GetGlobalInverseMatrix() : Mat3::Identity();
    const auto reflect = [&](const Vec2& p) {
        return inverse.TransformPoint(PointReflectInLine(global.TransformPoint(p), linePoint, direction));
    };
    std::vector<Vec2> sizePositions;
    sizePositions.reserve(point->arrSizeSpecificPosition.size());
    for (const Vec2& sizePosition : point->arrSizeSpecificPosition) {
        sizePositions.push_back(reflect(sizePosition));
    }
    std::shared_ptr<Point> mirrored = MakeSharedObject<Point>();
    mirrored->Initialize(reflect(point->v2Position), selected, kind, sizePositions);
    mirrored->SetHandleShared(point->bHandleShared);
    return mirrored;
}

} // namespace Tessaro
