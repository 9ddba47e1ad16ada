#include "scenegraph/rendershape/printoverlaymatmesh.h"

namespace Tessaro {

PrintOverlayMatMesh::PrintOverlayMatMesh() = default;

PrintOverlayMatMesh::~PrintOverlayMatMesh() = default;

bool PrintOverlayMatMesh::IsPrintOverlay() const
{
    return true;
}

} // namespace Tessaro
