#pragma once

#include "scenegraph/cloth/basegeometry/point.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaro {

class Pattern;

// What a dummy shape keeps of a chalk point: its pattern, 2D position and
// mesh placement.
struct ChalkPointRecord
{
    std::weak_ptr<Pattern> pattern;
    Vec2 v2Position;
    std::int32_t iTriIndex = -1;
    Vec3 v3ABC;
};

// A vertex of a chalk line drawn on the draped garment: a point of a shape
// that also knows where it lies on its pattern's mesh (a triangle and
// barycentric weights), so that it can be drawn on the 3D garment and moved
// between the pattern plane and the mesh.
class ParametricChalkPoint : public Point
{
public:
    ParametricChalkPoint();
    ~ParametricChalkPoint() override;

    // Point::Initialize, then the pattern and the placement.
    void Initialize(const std::shared_ptr<Pattern>& pattern, const Vec2& position, bool selected, std::int32_t kind,
        std::int32_t triIndex, const Vec3& abc);
    void Initialize(const std::shared_ptr<Pattern>& pattern, const Vec2& position, bool selected, std::int32_t kind,
        std::int32_t triIndex, const Vec3& abc, const std::vector<Vec2>& sizePositions);
    void InitializeFromRecord(const ChalkPointRecord& record, bool selected, std::int32_t kind);
    // Point::CopyFrom (with the parent when withParent), then the source's
    // pattern and placement; the mesh offset stays until UpdateMeshOffset.
    std::shared_ptr<ParametricChalkPoint> CopyFrom(const std::shared_ptr<Point>& source, bool withParent = true);

    void SetPattern(const std::shared_ptr<Pattern>& pattern) { m_pattern = pattern; }
    std::int32_t GetTriIndex() const { return iTriIndex; }
    const Vec3& GetABC() const { return v3ABC; }
    const Vec3& GetMeshOffset() const { return v3MeshOffset; }
    void ClearMeshPlacement();
    // Half the unit normal of the placement triangle on the 3D mesh (x when
    // degenerate); unchanged while the placement is not usable.
    void UpdateMeshOffset();

    void Save(TsMap& map) override;
    using Point::Load;
    void Load(const TsMap& map, std::uint32_t version, const std::shared_ptr<Pattern>& owner) override;
    bool SaveBinary(std::FILE* file) const override;
    bool LoadBinary(std::FILE* file, std::uint32_t version, const std::shared_ptr<Pattern>& owner) override;
    // Only the point part with pointOnly; the placement is cleared.
    bool LoadBinaryWithPattern(
        std::FILE* file, std::uint32_t version, const std::shared_ptr<Pattern>& pattern, bool pointOnly);
    // The dummy shapes' layout: the point, a pattern index into patterns
    // (from base), the placement. An index off the list leaves the pattern
    // empty.
    bool LoadBinaryIndexed(std::FILE* file, std::uint32_t version,
        const std::vector<std::shared_ptr<Pattern>>& patterns, std::size_t base);

    void UpdateMeshPlacement(const Mat3& matrix) override;
    void UpdateFromMeshPlacement(const Mat3& matrix) override;
    bool IsOnMesh() const override;
    std::shared_ptr<Pattern> GetMeshPattern() const override { return m_pattern.lock(); }
    // Under the pattern's global matrix; (0, 0) without a pattern.
    Vec2 GetGlobalPosition2D() const override;
    // On the 3D mesh plus the offset; (0, 0, 0) without a pattern.
    Vec3 GetMeshPosition3D() const override;
    void EmitVertex2D() const override;
    void EmitVertex3D() const override;

private:
    // The placement tail of the older binary form.
    bool ReadPlacement(std::FILE* file, std::uint32_t version);

    std::weak_ptr<Pattern> m_pattern;
    std::int32_t iTriIndex = -1;
    Vec3 v3ABC;
    Vec3 v3MeshOffset;
};

} // namespace Tessaro
