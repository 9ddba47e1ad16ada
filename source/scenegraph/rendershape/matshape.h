#pragma once

#include "scenegraph/sceneobject/sceneobject.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Tessaro {

class MatMesh;
class PatternList;
class Shape;
class TsMap;

// The render shape: a scene object (type code 22) that draws one geometry
// shape with its render meshes below a 3D node.
class MatShape : public SceneObject
{
public:
    using MatMeshList = std::vector<std::shared_ptr<MatMesh>>;
    using ShapeTable = std::map<std::uint32_t, std::shared_ptr<Shape>>;
    // Per subdivision entry: each new vertex and the two vertices of the edge
    // it splits.
    using SubdivisionMap = std::map<std::uint32_t, std::map<std::uint32_t, std::vector<std::uint32_t>>>;

    MatShape();
    ~MatShape() override;

    // Nothing without geometry; otherwise "mapElement", "enShapeType",
    // "mapShape" (the geometry's keys plus its "uiID"), "bMatShapeVisible",
    // "enRenderMode", "arrayMatMeshType" and "listMatMesh".
    void Save(TsMap& map) override;
    // Reads what Save writes; the geometry's saved "uiID" enters shapes with
    // the new geometry.
    virtual void Load(const TsMap& map, ShapeTable& shapes, const QString& folder, const PatternList& patterns,
        int patternIndexOffset);

    // The centre of the geometry's bounds in world coordinates.
    Vec3 GetPosition() override;

    // Drawing in the node's frame: the geometry's triangles with the polygon
    // mode of the render mode (0 draws nothing).
    void Render(int renderPass, glShader* shader) override;
    void RenderPicking(int renderPass, glShader* shader, int pickValue) override;
    void RenderWithMatrix(std::shared_ptr<Transformer3D> node, bool flag, int value) override;
    void RenderShadow(std::shared_ptr<Transformer3D> camera, bool flag) override;
    void RenderGeometryOnly() override;
    // Every render mesh filled without depth writes, pushed back by a polygon
    // offset, in the highlight colour.
    void RenderHighlight();

    std::shared_ptr<Shape> GetShape() const { return m_pShape; }
    void SetShape(std::shared_ptr<Shape> shape);
    MatMeshList GetMatMeshList() const { return listMatMesh; }
    void AddMatMesh(const std::shared_ptr<MatMesh>& mesh);
    // The mesh at index; empty outside the list.
    std::shared_ptr<MatMesh> GetMatMeshAt(std::size_t index) const;
    std::int32_t GetShapeType() const { return enShapeType; }
    void SetShapeType(std::int32_t type) { enShapeType = type; }
    std::int32_t GetRenderMode() const { return enRenderMode; }
    void SetRenderMode(std::int32_t mode) { enRenderMode = mode; }
    std::int32_t GetRenderFlag() const { return iRenderFlag; }
    void SetRenderFlag(std::int32_t flag) { iRenderFlag = flag; }
    // The geometry's position count; 0 without geometry.
    std::uint32_t GetVertexCount() const;
    // The distance between the geometry's bounds along the axis in the
    // display unit, truncated to three decimals; 1.0 without geometry.
    float GetExtent(int axis) const;

    // A copy of another shape: geometry, render meshes (sharing their
    // materials) and settings.
    void CopyFrom(const MatShape& other);

    // Turns the subdivision of the geometry on or off; true when the state
    // changed. Each triangle is split into four at its edge midpoints.
    bool SetMeshSmoothing(bool smoothing);
    bool IsMeshSmoothing() const { return bMeshSmoothing; }
    std::uint32_t GetVertexCountBeforeSmoothing() const { return uiVertexCountBeforeSmoothing; }
    const SubdivisionMap& GetSubdivisionMap() const { return mapSubdivision; }

    // Own shared pointer, or empty (logged) while no shared pointer owns it.
    std::shared_ptr<MatShape> GetSharedMatShape();

protected:
    void DrawGeometry(bool withColour) const;

    std::int32_t enShapeType;
    std::int32_t enRenderMode;
    std::int32_t iRenderFlag;
    std::shared_ptr<Shape> m_pShape;
    MatMeshList listMatMesh;
    bool bMeshSmoothing;
    std::uint32_t uiVertexCountBeforeSmoothing;
    SubdivisionMap mapSubdivision;
    std::vector<Vec3> m_smoothingBackupPositions;
    std::vector<std::uint32_t> m_smoothingBackupIndices;
};

// A new, empty render shape.
std::shared_ptr<MatShape> MakeMatShape();

} // namespace Tessaro
