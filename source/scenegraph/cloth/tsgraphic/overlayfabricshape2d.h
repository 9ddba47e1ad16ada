#pragma once

#include "scenegraph/cloth/shape2d/fabricshape2d.h"

#include <memory>

namespace Tessaro {

class TsGraphic;

// One overlay of a graphic, lying on one pattern. It refers back to its
// graphic weakly; the graphic owns it.
class OverlayFabricShape2D : public FabricShape2D
{
public:
    OverlayFabricShape2D();
    ~OverlayFabricShape2D() override;

    // The graphic the overlay belongs to; empty when it no longer exists.
    std::shared_ptr<TsGraphic> GetGraphic() const { return ownerGraphic.lock(); }
    void SetGraphic(const std::shared_ptr<TsGraphic>& graphic) { ownerGraphic = graphic; }

private:
    std::weak_ptr<TsGraphic> ownerGraphic;
};

} // namespace Tessaro
