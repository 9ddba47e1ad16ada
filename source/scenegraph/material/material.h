#pragma once

#include "scenegraph/geometry/vec4.h"
#include "scenegraph/sceneobject/element.h"

#include <cstdint>

namespace Tessaro {

// The render description of a surface. Only the colour values that decide
// whether a surface is blended are kept so far: the base colour, whose alpha
// is the opacity, the blend colour and the opaque mode that says which of
// them makes the material transparent.
class Material : public Element
{
public:
    Material();
    ~Material() override;

    // Transparent when, by OpaqueMode: 0 the alpha is at most 0.99, 1 any of
    // the blend colour's r, g, b is at least 0.01, 2 the alpha is at least
    // 0.01, 3 any of them is at most 0.99. Any other mode is reported as an
    // internal error and answers false.
    bool IsTransparent() const;
    // Completely clear: OpaqueMode 0 with alpha exactly 0, or OpaqueMode 2
    // with alpha exactly 1. Such a surface is not drawn, so it does not count
    // as blended.
    bool IsInvisible() const;

    const Vec4& GetBaseColor() const { return BaseColor; }
    void SetBaseColor(const Vec4& color) { BaseColor = color; }
    float GetOpacity() const { return BaseColor.w; }
    const Vec4& GetBlendColor() const { return BlendColor; }
    void SetBlendColor(const Vec4& color) { BlendColor = color; }
    std::int32_t GetOpaqueMode() const { return OpaqueMode; }
    void SetOpaqueMode(std::int32_t mode) { OpaqueMode = mode; }

protected:
    Vec4 BaseColor;
    Vec4 BlendColor;
    std::int32_t OpaqueMode;
};

} // namespace Tessaro
