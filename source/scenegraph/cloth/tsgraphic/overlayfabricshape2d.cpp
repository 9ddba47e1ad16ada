#include "scenegraph/cloth/tsgraphic/overlayfabricshape2d.h"

#include "scenegraph/cloth/tsgraphic/tsgraphic.h"

namespace Tessaro {

namespace {
constexpr std::int32_t kGraphicOverlayType = ToCode(ElementTypeCode::GraphicOverlay);
} // namespace

OverlayFabricShape2D::OverlayFabricShape2D()
{
    enElementType = kGraphicOverlayType;
}

OverlayFabricShape2D::~OverlayFabricShape2D() = default;

} // namespace Tessaro
