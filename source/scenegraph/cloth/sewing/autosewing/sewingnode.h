#pragma once

#include "scenegraph/cloth/shape2d/shape2d.h"

#include <memory>
#include <set>

namespace Tessaro {

// A place on a shape's outline where the auto-sewing graph may start or end
// a seam: the outline parameter (0 to 1 over the whole outline) and the
// feature found there.
class SewingNode
{
public:
    SewingNode(const std::shared_ptr<Shape2D>& shape, float outlineParam, const SewingFeature& feature)
        : wpShape(shape)
        , pShapeKey(shape.get())
        , fOutlineParam(outlineParam)
        , feature(feature)
    {
    }
    virtual ~SewingNode() = default;

    std::shared_ptr<Shape2D> GetShape() const { return wpShape.lock(); }
    const Shape2D* GetShapeAddress() const { return pShapeKey; }
    float GetOutlineParam() const { return fOutlineParam; }
    const SewingFeature& GetFeature() const { return feature; }

private:
    std::weak_ptr<Shape2D> wpShape;
    // The shape's address as the ordering key: stays valid for comparison
    // after the shape is gone.
    const Shape2D* pShapeKey = nullptr;
    float fOutlineParam = 0.0f;
    SewingFeature feature;
};

// The graph's node order: by shape, then by outline parameter; nodes of one
// shape closer than 1e-5 compare equal, so the set refuses the second.
struct SewingNodeLess
{
    bool operator()(const SewingNode* a, const SewingNode* b) const;
};

using SewingNodeSet = std::set<SewingNode*, SewingNodeLess>;

} // namespace Tessaro
