#include "scenegraph/material/material.h"

#include "utility/tsassert.h"

namespace Tessaro {

Material::Material()
    : BaseColor(1.0f, 1.0f, 1.0f, 1.0f)
    , BlendColor(0.0f, 0.0f, 0.0f, 1.0f)
    , OpaqueMode(0)
{
}

Material::~Material() = default;

bool Material::IsTransparent() const
{
    switch (OpaqueMode) {
    case 0:
        return BaseColor.w <= 0.99f;
    case 1:
        return BlendColor.x >= 0.01f || BlendColor.y >= 0.01f || BlendColor.z >= 0.01f;
    case 2:
        return BaseColor.w >= 0.01f;
    case 3:
        return BlendColor.x <= 0.99f || BlendColor.y <= 0.99f || BlendColor.z <= 0.99f;
    default:
        tsAssert(false, __FILE__, __LINE__);
        return false;
    }
}

bool Material::IsInvisible() const
{
    return (OpaqueMode == 2 && BaseColor.w == 1.0f) || (OpaqueMode == 0 && BaseColor.w == 0.0f);
}

} // namespace Tessaro
