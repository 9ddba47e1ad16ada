#pragma once

#include "scenegraph/rendershape/matmesh.h"

namespace Tessaro {

// The render mesh of a print overlay; it is left out of geometry-only passes.
class PrintOverlayMatMesh : public MatMesh
{
public:
    PrintOverlayMatMesh();
    ~PrintOverlayMatMesh() override;

    bool IsPrintOverlay() const override;
};

} // namespace Tessaro
