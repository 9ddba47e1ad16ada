#pragma once

#include "scenegraph/geometry/vec3.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Tessaro {

class ClothController;
class Line;
class Pattern;
class Shape2D;
class ThickParametricLine;

// An ordered chain of thick parametric lines that acts as one path: a side of
// a seam-line pair group, or the path of a binding, a piping or a zipper tape.
// The members may lie on different shapes and patterns. The group parameter
// runs from 0 at the start of the first member to 1 at the end of the last, in
// proportion to the members' lengths along the pattern mesh; the length table
// holds the group parameter at each junction.
class ParametricLineGroup
{
public:
    using MemberVector = std::vector<std::shared_ptr<ThickParametricLine>>;

    // One piece of a split: the member (by its position among the members
    // that take part) and the local parameters it runs between.
    struct SplitPiece
    {
        std::size_t member = 0;
        float from = 0.0f;
        float to = 0.0f;
    };

    ParametricLineGroup();
    virtual ~ParametricLineGroup();

    // Whether the surface frame along the path follows the sewing partners of
    // the members; a zipper tape does not.
    virtual bool UsesSewingPartners() const { return true; }

    // Member by position; an index out of range is an internal error and
    // gives an empty pointer.
    std::shared_ptr<ThickParametricLine>& GetParametricLine(std::uint32_t index);
    const std::shared_ptr<ThickParametricLine>& GetParametricLine(std::uint32_t index) const;
    const MemberVector& GetLines() const { return listParamLine; }
    std::size_t GetLineCount() const { return listParamLine.size(); }
    const std::vector<float>& GetLengthTable() const { return arrLengthTable; }

    // Appends the line as a seam line (type 4) and rebuilds the length table;
    // an empty pointer is an internal error and is not added.
    void AddParametricLine(const std::shared_ptr<ThickParametricLine>& line);
    // Removes every entry holding the line, then rebuilds the length table.
    void DeleteParametricLine(const std::shared_ptr<ThickParametricLine>& line);
    // Drops the members and the length table.
    void Clear();
    // This group and other are the two sides of one sewing connection, member
    // i paired with member i. Removes every pair of which one member is
    // shorter than minLength. Neither length table is rebuilt.
    void DeleteShortLinePairs(ParametricLineGroup& other, float minLength);

    // The shape of the first member; empty for an empty group.
    std::shared_ptr<Shape2D> GetShape() const;
    // Inserts the pattern of every member that has one.
    void GetPatterns(std::set<std::shared_ptr<Pattern>>& patterns) const;
    float GetLength(bool temp) const;
    float GetMeshLength() const;

    // Member index at group parameter u; u is not clamped, and a u beyond the
    // table gives 0.
    std::uint32_t GetMemberIndexAt(float u) const;
    // Member index and its local parameter at u; false (index -1) when the
    // table has no member range reaching u.
    bool GetMemberAt(float u, std::int32_t& outIndex, float& outLocal) const;
    // Appends (shape, list parameter) at u; at a junction both the end of one
    // member and the start of the next.
    void GetShapeParamsAt(float u, std::vector<std::pair<std::shared_ptr<Shape2D>, float>>& out) const;
    // The point on the simulated mesh at u; (0, -100, 0) when there is none.
    Vec3 Get3DPositionAt(float u) const;

    // Whether the outline line lies within one of the members.
    bool HasLine(const std::shared_ptr<Line>& line) const;
    // Whether the path ends where it starts.
    bool IsClosedLoop() const;
    // Member-wise: same shape, start and end line, and the same ratios in
    // either order.
    bool IsSamePlacement(const ParametricLineGroup& other) const;
    // The same test, for two groups of exactly one member each.
    bool IsSameSinglePlacement(const ParametricLineGroup& other) const;
    // The first member of smallest length; end() for an empty group.
    MemberVector::iterator MinLengthLine();
    // Reverses the order of the members and each member's direction; the
    // length table is not rebuilt.
    void Reverse();

