#pragma once

#include <memory>

namespace Tessaro {

struct Mat4;
class Transformer3D;

// A scaling along one axis (0 x, 1 y, 2 z) or along all three (3); any other
// axis gives the identity. Fills matrix and returns it.
Mat4& MakeAxisScaleMatrix(Mat4& matrix, float factor, int axis);

// The inverse of the global matrix that the node's parent last stored, with
// its translation multiplied by the export scale (the exporter's length
// scale), so that the node can be written relative to its parent in the
// exported units. The identity for a missing node or parent. Fills matrix and
// returns it.
Mat4& MakeParentInverseMatrix(Mat4& matrix, const std::shared_ptr<Transformer3D>& node, float exportScale);

} // namespace Tessaro
