#pragma once

#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/sceneobject/element.h"

#include <memory>

namespace Tessaro {

class SeamLinePairGroup;
class Shape2D;

// A section of one shape's outline. The references to the shape and to the
// group that sews the section are weak: a parametric line never keeps them
// alive, and an expired reference counts as absent.
class ParametricLine : public Symmetry, public Element
{
public:
    ParametricLine();
    ~ParametricLine() override;

    std::shared_ptr<Shape2D> GetShape() const { return shape.lock(); }
    void SetShape(const std::shared_ptr<Shape2D>& owner) { shape = owner; }

    // The seam-line pair group that holds this line; empty when none.
    std::shared_ptr<SeamLinePairGroup> GetSeamLinePairGroup() const { return seamLinePairGroup.lock(); }
    void SetSeamLinePairGroup(const std::shared_ptr<SeamLinePairGroup>& group) { seamLinePairGroup = group; }

protected:
    std::weak_ptr<Shape2D> shape;
    std::weak_ptr<SeamLinePairGroup> seamLinePairGroup;
};

} // namespace Tessaro
