#pragma once

#include "scenegraph/sceneobject/transformersharedpointervector.h"

namespace Tessaro {

class Shape2D;

// The ordered set of 2D shapes, such as a pattern's inner shapes.
class Shape2DList : public TransformerSharedPointerVector<Shape2D>
{
public:
    ~Shape2DList() override;
};

} // namespace Tessaro
