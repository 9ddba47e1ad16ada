#pragma once

#include "scenegraph/sceneobject/element.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace Tessaro {

class MatShape;
class Material;
class TsMap;

// One render mesh of a render shape: the part of the shape's geometry drawn
// with one material.
class MatMesh : public Element
{
public:
    MatMesh();
    ~MatMesh() override;

    // Element keys of the mesh, written into the mesh's own map.
    void Save(TsMap& map) override;
    // Element keys, then links the mesh to its render shape.
    virtual void Load(const TsMap& map, const std::shared_ptr<MatShape>& owner, const QString& folder);
    // True only for the meshes of print overlays.
    virtual bool IsPrintOverlay() const;

    std::shared_ptr<Material> GetMaterial() const { return m_pMaterial; }
    void SetMaterial(std::shared_ptr<Material> material) { m_pMaterial = std::move(material); }
    // The render shape that holds the mesh; empty when it is gone.
    std::shared_ptr<MatShape> GetMatShape() const { return m_wpMatShape.lock(); }
    void SetMatShape(const std::shared_ptr<MatShape>& owner) { m_wpMatShape = owner; }
    // The vertex count of the owning shape's geometry; 0 without one.
    std::uint32_t GetVertexCount() const;

private:
    std::shared_ptr<Material> m_pMaterial;
    std::weak_ptr<MatShape> m_wpMatShape;
};

} // namespace Tessaro
