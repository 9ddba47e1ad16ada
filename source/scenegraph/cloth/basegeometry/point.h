#pragma once

#include "scenegraph/cloth/clothitems/measure/measure2d.h"
#include "scenegraph/cloth/symmetry/instance.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/sceneobject/element.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class QXmlStreamWriter;

namespace Tessaro {

class Pattern;
class Shape2D;
class TsMap;

// One size's offset of a grading move.
struct GradingOffset
{
    std::int32_t iSizeIndex = 0;
    Vec2 v2Offset;
};

// A vertex of a 2D shape: an outline corner, a control point of a curved
// line or a free point. It keeps one position per grading size beside its
// current position.
//
// Points are linked to their instance copies, which follow every edit
// unchanged, and to one symmetric partner, which follows edits mirrored
// (x negated in the pattern's frame) when both lie in one half-symmetric
// pattern. The linked set of a point is its instance ring followed by its
// partner's ring (UtilityForLinkedPrimitive); the "Linked" operations apply
// an edit to the whole set, each member once.
class Point : public Symmetry, public Instance, public Element
{
public:
    Point();
    ~Point() override;

    // Kind names shown to the user: "Segment Point", "Curve Point".
    static QStringList GetPointTypeNames();

    // Creation and reset.

    // Deselects, clears the selecting flag, kind 0, no size positions, the
    // measure and the four flags cleared, a new top mark, the mesh anchor
    // zeroed. Position, self index, edge indices, parent and links stay.
    void Reset();
    // Reset, selection, position, and the position as the only size position.
    void InitializePosition(const Vec2& position, bool selected);
    void Initialize(const Vec2& position, bool selected, std::int32_t kind);
    void Initialize(const Vec2& position, bool selected, std::int32_t kind, bool handleShared);
    // The given size positions; only when there are none, the position.
    void Initialize(const Vec2& position, bool selected, std::int32_t kind, const std::vector<Vec2>& sizePositions);
    void Initialize(const Vec2& position, bool selected, std::int32_t kind, bool handleShared,
        const std::vector<Vec2>& sizePositions);
    void InitializePosition(const Vec2& position, bool selected, const std::vector<Vec2>& sizePositions);

    // Element data, position, kind, size positions, self index, edge indices
    // and flags; with withParent the parent too. Links and the measure are
    // not copied.
    void CopyFrom(const std::shared_ptr<Point>& source, bool withParent);
    // Reset, then CopyFrom without the parent.
    void Assign(const std::shared_ptr<Point>& source);
    void AssignWithType(const std::shared_ptr<Point>& source, std::int32_t kind);
    void CopySizeSpecificPositions(const std::shared_ptr<Point>& source);

    // Accessors.
    Vec2& GetLocalPosition() { return v2Position; }
    const Vec2& GetLocalPosition() const { return v2Position; }
    // 0 straight corner, 2 interpolating curve point, 3 Bezier handle, 4 arc
    // control point.
    std::int32_t GetPointType() const { return iPointType; }
    void SetPointType(std::int32_t type) { iPointType = type; }
    std::int32_t GetSelfIndex() const { return uiSelfIndex; }
    void SetSelfIndex(std::int32_t index) { uiSelfIndex = index; }
    bool IsHandleShared() const { return bHandleShared; }
    void SetHandleSharedFlag(bool shared) { bHandleShared = shared; }
    bool IsHandleBinded() const { return bHandleBinded; }
    void SetHandleBindedFlag(bool binded) { bHandleBinded = binded; }
    bool IsLocked() const { return bLockState; }
    void SetLocked(bool locked) { bLockState = locked; }
    bool IsGradingMarked() const { return bGradingMark; }
    void SetGradingMark() { bGradingMark = true; }
    void ClearGradingMark() { bGradingMark = false; }
    std::vector<std::int32_t>& GetEdgeIndices() { return edgeIndices; }
    bool HasMultipleEdgeIndices() const { return edgeIndices.size() >= 2; }
    std::int32_t GetReserved() const { return iReserved; }
    void SetReserved(std::int32_t value) { iReserved = value; }
    // The mesh anchor of the outline's mesh points: a segment index and
    // three weights.
    std::uint32_t GetMeshAnchorSegment() const { return uiMeshAnchorSegment; }
    const Vec3& GetMeshAnchorWeights() const { return v3MeshAnchorWeights; }
    void SetMeshAnchor(std::uint32_t segment, const Vec3& weights);
    const std::vector<Vec2>& GetSizeSpecificPositions() const { return arrSizeSpecificPosition; }
    Measure2D& GetMeasure2D() { return measure2D; }
    const Measure2D& GetMeasure2D() const { return measure2D; }
    // The top entry of the mark stack; SetTopMark and ClearTopMark change it.
    bool GetTopMark() const { return !markStack.empty() && markStack.back(); }
    void SetTopMark(bool mark);
    std::size_t GetMarkDepth() const { return markStack.size(); }

