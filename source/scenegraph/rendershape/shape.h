#pragma once

#include "scenegraph/geometry/vec3.h"
#include "scenegraph/sceneobject/element.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class MatShape;
class PatternList;
class TsMap;

// The geometry that a render shape draws: vertex positions and one triangle
// list. Normals, colours, texture sets and further indexed meshes come with
// the rest of the geometry code.
class Shape : public Element
{
public:
    Shape();
    ~Shape() override;

    // Writes the geometry keys ("listSource", the source indices,
    // "listIndexedMesh", "uiShapeCurrentGradingIndex"); none of Element's.
    void Save(TsMap& map) override;
    // Reads what Save writes. Byte arrays shorter than their counts are
    // truncated to what is there; triangles that name a missing vertex are
    // dropped.
    virtual void LoadGeometry(const TsMap& map, const PatternList& patterns);

    std::uint32_t GetVertexCount() const { return static_cast<std::uint32_t>(positions.size()); }
    const std::vector<Vec3>& GetPositions() const { return positions; }
    const std::vector<std::uint32_t>& GetTriangleIndices() const { return triangleIndices; }
    // Replaces the geometry; triangles that name a missing vertex are dropped.
    void SetGeometry(const std::vector<Vec3>& newPositions, const std::vector<std::uint32_t>& newTriangleIndices);
    void CopyFrom(const Shape& other);
    // The axis-aligned bounds of the positions; false without positions.
    bool GetBounds(Vec3& minimum, Vec3& maximum) const;
    // Recomputes derived geometry after the positions changed.
    void UpdateGeometry(bool force);

    std::shared_ptr<MatShape> GetMatShape() const { return wpMatShape.lock(); }
    void SetMatShape(const std::shared_ptr<MatShape>& owner) { wpMatShape = owner; }

protected:
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> triangleIndices;
    std::uint32_t uiShapeCurrentGradingIndex;
    std::weak_ptr<MatShape> wpMatShape;
};

} // namespace Tessaro