    // Fills out with new lines between break parameters: the given group
    // parameters and every junction. Breaks closer than 0.56 length units
    // merge unless keepShort is set. False when no member has a length, or a
    // piece would span two members; the pieces made so far stay in out.
    bool Split(const std::set<float>& params, bool keepShort, ParametricLineGroup& out) const;
    // Appends copies of the members for the replacement of oldPattern by
    // newPattern; members on other patterns are copied onto their own shapes.
    // False when no member lies on oldPattern or a shape has no counterpart;
    // what was appended stays.
    bool CopyLinesToPattern(const std::shared_ptr<Pattern>& oldPattern, const std::shared_ptr<Pattern>& newPattern,
        std::vector<std::shared_ptr<ThickParametricLine>>& out) const;

    // Rebuilds the length table from the members' mesh lengths.
    void UpdateLengthTable();

    // The table for members of the given lengths: n + 1 entries from exactly 0
    // to exactly 1. When the lengths add up to nothing, entry i is i / n.
    static std::vector<float> MakeLengthTable(const std::vector<float>& lengths);
    // The first member whose range in the table reaches u, or -1.
    static std::int32_t FindMemberInTable(const std::vector<float>& table, float u);
    // The split of members of the given lengths (those that take part) at the
    // group parameters: the pieces in order, false as Split answers it.
    static bool PlanSplit(
        const std::vector<float>& lengths, const std::set<float>& params, bool keepShort, std::vector<SplitPiece>& pieces);

    // --- The frame on the simulated surface (parametriclinegroupframe.cpp).

    // What the frame reads of the simulated patterns, by pattern index (the
    // position in the cloth controller's pattern list) and mesh vertex.
    class SurfaceSource
    {
    public:
        virtual ~SurfaceSource() = default;
        // The pattern's index; -1 for a pattern that is not simulated.
        virtual std::int32_t GetPatternIndex(const std::shared_ptr<Pattern>& pattern) const = 0;
        virtual Vec3 GetVertexPosition(std::int32_t pattern, std::int32_t vertex) const = 0;
        // The triangles around a vertex of the pattern's 3D mesh, in order.
        virtual std::vector<std::int32_t> GetTrianglesAround(std::int32_t pattern, std::int32_t vertex) const = 0;
        virtual Vec3 GetTriangleNormal(std::int32_t pattern, std::int32_t triangle) const = 0;
        // The corner of the triangle that is neither a nor b; -1 when none.
        virtual std::int32_t GetThirdVertex(
            std::int32_t pattern, std::int32_t triangle, std::int32_t a, std::int32_t b) const = 0;
        // The keys sewn together with the vertex, in key order; false when the
        // vertex is not sewn.
        virtual bool GetSewnKeys(std::int32_t pattern, std::int32_t vertex, std::set<std::pair<std::int32_t,
            std::int32_t>>& outKeys) const = 0;
        // Pipings and bindings lend no normals to the seams they sit on.
        virtual bool IsTrimPattern(std::int32_t pattern) const = 0;
    };
    // The offset direction at the mesh edge from vertex a to b of a pattern:
    // the mean normal of the two triangles inside the mesh; on a free edge the
    // in-plane direction away from its triangle, or, with useSewing on a sewn
    // edge, the mean normal of the triangles that meet there; (0, 0, 0) when
    // no triangle has the edge. tangent is the unit direction from a to b.
    static Vec3 ComputeSurfaceOffset(const SurfaceSource& source, std::int32_t pattern, std::int32_t a,
        std::int32_t b, const Vec3& tangent, bool useSewing);
    // The point on the simulated garment at group parameter u (clamped to
    // [0, 1]), the path's tangent there and the offset direction for a trim's
    // cross-section. False, the outputs untouched, where the path has no
    // simulated position.
    bool GetSurfaceFrameAt(const std::shared_ptr<ClothController>& controller, float u, Vec3& outPoint,
        Vec3& outOffset, Vec3& outTangent) const;
    // The same over any source of meshes.
    bool GetSurfaceFrameAt(
        const SurfaceSource& source, float u, Vec3& outPoint, Vec3& outOffset, Vec3& outTangent) const;

protected:
    std::vector<float> arrLengthTable;
    MemberVector listParamLine;
};

} // namespace Tessaro