    // The shape that holds the point; empty when it is gone.
    std::shared_ptr<Shape2D> GetParentShape() const { return parentShape.lock(); }
    virtual void SetParent(const std::shared_ptr<Shape2D>& shape);
    // The owning shared pointer; empty (with a debug log line) when none.
    std::shared_ptr<Point> GetSharedPoint();

    // Sets the flag on every point of the linked set, this one included.
    void SetHandleShared(bool shared);
    void SetHandleBinded(bool binded);

    // Parent frame. Without a parent the matrices are the identity and both
    // tests are false.
    Mat3 GetParentGlobalMatrix() const;
    Mat3 GetParentGlobalInverseMatrix() const;
    // The pattern that holds the parent shape (the parent itself when it is
    // a pattern) is half-symmetric.
    bool IsParentPatternHalfSymmetric() const;
    // A corner on the fold axis: kind 0, a half-symmetric parent, and no
    // symmetric partner of its own. It moves along the axis only.
    bool IsUnlinkedCorner() const;

    // Positions.

    // Moves to the position; with withLinked the linked set follows: the
    // same side to the position, the other side to the mirrored position in
    // a half-symmetric pattern (else to the position itself).
    void SetPosition(const Vec2& position, bool withLinked);
    // Moves this point alone; its size positions shift by the same amount.
    // A fold-axis corner keeps its x.
    void MoveTo(const Vec2& position);
    // Moves this point alone by delta (x 0 for a fold-axis corner).
    void Translate(const Vec2& delta);
    // Moves the linked set by delta, each member once, the other side
    // mirrored in a half-symmetric pattern. The moved partners get the
    // grading mark so that a later call for one of them in the same batch
    // does nothing; the caller clears the marks between batches.
    void TranslateLinked(const Vec2& delta);
    // Takes the source's position and size positions, x negated when the two
    // lie on different sides or this point's pattern is half-symmetric.
    void CopyMirroredFrom(const std::shared_ptr<Point>& source);
    // CopyMirroredFrom on this point, or on every point of the linked set.
    void SetPositionsFrom(const std::shared_ptr<Point>& source, bool withLinked);
    // The position and every size position mapped by the matrix.
    void TransformPositions(const Mat3& matrix);
    using Element::Transform;
    void Transform(const Mat3& matrix) { TransformPositions(matrix); }
    // position = fromFrame · mirror(toFrame · position).
    void MirrorPosition(const Mat3& toFrame, const Mat3& fromFrame);

    // The position of a grading size: the current position for an ungraded
    // point (fewer than two size positions), the entry when it exists, else
    // the last entry.
    Vec2 GetSizeSpecificPosition(std::size_t index) const;
    // The position becomes the size's entry (the last one past the end); a
    // point without entries gets its position as the first.
    void ApplySizePosition(std::size_t index);

    // Measures.
    // The measure's drawn segments, then its labels.
    void GetMeasureGeometry(std::vector<Measure2DLabel>& labels, std::vector<std::vector<Vec2>>& segments) const;

    // Records.
    void Save(TsMap& map) override;
    // The point record, as Load(map, 0, none).
    void Load(const TsMap& map) override;
    // Reads the point record; version and owner serve the chalk point.
    virtual void Load(const TsMap& map, std::uint32_t version, const std::shared_ptr<Pattern>& owner);
    // Only "v2Position", when present.
    void LoadPosition(const TsMap& map);
    // The older binary form: x, y, size-position count, the pairs.
    virtual bool SaveBinary(std::FILE* file) const;
    // Reads the older form of a file version: text "%f %f " up to version
    // 49, x and y up to 90, then with the size positions. False on a short
    // or damaged record; what was read stands, normalised.
    virtual bool LoadBinary(std::FILE* file, std::uint32_t version, const std::shared_ptr<Pattern>& owner);
    // The "Point" element of the exchange XML, positions mapped by the
    // matrix when transformed is true.
    void WriteXml(QXmlStreamWriter& writer, const Mat3& matrix, bool transformed) const;

    // Mesh placement; plain points are not on a mesh. The chalk point
    // overrides these.
    virtual void UpdateMeshPlacement(const Mat3& matrix);
    virtual void UpdateFromMeshPlacement(const Mat3& matrix);
    virtual bool IsOnMesh() const;
    virtual std::shared_ptr<Pattern> GetMeshPattern() const;
    // The position under the parent's global matrix.
    virtual Vec2 GetGlobalPosition2D() const;
    virtual Vec3 GetMeshPosition3D() const;
    virtual void EmitVertex2D() const;
    virtual void EmitVertex3D() const;

    // Points are collected by their shapes, not on their own.
    void CollectSelectedElements(std::vector<SelectedElement>& selected) override;

