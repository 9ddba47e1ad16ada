#pragma once

#include "scenegraph/cloth/symmetry/instance.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/sceneobject/element.h"

#include <cstdint>

namespace Tessaro {

// A vertex of a 2D shape: an outline corner, a control point of a curved
// line or a free point. Linked to its symmetric partner and its instance
// copies.
class Point : public Symmetry, public Instance, public Element
{
public:
    Point();
    ~Point() override;

    // 0 straight corner, 2 interpolating curve point, 3 Bezier handle, 4 arc
    // control point.
    std::int32_t GetPointType() const { return iPointType; }
    void SetPointType(std::int32_t type) { iPointType = type; }
    bool IsLocked() const { return bLockState; }
    void SetLocked(bool locked) { bLockState = locked; }

private:
    std::int32_t iPointType = 0;
    bool bLockState = false;
};

} // namespace Tessaro
