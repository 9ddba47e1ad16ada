#pragma once

#include "scenegraph/sceneobject/element.h"

namespace Tessaro {

// One graphic as the user sees it (a print, logo, embroidery or wash placed
// on the garment): it owns the overlays that lie on the patterns.
class TsGraphic : public Element
{
public:
    TsGraphic();
    ~TsGraphic() override;
};

} // namespace Tessaro