    // Size positions (n = their count).
    bool TryGetSizeSpecificPosition(std::size_t index, Vec2& out) const;
    bool HasSizePosition(std::size_t index) const { return index < arrSizeSpecificPosition.size(); }
    bool HasSizePositions() const { return arrSizeSpecificPosition.size() >= 2; }
    std::size_t GetSizePositionCount() const { return arrSizeSpecificPosition.size(); }
    void AddSizePosition() { arrSizeSpecificPosition.push_back(v2Position); }
    // Inserts the position at index (appends past the end).
    void InsertSizePosition(std::size_t index);
    void RemoveSizePosition(std::size_t index);
    // count copies of the position, unless there are count entries already.
    void SetSizePositionCount(std::size_t count);
    // count zero entries, then entry index = position when index < count.
    void ResetSizePositions(std::size_t count, std::size_t index, const Vec2& position);
    void SetSizePositions(const std::vector<Vec2>& positions) { arrSizeSpecificPosition = positions; }
    void SetSizePosition(std::size_t index, const Vec2& position);
    void SetSizePositionUnlessMarked(std::size_t index, const Vec2& position);
    // entry index = entry source + offset when both exist.
    void SetSizePositionRelative(std::size_t index, std::size_t source, const Vec2& offset);
    // Some other entry, mapped by the matrix, lies farther than 0.09999 from
    // entry index mapped by the matrix.
    bool DiffersAcrossSizes(const Mat3& matrix, std::size_t index) const;
    // Entry index mapped by the matrix and reflected in the line; (0, 0)
    // past the end.
    Vec2 GetMirroredSizePosition(
        std::size_t index, const Vec2& linePoint, const Vec2& direction, const Mat3& matrix) const;
    static void GetRelativePositions(const Vec2& origin, const std::vector<Vec2>& positions, std::vector<Vec2>& out);

    // Grading moves. Each record moves one size by an offset (mapped by the
    // linear part of the matrix, scaled unless scale is 1 within 1e-5): with
    // relative, to the base size's position plus the offset, else by the
    // offset. The linked set follows, mirrored on the other side of a
    // half-symmetric pattern; the grading marks make every point move once
    // per batch.
    void SetGradingPosition(
        std::size_t base, const std::vector<GradingOffset>& offsets, const Mat3& matrix, float scale, bool relative);
    void SetGradingPosition(
        std::size_t base, const std::vector<GradingOffset>& offsets, const Mat3& matrix, bool relative)
    {
        SetGradingPosition(base, offsets, matrix, 1.0f, relative);
    }
    // The move on this point alone, x mirrored with mirror.
    void SetGradingPositionExceptInstance(std::size_t base, const std::vector<GradingOffset>& offsets,
        const Mat3& matrix, float scale, bool relative, bool mirror);

    // Gives c, inserted between a and b, size positions that follow theirs.
    static void InterpolateSizePositions(
        const std::shared_ptr<Point>& a, const std::shared_ptr<Point>& b, const std::shared_ptr<Point>& c);
    // A new point: the given one reflected, with its size positions, in the
    // line through linePoint along direction in the shape's global frame.
    static std::shared_ptr<Point> CreateMirroredPoint(const std::shared_ptr<Shape2D>& shape,
        const std::shared_ptr<Point>& point, const Vec2& direction, const Vec2& linePoint, std::int32_t kind,
        bool selected);

    // --- Handle state of shape creation and grading positions carried
    // through transforms (pointhandlecollapse.cpp).
    // A Bezier handle that sits on its segment point; not saved.
    bool IsHandleCollapsed() const { return bHandleCollapsed; }
    void SetHandleCollapsed(bool collapsed) { bHandleCollapsed = collapsed; }
    // count grading positions (the last one repeated when the point has
    // fewer), each mapped as a · (b · p + offset).
    std::vector<Vec2> GetTransformedGradingPositions(std::size_t count, const Mat3& a, const Mat3& b,
                                                     const Vec2& offset) const;

private:
    bool bHandleCollapsed = false;

    // The linked set split into this point's side (this point first) and the
    // other side.
    void CollectLinkedPointsPerSide(
        std::vector<std::shared_ptr<Point>>& sameSide, std::vector<std::shared_ptr<Point>>& otherSide);
    // The linked set, this point first.
    void CollectLinkedPoints(std::vector<std::shared_ptr<Point>>& points);
    // At least one size position, and a single one equal to the position;
    // NaN entries become the position.
    void NormaliseSizePositions();

protected:
    std::int32_t iPointType = 0;
    std::int32_t uiSelfIndex = 0;
    std::vector<Vec2> arrSizeSpecificPosition;
    std::vector<std::int32_t> edgeIndices;
    std::uint32_t uiMeshAnchorSegment = 0;
    Vec3 v3MeshAnchorWeights;
    std::int32_t iReserved = 0;
    Vec2 v2Position;
    bool bHandleShared = false;
    bool bHandleBinded = false;
    bool bLockState = false;
    bool bGradingMark = false;
    std::weak_ptr<Shape2D> parentShape;
    Measure2D measure2D;
    std::vector<bool> markStack;
};

} // namespace Tessaro
