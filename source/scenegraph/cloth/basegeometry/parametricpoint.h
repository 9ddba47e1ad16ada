#pragma once

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaro {

class FabricShape2D;
class Measure;
class Mesh;
class Pattern;
class TsMap;

// A point fixed to the mesh of a pattern: the pattern (weakly), a triangle of
// its mesh and the barycentric weights of the point in that triangle. Being
// topological, it follows the cloth: in the pattern window it lies at the
// weights' combination of the triangle's 2D vertices, on the draped garment
// at the same combination of the 3D vertices. A plain value held by tacks,
// buttons, measures and glued items.
class ParametricPoint
{
public:
    // What a saved point whose shape had gone writes as its shape index and
    // triangle, so that a reload gives an invalid point.
    static constexpr std::uint32_t kNoShapeIndex = 0xFFFFFFFFu;
    // The size of the binary form.
    static constexpr std::size_t kBinarySize = 28;

    ParametricPoint() = default;
    // The triangle must exist in the shape's 2D mesh; it is not checked.
    ParametricPoint(const std::shared_ptr<FabricShape2D>& shape, std::int32_t triangle, const Vec3& abc);
    ParametricPoint(const ParametricPoint&) = default;
    ParametricPoint& operator=(const ParametricPoint&) = default;
    virtual ~ParametricPoint();

    // Empties the point; the deferred pattern index stays.
    void Reset();
    void SetShape(const std::weak_ptr<FabricShape2D>& shape) { m_shape = shape; }
    std::shared_ptr<FabricShape2D> GetShape() const { return m_shape.lock(); }
    // As the constructor, on this point.
    void SetTrianglePosition(const std::shared_ptr<FabricShape2D>& shape, std::int32_t triangle, const Vec3& abc);

    // The shape is alive, the triangle exists in its 3D mesh and the weights
    // lie in the closed triangle (a NaN weight fails).
    bool IsValid() const;
    // The shape is alive and a pattern that takes part in the simulation
    // (active or frozen), and the triangle exists in its 3D mesh. The weights
    // are not tested.
    bool IsOnSimulatedPattern() const;

    // Under the shape's global matrix; (0, 0) when the shape is gone.
    Vec2 GetGlobalPosition2D() const;
    // On the 3D mesh when valid; else (0, 0, 0).
    Vec3 GetPosition3D() const;
    // Unit normal of the triangle on the 3D mesh when valid; else (0, 1, 0).
    Vec3 GetNormal3D() const;
    // (0, 0, 0) and (0, 1, 0) unless the point passes the validity test
    // against the given shape (instead of its own); then the point and the
    // normal of its triangle on that shape's 3D mesh.
    void GetPosition3DAndNormal(const std::shared_ptr<FabricShape2D>& shape, Vec3& outPosition, Vec3& outNormal) const;
    // The edge of the triangle the point lies on (edge k runs from vertex k to
    // vertex k + 1 mod 3): 1 when a = 0, else 2 when b = 0, else 0 when c = 0,
    // else -1.
    std::int32_t GetEdgeIndex() const;
    // The vertex the point sits on: the first weight equal to 1; -1 when none.
    std::int32_t GetCornerIndex() const;
    // One GL 2D vertex at the global position, when the shape is alive.
    void EmitVertex2D() const;

    // Finds the triangle and weights again at the global 2D position (after a
    // remesh). Without nearest, a triangle is accepted whose weights, taken
    // with the tolerance, lie in it; with nearest, containment is tested
    // without tolerance and, failing that, the triangle nearest to the point
    // is taken with its weights clamped at the tolerance. When nothing is
    // found the triangle and weights keep what the search left.
    void UpdateMeshPlacement(float& tolerance, bool nearest);
    // UpdateMeshPlacement with tolerance 1e-6, not nearest.
    void RefreshMeshPlacement();
    // Recomputes the local 2D position from the triangle and weights (after
    // the 2D mesh moved); nothing when the triangle is off the 3D mesh.
    void UpdatePosition2D();

    // The record: "uiPatternSelfIndex", "v2LocalPosition", "iTriIndex",
    // "v3ABC".
    void Save(TsMap& map) const;
    // Reads each key that is present. With deferred, the pattern index plus
    // offset is kept for LinkPendingShape; otherwise it picks the shape from
    // patterns, and an index off the list is reported and leaves the shape
    // empty. With clamp, the weights are forced into the triangle.
    void Load(const TsMap& map, const std::vector<std::shared_ptr<Pattern>>& patterns, std::uint32_t offset,
        bool deferred, bool clamp);
    // 28 bytes, little-endian: shape index, local position, triangle, weights.
    bool SaveBinary(std::FILE* file) const;
    // As Load; false (fields unchanged) on a short read.
    bool LoadBinary(std::FILE* file, const std::vector<std::shared_ptr<Pattern>>& patterns, std::uint32_t offset,
        bool deferred, bool clamp);
    // Picks the shape for the index kept by a deferred load; an index off the
    // list is reported and leaves the shape empty.
    void LinkPendingShape(const std::vector<std::shared_ptr<Pattern>>& patterns);

    const Vec2& GetLocalPosition() const { return v2LocalPosition; }
    std::int32_t GetTriIndex() const { return iTriIndex; }
    const Vec3& GetABC() const { return v3ABC; }
    std::uint32_t GetPatternSelfIndex() const { return uiPatternSelfIndex; }

private:
    // Validity against a given shape.
    bool IsValidOn(const FabricShape2D* shape) const;
    void ComputeLocalPosition(const FabricShape2D& shape);
    // The shape from the list, or empty after a report.
    void LinkShapeAt(const std::vector<std::shared_ptr<Pattern>>& patterns, std::uint32_t index);
    std::uint32_t SavedShapeIndex() const;
    static std::uint32_t ShiftedShapeIndex(std::uint32_t index, std::uint32_t offset);

    std::weak_ptr<FabricShape2D> m_shape;
    Vec2 v2LocalPosition;
    std::int32_t iTriIndex = -1;
    Vec3 v3ABC;
    std::uint32_t uiPatternSelfIndex = 0;
};

// The avatar end of a tack on the avatar: a point on one of the avatar's
// collision meshes (mesh, triangle, weights) or on one of its tapes (tape,
// segment of the tape's polyline, fraction along it). It remembers the size
// of what it was placed on, so that a point whose mesh or tape has changed
// since is invalid instead of landing on a wrong triangle or segment.
class SolidParametricPoint
{
public:
    // The binary form: the mesh part, and the whole with the tape part.
    static constexpr std::size_t kMeshBinarySize = 28;
    static constexpr std::size_t kBinarySize = 45;
    // Files from this version on hold the tape part.
    static constexpr std::uint32_t kTapeVersion = 242;

    SolidParametricPoint() = default;
    // A point on a collision mesh.
    SolidParametricPoint(std::uint32_t meshIndex, std::uint32_t triangle, const Vec3& abc, std::uint32_t triangleCount,
        std::uint32_t vertexCount);
    // A point on a tape.
    SolidParametricPoint(std::uint32_t tapeIndex, std::uint32_t tapeVertexCount, std::uint32_t segment, float alpha);
    SolidParametricPoint(const SolidParametricPoint&) = default;
    SolidParametricPoint& operator=(const SolidParametricPoint&) = default;
    virtual ~SolidParametricPoint();

    // Each setter changes the kind and its own fields; the other kind's
    // fields keep what they held.
    void SetOnMesh(std::uint32_t meshIndex, std::uint32_t triangle, const Vec3& abc, std::uint32_t triangleCount,
        std::uint32_t vertexCount);
    void SetOnTape(std::uint32_t tapeIndex, std::uint32_t tapeVertexCount, std::uint32_t segment, float alpha);
    // Every field 0: a mesh point.
    void Reset();

    // A tape point: the tape exists and still has the distinct point count.
    // A mesh point: the mesh exists and still has both counts. The weights
    // are not tested.
    bool IsValid(
        const std::vector<std::shared_ptr<Mesh>>& meshes, const std::vector<std::shared_ptr<Measure>>& tapes) const;
    // On the tape or mesh when valid; else (0, 0, 0).
    Vec3 GetPosition3D(
        const std::vector<std::shared_ptr<Mesh>>& meshes, const std::vector<std::shared_ptr<Measure>>& tapes) const;

    // Every field under its own name; Load reads the keys that are present.
    void Save(TsMap& map) const;
    void Load(const TsMap& map, bool clamp);
    // Always the 45 bytes of the current form.
    bool SaveBinary(std::FILE* file) const;
    // The first 28 bytes, then the tape part from kTapeVersion on; false
    // (the fields of the short part unchanged) on a short read.
    bool LoadBinary(std::FILE* file, std::uint32_t version, bool clamp);

    bool IsOnTape() const { return bAvatarTaped; }
    std::uint32_t GetTriIndex() const { return uiTriIndex; }
    const Vec3& GetABC() const { return v3ABC; }
    std::uint32_t GetColMeshIndex() const { return uiColMeshIndex; }
    std::uint32_t GetColMeshTriangleCount() const { return uiColMeshTriangleCount; }
    std::uint32_t GetColMeshVertexCount() const { return uiColMeshVertexCount; }
    std::uint32_t GetAvatarTapeIndex() const { return uiAvatarTapeIndex; }
    std::uint32_t GetConstrainedLineVertexCount() const { return uiConstrainedLineVertexCount; }
    std::uint32_t GetConstrainedLineSegIndex() const { return uiConstrainedLineSegIndex; }
    float GetConstrainedLineAlpha() const { return fConstrainedLineAlpha; }

private:
    std::uint32_t uiTriIndex = 0;
    Vec3 v3ABC;
    bool bAvatarTaped = false;
    std::uint32_t uiColMeshIndex = 0;
    std::uint32_t uiColMeshTriangleCount = 0;
    std::uint32_t uiColMeshVertexCount = 0;
    std::uint32_t uiAvatarTapeIndex = 0;
    std::uint32_t uiConstrainedLineVertexCount = 0;
    std::uint32_t uiConstrainedLineSegIndex = 0;
    float fConstrainedLineAlpha = 0.0f;
};

} // namespace Tessaro
