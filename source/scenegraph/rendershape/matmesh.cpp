#include "scenegraph/rendershape/matmesh.h"

#include "scenegraph/material/material.h"
#include "scenegraph/rendershape/matshape.h"
#include "scenegraph/rendershape/shape.h"

namespace Tessaro {

MatMesh::MatMesh() = default;

MatMesh::~MatMesh() = default;

void MatMesh::Save(TsMap& map)
{
    Element::Save(map);
}

void MatMesh::Load(const TsMap& map, const std::shared_ptr<MatShape>& owner, const QString& /*folder*/)
{
    Element::Load(map);
    m_wpMatShape = owner;
}

bool MatMesh::IsPrintOverlay() const
{
    return false;
}

std::uint32_t MatMesh::GetVertexCount() const
{
    const std::shared_ptr<MatShape> owner = m_wpMatShape.lock();
    return owner ? owner->GetVertexCount() : 0;
}

} // namespace Tessaro
