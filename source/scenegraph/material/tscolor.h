#pragma once

#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"

#include <QString>

namespace Tessaro {

class TsMap;

// A colour with the name the user picked it under (palette or colourway).
// Components are nominally 0..1 but never clamped here: callers that take
// colours from users or files clamp before they set.
class TsColor
{
public:
    TsColor();
    explicit TsColor(const Vec4& rgba);
    TsColor(const TsColor& other);
    TsColor& operator=(const TsColor& other);
    virtual ~TsColor();

    // Name "(None)", colour (0, 0, 0, 1).
    void Reset();

    float GetR() const { return m_rgba.x; }
    float GetG() const { return m_rgba.y; }
    float GetB() const { return m_rgba.z; }
    float GetA() const { return m_rgba.w; }
    const Vec4& GetRGBA() const { return m_rgba; }
    QString GetName() const { return m_name; }

    void SetR(float r) { m_rgba.x = r; }
    void SetG(float g) { m_rgba.y = g; }
    void SetB(float b) { m_rgba.z = b; }
    void SetA(float a) { m_rgba.w = a; }
    // Alpha unchanged.
    void SetRGB(const Vec3& rgb);
    void SetRGBA(const Vec4& rgba) { m_rgba = rgba; }
    void SetName(QString name) { m_name = std::move(name); }

    // Same name and exactly equal components (a NaN never compares equal).
    bool operator==(const TsColor& other) const;
    bool operator!=(const TsColor& other) const { return !(*this == other); }

    // "qsName" (with its "UTF8" twin) and "v4Color" (r, g, b, a).
    void Save(TsMap& map) const;
    // Missing or mistyped keys leave the name or the components as they are.
    void Load(const TsMap& map);

private:
    QString m_name;
    Vec4 m_rgba;
};

} // namespace Tessaro
